#pragma once
// The platform layer for window tests: boxes and file dialogs answered from a script, dialogs
// driven by functions that act as the user would.
#include <deque>
#include <functional>

#include "base/ui/Plateforme.h"
#include "support/HoteScripte.h"

class QDialog;

namespace quelor::test {

class PlateformeScriptee : public Plateforme {
 public:
  HoteScripte hote;
  // Each dialog shown is handed, visible, to the next function; a dialog still open afterwards is
  // closed by its close box. With no function left the dialog is closed at once.
  std::deque<std::function<void(QDialog&)>> dialogues;
  std::vector<QString> dialoguesVus;  // object names, in order
  int quitte = 0;
  struct Demarrage {
    QString programme;
    QStringList arguments;
    QString dossier;
  };
  std::vector<Demarrage> demarrages;
  bool demarrageReussi = true;

  int Message(const std::string& texte, const std::string& titre, Icone icone,
              Boutons boutons = Boutons::OK, int defaut = 1) override {
    return hote.Message(texte, titre, icone, boutons, defaut);
  }
  std::string Saisie(const std::string& invite, const std::string& titre,
                     const std::string& defaut) override {
    return hote.Saisie(invite, titre, defaut);
  }
  std::string ChoixFichier(const DialogueFichier& dialogue) override {
    return hote.ChoixFichier(dialogue);
  }
  std::string ChoixFichierType(const DialogueFichier& dialogue, int& indexChoisi) override {
    return hote.ChoixFichierType(dialogue, indexChoisi);
  }
  void Statut(const std::string& texte) override {
    hote.Statut(texte);
    Plateforme::Statut(texte);
  }
  void Legende(const std::string& texte) override {
    hote.Legende(texte);
    Plateforme::Legende(texte);
  }
  void Bip() override { hote.Bip(); }
  int Executer(QDialog& dialogue) override;
  bool DemarrerProgramme(const QString& programme, const QStringList& arguments,
                         const QString& dossierTravail = QString()) override {
    demarrages.push_back({programme, arguments, dossierTravail});
    return demarrageReussi;
  }
  // Files and addresses opened with the desktop, in order; `ouvertureReussie` answers.
  std::vector<QString> documentsOuverts;
  std::vector<QString> adressesOuvertes;
  bool ouvertureReussie = true;
  bool OuvrirDocument(const QString& chemin) override {
    documentsOuverts.push_back(chemin);
    return ouvertureReussie;
  }
  bool OuvrirAdresse(const QString& adresse) override {
    adressesOuvertes.push_back(adresse);
    return ouvertureReussie;
  }
  void Quitter() override { ++quitte; }

  // Programs run to their end: each call is kept and answered in turn; with no answer left the
  // program does not start.
  struct Execution {
    QString programme;
    QStringList arguments;
    int delaiMs;
  };
  std::vector<Execution> executions;
  std::deque<SortieProgramme> sortiesProgrammes;
  SortieProgramme ExecuteProgramme(const QString& programme, const QStringList& arguments, int delaiMs) override {
    executions.push_back({programme, arguments, delaiMs});
    if (sortiesProgrammes.empty()) return {};
    SortieProgramme r = std::move(sortiesProgrammes.front());
    sortiesProgrammes.pop_front();
    return r;
  }

  // The printer dialog: with `fichierImpression` set, the chosen printer writes a PDF file of that
  // path (A4) and `copiesImpression` copies are asked for; empty, the dialog is cancelled.
  QString fichierImpression;
  int copiesImpression = 1;
  int choixImprimante = 0;  // how many times the dialog was shown
  bool ChoixImprimante(QPrinter& imprimante, int& copies) override;
  // The range a text print's dialog comes back with: true keeps "selection" when it opened on it.
  bool selectionImpression = true;
  bool ChoixImpressionTexte(QPrinter& imprimante, int& copies, bool& selection) override;
};

}  // namespace quelor::test

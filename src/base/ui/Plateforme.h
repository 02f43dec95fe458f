#pragma once
// The platform layer: every message box, input box, file dialog, modal dialog and started program
// goes through here, so that tests can answer them.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

#include "base/Hote.h"

class QDialog;
class QFileDialog;
class QPrinter;
class QWidget;

namespace quelor {

// What a program run to its end gave.
struct SortieProgramme {
  bool demarre = false;  // it could be started
  bool termine = false;  // it ended by itself within the time allowed
  int code = -1;         // its exit code
  QByteArray sortie;     // its standard output
};

class Plateforme : public Hote {
 public:
  Plateforme();
  ~Plateforme() override;

  int Message(const std::string& texte, const std::string& titre, Icone icone,
              Boutons boutons = Boutons::OK, int defaut = 1) override;
  std::string Saisie(const std::string& invite, const std::string& titre,
                     const std::string& defaut) override;
  std::string ChoixFichier(const DialogueFichier& dialogue) override;
  std::string ChoixFichierType(const DialogueFichier& dialogue, int& indexChoisi) override;
  void Statut(const std::string& texte) override;
  void Legende(const std::string& texte) override;
  void Bip() override;

  // Shows a dialog modally; returns its result code.
  virtual int Executer(QDialog& dialogue);

  // Starts a program with an argument list, not waited for; false when it could not start.
  virtual bool DemarrerProgramme(const QString& programme, const QStringList& arguments,
                                 const QString& dossierTravail = QString());

  // Runs a program with an argument list, never through a shell, and waits for it `delaiMs` at
  // most; a program still running then is stopped.
  virtual SortieProgramme ExecuteProgramme(const QString& programme, const QStringList& arguments, int delaiMs);

  // Opens a file or folder with the desktop's default application, not waited for; false when
  // nothing could open it.
  virtual bool OuvrirDocument(const QString& chemin);
  // Opens a web or mail address with the desktop's application for it; false when none opened it.
  virtual bool OuvrirAdresse(const QString& adresse);

  // Ends the program (the quit command).
  virtual void Quitter();

  // Where status panel 1 and the caption go: the main window sets these.
  void DefinitAffichage(std::function<void(const QString&)> statut,
                        std::function<void(const QString&)> legende);

  // The parent of the boxes and dialogs.
  void DefinitParent(QWidget* parent) { parent_ = parent; }
  QWidget* Parent() const { return parent_; }

 private:
  std::function<void(const QString&)> statut_;
  std::function<void(const QString&)> legende_;
  QWidget* parent_ = nullptr;

 public:
  // The printer dialog: the chosen printer set up in `imprimante` and the number of copies asked
  // for; false when cancelled.
  virtual bool ChoixImprimante(QPrinter& imprimante, int& copies);

  // The one printer of the run: every print and printer set-up uses it, so a choice made once
  // (printer, orientation, duplex) holds for the next print. A printer that a failed job left
  // active is replaced, with those choices, at the next call: take it afresh for each print.
  QPrinter& Imprimante();

  // The printer dialog of a text: with `selection` set it opens on the range "selection" and tells
  // on return whether that range was kept.
  virtual bool ChoixImpressionTexte(QPrinter& imprimante, int& copies, bool& selection);

 private:
  std::unique_ptr<QPrinter> imprimante_;
};

// Texts between the core (UTF-8, CR line breaks) and Qt.
QString Q(const std::string& texte);
std::string S(const QString& texte);
// A message text as a box shows it: the program's CR line breaks become line breaks.
QString TexteAffiche(const std::string& texte);

// A filter written "description|pattern|..." as Qt wants it, every pattern matching in any case.
QString FiltreQt(const std::string& filtre);

// Qt's own texts (standard buttons, file and print dialogs) in French, whatever the system's
// language, with the few words its French catalogue lacks; false when that catalogue is not
// installed.
bool ChargeTraductionsQt();

// Qt sizes the columns of its file dialog for English headings and texts and lets the names push
// the last ones out of view: size, type and date fit their headings and texts, the names take what
// they leave, and the dialog widens when that would be too little for them.
void ColonnesLisibles(QFileDialog& dialogue);

}  // namespace quelor

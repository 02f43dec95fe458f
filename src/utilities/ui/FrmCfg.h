#pragma once
// The general configuration `frmcfg`, its DXF folder chooser `cxdxf` and the tool bars' own
// customisation dialog.
#include <string>

#include "modele/Reglages.h"
#include "utilities/ui/DialogueUtilitaire.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QSlider;

namespace quelor {

class ChampTexte;
class FenetrePrincipale;
class ListeDossiers;
class ListeLecteurs;
class OngletsEnRangees;

class FrmCfg : public DialogueUtilitaire {
  Q_OBJECT
 public:
  // The load: fills the controls from the settings, takes the opening copy, applies the tool bars
  // and builds the printer report.
  FrmCfg(Contexte& ctx, FenetrePrincipale& feuille);

  // The printer report of the "Imprimante" tab.
  void Imprimante();

  const Reglages& Copie() const { return copie_; }

 public slots:
  // "&Annuler", Escape and the close box: the opening values back, the tool bars applied again.
  void reject() override;

 private:
  QWidget* OngletDossier(const char* etiquette, ChampTexte*& champ, const char* nomChamp);
  QWidget* OngletSimulation();
  QWidget* OngletEditeur();
  QWidget* OngletSimulationFixe();
  QWidget* OngletAffichage();
  QWidget* OngletImprimante();
  void Parcourir(int onglet);
  void Configurer();
  void OK();
  void EcritPas();

  FenetrePrincipale& feuille_;
  Reglages copie_;
  OngletsEnRangees* onglets_;
  ChampTexte* texte_[6] = {};
  QSlider* slider1_;
  QSlider* slider2_;
  QLabel* label9_;
  QLabel* label14_;
  QRadioButton* options_[9] = {};
  QCheckBox* cases_[6] = {};
  QComboBox* combo1_;
};

// `cxdxf`: the DXF folder from the drive and folder lists; "&OK" writes `RepDXF` and `Text2`. A
// folder the settings file could not read back is refused, and `ouverture` (the value the general
// configuration opened with) comes back.
class CxDxf : public DialogueUtilitaire {
  Q_OBJECT
 public:
  CxDxf(Contexte& ctx, ChampTexte& texte2, const std::string& ouverture);

 private:
  ListeDossiers* dossiers_;
  ListeLecteurs* lecteurs_;
};

// "Personnaliser la barre d'outils": adds, removes and orders the buttons of one tool bar, at once.
class PersonnaliseBarre : public DialogueUtilitaire {
  Q_OBJECT
 public:
  PersonnaliseBarre(Contexte& ctx, FenetrePrincipale& feuille, int barre);

 private:
  void Remplit();
  void Applique(const QStringList& cles);

  FenetrePrincipale& feuille_;
  int barre_;
  QListWidget* disponibles_;
  QListWidget* presents_;
};

// The tool bar's layout in the per-user settings store (key "1", subkey Quelor32).
void SauveBarre(FenetrePrincipale& feuille, int barre);
void RestaureBarre(FenetrePrincipale& feuille, int barre);

}  // namespace quelor

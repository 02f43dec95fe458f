#pragma once
// The generation dialog `frmprog`: the program's header values, the machine configuration, the
// controller, and the button that generates the program.
#include "cycles/ui/DialogueCycle.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace quelor {

class ChampTexte;
class FenetrePrincipale;

class FrmProg : public DialogueCycle {
  Q_OBJECT
 public:
  // Loading the dialog: selects the controller's option (an unknown type becomes 1), enables the
  // material button, and warns that the program exists when the project names one.
  explicit FrmProg(Contexte& ctx);

  // Fills the fields from the shared state; each field's change handling runs.
  void Remplit();

  // Keeps `NumProg` within 1 to 9999.
  void TestNumProg();

 private:
  void Genere();
  void ChoisitConfig();
  void RenommeProgramme();

  QLabel* etiquette2_;  // machine
  QLabel* label2_;      // program name
  ChampTexte* textes_[8];  // Texte2 to Texte9
  QLabel* questions_[5];   // Etiquette7 to Etiquette11
  QPushButton* command2_;
  QRadioButton* options_[12];
};

// The command "Générer le programme": the machining order, then the generation dialog.
void PrepareGeneration(Contexte& ctx);

// Gives the main window's `gen_prog` its action.
void EnregistreCommandesGeneration(FenetrePrincipale& feuille);

}  // namespace quelor

#pragma once
// The main window's simulation commands: "Simulation trajectoires et contours" and "Simulation animée
// avec images des outils", through the kind dialog `frmcxsim`.
#include <QDialog>
#include <array>

#include "modele/ui/Contexte.h"

class QRadioButton;

namespace quelor {

class FenetrePrincipale;

void EnregistreCommandesSimulation(FenetrePrincipale& feuille);

// The kind dialog: rear turret, front turret or C-axis view; its OK runs the machining order, saves
// the project and opens the simulation window.
class FrmCxSim : public QDialog {
  Q_OBJECT
 public:
  FrmCxSim(Contexte& ctx, const QString& titre);

 private:
  void OK();
  Contexte& ctx_;
  std::array<QRadioButton*, 3> options_{};
};

}  // namespace quelor

#pragma once
// The tool-image choice `frmcxOUT`: the 19 tool images as icons with their option buttons, the
// image's dimension and its insert width or thread pitch. "&Valider" rewrites the current cycle's
// CYCLE<n>.DEF with them; "&Annuler" and the close box write nothing.
#include <QDialog>
#include <array>

#include "modele/ui/Contexte.h"

class QLabel;
class QRadioButton;

namespace quelor {

class ChampTexte;
class VueSurface;

class FrmCxOut : public QDialog {
  Q_OBJECT
 public:
  explicit FrmCxOut(Contexte& ctx);

  // Draws the 19 icons.
  void DessineOutil();

 protected:
  void mousePressEvent(QMouseEvent* evenement) override;

 private:
  void Applique(int kind);
  void Valide();

  Contexte& ctx_;
  std::array<QRadioButton*, 20> options_{};
  std::array<VueSurface*, 20> pictures_{};
  QLabel* label5_ = nullptr;
  QLabel* label6_ = nullptr;
  QLabel* label7_ = nullptr;
  ChampTexte* text1_ = nullptr;
  ChampTexte* text2_ = nullptr;
};

}  // namespace quelor

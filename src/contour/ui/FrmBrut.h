#pragma once
// The raw-stock dialog `frmbrut`: a cylinder, typed points, or a DXF drawing.
#include "contour/ui/DialogueContour.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quelor {

class ChampTexte;

class FrmBrut : public DialogueContour {
  Q_OBJECT
 public:
  // Loading the dialog presets its two dimensions from the cycle's raw stock (ChargePointBrut).
  explicit FrmBrut(Contexte& ctx);

  ChampTexte* Texte1() const { return texte1_; }
  ChampTexte* Texte2() const { return texte2_; }
  QRadioButton* Option(int n) const { return options_[n - 1]; }

 private:
  void OptionChoisie(int n);
  void OK();

  QGroupBox* cadre1_;
  QGroupBox* cadre2_;
  QGroupBox* cadre3_;
  ChampTexte* texte1_;
  ChampTexte* texte2_;
  QRadioButton* options_[5];
  QPushButton* ok_;
  QPushButton* annuler_;
};

// Sets `Texte1` and `Texte2` of the raw-stock dialog from the cycle's raw-stock file, or "0" and
// "0" when it has none.
void ChargePointBrut(Contexte& ctx, FrmBrut& feuille);

}  // namespace quelor

#pragma once
// The finished-contour source dialog `frmchoixcnt`: typed points, another cycle's contour, or a
// DXF drawing.
#include "contour/ui/DialogueContour.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace quelor {

class ChampTexte;

class FrmChoixCnt : public DialogueContour {
  Q_OBJECT
 public:
  explicit FrmChoixCnt(Contexte& ctx);

  ChampTexte* Texte1() const { return texte1_; }
  QRadioButton* Option(int n) const { return options_[n - 1]; }

 protected:
  void showEvent(QShowEvent* evenement) override;

 private:
  void NumeroChange(const QString& texte);
  void OptionChoisie(int n);
  void OK();
  void Annuler();

  QGroupBox* cadre1_;
  QGroupBox* cadre2_;
  ChampTexte* texte1_;
  QRadioButton* options_[5];
  QPushButton* ok_;
  QPushButton* annuler_;
};

}  // namespace quelor

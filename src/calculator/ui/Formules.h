#pragma once
// The pictures of the six formulas, drawn with the painter in the usual notation: fractions,
// subscripts, powers and the bracket of the power formula.
#include <QList>
#include <QString>
#include <QWidget>

namespace mirastel {

// A run of text: "_{m}" writes m as a subscript, "^{2}" as a power.
using Ligne = QString;

struct Terme {
  Ligne haut;
  Ligne bas;              // a fraction when not empty
  bool crochets = false;  // the fraction between square brackets...
  QString exposant;       // ...raised to this power
};

using Formule = QList<Terme>;

Formule FormuleVitesseCoupe();
Formule FormuleFrequenceRotation();
Formule FormuleVolumeCopeaux();
Formule FormulePuissance();
Formule FormuleTempsCoupe();
Formule FormuleRugosite();

class ImageFormule : public QWidget {
 public:
  explicit ImageFormule(Formule formule, QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* evenement) override;

 private:
  Formule formule_;
};

}  // namespace mirastel

#pragma once
// The DXF viewer `frmdxf`: the lines and arcs of a drawing on black, with its axes, a zoom about
// the origin, four pan buttons and the drawing coordinates under the pointer.
#include <QDialog>
#include <QPointF>

#include "base/ui/VueSurface.h"
#include "contour/LectureDXF.h"
#include "contour/VueDXF.h"
#include "modele/ui/Contexte.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace quelor {

class FrmDxf : public QDialog {
  Q_OBJECT
 public:
  // Reads `CheminDXF` & `FichierDXF` and draws it in the first window; the reading's messages are
  // shown before the window is.
  explicit FrmDxf(Contexte& ctx, QWidget* parent = nullptr);

  const FenetreVue& Fenetre() const { return fenetre_; }
  const ElementsDXF& Elements() const { return elements_; }
  const VueSurface& Surface() const { return *surface_; }

  // Pixel of the drawing surface for a drawing point, and the drawing point of a pixel.
  QPointF VersEcran(double x, double y) const;
  QPointF VersDessin(QPointF pixel) const;

 private:
  void CadrageDXF();
  void DessineDXF();
  void Change(void (*operation)(FenetreVue&));
  void Curseur(QPointF pixel);

  Contexte& ctx_;
  ElementsDXF elements_;
  FenetreVue fenetre_;
  VueSurface* surface_ = nullptr;
  QLabel* labelX_ = nullptr;
  QLabel* labelY_ = nullptr;
  QLabel* lblX_ = nullptr;
  QLabel* lblY_ = nullptr;
};

}  // namespace quelor

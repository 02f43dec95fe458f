#pragma once
// A picture area: the offscreen image of a drawing surface, with the overlay's images painted above
// it, a cross cursor, and the pointer reported in pixels. Texts are printed with the picture's font.
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QWidget>

#include "base/SurfaceImage.h"

namespace quelor {

class SurfaceQt : public SurfaceImage {
 public:
  SurfaceQt();
  void Redimensionne(int largeur, int hauteur) override;
  void Texte(double h, double v, const std::string& texte, Couleur couleur, bool opaque) override;
  void DefinitPolice(const QFont& police) { police_ = police; }

  // The drawing, without the overlay.
  const QImage& Image() const { return image_; }

 protected:
  double HauteurTextePixels(const std::string& texte) const override;

 private:
  QFont police_;
  QImage image_;  // over the surface's own pixels
};

class VueSurface : public QWidget {
  Q_OBJECT
 public:
  explicit VueSurface(QWidget* parent = nullptr);

  SurfaceQt& Dessin() { return dessin_; }
  const SurfaceQt& Dessin() const { return dessin_; }
  const QImage& Image() const { return dessin_.Image(); }
  // Places the picture area and gives the drawing its size at once (a hidden widget learns its size
  // only when shown).
  void Place(const QRect& place);

 signals:
  void Survol(QPointF pixel);
  void Clic();

 protected:
  void paintEvent(QPaintEvent* evenement) override;
  void mouseMoveEvent(QMouseEvent* evenement) override;
  void mousePressEvent(QMouseEvent* evenement) override;
  void resizeEvent(QResizeEvent* evenement) override;

 private:
  SurfaceQt dessin_;
  QImage composee_;  // the drawing with the overlay, as painted
};

}  // namespace quelor

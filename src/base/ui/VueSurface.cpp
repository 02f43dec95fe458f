/*
 * SurfaceQt wraps the pixel buffer of SurfaceImage in a QImage and paints text into it. VueSurface
 * owns such a surface and resizes it to the widget's size. It shows the surface, first drawing the
 * overlay (Calque) onto a separate copy so the surface stays unchanged. It emits Survol on mouse
 * moves and Clic on a left press.
 */
#include "base/ui/VueSurface.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "base/ui/Champs.h"
#include "base/ui/Plateforme.h"

namespace quelor {

SurfaceQt::SurfaceQt() : police_(Police(QStringLiteral("MS Sans Serif"), 8.25)) {
  police_.setStyleStrategy(QFont::NoAntialias);
}

void SurfaceQt::Redimensionne(int largeur, int hauteur) {
  SurfaceImage::Redimensionne(largeur, hauteur);
  // A zero side leaves a null image, which Texte and paintEvent test for before drawing.
  if (Largeur() == 0 || Hauteur() == 0) {
    image_ = QImage();
    return;
  }
  // The QImage uses the buffer in place, with a stride of 4 bytes per pixel. It is rebuilt on
  // every resize so it never describes a buffer of the previous size.
  image_ = QImage(reinterpret_cast<uchar*>(Donnees()), Largeur(), Hauteur(), Largeur() * 4, QImage::Format_RGB32);
}

double SurfaceQt::HauteurTextePixels(const std::string&) const { return QFontMetricsF(police_).height(); }

void SurfaceQt::Texte(double h, double v, const std::string& texte, Couleur couleur, bool opaque) {
  const double x = PixelX(h), y = PixelY(v);
  // Text far off the picture is not printed.
  if (image_.isNull() || !std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1e6 || std::fabs(y) > 1e6) return;
  QPainter p(&image_);
  p.setFont(police_);
  const QFontMetricsF m(police_);
  const QString t = Q(texte);
  const auto couleurQt = [](Couleur c) { return QColor::fromRgb(PixelDe(c)); };
  // The background box is the text's advance wide and one line high, filled with the surface's
  // background colour.
  if (opaque) p.fillRect(QRectF(x, y, m.horizontalAdvance(t), m.height()), couleurQt(Fond()));
  p.setPen(couleurQt(couleur));
  // The point is the top of the line; the baseline lies one ascent below it.
  p.drawText(QPointF(x, y + m.ascent()), t);
}

VueSurface::VueSurface(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Picture1"));
  setCursor(Qt::CrossCursor);
  setMouseTracking(true);
  // paintEvent covers every pixel, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void VueSurface::Place(const QRect& place) {
  // setGeometry may also send a resize event; the size checks here and in resizeEvent resize the
  // surface only once.
  setGeometry(place);
  if (place.width() != dessin_.Largeur() || place.height() != dessin_.Hauteur())
    dessin_.Redimensionne(place.width(), place.height());
}

void VueSurface::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QImage& image = dessin_.Image();
  if (image.isNull()) {
    p.fillRect(rect(), QColor::fromRgb(PixelDe(dessin_.Fond())));
    return;
  }
  if (dessin_.Calque().empty()) {
    p.drawImage(0, 0, image);
    return;
  }
  // The composite buffer is reallocated only when the size changes.
  if (composee_.size() != image.size()) composee_ = QImage(image.size(), QImage::Format_RGB32);
  // The surface is copied on every paint, so the overlay never stays in the surface's own pixels.
  std::copy(image.constBits(), image.constBits() + image.sizeInBytes(), composee_.bits());
  dessin_.DessineCalque(reinterpret_cast<Pixel*>(composee_.bits()));
  p.drawImage(0, 0, composee_);
}

void VueSurface::mouseMoveEvent(QMouseEvent* evenement) { emit Survol(evenement->position()); }

void VueSurface::mousePressEvent(QMouseEvent* evenement) {
  if (evenement->button() == Qt::LeftButton) emit Clic();
}

void VueSurface::resizeEvent(QResizeEvent*) {
  if (width() != dessin_.Largeur() || height() != dessin_.Hauteur()) dessin_.Redimensionne(width(), height());
}

}  // namespace quelor

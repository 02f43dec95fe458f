/*
 * Draws the toolbar, window and splash pictures with QPainter instead of loading image files.
 * ImageBarre makes a transparent square pixmap and scales the painter so each motif is drawn on a
 * 32-unit square. It then sends bar 1 to Principal's per-command drawings and any other bar to
 * Cycle, which stamps a part outline and a short label. ImageFenetre reuses a bar-2 picture, and
 * ImageAccueil paints a fixed 360 by 200 scene.
 */
#include "base/ui/Icones.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <array>

namespace quelor {
namespace {

// Every picture is drawn on a 32-unit square and scaled.
void Carreau(QPainter& p, const QColor& c) {
  // The gradient runs diagonally from a lighter top-left to the plain colour at bottom-right. The
  // rounded square is inset one unit, so its darker 1-unit border stays inside the 32-unit square.
  QLinearGradient g(0, 0, 32, 32);
  g.setColorAt(0, c.lighter(150));
  g.setColorAt(1, c);
  p.setPen(QPen(c.darker(160), 1));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
}

void Feuille(QPainter& p, const QRectF& r) {
  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(Qt::white);
  QPolygonF f;
  // The top-right corner is cut 6 units each way to show a folded corner, so r should be larger
  // than 6 units on both sides.
  f << r.topLeft() << QPointF(r.right() - 6, r.top()) << QPointF(r.right(), r.top() + 6)
    << r.bottomRight() << r.bottomLeft();
  p.drawPolygon(f);
}

void Texte(QPainter& p, const QRectF& r, const QString& t, const QColor& c, int taille) {
  QFont f;
  f.setBold(true);
  // The pixel size is in painter units, so after ImageBarre's scale it grows with the icon: size
  // 16 at taille 64 comes out 32 pixels tall.
  f.setPixelSize(taille);
  p.setFont(f);
  p.setPen(c);
  p.drawText(r, Qt::AlignCenter, t);
}

// A turned part seen from the side: the common motif of the cycle pictures.
void Piece(QPainter& p) {
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(QColor(170, 170, 180));
  QPolygonF profil;
  // A narrow spigot runs from x 4 to 14 (y 12 to 20) into a wider body from 14 to 28 (y 8 to 24).
  // The outline is symmetric about y 16, where the dash-dot axis is drawn.
  profil << QPointF(4, 12) << QPointF(14, 12) << QPointF(14, 8) << QPointF(28, 8)
         << QPointF(28, 24) << QPointF(14, 24) << QPointF(14, 20) << QPointF(4, 20);
  p.drawPolygon(profil);
  p.setPen(QPen(QColor(40, 40, 40), 1, Qt::DashDotLine));
  p.drawLine(QPointF(2, 16), QPointF(30, 16));
}

void Principal(QPainter& p, int image) {
  // Numbers 1 to 14 pick a command picture; any other number, 0 and 15 included, draws the quit
  // picture.
  switch (image) {
    case 1: {  // open a project: a folder
      Carreau(p, QColor(230, 200, 90));
      p.setPen(QPen(QColor(120, 80, 0), 1.5));
      p.setBrush(QColor(250, 220, 120));
      p.drawRect(QRectF(5, 10, 22, 15));
      p.drawRect(QRectF(5, 7, 9, 4));
      break;
    }
    case 2:  // new project: a blank sheet and a star
      Carreau(p, QColor(120, 180, 240));
      Feuille(p, QRectF(8, 5, 16, 22));
      Texte(p, QRectF(14, 2, 16, 14), QStringLiteral("*"), QColor(200, 120, 0), 16);
      break;
    case 3:  // delete a project: a sheet crossed out
      Carreau(p, QColor(230, 120, 120));
      Feuille(p, QRectF(8, 5, 16, 22));
      p.setPen(QPen(QColor(200, 0, 0), 3));
      p.drawLine(QPointF(8, 8), QPointF(24, 26));
      p.drawLine(QPointF(24, 8), QPointF(8, 26));
      break;
    case 4:  // cycle management: a list of cycles
      Carreau(p, QColor(140, 200, 140));
      p.setPen(QPen(Qt::black, 2));
      // Four bullet-and-line rows, at y 8, 13, 18 and 23.
      for (int i = 0; i < 4; ++i) {
        p.drawPoint(QPointF(8, 8 + 5 * i));
        p.drawLine(QPointF(12, 8 + 5 * i), QPointF(25, 8 + 5 * i));
      }
      break;
    case 5:  // generate: an NC block
      Carreau(p, QColor(90, 160, 220));
      Feuille(p, QRectF(6, 4, 20, 24));
      Texte(p, QRectF(6, 6, 20, 10), QStringLiteral("G1"), QColor(0, 0, 160), 9);
      Texte(p, QRectF(6, 15, 20, 10), QStringLiteral("X Z"), QColor(0, 0, 160), 9);
      break;
    case 6: {  // edit: a pencil on a sheet
      Carreau(p, QColor(200, 200, 230));
      Feuille(p, QRectF(6, 4, 18, 24));
      p.setPen(QPen(QColor(160, 80, 0), 3));
      p.drawLine(QPointF(12, 24), QPointF(27, 9));
      break;
    }
    case 7: {  // path simulation: a tool path
      Carreau(p, QColor(20, 20, 60));
      p.setPen(QPen(QColor(0, 255, 0), 1.5));
      p.drawPolyline(QPolygonF() << QPointF(4, 6) << QPointF(14, 6) << QPointF(14, 14)
                                 << QPointF(22, 14) << QPointF(26, 26));
      p.setPen(QPen(Qt::yellow, 1, Qt::DashLine));
      p.drawLine(QPointF(4, 26), QPointF(26, 26));
      break;
    }
    case 8: {  // animated simulation: a tool and a start arrow
      Carreau(p, QColor(20, 20, 60));
      p.setBrush(QColor(255, 200, 0));
      p.setPen(Qt::NoPen);
      p.drawPolygon(QPolygonF() << QPointF(10, 7) << QPointF(24, 16) << QPointF(10, 25));
      break;
    }
    case 9: {  // backup: a diskette
      Carreau(p, QColor(120, 120, 200));
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(QColor(40, 40, 120));
      p.drawRect(QRectF(6, 6, 20, 20));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(10, 6, 12, 8));
      p.setBrush(QColor(200, 200, 200));
      p.drawRect(QRectF(10, 18, 12, 8));
      break;
    }
    case 10:  // view a DXF drawing
      Carreau(p, QColor(240, 240, 240));
      p.setPen(QPen(QColor(0, 120, 0), 1.5));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QRectF(6, 6, 12, 12));
      p.drawLine(QPointF(12, 12), QPointF(26, 12));
      Texte(p, QRectF(2, 18, 28, 12), QStringLiteral("DXF"), QColor(0, 0, 0), 10);
      break;
    case 11: {  // CAD program: a set square
      Carreau(p, QColor(250, 230, 200));
      p.setPen(QPen(QColor(120, 60, 0), 1.5));
      p.setBrush(QColor(255, 250, 200));
      p.drawPolygon(QPolygonF() << QPointF(6, 6) << QPointF(6, 26) << QPointF(26, 26));
      p.setBrush(QColor(250, 230, 200));
      p.drawPolygon(QPolygonF() << QPointF(10, 14) << QPointF(10, 22) << QPointF(18, 22));
      break;
    }
    case 12: {  // calculator
      Carreau(p, QColor(180, 180, 180));
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(QColor(60, 60, 60));
      p.drawRect(QRectF(8, 4, 16, 24));
      p.setBrush(QColor(160, 220, 160));
      p.drawRect(QRectF(10, 6, 12, 5));
      p.setBrush(Qt::white);
      for (int l = 0; l < 3; ++l)
        for (int c = 0; c < 3; ++c) p.drawRect(QRectF(10 + 4.3 * c, 13 + 4.8 * l, 3, 3));
      break;
    }
    case 13:  // help
      Carreau(p, QColor(80, 140, 230));
      Texte(p, QRectF(0, 0, 32, 32), QStringLiteral("?"), Qt::white, 22);
      break;
    case 14:  // about
      Carreau(p, QColor(80, 180, 180));
      Texte(p, QRectF(0, 0, 32, 32), QStringLiteral("i"), Qt::white, 22);
      break;
    default: {  // quit: a door and an arrow
      Carreau(p, QColor(200, 90, 90));
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(QColor(150, 90, 40));
      p.drawRect(QRectF(6, 5, 12, 22));
      p.setPen(QPen(Qt::white, 2.5));
      p.drawLine(QPointF(14, 16), QPointF(27, 16));
      p.drawLine(QPointF(22, 11), QPointF(27, 16));
      p.drawLine(QPointF(22, 21), QPointF(27, 16));
      break;
    }
  }
}

// Sixteen turning labels and eleven for the other bar, picked by Cycle from a 1-based image
// number.
constexpr std::array<const char*, 16> kCyclesTour = {"EP", "EF", "EPo", "Po", "Df", "Fi", "OM", "Fl",
                                                     "Pt", "PD", "PB", "Ta", "Bu", "TB", "SC", "RC"};
constexpr std::array<const char*, 11> kCyclesOT = {"PtA", "PDA", "PBA", "TaA", "FrA", "PtR",
                                                   "PDR", "PBR", "TaR", "RD",  "RH"};

void Cycle(QPainter& p, int barre, int image) {
  // Bar 2 takes the turning labels and blue tones; any other bar reaching here takes the second
  // set and purple tones.
  const bool tour = barre == 2;
  Carreau(p, tour ? QColor(200, 220, 240) : QColor(230, 210, 240));
  Piece(p);
  // The modulo wraps numbers out of range. Image 17 on bar 2 gives 16 % 16 = 0, "EP", and image 0
  // turns -1 into the largest size_t, whose remainder by 16 is 15, "RC".
  const char* sigle = tour ? kCyclesTour[static_cast<std::size_t>(image - 1) % kCyclesTour.size()]
                           : kCyclesOT[static_cast<std::size_t>(image - 1) % kCyclesOT.size()];
  Texte(p, QRectF(0, 14, 32, 18), QString::fromLatin1(sigle), tour ? QColor(0, 0, 140) : QColor(120, 0, 120), 12);
}

}  // namespace

QPixmap ImageBarre(int barre, int image, int taille) {
  QPixmap pixmap(taille, taille);
  // The transparent fill lets the background show past the rounded corners of Carreau.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Maps the 32-unit drawing onto taille pixels: at 16 every coordinate is halved, at 48 it is
  // multiplied by 1.5.
  p.scale(taille / 32.0, taille / 32.0);
  if (barre == 1)
    Principal(p, image);
  else
    Cycle(p, barre, image);
  return pixmap;
}

// The first turning-cycle picture (label "EP") at 32 pixels, where the scale is exactly 1.
QPixmap ImageFenetre() { return ImageBarre(2, 1, 32); }

QPixmap ImageAccueil() {
  // A fixed size in pixels, with no scaling for the screen.
  QPixmap pixmap(360, 200);
  pixmap.fill(QColor(0, 192, 192));
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // A stepped shaft in the chuck, and the tool at the end of a finishing pass.
  p.setPen(QPen(QColor(40, 40, 40), 2));
  p.setBrush(QColor(90, 90, 100));
  // The chuck spans x 10 to 60 and y 40 to 160, and the shaft starts at its right edge.
  p.drawRect(QRectF(10, 40, 50, 120));
  // The shaft is symmetric about y 100: 80 units tall at the chuck, narrowing over a 20-unit taper
  // to 50 tall, with the end at x 305 rounded by two quadratic corners of 15 units.
  QPainterPath arbre;
  arbre.moveTo(60, 60);
  arbre.lineTo(170, 60);
  arbre.lineTo(190, 75);
  arbre.lineTo(290, 75);
  arbre.quadTo(305, 75, 305, 90);
  arbre.lineTo(305, 110);
  arbre.quadTo(305, 125, 290, 125);
  arbre.lineTo(190, 125);
  arbre.lineTo(170, 140);
  arbre.lineTo(60, 140);
  arbre.closeSubpath();
  p.setBrush(QColor(200, 200, 210));
  p.drawPath(arbre);
  p.setPen(QPen(Qt::yellow, 1, Qt::DashDotLine));
  // The centre line crosses the whole width at y 100, the shaft's axis.
  p.drawLine(QPointF(0, 100), QPointF(360, 100));
  p.setPen(QPen(QColor(60, 20, 0), 2));
  p.setBrush(QColor(230, 180, 40));
  // The tool's tip at (300, 52) sits above the shaft near its rounded end, and the body widens up
  // and to the right.
  p.drawPolygon(QPolygonF() << QPointF(300, 52) << QPointF(318, 30) << QPointF(350, 30)
                            << QPointF(350, 48));
  return pixmap;
}

}  // namespace quelor

/*
 * Paints the help pages described in PagesAide and steps through them. Each element of a figure
 * goes through Trace, which picks the pen, the brush and the helper (Fleche, Croix, Origine) by
 * the element's kind. Image draws the elements onto a white image, scaled from the figure's own
 * pixels to the frame. PageAideFenetre lays out the five titled pictures, the coloured legend and
 * the navigation buttons; each button stores the next page number in suite_ and then accepts.
 * AideSurLesPoints opens one page window at a time and reads that number to choose the next page.
 */
#include "cycles/ui/AidePoints.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "base/ui/Champs.h"
#include "base/ui/Plateforme.h"
#include "contour/ui/DialogueContour.h"
#include "cycles/PagesAide.h"
#include "cycles/ui/DialogueCycle.h"

namespace quelor {
namespace {

const QColor kGris(150, 150, 150);
const QColor kGrisClair(212, 212, 212);
const QColor kVert(0, 160, 0);

// Copies the points in their order; an empty list gives an empty polygon.
QPolygonF Polygone(const std::vector<PointAide>& points) {
  QPolygonF p;
  for (const PointAide& a : points) p << QPointF(a.x, a.y);
  return p;
}

// The shaft runs from de to a, and the head sits at a. The angle points back from a towards de,
// and the two barbs lie 0.45 rad on either side of it, each 6 pixels long. For de (0,0) and a
// (10,0) the angle is pi, so both barbs end near x 4.6, one above the line and one below it.
void Fleche(QPainter& p, const QColor& couleur, const PointAide& de, const PointAide& a) {
  p.setPen(QPen(couleur, 1.2));
  p.setBrush(couleur);
  const QLineF ligne(de.x, de.y, a.x, a.y);
  p.drawLine(ligne);
  const double angle = std::atan2(de.y - a.y, de.x - a.x);
  constexpr double kOuverture = 0.45, kLongueur = 6;
  const QPointF pointe(a.x, a.y);
  p.drawPolygon(QPolygonF{pointe,
                          pointe + QPointF(kLongueur * std::cos(angle + kOuverture), kLongueur * std::sin(angle + kOuverture)),
                          pointe + QPointF(kLongueur * std::cos(angle - kOuverture), kLongueur * std::sin(angle - kOuverture))});
}

// The two diagonals cross at c and span 8 pixels each way.
void Croix(QPainter& p, const QColor& couleur, const PointAide& c) {
  p.setPen(QPen(couleur, 1.6));
  constexpr double d = 4;
  p.drawLine(QPointF(c.x - d, c.y - d), QPointF(c.x + d, c.y + d));
  p.drawLine(QPointF(c.x - d, c.y + d), QPointF(c.x + d, c.y - d));
}

// The program origin: a circle in black and white quarters.
void Origine(QPainter& p, const PointAide& c) {
  // drawPie angles are in sixteenths of a degree, counted anticlockwise from three o'clock, so the
  // two pies blacken the upper-right and lower-left quarters of the white disc.
  constexpr double r = 5;
  const QRectF cadre(c.x - r, c.y - r, 2 * r, 2 * r);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawEllipse(cadre);
  p.setBrush(Qt::black);
  p.drawPie(cadre, 0, 90 * 16);
  p.drawPie(cadre, 180 * 16, 90 * 16);
}

// Origine reads the first point, the arrows read the first two, and the dot and the crosses read
// the first one, so those elements need that many points; the other kinds draw every point they
// are given.
void Trace(QPainter& p, const ElementAide& e) {
  const QPolygonF points = Polygone(e.points);
  // Each kind starts with no fill, so a brush set for the previous element does not carry into
  // this one.
  p.setBrush(Qt::NoBrush);
  switch (e.trace) {
    case TraceAide::Axe:
      p.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
      p.drawPolyline(points);
      break;
    case TraceAide::Origine: Origine(p, e.points.front()); break;
    case TraceAide::Piece:
    case TraceAide::Alesage:
      p.setPen(Qt::NoPen);
      // The part and the bore share one filled polygon with no outline; only the grey differs.
      p.setBrush(e.trace == TraceAide::Piece ? kGris : kGrisClair);
      p.drawPolygon(points);
      break;
    case TraceAide::Contour:
      p.setPen(QPen(kVert, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPolyline(points);
      break;
    case TraceAide::Passe:
      p.setPen(QPen(Qt::red, 1));
      p.drawPolyline(points);
      break;
    case TraceAide::Avance: Fleche(p, Qt::red, e.points[0], e.points[1]); break;
    case TraceAide::Arrivee: Fleche(p, Qt::blue, e.points[0], e.points[1]); break;
    case TraceAide::Pointilles:
      p.setPen(QPen(Qt::black, 1, Qt::DotLine));
      p.drawPolyline(points);
      break;
    case TraceAide::Trait:
      p.setPen(QPen(Qt::black, 1));
      p.drawPolyline(points);
      break;
    case TraceAide::Plaquette:
      p.setPen(QPen(Qt::black, 0.8));
      p.setBrush(Qt::yellow);
      p.drawPolygon(points);
      break;
    case TraceAide::PorteOutil:
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::black);
      p.drawPolygon(points);
      break;
    case TraceAide::PremierPoint:
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::black);
      p.drawEllipse(QPointF(e.points[0].x, e.points[0].y), 3, 3);
      break;
    case TraceAide::Approche: Croix(p, Qt::red, e.points[0]); break;
    case TraceAide::Retrait: Croix(p, Qt::blue, e.points[0]); break;
  }
}

// The picture drawn in its own pixels and stretched to the frame's size.
QPixmap Image(const FigureAide& figure, const QSize& taille) {
  QImage image(taille, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Each axis is stretched on its own: a figure 100 wide drawn into a frame 200 wide doubles every
  // x, so the shapes keep their places in the frame whatever its size. largeur and hauteur must
  // not be zero.
  p.scale(static_cast<double>(taille.width()) / figure.largeur, static_cast<double>(taille.height()) / figure.hauteur);
  for (const ElementAide& e : figure.elements) Trace(p, e);
  // The painter is ended before the image is converted, so no drawing is still pending on it.
  p.end();
  return QPixmap::fromImage(image);
}

class PageAideFenetre : public DialogueCycle {
 public:
  PageAideFenetre(Contexte& ctx, int page);
  // The page to show next: -1 once the help ends.
  int Suite() const { return suite_; }

 private:
  QPushButton* Navigation(const QString& nom, const QString& texte, int suite);

  // Stays -1 unless a navigation button sets it, so closing the window without a button ends the
  // help.
  int suite_ = -1;
};

PageAideFenetre::PageAideFenetre(Contexte& ctx, int page)
    : DialogueCycle(ctx, QString::fromLatin1(PagesAide()[static_cast<std::size_t>(page)].nom),
                    QString::fromUtf8(PagesAide()[static_cast<std::size_t>(page)].legende)) {
  const PageAide& p = PagesAide()[static_cast<std::size_t>(page)];
  auto* grille = new QGridLayout(this);
  const QSize cadre(Px(3015), Px(2400));
  for (int i = 0; i < 5; ++i) {
    // Figures 0 to 2 take rows 0 and 1, with the title above the image, in columns 0 to 2. Figures
    // 3 and 4 take rows 2 and 3 in columns 0 and 1, which leaves column 2 of those rows for the
    // legend and the buttons.
    const int ligne = i < 3 ? 0 : 2, colonne = i < 3 ? i : i - 3;
    QLabel* titre = Etiquette(QStringLiteral("Titre%1").arg(i + 1), QString::fromUtf8(p.figures[static_cast<std::size_t>(i)].titre),
                              Qt::AlignHCenter);
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image%1").arg(i + 1));
    image->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The two extra pixels leave room for the one-pixel box on each side; the title gets the same
    // width, so it wraps over its own picture.
    image->setFixedSize(cadre + QSize(2, 2));
    image->setPixmap(Image(p.figures[static_cast<std::size_t>(i)], cadre));
    titre->setWordWrap(true);
    titre->setFixedWidth(cadre.width() + 2);
    grille->addWidget(titre, ligne, colonne, Qt::AlignBottom);
    grille->addWidget(image, ligne + 1, colonne);
  }

  auto* droite = new QVBoxLayout;
  QGroupBox* legende = Cadre(QStringLiteral("Cadre1"), QStringLiteral("Légende"));
  auto* lignes = new QVBoxLayout(legende);
  int n = 0;
  for (const LigneLegende& l : kLegendeAide) {
    // The counter names the labels Legende1 to Legende3 in the legend's order; each text takes its
    // colour through the palette's WindowText.
    QLabel* texte = Etiquette(QStringLiteral("Legende%1").arg(++n), QString::fromUtf8(l.texte));
    QPalette couleur = texte->palette();
    couleur.setColor(QPalette::WindowText, QColor(l.rouge, l.vert, l.bleu));
    texte->setPalette(couleur);
    lignes->addWidget(texte);
  }
  droite->addWidget(legende);
  QGroupBox* boutons = Cadre(QStringLiteral("Cadre2"), QString());
  auto* rang = new QVBoxLayout(boutons);
  const QString suivant = QStringLiteral("&Suivant... >"), precedent = QStringLiteral("<  &Précédent...");
  // Page 0 only goes forward, page 1 goes both ways, and any other page only goes back; the first
  // button is named Command2 on every page.
  if (page == 0) {
    rang->addWidget(Navigation(QStringLiteral("Command2"), suivant, 1));
  } else if (page == 1) {
    rang->addWidget(Navigation(QStringLiteral("Command2"), suivant, 2));
    rang->addWidget(Navigation(QStringLiteral("Command3"), precedent, 0));
  } else {
    rang->addWidget(Navigation(QStringLiteral("Command2"), precedent, 1));
  }
  // Quitter stores -1, the same as the close box, which ends the loop in AideSurLesPoints.
  rang->addWidget(Navigation(QStringLiteral("Command1"), QStringLiteral("&Quitter"), -1));
  droite->addWidget(boutons);
  // The right-hand column spans rows 2 and 3 of column 2, beside the two lower pictures.
  grille->addLayout(droite, 2, 2, 2, 1);

  FixeTaille(Px(9495), Px(6705));
}

QPushButton* PageAideFenetre::Navigation(const QString& nom, const QString& texte, int suite) {
  QPushButton* b = Bouton(nom, texte);
  // The button only records its page and closes this window; the loop builds the next window once
  // this one has returned.
  connect(b, &QPushButton::clicked, this, [this, suite] {
    suite_ = suite;
    accept();
  });
  return b;
}

}  // namespace

void AideSurLesPoints(Contexte& ctx) {
  // One page at a time: each closes before the next one opens; quitting or the close box ends it.
  for (int page = 0; page >= 0;) {
    // A new window is built on each turn, so the page's pictures are painted again every time it
    // is shown.
    PageAideFenetre fenetre(ctx, page);
    ctx.plateforme.Executer(fenetre);
    // The buttons' page numbers keep the loop within 0 to 2, and -1 stops it.
    page = fenetre.Suite();
  }
}

}  // namespace quelor

/*
 * Builds a fixed-size dialog that reads a DXF file, fits a view window to it and draws it on a
 * surface. The constructor reads the file's lines, turns them into elements, frames the window and
 * draws, showing any reading error. Each zoom or pan button changes the shared `fenetre_` through
 * `Change`, which redraws everything from `elements_`. While the pointer moves over the surface,
 * `Survol` reaches `Curseur`, which maps the pixel back through the same scale that `DessineDXF`
 * set.
 */
#include "contour/ui/FrmDxf.h"

#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "base/Cp1252.h"
#include "base/Procedures.h"
#include "base/ui/Champs.h"
#include "base/ui/Plateforme.h"
#include "modele/EtatPartage.h"

namespace quelor {
namespace {

// The window's client area, in pixels (a twip is a fifteenth of a pixel at 96 dpi).
constexpr int kLargeur = 634;
constexpr int kHauteur = 420;

// Each twip value is divided by 15 with integer truncation, so Twips(8520, 120, 855, 375) gives
// the rectangle (568, 8, 57, 25).
QRect Twips(int x, int y, int l, int h) { return QRect(x / 15, y / 15, l / 15, h / 15); }

// Clamping before the cast keeps very large or infinite pixel coordinates, which a tiny view
// window can produce, within int range when the axis labels are moved.
int Borne(double v) { return static_cast<int>(std::clamp(v, -100000.0, 100000.0)); }

}  // namespace

FrmDxf::FrmDxf(Contexte& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmdxf"));
  setWindowTitle(QStringLiteral("Visualisation d'un fichier DXF"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::CustomizeWindowHint);
  setFont(Police(QStringLiteral("MS Sans Serif"), 8.25));
  setFixedSize(kLargeur, kHauteur);

  // The surface takes the top-left 558 × 412 pixels: 634 − 634/50·6 = 557.92 rounds to 558, and
  // 420 − 420/50 = 411.6 rounds to 412. The buttons and the cursor frame sit to its right.
  surface_ = new VueSurface(this);
  // 98 % of the client height and 88 % of its width.
  surface_->Place(QRect(0, 0, static_cast<int>(std::lround(kLargeur - kLargeur / 50.0 * 6)),
                         static_cast<int>(std::lround(kHauteur - kHauteur / 50.0))));
  connect(surface_, &VueSurface::Survol, this, &FrmDxf::Curseur);

  QPalette cyan;
  cyan.setColor(QPalette::WindowText, Qt::cyan);
  cyan.setColor(QPalette::Window, Qt::black);
  labelX_ = new QLabel(QStringLiteral("X"), surface_);
  labelX_->setObjectName(QStringLiteral("Label1"));
  labelX_->setAlignment(Qt::AlignCenter);
  labelY_ = new QLabel(QStringLiteral("Y"), surface_);
  labelY_->setObjectName(QStringLiteral("Label2"));
  for (QLabel* l : {labelX_, labelY_}) {
    l->setPalette(cyan);
    l->setAutoFillBackground(true);
    l->adjustSize();
  }

  // None of the buttons is a default button, so Enter presses none of them. A null operation
  // connects no handler, which leaves Quitter to be wired to reject on its own.
  const auto bouton = [this](const char* nom, const QString& texte, QRect place, void (*operation)(FenetreVue&)) {
    auto* b = new QPushButton(texte, this);
    b->setObjectName(QString::fromLatin1(nom));
    b->setGeometry(place);
    b->setAutoDefault(false);
    b->setDefault(false);
    if (operation) connect(b, &QPushButton::clicked, this, [this, operation] { Change(operation); });
    return b;
  };
  QPushButton* quitter = bouton("Command1", QStringLiteral("&Quitter"), Twips(8520, 120, 855, 375), nullptr);
  connect(quitter, &QPushButton::clicked, this, &QDialog::reject);
  bouton("Command2", QStringLiteral("Zoom +"), Twips(8520, 600, 855, 375), &ZoomPlus);
  bouton("Command3", QStringLiteral("Zoom -"), Twips(8520, 1080, 855, 375), &ZoomMoins);
  const QFont fleches = Police(QStringLiteral("MS Sans Serif"), 9.75, true);
  for (QPushButton* b : {bouton("Command6", QStringLiteral("\u21E7"), Twips(8760, 1560, 375, 375), &DecaleVueHaut),
                         bouton("Command4", QStringLiteral("\u21E6"), Twips(8520, 2040, 375, 375), &DecaleVueGauche),
                         bouton("Command5", QStringLiteral("\u21E8"), Twips(9000, 2040, 375, 375), &DecaleVueDroite),
                         bouton("Command7", QStringLiteral("\u21E9"), Twips(8760, 2520, 375, 375), &DecaleVueBas)})
    b->setFont(fleches);

  auto* cadre = new QGroupBox(QStringLiteral("Curseur "), this);
  cadre->setObjectName(QStringLiteral("Frame1"));
  cadre->setGeometry(Twips(8400, 3000, 1095, 1095));
  const auto etiquette = [cadre](const char* nom, const QString& texte, QRect place, Qt::Alignment alignement) {
    auto* l = new QLabel(texte, cadre);
    l->setObjectName(QString::fromLatin1(nom));
    l->setGeometry(place);
    l->setAlignment(alignement | Qt::AlignVCenter);
    return l;
  };
  etiquette("Label3", QStringLiteral("X :"), Twips(75, 360, 270, 255), Qt::AlignRight);
  lblX_ = etiquette("LblX", QStringLiteral("0"), Twips(360, 360, 705, 255), Qt::AlignLeft);
  etiquette("Label4", QStringLiteral("Y :"), Twips(75, 720, 270, 255), Qt::AlignRight);
  lblY_ = etiquette("LblY", QStringLiteral("0"), Twips(360, 720, 705, 255), Qt::AlignLeft);

  CentreFeuille(*this);
  EtatPartage& etat = ctx_.etat;
  // A backslash is added only when the folder is non-empty; otherwise the file name is used alone.
  const std::string chemin = (etat.CheminDXF.empty() ? std::string() : AjouteBackslash(etat.CheminDXF)) + etat.FichierDXF;
  // Folder and file keep their real case: an upper-cased path names no file on this system.
  setWindowTitle(QStringLiteral("Visualisation du fichier : ") + Q(chemin));

  // The opening: read, first window, drawing.
  const LignesDXF lignes = ChargeLignesDXF(chemin, ModeDXF::Vue);
  // Both messages are shown before any drawing, yet the elements are still read from whatever
  // lines were loaded.
  if (lignes.etat == EtatLignes::Ouverture)
    ctx_.plateforme.Message("Erreur d'ouverture du fichier DXF !\r" + chemin, "Erreur", Icone::Critique);
  else if (lignes.etat != EtatLignes::Complet)
    ctx_.plateforme.Message("Erreur dans le fichier DXF ! Trop de points.", "Erreur", Icone::Exclamation);
  elements_ = LitEntitesDXF(lignes, ModeDXF::Vue);
  if (elements_.limite) ctx_.plateforme.Message("* CONTOUR LIMITE A 50 POINTS MAXI *", "Erreur", Icone::Critique);
  CadrageDXF();
  DessineDXF();
}

// The screen size is converted to twips (pixels × 1440 / dpi), with 1024 × 768 and 96 dpi as
// fallbacks. For example, 1920 px at 96 dpi is 28800 twips, and a 558-pixel surface counts as 558
// × 28800 / 634 ≈ 25348 twips wide.
void FrmDxf::CadrageDXF() {
  // Sizes count in twips of the screen, the client area standing for the whole screen.
  const QScreen* ecran = screen();
  const QSize taille = ecran ? ecran->geometry().size() : QSize(1024, 768);
  const double dpiX = ecran && ecran->logicalDotsPerInchX() > 0 ? ecran->logicalDotsPerInchX() : 96.0;
  const double dpiY = ecran && ecran->logicalDotsPerInchY() > 0 ? ecran->logicalDotsPerInchY() : 96.0;
  const double largeurEcran = taille.width() * 1440.0 / dpiX;
  const double hauteurEcran = taille.height() * 1440.0 / dpiY;
  fenetre_ = quelor::CadrageDXF(surface_->width() * largeurEcran / kLargeur,
                                surface_->height() * hauteurEcran / kHauteur);
}

QPointF FrmDxf::VersEcran(double x, double y) const {
  const SurfaceImage& d = surface_->Dessin();
  return QPointF(d.PixelX(x), d.PixelY(y));
}

QPointF FrmDxf::VersDessin(QPointF pixel) const {
  const SurfaceImage& d = surface_->Dessin();
  return QPointF(d.UtilisateurH(pixel.x()), d.UtilisateurV(pixel.y()));
}

void FrmDxf::Change(void (*operation)(FenetreVue&)) {
  operation(fenetre_);
  DessineDXF();
}

// The scale is set even for an empty or degenerate window. Only a finite, non-zero extent moves
// the axis labels, to drawing points (11, 2) and (2, 11), and draws the elements; otherwise the
// surface is left cleared.
void FrmDxf::DessineDXF() {
  SurfaceQt& dessin = surface_->Dessin();
  dessin.DefinitFond(kNoir);
  dessin.Efface();
  dessin.DefinitEchelle({fenetre_.VueX1, fenetre_.VueY1, fenetre_.VueX2, fenetre_.VueY2});
  const double l = static_cast<double>(fenetre_.VueX2) - fenetre_.VueX1;
  const double h = static_cast<double>(fenetre_.VueY2) - fenetre_.VueY1;
  if (std::isfinite(l) && std::isfinite(h) && l != 0 && h != 0) {
    const QPointF x = VersEcran(11, 2), y = VersEcran(2, 11);
    labelX_->move(Borne(x.x()), Borne(x.y()));
    labelY_->move(Borne(y.x()), Borne(y.y()));
    quelor::DessineDXF(dessin, elements_);
  }
  surface_->update();
  // The element the reading stopped on cannot be drawn; what came before it stays.
  if (elements_.defaut != DefautDXF::Aucun)
    ctx_.plateforme.Message("Erreur dans le fichier DXF !", "Fichier non compatible ou trop de points",
                            Icone::Critique);
}

// Only a single ASCII decimal separator from the system locale is used; anything else falls back
// to '.'. When `TexteCurseur` gives nothing, a label keeps its previous text.
void FrmDxf::Curseur(QPointF pixel) {
  const QPointF point = VersDessin(pixel);
  const QString separateur = QLocale::system().decimalPoint();
  const char sep = separateur.size() == 1 && separateur[0].unicode() < 128 ? static_cast<char>(separateur[0].unicode()) : '.';
  if (const auto x = TexteCurseur(point.x(), sep)) lblX_->setText(Q(*x));
  if (const auto y = TexteCurseur(point.y(), sep)) lblY_->setText(Q(*y));
}

}  // namespace quelor

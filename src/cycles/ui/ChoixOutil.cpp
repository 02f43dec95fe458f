/*
 * Builds and runs the tool choice dialog: nineteen clickable tool pictures, each with a wrapping
 * option button placed from twip positions, plus two dimension fields. Choosing a kind, by its
 * option or by its picture, goes through Applique, which writes TypeOutil into the current cycle
 * and relabels the dimension frame. DessineOutil paints every picture from its kind's description,
 * both at load and on each mouse press that reaches the dialog. Valide reads both fields into the
 * cycle, replaces zeros with defaults, and closes the dialog only once SauveCycleDEF succeeds.
 */
#include "cycles/ui/ChoixOutil.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

#include "base/TexteNombre.h"
#include "base/ui/Champs.h"
#include "base/ui/Plateforme.h"
#include "base/ui/VueSurface.h"
#include "cycles/ui/DialogueCycle.h"
#include "cycles/ui/FrmCxOut.h"
#include "modele/EtatPartage.h"
#include "project/FichiersCycle.h"
#include "simulation/FormesOutils.h"

namespace quelor {
namespace {

// Twips of the layout to pixels.
int T(int twips) { return (twips + 7) / 15; }
// Both overloads round to the nearest pixel at 15 twips per pixel: T(975) is 982/15, which gives
// 65, and T(9660) gives 644. The rectangle converts each of its four values on its own.
QRect T(int gauche, int haut, int largeur, int hauteur) { return QRect(T(gauche), T(haut), T(largeur), T(hauteur)); }

// An option button whose caption wraps within its width, as the form's captions do.
class OptionRepliee : public QRadioButton {
 public:
  // The indicator's width plus a 4-pixel gap is reserved at the left. The caption is measured
  // wrapped within the rest of largeur, and the height is the taller of the text and the
  // indicator, plus 2.
  OptionRepliee(const QString& texte, QWidget* parent, int largeur) : QRadioButton(texte, parent) {
    QStyleOptionButton o;
    initStyleOption(&o);
    indicateur_ = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &o, this) + 4;
    const QRect texteRect = fontMetrics().boundingRect(QRect(0, 0, largeur - indicateur_, 1000),
                                                       Qt::TextWordWrap, texte);
    setFixedSize(largeur, std::max(texteRect.height(), style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight)) + 2);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QStyleOptionButton o;
    initStyleOption(&o);
    // With the text cleared, the style draws only the indicator, in the reserved strip; the
    // caption is drawn by hand beside it so that it can wrap.
    o.text.clear();
    o.rect = QRect(0, 0, indicateur_, style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight) + 2);
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &o, &p, this);
    // A disabled button draws its caption in the palette's disabled colour.
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(rect().adjusted(indicateur_, 0, 0, 0), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text());
  }
  // The whole widget, wrapped caption included, takes the click.
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

 private:
  int indicateur_ = 0;
};

// Two twip pairs, picture first and option second; entry 0 of kPlaces stays empty, so kinds 1 to
// 19 index the array directly.
struct Place {
  int picture[2];
  int option[2];
};

// Where each kind's picture and option button stand (left, top in twips).
const Place kPlaces[20] = {
    {},
    {{240, 480}, {120, 1560}},   {{1560, 480}, {1560, 1680}}, {{2880, 480}, {2880, 1560}},
    {{4200, 480}, {4200, 1680}}, {{5520, 480}, {5520, 1680}}, {{6840, 480}, {6840, 1680}},
    {{8160, 480}, {8160, 1680}}, {{240, 3000}, {120, 4080}},  {{1320, 3000}, {1320, 4080}},
    {{2640, 3000}, {2640, 4080}}, {{3720, 3000}, {3720, 4080}}, {{5040, 3000}, {5040, 4080}},
    {{7320, 3000}, {7320, 4080}}, {{240, 4920}, {240, 6000}},  {{2640, 4920}, {2640, 6000}},
    {{6120, 3000}, {6120, 4080}}, {{8400, 3000}, {8400, 4080}}, {{1320, 4920}, {1320, 6000}},
    {{3720, 4920}, {3720, 6000}},
};

}  // namespace

FrmCxOut::FrmCxOut(Contexte& ctx)
    : QDialog(ctx.plateforme.Parent(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ctx_(ctx) {
  setObjectName(QStringLiteral("frmcxOUT"));
  setWindowTitle(QStringLiteral("Choix d'un outil"));
  setModal(true);
  setFont(Police(QStringLiteral("MS Sans Serif"), 8.25));
  // After T, the fixed size is 644 by 449 pixels; ChoixOutilCycle replaces the title set above
  // once construction is done.
  setFixedSize(T(9660), T(6735));

  // The group captions are only boxed labels. All the option buttons share this dialog as their
  // parent, so they form one exclusive set.
  const struct {
    const char* texte;
    int x, y, l, h;
  } groupes[] = {{"Outils extérieurs", 240, 120, 3615, 255},
                 {"Outils intérieurs", 4200, 120, 2295, 255},
                 {"Outils à fileter", 6840, 120, 2295, 255},
                 {"Outils extérieurs à gorge / Tronçonnage", 240, 2400, 2055, 495},
                 {"Outils intérieurs à gorge / Tronçonnage", 2640, 2400, 2055, 495},
                 {"Foret à Pointer / Centrer", 5040, 2520, 2055, 255},
                 {"Forets", 7320, 2520, 2055, 255},
                 {"Taraud / Alésoir", 240, 4560, 2055, 255},
                 {"Butée / Fraise", 2640, 4560, 2055, 255}};
  for (const auto& g : groupes) {
    auto* l = new QLabel(QString::fromUtf8(g.texte), this);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setGeometry(T(g.x, g.y, g.l, g.h));
  }
  // A separator is horizontal when it is wider than high and vertical otherwise, and it is never
  // thinner than one pixel; the calls below already pass pixels.
  const auto trait = [this](int x, int y, int l, int h) {
    auto* f = new QFrame(this);
    f->setFrameShape(l > h ? QFrame::HLine : QFrame::VLine);
    f->setGeometry(x, y, std::max(l, 1), std::max(h, 1));
  };
  trait(0, T(2280), width(), 1);
  trait(0, T(4440), width(), 1);
  trait(T(4020), 0, 1, T(2280));
  trait(T(6660), 0, 1, T(2280));
  trait(T(7200), T(2280), 1, T(2160));
  trait(T(2460), T(2280), 1, T(4080));
  trait(T(4860), T(2280), 1, T(4080));
  trait(0, T(6360), T(4860), 1);

  for (int k = 1; k <= 19; ++k) {
    const DescriptionOutil* d = DescriptionKind(k);
    const Place& p = kPlaces[k];
    auto* picture = new VueSurface(this);
    picture->setObjectName(QStringLiteral("Picture%1").arg(k));
    picture->setCursor(Qt::ArrowCursor);
    picture->Place(T(p.picture[0], p.picture[1], 975, 975));
    // A click on the picture checks the option and also calls Applique itself, because setChecked
    // emits no toggled when that option is already checked.
    connect(picture, &VueSurface::Clic, this, [this, k] {
      options_[static_cast<std::size_t>(k)]->setChecked(true);
      Applique(k);
    });
    pictures_[static_cast<std::size_t>(k)] = picture;
    // The column's width: up to the next picture or the dialog's edge.
    auto* o = new OptionRepliee(QString::fromUtf8(d->option), this, T(1260));
    o->setObjectName(QStringLiteral("Option%1").arg(k));
    o->move(T(p.option[0]), T(p.option[1]));
    // With ClickFocus, the options are left out of the tab chain.
    o->setFocusPolicy(Qt::ClickFocus);
    // Only the button that becomes checked applies its kind; the one losing its check does
    // nothing.
    connect(o, &QRadioButton::toggled, this, [this, k](bool choisi) {
      if (choisi) Applique(k);
    });
    options_[static_cast<std::size_t>(k)] = o;
  }

  auto* cadre = new QGroupBox(QStringLiteral("Dimensions outils"), this);
  cadre->setObjectName(QStringLiteral("Frame1"));
  cadre->setGeometry(T(5040, 4560, 4215, 1575));
  label5_ = new QLabel(cadre);
  label5_->setObjectName(QStringLiteral("Label5"));
  label5_->setAlignment(Qt::AlignCenter);
  label5_->setFont(Police(QStringLiteral("MS Sans Serif"), 9.75, true));
  label5_->setGeometry(T(120, 240, 3975, 255));
  label6_ = new QLabel(cadre);
  label6_->setObjectName(QStringLiteral("Label6"));
  label6_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label6_->setGeometry(T(240, 720, 2295, 255));
  label7_ = new QLabel(cadre);
  label7_->setObjectName(QStringLiteral("Label7"));
  label7_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label7_->setGeometry(T(240, 1080, 2295, 255));
  text1_ = new ChampTexte(cadre);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setGeometry(T(2880, 720, 615, 285));
  text2_ = new ChampTexte(cadre);
  text2_->setObjectName(QStringLiteral("Text2"));
  text2_->setGeometry(T(2880, 1080, 615, 285));
  for (ChampTexte* t : {text1_, text2_}) {
    t->DefinitCaracteres(kDecimal);
    t->DefinitCouleur(kVertClair);
  }

  auto* valider = new QPushButton(QStringLiteral("&Valider"), this);
  valider->setObjectName(QStringLiteral("Command1"));
  valider->setGeometry(T(5880, 6240, 1095, 375));
  auto* annuler = new QPushButton(QStringLiteral("&Annuler"), this);
  annuler->setObjectName(QStringLiteral("Command2"));
  annuler->setGeometry(T(7320, 6240, 1095, 375));
  // Neither button is a default, so pressing Return presses neither of them.
  for (QPushButton* b : {valider, annuler}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  connect(valider, &QPushButton::clicked, this, &FrmCxOut::Valide);
  connect(annuler, &QPushButton::clicked, this, &QDialog::reject);

  // The load.
  DessineOutil();
  // The fields are filled from the cycle as it stands, and the labels follow its current
  // TypeOutil.
  const CycleCourant& c = ctx_.etat.cycle;
  text1_->setText(Q(TexteNombre(c.DimOutil)));
  text2_->setText(Q(TexteNombre(c.LargeurPlaquette)));
  const int kind = c.TypeOutil;
  label6_->setText(QString::fromUtf8(EtiquetteDimension(kind)));
  const QString seconde = QString::fromUtf8(EtiquetteSeconde(kind));
  label7_->setText(seconde);
  // When there is no second label, both that label and the second field are hidden.
  label7_->setVisible(!seconde.isEmpty());
  text2_->setVisible(!seconde.isEmpty());
  // Checking the current kind's option fires toggled and so runs Applique, which writes the same
  // kind back and sets the name in Label5. A kind outside 1 to 19 leaves every option unchecked
  // and Label5 empty.
  if (kind >= 1 && kind <= 19) options_[static_cast<std::size_t>(kind)]->setChecked(true);
}

void FrmCxOut::DessineOutil() {
  for (int k = 1; k <= 19; ++k) {
    const DescriptionOutil* d = DescriptionKind(k);
    // Every picture is cleared to black and redrawn from scratch: yellow lines from FormeOutil for
    // the kind's D, X0, Z0 and W, plus a white circle of size 2 at Z0, X0 when the description
    // asks for one.
    SurfaceQt& s = pictures_[static_cast<std::size_t>(k)]->Dessin();
    s.DefinitFond(kNoir);
    s.Efface();
    s.DefinitEchelle({0, 50, 50, 0});
    for (const Segment& l : FormeOutil(k, d->D, d->X0, d->Z0, d->W)) s.Ligne(l.h1, l.v1, l.h2, l.v2, kJaune);
    if (d->cercle) s.Cercle(d->Z0, d->X0, 2, kBlanc);
    pictures_[static_cast<std::size_t>(k)]->update();
  }
}

void FrmCxOut::mousePressEvent(QMouseEvent* evenement) {
  // Any mouse press that reaches the dialog redraws all nineteen pictures before the usual
  // handling runs.
  DessineOutil();
  QDialog::mousePressEvent(evenement);
}

void FrmCxOut::Applique(int kind) {
  const DescriptionOutil* d = DescriptionKind(kind);
  // A kind with no description changes nothing, neither the cycle nor the labels.
  if (!d) return;
  ctx_.etat.cycle.TypeOutil = static_cast<std::int16_t>(kind);
  label5_->setText(QString::fromUtf8(d->nom));
  // The system's face is wider than the form's: the name keeps its size as long as it fits.
  QFont police = Police(QStringLiteral("MS Sans Serif"), 9.75, true);
  // The font shrinks by 0.25 point while the name is wider than Label5 and stops at 6 points:
  // starting from 9.75, that is at most 15 steps.
  while (police.pointSizeF() > 6 && QFontMetrics(police).horizontalAdvance(label5_->text()) > label5_->width())
    police.setPointSizeF(police.pointSizeF() - 0.25);
  label5_->setFont(police);
  label6_->setText(QString::fromUtf8(EtiquetteDimension(kind)));
  const QString seconde = QString::fromUtf8(EtiquetteSeconde(kind));
  // When the second label is empty, Label7 keeps its previous text but is hidden along with the
  // second field.
  if (!seconde.isEmpty()) label7_->setText(seconde);
  label7_->setVisible(!seconde.isEmpty());
  text2_->setVisible(!seconde.isEmpty());
}

void FrmCxOut::Valide() {
  CycleCourant& c = ctx_.etat.cycle;
  // Both fields are read, even when the second one is hidden.
  c.DimOutil = ValeurSimple(text1_->text());
  c.LargeurPlaquette = ValeurSimple(text2_->text());
  // A zero dimension becomes 20 and a zero insert width becomes 2, so a cleared field still yields
  // a value.
  if (c.DimOutil == 0) c.DimOutil = 20;
  if (c.LargeurPlaquette == 0) c.LargeurPlaquette = 2;
  // A file that cannot be written has shown its box; the dialog stays open.
  if (SauveCycleDEF(ctx_.etat, ctx_.plateforme)) accept();
}

void ChoixOutilCycle(Contexte& ctx) {
  FrmCxOut dialogue(ctx);
  // The dialog is centred and retitled with the cycle's designation before it runs; the
  // constructor has already loaded the fields.
  CentreFeuille(dialogue);
  dialogue.setWindowTitle(QStringLiteral("Choix d'un outil pour le ") + Q(ctx.etat.cycle.DesignationCycle));
  ctx.plateforme.Executer(dialogue);
}

}  // namespace quelor

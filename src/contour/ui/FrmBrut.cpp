/*
 * Builds and runs the raw-stock dialog. Three options choose where the raw contour comes from:
 * typed points, a cylinder or a DXF drawing. Two groups hold the cylinder's dimensions and the
 * turret type. OptionChoisie stores each choice in the shared state and shows only the group that
 * choice needs. OK then acts on SourceContour. The constructor ends by preloading both dimensions
 * with ChargePointBrut.
 */
#include "contour/ui/FrmBrut.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/Nombres.h"
#include "base/TexteNombre.h"
#include "base/ui/Champs.h"
#include "base/ui/Plateforme.h"
#include "contour/BrutCylindrique.h"
#include "contour/ImportDXF.h"
#include "contour/SourcesContour.h"
#include "contour/ui/SaisieContour.h"
#include "modele/EtatPartage.h"

namespace quelor {
namespace {

// At most nine characters per dimension.
constexpr int kLongueurDimension = 9;

// A hidden widget keeps its room in the layout, so the dialog's fixed size still fits when groups
// show and hide, and nothing shifts.
void GardeLaPlace(QWidget* w) {
  QSizePolicy p = w->sizePolicy();
  p.setRetainSizeWhenHidden(true);
  w->setSizePolicy(p);
}

}  // namespace

FrmBrut::FrmBrut(Contexte& ctx) : DialogueContour(ctx, "frmbrut", QStringLiteral("Choix du type de contour brut")) {
  const char* const textes[] = {"Définir un contour brut par ses coordonnées", "Brut de forme cylindrique",
                                "Reprendre le contour brut d'un fichier DXF", "Tour CN avec tourelle arrière",
                                "Tour CN avec tourelle avant"};
  cadre1_ = new QGroupBox(QStringLiteral("Choix du type de contour"), this);
  cadre1_->setObjectName(QStringLiteral("Cadre1"));
  cadre3_ = new QGroupBox(QStringLiteral("Dimensions du brut cylindrique"), this);
  cadre3_->setObjectName(QStringLiteral("Cadre3"));
  cadre2_ = new QGroupBox(QStringLiteral("Type de tourelle"), this);
  cadre2_->setObjectName(QStringLiteral("Cadre2"));
  for (int n = 1; n <= 5; ++n) {
    // Options 1 to 3 sit in the source group and 4 to 5 in the turret group, so each group is its
    // own exclusive set of radio buttons.
    auto* o = new QRadioButton(QString::fromUtf8(textes[n - 1]), n <= 3 ? cadre1_ : cadre2_);
    o->setObjectName(QStringLiteral("Option%1").arg(n));
    options_[n - 1] = o;
    // Only the option being checked acts; the one being unchecked at the same time is ignored.
    connect(o, &QRadioButton::toggled, this, [this, n](bool choisi) {
      if (choisi) OptionChoisie(n);
    });
  }
  auto* g1 = new QVBoxLayout(cadre1_);
  // The cylinder option is shown first, then the typed points, then DXF. The tab order set below
  // follows this visual order, not the numbering.
  g1->addWidget(options_[1]);
  g1->addWidget(options_[0]);
  g1->addWidget(options_[2]);

  auto* etiquette1 = new QLabel(QStringLiteral("Valeur du diamètre du brut  :"), cadre3_);
  etiquette1->setObjectName(QStringLiteral("Etiquette1"));
  auto* etiquette2 = new QLabel(QStringLiteral("Longueur du brut / O.P.     :"), cadre3_);
  etiquette2->setObjectName(QStringLiteral("Etiquette2"));
  texte1_ = new ChampTexte(cadre3_);
  texte1_->setObjectName(QStringLiteral("Texte1"));
  texte2_ = new ChampTexte(cadre3_);
  texte2_->setObjectName(QStringLiteral("Texte2"));
  auto* anneau = new AnneauFocus(this);
  for (ChampTexte* t : {texte1_, texte2_}) {
    // Both fields accept the kDecimalSigne characters and are light green with a fixed width.
    t->DefinitCaracteres(kDecimalSigne);
    t->setMaxLength(kLongueurDimension);
    t->DefinitCouleur(kVertClair);
    t->setFixedWidth(Px(1215));
    anneau->Ajoute(t);
  }
  auto* g3 = new QGridLayout(cadre3_);
  g3->addWidget(etiquette1, 0, 0);
  g3->addWidget(texte1_, 0, 1);
  g3->addWidget(etiquette2, 1, 0);
  g3->addWidget(texte2_, 1, 1);

  auto* g2 = new QVBoxLayout(cadre2_);
  g2->addWidget(options_[3]);
  g2->addWidget(options_[4]);
  GardeLaPlace(cadre2_);
  GardeLaPlace(cadre3_);

  QHBoxLayout* boutons = LigneOKAnnuler(ok_, annuler_);
  auto* page = new QVBoxLayout(this);
  page->addWidget(cadre1_);
  page->addWidget(cadre3_);
  page->addWidget(cadre2_);
  page->addLayout(boutons);

  setTabOrder(options_[1], options_[0]);
  setTabOrder(options_[0], options_[2]);
  setTabOrder(options_[2], texte1_);
  setTabOrder(texte1_, texte2_);
  setTabOrder(texte2_, options_[3]);
  setTabOrder(options_[3], options_[4]);
  setTabOrder(options_[4], ok_);
  setTabOrder(ok_, annuler_);

  // Every edit goes straight into DiamBrut or LongBrut, so the shared state follows the fields
  // before OK is pressed.
  connect(texte1_, &QLineEdit::textChanged, this,
          [this](const QString& t) { ctx_.etat.DiamBrut = static_cast<float>(ValeurTexte(S(t))); });
  connect(texte2_, &QLineEdit::textChanged, this,
          [this](const QString& t) { ctx_.etat.LongBrut = static_cast<float>(ValeurTexte(S(t))); });
  connect(ok_, &QPushButton::clicked, this, &FrmBrut::OK);
  connect(annuler_, &QPushButton::clicked, this, &QDialog::reject);
  // The size is fixed from the layout's hint; because hidden groups keep their room, it fits every
  // option.
  setFixedSize(sizeHint());

  // The load.
  ChargePointBrut(ctx_, *this);
}

// Options 1 to 3 set the source and choose which group shows, while options 4 and 5 only set the
// turret type. No option is checked here, so SourceContour keeps whatever value it had until one
// is chosen.
void FrmBrut::OptionChoisie(int n) {
  EtatPartage& etat = ctx_.etat;
  switch (n) {
    case 1:
      etat.SourceContour = 1;
      cadre2_->hide();
      cadre3_->hide();
      break;
    case 2:
      etat.SourceContour = 2;
      cadre2_->hide();
      cadre3_->show();
      break;
    case 3:
      etat.SourceContour = 3;
      cadre2_->show();
      cadre3_->hide();
      break;
    case 4: etat.TypeTourelle = 1; break;
    case 5: etat.TypeTourelle = 2; break;
    default: break;
  }
}

void FrmBrut::OK() {
  EtatPartage& etat = ctx_.etat;
  Plateforme& plateforme = ctx_.plateforme;
  switch (etat.SourceContour) {
    // Typed points: the cycle's .PTB points are loaded, then the entry grid opens with the
    // extension PreparePoints left in ExtFichier.
    case 1:
      PreparePoints(etat, plateforme, ".PTB");
      SaisieContour(ctx_, "brut", etat.ExtFichier);
      accept();
      break;
    case 2:
      // The two fields are read once more, in the same way as their textChanged handlers, before
      // the cylinder is built.
      etat.DiamBrut = static_cast<float>(ValeurTexte(S(texte1_->text())));
      etat.LongBrut = static_cast<float>(ValeurTexte(S(texte2_->text())));
      CreeBrutCylindrique(etat, plateforme);
      accept();
      break;
    case 3:
      // A cancelled file choice keeps the dialog open.
      if (!ChoixFichierDXF(etat, plateforme, "Ouvrir un fichier .DXF")) {
        etat.Annulation = 0;  // the user may choose again, or another source
        return;
      }
      // The import runs only if PrepareImportBrut returns true; the dialog closes either way.
      if (PrepareImportBrut(etat, plateforme)) ImportDXF(etat, plateforme);
      accept();
      break;
    // With any other source value, OK does nothing and the dialog stays open.
    default: break;
  }
}

void ChargePointBrut(Contexte& ctx, FrmBrut& feuille) {
  EtatPartage& etat = ctx.etat;
  // ChargeDimensionsBrut fills DiamBrut and LongBrut when it succeeds. The values are copied first
  // because setting each field's text fires textChanged, which writes the parsed text back into
  // the state.
  if (ChargeDimensionsBrut(etat, ctx.plateforme)) {
    const float diametre = etat.DiamBrut, longueur = etat.LongBrut;
    feuille.Texte1()->setText(Q(TexteNombre(diametre)));
    feuille.Texte2()->setText(Q(TexteNombre(longueur)));
  } else {
    // With no raw-stock file both fields show 0, which textChanged also writes into DiamBrut and
    // LongBrut.
    feuille.Texte1()->setText(QStringLiteral("0"));
    feuille.Texte2()->setText(QStringLiteral("0"));
  }
}

}  // namespace quelor

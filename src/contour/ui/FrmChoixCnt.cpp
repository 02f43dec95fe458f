/*
 * Builds and runs the finished-contour source dialog. The sources are typed points, a copy of
 * another cycle's contour chosen by number, or a DXF import, with a turret choice for cycle types
 * below 40. OptionChoisie stores the source and shows the number field or the turret group only
 * where they apply. NumeroChange keeps NumCycleSource within 0 to 24. OK acts on SourceContour,
 * and Annuler sets Annulation before rejecting. The first option is checked when the dialog shows.
 */
#include "contour/ui/FrmChoixCnt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/Nombres.h"
#include "base/ui/Champs.h"
#include "base/ui/Plateforme.h"
#include "contour/ImportDXF.h"
#include "contour/SourcesContour.h"
#include "contour/ui/SaisieContour.h"
#include "modele/EtatPartage.h"

namespace quelor {
namespace {

// A hidden widget keeps its room, so the fixed-size layout does not shift when the number field or
// the turret group hides.
void GardeLaPlace(QWidget* w) {
  QSizePolicy p = w->sizePolicy();
  p.setRetainSizeWhenHidden(true);
  w->setSizePolicy(p);
}

}  // namespace

FrmChoixCnt::FrmChoixCnt(Contexte& ctx)
    : DialogueContour(ctx, "frmchoixcnt", QStringLiteral("Choix du type de contour")) {
  const char* const textes[] = {"Définir un contour par ses coordonnées",
                                "Reprendre le contour d'un cycle déjà défini  N°:",
                                "Reprendre le contour finition d'un fichier DXF", "Tour CN avec tourelle arrière",
                                "Tour CN avec tourelle avant"};
  cadre1_ = new QGroupBox(QStringLiteral("Choix du type de contour"), this);
  cadre1_->setObjectName(QStringLiteral("Cadre1"));
  cadre2_ = new QGroupBox(QStringLiteral("Type de tourelle"), this);
  cadre2_->setObjectName(QStringLiteral("Cadre2"));
  for (int n = 1; n <= 5; ++n) {
    auto* o = new QRadioButton(QString::fromUtf8(textes[n - 1]), n <= 3 ? cadre1_ : cadre2_);
    o->setObjectName(QStringLiteral("Option%1").arg(n));
    options_[n - 1] = o;
    connect(o, &QRadioButton::toggled, this, [this, n](bool choisi) {
      if (choisi) OptionChoisie(n);
    });
  }
  texte1_ = new ChampTexte(cadre1_);
  texte1_->setObjectName(QStringLiteral("Texte1"));
  texte1_->DefinitCaracteres(kChiffres);
  // The field takes digits only, two at most, so any typed number from 0 to 99 reaches
  // NumeroChange.
  texte1_->setMaxLength(2);
  texte1_->DefinitCouleur(kVertClair);
  texte1_->setFixedWidth(Px(495));
  GardeLaPlace(texte1_);
  GardeLaPlace(cadre2_);

  auto* g1 = new QGridLayout(cadre1_);
  // The number field shares the second option's row in its own column; the stretch in column 2
  // keeps the options and the field to the left.
  g1->addWidget(options_[0], 0, 0, 1, 2);
  g1->addWidget(options_[1], 1, 0);
  g1->addWidget(texte1_, 1, 1, Qt::AlignLeft);
  g1->addWidget(options_[2], 2, 0, 1, 2);
  g1->setColumnStretch(2, 1);
  auto* g2 = new QVBoxLayout(cadre2_);
  g2->addWidget(options_[3]);
  g2->addWidget(options_[4]);

  QHBoxLayout* boutons = LigneOKAnnuler(ok_, annuler_);
  auto* page = new QVBoxLayout(this);
  page->addWidget(cadre1_);
  page->addWidget(cadre2_);
  page->addLayout(boutons);

  setTabOrder(options_[0], options_[1]);
  setTabOrder(options_[1], options_[2]);
  setTabOrder(options_[2], texte1_);
  setTabOrder(texte1_, options_[3]);
  setTabOrder(options_[3], options_[4]);
  setTabOrder(options_[4], ok_);
  setTabOrder(ok_, annuler_);

  connect(texte1_, &QLineEdit::textChanged, this, &FrmChoixCnt::NumeroChange);
  connect(ok_, &QPushButton::clicked, this, &FrmChoixCnt::OK);
  connect(annuler_, &QPushButton::clicked, this, &FrmChoixCnt::Annuler);
  setFixedSize(sizeHint());

  // The load.
  texte1_->setText(QStringLiteral("1"));
  // Cycle types 40 and above never show the turret group: it starts hidden, and OptionChoisie
  // shows it only for a DXF import when the type is below 40.
  if (ctx_.etat.cycle.TypeCycle >= 40) cadre2_->hide();
}

void FrmChoixCnt::showEvent(QShowEvent* evenement) {
  DialogueContour::showEvent(evenement);
  // No source is chosen until the dialog shows: the first option then takes the focus and is chosen.
  if (!options_[0]->isChecked() && !options_[1]->isChecked() && !options_[2]->isChecked())
    options_[0]->setChecked(true);
  // The focus goes to the first option even when another option was already checked.
  options_[0]->setFocus(Qt::TabFocusReason);
}

void FrmChoixCnt::NumeroChange(const QString& texte) {
  EtatPartage& etat = ctx_.etat;
  // A value that does not fit in 16 bits becomes 0.
  etat.NumCycleSource = VersEntier16(ValeurTexte(S(texte))).value_or(0);
  // Values from 0 to 24 are kept. Any other value shows the message and resets the number to 1;
  // for example, typing 30 leaves 1 in the state and in the field.
  if (etat.NumCycleSource < 0 || etat.NumCycleSource > 24) {
    ctx_.plateforme.Message("Le numéro de cycle doit-être compris entre 1 et 24", "Erreur", Icone::Critique);
    etat.NumCycleSource = 1;
    // The field shows the cycle whose contour "&OK" takes.
    texte1_->RemplaceSaisie(QStringLiteral("1"));
  }
}

void FrmChoixCnt::OptionChoisie(int n) {
  EtatPartage& etat = ctx_.etat;
  switch (n) {
    case 1:
      // Each source hides what it does not use; choosing the cycle number also moves the focus
      // into its field.
      etat.SourceContour = 1;
      cadre2_->hide();
      texte1_->hide();
      break;
    case 2:
      etat.SourceContour = 2;
      cadre2_->hide();
      texte1_->show();
      texte1_->setFocus(Qt::OtherFocusReason);
      break;
    case 3:
      etat.SourceContour = 3;
      // A DXF import shows the turret choice only for cycle types below 40.
      cadre2_->setVisible(etat.cycle.TypeCycle < 40);
      texte1_->hide();
      break;
    case 4: etat.TypeTourelle = 1; break;
    case 5: etat.TypeTourelle = 2; break;
    default: break;
  }
}

void FrmChoixCnt::OK() {
  EtatPartage& etat = ctx_.etat;
  Plateforme& plateforme = ctx_.plateforme;
  switch (etat.SourceContour) {
    case 1:
      // Typed points: the cycle's .PTF points are loaded, then the entry grid opens for the
      // finished contour.
      PreparePoints(etat, plateforme, ".PTF");
      SaisieContour(ctx_, "fini", etat.ExtFichier);
      accept();
      break;
    case 2:
      // CopieContour reports a missing source file itself; the dialog closes whether or not
      // anything was written.
      CopieContour(etat, plateforme);
      accept();
      break;
    case 3:
      if (!ChoixFichierDXF(etat, plateforme, "Ouvrir un fichier .DXF")) {
        etat.Annulation = 0;  // the user may choose again, or another source
        return;
      }
      PrepareImportFini(etat);
      // After PrepareImportFini sets the extension and the first point, types 40 and 42 import
      // with ImportDXFY and every other type with ImportDXF.
      if (etat.cycle.TypeCycle == 40 || etat.cycle.TypeCycle == 42)
        ImportDXFY(etat, plateforme);
      else
        ImportDXF(etat, plateforme);
      accept();
      break;
    default: break;
  }
}

// Annulation is set to 1 before the dialog is rejected; a cancelled DXF file choice instead resets
// it to 0 and keeps the dialog open.
void FrmChoixCnt::Annuler() {
  ctx_.etat.Annulation = 1;
  reject();
}

}  // namespace quelor

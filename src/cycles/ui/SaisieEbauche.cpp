/*
 * Runs the two roughing dialogs on the shared current cycle. Both use `CadreTypeEbauche` for the
 * axial/radial choice. Selecting an option writes `TypeEbauche` as "A" or "R" at once and relabels
 * the depth text. `FrmCycEb` reads its three fields only on OK. `FrmEbp` binds its nine fields
 * with `LieSimple`, so each typed value enters the cycle immediately. In both, OK writes
 * CYCLE<n>.CYC and closes only on success, and "&Annuler" raises `Annulation`.
 */
#include "cycles/ui/SaisieEbauche.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

#include "base/ui/Champs.h"
#include "base/ui/Plateforme.h"
#include "cycles/ui/ChampsLies.h"
#include "cycles/ui/DialogueCycle.h"
#include "modele/EtatPartage.h"
#include "project/FichiersCycle.h"

namespace quelor {
namespace {

// The cycle number as text, used by both dialogs for their file labels.
QString Numero(const CycleCourant& c) { return TexteValeur(static_cast<int>(c.NumCycle)); }

class FrmCycEb : public DialogueCycle {
 public:
  explicit FrmCycEb(Contexte& ctx);
  void Remplit();

 private:
  CycleCourant& C() { return ctx_.etat.cycle; }
  // Slot 0 stays null; slots 1 to 3 hold Texte1 to Texte3.
  std::array<ChampTexte*, 4> t_{};
  QRadioButton* axiale_;
  QRadioButton* radiale_;
  // The depth label, reworded to X or Z by the direction.
  QLabel* e3_;
  QLabel* e4_;
};

FrmCycEb::FrmCycEb(Contexte& ctx) : DialogueCycle(ctx, QStringLiteral("frmcyceb"), QStringLiteral("Cycle ébauche")) {
  auto* fond = new QVBoxLayout(this);
  e4_ = Etiquette(QStringLiteral("Etiquette4"), QString(), Qt::AlignHCenter);
  fond->addWidget(e4_);

  // Creates the direction frame and fills `axiale_` and `radiale_`, which the connections below
  // rely on.
  CadreTypeEbauche(fond, axiale_, radiale_);

  auto* grille = new QGridLayout;
  const QStringList legendes = {QStringLiteral("Surépaisseur de passe en X :"),
                                QStringLiteral("Surépaisseur de passe en Z :"),
                                QStringLiteral("Profondeur de passe :")};
  auto* anneau = new AnneauFocus(this);
  for (int n = 1; n <= 3; ++n) {
    QLabel* l = Etiquette(QStringLiteral("Etiquette%1").arg(n), legendes[n - 1], Qt::AlignRight);
    t_[static_cast<std::size_t>(n)] = Champ(QStringLiteral("Texte%1").arg(n), 8, kDecimalSigne);
    grille->addWidget(l, n - 1, 0);
    grille->addWidget(t_[static_cast<std::size_t>(n)], n - 1, 1);
    anneau->Ajoute(t_[static_cast<std::size_t>(n)]);
    // Only the third label is kept, since only its wording follows the direction.
    if (n == 3) e3_ = l;
  }
  fond->addLayout(grille);

  auto* boutons = new QHBoxLayout;
  QPushButton* ok = Bouton(QStringLiteral("Commande1"), QStringLiteral("&OK"));
  QPushButton* annuler = Bouton(QStringLiteral("Commande2"), QStringLiteral("&Annuler"));
  QPushButton* aide = Bouton(QStringLiteral("Commande3"), QStringLiteral("Ai&de"));
  for (QPushButton* b : {ok, annuler, aide}) boutons->addWidget(b);
  fond->addLayout(boutons);

  // `toggled` also fires with false for the option being cleared; that call is ignored, so each
  // switch writes the direction once.
  connect(axiale_, &QRadioButton::toggled, this, [this](bool choisi) {
    if (!choisi) return;
    C().TypeEbauche = "A";
    e3_->setText(QStringLiteral("Profondeur de passe en X :"));
  });
  connect(radiale_, &QRadioButton::toggled, this, [this](bool choisi) {
    if (!choisi) return;
    C().TypeEbauche = "R";
    e3_->setText(QStringLiteral("Profondeur de passe en Z :"));
  });
  // Copies the three fields into the cycle before saving. If the write fails, they stay copied and
  // the dialog stays open.
  connect(ok, &QPushButton::clicked, this, [this] {
    CycleCourant& c = C();
    c.SurepaisseurX = ValeurSimple(t_[1]->text());
    c.SurepaisseurZ = ValeurSimple(t_[2]->text());
    c.ProfondeurPasse = ValeurSimple(t_[3]->text());
    // A file that could not be written was reported: the dialog stays open.
    if (SauveCycleCYC(ctx_.etat, ctx_.plateforme, c.TypeCycle)) accept();
  });
  // Only the direction, already written by the options, and nothing from the three fields reaches
  // the cycle on this path.
  connect(annuler, &QPushButton::clicked, this, [this] {
    ctx_.etat.Annulation = 1;
    reject();
  });
  connect(aide, &QPushButton::clicked, this, [this] {
    ctx_.plateforme.Message("Saisie des paramètres du cycle débauche", "Aide", Icone::Information);
  });

  FixeTaille(390, 283);
}

// Called after construction, so checking an option below runs the `toggled` handlers when it
// changes the selection. Any `TypeEbauche` other than "A" selects the radial option.
void FrmCycEb::Remplit() {
  CycleCourant& c = C();
  setWindowTitle(QStringLiteral("Saisie des paramètres : ") + Q(c.DesignationCycle));
  e4_->setText(QStringLiteral("< Le cycle sera sauvegardé dans le fichier : CYCLE") + Numero(c) +
               QStringLiteral(".DEF >"));
  t_[1]->setText(TexteValeur(c.SurepaisseurX));
  t_[2]->setText(TexteValeur(c.SurepaisseurZ));
  t_[3]->setText(TexteValeur(c.ProfondeurPasse));
  // Selecting the option stores the direction; the label then gets its trailing blank.
  if (c.TypeEbauche == "A") {
    axiale_->setChecked(true);
    e3_->setText(QStringLiteral("Profondeur de passe en X : "));
  } else {
    radiale_->setChecked(true);
    e3_->setText(QStringLiteral("Profondeur de passe en Z : "));
  }
}

class FrmEbp : public DialogueCycle {
 public:
  explicit FrmEbp(Contexte& ctx);
  void Remplit();

 private:
  CycleCourant& C() { return ctx_.etat.cycle; }
  void Libelles(bool axiale);
  // Slots 1 to 9 hold Texte1 to Texte9 and their labels; slot 0 is unused.
  std::array<ChampTexte*, 10> t_{};
  std::array<QLabel*, 10> e_{};
  QRadioButton* axiale_;
  QRadioButton* radiale_;
  QLabel* e10_;
};

FrmEbp::FrmEbp(Contexte& ctx)
    : DialogueCycle(ctx, QStringLiteral("frmebp"), QStringLiteral("Cycle d'ébauche et de poche")) {
  auto* fond = new QVBoxLayout(this);
  e10_ = Etiquette(QStringLiteral("Etiquette10"), QString(), Qt::AlignHCenter);
  fond->addWidget(e10_);

  CadreTypeEbauche(fond, axiale_, radiale_);

  const QStringList legendes = {QStringLiteral("Surépaisseur de finition :"),
                                QStringLiteral("Profondeur de passe suivant X :"),
                                QStringLiteral("Position de fin de passe en Z :"),
                                QStringLiteral("Angle de position de départ des passes :"),
                                QStringLiteral("Angle de limite de plongée en gorge :"),
                                QStringLiteral("Angle limite de remontée en fin de passe :"),
                                QStringLiteral("Garde de positionnement en travail :"),
                                QStringLiteral("Valeur du copeau minimum :"),
                                QStringLiteral("Avance de pénétration dans la matière :")};
  // Each field stores its value as it changes.
  std::array<float CycleCourant::*, 10> champs = {nullptr,
                                                  &CycleCourant::SurepaisseurFinition,
                                                  &CycleCourant::ProfondeurPasse,
                                                  &CycleCourant::LimiteZone,
                                                  &CycleCourant::Angle1,
                                                  &CycleCourant::Angle2,
                                                  &CycleCourant::AngleRemontee,
                                                  &CycleCourant::GardePositionnement,
                                                  &CycleCourant::CopeauMini,
                                                  &CycleCourant::AvancePenetration};
  auto* grille = new QGridLayout;
  auto* anneau = new AnneauFocus(this);
  for (int n = 1; n <= 9; ++n) {
    const auto i = static_cast<std::size_t>(n);
    e_[i] = Etiquette(QStringLiteral("Etiquette%1").arg(n), legendes[n - 1], Qt::AlignRight);
    t_[i] = Champ(QStringLiteral("Texte%1").arg(n), 8, kDecimalSigne);
    grille->addWidget(e_[i], n - 1, 0);
    grille->addWidget(t_[i], n - 1, 1);
    anneau->Ajoute(t_[i]);
    // `C().*champs[i]` picks the member for row i, e.g. row 3 binds `LimiteZone`.
    LieSimple(t_[i], C().*champs[i]);
  }
  fond->addLayout(grille);

  const auto [ok, annuler] = LigneOKAnnuler(fond);

  // Both options call `Libelles`, so rows 2 and 3 always describe the current direction.
  connect(axiale_, &QRadioButton::toggled, this, [this](bool choisi) {
    if (!choisi) return;
    C().TypeEbauche = "A";
    Libelles(true);
  });
  connect(radiale_, &QRadioButton::toggled, this, [this](bool choisi) {
    if (!choisi) return;
    C().TypeEbauche = "R";
    Libelles(false);
  });
  connect(ok, &QPushButton::clicked, this, [this] {
    if (SauveCycleCYC(ctx_.etat, ctx_.plateforme, C().TypeCycle)) accept();
  });
  connect(annuler, &QPushButton::clicked, this, [this] {
    ctx_.etat.Annulation = 1;
    reject();
  });

  // The stored direction is selected as the dialog is created; any other value selects neither.
  if (C().TypeEbauche == "R") radiale_->setChecked(true);
  if (C().TypeEbauche == "A") axiale_->setChecked(true);

  FixeTaille(362, 372);
}

// Axial names the pass depth in X and the end of pass in Z; radial swaps them. These texts drop
// the colon of the initial legends.
void FrmEbp::Libelles(bool axiale) {
  e_[2]->setText(axiale ? QStringLiteral("Profondeur de passe en X") : QStringLiteral("Profondeur de passe en Z"));
  e_[3]->setText(axiale ? QStringLiteral("Position de fin de passe en Z")
                        : QStringLiteral("Position de fin de passe en X"));
}

// `Libelles` is called from the stored direction, so a value other than "A", including one that
// selected neither option, shows the radial wording.
void FrmEbp::Remplit() {
  CycleCourant& c = C();
  setWindowTitle(QStringLiteral("Paramètres du ") + Q(c.DesignationCycle));
  e10_->setText(QStringLiteral("Fichier : CYCLE") + Numero(c) + QStringLiteral(".CYC"));
  t_[1]->setText(TexteValeur(c.SurepaisseurFinition));
  Libelles(c.TypeEbauche == "A");
  t_[2]->setText(TexteValeur(c.ProfondeurPasse));
  t_[3]->setText(TexteValeur(c.LimiteZone));
  t_[4]->setText(TexteValeur(c.Angle1));
  t_[5]->setText(TexteValeur(c.Angle2));
  t_[6]->setText(TexteValeur(c.AngleRemontee));
  t_[7]->setText(TexteValeur(c.GardePositionnement));
  t_[8]->setText(TexteValeur(c.CopeauMini));
  t_[9]->setText(TexteValeur(c.AvancePenetration));
}

}  // namespace

// The fields are filled before the dialog is shown; the result of `Executer` is not used.
void SaisieEbauche(Contexte& ctx) {
  FrmCycEb dialogue(ctx);
  dialogue.Remplit();
  ctx.plateforme.Executer(dialogue);
}

void SaisieEbauchePoche(Contexte& ctx) {
  FrmEbp dialogue(ctx);
  dialogue.Remplit();
  ctx.plateforme.Executer(dialogue);
}

}  // namespace quelor

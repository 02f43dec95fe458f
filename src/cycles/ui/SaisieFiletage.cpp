/*
 * Runs the two thread dialogs on the shared current cycle. `FrmFilet1` asks for the nominal
 * diameter and the thread side; its OK runs `CalculeFormeFiletage`. `SaisieFiletage1` raises
 * `Annulation` whenever that dialog is not accepted. `FrmFilet2` binds ten values to the cycle.
 * Two yes/no pairs decide whether a new pitch recomputes the depth and whether a new depth
 * recomputes the pass count. Its OK writes CYCLE<n>.CYC and closes only when the write succeeds.
 */
#include "cycles/ui/SaisieFiletage.h"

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
#include "cycles/CalculsCoupe.h"
#include "cycles/ui/Calculatrice.h"
#include "cycles/ui/ChampsLies.h"
#include "cycles/ui/DialogueCycle.h"
#include "modele/EtatPartage.h"
#include "project/FichiersCycle.h"

namespace quelor {
namespace {

class FrmFilet1 : public DialogueCycle {
 public:
  explicit FrmFilet1(Contexte& ctx);

 private:
  CycleCourant& C() { return ctx_.etat.cycle; }
  ChampTexte* t1_;
};

FrmFilet1::FrmFilet1(Contexte& ctx)
    : DialogueCycle(ctx, QStringLiteral("frmfilet1"), QStringLiteral("Paramètres du cycle de filetage")) {
  auto* fond = new QVBoxLayout(this);
  auto* diametre = new QHBoxLayout;
  diametre->addWidget(
      Etiquette(QStringLiteral("Etiquette1"), QStringLiteral("Diamètre nominal du filetage :"), Qt::AlignRight));
  // Unsigned decimal only: a nominal diameter takes no sign.
  t1_ = Champ(QStringLiteral("Texte1"), 8, kDecimal);
  diametre->addWidget(t1_);
  fond->addLayout(diametre);

  QGroupBox* cadre = Cadre(QStringLiteral("Cadre1"), QStringLiteral("Type de filetage"));
  auto* lc = new QVBoxLayout(cadre);
  QRadioButton* exterieur = Option(cadre, QStringLiteral("Option1"), QStringLiteral("Filetage extérieur"));
  QRadioButton* interieur = Option(cadre, QStringLiteral("Option2"), QStringLiteral("Filetage intérieur"));
  lc->addWidget(exterieur);
  lc->addWidget(interieur);
  fond->addWidget(cadre);

  const auto [ok, annuler] = LigneOKAnnuler(fond);

  CycleCourant& c = C();
  LieSimple(t1_, c.DiamOutil);
  // `TypeFiletage` is 1 for exterior and 2 for interior; `ProfondeurFilet` later reads it.
  connect(exterieur, &QRadioButton::toggled, this, [this](bool choisi) {
    if (choisi) C().TypeFiletage = 1;
  });
  connect(interieur, &QRadioButton::toggled, this, [this](bool choisi) {
    if (choisi) C().TypeFiletage = 2;
  });
  // Re-reads the diameter before computing the form. Accepts without writing any file, so nothing
  // here can keep the dialog open.
  connect(ok, &QPushButton::clicked, this, [this] {
    C().DiamOutil = ValeurSimple(t1_->text());
    CalculeFormeFiletage(C(), ctx_.plateforme);
    accept();
  });
  connect(annuler, &QPushButton::clicked, this, [this] {
    ctx_.etat.Annulation = 1;
    reject();
  });

  // Loading: an M20 exterior thread.
  t1_->setText(QStringLiteral("20"));
  exterieur->setChecked(true);
  // Set directly as well, so the exterior value holds even if checking the option emits no
  // `toggled`.
  c.TypeFiletage = 1;

  FixeTaille(291, 203);
}

// One row of the second dialog: its label, maximum length and whether it takes digits only.
struct LigneFilet {
  const char* legende;
  int longueur;
  bool entier;
};

// Row n-1 builds field Texte<n>; rows 9 and 10, threads and passes, are integers.
constexpr std::array<LigneFilet, 10> kLignes = {{
    {"Coordonnées de fin de filetage en X :", 9, false},
    {"Coordonnées de fin de filetage en Z :", 9, false},
    {"Valeur du pas en mm :", 8, false},
    {"Angle du cône ( 0 filetage cylindrique ) :", 9, false},
    {"Angle de pénétration ( 0 Pénétration droite) :", 8, false},
    {"Longueur du cône de sortie de filet :", 8, false},
    {"Profondeur totale du filet au rayon :", 9, false},
    {"Profondeur de la dernière passe :", 9, false},
    {"Nombre de filet(s)  ( 1 - 9 ) :", 1, true},
    {"Nombre de passes :", 4, true},
}};

class FrmFilet2 : public DialogueCycle {
 public:
  explicit FrmFilet2(Contexte& ctx);
  void Remplit();

 private:
  CycleCourant& C() { return ctx_.etat.cycle; }
  void ChangePas();
  void PassesAuto();
  // Slots 1 to 10 hold the fields; slot 0 is unused.
  std::array<ChampTexte*, 11> t_{};
  // Slots 1 and 2 are yes/no for automatic depth, slots 3 and 4 for automatic passes; slot 0 is
  // unused.
  std::array<QRadioButton*, 5> o_{};
  QLabel* e11_;
  // Read only by `ChangePas` and `PassesAuto`; set by the options.
  bool profondeurAuto_ = false;
  bool passesAuto_ = false;
};

FrmFilet2::FrmFilet2(Contexte& ctx)
    : DialogueCycle(ctx, QStringLiteral("frmfilet2"), QStringLiteral("Cycle de filetage")) {
  auto* fond = new QVBoxLayout(this);
  e11_ = Etiquette(QStringLiteral("Etiquette11"), QString(), Qt::AlignHCenter);
  fond->addWidget(e11_);

  auto* grille = new QGridLayout;
  auto* anneau = new AnneauFocus(this);
  for (int n = 1; n <= 10; ++n) {
    const LigneFilet& l = kLignes[static_cast<std::size_t>(n - 1)];
    auto& champ = t_[static_cast<std::size_t>(n)];
    champ = Champ(QStringLiteral("Texte%1").arg(n), l.longueur, l.entier ? kChiffres : kDecimalSigne);
    grille->addWidget(Etiquette(QStringLiteral("Etiquette%1").arg(n), QString::fromUtf8(l.legende), Qt::AlignRight),
                      n - 1, 0);
    grille->addWidget(champ, n - 1, 1);
    anneau->Ajoute(champ);
  }
  fond->addLayout(grille);

  // Builds one yes/no frame, storing "Oui" in `o_[n]` and "Non" in `o_[n+1]`.
  const auto paire = [&](const QString& nom, const QString& texte, int n) {
    QGroupBox* cadre = Cadre(nom, texte);
    auto* l = new QHBoxLayout(cadre);
    o_[static_cast<std::size_t>(n)] = Option(cadre, QStringLiteral("Option%1").arg(n), QStringLiteral("Oui"));
    o_[static_cast<std::size_t>(n + 1)] = Option(cadre, QStringLiteral("Option%1").arg(n + 1), QStringLiteral("Non"));
    l->addWidget(o_[static_cast<std::size_t>(n)]);
    l->addWidget(o_[static_cast<std::size_t>(n + 1)]);
    fond->addWidget(cadre);
  };
  paire(QStringLiteral("Cadre1"), QStringLiteral("Calcul automatique de la profondeur de passe"), 1);
  paire(QStringLiteral("Cadre2"), QStringLiteral("Calcul automatique du nombre de passes"), 3);

  auto* boutons = new QHBoxLayout;
  QPushButton* ok = Bouton(QStringLiteral("Commande1"), QStringLiteral("&OK"));
  QPushButton* calculatrice =
      Bouton(QStringLiteral("Command1"), QStringLiteral("&Calculatrice"), QStringLiteral("Calculatrice Windows"));
  QPushButton* annuler = Bouton(QStringLiteral("Commande2"), QStringLiteral("&Annuler"));
  for (QPushButton* b : {ok, calculatrice, annuler}) boutons->addWidget(b);
  fond->addLayout(boutons);

  CycleCourant& c = C();
  LieSimple(t_[1], c.XFin);
  LieSimple(t_[2], c.ZFin);
  // A pitch change runs `ChangePas`; a depth change runs `PassesAuto`.
  LieSimple(t_[3], c.PasFiletage, [this] { ChangePas(); });
  LieSimple(t_[4], c.Angle1);
  LieSimple(t_[5], c.Angle2);
  LieSimple(t_[6], c.LongueurSortie);
  LieSimple(t_[7], c.Profondeur, [this] { PassesAuto(); });
  LieSimple(t_[8], c.DernierePasse);
  LieEntier(t_[9], c.NbFilets, NbFiletsBorne);
  LieEntier(t_[10], c.NbPasses, NbPassesBorne);

  // A choice changes nothing until the pitch or the depth changes next.
  connect(o_[1], &QRadioButton::toggled, this, [this](bool choisi) {
    if (choisi) profondeurAuto_ = true;
  });
  connect(o_[2], &QRadioButton::toggled, this, [this](bool choisi) {
    if (choisi) profondeurAuto_ = false;
  });
  connect(o_[3], &QRadioButton::toggled, this, [this](bool choisi) {
    if (choisi) passesAuto_ = true;
  });
  connect(o_[4], &QRadioButton::toggled, this, [this](bool choisi) {
    if (choisi) passesAuto_ = false;
  });

  connect(ok, &QPushButton::clicked, this, [this] {
    // A file that could not be written was reported: the dialog stays open.
    if (SauveCycleCYC(ctx_.etat, ctx_.plateforme, C().TypeCycle)) accept();
  });
  connect(calculatrice, &QPushButton::clicked, this, [this] { DemarreCalculatrice(ctx_); });
  // Unlike `FrmFilet1`, this cancel does not raise `Annulation`; values already typed stay in the
  // cycle.
  connect(annuler, &QPushButton::clicked, this, [this] { reject(); });

  FixeTaille(384, 464);
}

// With automatic depth on, `ProfondeurFilet` gets the new pitch, the thread side and the current
// depth. The result is stored and shown in field 7. `PassesAuto` then runs either way, so with
// automatic passes on the count follows the depth.
void FrmFilet2::ChangePas() {
  CycleCourant& c = C();
  if (profondeurAuto_) {
    c.Profondeur = ProfondeurFilet(c.PasFiletage, c.TypeFiletage, c.Profondeur);
    t_[7]->setText(TexteValeur(c.Profondeur));
  }
  PassesAuto();
}

// Does nothing unless automatic passes are on; otherwise `NbPassesFilet` derives the count from
// the stored depth and shows it in field 10.
void FrmFilet2::PassesAuto() {
  if (!passesAuto_) return;
  CycleCourant& c = C();
  c.NbPasses = NbPassesFilet(c.Profondeur);
  t_[10]->setText(TexteValeur(static_cast<int>(c.NbPasses)));
}

void FrmFilet2::Remplit() {
  CycleCourant& c = C();
  setWindowTitle(QStringLiteral("Paramètres ") + Q(c.DesignationCycle));
  // Each opening starts with the automatic depth on and the automatic passes off.
  o_[1]->setChecked(true);
  o_[4]->setChecked(true);
  e11_->setText(QStringLiteral("Fichier : CYCLE") + TexteValeur(static_cast<int>(c.NumCycle)) + QStringLiteral(".CYC"));
  CentreFeuille(*this);
  // Filling the pitch recomputes the depth, which is then read for its own field.
  t_[1]->setText(TexteValeur(c.XFin));
  t_[2]->setText(TexteValeur(c.ZFin));
  t_[3]->setText(TexteValeur(c.PasFiletage));
  t_[4]->setText(TexteValeur(c.Angle1));
  t_[5]->setText(TexteValeur(c.Angle2));
  t_[6]->setText(TexteValeur(c.LongueurSortie));
  t_[7]->setText(TexteValeur(c.Profondeur));
  t_[8]->setText(TexteValeur(c.DernierePasse));
  t_[9]->setText(TexteValeur(static_cast<int>(c.NbFilets)));
  t_[10]->setText(TexteValeur(static_cast<int>(c.NbPasses)));
}

}  // namespace

void SaisieFiletage1(Contexte& ctx) {
  FrmFilet1 dialogue(ctx);
  // Closing the form by its close box creates nothing either: no cycle exists yet, and going on
  // would build the thread from values the form never computed.
  if (ctx.plateforme.Executer(dialogue) != QDialog::Accepted) ctx.etat.Annulation = 1;
}

// Cancel and the close box both leave `Annulation` unchanged; the result of `Executer` is not
// used.
void SaisieFiletage(Contexte& ctx) {
  FrmFilet2 dialogue(ctx);
  dialogue.Remplit();
  ctx.plateforme.Executer(dialogue);
}

}  // namespace quelor

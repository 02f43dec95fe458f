/*
 * Dialogs for the driven-tool milling cycles, both working on the shared current cycle in
 * `ctx_.etat.cycle`. The axial milling dialog builds its four numeric fields from a table of
 * captions, lengths and `CycleCourant` member pointers, and `LieSimple` ties each field to its
 * member. `Remplit` loads the stored values, and its OK checks the approach angle before writing
 * the cycle file. The start-angle dialog loads its one value in its constructor. Each entry
 * function builds its dialog on the stack and runs it through `ctx.plateforme.Executer`.
 */
#include "cycles/ui/SaisieFraisage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "base/ui/Champs.h"
#include "base/ui/Plateforme.h"
#include "cycles/FraisageAxial.h"
#include "cycles/ui/ChampsLies.h"
#include "cycles/ui/DialogueCycle.h"
#include "modele/EtatPartage.h"
#include "project/FichiersCycle.h"

namespace quelor {
namespace {

// Axial milling dialog; `t_` holds its fields at indexes 1 to 4, matching `Texte1`..`Texte4`, and
// index 0 stays null.
class FrmFrAx : public DialogueCycle {
 public:
  explicit FrmFrAx(Contexte& ctx);
  void Remplit();

 private:
  CycleCourant& C() { return ctx_.etat.cycle; }
  void Valide();
  std::array<ChampTexte*, 5> t_{};
};

FrmFrAx::FrmFrAx(Contexte& ctx)
    : DialogueCycle(ctx, QStringLiteral("frmFrAx"), QStringLiteral("Paramètres du cycle de fraisage axial ")) {
  // One row per field: its caption, its length and the `CycleCourant` member the field is tied to.
  struct Ligne {
    const char* legende;
    int longueur;
    float CycleCourant::*champ;
  };
  const std::array<Ligne, 4> lignes = {{
      {"Pénétration en Z / O.P. :", 8, &CycleCourant::Profondeur},
      {"Angle de départ d'usinage :", 8, &CycleCourant::AngleOrigine},
      {"Diamètre de la pièce :", 9, &CycleCourant::DiamPiece},
      {"Valeur de la garde :", 8, &CycleCourant::GardeFraisage},
  }};
  auto* fond = new QVBoxLayout(this);
  auto* grille = new QGridLayout;
  auto* anneau = new AnneauFocus(this);
  CycleCourant& c = C();
  for (int n = 1; n <= 4; ++n) {
    const Ligne& l = lignes[static_cast<std::size_t>(n - 1)];
    ChampTexte* champ = Champ(QStringLiteral("Texte%1").arg(n), l.longueur, kDecimalSigne);
    // Stored at `n`, not `n - 1`, so that `t_[n]` is the field named `Texte<n>`.
    t_[static_cast<std::size_t>(n)] = champ;
    grille->addWidget(Etiquette(QStringLiteral("Etiquette%1").arg(n), QString::fromUtf8(l.legende), Qt::AlignRight),
                      n - 1, 0);
    grille->addWidget(champ, n - 1, 1);
    anneau->Ajoute(champ);
    LieSimple(champ, c.*l.champ);
  }
  fond->addLayout(grille);
  QPushButton* ok = Bouton(QStringLiteral("Commande1"), QStringLiteral("&OK"));
  fond->addWidget(ok, 0, Qt::AlignHCenter);
  connect(ok, &QPushButton::clicked, this, [this] { Valide(); });

  FixeTaille(305, 225);
}

// Called once after construction and before `Executer`, as `SaisieFraisageAxial` does; the order
// follows the `lignes` table.
void FrmFrAx::Remplit() {
  CycleCourant& c = C();
  t_[1]->setText(TexteValeur(c.Profondeur));
  t_[2]->setText(TexteValeur(c.AngleOrigine));
  t_[3]->setText(TexteValeur(c.DiamPiece));
  t_[4]->setText(TexteValeur(c.GardeFraisage));
}

void FrmFrAx::Valide() {
  EtatPartage& etat = ctx_.etat;
  // The boxes are in the current cycle already.
  if (!AngleApprocheCycle(etat.cycle)) {
    // When the approach angle cannot be computed, OK and Cancel are offered, and the reply is kept
    // in the shared state as a 16-bit value.
    const int reponse = ctx_.plateforme.Message("Paramètres donnés non valables", "Erreur de calcul", Icone::Question,
                                                Boutons::OKAnnuler);
    etat.Reponse = static_cast<std::int16_t>(reponse);
    // OK leaves the values to be corrected; Cancel gives up without writing.
    if (reponse == kRepAnnuler) reject();
    return;
  }
  // A file that could not be written was reported as such: the dialog stays open.
  if (SauveCycleCYC(etat, ctx_.plateforme, etat.cycle.TypeCycle)) accept();
}

class FrmAngl : public DialogueCycle {
 public:
  explicit FrmAngl(Contexte& ctx);
};

// Start-angle dialog; it has no `Remplit`, since its constructor loads the value itself as its
// last step.
FrmAngl::FrmAngl(Contexte& ctx)
    : DialogueCycle(ctx, QStringLiteral("frmangl"), QStringLiteral("Angle origine du départ d'usinage")) {
  CycleCourant& c = ctx_.etat.cycle;
  auto* fond = new QVBoxLayout(this);
  auto* ligne = new QHBoxLayout;
  ligne->addWidget(
      Etiquette(QStringLiteral("Etiquette1"), QStringLiteral("Angle origine du départ d'usinage :"), Qt::AlignRight));
  ChampTexte* t1 = Champ(QStringLiteral("Texte1"), 8, kDecimalSigne);
  ligne->addWidget(t1);
  fond->addLayout(ligne);
  QPushButton* ok = Bouton(QStringLiteral("Commande1"), QStringLiteral("&OK"));
  fond->addWidget(ok, 0, Qt::AlignHCenter);

  LieSimple(t1, c.AngleOrigine);
  // The file is written with the current cycle's type; accepting only on success keeps the dialog
  // open after a failed write.
  connect(ok, &QPushButton::clicked, this, [this] {
    if (SauveCycleCYC(ctx_.etat, ctx_.plateforme, ctx_.etat.cycle.TypeCycle)) accept();
  });

  // Loading: centred, then the stored start angle.
  FixeTaille(344, 145);
  t1->setText(TexteValeur(c.AngleOrigine));
}

}  // namespace

// The dialog lives only for the duration of the modal run.
void SaisieFraisageAxial(Contexte& ctx) {
  FrmFrAx dialogue(ctx);
  dialogue.Remplit();
  ctx.plateforme.Executer(dialogue);
}

void SaisieAngleOrigine(Contexte& ctx) {
  FrmAngl dialogue(ctx);
  ctx.plateforme.Executer(dialogue);
}

}  // namespace quelor

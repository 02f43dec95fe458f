/*
 * Builds and runs the pocket-cycle dialog over the shared current cycle. The constructor lays out
 * the direction buttons and eight labelled fields, each linked through LieSimple to a float member
 * of the cycle. It also wires the buttons so that the chosen direction sets TypeEbauche and
 * relabels rows 3 and 4. SaisiePoche constructs the dialog, calls Remplit to copy the stored
 * values into the fields, then hands it to the platform to run. OK closes the dialog only when the
 * cycle file was saved; Annuler sets Annulation and rejects.
 */
#include "cycles/ui/SaisiePoche.h"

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

class FrmPoche : public DialogueCycle {
 public:
  explicit FrmPoche(Contexte& ctx);
  void Remplit();

 private:
  // Returns a reference into ctx_.etat.cycle, so every read and write made by the dialog goes to
  // the shared state and not to a copy.
  CycleCourant& C() { return ctx_.etat.cycle; }
  // Sized 9 and used from 1 to 8 so that an index matches the numbers in "Texte1".."Texte8" and
  // "Etiquette1".."Etiquette8"; slot 0 is never filled.
  std::array<ChampTexte*, 9> t_{};
  std::array<QLabel*, 9> e_{};
  QRadioButton* axiale_;
  QRadioButton* radiale_;
  // The label above the form that shows the cycle's file name; it is filled by Remplit.
  QLabel* e9_;
};

FrmPoche::FrmPoche(Contexte& ctx) : DialogueCycle(ctx, QStringLiteral("frmpoche"), QStringLiteral("Cycle de poche")) {
  auto* fond = new QVBoxLayout(this);
  e9_ = Etiquette(QStringLiteral("Etiquette9"), QString(), Qt::AlignHCenter);
  fond->addWidget(e9_);

  CadreTypeEbauche(fond, axiale_, radiale_);

  // One row of the form: its caption, the CycleCourant member it edits, the field's maximum
  // length, and whether a minus sign is accepted (kDecimalSigne rather than kDecimal).
  struct Ligne {
    const char* legende;
    float CycleCourant::*champ;
    int longueur;
    bool signe;
  };
  // The order of this table fixes each row's grid row, the number in its object names and the
  // order its field is added to the focus ring; only the feed per turn is unsigned.
  const std::array<Ligne, 8> lignes = {{
      {"Surépaisseur en X :", &CycleCourant::SurepaisseurX, 8, true},
      {"Surépaisseur en Z :", &CycleCourant::SurepaisseurZ, 8, true},
      {"Profondeur de passe en X :", &CycleCourant::ProfondeurPasse, 8, true},
      {"Limite de la zone à usiner en Z :", &CycleCourant::LimiteZone, 9, true},
      {"Avance en mm / Tr :", &CycleCourant::AvanceTour, 8, false},
      {"Distance de positionnement en rapide :", &CycleCourant::GardePositionnement, 9, true},
      {"Angle de pénétration dans la matière :", &CycleCourant::Angle1, 9, true},
      {"Avance de pénétration dans la matière  :", &CycleCourant::AvancePenetration, 8, true},
  }};
  auto* grille = new QGridLayout;
  auto* anneau = new AnneauFocus(this);
  for (int n = 1; n <= 8; ++n) {
    // n gives the names and array slots, while n - 1 gives the table row and the grid row. For
    // example, n = 3 takes lignes[2] (ProfondeurPasse), names it "Texte3" and puts it in grid row
    // 2.
    const auto i = static_cast<std::size_t>(n);
    const Ligne& l = lignes[i - 1];
    e_[i] = Etiquette(QStringLiteral("Etiquette%1").arg(n), QString::fromUtf8(l.legende), Qt::AlignRight);
    t_[i] = Champ(QStringLiteral("Texte%1").arg(n), l.longueur, l.signe ? kDecimalSigne : kDecimal);
    grille->addWidget(e_[i], n - 1, 0);
    grille->addWidget(t_[i], n - 1, 1);
    anneau->Ajoute(t_[i]);
    LieSimple(t_[i], C().*l.champ);
  }
  fond->addLayout(grille);

  const auto [ok, annuler] = LigneOKAnnuler(fond);

  // toggled also fires with false for the button losing its check; returning then leaves the write
  // to the button that was just checked.
  connect(axiale_, &QRadioButton::toggled, this, [this](bool choisi) {
    if (!choisi) return;
    C().TypeEbauche = "A";
    // Rows 3 and 4 are relabelled because the pass depth and the zone limit swap axes with the
    // direction.
    e_[3]->setText(QStringLiteral("Profondeur de passe en X "));
    e_[4]->setText(QStringLiteral("Limite de la zone à usiner en Z "));
  });
  connect(radiale_, &QRadioButton::toggled, this, [this](bool choisi) {
    if (!choisi) return;
    C().TypeEbauche = "R";
    e_[3]->setText(QStringLiteral("Profondeur de passe en Z :"));
    e_[4]->setText(QStringLiteral("Limite de la zone à usiner en X :"));
  });
  connect(ok, &QPushButton::clicked, this, [this] {
    // A file that could not be written was reported: the dialog stays open.
    if (SauveCycleCYC(ctx_.etat, ctx_.plateforme, C().TypeCycle)) accept();
  });
  connect(annuler, &QPushButton::clicked, this, [this] {
    // The cancel is recorded in the shared state before the dialog is rejected.
    ctx_.etat.Annulation = 1;
    reject();
  });

  // Loading selects the stored direction; any other value selects neither.
  if (C().TypeEbauche == "R") radiale_->setChecked(true);
  if (C().TypeEbauche == "A") axiale_->setChecked(true);

  FixeTaille(371, 361);
}

// Copies the cycle's stored values into the eight fields and sets the title and file label. When
// TypeEbauche is neither "A" nor "R", axiale is false, so rows 3 and 4 take the radial wording
// while neither button is checked.
void FrmPoche::Remplit() {
  CycleCourant& c = C();
  // The file name is built from the cycle number, converted to int before it is formatted.
  e9_->setText(QStringLiteral("Fichier : CYCLE") + TexteValeur(static_cast<int>(c.NumCycle)) +
               QStringLiteral(".CYC"));
  setWindowTitle(QStringLiteral("Paramètres du ") + Q(c.DesignationCycle));
  const bool axiale = c.TypeEbauche == "A";
  t_[1]->setText(TexteValeur(c.SurepaisseurX));
  t_[2]->setText(TexteValeur(c.SurepaisseurZ));
  t_[3]->setText(TexteValeur(c.ProfondeurPasse));
  e_[3]->setText(axiale ? QStringLiteral("Profondeur de passe en X ") : QStringLiteral("Profondeur de passe en Z "));
  t_[4]->setText(TexteValeur(c.LimiteZone));
  e_[4]->setText(axiale ? QStringLiteral("Limite de la zone à usiner en Z ")
                        : QStringLiteral("Limite de la zone à usiner en X "));
  t_[5]->setText(TexteValeur(c.AvanceTour));
  t_[6]->setText(TexteValeur(c.GardePositionnement));
  t_[7]->setText(TexteValeur(c.Angle1));
  t_[8]->setText(TexteValeur(c.AvancePenetration));
}

}  // namespace

// The dialog lives on the stack for the modal run; Remplit must come before Executer so that the
// fields open showing the stored values.
void SaisiePoche(Contexte& ctx) {
  FrmPoche dialogue(ctx);
  dialogue.Remplit();
  ctx.plateforme.Executer(dialogue);
}

}  // namespace quelor

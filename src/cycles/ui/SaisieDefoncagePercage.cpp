/*
 * Runs the plunge-grooving, drilling and centring/tapping cycle dialogs on the shared current
 * cycle. Grooving and drilling share `FrmBoites`, built from a table of `Boite` rows: each row
 * makes one labelled field bound to a member of `CycleCourant`, so values enter the cycle as they
 * are typed. OK only writes CYCLE<n>.CYC through `SauveCycleCYC` and closes on success; "&Annuler"
 * raises `Annulation` and keeps what was typed. `FrmPer2` edits only `Profondeur`, with a label
 * chosen by `TypeTaraudage`.
 */
#include "cycles/ui/SaisieDefoncagePercage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "base/ui/Champs.h"
#include "base/ui/Plateforme.h"
#include "cycles/CalculsCoupe.h"
#include "cycles/ui/ChampsLies.h"
#include "cycles/ui/DialogueCycle.h"
#include "modele/EtatPartage.h"
#include "project/FichiersCycle.h"

namespace quelor {
namespace {

// One box of the dialog: its label, what it may hold and the field of the current cycle it edits
// (a single, or a whole number when `entier` is given).
struct Boite {
  const char* legende;
  int longueur;
  // Points at a shared set such as `kChiffres`, which the dialog dereferences while building each
  // field.
  const QString* caracteres;
  float CycleCourant::*simple;
  // When non-null this member wins and the box is an integer; otherwise `simple` is dereferenced
  // and must be set.
  std::int16_t CycleCourant::*entier;
};

// The plunge-grooving and drilling dialogs: a file label at the top, a ring of boxes that store as
// they change, OK and "&Annuler".
class FrmBoites : public DialogueCycle {
 public:
  FrmBoites(Contexte& ctx, const QString& nom, const QString& legende, const QString& etiquetteFichier,
            const std::vector<Boite>& boites, int largeur, int hauteur);
  void Remplit();

 private:
  CycleCourant& C() { return ctx_.etat.cycle; }
  // `t_` is filled in the same order, so `t_[i]` is the field of `boites_[i]`.
  std::vector<Boite> boites_;
  std::vector<ChampTexte*> t_;
  QLabel* fichier_;
};

FrmBoites::FrmBoites(Contexte& ctx, const QString& nom, const QString& legende, const QString& etiquetteFichier,
                     const std::vector<Boite>& boites, int largeur, int hauteur)
    : DialogueCycle(ctx, nom, legende), boites_(boites) {
  auto* fond = new QVBoxLayout(this);
  fichier_ = Etiquette(etiquetteFichier, QString(), Qt::AlignHCenter);
  fond->addWidget(fichier_);

  auto* grille = new QGridLayout;
  // Fields join the focus ring in table order, so the row order of a `Boite` table is also the
  // keyboard order.
  auto* anneau = new AnneauFocus(this);
  CycleCourant& c = C();
  for (std::size_t i = 0; i < boites_.size(); ++i) {
    const Boite& b = boites_[i];
    // Row n of the table becomes Texte<n> and Etiquette<n>, placed on grid row n-1.
    const int n = static_cast<int>(i) + 1;
    ChampTexte* champ = Champ(QStringLiteral("Texte%1").arg(n), b.longueur, *b.caracteres);
    grille->addWidget(Etiquette(QStringLiteral("Etiquette%1").arg(n), QString::fromUtf8(b.legende), Qt::AlignRight),
                      n - 1, 0);
    grille->addWidget(champ, n - 1, 1);
    anneau->Ajoute(champ);
    // For example, the grooving table's second row has `entier` set to `CorrecteurFlanc2`, so its
    // box is bound as a whole number.
    if (b.entier)
      LieEntier(champ, c.*b.entier);
    else
      LieSimple(champ, c.*b.simple);
    t_.push_back(champ);
  }
  fond->addLayout(grille);

  const auto [ok, annuler] = LigneOKAnnuler(fond);

  connect(ok, &QPushButton::clicked, this, [this] {
    // A file that could not be written was reported: the dialog stays open.
    if (SauveCycleCYC(ctx_.etat, ctx_.plateforme, C().TypeCycle)) accept();
  });
  connect(annuler, &QPushButton::clicked, this, [this] {
    // What was typed stays in the current cycle; no file is written.
    ctx_.etat.Annulation = 1;
    reject();
  });

  FixeTaille(largeur, hauteur);
}

// Loads each box from the same member it is bound to, choosing integer or single text by the row's
// `entier`.
void FrmBoites::Remplit() {
  CycleCourant& c = C();
  setWindowTitle(QStringLiteral("Paramètres du ") + Q(c.DesignationCycle));
  fichier_->setText(QStringLiteral("Fichier : CYCLE") + TexteValeur(static_cast<int>(c.NumCycle)) +
                    QStringLiteral(".CYC"));
  for (std::size_t i = 0; i < boites_.size(); ++i) {
    const Boite& b = boites_[i];
    t_[i]->setText(b.entier ? TexteValeur(static_cast<int>(c.*b.entier)) : TexteValeur(c.*b.simple));
  }
}

using CC = CycleCourant;

// Seven rows; only the flank-2 corrector row is an integer.
std::vector<Boite> BoitesDefoncage() {
  return {
      {"Diamètre du fond de gorge :", 9, &kDecimalSigne, &CC::DiamFondGorge, nullptr},
      {"Changement de correcteur pour flanc 2 :", 2, &kChiffres, nullptr, &CC::CorrecteurFlanc2},
      {"Fin de gorge en Z par rapport à O.P. :", 9, &kDecimalSigne, &CC::ZFinGorge, nullptr},
      {"Pas suivant Z :", 7, &kDecimalSigne, &CC::PasZ, nullptr},
      {"Avance en mm / Tr :", 8, &kDecimal, &CC::AvanceTour, nullptr},
      {"Angle du cône si gorge conique :", 8, &kDecimalSigne, &CC::Angle1, nullptr},
      {"Temporisation en fin de gorge :", 4, &kDecimal, &CC::TempoFinGorge, nullptr},
  };
}

// Six rows, all singles, in the order of the drilling boxes Texte1 to Texte6.
std::vector<Boite> BoitesPercage() {
  return {
      {"Cote de fond de trou en X / O.P. :", 9, &kDecimalSigne, &CC::XFin, nullptr},
      {"Cote de fond de trou en Z / O.P. :", 9, &kDecimalSigne, &CC::ZFin, nullptr},
      {"Valeur de la première pénétration :", 8, &kDecimal, &CC::Profondeur, nullptr},
      {"Valeur de la dernière pénétration :", 8, &kDecimal, &CC::DernierePasse, nullptr},
      {"Temporisation en fin de chaque pénétration :", 3, &kDecimal, &CC::TempoPenetration, nullptr},
      {"Temporisation après retrait de la dernière passe :", 3, &kDecimal, &CC::TempoRetrait, nullptr},
  };
}

// The depth of a centring or tapping cycle: one box and OK; the close box is the only way out that
// writes nothing.
class FrmPer2 : public DialogueCycle {
 public:
  explicit FrmPer2(Contexte& ctx);
};

// The binding is made before the depth is written into the field at the end, and the label text
// depends on whether the type is a tapping one.
FrmPer2::FrmPer2(Contexte& ctx)
    : DialogueCycle(ctx, QStringLiteral("frmper2"), QStringLiteral("Cycle de pointage / taraudage")) {
  CycleCourant& c = ctx_.etat.cycle;
  auto* fond = new QVBoxLayout(this);
  auto* ligne = new QHBoxLayout;
  QLabel* etiquette = Etiquette(QStringLiteral("Etiquette1"), QString(), Qt::AlignRight);
  ChampTexte* t1 = Champ(QStringLiteral("Texte1"), 9, kDecimalSigne);
  ligne->addWidget(etiquette);
  ligne->addWidget(t1);
  fond->addLayout(ligne);
  QPushButton* ok = Bouton(QStringLiteral("Commande1"), QStringLiteral("&OK"));
  fond->addWidget(ok, 0, Qt::AlignHCenter);

  LieSimple(t1, c.Profondeur);
  // The only button; a failed write leaves the dialog open, with no way out but the close box.
  connect(ok, &QPushButton::clicked, this, [this] {
    if (SauveCycleCYC(ctx_.etat, ctx_.plateforme, ctx_.etat.cycle.TypeCycle)) accept();
  });

  // Loading: centred, the label by type, then the depth.
  etiquette->setText(TypeTaraudage(c.TypeCycle) ? QStringLiteral("Profondeur du taraudage /O.P. :")
                                                : QStringLiteral("Profondeur du pointage /O.P. :"));
  FixeTaille(335, 122);
  t1->setText(TexteValeur(c.Profondeur));
}

}  // namespace

void SaisieDefoncage(Contexte& ctx) {
  // "Etiquette8" is the object name of the file label, not its text; `Remplit` writes the text.
  FrmBoites dialogue(ctx, QStringLiteral("frmdefon"), QStringLiteral("Cycle de défonçage"),
                     QStringLiteral("Etiquette8"), BoitesDefoncage(), 357, 282);
  dialogue.Remplit();
  ctx.plateforme.Executer(dialogue);
}

void SaisiePercage(Contexte& ctx) {
  FrmBoites dialogue(ctx, QStringLiteral("frmper"), QStringLiteral("Cycles de perçage"), QStringLiteral("Etiquette7"),
                     BoitesPercage(), 393, 267);
  dialogue.Remplit();
  ctx.plateforme.Executer(dialogue);
}

// No `Remplit` call: `FrmPer2` loads its label and depth in its constructor.
void SaisiePercage2(Contexte& ctx) {
  FrmPer2 dialogue(ctx);
  ctx.plateforme.Executer(dialogue);
}

}  // namespace quelor

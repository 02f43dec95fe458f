/*
 * Builds and runs the parameter dialog of a bar stop or bar puller cycle, editing the shared
 * current cycle in `ctx.etat.cycle`. `SaisieButee` refuses once `NumCycle` reaches 25; otherwise
 * it builds `FrmBute`, `Remplit` loads the cycle into the fields, and `Executer` shows the dialog.
 * The tool and corrector numbers are stored as they are typed. Every other field is read back only
 * by OK (`Valide`), which writes CYCLE<n>.DEF and then calls `SauveCycleCYC` with the cycle's
 * type, closing only when both succeed. Arrow and Return keys move focus in an order chosen by the
 * cycle's type.
 */
#include "cycles/ui/SaisieButee.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "base/ui/Champs.h"
#include "base/ui/Plateforme.h"
#include "cycles/ButeeTireBarre.h"
#include "cycles/ui/AidePoints.h"
#include "cycles/ui/ChampsLies.h"
#include "cycles/ui/DialogueCycle.h"
#include "modele/EtatPartage.h"
#include "project/FichiersCycle.h"

namespace quelor {
namespace {

// The dialog of both stop types; type 14 also shows the bar-puller retract frame and renames the
// third point column.
class FrmBute : public DialogueCycle {
 public:
  explicit FrmBute(Contexte& ctx);
  void Remplit();

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  // Returns the shared cycle by reference, so every write made through it lands in
  // `ctx_.etat.cycle` at once, even if the dialog is later cancelled.
  CycleCourant& C() { return ctx_.etat.cycle; }
  // A read-only boxed label, at least 70 pixels wide, that shows the cycle number and the file
  // name.
  QLabel* Bordee(const QString& nom);
  void ChangeNumero(ChampTexte* champ, std::int16_t& numero, const char* inferieur, const char* superieur);
  void Valide();
  // Slot 0 is never set and stays null; slots 1 to 12 hold Text1 to Text12, so the index equals
  // the field's number everywhere below.
  std::array<ChampTexte*, 13> t_{};
  QLabel* e2_;
  QLabel* e4_;
  QLabel* e10_;
  QLabel* e18_;
  // Holds `t_[11]` and `t_[12]`; `Remplit` shows it only for type 14.
  QGroupBox* cadre_;
};

QLabel* FrmBute::Bordee(const QString& nom) {
  QLabel* l = Etiquette(nom, QString());
  l->setFrameShape(QFrame::Box);
  l->setMinimumWidth(70);
  return l;
}

FrmBute::FrmBute(Contexte& ctx) : DialogueCycle(ctx, QStringLiteral("frmbute"), QStringLiteral("Paramètres")) {
  // Creates the field Text<n> with its maximum length and allowed characters, and keeps it in
  // `t_[n]` so the index matches the name.
  const auto champ = [this](int n, int longueur, const QString& caracteres) {
    t_[static_cast<std::size_t>(n)] = Champ(QStringLiteral("Text%1").arg(n), longueur, caracteres);
    return t_[static_cast<std::size_t>(n)];
  };
  champ(1, 0, QString());
  champ(2, 2, kChiffres);
  champ(3, 2, kChiffres);
  champ(10, 0, QString());
  // The point coordinates take 9 signed decimal characters; the two first-point fields below take
  // 12.
  for (int n : {4, 5, 6, 7, 11, 12}) champ(n, 9, kDecimalSigne);
  champ(8, 12, kDecimalSigne);
  champ(9, 12, kDecimalSigne);

  auto* fond = new QVBoxLayout(this);
  e18_ = Etiquette(QStringLiteral("Label18"), QString(), Qt::AlignHCenter);
  fond->addWidget(e18_);

  auto* numero = new QHBoxLayout;
  numero->addWidget(Etiquette(QStringLiteral("Label1"), QStringLiteral("N° de Cycle :"), Qt::AlignRight));
  e2_ = Bordee(QStringLiteral("Label2"));
  numero->addWidget(e2_);
  numero->addWidget(Etiquette(QStringLiteral("Label3"), QStringLiteral("Fichier :"), Qt::AlignRight));
  e4_ = Bordee(QStringLiteral("Label4"));
  numero->addWidget(e4_);
  numero->addStretch();
  fond->addLayout(numero);

  auto* outil = new QHBoxLayout;
  outil->addWidget(Etiquette(QStringLiteral("Label5"), QStringLiteral("Outil :"), Qt::AlignRight));
  outil->addWidget(t_[1], 3);
  outil->addWidget(Etiquette(QStringLiteral("Label6"), QStringLiteral("N° Outil (0-32) :"), Qt::AlignRight));
  outil->addWidget(t_[2], 1);
  outil->addWidget(Etiquette(QStringLiteral("Label7"), QStringLiteral("N° de Correcteur (0-32) :"), Qt::AlignRight));
  outil->addWidget(t_[3], 1);
  fond->addLayout(outil);

  auto* commentaire = new QHBoxLayout;
  commentaire->addWidget(
      Etiquette(QStringLiteral("Label8"), QStringLiteral("Commentaire opération :"), Qt::AlignRight));
  commentaire->addWidget(t_[10], 1);
  fond->addLayout(commentaire);

  auto* points = new QGridLayout;
  QFont titre = font();
  titre.setUnderline(true);
  const auto entete = [&](const QString& nom, const QString& texte) {
    QLabel* l = Etiquette(nom, texte);
    l->setFont(titre);
    return l;
  };
  points->addWidget(entete(QStringLiteral("Label9"), QStringLiteral("Point d'approche")), 0, 0, 1, 2);
  points->addWidget(entete(QStringLiteral("Label11"), QStringLiteral("Point de retrait")), 0, 2, 1, 2);
  e10_ = entete(QStringLiteral("Label10"), QStringLiteral("Point de mise en butée"));
  points->addWidget(e10_, 0, 4, 1, 2);
  const std::array<const char*, 6> legendes = {
      "X au diam :", "Z / O.P. :", "X au Diam :", "Z / O.P. :", "X au Diam :", "Z / O.P. :"};
  // Lays the six point fields out in pairs. For example, k = 2 gives column 2 and row 1, so
  // `t_[6]` (retract X) sits under "Point de retrait". k = 5 gives column 4 and row 2, so `t_[9]`
  // (first-point Z) sits under `e10_`.
  for (int k = 0; k < 6; ++k) {
    const int colonne = (k / 2) * 2;
    const int rang = 1 + k % 2;
    points->addWidget(Etiquette(QStringLiteral("Label%1").arg(12 + k),
                                QString::fromUtf8(legendes[static_cast<std::size_t>(k)]), Qt::AlignRight),
                      rang, colonne);
    points->addWidget(t_[static_cast<std::size_t>(4 + k)], rang, colonne + 1);
  }
  fond->addLayout(points);

  cadre_ = Cadre(QStringLiteral("Frame1"), QStringLiteral("Point de retrait du tire barre "));
  auto* lc = new QGridLayout(cadre_);
  lc->addWidget(Etiquette(QStringLiteral("Label19"), QStringLiteral("X au Diam :"), Qt::AlignRight), 0, 0);
  lc->addWidget(t_[11], 0, 1);
  lc->addWidget(Etiquette(QStringLiteral("Label20"), QStringLiteral("Z / O.P. :"), Qt::AlignRight), 1, 0);
  lc->addWidget(t_[12], 1, 1);
  fond->addWidget(cadre_);

  auto* boutons = new QHBoxLayout;
  QPushButton* ok = Bouton(QStringLiteral("Command1"), QStringLiteral("&OK"));
  QPushButton* annuler = Bouton(QStringLiteral("Command2"), QStringLiteral("&Annuler"));
  QPushButton* aide = Bouton(QStringLiteral("Command3"), QStringLiteral("Aide sur les points d'approche..."),
                             QStringLiteral("Exemple de points d'aproche et de retrait"));
  for (QPushButton* b : {ok, annuler, aide}) boutons->addWidget(b);
  fond->addLayout(boutons);

  // The fields keep their design texts until they are filled.
  t_[11]->setText(QStringLiteral("Text11"));
  t_[12]->setText(QStringLiteral("Text12"));

  // Every field from 1 to 12 goes through `eventFilter`, including the hidden bar-puller fields.
  for (std::size_t n = 1; n <= 12; ++n) t_[n]->installEventFilter(this);
  // `textChanged` also fires on `setText`, so `Remplit` runs this check on load. A stored number
  // outside 0 to 32 warns as soon as the dialog opens.
  connect(t_[2], &QLineEdit::textChanged, this, [this] {
    ChangeNumero(t_[2], C().NumOutil, "Numéro d'outil supérieur ou égal à 0", "Numéro d'outil inférieur ou égal à 32");
  });
  connect(t_[3], &QLineEdit::textChanged, this, [this] {
    ChangeNumero(t_[3], C().NumCorrecteur, "Numéro de correcteur supérieur ou égal à 0",
                 "Numéro de correcteur inférieur ou égal à 32");
  });
  // Only the numeric fields call `RetireBlancsDebut`; the tool name (1) and the comment (10) keep
  // their text as typed.
  for (int n : {4, 5, 6, 7, 8, 9, 11, 12}) {
    ChampTexte* c = t_[static_cast<std::size_t>(n)];
    connect(c, &QLineEdit::textChanged, this, [c] { RetireBlancsDebut(c); });
  }
  connect(ok, &QPushButton::clicked, this, [this] { Valide(); });
  // Unlike the other cycle dialogs, this cancel leaves `Annulation` untouched. Numbers already
  // stored by `ChangeNumero` stay in the cycle.
  connect(annuler, &QPushButton::clicked, this, [this] { reject(); });
  connect(aide, &QPushButton::clicked, this, [this] { AideSurLesPoints(ctx_); });
}

// Stores the number on every change and warns when it leaves 0 to 32. Typing "40" stores 4, then
// 40, and the second keystroke shows the upper-bound message.
void FrmBute::ChangeNumero(ChampTexte* champ, std::int16_t& numero, const char* inferieur, const char* superieur) {
  // A warning only: the number stays as typed and OK stores it.
  numero = ValeurEntiere(champ->text());
  if (numero < 0) ctx_.plateforme.Message(inferieur, "Erreur", Icone::Critique);
  if (numero > 32) ctx_.plateforme.Message(superieur, "Erreur", Icone::Critique);
  RetireBlancsDebut(champ);
}

// Finds which field got the key; `champ` stays 0 for any other object. Return, Enter and Down go
// to `ChampSuivantButee`, Up to `ChampPrecedentButee`, both chosen by `TypeCycle`. The key is
// consumed only when a field and a target were found; otherwise it passes to `DialogueCycle`.
bool FrmBute::eventFilter(QObject* objet, QEvent* evenement) {
  if (evenement->type() == QEvent::KeyPress) {
    int champ = 0;
    for (std::size_t n = 1; n <= 12; ++n)
      if (objet == t_[n]) champ = static_cast<int>(n);
    const int touche = static_cast<QKeyEvent*>(evenement)->key();
    int cible = 0;
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Down)
      cible = ChampSuivantButee(champ, C().TypeCycle);
    else if (touche == Qt::Key_Up)
      cible = ChampPrecedentButee(champ, C().TypeCycle);
    if (champ != 0 && cible != 0) {
      t_[static_cast<std::size_t>(cible)]->setFocus(touche == Qt::Key_Up ? Qt::BacktabFocusReason : Qt::TabFocusReason);
      return true;
    }
  }
  return DialogueCycle::eventFilter(objet, evenement);
}

// Fills the labels and fields from the current cycle. `n` feeds both the save line and the file
// label, so they always name the same CYCLE<n>.DEF.
void FrmBute::Remplit() {
  CycleCourant& c = C();
  const QString n = TexteValeur(static_cast<int>(c.NumCycle));
  setWindowTitle(QStringLiteral("Paramètre du ") + Q(c.DesignationCycle));
  e18_->setText(QStringLiteral("< Le cycle sera sauvegardé dans le fichier : CYCLE") + n + QStringLiteral(".DEF >"));
  e2_->setText(n);
  e4_->setText(QStringLiteral("CYCLE") + n + QStringLiteral(".DEF"));
  t_[1]->setText(Q(c.NomOutil));
  t_[2]->setText(TexteValeur(static_cast<int>(c.NumOutil)));
  t_[3]->setText(TexteValeur(static_cast<int>(c.NumCorrecteur)));
  t_[10]->setText(Q(c.CommentaireOperation));
  t_[4]->setText(TexteValeur(c.XApproche));
  t_[5]->setText(TexteValeur(c.ZApproche));
  t_[6]->setText(TexteValeur(c.XRetrait));
  t_[7]->setText(TexteValeur(c.ZRetrait));
  t_[8]->setText(TexteValeur(c.XPremierPoint));
  t_[9]->setText(TexteValeur(c.ZPremierPoint));
  // Only type 14 loads the bar-puller values and relabels the third point. For other types the
  // frame is hidden, and `t_[11]` and `t_[12]` keep their design texts.
  if (c.TypeCycle == 14) {
    cadre_->show();
    t_[11]->setText(TexteValeur(c.XRetraitTireBarre));
    t_[12]->setText(TexteValeur(c.ZRetraitTireBarre));
    e10_->setText(QStringLiteral("Point d'accrochage barre"));
  } else {
    cadre_->hide();
  }
  // The size is fixed after filling, whether or not the frame is shown.
  FixeTaille(560, 330);
}

// Reads all twelve fields back, so `NumOutil` and `NumCorrecteur` are overwritten with the same
// parse already stored on change. The .DEF is written first, so a failed .DEF skips the .CYC. A
// failed .CYC leaves a .DEF already written.
void FrmBute::Valide() {
  EtatPartage& etat = ctx_.etat;
  CycleCourant& c = etat.cycle;
  c.NomOutil = S(t_[1]->text());
  c.NumOutil = ValeurEntiere(t_[2]->text());
  c.NumCorrecteur = ValeurEntiere(t_[3]->text());
  c.XApproche = ValeurSimple(t_[4]->text());
  c.ZApproche = ValeurSimple(t_[5]->text());
  c.XRetrait = ValeurSimple(t_[6]->text());
  c.ZRetrait = ValeurSimple(t_[7]->text());
  c.XPremierPoint = ValeurSimple(t_[8]->text());
  c.ZPremierPoint = ValeurSimple(t_[9]->text());
  c.CommentaireOperation = S(t_[10]->text());
  // The bar stop's hidden fields hold their design texts, which read as 0.
  c.XRetraitTireBarre = ValeurSimple(t_[11]->text());
  c.ZRetraitTireBarre = ValeurSimple(t_[12]->text());
  // A file that could not be written was reported: the dialog stays open, to try again or cancel.
  if (!SauveCycleDEF(etat, ctx_.plateforme)) return;
  if (!SauveCycleCYC(etat, ctx_.plateforme, c.TypeCycle)) return;
  accept();
}

}  // namespace

// Hands the shared state to `DefautsButeeTireBarre`; no dialog is shown.
void InitButeeTireBarre(Contexte& ctx) { DefautsButeeTireBarre(ctx.etat); }

void SaisieButee(Contexte& ctx) {
  // Cycle numbers from 25 upward open no dialog.
  if (ctx.etat.cycle.NumCycle >= 25) {
    // No title of its own: the program's name stands as title.
    ctx.plateforme.Message("Nombre maximum de cycles atteint !", "Quelor", Icone::Aucune);
    return;
  }
  // The dialog lives on the stack, is filled before it is shown, and the result of `Executer` is
  // not used.
  FrmBute dialogue(ctx);
  dialogue.Remplit();
  ctx.plateforme.Executer(dialogue);
}

}  // namespace quelor

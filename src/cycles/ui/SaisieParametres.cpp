/*
 * The common cutting-parameter dialog, shared by every cycle type and working directly on the
 * shared current cycle. Its constructor lays out thirteen text fields `t_[1..13]` and twelve radio
 * buttons `o_[1..12]` in pairs, then connects their handlers. `Remplit`, called once before the
 * dialog is shown, loads the cycle and hides or relabels the third point column according to the
 * type. While the user types, handlers write fields into the cycle and recompute spindle speed,
 * feed rate or standard pitch, refreshing the read-only labels. OK rereads every field,
 * recomputes, and writes the DEF file and then the CYC file.
 */
#include "cycles/ui/SaisieParametres.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "base/Nombres.h"
#include "base/ui/Champs.h"
#include "base/ui/Plateforme.h"
#include "cycles/CalculsCoupe.h"
#include "cycles/ui/AidePoints.h"
#include "cycles/ui/Calculatrice.h"
#include "cycles/ui/ChampsLies.h"
#include "cycles/ui/DialogueCycle.h"
#include "modele/EtatPartage.h"
#include "project/FichiersCycle.h"

namespace quelor {
namespace {

// Text shown by the Aide button; its paragraphs are separated by `\r`.
const char* const kAide =
    "VALIDATION DE LA VITESSE DE ROTATION EN Tr/mn :\r"
    "La frequence de rotation est calculée automatiquement en fonction du point d'approche en X pour les "
    "cycles d'usinage extérieurs ou intérieurs et en fonction du diamètre des outils tournants en perçage, "
    "taraudage ou fraisage.\r"
    "VALIDATION DE LA VITESSE D'AVANCE EN mm/mn :\r"
    "La vitesse d'avance est automatiquement calculée en mm/mn en fonction de l'avance en mm/tr affichée.\r"
    "Dans le cas de filetage ou de taraudage, le pas standard est automatiquement calculé en fonction du "
    "diamètre nominal.\r"
    "Le résultat d'un calcul provenant de la calculatrice peut être copier avec Maj^Ins";

// Types whose third column shows a tool diameter instead of a first contour point: 5, 6, 9, 10 and
// every type from 20 up. For example, 20 and 41 qualify; 2 and 4 do not.
bool DiametreVisible(int t) { return t == 5 || t == 6 || t == 9 || t == 10 || t >= 20; }

class FrmParam : public DialogueCycle {
 public:
  FrmParam(Contexte& ctx, std::int16_t type);
  void Remplit();

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  CycleCourant& C() { return ctx_.etat.cycle; }
  // Builds a read-only value box: a framed label on a light cyan background, used for the cycle
  // number, file name, N and Vf.
  QLabel* Valeur(const QString& nom);
  void Erreur(const char* texte, Icone icone = Icone::Critique) {
    ctx_.plateforme.Message(texte, "Erreur", icone);
  }
  // Checks the cycle's own `TypeCycle`, not the `type_` given to the dialog.
  bool Taraudage() { return TypeTaraudage(C().TypeCycle); }
  // Shows the stored values only; callers run `CalculN` or `CalculVf` first.
  void MontreN() { e19_->setText(TexteValeur(C().NRotation)); }
  void MontreVf() { e22_->setText(TexteValeur(C().AvanceMinute)); }
  void Choisit(int n);
  void Stocke(int n);
  void PlaceAscenseur(int vc);

  void ChangeNumero(ChampTexte* champ, std::int16_t& numero, const char* inferieur, const char* superieur);
  void ChangeTexte4();
  void ChangeTexte10();
  void ChangeTexte11();
  void ChangeTexte13();
  void CalculeN(bool blanc);
  void Valide();

  // Cycle type given by the caller; it is read only by `Remplit`, to choose the layout of the
  // third column.
  std::int16_t type_;
  // Indexed from 1 like the `Texte<n>` and `Option<n>` names; index 0 of both arrays stays null.
  std::array<ChampTexte*, 14> t_{};
  std::array<QRadioButton*, 13> o_{};
  QLabel* e2_;
  QLabel* e4_;
  QLabel* e10_;
  QLabel* e15_;
  QLabel* e16_;
  QLabel* e18_;
  QLabel* e19_;
  QLabel* e20_;
  QLabel* e22_;
  QLabel* e24_;
  QScrollBar* ascenseur_;
  // Correction-side group; `Stocke` shows it for "Oui" (option 9) and hides it for "Non" (option
  // 10).
  QGroupBox* cadre6_;
};

QLabel* FrmParam::Valeur(const QString& nom) {
  QLabel* l = Etiquette(nom, QString());
  QPalette p = l->palette();
  p.setColor(QPalette::Window, kCyanClair);
  l->setPalette(p);
  l->setAutoFillBackground(true);
  l->setFrameShape(QFrame::Box);
  l->setMinimumWidth(70);
  l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  return l;
}

FrmParam::FrmParam(Contexte& ctx, std::int16_t type)
    : DialogueCycle(ctx, QStringLiteral("frmparam"), QStringLiteral("Saisie des paramètres")), type_(type) {
  const auto champ = [this](int n, int longueur, const QString& car) {
    t_[static_cast<std::size_t>(n)] = Champ(QStringLiteral("Texte%1").arg(n), longueur, car);
    return t_[static_cast<std::size_t>(n)];
  };
  // Fields 2, 3 and 10 take digits only; 4 to 9 take signed decimals; 11 and 13 take unsigned
  // decimals.
  champ(1, 0, QString());
  champ(2, 2, kChiffres);
  champ(3, 2, kChiffres);
  for (int n : {4, 5, 6, 7}) champ(n, 9, kDecimalSigne);
  champ(8, 12, kDecimalSigne);
  champ(9, 12, kDecimalSigne);
  champ(10, 4, kChiffres);
  champ(11, 6, kDecimal);
  champ(12, 0, QString());
  champ(13, 7, kDecimal);

  auto* fond = new QVBoxLayout(this);

  e24_ = Etiquette(QStringLiteral("Etiquette24"), QString(), Qt::AlignHCenter);
  e24_->setFont(Police(QStringLiteral("MS Sans Serif"), 9.75, true, true));
  fond->addWidget(e24_);

  auto* numero = new QHBoxLayout;
  numero->addWidget(Etiquette(QStringLiteral("Etiquette1"), QStringLiteral("N° de Cycle :"), Qt::AlignRight));
  e2_ = Valeur(QStringLiteral("Etiquette2"));
  numero->addWidget(e2_);
  numero->addWidget(Etiquette(QStringLiteral("Etiquette3"), QStringLiteral("Fichier :"), Qt::AlignRight));
  e4_ = Valeur(QStringLiteral("Etiquette4"));
  numero->addWidget(e4_);
  numero->addStretch();
  fond->addLayout(numero);

  auto* outil = new QHBoxLayout;
  outil->addWidget(Etiquette(QStringLiteral("Etiquette5"), QStringLiteral("Outil :"), Qt::AlignRight));
  outil->addWidget(t_[1], 3);
  outil->addWidget(Etiquette(QStringLiteral("Etiquette6"), QStringLiteral("N° Outil (0-32) :"), Qt::AlignRight));
  outil->addWidget(t_[2], 1);
  outil->addWidget(
      Etiquette(QStringLiteral("Etiquette7"), QStringLiteral("N° de correcteur  (0-32) :"), Qt::AlignRight));
  outil->addWidget(t_[3], 1);
  fond->addLayout(outil);

  auto* commentaire = new QHBoxLayout;
  commentaire->addWidget(
      Etiquette(QStringLiteral("Etiquette8"), QStringLiteral("Commentaire opération :"), Qt::AlignRight));
  commentaire->addWidget(t_[12], 1);
  fond->addLayout(commentaire);

  // Three point columns; the tool diameter stands beside the third heading, its caption.
  auto* points = new QGridLayout;
  QFont titre = font();
  titre.setUnderline(true);
  const auto entete = [&](const QString& nom, const QString& texte) {
    QLabel* l = Etiquette(nom, texte);
    l->setFont(titre);
    return l;
  };
  points->addWidget(entete(QStringLiteral("Etiquette9"), QStringLiteral("Point d'approche")), 0, 0, 1, 2);
  points->addWidget(entete(QStringLiteral("Etiquette11"), QStringLiteral("Point de retrait")), 0, 2, 1, 2);
  e10_ = entete(QStringLiteral("Etiquette10"), QStringLiteral("Premier point du contour fini"));
  auto* troisieme = new QHBoxLayout;
  troisieme->addWidget(e10_);
  troisieme->addWidget(t_[13]);
  points->addLayout(troisieme, 0, 4, 1, 2);
  points->addWidget(Etiquette(QStringLiteral("Etiquette12"), QStringLiteral("X au Diam :"), Qt::AlignRight), 1, 0);
  points->addWidget(t_[4], 1, 1);
  points->addWidget(Etiquette(QStringLiteral("Etiquette13"), QStringLiteral("Z /O.P. :"), Qt::AlignRight), 2, 0);
  points->addWidget(t_[5], 2, 1);
  points->addWidget(Etiquette(QStringLiteral("Etiquette14"), QStringLiteral("X au Diam :"), Qt::AlignRight), 1, 2);
  points->addWidget(t_[6], 1, 3);
  points->addWidget(Etiquette(QStringLiteral("Etiquette17"), QStringLiteral("Z /O.P. :"), Qt::AlignRight), 2, 2);
  points->addWidget(t_[7], 2, 3);
  e15_ = Etiquette(QStringLiteral("Etiquette15"), QStringLiteral("X au Diam :"), Qt::AlignRight);
  e16_ = Etiquette(QStringLiteral("Etiquette16"), QStringLiteral("Z /O.P. :"), Qt::AlignRight);
  points->addWidget(e15_, 1, 4);
  points->addWidget(t_[8], 1, 5);
  points->addWidget(e16_, 2, 4);
  points->addWidget(t_[9], 2, 5);
  fond->addLayout(points);

  // Cutting speed, spindle speed and the speed mode.
  auto* vitesse = new QGridLayout;
  vitesse->addWidget(Etiquette(QStringLiteral("Etiquette23"), QStringLiteral("Vc en m/mn :"), Qt::AlignRight), 0, 0);
  vitesse->addWidget(t_[10], 0, 1);
  ascenseur_ = new QScrollBar(Qt::Horizontal, this);
  ascenseur_->setObjectName(QStringLiteral("HScroll1"));
  // Same bounds, 1 to 9999, that `ChangeTexte10` enforces on the typed cutting speed.
  ascenseur_->setRange(1, 9999);
  ascenseur_->setFocusPolicy(Qt::NoFocus);
  vitesse->addWidget(ascenseur_, 1, 1);
  e18_ = Etiquette(QStringLiteral("Etiquette18"), QStringLiteral("N en Tr/mn :"), Qt::AlignRight);
  e19_ = Valeur(QStringLiteral("Etiquette19"));
  vitesse->addWidget(e18_, 0, 2);
  vitesse->addWidget(e19_, 0, 3);
  QGroupBox* cadre1 = Cadre(QStringLiteral("Cadre1"), QStringLiteral("Vitesse de coupe"));
  auto* l1 = new QHBoxLayout(cadre1);
  o_[1] = Option(cadre1, QStringLiteral("Option1"), QStringLiteral("Vc Constante"));
  o_[2] = Option(cadre1, QStringLiteral("Option2"), QStringLiteral("N en Tr/mn"));
  l1->addWidget(o_[1]);
  l1->addWidget(o_[2]);
  vitesse->addWidget(cadre1, 0, 4, 2, 1);

  // Feed, feed rate and the feed mode.
  e20_ = Etiquette(QStringLiteral("Etiquette20"), QStringLiteral("f en mm/Tr :"), Qt::AlignRight);
  vitesse->addWidget(e20_, 2, 0);
  vitesse->addWidget(t_[11], 2, 1);
  vitesse->addWidget(Etiquette(QStringLiteral("Etiquette21"), QStringLiteral("Vf en mm/mn :"), Qt::AlignRight), 2, 2);
  e22_ = Valeur(QStringLiteral("Etiquette22"));
  vitesse->addWidget(e22_, 2, 3);
  QGroupBox* cadre2 = Cadre(QStringLiteral("Cadre2"), QStringLiteral("Type d'avance"));
  auto* l2 = new QHBoxLayout(cadre2);
  o_[3] = Option(cadre2, QStringLiteral("Option3"), QStringLiteral("mm/tr"));
  o_[4] = Option(cadre2, QStringLiteral("Option4"), QStringLiteral("mm/mn"));
  l2->addWidget(o_[3]);
  l2->addWidget(o_[4]);
  vitesse->addWidget(cadre2, 2, 4);
  fond->addLayout(vitesse);

  auto* cadres = new QHBoxLayout;
  const auto paire = [&](const QString& nom, const QString& texte, int n, const QString& a, const QString& b) {
    QGroupBox* cadre = Cadre(nom, texte);
    auto* l = new QVBoxLayout(cadre);
    o_[static_cast<std::size_t>(n)] = Option(cadre, QStringLiteral("Option%1").arg(n), a);
    o_[static_cast<std::size_t>(n + 1)] = Option(cadre, QStringLiteral("Option%1").arg(n + 1), b);
    l->addWidget(o_[static_cast<std::size_t>(n)]);
    l->addWidget(o_[static_cast<std::size_t>(n + 1)]);
    cadres->addWidget(cadre);
    return cadre;
  };
  paire(QStringLiteral("Cadre3"), QStringLiteral("Lubrification"), 5, QStringLiteral("Oui"), QStringLiteral("Non"));
  paire(QStringLiteral("Cadre4"), QStringLiteral("Sens de Rotation"), 7, QStringLiteral("Horaire"),
        QStringLiteral("Trigo (Anti Horaire)"));
  paire(QStringLiteral("Cadre5"), QStringLiteral("Prise de correction"), 9, QStringLiteral("Oui"),
        QStringLiteral("Non"));
  cadre6_ = paire(QStringLiteral("Cadre6"), QStringLiteral("Type de prise de correction"), 11,
                  QStringLiteral("Correction à gauche du profil"), QStringLiteral("Correction à droite du profil"));
  fond->addLayout(cadres);

  auto* boutons = new QHBoxLayout;
  QPushButton* ok =
      Bouton(QStringLiteral("Commande1"), QStringLiteral("&OK"), QStringLiteral("Valide les paramètres"));
  QPushButton* annuler =
      Bouton(QStringLiteral("Commande2"), QStringLiteral("&Annuler"), QStringLiteral("Annule les modifications"));
  QPushButton* aide =
      Bouton(QStringLiteral("Commande3"), QStringLiteral("Ai&de"),
             QStringLiteral("Aide sur la saisie des paramètres"));
  QPushButton* calculatrice =
      Bouton(QStringLiteral("Commande4"), QStringLiteral("&Calculatrice"), QStringLiteral("Calculatrice Windows"));
  QPushButton* points1 = Bouton(QStringLiteral("Command1"), QStringLiteral("Aide sur les points d'approche..."),
                                QStringLiteral("Points d'approche et de retrait"));
  // Enter in any field shows the help.
  aide->setDefault(true);
  for (QPushButton* b : {ok, annuler, aide, calculatrice, points1}) boutons->addWidget(b);
  fond->addLayout(boutons);

  auto* anneau = new AnneauFocus(this);
  anneau->EntreeAvance(false);
  // Tab order differs from the numbering: the comment (12) follows the tool fields, and the
  // diameter (13) comes just before the third column's points 8 and 9.
  for (int n : {1, 2, 3, 12, 4, 5, 6, 7, 13, 8, 9, 10, 11}) anneau->Ajoute(t_[static_cast<std::size_t>(n)]);

  // Only the button being checked stores its value; the one being unchecked emits `false` and is
  // ignored, so each pair writes one letter.
  for (int n = 1; n <= 12; ++n)
    connect(o_[static_cast<std::size_t>(n)], &QRadioButton::toggled, this, [this, n](bool choisi) {
      if (choisi) Stocke(n);
    });
  connect(t_[2], &QLineEdit::textChanged, this, [this] {
    ChangeNumero(t_[2], C().NumOutil, "Numéro d'outil supérieur ou égal à 0",
                 "Numéro d'outil inférieur ou égal à 32");
  });
  connect(t_[3], &QLineEdit::textChanged, this, [this] {
    ChangeNumero(t_[3], C().NumCorrecteur, "Numéro de correcteur supérieur ou égal à 0",
                 "Numéro de correcteur inférieur ou égal à 32");
  });
  // These fields only lose their leading blanks while typed; their values reach the cycle in
  // `Valide`.
  for (int n : {5, 6, 7, 8, 9, 12}) {
    ChampTexte* c = t_[static_cast<std::size_t>(n)];
    connect(c, &QLineEdit::textChanged, this, [this, c] { RetireBlancsDebut(c); });
  }
  connect(t_[4], &QLineEdit::textChanged, this, [this] { ChangeTexte4(); });
  connect(t_[10], &QLineEdit::textChanged, this, [this] { ChangeTexte10(); });
  connect(t_[11], &QLineEdit::textChanged, this, [this] { ChangeTexte11(); });
  connect(t_[13], &QLineEdit::textChanged, this, [this] { ChangeTexte13(); });
  // Moving the scroll bar writes its value into field 10, whose `textChanged` then runs
  // `ChangeTexte10`.
  connect(ascenseur_, &QScrollBar::valueChanged, this,
          [this](int v) { t_[10]->CorrigeSaisie(QString::number(v)); });
  // A click on the N caption or on its value recomputes N (see `eventFilter`).
  e18_->installEventFilter(this);
  e19_->installEventFilter(this);

  connect(ok, &QPushButton::clicked, this, [this] { Valide(); });
  connect(annuler, &QPushButton::clicked, this, [this] {
    // The cancel flag is raised before closing, so the caller can tell a cancel from a close.
    ctx_.etat.Annulation = 1;
    reject();
  });
  connect(aide, &QPushButton::clicked, this, [this] {
    ctx_.plateforme.Message(kAide, "Aide sur la saisie de paramètres de coupe", Icone::Information);
  });
  connect(calculatrice, &QPushButton::clicked, this, [this] { DemarreCalculatrice(ctx_); });
  connect(points1, &QPushButton::clicked, this, [this] { AideSurLesPoints(ctx_); });

  FixeTaille(636, 451);
}

void FrmParam::Remplit() {
  CycleCourant& c = C();
  // The cycle number as text, used in the banner, the label and the file name; for example, cycle
  // 3 gives "CYCLE3.DEF".
  const QString n = TexteValeur(static_cast<int>(c.NumCycle));
  // The scroll bar takes the cutting speed without echoing it: a stored value outside its range
  // only clamps its position.
  {
    const QSignalBlocker bloque(ascenseur_);
    ascenseur_->setValue(std::clamp<int>(c.Vc, 1, 9999));
  }
  setWindowTitle(QStringLiteral("Saisie des paramètres : ") + Q(c.DesignationCycle));
  e24_->setText(QStringLiteral("< Le cycle sera sauvegardé dans le fichier : CYCLE") + n + QStringLiteral(".DEF >"));
  e2_->setText(n);
  e4_->setText(QStringLiteral("CYCLE") + n + QStringLiteral(".DEF"));

  t_[1]->setText(Q(c.NomOutil));
  t_[2]->setText(TexteValeur(static_cast<int>(c.NumOutil)));
  t_[3]->setText(TexteValeur(static_cast<int>(c.NumCorrecteur)));
  t_[12]->setText(Q(c.CommentaireOperation));

  // Layout by type. 2 and 4 hide the whole third column. Diameter types hide points 8 and 9 and
  // show field 13 with a diameter caption. Any other type hides field 13 and shows the first
  // contour point. 40 to 42 then bring all three back with their own captions.
  const int t = type_;
  if (t == 2 || t == 4 || DiametreVisible(t)) {
    e10_->setText(QString());
  } else {
    e10_->setText(QStringLiteral("Premier Point du contour fini"));
    t_[13]->hide();
  }
  // For type 4, the first branch blanks the caption and this one hides it along with both points
  // and the diameter.
  if (t == 2 || t == 4) {
    for (QWidget* w : std::initializer_list<QWidget*>{e10_, e15_, e16_, t_[8], t_[9], t_[13]}) w->hide();
  }
  if (DiametreVisible(t)) {
    e15_->setText(QString());
    e16_->setText(QString());
    t_[8]->hide();
    t_[9]->hide();
    t_[13]->show();
    t_[13]->setText(TexteValeur(c.DiamOutil));
    // Tapping types get the tap caption; 40 to 42 get the mill caption; every other diameter type
    // gets the drill caption.
    if (TypeTaraudage(t))
      e10_->setText(QStringLiteral("Diamètre du taraud :"));
    else if (t >= 40 && t <= 42)
      e10_->setText(QStringLiteral("Diamètre de fraise :"));
    else
      e10_->setText(QStringLiteral("Diamètre du foret  :"));
  }

  // Each `setText` that changes a field emits `textChanged`, so the handlers run while loading:
  // field 4 recomputes N and the feed or pitch, and field 10 checks the speed and moves the scroll
  // bar.
  t_[4]->setText(TexteValeur(c.XApproche));
  t_[5]->setText(TexteValeur(c.ZApproche));
  t_[6]->setText(TexteValeur(c.XRetrait));
  t_[7]->setText(TexteValeur(c.ZRetrait));
  t_[8]->setText(TexteValeur(c.XPremierPoint));
  t_[9]->setText(TexteValeur(c.ZPremierPoint));
  t_[10]->setText(TexteValeur(static_cast<int>(c.Vc)));
  // Field 13 is loaded even when hidden, so its handler and `Valide` still see the stored
  // diameter.
  t_[13]->setText(TexteValeur(c.DiamOutil));
  MontreN();

  e20_->setText(t == 2 || TypeTaraudage(t) ? QStringLiteral("Pas en mm : ") : QStringLiteral("f en mm/Tr : "));

  if (t >= 40 && t <= 42) {
    t_[13]->show();
    t_[8]->show();
    t_[9]->show();
    e15_->setText(t == 40 ? QStringLiteral("1Pt X au R :") : t == 41 ? QStringLiteral("1Pt X au D :")
                                                                     : QStringLiteral("1Pt Y/O.P. :"));
    e16_->setText(t == 40 ? QStringLiteral("Cnt Y/O.P. :") : QStringLiteral("Cnt Z/O.P. :"));
  }

  // Any letter other than the one tested selects the second option, so an unexpected stored value
  // is rewritten as that option's letter; for example, a speed mode of "X" becomes "N".
  Choisit(c.ModeVitesse == "V" ? 1 : 2);
  t_[11]->setText(TexteValeur(c.AvanceTour));
  MontreVf();
  Choisit(c.TypeAvance == "T" ? 3 : 4);
  Choisit(c.Lubrification == "O" ? 5 : 6);
  Choisit(c.SensRotation == "H" ? 7 : 8);
  Choisit(c.PriseCorrection == "O" ? 9 : 10);
  Choisit(c.TypeCorrection == "G" ? 11 : 12);
}

// `Stocke` is called directly because `setChecked` on a button already checked emits no `toggled`,
// and the cycle and the visibility of `cadre6_` must still follow.
void FrmParam::Choisit(int n) {
  o_[static_cast<std::size_t>(n)]->setChecked(true);
  Stocke(n);
}

void FrmParam::Stocke(int n) {
  CycleCourant& c = C();
  switch (n) {
    case 1: c.ModeVitesse = "V"; break;
    case 2: c.ModeVitesse = "N"; break;
    case 3: c.TypeAvance = "T"; break;
    case 4: c.TypeAvance = "M"; break;
    case 5: c.Lubrification = "O"; break;
    case 6: c.Lubrification = "N"; break;
    case 7: c.SensRotation = "H"; break;
    case 8: c.SensRotation = "T"; break;
    case 9:
      c.PriseCorrection = "O";
      cadre6_->show();
      break;
    case 10:
      c.PriseCorrection = "N";
      cadre6_->hide();
      break;
    case 11: c.TypeCorrection = "G"; break;
    case 12: c.TypeCorrection = "D"; break;
    default: break;
  }
}

// The number is written on each edit, and out-of-range values are only reported, not refused.
// Typing "33" stores 3 and then 33, and the second edit shows the upper-bound message.
void FrmParam::ChangeNumero(ChampTexte* champ, std::int16_t& numero, const char* inferieur,
                            const char* superieur) {
  numero = ValeurEntiere(champ->text());
  if (numero < 0) Erreur(inferieur);
  if (numero > 32) Erreur(superieur);
  RetireBlancsDebut(champ);
}

// The approach X drives the spindle speed. A tapping cycle then recomputes its standard pitch; any
// other cycle recomputes its feed rate.
void FrmParam::ChangeTexte4() {
  C().XApproche = ValeurSimple(t_[4]->text());
  CalculN(ctx_.etat, ctx_.plateforme);
  MontreN();
  if (Taraudage())
    PasStandard(C(), ctx_.plateforme);
  else
    CalculVf(C());
  MontreVf();
  RetireBlancsDebut(t_[4]);
}

// An in-range value moves the scroll bar normally, whose `valueChanged` writes it back into field
// 10. An out-of-range value is clamped with signals blocked, so the field keeps what was typed.
void FrmParam::PlaceAscenseur(int vc) {
  if (vc >= 1 && vc <= 9999) {
    ascenseur_->setValue(vc);
    return;
  }
  const QSignalBlocker bloque(ascenseur_);
  ascenseur_->setValue(std::clamp(vc, 1, 9999));
}

// Trace for "12345": the value exceeds 9999, so an error is shown, the speed becomes 9999 and the
// field is rewritten. The rewrite runs this handler again, which then continues past the
// correction. An empty field or "0" gives 1 the same way.
void FrmParam::ChangeTexte10() {
  CycleCourant& c = C();
  const QString avant = t_[10]->text();
  const double valeur = ArrondiPair(ValeurTexte(S(avant)));
  c.Vc = Entier16Borne(valeur);
  if (valeur < 0) Erreur("La valeur de la vitesse de coupe doit-être  > à 0 m/mn");
  QString corrige;
  if (valeur > 9999) {
    Erreur("La valeur de la vitesse de coupe ne peut-être  > à 9999 m/mn !");
    c.Vc = 9999;
    corrige = QStringLiteral("9999");
  } else if (c.Vc == 0) {
    c.Vc = 1;
    corrige = QStringLiteral("1");
  }
  if (!corrige.isEmpty()) {
    // The field shows the speed used; the new text runs this handling again, to its end.
    t_[10]->RemplaceSaisie(corrige);
    return;
  }
  PlaceAscenseur(c.Vc);
  // The scroll bar wrote its value back into the field, which ran this handling again.
  if (t_[10]->text() != avant) return;
  CalculN(ctx_.etat, ctx_.plateforme);
  MontreN();
  if (Taraudage()) PasStandard(c, ctx_.plateforme);
  CalculVf(c);
  MontreVf();
}

void FrmParam::ChangeTexte11() {
  CycleCourant& c = C();
  c.AvanceTour = ValeurSimple(t_[11]->text());
  // A negative feed is replaced by 0.01 in the cycle only; the field keeps the typed text.
  if (c.AvanceTour < 0) {
    Erreur("La valeur de la vitesse d'avance en Tr/mn doit-être  > à 0");
    c.AvanceTour = 0.01f;
  }
  if (Taraudage())
    PasStandard(c, ctx_.plateforme);
  else
    CalculVf(c);
  MontreVf();
  RetireBlancsDebut(t_[11]);
}

// The diameter is copied into `DimOutil` only while field 13 is shown. Rewriting fields 10 and 11
// at the end runs their handlers again with the recomputed speed and feed.
void FrmParam::ChangeTexte13() {
  CycleCourant& c = C();
  c.DiamOutil = ValeurSimple(t_[13]->text());
  if (!t_[13]->isHidden()) c.DimOutil = c.DiamOutil;
  if (c.DiamOutil < 0) Erreur("Le diamètre doit être > à 0 !", Icone::Aucune);
  if (Taraudage()) PasStandard(c, ctx_.plateforme);
  CalculN(ctx_.etat, ctx_.plateforme);
  MontreN();
  t_[10]->setText(TexteValeur(static_cast<int>(c.Vc)));
  t_[11]->setText(TexteValeur(c.AvanceTour));
  CalculVf(c);
  MontreVf();
  RetireBlancsDebut(t_[13]);
}

void FrmParam::CalculeN(bool blanc) {
  CalculN(ctx_.etat, ctx_.plateforme);
  // When called from the N caption, the value is shown with a leading space.
  e19_->setText((blanc ? QStringLiteral(" ") : QString()) + TexteValeur(C().NRotation));
  t_[10]->setText(TexteValeur(static_cast<int>(C().Vc)));
}

bool FrmParam::eventFilter(QObject* objet, QEvent* evenement) {
  // Mouse presses on the N caption or value are consumed after recomputing; every other event goes
  // to the base filter.
  if (evenement->type() == QEvent::MouseButtonPress && (objet == e18_ || objet == e19_)) {
    CalculeN(objet == e18_);
    return true;
  }
  return DialogueCycle::eventFilter(objet, evenement);
}

// Every field is read again, including those whose handlers only trim blanks, so the files receive
// what is shown. N and Vf are recomputed from those values before saving.
void FrmParam::Valide() {
  CycleCourant& c = C();
  c.NomOutil = S(t_[1]->text());
  c.NumOutil = ValeurEntiere(t_[2]->text());
  c.NumCorrecteur = ValeurEntiere(t_[3]->text());
  c.XApproche = ValeurSimple(t_[4]->text());
  c.ZApproche = ValeurSimple(t_[5]->text());
  c.XRetrait = ValeurSimple(t_[6]->text());
  c.ZRetrait = ValeurSimple(t_[7]->text());
  c.XPremierPoint = ValeurSimple(t_[8]->text());
  c.ZPremierPoint = ValeurSimple(t_[9]->text());
  c.Vc = ValeurEntiere(t_[10]->text());
  // An emptied field can be left showing nothing: a cutting speed of 0 would stop the spindle, so
  // it is stored as 1, as the field's own handling does.
  if (c.Vc == 0) c.Vc = 1;
  c.AvanceTour = ValeurSimple(t_[11]->text());
  c.CommentaireOperation = S(t_[12]->text());
  c.DiamOutil = ValeurSimple(t_[13]->text());
  if (!t_[13]->isHidden()) c.DimOutil = c.DiamOutil;
  CalculN(ctx_.etat, ctx_.plateforme);
  CalculVf(c);
  // A file that could not be written was reported: the dialog stays open, to try again or cancel.
  if (!SauveCycleDEF(ctx_.etat, ctx_.plateforme)) return;
  if (!SauveCycleCYC(ctx_.etat, ctx_.plateforme, c.TypeCycle)) return;
  accept();
}

}  // namespace

void SaisieParametres(Contexte& ctx, std::int16_t type) {
  EtatPartage& etat = ctx.etat;
  // Cycle numbers up to 24 are accepted, and from 25 up the dialog is not shown.
  if (etat.cycle.NumCycle >= 25) {
    ctx.plateforme.Message("Nombre maximum de cycles atteint !", "Erreur", Icone::Aucune);
    etat.ArretCreationCycle = 1;
    return;
  }
  // Cleared on each accepted call, so a refusal does not carry over to the next cycle.
  etat.ArretCreationCycle = 0;
  FrmParam dialogue(ctx, type);
  dialogue.Remplit();
  ctx.plateforme.Executer(dialogue);
}

}  // namespace quelor

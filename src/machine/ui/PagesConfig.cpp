/*
 * Builds the Qt dialogs of the machine-configuration chain. DialogueConfig places children in
 * twips on a fixed-size dialog that ignores Escape, and AjusteLargeur widens the whole layout when
 * some text does not fit. FrmDefFCT writes the chosen default set into JeuDefautFCT as soon as an
 * option is selected. PageConfigMachine ties each text box to a ConfigMachine member through a
 * member pointer and fills the box from the record. On a storing button it checks the speeds,
 * copies every box back and saves the file before reporting how the page was left. FrmOutM,
 * FrmOutG and FrmOutD only place their labels, boxes and buttons.
 */
#include "machine/ui/PagesConfig.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "base/Nombres.h"
#include "base/TexteNombre.h"
#include "base/ui/Champs.h"
#include "base/ui/Plateforme.h"
#include "machine/CodesDefaut.h"
#include "machine/FichierConfig.h"
#include "modele/EtatPartage.h"

namespace quelor {
namespace {

using C = ConfigMachine;

QFont PoliceFeuille() { return Police(QStringLiteral("MS Sans Serif"), 8.25, true); }
QFont PoliceBouton() { return Police(QStringLiteral("MS Sans Serif"), 8.25); }

const Qt::Alignment kDroite = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment kGauche = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment kCentre = Qt::AlignCenter;

}  // namespace

// Converts twips to pixels at 15 twips a pixel, rounded to the nearest: 5520 gives 368, 285 gives
// 19 and 112 gives 7.
int Twips(int t) { return static_cast<int>(std::lround(t / 15.0)); }

// ---------------------------------------------------------------------------------------------

DialogueConfig::DialogueConfig(const QString& nom, const QString& legende, int largeur, int hauteur,
                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(nom);
  setWindowTitle(legende);
  setFont(PoliceFeuille());
  // The size is given in twips and fixed; AjusteLargeur may still widen it once the children
  // exist.
  setFixedSize(Twips(largeur), Twips(hauteur));
}

// Escape is swallowed so it cannot reject the dialog; a page is then left only through its buttons
// or the close box. Every other key goes on to QDialog.
void DialogueConfig::keyPressEvent(QKeyEvent* evenement) {
  if (evenement->key() == Qt::Key_Escape) {
    evenement->accept();
    return;
  }
  QDialog::keyPressEvent(evenement);
}

// The parent is passed in, so a label can sit inside a group box, with its twip coordinates
// relative to that box.
QLabel* DialogueConfig::AjouteLabel(QWidget* dans, const QString& nom, const QString& texte, int x,
                                    int y, int l, int h, Qt::Alignment alignement) {
  auto* label = new QLabel(texte, dans);
  label->setObjectName(nom);
  label->setGeometry(Twips(x), Twips(y), Twips(l), Twips(h));
  label->setAlignment(alignement);
  return label;
}

void DialogueConfig::AjusteLargeur() {
  const auto titre = [](const QWidget* w) { return w->property("titreCentre").toBool(); };
  // k starts at 1, so a layout that fits is never shrunk. The loop takes the largest ratio of
  // sizeHint width to actual width among labels and buttons. It skips centred titles, and widgets
  // of zero width, whose ratio would divide by zero.
  double k = 1;
  for (QWidget* w : findChildren<QWidget*>()) {
    if (titre(w) || w->width() <= 0) continue;
    if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w))
      k = std::max(k, w->sizeHint().width() / static_cast<double>(w->width()));
  }
  // Capped at 2, so a text that needs more than twice its width stays clipped.
  k = std::min(k, 2.0);
  if (k > 1) {
    // findChildren is recursive, so widgets inside a group box scale within their box, which
    // scales as well; child windows keep their geometry.
    for (QWidget* w : findChildren<QWidget*>()) {
      if (titre(w) || w->isWindow()) continue;
      const QRect g = w->geometry();
      // Only x and width are scaled: with k = 1.2, a box at x 176 and 49 px wide moves to 211 and
      // grows to 59, while y and height stay.
      w->setGeometry(static_cast<int>(std::lround(g.x() * k)), g.y(), static_cast<int>(std::lround(g.width() * k)),
                     g.height());
    }
    // The dialog widens by the same factor: 479 px becomes 575 with k = 1.2.
    setFixedSize(static_cast<int>(std::lround(width() * k)), height());
  }
  // Titles are re-centred on the final width even when nothing was widened.
  for (QWidget* w : findChildren<QWidget*>())
    if (titre(w)) w->move(std::max(0, (width() - w->width()) / 2), w->y());
}

QPushButton* DialogueConfig::AjouteBouton(const QString& nom, const QString& texte, int x, int y,
                                          int l, int h) {
  // Buttons are always children of the dialog itself, so their twip coordinates are dialog
  // coordinates.
  auto* bouton = new QPushButton(texte, this);
  bouton->setObjectName(nom);
  bouton->setFont(PoliceBouton());
  bouton->setGeometry(Twips(x), Twips(y), Twips(l), Twips(h));
  // None of the buttons is the default one.
  bouton->setAutoDefault(false);
  bouton->setDefault(false);
  return bouton;
}

// ---------------------------------------------------------------------------------------------

FrmDefFCT::FrmDefFCT(Contexte& ctx, QWidget* parent)
    : DialogueConfig(QStringLiteral("frmdefFCT"), QStringLiteral("Création d'une configuration machine"),
                     5520, 4080, parent),
      ctx_(ctx) {
  auto* cadre = new QGroupBox(QStringLiteral("Choix des paramètres à défaut"), this);
  cadre->setObjectName(QStringLiteral("Frame1"));
  cadre->setGeometry(Twips(480), Twips(600), Twips(4695), Twips(2655));
  const char* const legendes[kNbJeuxDefaut] = {"CNC NUM 750 - 760 TR", "CNC NUM 1020 - 1040 -1060 TR",
                                         "CNC NUM TPLUS Light ISO",
                                         "CNC FANUC Série 0T - 1T - 10T - 11T - 15 T",
                                         "CNC FAGOR Conventional Plus"};
  // Options are numbered from 1. Option n stands for set n and sits 360 twips (24 px) below the
  // previous one.
  for (int n = 1; n <= kNbJeuxDefaut; ++n) {
    auto* option = new QRadioButton(QString::fromUtf8(legendes[n - 1]), cadre);
    option->setObjectName(QStringLiteral("Option%1").arg(n));
    option->setGeometry(Twips(360), Twips(480 + 360 * (n - 1)), Twips(4215), Twips(255));
    // toggled fires false on the option losing the check and true on the new one, and only the
    // true call writes. JeuDefautFCT therefore follows the last selected option at once, not on
    // OK.
    connect(option, &QRadioButton::toggled, this, [this, n](bool choisi) {
      if (choisi) ctx_.etat.JeuDefautFCT = static_cast<std::int16_t>(n);
    });
    options_.push_back(option);
  }
  connect(AjouteBouton(QStringLiteral("Command1"), QStringLiteral("&OK"), 720, 3600, 1215, 375),
          &QPushButton::clicked, this, [this] { accept(); });
  // This button raises Annulation, which the creation chain reads once the dialog returns, and
  // then restores the record.
  connect(AjouteBouton(QStringLiteral("Command2"), QStringLiteral("&Annuler"), 2280, 3600, 1335, 375),
          &QPushButton::clicked, this, [this] {
            ctx_.etat.Annulation = 1;
            reject();
          });
  // Shows the help box; the dialog stays open.
  connect(AjouteBouton(QStringLiteral("Command3"), QStringLiteral("Ai&de"), 3960, 3600, 1095, 375),
          &QPushButton::clicked, this, [this] {
            ctx_.plateforme.Message(
                "Choisir un type de paramètres à défaut\rpour créer un fichier de configuration "
                "machine\r\rLes paramètres peuvent être modifiés par la suite.",
                "Aide sur la création d'un fichier machine", Icone::Information);
          });
  // Runs after every child exists, so the ratios cover all of them.
  AjusteLargeur();
}

// ---------------------------------------------------------------------------------------------

PageConfigMachine::PageConfigMachine(Contexte& ctx, const QString& nom, const QString& legende,
                                     int largeur, int hauteur, QWidget* parent)
    : DialogueConfig(nom, legende, largeur, hauteur, parent), ctx_(ctx), anneau_(new AnneauFocus(this)) {}

// n is 1-based, in the order AjouteBoite created the boxes, and an out-of-range n gives nullptr.
// The constructors' Boite(1)->setFocus() relies on each page having at least one box.
ChampTexte* PageConfigMachine::Boite(int n) const {
  if (n < 1 || n > static_cast<int>(boites_.size())) return nullptr;
  return boites_[static_cast<std::size_t>(n - 1)].champ;
}

void PageConfigMachine::AjouteTitre(const QString& nom, const QString& titre, int y, double taille) {
  auto* label = new QLabel(titre, this);
  label->setObjectName(nom);
  label->setFont(Police(QStringLiteral("MS Sans Serif"), taille, true, true));
  label->setAlignment(kCentre);
  // The label is fitted to its text before centring, so the centring uses its real width;
  // AjusteLargeur centres it again after any widening.
  label->adjustSize();
  // Centred over the page, whatever the length of the configuration's name.
  label->setProperty("titreCentre", true);
  label->move(std::max(0, (width() - label->width()) / 2), Twips(y));
}

ChampTexte* PageConfigMachine::AjouteBoite(ChampConfig champ, int x, int y, int l, bool cyan) {
  auto* boite = new ChampTexte(this);
  // The number in the name is the box's 1-based position, the same index that Boite takes.
  boite->setObjectName(QStringLiteral("Text%1").arg(boites_.size() + 1));
  // Every box is 285 twips (19 px) high.
  boite->setGeometry(Twips(x), Twips(y), Twips(l), Twips(285));
  boite->DefinitCouleur(cyan ? kCyanClair : kVertClair);
  ConfigMachine& c = ctx_.etat.config;
  // The member's type picks the editing rule: strings take free text, and floats take a signed
  // decimal of at most 9 characters. Any other type takes digits only, at most 5 characters, so up
  // to 99999 can be typed, above the 16-bit range that Stocke enforces.
  std::visit(
      [&](auto membre) {
        using T = std::decay_t<decltype(c.*membre)>;
        if constexpr (std::is_same_v<T, std::string>) {
          // Written between double quotes in the file.
          boite->DefinitTexteLibre(true);
          boite->setText(Q(c.*membre));
        } else if constexpr (std::is_same_v<T, float>) {
          boite->DefinitCaracteres(kDecimalSigne);
          boite->setMaxLength(9);
          boite->setText(Q(TexteNombre(c.*membre)));
        } else {
          boite->DefinitCaracteres(kChiffres);
          boite->setMaxLength(5);
          boite->setText(Q(TexteNombre(static_cast<int>(c.*membre))));
        }
      },
      champ);
  // Boxes join anneau_ in creation order, and the constructors rely on that order for the ring.
  anneau_->Ajoute(boite);
  boites_.push_back({boite, champ});
  return boite;
}

bool PageConfigMachine::Stocke() {
  // Every speed is checked before anything is stored, so a refused value leaves the record whole.
  for (const BoiteLiee& b : boites_) {
    // Only 16-bit members are checked. A value such as 40000, or any text that VersEntier16
    // rejects, shows the box, selects that field with the cursor in it and returns before anything
    // is stored or written.
    if (!std::holds_alternative<std::int16_t C::*>(b.lien)) continue;
    if (!VersEntier16(ValeurTexte(S(b.champ->text())))) {
      ctx_.plateforme.Message("Valeur trop grande : 32767 maximum.", "Erreur", Icone::Critique);
      b.champ->setFocus();
      b.champ->selectAll();
      return false;
    }
  }
  ConfigMachine& c = ctx_.etat.config;
  // In this second pass VersEntier16 cannot fail, because the same texts passed the check above;
  // float boxes go through ValeurTexte and are narrowed to float.
  for (const BoiteLiee& b : boites_) {
    const std::string texte = S(b.champ->text());
    std::visit(
        [&](auto membre) {
          using T = std::decay_t<decltype(c.*membre)>;
          if constexpr (std::is_same_v<T, std::string>)
            c.*membre = texte;
          else if constexpr (std::is_same_v<T, float>)
            c.*membre = static_cast<float>(ValeurTexte(texte));
          else
            c.*membre = *VersEntier16(ValeurTexte(texte));
        },
        b.lien);
  }
  // This result decides whether a storing button leaves the page: after a failed write, the record
  // already holds the new values but the page stays open.
  return SauveConfigMachine(ctx_.etat, ctx_.plateforme);
}

void PageConfigMachine::Quitte(SortiePage sortie) {
  // sortie_ is set before accept so MontrePageConfig can read it once the modal run returns.
  sortie_ = sortie;
  accept();
}

void PageConfigMachine::Stockant(QPushButton* bouton, SortiePage sortie) {
  connect(bouton, &QPushButton::clicked, this, [this, sortie] {
    // The page is left only when storing and writing succeeded; otherwise it stays open, with the
    // refused box focused or the write failure shown.
    if (Stocke()) Quitte(sortie);
  });
}

void PageConfigMachine::Quittant(QPushButton* bouton, SortiePage sortie) {
  // Leaves without touching the record, so back and cancel drop the edits made on this page.
  connect(bouton, &QPushButton::clicked, this, [this, sortie] { Quitte(sortie); });
}

// ---------------------------------------------------------------------------------------------

FrmOutM::FrmOutM(Contexte& ctx, const QString& titre, QWidget* parent)
    : PageConfigMachine(ctx, QStringLiteral("frmoutM"),
                        QStringLiteral("Fonctions auxiliaires M et gammes de vitesses"), 7185, 6735, parent) {
  // The common title sits at the top (y 0) in 9.75 point.
  AjouteTitre(QStringLiteral("Label35"), titre, 0, 9.75);
  struct Ligne {
    const char* legende;
    std::string C::*champ;
  };
  const Ligne gauche[] = {
      {"Fin du programme :", &C::MFinProg},
      {"Rotation broche sens Horaire :", &C::MBrocheHoraire},
      {"Rotation broche sens Trigo :", &C::MBrocheTrigo},
      {"Arrêt rotation broche :", &C::MArretBroche},
      {"Changement outil :", &C::MChangeOutil},
      {"Mise en route arrosage :", &C::MArrosage},
      {"Arrêt arrosage :", &C::MArretArrosage},
      {"Avance contre pointe :", &C::MAvanceContrePointe},
      {"Recul contre pointe :", &C::MReculContrePointe},
      {"Indexation broche de tournage :", &C::MIndexBroche},
      {"Serrage du mandrin :", &C::MSerrageMandrin},
      {"Desserrage du mandrin :", &C::MDesserrageMandrin},
  };
  const Ligne droite[] = {
      {"Validation des potentiomètres F-S :", &C::MValidPotentiometres},
      {"Inhibition des potentiomètres F-S :", &C::MInhibPotentiometres},
      {"Arrêt optionnel du programme :", &C::MArretOptionnel},
      {"Gamme de fraisage (Axe C O.T.) :", &C::MGammeFraisage},
      {"Moteur en broche de tournage :", &C::MMoteurTournage},
      {"Moteur broche en fraisage Axe C :", &C::MMoteurFraisage},
      {"Moteur fraisage en sens Horaire :", &C::MFraisageHoraire},
      {"Moteur fraisage en sens Trigo :", &C::MFraisageTrigo},
      {"Arret broche de fraisage et tour.. :", &C::MArretFraisage},
  };
  // n runs from 1 to 21 across both columns and numbers the labels. The left column sits at y =
  // 360 n, from 360 to 4320 twips.
  int n = 1;
  for (const Ligne& l : gauche) {
    const int y = 360 * n;
    AjouteLabel(this, QStringLiteral("Label%1").arg(n), QString::fromUtf8(l.legende), 120, y, 2415, 255, kDroite);
    AjouteBoite(l.champ, 2640, y, 735);
    ++n;
  }
  for (const Ligne& l : droite) {
    // The right column restarts at the top: n = 13 gives y 360 and n = 21 gives 3240.
    const int y = 360 * (n - 12);
    AjouteLabel(this, QStringLiteral("Label%1").arg(n), QString::fromUtf8(l.legende), 3480, y, 2535, 255, kDroite);
    AjouteBoite(l.champ, 6120, y, 735);
    ++n;
  }

  const QFont entete = Police(QStringLiteral("MS Sans Serif"), 8.25, true, true);
  AjouteLabel(this, QStringLiteral("Label34"), QStringLiteral("Gammes de vitesses"), 120, 4680, 2055, 255, kDroite)
      ->setFont(entete);
  AjouteLabel(this, QStringLiteral("Label32"), QStringLiteral("Mini"), 4080, 4680, 735, 255, kCentre)->setFont(entete);
  AjouteLabel(this, QStringLiteral("Label33"), QStringLiteral("Maxi"), 4920, 4680, 735, 255, kCentre)->setFont(entete);

  // The three arrays are indexed by range, from 0 to 4.
  std::string C::*const codes[] = {&C::MGamme1, &C::MGamme2, &C::MGamme3, &C::MGamme4, &C::MGamme5};
  std::int16_t C::*const minis[] = {&C::GammeMini1, &C::GammeMini2, &C::GammeMini3, &C::GammeMini4,
                                    &C::GammeMini5};
  std::int16_t C::*const maxis[] = {&C::GammeMaxi1, &C::GammeMaxi2, &C::GammeMaxi3, &C::GammeMaxi4,
                                    &C::GammeMaxi5};
  for (int g = 0; g < 5; ++g) {
    const int y = 4920 + 360 * g;
    // Labels 22 to 26 name the range codes and labels 27 to 31 the speed rows. The ordinal reads
    // "1 ère" for the first range and "2 ème" onward for the others.
    AjouteLabel(this, QStringLiteral("Label%1").arg(22 + g),
                QStringLiteral("%1 %2 gamme de vitesse :").arg(g + 1).arg(g == 0 ? QStringLiteral("ère") : QStringLiteral("ème")),
                120, y, 1935, 255, kDroite);
    AjouteBoite(codes[g], 2160, y, 735, true);
    AjouteLabel(this, QStringLiteral("Label%1").arg(27 + g), QStringLiteral("Gamme %1 :").arg(g + 1), 3240, y, 855,
                255, kDroite);
  }
  // The speeds come after the five codes in the ring, minimum then maximum of each range.
  for (int g = 0; g < 5; ++g) {
    const int y = 4920 + 360 * g;
    // The minimum and maximum boxes sit under the Mini and Maxi headers, at x 4080 and 4920.
    AjouteBoite(minis[g], 4080, y, 735, true);
    AjouteBoite(maxis[g], 4920, y, 735, true);
  }

  // Forward and Valider store and write first, while Annuler leaves without storing.
  Stockant(AjouteBouton(QStringLiteral("Command1"), QStringLiteral("&Fonctions G >"), 5880, 5160, 1215, 375),
           SortiePage::Suivant);
  Stockant(AjouteBouton(QStringLiteral("Command2"), QStringLiteral("&Valider"), 5880, 5640, 1215, 375),
           SortiePage::Valider);
  Quittant(AjouteBouton(QStringLiteral("Command3"), QStringLiteral("&Annuler"), 5880, 6120, 1215, 375),
           SortiePage::Annuler);
  AjusteLargeur();
  // The cursor starts in the first box, the end-of-program code.
  Boite(1)->setFocus();
}

// ---------------------------------------------------------------------------------------------

FrmOutG::FrmOutG(Contexte& ctx, const QString& titre, QWidget* parent)
    : PageConfigMachine(ctx, QStringLiteral("frmoutG"), QStringLiteral("Fonctions principales G"), 7230, 7035,
                        parent) {
  AjouteTitre(QStringLiteral("Label35"), titre, 0, 9.75);
  struct Ligne {
    const char* legende;
    std::string C::*champ;
  };
  const Ligne lignes[] = {
      {"Interpolation linéaire en rapide :", &C::GRapide},
      {"Interpolation linéaire en travail :", &C::GTravail},
      {"Interpolation circulaire sens Horaire :", &C::GCercleHoraire},
      {"Interpolation circulaire sens Trigo :", &C::GCercleTrigo},
      {"Temporisation :", &C::GTempo},
      {"Annulation de la prise de correction :", &C::GAnnulCorrection},
      {"Correction à gauche du profil :", &C::GCorrectionGauche},
      {"Correction à droite du profil :", &C::GCorrectionDroite},
      {"Programmation / Origine machine :", &C::GOrigineMachine},
      {"Programmation en coordonnées abs :", &C::GAbsolu},
      {"Limitation de la vitesse de broche :", &C::GLimiteBroche},
      {"Saut de séquence avec retour :", &C::GSautAvecRetour},
      {"Saut de séquence sans retour :", &C::GSautSansRetour},
      {"Avance travail en mm/mn :", &C::GAvanceMinute},
      {"Avance travail en mm/Tour :", &C::GAvanceTour},
      {"Vitesse de coupe constante :", &C::GVcConstante},
      {"Vitesse de rotation en Tour/mn :", &C::GTourMinute},
      {"Décalage de l'origine programme :", &C::GDecalageOrigine},
      {"Annulation des cycles d'usinage :", &C::GAnnulCycle},
      {"Cycle de filetage :", &C::GFiletage},
      {"Cycle d'ébauche paraxial :", &C::GEbaucheParaxiale},
      {"Cycle d'ébauche transversal :", &C::GEbaucheTransversale},
      {"Cycle d'ébauche et de poche :", &C::GEbauchePoche},
      {"Cycle d'ébauche de forme :", &C::GEbaucheForme},
      {"Cycle de gorge ou de poche :", &C::GGorgePoche},
      {"Cycle de défonçage (gorge) :", &C::GDefoncage},
      {"Cycle de pointage / centrage :", &C::GPointage},
      {"Cycle de perçage débourrage :", &C::GPercageDebourrage},
      {"Cycle de perçage bris de copeaux :", &C::GPercageBrisCopeaux},
      {"Cycle de taraudage :", &C::GTaraudage},
      {"Orientation axe outil (O.T. axe C ):", &C::GOrientationAxe},
      {"Programmation coord. Polaires :", &C::GPolaire},
      {"Programmation coord. Cartésien. :", &C::GCartesien},
      {"Programmation coord. Cylindriq. :", &C::GCylindrique},
  };
  int n = 1;
  for (const Ligne& l : lignes) {
    // The first 18 rows fill the left column; the other 16 restart at the top, with n = 19 giving
    // y 360.
    const bool gaucheColonne = n <= 18;
    const int y = 360 * (gaucheColonne ? n : n - 18);
    // Row 29 gets a label 120 twips wider that starts 120 further left. Both forms end at 6255
    // twips, so the right edges stay in line.
    const int xLabel = gaucheColonne ? 120 : (n == 29 ? 3720 : 3840);
    const int lLabel = gaucheColonne ? 2655 : (n == 29 ? 2535 : 2415);
    AjouteLabel(this, QStringLiteral("Label%1").arg(n), QString::fromUtf8(l.legende), xLabel, y, lLabel, 255,
                kDroite);
    AjouteBoite(l.champ, gaucheColonne ? 2880 : 6360, y, 735);
    ++n;
  }

  // Going back to M stores nothing, while Divers and Valider store and write first.
  Quittant(AjouteBouton(QStringLiteral("Command4"), QStringLiteral("< Fonctions &M"), 3840, 6120, 1335, 375),
           SortiePage::Precedent);
  Stockant(AjouteBouton(QStringLiteral("Command1"), QStringLiteral("&Divers... >"), 5280, 6120, 1095, 375),
           SortiePage::Suivant);
  Stockant(AjouteBouton(QStringLiteral("Command3"), QStringLiteral("&Valider"), 3840, 6600, 1335, 375),
           SortiePage::Valider);
  Quittant(AjouteBouton(QStringLiteral("Command2"), QStringLiteral("&Annuler"), 5280, 6600, 1095, 375),
           SortiePage::Annuler);
  AjusteLargeur();
  Boite(1)->setFocus();
}

// ---------------------------------------------------------------------------------------------

FrmOutD::FrmOutD(Contexte& ctx, const QString& titre, QWidget* parent)
    : PageConfigMachine(ctx, QStringLiteral("frmoutD"), QStringLiteral("Configuration machine : Paramètres divers"),
                        6525, 5775, parent) {
  // The title sits lower (y 120) and smaller than on the other two pages.
  AjouteTitre(QStringLiteral("label12"), titre, 120, 8.25);

  AjouteLabel(this, QStringLiteral("Label1"), QStringLiteral("Lignes d'initialisation en début de programme : "), 240,
              480, 3255, 255, kGauche);
  // Boxes are added in reading order (initialisation lines, change point, speed limit, questions),
  // so Boite(1) is the first initialisation line.
  AjouteBoite(&C::LigneInit1, 240, 720, 3135);
  AjouteBoite(&C::LigneInit2, 240, 1080, 3135);

  AjouteLabel(this, QStringLiteral("Label2"), QStringLiteral("Point de changement outil :"), 4200, 480, 2055, 255,
              kGauche);
  AjouteLabel(this, QStringLiteral("Label3"), QStringLiteral("Suivant l'axe X :"), 4200, 720, 1215, 255, kDroite);
  AjouteLabel(this, QStringLiteral("Label4"), QStringLiteral("Suivant l'axe Z :"), 4200, 1080, 1215, 255, kDroite);
  AjouteBoite(&C::XChangeOutil, 5520, 720, 855);
  AjouteBoite(&C::ZChangeOutil, 5520, 1080, 855);

  AjouteLabel(this, QStringLiteral("Label5"),
              QStringLiteral("Limitation de la fréquence de rotation de la broche en Tour /mn :"), 720, 1440, 4695,
              255, kDroite);
  AjouteBoite(&C::VitesseBrocheMaxi, 5520, 1440, 855);

  AjouteLabel(this, QStringLiteral("Label6"),
              QStringLiteral("Paramétrage des lignes de commentaire de début de programme"), 360, 1920, 6135, 255,
              kGauche)
      ->setFont(Police(QStringLiteral("MS Sans Serif"), 9.75, false, true));
  std::string C::*const questions[] = {&C::Question1, &C::Question2, &C::Question3, &C::Question4, &C::Question5};
  for (int q = 0; q < 5; ++q) {
    // The question rows start at y 2280 and step 360 twips, with labels 7 to 11.
    const int y = 2280 + 360 * q;
    AjouteLabel(this, QStringLiteral("Label%1").arg(7 + q), QStringLiteral("Question ligne %1 :").arg(q + 1), 360, y,
                1335, 255, kDroite);
    AjouteBoite(questions[q], 1800, y, 2655);
  }

  auto* cadre = new QGroupBox(QStringLiteral("Démarrage de la lubrification"), this);
  cadre->setObjectName(QStringLiteral("Frame1"));
  cadre->setGeometry(Twips(480), Twips(4320), Twips(5655), Twips(1335));
  auto* option1 = new QRadioButton(QStringLiteral("Démarrer la lubrification au point de changement outil"), cadre);
  option1->setObjectName(QStringLiteral("Option1"));
  option1->setGeometry(Twips(480), Twips(360), Twips(4935), Twips(375));
  auto* option2 = new QRadioButton(QStringLiteral("Démarrer la lubrification au point d'approche"), cadre);
  option2->setObjectName(QStringLiteral("Option2"));
  option2->setGeometry(Twips(480), Twips(720), Twips(5055), Twips(375));
  // A selection, the page's own included, reaches the record at once.
  connect(option1, &QRadioButton::toggled, this, [this](bool choisi) {
    if (choisi) ctx_.etat.config.DepartArrosage = 1;
  });
  // Both handlers are connected before the initial check below, which fires one of them, so a
  // record holding any value other than 1 becomes 2 as the page opens.
  connect(option2, &QRadioButton::toggled, this, [this](bool choisi) {
    if (choisi) ctx_.etat.config.DepartArrosage = 2;
  });
  (ctx_.etat.config.DepartArrosage == 1 ? option1 : option2)->setChecked(true);

  // This page has no forward button. Valider stores and writes, while Annuler and the return to G
  // store no box; the lubrication choice is already in the record either way.
  Stockant(AjouteBouton(QStringLiteral("Command1"), QStringLiteral("&Valider"), 5040, 2520, 1335, 375),
           SortiePage::Valider);
  Quittant(AjouteBouton(QStringLiteral("Command2"), QStringLiteral("&Annuler"), 5040, 3000, 1335, 375),
           SortiePage::Annuler);
  Quittant(AjouteBouton(QStringLiteral("Command3"), QStringLiteral("< Fonctions &G"), 5040, 3480, 1335, 375),
           SortiePage::Precedent);
  AjusteLargeur();
  Boite(1)->setFocus();
}

}  // namespace quelor

/*
 * Shows a materials base in a fixed-size window: a list sorted by text, the fourteen fields of the
 * current record, record buttons, a navigator and a button that applies the shown record to the
 * open project. The window runs in three states: no base (form, buttons, list and status bar
 * hidden), consultation (fields locked) and entry (fields open, editing the current record or
 * typing a new one flagged by ajout_). Every move between records first goes through
 * EnregistreEnCours, which writes the shown fields over the current record when they differ; a new
 * record reaches the base only through Actualiser. An empty Type is caught when a field is left,
 * and refusType_ then makes the next guarded command ignore the click that moved the focus.
 */
#include "materials/ui/FrmMateriaux.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

#include "base/Procedures.h"
#include "base/ui/Champs.h"
#include "base/ui/Icones.h"
#include "base/ui/Plateforme.h"
#include "materials/FichierMatiere.h"
#include "materials/ImportAccess.h"
#include "materials/TableMateriaux.h"
#include "modele/EtatPartage.h"

namespace quelor {
namespace {

// One filter serves creating and opening, so a base made by Nouveau carries the extension that the
// opening dialog lists.
const char* const kFiltre = "Materiaux (*.adb)|*.adb";

// The list sorts as the program's list did: without regard to case.
class ItemListe : public QListWidgetItem {
 public:
  using QListWidgetItem::QListWidgetItem;
  // Case decides only between texts equal without it: "Acier" and "acier" compare equal first,
  // then "Acier" goes before, 'A' coming before 'a'.
  bool operator<(const QListWidgetItem& autre) const override {
    const int c = text().compare(autre.text(), Qt::CaseInsensitive);
    return c != 0 ? c < 0 : text() < autre.text();
  }
};

// Pictures of the tool-bar buttons that the main window's bars do not have.
QPixmap ImageEdition(int bouton) {
  // The numbers are those of CreeBarre's buttons; 5, 6 and 8 have their own picture and every
  // other number draws the search-next one, which only 9 reaches there.
  QPixmap image(32, 32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const auto feuille = [&p](const QRectF& r) {
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(r);
    // Ruled lines every 4 pixels from 6 below the top to 3 above the bottom: for the sheet at 3,3
    // of height 20 they fall at 9, 13 and 17.
    for (double y = r.top() + 6; y < r.bottom() - 3; y += 4)
      p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
  };
  const auto loupe = [&p] {
    p.setPen(QPen(QColor(40, 40, 40), 3));
    p.setBrush(QColor(200, 230, 255));
    p.drawEllipse(QRectF(4, 4, 16, 16));
    p.drawLine(QPointF(18, 18), QPointF(28, 28));
  };
  switch (bouton) {
    case 5:  // copy: two records
      feuille(QRectF(3, 3, 16, 20));
      feuille(QRectF(12, 9, 16, 20));
      break;
    case 6:  // paste: a record on its board
      p.setPen(QPen(QColor(90, 60, 20), 1.5));
      p.setBrush(QColor(200, 150, 80));
      p.drawRoundedRect(QRectF(4, 4, 20, 25), 2, 2);
      feuille(QRectF(13, 11, 15, 18));
      break;
    case 8:  // search
      loupe();
      break;
    default:  // search next: the glass and an arrow
      loupe();
      p.setPen(QPen(QColor(0, 120, 0), 3));
      p.drawLine(QPointF(20, 6), QPointF(30, 6));
      p.drawLine(QPointF(26, 2), QPointF(30, 6));
      p.drawLine(QPointF(26, 10), QPointF(30, 6));
      break;
  }
  return image;
}

QPushButton* Bouton(QWidget* parent, const char* nom, const QString& texte) {
  auto* b = new QPushButton(texte, parent);
  b->setObjectName(QString::fromLatin1(nom));
  b->setFont(Police(QStringLiteral("MS Sans Serif"), 8.25));
  // No button is pressed by Enter, which the fields use to move to the next one.
  b->setAutoDefault(false);
  b->setDefault(false);
  return b;
}

// Shared by Nouveau and the Access import, both of which make a new base at the chosen path.
DialogueFichier DialogueNouveau(const EtatPartage& etat) {
  DialogueFichier d;
  d.titre = "Créer un fichier d'adresses";
  d.dossierInitial = etat.environnement.RepDonnees;
  d.nomFichier = "Nouveau.adb";
  d.filtre = kFiltre;
  d.indexFiltre = 1;
  d.enregistrer = true;
  d.confirmeRemplacement = false;  // an existing name has the window's own box
  return d;
}

bool Existe(const std::string& chemin) {
  std::error_code ec;
  // The error code turns a path that cannot be examined into a missing one instead of an
  // exception.
  return std::filesystem::exists(std::filesystem::path(chemin), ec);
}

}  // namespace

// No minimise or maximise button and a fixed size; the parts are stacked as menus, tool bar, list
// beside form, record buttons, then apply button and navigator, then the status bar.
FrmMateriaux::FrmMateriaux(Contexte& ctx)
    : QDialog(ctx.plateforme.Parent(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ctx_(ctx),
      memoire_(ctx.etat.materiaux) {
  setObjectName(QStringLiteral("frmMateriaux"));
  setWindowTitle(QStringLiteral("Materiaux"));
  setFont(Police(QStringLiteral("MS Sans Serif"), 8.25));

  auto* disposition = new QVBoxLayout(this);
  CreeMenus(disposition);
  CreeBarre(disposition);

  liste_ = new QListWidget(this);
  liste_->setObjectName(QStringLiteral("List1"));
  liste_->setSortingEnabled(true);
  liste_->setMinimumWidth(240);
  connect(liste_, &QListWidget::currentRowChanged, this, [this](int ligne) {
    // Clearing the list reports row -1, which has no record to select.
    if (ligne >= 0) SelectionListe();
  });
  frame2_ = CreeFiche();
  auto* milieu = new QHBoxLayout;
  milieu->addWidget(liste_);
  milieu->addWidget(frame2_);
  disposition->addLayout(milieu);

  frame1_ = CreeBoutons();
  disposition->addWidget(frame1_);

  appliquer_ = Bouton(this, "Command1", QStringLiteral("Appliquer au projet en cours..."));
  appliquer_->setToolTip(QStringLiteral("Applique les conditions de coupe pour le projet en cours"));
  connect(appliquer_, &QPushButton::clicked, this, [this] {
    if (!TypeRefuse()) Appliquer();
  });
  auto* bas = new QHBoxLayout;
  bas->addWidget(appliquer_);
  bas->addStretch();
  bas->addWidget(CreeNavigation());
  disposition->addLayout(bas);

  statut_ = new QStatusBar(this);
  statut_->setObjectName(QStringLiteral("StatusBar1"));
  statut_->setSizeGripEnabled(false);
  panneau_ = new QLabel(statut_);
  panneau_->setObjectName(QStringLiteral("Panel1"));
  statut_->addWidget(panneau_, 1);
  disposition->addWidget(statut_);

  // What the modes hide keeps its room, so every other control stays where the user saw it and a
  // click lands on the field it aims at.
  for (QWidget* w : std::initializer_list<QWidget*>{annuler_, frame1_, frame2_, liste_, statut_}) {
    QSizePolicy place = w->sizePolicy();
    place.setRetainSizeWhenHidden(true);
    w->setSizePolicy(place);
  }
  // The size of the window as drawn, whatever shows later.
  setFixedSize(sizeHint());

  // Loading: without the reference base the window stays as drawn, with no base.
  EtatAppliquer();
  // Tooltips are set only when the reference base is installed; without it the window keeps every
  // part shown and Active reports the missing file when first shown.
  if (!FichierExiste(AjouteBackslash(ctx_.etat.environnement.RepProgramme) + "Materiaux.mdb")) return;
  ajouter_->setToolTip(QStringLiteral("Ajouter une fiche"));
  supprimer_->setToolTip(QStringLiteral("Supprimer la fiche en cours"));
  actualiser_->setToolTip(QStringLiteral("Actualiser la liste"));
  modifier_->setToolTip(QStringLiteral("Modifier la fiche en cours"));
  fermer_->setToolTip(QStringLiteral("Quitter Materiaux"));
  // The working base, if any, is opened by Active when the window is first shown.
  ModeAucuneBase();
}

FrmMateriaux::~FrmMateriaux() = default;

void FrmMateriaux::CreeMenus(QVBoxLayout* disposition) {
  auto* barre = new QMenuBar(this);
  const auto action = [this](QMenu* menu, const char* nom, const QString& texte, const QKeySequence& touche,
                             void (FrmMateriaux::*commande)()) {
    QAction* a = menu->addAction(texte);
    a->setObjectName(QString::fromLatin1(nom));
    if (!touche.isEmpty()) a->setShortcut(touche);
    // Menu commands call their method directly, without TypeRefuse, unlike the record buttons.
    connect(a, &QAction::triggered, this, commande);
    return a;
  };
  QMenu* fichier = barre->addMenu(QStringLiteral("&Fichier"));
  fichier->setObjectName(QStringLiteral("Mnu_Fichier"));
  action(fichier, "Mnu_Nouveau", QStringLiteral("&Nouveau"), QKeySequence(QStringLiteral("Ctrl+N")),
         &FrmMateriaux::Nouveau);
  action(fichier, "Mnu_Ouvrir", QStringLiteral("&Ouvrir"), QKeySequence(QStringLiteral("Ctrl+O")),
         &FrmMateriaux::Ouvrir);
  fichier->addSeparator();
  action(fichier, "Mnu_Fermer", QStringLiteral("&Fermer"), QKeySequence(QStringLiteral("Ctrl+F4")),
         &FrmMateriaux::Fermer);
  // Kept to be enabled only while a base is open.
  edition_ = barre->addMenu(QStringLiteral("&Edition"));
  edition_->setObjectName(QStringLiteral("Mnu_Edition"));
  action(edition_, "Mnu_CopieFiche", QStringLiteral("&Copier la fiche en cours"), QKeySequence(Qt::Key_F4),
         &FrmMateriaux::CopieFiche);
  coller_ = action(edition_, "Mnu_CollerFiche", QStringLiteral("Co&ller la sélection dans une nouvelle fiche"),
                   QKeySequence(Qt::Key_F5), &FrmMateriaux::CollerFiche);
  edition_->addSeparator();
  action(edition_, "Mnu_Rechercher", QStringLiteral("&Rechercher"), QKeySequence(Qt::Key_F2),
         &FrmMateriaux::Rechercher);
  suivant_ =
      action(edition_, "Mnu_Suivant", QStringLiteral("&Suivant"), QKeySequence(Qt::Key_F3), &FrmMateriaux::Suivant);
  // Paste and search-next are brought up to date each time the menu opens, from the copy and the
  // search text held in memoire_.
  connect(edition_, &QMenu::aboutToShow, this, &FrmMateriaux::OuvreEdition);
  QMenu* info = barre->addMenu(QStringLiteral("A propos"));
  info->setObjectName(QStringLiteral("Mnu_INFO"));
  action(info, "Mnu_Apropos", QStringLiteral("A propos..."), QKeySequence(), &FrmMateriaux::APropos);
  disposition->setMenuBar(barre);
}

void FrmMateriaux::CreeBarre(QVBoxLayout* disposition) {
  auto* barre = new QToolBar(this);
  barre->setObjectName(QStringLiteral("Toolbar1"));
  barre->setIconSize(QSize(24, 24));
  barre->setMovable(false);
  struct Bouton {
    int numero;
    const char* bulle;
    void (FrmMateriaux::*commande)();
  };
  const Bouton boutons[] = {
      {1, "Nouveau - Nouvelle base de données", &FrmMateriaux::Nouveau},
      {2, "Ouvrir une base de données", &FrmMateriaux::Ouvrir},
      {3, "Fermer", &FrmMateriaux::Fermer},
      {4, nullptr, nullptr},
      {5, "Copier la fiche en cours", &FrmMateriaux::CopieFiche},
      {6, "Coller dans une nouvelle fiche", &FrmMateriaux::CollerFiche},
      {7, nullptr, nullptr},
      {8, "Rechercher une chaîne de caractères dans la liste", &FrmMateriaux::Rechercher},
      {9, "Recherche l'occurence suivante", &FrmMateriaux::Suivant},
      {10, nullptr, nullptr},
      {11, "A Propos", &FrmMateriaux::APropos},
  };
  for (const Bouton& b : boutons) {
    if (!b.bulle) {
      // Separators 4, 7 and 10 still take a name, so every number of the table has an object.
      barre->addSeparator()->setObjectName(QStringLiteral("Bouton%1").arg(b.numero));
      continue;
    }
    QPixmap image;
    switch (b.numero) {
      case 1: image = ImageBarre(1, 2, 32); break;
      case 2: image = ImageBarre(1, 1, 32); break;
      case 3: image = ImageBarre(1, 15, 32); break;
      case 11: image = ImageBarre(1, 14, 32); break;
      default: image = ImageEdition(b.numero); break;
    }
    QAction* a = barre->addAction(QIcon(image), QString());
    a->setObjectName(QStringLiteral("Bouton%1").arg(b.numero));
    a->setToolTip(QString::fromUtf8(b.bulle));
    connect(a, &QAction::triggered, this, b.commande);
    // Paste and search-next are kept to be enabled later by CopieFiche, a found search or
    // OuvreEdition.
    if (b.numero == 6) bouton6_ = a;
    if (b.numero == 9) bouton9_ = a;
  }
  bouton6_->setEnabled(false);
  bouton9_->setEnabled(false);
  disposition->addWidget(barre);
}

QGroupBox* FrmMateriaux::CreeFiche() {
  auto* cadre = new QGroupBox(QStringLiteral("Fiche matériau"), this);
  cadre->setObjectName(QStringLiteral("Frame2"));
  QFont gras = font();
  gras.setBold(true);
  cadre->setFont(gras);
  // Locked until ModeSaisie opens it.
  cadre->setEnabled(false);
  auto* grille = new QGridLayout(cadre);

  annuler_ = Bouton(cadre, "CmdAnnul", QStringLiteral("&Annuler"));
  annuler_->hide();
  connect(annuler_, &QPushButton::clicked, this, [this] {
    if (!TypeRefuse()) Annuler();
  });
  grille->addWidget(annuler_, 0, 0, Qt::AlignLeft);

  const auto& table = ChampsMateriau();
  for (int i = 0; i < kNbChampsMateriau; ++i) {
    const ChampMateriau& c = table[static_cast<std::size_t>(i)];
    auto* champ = new ChampTexte(cadre);
    champ->setObjectName(QStringLiteral("txtFields(%1)").arg(i));
    // The group box is bold and its children would inherit that; fields and labels take the
    // window's plain font back.
    champ->setFont(font());
    champ->DefinitCouleur(c.texte ? kCyanClair : kVertClair);
    if (c.texte)
      champ->DefinitTexteLibre(true);  // the double quote cannot stand in the material file
    else
      champ->DefinitCaracteres(QString::fromLatin1(c.caracteres));
    // Typing is limited to the field's entry length; storing cuts again to the column size.
    champ->setMaxLength(c.longueurSaisie);
    champ->installEventFilter(this);
    // Any change of text hides Cancel, including a refill by RemplitChamps, so Cancel is offered
    // only while the fields still show the record.
    connect(champ, &QLineEdit::textChanged, annuler_, &QWidget::hide);
    champs_[static_cast<std::size_t>(i)] = champ;
    auto* etiquette = new QLabel(QString::fromUtf8(c.etiquette), cadre);
    etiquette->setObjectName(QStringLiteral("Label%1").arg(i));
    etiquette->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    etiquette->setBuddy(champ);
    etiquette->setFont(font());
    // Type and designation span three columns on rows 1 and 2; row 0 holds Cancel and row 3 the
    // two column heads.
    if (i < 2) {
      grille->addWidget(etiquette, i + 1, 0);
      grille->addWidget(champ, i + 1, 1, 1, 3);
      continue;
    }
    // Speeds on the left under "m/mn", feeds on the right under "mm/Tr"; threading and tapping
    // have no feed and take the left column of the last two rows.
    const int ligne = i < 12 ? 4 + (i - 2) / 2 : 9 + (i - 12);
    const int colonne = i < 12 && i % 2 == 1 ? 2 : 0;
    grille->addWidget(etiquette, ligne, colonne);
    grille->addWidget(champ, ligne, colonne + 1);
    champ->setFixedWidth(70);
  }
  const auto tete = [&](const QString& texte, int colonne) {
    auto* l = new QLabel(texte, cadre);
    l->setObjectName(colonne == 1 ? QStringLiteral("LabelVitesses") : QStringLiteral("LabelAvances"));
    l->setFont(gras);
    l->setAlignment(Qt::AlignCenter);
    // A label paints its background colour only when it fills its background.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(255, 0, 0));
    l->setPalette(p);
    grille->addWidget(l, 3, colonne);
  };
  tete(QStringLiteral("m/mn"), 1);
  tete(QStringLiteral("mm/Tr"), 3);
  return cadre;
}

QGroupBox* FrmMateriaux::CreeBoutons() {
  auto* cadre = new QGroupBox(this);
  cadre->setObjectName(QStringLiteral("Frame1"));
  auto* ligne = new QHBoxLayout(cadre);
  ajouter_ = Bouton(cadre, "cmdAdd", QStringLiteral("&Ajouter"));
  supprimer_ = Bouton(cadre, "cmdDelete", QStringLiteral("&Supprimer"));
  actualiser_ = Bouton(cadre, "cmdRefresh", QStringLiteral("A&ctualiser"));
  modifier_ = Bouton(cadre, "cmdUpdate", QStringLiteral("&Modifier"));
  fermer_ = Bouton(cadre, "cmdClose", QStringLiteral("&Fermer"));
  const auto relie = [this](QPushButton* b, auto commande) {
    connect(b, &QPushButton::clicked, this, [this, commande] {
      // A click that moved the focus out of an empty Type is swallowed here, once.
      if (!TypeRefuse()) (this->*commande)();
    });
  };
  relie(ajouter_, &FrmMateriaux::Ajouter);
  relie(supprimer_, &FrmMateriaux::Supprimer);
  relie(actualiser_, &FrmMateriaux::Actualiser);
  relie(modifier_, &FrmMateriaux::Modifier);
  relie(fermer_, &FrmMateriaux::Fermer);
  for (QPushButton* b : {ajouter_, supprimer_, actualiser_, modifier_, fermer_}) ligne->addWidget(b);
  return cadre;
}

QWidget* FrmMateriaux::CreeNavigation() {
  auto* navigation = new QWidget(this);
  navigation->setObjectName(QStringLiteral("Data1"));
  navigation_ = navigation;
  auto* ligne = new QHBoxLayout(navigation);
  ligne->setContentsMargins(0, 0, 0, 0);
  ligne->setSpacing(0);
  struct Fleche {
    const char* nom;
    Qt::ArrowType fleche;
    const char* texte;
  };
  const Fleche fleches[] = {{"Data1Premier", Qt::NoArrow, "|<"},
                            {"Data1Precedent", Qt::LeftArrow, nullptr},
                            {"Data1Suivant", Qt::RightArrow, nullptr},
                            {"Data1Dernier", Qt::NoArrow, ">|"}};
  std::array<QToolButton*, 4> boutons{};
  for (std::size_t k = 0; k < boutons.size(); ++k) {
    auto* b = new QToolButton(navigation);
    b->setObjectName(QString::fromLatin1(fleches[k].nom));
    if (fleches[k].texte)
      b->setText(QString::fromLatin1(fleches[k].texte));
    else
      b->setArrowType(fleches[k].fleche);
    boutons[k] = b;
  }
  legendeNavigation_ = new QLabel(navigation);
  legendeNavigation_->setObjectName(QStringLiteral("Data1Legende"));
  legendeNavigation_->setFrameShape(QFrame::Panel);
  legendeNavigation_->setFrameShadow(QFrame::Sunken);
  legendeNavigation_->setMinimumWidth(260);
  // One line high whatever room the window leaves it (without a base most of the window is hidden).
  legendeNavigation_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  ligne->addWidget(boutons[0]);
  ligne->addWidget(boutons[1]);
  ligne->addWidget(legendeNavigation_, 1);
  ligne->addWidget(boutons[2]);
  ligne->addWidget(boutons[3]);
  connect(boutons[0], &QToolButton::clicked, this, [this] { Deplace(0); });
  // position_ - 1 may be -1 and position_ + 1 past the end; Deplace clamps both.
  connect(boutons[1], &QToolButton::clicked, this, [this] { Deplace(position_ - 1); });
  connect(boutons[2], &QToolButton::clicked, this, [this] { Deplace(position_ + 1); });
  // With no base the last record is taken as 0.
  connect(boutons[3], &QToolButton::clicked, this, [this] { Deplace(table_ ? table_->Nombre() - 1 : 0); });
  return navigation;
}

void FrmMateriaux::showEvent(QShowEvent* evenement) {
  QDialog::showEvent(evenement);
  // Only the first showing centres the window and opens the working base.
  if (active_) return;
  active_ = true;
  CentreFeuille(*this);
  Active();
}

// The working-base rule: the reference base must be installed; the user's working base opens by
// itself when there is one.
void FrmMateriaux::Active() {
  const Environnement& env = ctx_.etat.environnement;
  if (!FichierExiste(AjouteBackslash(env.RepProgramme) + "Materiaux.mdb")) {
    ctx_.plateforme.Message("Fichier Materiaux.mdb non trouvé !\rRéinstaller Materiaux.", "Erreur", Icone::Critique);
    return;
  }
  // The working base is the user's Materiaux.adb in the data folder; with none the window stays in
  // the no-base state.
  const auto travail = TrouveFichier(AjouteBackslash(env.RepDonnees) + "Materiaux.adb");
  if (!travail) return;
  ctx_.etat.BaseMateriaux = *travail;
  setWindowTitle(QStringLiteral("Materiaux ") + Q(*travail));
  OuvreBase(*travail);
  // Opening a base always starts the search at the first record.
  ActualPosition = 1;
}

void FrmMateriaux::Fermer() { close(); }

void FrmMateriaux::closeEvent(QCloseEvent* evenement) {
  // The shown record is stored before closing; a new record not yet validated is dropped there.
  EnregistreEnCours();
  QDialog::closeEvent(evenement);
}

void FrmMateriaux::keyPressEvent(QKeyEvent* evenement) {
  // Only the window's commands and its close box end it.
  if (evenement->key() == Qt::Key_Escape) {
    evenement->accept();
    return;
  }
  QDialog::keyPressEvent(evenement);
}

bool FrmMateriaux::eventFilter(QObject* objet, QEvent* evenement) {
  int index = -1;
  for (int i = 0; i < kNbChampsMateriau; ++i)
    if (objet == champs_[static_cast<std::size_t>(i)]) index = i;
  if (index < 0) return QDialog::eventFilter(objet, evenement);
  ChampTexte* champ = champs_[static_cast<std::size_t>(index)];
  switch (evenement->type()) {
    case QEvent::KeyPress: {
      // Any typing in a field ends a pending refusal, so only the click that left the field is
      // swallowed.
      refusType_ = false;
      const int touche = static_cast<QKeyEvent*>(evenement)->key();
      if (touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Down) {
        // Enter, Return and Down go to the next field, from field 13 back to field 0; the key is
        // consumed so the field does not see it.
        champs_[static_cast<std::size_t>((index + 1) % kNbChampsMateriau)]->setFocus(Qt::TabFocusReason);
        return true;
      }
      break;
    }
    case QEvent::MouseButtonPress: refusType_ = false; break;
    case QEvent::InputMethod:  // what dead keys or an input method type comes as no key press
      if (!static_cast<QInputMethodEvent*>(evenement)->commitString().isEmpty()) refusType_ = false;
      break;
    case QEvent::FocusIn:
      // Entering Type again arms the check for its next leaving.
      if (index == 0) retourType_ = false;
      // A field left empty holds a single blank (see QuitteChamp); entering it clears that blank.
      if (champ->text() == QStringLiteral(" ")) champ->setText(QString());
      break;
    case QEvent::FocusOut: QuitteChamp(index, static_cast<QFocusEvent*>(evenement)->reason()); break;
    default: break;
  }
  return QDialog::eventFilter(objet, evenement);
}

void FrmMateriaux::QuitteChamp(int index, Qt::FocusReason raison) {
  // A box or another window taking the focus for a moment is no leaving.
  if (raison == Qt::ActiveWindowFocusReason || raison == Qt::PopupFocusReason) return;
  // Only the open, shown form checks; locking it or changing mode moves focus without a report.
  if (!frame2_->isEnabled() || !frame2_->isVisible()) return;
  ChampTexte* type = champs_[0];
  // One box per leaving: the focus that the box sends back to Type leaves nothing to report.
  if (type->text().isEmpty() && !retourType_) {
    // Leaving any field checks Type, not only leaving Type itself.
    ctx_.plateforme.Message("Saisie obligatoire pour le Type !", "Erreur", Icone::Critique);
    // A mouse click moved the focus: the button it pressed must not act.
    refusType_ = QGuiApplication::mouseButtons() != Qt::NoButton;
    // The focus sent back to Type will itself leave a field; this flag keeps that leaving from a
    // second box.
    retourType_ = true;
    // Deferred to the event loop so that the focus change under way completes before Type takes
    // the focus back.
    QTimer::singleShot(0, type, [type] { type->setFocus(Qt::OtherFocusReason); });
  }
  ChampTexte* champ = champs_[static_cast<std::size_t>(index)];
  // The blank marks a field left empty; RefuseTypeVide trims, so a Type holding only that blank
  // still counts as empty.
  if (champ->text().isEmpty()) champ->setText(QStringLiteral(" "));
}

bool FrmMateriaux::RefuseTypeVide() {
  ChampTexte* type = champs_[0];
  // Type made of blanks is refused like an empty one.
  if (!Trim(S(type->text())).empty()) return false;
  ctx_.plateforme.Message("Saisie obligatoire pour le Type !", "Erreur", Icone::Critique);
  if (!type->hasFocus()) {
    retourType_ = true;  // the field the focus leaves for Type has nothing more to report
    type->setFocus(Qt::OtherFocusReason);
  }
  return true;
}

bool FrmMateriaux::TypeRefuse() {
  // The flag is read once and cleared, so it swallows only the first guarded command after the
  // refusal.
  const bool refuse = refusType_;
  refusType_ = false;
  return refuse;
}

// --- Data-bound form ---

FicheMateriau FrmMateriaux::FicheAffichee() const {
  // The fields as typed, not cut: the cut is made by the base when storing.
  FicheMateriau f;
  for (std::size_t i = 0; i < f.size(); ++i) f[i] = S(champs_[i]->text());
  return f;
}

void FrmMateriaux::RemplitChamps(const FicheMateriau& fiche) {
  // Each refill fires textChanged on the fields and so hides Cancel.
  for (std::size_t i = 0; i < fiche.size(); ++i) champs_[i]->setText(Q(fiche[i]));
}

void FrmMateriaux::AfficheFiche() {
  refusType_ = false;
  // With no base or a position out of range the fields are emptied.
  const bool fiche = table_ && position_ >= 0 && position_ < table_->Nombre();
  RemplitChamps(fiche ? table_->Fiche(position_) : FicheMateriau{});
  // Counter holds the number of records that SelectionListe scans.
  Counter = table_ ? table_->Nombre() : 0;
  // The status bar repeats type and designation of the record just shown.
  panneau_->setText(champs_[0]->text() + QLatin1Char(' ') + champs_[1]->text() + QLatin1Char(' '));
  unsetCursor();
}

void FrmMateriaux::ErreurDonnees() {
  // The base's text follows the colon without a blank.
  ctx_.plateforme.Message("Le gestionnaire d'erreurs des données a rencontré l'erreur:" + table_->Erreur(), "Quelor",
                          Icone::Aucune);
}

void FrmMateriaux::EnregistreEnCours() {
  if (!table_) return;
  // A new record is stored by "A&ctualiser" alone: leaving it any other way (closing the window,
  // opening a base, pasting) drops it, so no record the user never validated lands in the base.
  if (ajout_) {
    ajout_ = false;
    return;
  }
  const FicheMateriau affichee = FicheAffichee();
  // An unchanged record is not written, so moving through the base costs no writes.
  if (position_ < 0 || position_ >= table_->Nombre() || table_->Fiche(position_) == affichee) return;
  if (!table_->Modifie(position_, affichee)) ErreurDonnees();
}

void FrmMateriaux::Deplace(int position) {
  EnregistreEnCours();
  const int n = table_ ? table_->Nombre() : 0;
  // Worked: with 5 records, 7 becomes 4 and -1 becomes 0; with none, min gives -1 and max brings
  // it to 0.
  position_ = std::max(0, std::min(position, n - 1));
  AfficheFiche();
}

void FrmMateriaux::Rafraichit() {
  // The shown edits are stored first, as Relit replaces the records in memory with those of the
  // base.
  EnregistreEnCours();
  if (table_ && !table_->Relit()) ErreurDonnees();
  position_ = 0;
  AfficheFiche();
}

// --- Bases ---

bool FrmMateriaux::OuvreBase(const std::string& chemin) {
  // The shown record is stored into the base still open before table_ is replaced, which closes
  // it.
  EnregistreEnCours();
  table_ = TableMateriaux::Ouvre(chemin);
  if (!table_) {
    // A base that cannot be opened leaves the window with no base; Ouvre gives no reason to
    // report.
    ModeAucuneBase();
    return false;
  }
  legendeNavigation_->setText(Q(chemin));
  // Every base open in the window holds at least one record.
  if (table_->Nombre() == 0 && !table_->Ajoute(FicheMateriau{})) ErreurDonnees();
  position_ = 0;
  AfficheFiche();
  for (QWidget* w : std::initializer_list<QWidget*>{frame2_, frame1_, statut_, liste_}) w->show();
  edition_->setEnabled(true);
  EtatAppliquer();
  // Actualiser fills the list and selects its first row.
  Actualiser();
  return true;
}

void FrmMateriaux::ModeAucuneBase() {
  table_.reset();
  ajout_ = false;
  frame2_->setEnabled(false);
  for (QWidget* w : std::initializer_list<QWidget*>{frame2_, frame1_, statut_, liste_}) w->hide();
  // The list is cleared after the table is gone, so the row -1 it reports finds no record to
  // select.
  liste_->clear();
  legendeNavigation_->clear();
  RemplitChamps(FicheMateriau{});
  edition_->setEnabled(false);
  EtatAppliquer();
}

void FrmMateriaux::EtatAppliquer() {
  // With no base shown there is no record to apply.
  appliquer_->setEnabled(ctx_.etat.projet.ProjetEnMemoire != 0 && table_ != nullptr);
}

void FrmMateriaux::ModeConsultation() {
  refusType_ = false;
  frame2_->setEnabled(false);
  navigation_->setEnabled(true);
  // Every record command is open again; the navigator is restored after entry.
  for (QWidget* w : std::initializer_list<QWidget*>{liste_, ajouter_, supprimer_, actualiser_, modifier_, fermer_})
    w->setEnabled(true);
  annuler_->hide();
}

void FrmMateriaux::ModeSaisie(bool modification) {
  refusType_ = false;
  frame2_->setEnabled(true);
  // Moving to another record would leave a new one: it waits for "A&ctualiser".
  navigation_->setEnabled(modification);
  // Actualiser validates the entry, new record or edit.
  actualiser_->setEnabled(true);
  for (QWidget* w : std::initializer_list<QWidget*>{liste_, ajouter_, supprimer_, modifier_, fermer_})
    w->setEnabled(false);
  annuler_->setVisible(modification);
}

bool FrmMateriaux::CreeBase(const std::string& chemin, const std::vector<FicheMateriau>& fiches) {
  Plateforme& plateforme = ctx_.plateforme;
  // The chosen path is recorded even when creation fails.
  ctx_.etat.BaseMateriaux = chemin;
  // This check gives the user the "open it" advice; CreeBaseMateriaux checks again and refuses
  // too.
  if (Existe(chemin)) {
    plateforme.Message("Le fichier " + chemin + " existe !\r                     Ouvir le fichier.", "Avertissement",
                       Icone::Exclamation);
    return false;
  }
  std::string pourquoi;
  if (CreeBaseMateriaux(chemin, fiches, &pourquoi)) return true;
  plateforme.Message("Erreur lors de l'écriture du fichier " + chemin + "\r" + pourquoi, "Erreur", Icone::Critique);
  return false;
}

void FrmMateriaux::Nouveau() {
  const std::string chemin = ctx_.plateforme.ChoixFichier(DialogueNouveau(ctx_.etat));
  if (chemin.empty() || !CreeBase(chemin, {})) return;
  // The user opens the new base as any other.
  Ouvrir();
  if (!table_) return;
  // OuvreBase has given the empty base one blank record; entry starts on it.
  Modifier();
}

void FrmMateriaux::Ouvrir() {
  EtatPartage& etat = ctx_.etat;
  DialogueFichier d;
  d.titre = "Ouvrir le fichier";
  d.dossierInitial = etat.environnement.RepDonnees;
  d.filtre = kFiltre;
  d.indexFiltre = 1;
  const std::string chemin = ctx_.plateforme.ChoixFichier(d);
  if (chemin.empty()) return;
  // The chosen path is recorded before it is known to exist.
  etat.BaseMateriaux = chemin;
  if (!Existe(chemin)) {
    ctx_.plateforme.Message("Fichier " + chemin + " introuvable !", "Erreur", Icone::Exclamation);
    return;
  }
  // The header decides, whatever the file's extension.
  if (EstBaseAccess(chemin)) {
    ImporteAccess(chemin);
    return;
  }
  OuvreChoisie(chemin);
}

// An Access base is only read, by mdbtools; its records go into a new base of ours.
void FrmMateriaux::ImporteAccess(const std::string& chemin) {
  Plateforme& plateforme = ctx_.plateforme;
  // mdbtools writes the table as CSV; the program is given 30 seconds.
  const SortieProgramme sortie = plateforme.ExecuteProgramme(
      QStringLiteral("mdb-export"), {QFileInfo(Q(chemin)).absoluteFilePath(), QStringLiteral("Materiaux")}, 30000);
  // The program could not start, taken to mean mdbtools is not installed.
  if (!sortie.demarre) {
    plateforme.Message("Base au format Access : installer mdbtools pour l'importer.", "Erreur", Icone::Critique);
    return;
  }
  // A failed or unfinished export, or one that does not fit the fourteen columns, ends the import
  // without a message.
  if (!sortie.termine || sortie.code != 0) return;
  const auto fiches =
      FichesExportees(std::string_view(sortie.sortie.constData(), static_cast<std::size_t>(sortie.sortie.size())));
  if (!fiches) return;
  // The imported records become a new base of ours at a chosen path; the Access file is never
  // written.
  const std::string nouvelle = plateforme.ChoixFichier(DialogueNouveau(ctx_.etat));
  if (nouvelle.empty() || !CreeBase(nouvelle, *fiches)) return;
  OuvreChoisie(nouvelle);
}

void FrmMateriaux::OuvreChoisie(const std::string& chemin) {
  setWindowTitle(QStringLiteral("Matériaux ") + Q(chemin));
  // A base that cannot be opened leaves the window with no base.
  OuvreBase(chemin);
  ActualPosition = 1;
}

// --- Records ---

void FrmMateriaux::Actualiser() {
  // Nothing to validate without a base.
  if (!table_) return;
  if (ajout_) {
    // The Type rule holds even when no field was left (a shortcut, a pasted record).
    if (RefuseTypeVide()) return;
    // Cleared before adding so the store in Rafraichit treats the fields as the current record's,
    // not a new one.
    ajout_ = false;
    // Stored, the new record is the current one; refused, the fields go back to the current one,
    // which must not take the new record's texts.
    if (table_->Ajoute(FicheAffichee())) {
      position_ = table_->Nombre() - 1;
    } else {
      ErreurDonnees();
      AfficheFiche();
    }
  }
  // The current record ends as that of the first list row, since Rafraichit goes back to 0 and row
  // 0 is selected below.
  Rafraichit();
  ModeConsultation();
  // Cleared before the second reading so the list holds only what MAJList adds.
  liste_->clear();
  Rafraichit();
  MAJList();
  SelectionneLigne(0);
  SelectionListe();
  liste_->setFocus();
}

void FrmMateriaux::MAJList() {
  if (!table_) return;
  // Every Deplace stores the shown record, and the move to the last sets Counter before the first
  // is shown.
  Deplace(table_->Nombre() - 1);
  Deplace(0);
  Counter = table_->Nombre();
  // Adding items would otherwise report row changes and run SelectionListe for each.
  const QSignalBlocker bloque(liste_);
  // The list sorts its items, so its rows do not follow record order; SelectionListe finds the
  // record by its text.
  for (int i = 0; i < table_->Nombre(); ++i) liste_->addItem(new ItemListe(Q(TexteListe(table_->Fiche(i)))));
  Deplace(0);
}

// True when a new record was started, which CollerFiche needs before filling it.
bool FrmMateriaux::Ajouter() {
  if (!table_) return false;
  // Edits to the shown record are stored before the fields are blanked for the new one.
  EnregistreEnCours();
  ModeSaisie(false);
  ajout_ = true;
  RemplitChamps(FicheMateriau{});
  champs_[0]->setFocus();
  return true;
}

void FrmMateriaux::Modifier() {
  if (!table_) return;
  ModeSaisie(true);
  champs_[0]->setFocus();
}

void FrmMateriaux::Annuler() {
  // Cancel shows only until the first text change, so the fields still match the record and
  // nothing is reloaded.
  annuler_->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{liste_, ajouter_, supprimer_, modifier_, fermer_})
    w->setEnabled(true);
  actualiser_->setEnabled(false);
  frame2_->setEnabled(false);
  liste_->setFocus();
}

void FrmMateriaux::Supprimer() {
  if (!table_) return;
  Plateforme& plateforme = ctx_.plateforme;
  // A base keeps at least one record, as OuvreBase ensures; the shown edits are still stored.
  if (table_->Nombre() < 2) {
    plateforme.Message("La première fiche ne peut pas être supprimée !\r         Vous ne pouvez que la modifier .",
                       "Avertissement", Icone::Information);
    EnregistreEnCours();
    return;
  }
  // The confirmation names the record as shown in the fields.
  const FicheMateriau f = FicheAffichee();
  if (plateforme.Message("Voulez-vous vraiment supprimer la fiche ?\r" + TexteListe(f), "Supprimer la fiche",
                         Icone::Question, Boutons::OuiNon, 1) != kRepOui)
    return;
  // The engine's failures are passed over here. The next record becomes current; the fields still
  // show the deleted one, which must not be stored over it.
  table_->Supprime(position_);
  // Worked: deleting the last of 3 records at position 2 leaves position 1; AfficheFiche then
  // refills the fields from that record.
  position_ = std::min(position_, table_->Nombre() - 1);
  AfficheFiche();
  Actualiser();
}

void FrmMateriaux::CopieFiche() {
  // The fields as shown, edits not yet stored included.
  memoire_.Copie = FicheAffichee();
  memoire_.FicheCopiee = 1;
  bouton6_->setEnabled(true);
}

void FrmMateriaux::CollerFiche() {
  if (memoire_.FicheCopiee != 1) return;
  if (!Ajouter()) return;
  RemplitChamps(memoire_.Copie);
  // The pasted record is stored at once when its Type is filled; otherwise the Type box shows and
  // entry goes on.
  Actualiser();
}

void FrmMateriaux::OuvreEdition() {
  const bool copie = memoire_.FicheCopiee == 1;
  coller_->setEnabled(copie);
  bouton6_->setEnabled(copie);
  const bool chaine = !memoire_.Chaine.empty();
  suivant_->setEnabled(chaine);
  bouton9_->setEnabled(chaine);
}

// --- List and search ---

void FrmMateriaux::SelectionneLigne(int ligne) {
  // Rows outside the list are ignored, so a saved row index that no longer exists does nothing.
  if (ligne < 0 || ligne >= liste_->count()) return;
  // Setting the row already current reports no change, so the record is selected directly.
  if (liste_->currentRow() == ligne)
    SelectionListe();
  else
    liste_->setCurrentRow(ligne);
}

// The first record, in record order, whose group and designation read as the item becomes current.
void FrmMateriaux::SelectionListe() {
  // Choosing from the list ends any entry: the form and validation are locked.
  frame2_->setEnabled(false);
  actualiser_->setEnabled(false);
  const QListWidgetItem* item = liste_->currentItem();
  if (!item || !table_ || table_->Nombre() == 0) return;
  ChaineARechercher = S(item->text());
  // Counter is set by this move before the scan counts against it.
  Deplace(0);
  ActualPosition = 1;
  int p = 0;
  for (;;) {
    // Two records with the same text select the first in record order.
    ChaineATrouver = TexteListe(table_->Fiche(p));
    if (ChaineATrouver == ChaineARechercher) break;
    ++ActualPosition;
    memoire_.IndexRecherche = liste_->currentRow();
    // Worked: with 2 records and no match, p reaches 1 and ActualPosition 3, so the last record
    // becomes current.
    if (ActualPosition == Counter + 1) break;
    ++p;
  }
  Deplace(p);
}

bool FrmMateriaux::Balayage(int debut, const char* titreEchec) {
  setCursor(Qt::WaitCursor);
  for (int i = debut; i < liste_->count(); ++i) {
    // The window keeps drawing while each row is selected in turn.
    QApplication::processEvents();
    SelectionneLigne(i);
    // The match is made on the record each row selects, group and designation joined.
    if (table_ && position_ < table_->Nombre() && ContientChaine(table_->Fiche(position_), memoire_.Chaine)) {
      unsetCursor();
      memoire_.IndexRecherche = i;
      return true;
    }
  }
  unsetCursor();
  ctx_.plateforme.Message("Chaîne < " + memoire_.Chaine + " > non trouvée", titreEchec, Icone::Information);
  // A failed scan returns to the row the search started from.
  SelectionneLigne(memoire_.IndexRecherche);
  if (liste_->currentRow() >= 0) SelectionListe();
  return false;
}

void FrmMateriaux::Rechercher() {
  const std::string reponse = ctx_.plateforme.Saisie("Entrez la chaîne de caractères à rechercher",
                                                     "Chaîne de caractère à rechercher", memoire_.Chaine);
  // An empty answer, or a cancelled box, changes nothing.
  if (reponse.empty()) return;
  memoire_.Chaine = S(Q(reponse).toLower());
  // The starting row, where a failed search returns.
  memoire_.IndexRecherche = liste_->currentRow();
  liste_->setFocus();
  // Search-next is enabled only once something was found.
  if (Balayage(0, "Rechercher chaîne")) bouton9_->setEnabled(true);
}

// The scan starts after the row of the last hit.
void FrmMateriaux::Suivant() { Balayage(memoire_.IndexRecherche + 1, "Rechercher suivant"); }

// --- Applying and the about box ---

void FrmMateriaux::Appliquer() {
  // Nothing is applied without a base or with no project in memory.
  if (!table_ || ctx_.etat.projet.ProjetEnMemoire == 0) return;
  // The fields as shown are applied, even edits not yet stored.
  AppliqueMatiere(ctx_.etat, ctx_.plateforme, FicheAffichee());
}

void FrmMateriaux::APropos() {
  ctx_.plateforme.Message("Materiaux : Version 1.6.0\r\rBase de donnée pour materiaux en tournage\rpour Quelor",
                          "A propos", Icone::Information);
}

}  // namespace quelor

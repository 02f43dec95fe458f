/*
 * Builds the main window: its menus, three tool bars filled from fixed tables, a title and picture
 * in the centre, and a seven-panel status bar with a clock. Every menu item and tool-bar button
 * runs a command by name through commandes_, which the subsystems fill through DefinitCommande
 * while the constructor runs. For as long as the window lives, the shared Plateforme writes its
 * status text to the first panel and its title to the window. After construction, Charge restores
 * saved bar layouts, sizes the window, loads the settings and applies them to the bars. The first
 * showEvent after Charge then places the title and picture once.
 */
#include "app/ui/Feuille1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>

#include "app/ChargeIni.h"
#include "app/CommandesPrincipales.h"
#include "app/ui/CommandeMirastel.h"
#include "base/ui/Champs.h"
#include "base/ui/Icones.h"
#include "base/ui/Plateforme.h"
#include "contour/ui/CommandesContour.h"
#include "cycles/ui/CommandesCycles.h"
#include "editor/ui/CommandesEditeur.h"
#include "generation/ui/FrmProg.h"
#include "machine/ui/CommandesMachine.h"
#include "materials/ui/Materiaux.h"
#include "modele/EtatPartage.h"
#include "project/ui/CommandesProjet.h"
#include "simulation/ui/CommandesSimulation.h"
#include "utilities/ui/CommandesUtilitaires.h"

namespace quelor {
namespace {

// Each row gives a button key, two texts, an image number and the name of the command it runs; key
// "-" with image 0 is a separator. A command name must match one registered through
// DefinitCommande or the click does nothing.
const std::vector<BoutonBarre> kBarre1 = {
    {"Ouvrir", "Ouvir un projet", "Ouvrir un projet existant", 1, "menuFileItem(2)"},
    {"Créer", "Créer", "Créer un projet", 2, "menuFileItem(1)"},
    {"Supprimer", "Supprimer", "Supprimer un projet", 3, "menuFileItem(5)"},
    {"-", "", "", 0, ""},
    {"Cycles", "Gestion des cycles", "Gestion des cycles d'usinage", 4, "mod_sup_cyc"},
    {"Générer", "Générer", "Générer le programme", 5, "gen_prog"},
    {"Editer", "Edition", "Editer le programme", 6, "edition"},
    {"-", "", "", 0, ""},
    {"Simtraj", "Simuler trajectoire", "Simulation des trajectoires et contours", 7, "simu_cnt"},
    {"Simani", "Simulation animée", "Simulation animée", 8, "simu_ani"},
    {"-", "", "", 0, ""},
    {"Sauve", "Sauver", "Sauvegarde des projets", 9, "mnu_sauver"},
    {"dxf", "Voir DXF", "Voir un dessin .DXF", 10, "mnu_dxf"},
    {"cao", "C.A.O.", "Exécuter le logiciel de C.A.O.", 11, "mnu_cao"},
    {"Calculatrice", "Calculatrice", "Calculatrice", 12, "CAlcul"},
    {"-", "", "", 0, ""},
    {"Aide", "Aide", "Aide", 13, "Somaide"},
    {"Apropos", "A propos", "A propos", 14, "apropos"},
    {"Quitter", "Quitter", "Quitter", 15, "menuFileItem(9)"},
};

// These rows run the same command names as the Cycles menu items, so a click and the menu item
// reach one function.
const std::vector<BoutonBarre> kBarre2 = {
    {"Ebpar", "Ebauche paraxiale", "Ebauche paraxiale", 1, "cyc_ebparax"},
    {"Ebform", "Ebauche de forme", "Ebauche de forme", 2, "cyc_ebforme"},
    {"EbPoche", "Cycle d'ébauche et poche", "Ebauche et poche", 3, "cyc_ebpoche"},
    {"Poche", "Cycle de poche", "Poche / Gorge", 4, "cyc_poche_gorge"},
    {"Defon", "Cycle de défonçage", "Défonçage", 5, "cyc_Defoncage"},
    {"Finition", "Cycle de finition", "Contournage finition", 6, "cyc_cnt_finition"},
    {"Manu", "Opération manuelle", "Opération manuelle", 7, "cyc_op_manu"},
    {"Filet", "Cycle de filetage", "Filetage cylindrique", 8, "cyc_filet"},
    {"Point", "Cycle de pointage", "Pointage / Centrage", 9, "cyc_pointage"},
    {"Perdeb", "Perçage débourrage", "Perçage débourrage", 10, "cyc_perdeb"},
    {"Perbris", "Perçage bris de copeaux", "Perçage bris de copeaux", 11, "cyc_perbris"},
    {"Taraud", "Cycle de taraudage", "Taraudage", 12, "cyc_taraud"},
    {"Butee", "Mise en butée avant", "Mise en butée avant", 13, "cyc_mise_butee"},
    {"TirBar", "Tire barre", "Tire barre", 14, "cyc_tirebarre"},
    {"Scp", "Sortie de contre pointe", "Sortie de contre pointe", 15, "cyc_scp"},
    {"Rcp", "Rentrée de contre pointe", "Rentrée de contre pointe", 16, "cyc_rcp"},
};

const std::vector<BoutonBarre> kBarre3 = {
    {"PointAx", "Pointage Axial", "Pointage Axial", 1, "cyc_point_ax"},
    {"PerdebAx", "Perçage débourrage Axial", "Perçage débourrage Axial", 2, "cyc_perdeb_ax"},
    {"PerbrisAx", "Perçage bris de copeaux Axial", "Perçage bris de copeaux Axial", 3, "cyc_perbris_ax"},
    {"TaraudAx", "Taraudage Axial", "Taraudage Axial", 4, "cyc_tar_ax"},
    {"FraisAx", "Fraisage contournage", "Fraisage Axial", 5, "cyc_fr_ax"},
    {"PointRd", "Pointage Radial", "Pointage Radial", 6, "cyc_point_rd"},
    {"PerdebRd", "Perçage débourrage Radial", "Perçage débourrage Radial", 7, "cyc_perdeb_rd"},
    {"PerbrisRd", "Perçage bris de copreaux Radial", "Perçage bris de copeaux Radial", 8, "cyc_perbris_rd"},
    {"TaraudRd", "Taraudage Radial", "Taraudage Radial", 9, "cyc_tar_rd"},
    {"RainDr", "Rainure droite Radial", "Rainure droite Radiale", 10, "cyc_fr_raindr_rd"},
    {"RainHel", "Rainure hélicoïdale Radiale", "Rainure hélicoïdale Radiale", 11, "cyc_fr_rainhel_rd"},
};

// Background colour of the window, set as its Window palette role.
const QColor kFond(0, 192, 192);

}  // namespace

const std::vector<BoutonBarre>& Feuille1::BoutonsBarre(int barre) const {
  // Any value other than 1 or 2, including 0 or 4, yields the third table.
  return barre == 1 ? kBarre1 : barre == 2 ? kBarre2 : kBarre3;
}

QString Feuille1::TexteRepos() { return Q(kTexteRepos); }

Feuille1::Feuille1(EtatPartage& etat, Plateforme& plateforme, QWidget* parent)
    : QMainWindow(parent), etat_(etat), plateforme_(plateforme), contexte_{etat, plateforme} {
  setObjectName(QStringLiteral("Feuille1"));
  setWindowTitle(QStringLiteral("Quelor Pour Windows"));
  setWindowIcon(QIcon(ImageFenetre()));
  // CustomizeWindowHint is added so that clearing the maximize hint takes effect.
  setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowMaximizeButtonHint);
  setFont(Police(QStringLiteral("MS Sans Serif"), 8.25, true, true));
  QPalette fond = palette();
  fond.setColor(QPalette::Window, kFond);
  setPalette(fond);
  setAutoFillBackground(true);

  // CreeStatut must run before DefinitAffichage, since status text goes to the first panel it
  // creates.
  CreeMenus();
  CreeBarres();
  CreeCentre();
  CreeStatut();

  plateforme_.DefinitParent(this);
  // Status text goes to the first panel and title text to the window title bar.
  plateforme_.DefinitAffichage([this](const QString& t) { EcritStatut(t); },
                               [this](const QString& t) { setWindowTitle(t); });

  // Registration only stores functions by name; the menu actions made above look their command up
  // at each click, so creation order between menus and registrations does not matter.
  EnregistreCommandesProjet(*this);
  EnregistreCommandesMachine(*this);
  EnregistreCommandesCycles(*this);
  EnregistreCommandesContour(*this);
  EnregistreCommandesMateriaux(*this);
  EnregistreCommandesGeneration(*this);
  EnregistreCommandesEditeur(*this);
  EnregistreCommandesUtilitaires(*this);
  EnregistreCommandeMirastel(*this);
  EnregistreCommandesSimulation(*this);
}

Feuille1::~Feuille1() {
  // The display callbacks are cleared first, so later status writes cannot reach the panels being
  // destroyed.
  plateforme_.DefinitAffichage({}, {});
  plateforme_.DefinitParent(nullptr);
}

QAction* Feuille1::AjouteAction(QMenu* menu, const QString& nom, const QString& legende) {
  QAction* a = menu->addAction(legende);
  a->setObjectName(nom);
  actions_.insert(nom, a);
  // The name is captured and looked up at each trigger; an item with no registered command does
  // nothing.
  connect(a, &QAction::triggered, this, [this, nom] { ExecuteCommande(nom); });
  return a;
}

QMenu* Feuille1::AjouteMenu(QMenu* parent, const QString& nom, const QString& legende,
                            const QString& aide, bool effaceDrapeaux) {
  // A null parent puts the menu on the menu bar; otherwise it becomes a submenu.
  QMenu* m = parent ? parent->addMenu(legende) : menuBar()->addMenu(legende);
  m->setObjectName(nom);
  // The menu's entry action gets the same object name, so lookups by name find the submenu item in
  // its parent menu.
  m->menuAction()->setObjectName(nom);
  menus_.insert(nom, m);
  // The aboutToShow connection is made only when the menu has a hint to write or flags to reset.
  if (!aide.isEmpty() || effaceDrapeaux) {
    // Opening the menu writes its hint; the hint stays until a command writes the panel again.
    connect(m, &QMenu::aboutToShow, this, [this, aide, effaceDrapeaux] {
      // Annulation and Abandon go back to 0 each time the menu opens, not only the first time;
      // only the Cycles menu asks for this.
      if (effaceDrapeaux) {
        etat_.Annulation = 0;
        etat_.Abandon = 0;
      }
      if (!aide.isEmpty()) EcritStatut(aide);
    });
  }
  return m;
}

void Feuille1::CreeMenus() {
  // These object names are the command names the subsystems register and the tool-bar rows refer
  // to, so a renamed action loses its command.
  QMenu* projet = AjouteMenu(nullptr, QStringLiteral("Gestion_des_projets"), QStringLiteral("Pro&jet"),
                             QStringLiteral("Gestion des projets"));
  AjouteAction(projet, QStringLiteral("menuFileItem(1)"), QStringLiteral("&Nouveau projet"));
  AjouteAction(projet, QStringLiteral("menuFileItem(2)"), QStringLiteral("&Ouvrir un projet"));
  projet->addSeparator()->setObjectName(QStringLiteral("menuFileItem(3)"));
  AjouteAction(projet, QStringLiteral("menuFileItem(5)"), QStringLiteral("&Supprimer un projet"));
  projet->addSeparator()->setObjectName(QStringLiteral("menuFileItem(6)"));
  AjouteAction(projet, QStringLiteral("menuFileItem(9)"), QStringLiteral("&Quitter"));

  QMenu* cycles = AjouteMenu(nullptr, QStringLiteral("Gestion_des_cylcles"), QStringLiteral("&Cycles"),
                             QStringLiteral("Gestion des cycles d'usinage"), true);
  QMenu* eb = AjouteMenu(cycles, QStringLiteral("Cycle_eb"), QStringLiteral("Cycles d'ébauche"),
                         QStringLiteral("Cycles d'ébauche"));
  AjouteAction(eb, QStringLiteral("cyc_ebparax"), QStringLiteral("Ebauche paraxiale"));
  AjouteAction(eb, QStringLiteral("cyc_ebforme"), QStringLiteral("Ebauche de forme"));
  AjouteAction(eb, QStringLiteral("cyc_poche_gorge"), QStringLiteral("Poche / Gorge"));
  AjouteAction(eb, QStringLiteral("cyc_Defoncage"), QStringLiteral("Défonçage"));
  AjouteAction(eb, QStringLiteral("cyc_ebpoche"), QStringLiteral("Ebauche et poche"));
  cycles->addSeparator()->setObjectName(QStringLiteral("sep1"));
  AjouteAction(cycles, QStringLiteral("cyc_cnt_finition"), QStringLiteral("Contournage finition"));
  AjouteAction(cycles, QStringLiteral("cyc_op_manu"), QStringLiteral("Opération manuelle"));
  AjouteAction(cycles, QStringLiteral("cyc_filet"), QStringLiteral("Filetage cylindrique"));
  cycles->addSeparator()->setObjectName(QStringLiteral("sep2"));
  QMenu* per = AjouteMenu(cycles, QStringLiteral("cyc_per"), QStringLiteral("Cycles de perçage"),
                          QStringLiteral("Cycles de Pointage / Perçage / Taraudage"));
  AjouteAction(per, QStringLiteral("cyc_pointage"), QStringLiteral("Pointage / Centrage / Perçage simple"));
  AjouteAction(per, QStringLiteral("cyc_perdeb"), QStringLiteral("Perçage débourrage"));
  AjouteAction(per, QStringLiteral("cyc_perbris"), QStringLiteral("Perçage bris de copeaux"));
  AjouteAction(per, QStringLiteral("cyc_taraud"), QStringLiteral("Taraudage"));
  cycles->addSeparator()->setObjectName(QStringLiteral("sep(20)"));
  QMenu* part = AjouteMenu(cycles, QStringLiteral("Cycles_part"), QStringLiteral("Cycles particuliers"),
                           QStringLiteral("Cycles particuliers - Mise en butée avant - Tire barre - Contre pointe"));
  AjouteAction(part, QStringLiteral("cyc_mise_butee"), QStringLiteral("Cycle de mise en butée avant"));
  AjouteAction(part, QStringLiteral("cyc_tirebarre"), QStringLiteral("Cycle de tire barre"));
  AjouteAction(part, QStringLiteral("cyc_scp"), QStringLiteral("Sortie contre pointe"));
  AjouteAction(part, QStringLiteral("cyc_rcp"), QStringLiteral("Rentrée contre pointe"));
  cycles->addSeparator()->setObjectName(QStringLiteral("sep3"));
  QMenu* ot = AjouteMenu(cycles, QStringLiteral("cycle_OT"), QStringLiteral("Outils Tournants et Axe C"),
                         QStringLiteral("Cycles outils tournants et axe C"));
  AjouteAction(ot, QStringLiteral("cyc_point_ax"), QStringLiteral("Pointage-Centrage Axial"));
  AjouteAction(ot, QStringLiteral("cyc_perdeb_ax"), QStringLiteral("Perçage débourrage Axial"));
  AjouteAction(ot, QStringLiteral("cyc_perbris_ax"), QStringLiteral("Perçage brise copeaux Axial"));
  AjouteAction(ot, QStringLiteral("cyc_tar_ax"), QStringLiteral("Taraudage Axial"));
  AjouteAction(ot, QStringLiteral("cyc_fr_ax"), QStringLiteral("Fraisage contournage Axial"));
  AjouteAction(ot, QStringLiteral("cyc_point_rd"), QStringLiteral("Pointage-Centrage Radial"));
  AjouteAction(ot, QStringLiteral("cyc_perdeb_rd"), QStringLiteral("Perçage débourrage Radial"));
  AjouteAction(ot, QStringLiteral("cyc_perbris_rd"), QStringLiteral("Perçage brise copeaux Radial"));
  AjouteAction(ot, QStringLiteral("cyc_tar_rd"), QStringLiteral("Taraudage Radial"));
  AjouteAction(ot, QStringLiteral("cyc_fr_raindr_rd"), QStringLiteral("Fraisage rainure droite Radial"));
  AjouteAction(ot, QStringLiteral("cyc_fr_rainhel_rd"), QStringLiteral("Fraisage rainure hélicoïdale Radial"));
  cycles->addSeparator()->setObjectName(QStringLiteral("sep4"));
  AjouteAction(cycles, QStringLiteral("mod_sup_cyc"), QStringLiteral("&Gestion des cycles d'usinage"));

  QMenu* prog = AjouteMenu(nullptr, QStringLiteral("gest_prog"), QStringLiteral("&Programme"),
                           QStringLiteral("Gestion des programmes - Edition - Création - Simulation"));
  AjouteAction(prog, QStringLiteral("gen_prog"), QStringLiteral("Générer le programme"));
  prog->addSeparator()->setObjectName(QStringLiteral("sep5"));
  AjouteAction(prog, QStringLiteral("edition"), QStringLiteral("&Edition du programme"));
  AjouteAction(prog, QStringLiteral("ouvre_prog"), QStringLiteral("Ouvrir un programme"));
  prog->addSeparator()->setObjectName(QStringLiteral("sep7"));
  QMenu* simu = AjouteMenu(prog, QStringLiteral("simulation"), QStringLiteral("Simuler le programme"),
                           QStringLiteral("Simulation des cycles d'usinage"));
  AjouteAction(simu, QStringLiteral("simu_cnt"), QStringLiteral("Simulation trajectoires et contours"));
  AjouteAction(simu, QStringLiteral("simu_ani"), QStringLiteral("Simulation animée avec images des outils"));
  prog->addSeparator()->setObjectName(QStringLiteral("sep8"));
  AjouteAction(prog, QStringLiteral("gest_mach(1)"), QStringLiteral("Choisir une configuration machine"));
  AjouteAction(prog, QStringLiteral("gest_mach(2)"), QStringLiteral("Créer une configuration machine"));
  AjouteAction(prog, QStringLiteral("gest_mach(3)"), QStringLiteral("Modifier une configuration machine"));

  QMenu* util = AjouteMenu(nullptr, QStringLiteral("mnu_util"), QStringLiteral("&Utilitaires"),
                           QStringLiteral("Utilitaires"));
  AjouteAction(util, QStringLiteral("mnu_sauver"), QStringLiteral("Sauvegarde des projets"));
  util->addSeparator()->setObjectName(QStringLiteral("sep10(10)"));
  AjouteAction(util, QStringLiteral("mnu_dxf"), QStringLiteral("Voir un dessin .DXF"));
  util->addSeparator()->setObjectName(QStringLiteral("sep11(11)"));
  AjouteAction(util, QStringLiteral("mnu_cao"), QStringLiteral("Logiciel de C.A.O."));
  util->addSeparator()->setObjectName(QStringLiteral("sep12(12)"));
  AjouteAction(util, QStringLiteral("Mnu_Explore"), QStringLiteral("Explorateur Windows"));
  util->addSeparator()->setObjectName(QStringLiteral("sep13(13)"));
  AjouteAction(util, QStringLiteral("CAlcul"), QStringLiteral("Calculatrice"));
  util->addSeparator()->setObjectName(QStringLiteral("sep20"));
  AjouteAction(util, QStringLiteral("Mnu_Matériaux"), QStringLiteral("Matériaux (Base de données)..."));
  util->addSeparator()->setObjectName(QStringLiteral("sep21"));
  AjouteAction(util, QStringLiteral("Mnu_Mirastel"), QStringLiteral("Utilitaire de calcul de coupe"));

  QMenu* conf = AjouteMenu(nullptr, QStringLiteral("mnu_conf"), QStringLiteral("Confi&guration"),
                           QStringLiteral("Configuration de Q.L.R. pour Windows 95"));
  AjouteAction(conf, QStringLiteral("conf_gene"), QStringLiteral("Configuration générale..."));
  conf->addSeparator()->setObjectName(QStringLiteral("sep14(14)"));
  AjouteAction(conf, QStringLiteral("apropos"), QStringLiteral("A propos"));

  // With an empty hint and no flag reset, this menu gets no aboutToShow handler.
  QMenu* aide = AjouteMenu(nullptr, QStringLiteral("mnu_Aide"), QStringLiteral("&?"), QString());
  AjouteAction(aide, QStringLiteral("Somaide"), QStringLiteral("&Sommaire de l'aide"));
  AjouteAction(aide, QStringLiteral("IndexAide"), QStringLiteral("&Rechercher dans l'aide..."));
  aide->addSeparator()->setObjectName(QStringLiteral("sep50"));
  AjouteAction(aide, QStringLiteral("Nnu_AideInternet"), QStringLiteral("Aide en ligne"));
  AjouteAction(aide, QStringLiteral("Mnu_Apropos2"), QStringLiteral("A propos..."));
}

void Feuille1::CreeBarres() {
  for (int b = 1; b <= 3; ++b) {
    auto* barre = new QToolBar(this);
    barre->setObjectName(QStringLiteral("Toolbar%1").arg(b));
    barre->setMovable(false);
    addToolBar(Qt::TopToolBarArea, barre);
    // The break puts bars 2 and 3 each on a row of their own below the previous one.
    if (b > 1) insertToolBarBreak(barre);
    barres_[static_cast<std::size_t>(b - 1)] = barre;
    for (const BoutonBarre& bouton : BoutonsBarre(b)) {
      const QString cle = QString::fromUtf8(bouton.cle);
      if (cle == QLatin1String("-")) continue;
      auto* a = new QAction(QString::fromUtf8(bouton.description), barre);
      a->setObjectName(QStringLiteral("Toolbar%1:%2").arg(b).arg(cle));
      // The key is stored in the action's data so that DispositionBarre can read the layout back.
      a->setData(cle);
      a->setToolTip(QString::fromUtf8(bouton.infobulle));
      // The click passes the bar and key, and BoutonClique finds the command in the table rather
      // than running it directly.
      connect(a, &QAction::triggered, this, [this, b, cle] { BoutonClique(b, cle); });
      boutons_[static_cast<std::size_t>(b - 1)].insert(cle, a);
    }
    QStringList dessin;
    // The default layout is the table order, separators included.
    for (const BoutonBarre& bouton : BoutonsBarre(b)) dessin << QString::fromUtf8(bouton.cle);
    DisposeBarre(b, dessin);
  }
}

// A list naming no known button is refused and the bar keeps its current layout. Unknown keys are
// skipped and "-" becomes a separator, so ["Cycles", "-", "Foo"] on bar 1 gives the Cycles button
// and a separator.
bool Feuille1::DisposeBarre(int barre, const QStringList& cles) {
  const auto& connus = boutons_[static_cast<std::size_t>(barre - 1)];
  bool utile = false;
  for (const QString& c : cles)
    if (connus.contains(c)) utile = true;
  if (!utile) return false;
  QToolBar* t = barres_[static_cast<std::size_t>(barre - 1)];
  t->clear();
  for (const QString& c : cles) {
    if (c == QLatin1String("-"))
      t->addSeparator();
    else if (QAction* a = connus.value(c))
      t->addAction(a);
  }
  return true;
}

// Gives the inverse of DisposeBarre: separators read as "-", buttons as their key, so the result
// can be fed back.
QStringList Feuille1::DispositionBarre(int barre) const {
  QStringList cles;
  for (QAction* a : barres_[static_cast<std::size_t>(barre - 1)]->actions())
    cles << (a->isSeparator() ? QStringLiteral("-") : a->data().toString());
  return cles;
}

void Feuille1::CreeCentre() {
  auto* centre = new QWidget(this);
  centre->setObjectName(QStringLiteral("centre"));
  setCentralWidget(centre);
  image_ = new QLabel(centre);
  image_->setObjectName(QStringLiteral("Picture1"));
  image_->setPixmap(ImageAccueil());
  image_->adjustSize();
  titre_ = new QLabel(QStringLiteral("Quelor - Windows 95/98/NT/2000/XP"), centre);
  titre_->setObjectName(QStringLiteral("Label1"));
  titre_->setFont(Police(QStringLiteral("MS Sans Serif"), 18, true, true));
  titre_->setAlignment(Qt::AlignCenter);
  QPalette blanc = titre_->palette();
  blanc.setColor(QPalette::WindowText, Qt::white);
  titre_->setPalette(blanc);
  titre_->adjustSize();
}

void Feuille1::PlaceCentre() {
  // Done once at start-up: later resizing moves neither the title nor the picture.
  const QSize interieur = centralWidget()->size();
  // The title is centred on five sixths of the height, the picture on the middle. Interior 800×500
  // with a 200×30 title: 500 * 5 / 6 = 416, so the title goes to (300, 401).
  titre_->move(interieur.width() / 2 - titre_->width() / 2,
               interieur.height() * 5 / 6 - titre_->height() / 2);
  image_->move(interieur.width() / 2 - image_->width() / 2,
               interieur.height() / 2 - image_->height() / 2);
}

void Feuille1::CreeStatut() {
  QStatusBar* barre = statusBar();
  barre->setObjectName(QStringLiteral("StatusBar1"));
  barre->setSizeGripEnabled(false);
  // The date uses the system locale's short format.
  const QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
  const std::array<QString, 7> textes = {QString(), QStringLiteral("Quelor pour Linux"), QString(),
                                         date, QStringLiteral("NUM"), QStringLiteral("MAJ"),
                                         QStringLiteral("INSER")};
  // Stretch shares: the first panel takes 10, the second 4, the rest 1 each. The loop runs over
  // panneaux_, which must hold no more than these seven entries.
  const std::array<int, 7> etirement = {10, 4, 1, 1, 1, 1, 1};
  for (std::size_t i = 0; i < panneaux_.size(); ++i) {
    auto* p = new QLabel(textes[i], barre);
    p->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Sunken);
    p->setFont(Police(QStringLiteral("MS Sans Serif"), 8.25));
    // Panels from the third onwards are centred.
    if (i >= 2) p->setAlignment(Qt::AlignCenter);
    barre->addPermanentWidget(p, etirement[i]);
    panneaux_[i] = p;
  }
  panneaux_[1]->setToolTip(panneaux_[1]->text());
  horloge_ = new QTimer(this);
  horloge_->setObjectName(QStringLiteral("Timer1"));
  horloge_->setInterval(1000);
  // Each second the third panel shows the time and the fourth the date, so the date follows
  // midnight; the time panel stays empty until the first tick.
  connect(horloge_, &QTimer::timeout, this, [this] {
    panneaux_[2]->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    panneaux_[3]->setText(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
  });
  horloge_->start();
}

void Feuille1::RestaureBarres() {
  // The saved layouts are read from organisation "Quelor", application "1", group "Quelor32", one
  // string list per bar under NomValeurBarre(b).
  QSettings magasin(QStringLiteral("Quelor"), QStringLiteral("1"));
  magasin.beginGroup(QStringLiteral("Quelor32"));
  for (int b = 1; b <= 3; ++b) {
    const QStringList cles = magasin.value(NomValeurBarre(b)).toStringList();
    // A missing or empty saved list leaves the default layout from CreeBarres.
    if (!cles.isEmpty()) DisposeBarre(b, cles);
  }
}

void Feuille1::Charge() {
  EcritRepos();
  RestaureBarres();
  // The window fills the screen's available area instead of being maximized.
  if (QScreen* ecran = screen() ? screen() : QApplication::primaryScreen())
    setGeometry(ecran->availableGeometry());
  // The title and the picture are placed when the window first shows, once its bars have their
  // size; never again afterwards.
  aPlacer_ = true;
  ChargeIni(etat_);
  // AppliqueBarres reads etat_.reglages, so it comes after ChargeIni has been given etat_.
  AppliqueBarres();
  ChargeEditeurCfg(etat_);
}

void Feuille1::AppliqueBarres() {
  const Reglages& r = etat_.reglages;
  // A setting of 0 hides its bar; any other value shows it.
  barres_[0]->setVisible(r.BarreOutils != 0);
  barres_[1]->setVisible(r.BarreCyclesTour != 0);
  barres_[2]->setVisible(r.BarreCyclesOT != 0);
  for (int b = 1; b <= 3; ++b) {
    // Bar 1 follows PetitesIcones and bars 2 and 3 share PetitesIconesCycles; only the value 1
    // gives 16-pixel icons, anything else 32.
    const bool petites = (b == 1 ? r.PetitesIcones : r.PetitesIconesCycles) == 1;
    const int taille = petites ? 16 : 32;
    barres_[static_cast<std::size_t>(b - 1)]->setIconSize(QSize(taille, taille));
    for (const BoutonBarre& bouton : BoutonsBarre(b)) {
      // Separator rows carry image 0 and have no action to decorate.
      if (bouton.image == 0) continue;
      if (QAction* a = boutons_[static_cast<std::size_t>(b - 1)].value(QString::fromUtf8(bouton.cle)))
        a->setIcon(QIcon(ImageBarre(b, bouton.image, taille)));
    }
  }
}

// Runs the same steps as the free DefinitActionPrincipale, with the window reached through this.
void Feuille1::DefinitActionPrincipale(std::string_view nom, std::function<void(Contexte&)> action) {
  const CommandePrincipale* commande = CommandePrincipaleNommee(nom);
  if (!commande) return;
  DefinitCommande(QString::fromUtf8(commande->nom), [this, commande, action = std::move(action)] {
    Contexte& ctx = Ctx();
    EtatPartage& etat = ctx.etat;
    if (commande->effaceDrapeaux) {
      etat.Annulation = 0;
      etat.Abandon = 0;
    }
    if (commande->aide && !commande->aideApresGardes) ctx.plateforme.Statut(commande->aide);
    if (!GardesPassent(commande->gardes, etat, ctx.plateforme)) {
      ctx.plateforme.Statut(kTexteRepos);
      return;
    }
    if (commande->aide && commande->aideApresGardes) ctx.plateforme.Statut(commande->aide);
    action(ctx);
    if (commande->apres == Apres::Repos) ctx.plateforme.Statut(kTexteRepos);
  });
}

void Feuille1::DefinitCommande(const QString& nom, std::function<void()> action) {
  commandes_.insert(nom, std::move(action));
}

void Feuille1::ExecuteCommande(const QString& nom) {
  const auto it = commandes_.constFind(nom);
  // An unknown name or an empty function does nothing and shows no message.
  if (it != commandes_.constEnd() && *it) (*it)();
}

void Feuille1::BoutonClique(int barre, const QString& cle) {
  // Bars outside 1 to 3 are ignored here, although BoutonsBarre would map them to the third table.
  if (barre < 1 || barre > 3) return;
  for (const BoutonBarre& bouton : BoutonsBarre(barre)) {
    // Keys compare with letter case.
    if (bouton.image != 0 && cle == QString::fromUtf8(bouton.cle)) {
      ExecuteCommande(QString::fromUtf8(bouton.commande));
      return;
    }
  }
}

// Status text always goes to the first panel.
void Feuille1::EcritStatut(const QString& texte) { panneaux_[0]->setText(texte); }

void Feuille1::EcritRepos() { EcritStatut(TexteRepos()); }

// n counts from 1.
QToolBar* Feuille1::Barre(int n) const { return barres_[static_cast<std::size_t>(n - 1)]; }

QLabel* Feuille1::Panneau(int n) const { return panneaux_[static_cast<std::size_t>(n - 1)]; }

QAction* Feuille1::Action(const QString& nom) const { return actions_.value(nom); }

QMenu* Feuille1::Menu(const QString& nom) const { return menus_.value(nom); }

void Feuille1::showEvent(QShowEvent* evenement) {
  QMainWindow::showEvent(evenement);
  // aPlacer_ is set only by Charge, so the placement happens on the first show after Charge and on
  // no later show.
  if (!aPlacer_) return;
  aPlacer_ = false;
  // Activating the layout now gives the central widget its final size before PlaceCentre reads it.
  if (QLayout* disposition = layout()) disposition->activate();
  PlaceCentre();
}

void Feuille1::closeEvent(QCloseEvent* evenement) {
  // The close box ends the program at once, without the quit confirmation.
  evenement->accept();
  // Quitting the event loop ends the program without going through the Quitter command.
  QCoreApplication::quit();
}

}  // namespace quelor

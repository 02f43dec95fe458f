/*
 * Checks the main window Feuille1 against its shared state and scripted platform. The tests cover
 * menu captions as designed, status panels and toolbars at start, the clock, toolbar settings read
 * from QUELOR.INI, and toolbar layouts restored from QSettings. They also cover buttons and menu
 * items reaching the same command, menus writing their hint, positions kept on resize, and closing
 * without a box. The fixture clears the QSettings store "Quelor"/"1" before and after each test,
 * so a layout stored by one test never reaches another. Every test calls Charge after constructing
 * the window and before checking it.
 */
#include "app/ui/Feuille1.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>
#include <QToolBar>

#include "modele/EtatPartage.h"
#include "support/Dossier.h"
#include "support/ui/PlateformeScriptee.h"

namespace quelor {
namespace {

class FenetrePrincipale : public ::testing::Test {
 protected:
  void SetUp() override {
    // The store is cleared before the test as well, so a layout left by an earlier run cannot
    // change what a first start shows.
    QSettings(QStringLiteral("Quelor"), QStringLiteral("1")).clear();
    etat.environnement.RepProgramme = dossier / "prog";
    etat.environnement.RepConfiguration = dossier / "config";
    etat.environnement.RepDonnees = dossier / "donnees";
  }
  void TearDown() override { QSettings(QStringLiteral("Quelor"), QStringLiteral("1")).clear(); }

  // The captions of a menu's entries, "-" for separators and "name>" for submenus.
  static QStringList Legendes(QMenu* m) {
    QStringList l;
    // Each separator appears as "-"; every other entry, submenus included, appears as its text.
    for (QAction* a : m->actions()) l << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return l;
  }

  test::DossierTemporaire dossier;
  EtatPartage etat;
  test::PlateformeScriptee plateforme;
};

TEST_F(FenetrePrincipale, MenusCommeDessines) {
  Feuille1 f(etat, plateforme);
  f.Charge();
  QStringList titres;
  for (QAction* a : f.menuBar()->actions()) titres << a->text();
  EXPECT_EQ(titres, (QStringList{"Pro&jet", "&Cycles", "&Programme", "&Utilitaires", "Confi&guration", "&?"}));
  EXPECT_EQ(Legendes(f.Menu("Gestion_des_projets")),
            (QStringList{"&Nouveau projet", "&Ouvrir un projet", "-", "&Supprimer un projet", "-", "&Quitter"}));
  EXPECT_EQ(Legendes(f.Menu("Gestion_des_cylcles")),
            (QStringList{"Cycles d'ébauche", "-", "Contournage finition", "Opération manuelle",
                         "Filetage cylindrique", "-", "Cycles de perçage", "-", "Cycles particuliers", "-",
                         "Outils Tournants et Axe C", "-", "&Gestion des cycles d'usinage"}));
  EXPECT_EQ(Legendes(f.Menu("Cycle_eb")), (QStringList{"Ebauche paraxiale", "Ebauche de forme", "Poche / Gorge",
                                                        "Défonçage", "Ebauche et poche"}));
  EXPECT_EQ(Legendes(f.Menu("cyc_per")), (QStringList{"Pointage / Centrage / Perçage simple", "Perçage débourrage",
                                                       "Perçage bris de copeaux", "Taraudage"}));
  EXPECT_EQ(Legendes(f.Menu("Cycles_part")), (QStringList{"Cycle de mise en butée avant", "Cycle de tire barre",
                                                           "Sortie contre pointe", "Rentrée contre pointe"}));
  // Only the count and the last caption of this eleven-entry menu are checked.
  EXPECT_EQ(Legendes(f.Menu("cycle_OT")).size(), 11);
  EXPECT_EQ(Legendes(f.Menu("cycle_OT")).last(), "Fraisage rainure hélicoïdale Radial");
  EXPECT_EQ(Legendes(f.Menu("gest_prog")),
            (QStringList{"Générer le programme", "-", "&Edition du programme", "Ouvrir un programme", "-",
                         "Simuler le programme", "-", "Choisir une configuration machine",
                         "Créer une configuration machine", "Modifier une configuration machine"}));
  EXPECT_EQ(Legendes(f.Menu("simulation")), (QStringList{"Simulation trajectoires et contours",
                                                          "Simulation animée avec images des outils"}));
  EXPECT_EQ(Legendes(f.Menu("mnu_util")),
            (QStringList{"Sauvegarde des projets", "-", "Voir un dessin .DXF", "-", "Logiciel de C.A.O.", "-",
                         "Explorateur Windows", "-", "Calculatrice", "-", "Matériaux (Base de données)...", "-",
                         "Utilitaire de calcul de coupe"}));
  EXPECT_EQ(Legendes(f.Menu("mnu_conf")), (QStringList{"Configuration générale...", "-", "A propos"}));
  EXPECT_EQ(Legendes(f.Menu("mnu_Aide")), (QStringList{"&Sommaire de l'aide", "&Rechercher dans l'aide...", "-",
                                                        "Aide en ligne", "A propos..."}));
  // No item is disabled and none has a shortcut.
  for (QAction* a : f.findChildren<QAction*>()) {
    EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_TRUE(a->shortcut().isEmpty());
  }
}

TEST_F(FenetrePrincipale, DemarrageEtBarres) {
  Feuille1 f(etat, plateforme);
  f.Charge();
  EXPECT_EQ(f.windowTitle(), "Quelor Pour Windows");
  EXPECT_EQ(f.Panneau(1)->text(), Feuille1::TexteRepos());
  EXPECT_EQ(f.Panneau(3)->text(), "");  // the clock starts at the first tick
  EXPECT_EQ(f.Panneau(5)->text(), "NUM");
  EXPECT_EQ(f.Panneau(6)->text(), "MAJ");
  EXPECT_EQ(f.Panneau(7)->text(), "INSER");
  // Panel 2 must not be empty, and its tooltip repeats its text.
  EXPECT_FALSE(f.Panneau(2)->text().isEmpty());
  EXPECT_EQ(f.Panneau(2)->toolTip(), f.Panneau(2)->text());
  EXPECT_FALSE(f.Panneau(4)->text().isEmpty());

  // The layout is a list of button keys, with "-" for each separator.
  EXPECT_EQ(f.DispositionBarre(1),
            (QStringList{"Ouvrir", "Créer", "Supprimer", "-", "Cycles", "Générer", "Editer", "-", "Simtraj",
                         "Simani", "-", "Sauve", "dxf", "cao", "Calculatrice", "-", "Aide", "Apropos", "Quitter"}));
  EXPECT_EQ(f.DispositionBarre(2).size(), 16);
  EXPECT_EQ(f.DispositionBarre(3).size(), 11);
  EXPECT_EQ(f.DispositionBarre(3).at(7), "PerbrisRd");
  for (int b = 1; b <= 3; ++b) {
    // On a first start all three toolbars show, with 32-pixel icons.
    EXPECT_EQ(f.Barre(b)->iconSize(), QSize(32, 32));
    EXPECT_FALSE(f.Barre(b)->isHidden());
  }
  QAction* ouvrir = f.Barre(1)->actions().at(0);
  EXPECT_EQ(ouvrir->text(), "Ouvir un projet");
  EXPECT_EQ(ouvrir->toolTip(), "Ouvrir un projet existant");
  EXPECT_FALSE(ouvrir->icon().isNull());
  // The editor settings of a first start.
  EXPECT_EQ(etat.reglages.EditeurIntegre, 1);
  EXPECT_EQ(etat.reglages.EditeurPleinEcran, 1);
  EXPECT_EQ(etat.reglages.PoliceEditeur, "Courier New");
}

TEST_F(FenetrePrincipale, HorlogeChaqueSeconde) {
  Feuille1 f(etat, plateforme);
  f.Charge();
  // The wait of up to 2.5 seconds gives the clock time for at least one tick.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !f.Panneau(3)->text().isEmpty(); }, 2500));
  EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(f.Panneau(3)->text()).hasMatch());
}

TEST_F(FenetrePrincipale, ReglagesDesBarres) {
  // The settings in QUELOR.INI override the first-start toolbar settings: toolbar 1 stays visible
  // with small icons, and toolbar 2 is hidden.
  test::Ecrit(dossier / "config/QUELOR.INI",
              "/d/\r\n/x/\r\na\r\nb\r\n\r\n\r\n50,1,1\r\n2,0,1\r\n1,2,1\r\n");
  Feuille1 f(etat, plateforme);
  f.Charge();
  EXPECT_FALSE(f.Barre(1)->isHidden());  // 2 counts as visible
  EXPECT_TRUE(f.Barre(2)->isHidden());
  EXPECT_EQ(f.Barre(1)->iconSize(), QSize(16, 16));
  EXPECT_EQ(f.Barre(2)->iconSize(), QSize(32, 32));  // 2 counts as large
  EXPECT_EQ(f.Barre(3)->iconSize(), QSize(32, 32));
}

TEST_F(FenetrePrincipale, DispositionsRestaurees) {
  {
    // The store sits in its own scope, so it is destroyed before Feuille1 is built and Charge sees
    // the values set here.
    QSettings magasin(QStringLiteral("Quelor"), QStringLiteral("1"));
    magasin.beginGroup(QStringLiteral("Quelor32"));
    magasin.setValue(QStringLiteral("BarreOut"), QStringList{"Quitter", "-", "Ouvrir", "Inconnu"});
    magasin.setValue(QStringLiteral("CyclesOT"), QStringList{"Inconnu"});
  }
  Feuille1 f(etat, plateforme);
  f.Charge();
  // An unknown key such as "Inconnu" is dropped, and the rest keeps its stored order, separator
  // included.
  EXPECT_EQ(f.DispositionBarre(1), (QStringList{"Quitter", "-", "Ouvrir"}));
  EXPECT_EQ(f.DispositionBarre(2).size(), 16);  // no stored layout: as designed
  // A stored layout made only of unknown keys is unusable, so the designed layout is used instead.
  EXPECT_EQ(f.DispositionBarre(3).size(), 11);  // unusable layout: as designed
}

TEST_F(FenetrePrincipale, BoutonsEtMenusLancentLaMemeCommande) {
  Feuille1 f(etat, plateforme);
  f.Charge();
  QStringList lances;
  // Each named command gets a handler that records its name, so the test can see which command a
  // click reaches.
  for (const char* nom : {"menuFileItem(2)", "menuFileItem(9)", "cyc_ebparax", "cyc_fr_rainhel_rd", "Somaide"})
    f.DefinitCommande(QString::fromUtf8(nom), [&lances, nom] { lances << QString::fromUtf8(nom); });
  // BoutonClique takes a toolbar number and a button key; the key is looked up in that toolbar.
  f.BoutonClique(1, QStringLiteral("Ouvrir"));
  f.BoutonClique(1, QStringLiteral("Quitter"));
  // The lowercase key matches no button and records nothing; the expected list has no entry for
  // it.
  f.BoutonClique(1, QStringLiteral("ouvrir"));  // keys compare with case
  f.BoutonClique(2, QStringLiteral("Ebpar"));
  f.BoutonClique(3, QStringLiteral("RainHel"));
  f.BoutonClique(1, QStringLiteral("Aide"));
  // The first button of toolbar 2 and the cyc_ebparax menu action both record cyc_ebparax, which
  // is what the last two expected entries check.
  f.Barre(2)->actions().at(0)->trigger();
  f.Action(QStringLiteral("cyc_ebparax"))->trigger();
  EXPECT_EQ(lances, (QStringList{"menuFileItem(2)", "menuFileItem(9)", "cyc_ebparax", "cyc_fr_rainhel_rd",
                                 "Somaide", "cyc_ebparax", "cyc_ebparax"}));
}

TEST_F(FenetrePrincipale, MenusEcriventLeurAide) {
  Feuille1 f(etat, plateforme);
  f.Charge();
  // Both flags start at 1, so the test can see which menus clear them: gest_prog leaves them, and
  // the cycles menu sets both to 0.
  etat.Annulation = 1;
  etat.Abandon = 1;
  // Emitting aboutToShow directly runs the menu's hint handler without showing a popup.
  emit f.Menu("gest_prog")->aboutToShow();
  EXPECT_EQ(f.Panneau(1)->text(), "Gestion des programmes - Edition - Création - Simulation");
  EXPECT_EQ(etat.Annulation, 1);
  emit f.Menu("Gestion_des_cylcles")->aboutToShow();
  EXPECT_EQ(f.Panneau(1)->text(), "Gestion des cycles d'usinage");
  EXPECT_EQ(etat.Annulation, 0);
  EXPECT_EQ(etat.Abandon, 0);
  emit f.Menu("Cycle_eb")->aboutToShow();
  EXPECT_EQ(f.Panneau(1)->text(), "Cycles d'ébauche");
  emit f.Menu("mnu_conf")->aboutToShow();
  EXPECT_EQ(f.Panneau(1)->text(), "Configuration de Q.L.R. pour Windows 95");
}

TEST_F(FenetrePrincipale, RedimensionnerNeDeplaceRien) {
  Feuille1 f(etat, plateforme);
  f.Charge();
  f.show();
  auto* titre = f.findChild<QLabel*>(QStringLiteral("Label1"));
  auto* image = f.findChild<QLabel*>(QStringLiteral("Picture1"));
  ASSERT_TRUE(titre && image);
  EXPECT_EQ(titre->text(), "Quelor - Windows 95/98/NT/2000/XP");
  // The title's centre at five sixths of the inner area's height, the picture in its middle.
  const QSize interieur = f.centralWidget()->size();
  // A tolerance of 2 pixels allows for rounding in the layout.
  EXPECT_NEAR(titre->geometry().center().y(), interieur.height() * 5 / 6, 2);
  EXPECT_NEAR(titre->geometry().center().x(), interieur.width() / 2, 2);
  EXPECT_NEAR(image->geometry().center().y(), interieur.height() / 2, 2);
  EXPECT_LT(titre->geometry().bottom(), interieur.height());
  const QPoint t = titre->pos(), i = image->pos();
  // The window is halved and events are processed so the resize takes effect; the title and the
  // picture must keep their positions.
  f.resize(f.width() / 2, f.height() / 2);
  QApplication::processEvents();
  EXPECT_EQ(titre->pos(), t);
  EXPECT_EQ(image->pos(), i);
}

TEST_F(FenetrePrincipale, CaseDeFermetureSansConfirmation) {
  Feuille1 f(etat, plateforme);
  f.Charge();
  f.show();
  // close returns true: the close is accepted, and no confirmation box is recorded.
  EXPECT_TRUE(f.close());
  EXPECT_TRUE(plateforme.hote.messages.empty());
}

}  // namespace
}  // namespace quelor

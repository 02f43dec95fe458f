/*
 * Drives the real Qt dialogs of the machine-configuration pages through a scripted platform. Each
 * function in plateforme.dialogues handles one dialog, in the order the dialogs open, clicking and
 * typing as a user would. The platform records the object names of the dialogs it saw, and its
 * host records messages, prompts and chosen files. The fixture points the install folder at a
 * temporary directory and starts from the reserved configuration name, so tests that need a
 * written file set FichierConfig first. Results are checked both in the shared EtatPartage and in
 * the bytes of the .FCT file on disk.
 */
#include "machine/ui/PagesConfig.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

#include "app/ui/Feuille1.h"
#include "base/ui/Champs.h"
#include "machine/CodesDefaut.h"
#include "machine/FichierConfig.h"
#include "machine/ui/ChaineConfig.h"
#include "modele/EtatPartage.h"
#include "support/Dossier.h"
#include "support/ui/Clavier.h"
#include "support/ui/PlateformeScriptee.h"

namespace fs = std::filesystem;

namespace quelor {
namespace {

// Finds a child widget by object name and records a failure naming it when it is absent.
template <class T>
T* Enfant(QDialog& d, const char* nom) {
  T* w = d.findChild<T*>(QString::fromLatin1(nom));
  EXPECT_NE(w, nullptr) << nom;
  return w;
}

// Text boxes are named "Text" followed by their number, so n picks box n of the page.
ChampTexte* Boite(QDialog& d, int n) {
  return Enfant<ChampTexte>(d, QStringLiteral("Text%1").arg(n).toLatin1().constData());
}

QString Texte(QDialog& d, int n) { return Boite(d, n)->text(); }
QString Titre(QDialog& d, const char* nom = "Label35") { return Enfant<QLabel>(d, nom)->text(); }
void Clique(QDialog& d, const char* nom) { Enfant<QAbstractButton>(d, nom)->click(); }

// Empties the box and types the text, as the user would.
void Remplace(QDialog& d, int n, const QString& texte) {
  ChampTexte* b = Boite(d, n);
  // Selecting all and pressing Backspace clears the box through its key handling, the same path
  // the typed text then takes.
  b->selectAll();
  QTest::keyClick(b, Qt::Key_Backspace);
  test::Tape(b, texte);
}

// Background colour of a box, used to check how the pages mark boxes.
QColor Fond(ChampTexte* b) { return b->palette().color(QPalette::Base); }

class PagesConfig : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every test works under the temporary root and starts with the reserved "none" configuration
    // name.
    etat.reglages.RepInstallation = racine.Chemin();
    etat.projet.FichierConfig = "AUCUN.FCT";
  }
  // Each line ends with CRLF, the last one included, matching the file layout.
  std::string Lignes(const std::vector<std::string>& lignes) {
    std::string f;
    for (const auto& l : lignes) f += l + "\r\n";
    return f;
  }

  test::DossierTemporaire racine;
  EtatPartage etat;
  test::PlateformeScriptee plateforme;
  // Declared after etat and plateforme, so both exist when the context is built from them.
  Contexte ctx{etat, plateforme};
};

// One creation through the menu, the default-set dialog and the three pages, checked in the file.
TEST_F(PagesConfig, CreationParLesTroisPages) {
  // Full creation from the menu: name prompt, default-set dialog, then pages M, G and D, each left
  // by Command1, which moves forward.
  Feuille1 f(etat, plateforme);
  plateforme.hote.saisies = {"essai"};
  plateforme.dialogues = {
      [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Création d'une configuration machine");
        EXPECT_TRUE(Enfant<QRadioButton>(d, "Option1")->isChecked());
        // Option1 starts checked; Option4 and then Option2 leave set 2 chosen.
        Clique(d, "Option4");
        Clique(d, "Option2");
        Clique(d, "Command1");
      },
      [&f](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Fonctions auxiliaires M et gammes de vitesses");
        EXPECT_EQ(Titre(d), "Création configuration machine : ESSAI.FCT");
        // While a page is open, the status panel shows the creation text; it returns to the idle
        // text afterwards.
        EXPECT_EQ(f.Panneau(1)->text(), "Création d'une configuration machine");
        EXPECT_EQ(Texte(d, 1), "M02");
        // "M150" is set 2's value, which shows the last option clicked is the one applied.
        EXPECT_EQ(Texte(d, 17), "M150");  // set 2
        EXPECT_EQ(Texte(d, 27), "50");
        EXPECT_EQ(Texte(d, 36), "0");
        EXPECT_EQ(Fond(Boite(d, 21)), kVertClair);
        EXPECT_EQ(Fond(Boite(d, 22)), kCyanClair);
        EXPECT_EQ(Fond(Boite(d, 36)), kCyanClair);
        // Box 1 is written verbatim, spaces and lowercase included. The letter typed in "1x0" is
        // dropped, giving 10, and "0900" is written as 900.
        Remplace(d, 1, " m30 ");
        Remplace(d, 27, "1x0");
        Remplace(d, 36, "0900");
        Clique(d, "Command1");
      },
      [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Fonctions principales G");
        EXPECT_EQ(Titre(d), "Création configuration machine : ESSAI.FCT");
        EXPECT_EQ(Texte(d, 5), "G04");
        Remplace(d, 3, "g02");
        // An emptied code box is written as an empty quoted field.
        Remplace(d, 34, "");
        Clique(d, "Command1");
      },
      [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Configuration machine : Paramètres divers");
        EXPECT_EQ(Titre(d, "label12"), "Création configuration machine : ESSAI.FCT");
        EXPECT_EQ(Texte(d, 3), "-50");
        EXPECT_EQ(Texte(d, 5), "4000");
        EXPECT_TRUE(Enfant<QRadioButton>(d, "Option1")->isChecked());
        // The file receives -12.5 for "-12.5.3", 0 for a lone "-" and 4000 for "04000". The quotes
        // of box 6 are not written, and Option2 writes the 2 that starts the later line.
        Remplace(d, 3, "-12.5.3");
        Remplace(d, 4, "-");
        Remplace(d, 5, "04000");
        Remplace(d, 6, "Client \"A\"");
        Clique(d, "Option2");
        Clique(d, "Command1");
      },
  };
  f.ExecuteCommande(QStringLiteral("gest_mach(2)"));

  // Exactly four dialogs open: the default-set dialog and one of each page.
  EXPECT_EQ(plateforme.dialoguesVus, (std::vector<QString>{"frmdefFCT", "frmoutM", "frmoutG", "frmoutD"}));
  EXPECT_EQ(etat.projet.FichierConfig, "ESSAI.FCT");
  EXPECT_EQ(test::Lit(racine / "ESSAI.FCT"),
            Lignes({R"(" m30 ","M04","M03","M05","M06","M08","M09")", R"("M48","M49")", R"("M41","","","","")",
                    "10,0,0,0,0", "4000,0,0,0,900", R"("G00","G01","G03","g02","G40","G41","G42","G52","G90")",
                    R"("G92","G77","G79","G94","G95","G96","G97")", R"("G80","G33","G65","G64","G66","G87","G83")",
                    R"("M17","M18","M19","M26","M27","M43")", R"("M150","M151","M203","M204","M205")",
                    R"("G16","G20","G21","","G81")", R"("G40 G80 G90 M5 M9",-12.5,0,4000,"M00")",
                    R"(2,"G04","","G84","","G59")", R"("G63","")", R"("Client A","Reference Piece","Reference Matiere")",
                    R"("Numero Phase","Machine Outil")"}));
  EXPECT_EQ(f.Panneau(1)->text(), Feuille1::TexteRepos());
  EXPECT_TRUE(plateforme.hote.messages.empty());
}

// The ways out of a creation before a page wrote the file: nothing changes, in memory or on disk.
TEST_F(PagesConfig, CreationQuitteeSansRienEcrire) {
  struct Cas {
    const char* nom;
    std::vector<std::function<void(QDialog&)>> scripts;
    std::vector<QString> vus;
  };
  // A script that does nothing leaves the dialog to be closed by its close box.
  const auto rien = [](QDialog&) {};
  const Cas cas[] = {
      {"Annuler du jeu", {[](QDialog& d) {
         Clique(d, "Option5");
         // Option5 is clicked and then Command2 cancels, so no page opens.
         Clique(d, "Command2");
       }},
       {"frmdefFCT"}},
      // The close box of the default-set dialog acts as its OK: the pages open, with set 1.
      {"case de fermeture du jeu, puis de la page M", {rien, [](QDialog& d) {
         EXPECT_EQ(Texte(d, 1), "M02");
         EXPECT_EQ(Texte(d, 8), "M17");  // set 1 keeps the tailstock code in memory
       }},
       {"frmdefFCT", "frmoutM"}},
      {"Annuler de la page M", {rien, [](QDialog& d) {
         Remplace(d, 1, "M99");
         // Command3 cancels page M after an edit; the edit must not reach the record or the disk.
         Clique(d, "Command3");
       }},
       {"frmdefFCT", "frmoutM"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // A non-default record and an older file name are set so any change left behind by the
    // cancelled creation would show.
    etat.projet.FichierConfig = "ANCIEN.FCT";
    etat.config = ConfigMachine{};
    etat.config.MAvanceContrePointe = "M17";
    etat.config.DepartArrosage = 2;
    const std::string avant = TexteConfigMachine(etat.config);
    plateforme.dialoguesVus.clear();
    plateforme.hote.saisies = {"essai"};
    plateforme.dialogues.assign(c.scripts.begin(), c.scripts.end());
    CreeConfigMachine(ctx);
    EXPECT_EQ(plateforme.dialoguesVus, c.vus);
    EXPECT_EQ(etat.projet.FichierConfig, "ANCIEN.FCT");
    EXPECT_EQ(TexteConfigMachine(etat.config), avant);
    EXPECT_EQ(etat.Annulation, 0);
    EXPECT_FALSE(fs::exists(racine / "ESSAI.FCT"));
  }
}

// Command3 opens help, and the dialog stays open with its choice intact. JeuDefautFCT already
// holds 3, so checking an option stores it at once.
TEST_F(PagesConfig, AideDuChoixDuJeu) {
  FrmDefFCT d(ctx);
  d.Option(3)->setChecked(true);
  d.show();
  Clique(d, "Command3");
  ASSERT_EQ(plateforme.hote.messages.size(), 1u);
  EXPECT_EQ(plateforme.hote.messages[0].texte,
            "Choisir un type de paramètres à défaut\rpour créer un fichier de configuration machine\r\r"
            "Les paramètres peuvent être modifiés par la suite.");
  EXPECT_EQ(plateforme.hote.messages[0].titre, "Aide sur la création d'un fichier machine");
  EXPECT_EQ(plateforme.hote.messages[0].icone, Icone::Information);
  EXPECT_TRUE(d.isVisible());
  EXPECT_TRUE(d.Option(3)->isChecked());
  EXPECT_EQ(etat.JeuDefautFCT, 3);
}

// Showing a page and validating it leaves the file as it was, byte for byte, whatever the length of
// the values it shows.
TEST_F(PagesConfig, ValiderSansRienChangerReecritLeFichierALIdentique) {
  ConfigMachine& c = etat.config;
  // Set 2 is pushed to the int16 limits, huge floats and long texts. Validating a page reads every
  // box back, so each value must survive showing and re-parsing unchanged.
  AppliqueCodesDefaut(c, 2);
  for (std::int16_t* v : {&c.GammeMini1, &c.GammeMini3, &c.GammeMini5, &c.GammeMaxi2, &c.GammeMaxi4})
    *v = -32768;
  for (std::int16_t* v : {&c.GammeMini2, &c.GammeMini4, &c.GammeMaxi1, &c.GammeMaxi3, &c.GammeMaxi5})
    *v = 32767;
  c.VitesseBrocheMaxi = -32768;
  c.DepartArrosage = 2;
  c.XChangeOutil = 12345678.f;
  c.ZChangeOutil = -3.402823e38f;
  c.LigneInit1 = "G40 G80 G90 G95 G97 G18 G21 G54 M05 M09 [initialisation complète du tour]";
  c.MFinProg = "M30 M99 M02 M30 M99 M02 M30 M99 M02";
  c.Question5 = std::string(80, 'Q');
  etat.projet.FichierConfig = "TOUR.FCT";
  const std::string fichier = TexteConfigMachine(c);
  test::Ecrit(racine / "TOUR.FCT", fichier);
  const struct {
    PageConfig page;
    const char* valider;
  } pages[] = {{PageConfig::M, "Command2"}, {PageConfig::G, "Command3"}, {PageConfig::D, "Command1"}};
  for (const auto& p : pages) {
    SCOPED_TRACE(p.valider);
    plateforme.dialogues = {[&](QDialog& d) { Clique(d, p.valider); }};
    EXPECT_EQ(MontrePageConfig(ctx, p.page, "TOUR"), SortiePage::Valider);
    EXPECT_EQ(test::Lit(racine / "TOUR.FCT"), fichier);
  }
  EXPECT_TRUE(plateforme.hote.messages.empty());
}

TEST_F(PagesConfig, VitesseTropGrandeRefusee) {
  etat.projet.FichierConfig = "TOUR.FCT";
  plateforme.dialogues = {[this](QDialog& d) {
    // The dialog must be the active window for the focus check on the refused box to hold.
    QApplication::setActiveWindow(&d);
    Remplace(d, 1, "M30");
    // 40000 exceeds the int16 limit of 32767. The refusal happens before anything is stored, so
    // even box 1's "M30" does not reach the record.
    Remplace(d, 28, "40000");
    Clique(d, "Command2");
    ASSERT_EQ(plateforme.hote.messages.size(), 1u);
    EXPECT_EQ(plateforme.hote.messages[0].texte, "Valeur trop grande : 32767 maximum.");
    EXPECT_EQ(plateforme.hote.messages[0].titre, "Erreur");
    EXPECT_EQ(plateforme.hote.messages[0].icone, Icone::Critique);
    // Nothing stored, nothing written; the page stays open on the refused box.
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(Boite(d, 28)->hasFocus());
    EXPECT_EQ(etat.config.MFinProg, "");
    EXPECT_FALSE(fs::exists(racine / "TOUR.FCT"));
    // Once the value is within range, the same click stores both boxes and creates TOUR.FCT.
    Remplace(d, 28, "32767");
    Clique(d, "Command2");
  }};
  EXPECT_EQ(MontrePageConfig(ctx, PageConfig::M, "t"), SortiePage::Valider);
  EXPECT_EQ(etat.config.GammeMaxi1, 32767);
  EXPECT_EQ(etat.config.MFinProg, "M30");
  EXPECT_EQ(test::Lit(racine / "TOUR.FCT"), TexteConfigMachine(etat.config));

  // The same on page D's spindle limit.
  plateforme.dialogues = {[](QDialog& d) {
    Remplace(d, 5, "99999");
    Clique(d, "Command1");
    EXPECT_TRUE(d.isVisible());
  }};
  EXPECT_EQ(MontrePageConfig(ctx, PageConfig::D, "t"), SortiePage::Annuler);
  // Two messages in total: the one from page M plus this one.
  EXPECT_EQ(plateforme.hote.messages.size(), 2u);
  EXPECT_EQ(etat.config.VitesseBrocheMaxi, 0);
}

// Back from page G drops its changes and turns the title into a modification.
TEST_F(PagesConfig, RetourALaPageM) {
  // The lowercase name is kept on disk, while the titles show it uppercased.
  etat.projet.FichierConfig = "tour.fct";
  AppliqueCodesDefaut(etat.config, 1);
  plateforme.dialogues = {
      [](QDialog& d) {
        Remplace(d, 2, "M3");
        Clique(d, "Command1");
      },
      [](QDialog& d) {
        Remplace(d, 1, "G0");
        // Command4 steps back from G to M; the "G0" typed there is dropped, so the second G page
        // shows "G00" again.
        Clique(d, "Command4");
      },
      [](QDialog& d) {
        EXPECT_EQ(Titre(d), "Modification configuration machine : TOUR.FCT");
        EXPECT_EQ(Texte(d, 2), "M3");
        Clique(d, "Command1");
      },
      [](QDialog& d) {
        EXPECT_EQ(Titre(d), "Modification configuration machine : TOUR.FCT");
        EXPECT_EQ(Texte(d, 1), "G00");
        Clique(d, "Command2");
      },
  };
  EXPECT_TRUE(ChainePagesConfig(etat, "Création configuration machine : TOUR.FCT", FenetresQt(ctx)));
  EXPECT_EQ(plateforme.dialoguesVus, (std::vector<QString>{"frmoutM", "frmoutG", "frmoutM", "frmoutG"}));
  EXPECT_EQ(etat.config.GRapide, "G00");
  EXPECT_EQ(etat.config.MBrocheHoraire, "M3");
  // Passing page M stored and wrote "M3", so the file matches the record whose GRapide is back to
  // "G00".
  EXPECT_EQ(test::Lit(racine / "tour.fct"), TexteConfigMachine(etat.config));
}

TEST_F(PagesConfig, AnneauEtFiltresDeLaPageM) {
  FrmOutM d(ctx, QStringLiteral("t"));
  d.show();
  QApplication::setActiveWindow(&d);
  EXPECT_TRUE(Boite(d, 1)->hasFocus());
  struct Pas {
    int depuis;
    Qt::Key touche;
    int vers;
  };
  // Focus moves through a ring. Return on box 36 wraps to box 1, Up on box 1 goes to box 36, and
  // Down or Return otherwise moves to the next box.
  for (const Pas& p : {Pas{36, Qt::Key_Return, 1}, Pas{1, Qt::Key_Up, 36}, Pas{12, Qt::Key_Down, 13},
                       Pas{21, Qt::Key_Return, 22}, Pas{26, Qt::Key_Down, 27}, Pas{27, Qt::Key_Down, 28},
                       Pas{28, Qt::Key_Return, 29}}) {
    Boite(d, p.depuis)->setFocus();
    QTest::keyClick(Boite(d, p.depuis), p.touche);
    EXPECT_TRUE(Boite(d, p.vers)->hasFocus()) << p.depuis << " -> " << p.vers;
  }
  // Boxes 27, 31 and 36 keep digits only, up to five of them, and Backspace still removes the last
  // one.
  for (int n : {27, 31, 36}) {
    Remplace(d, n, "1a2-345678.9");
    EXPECT_EQ(Texte(d, n), "12345") << n;
    QTest::keyClick(Boite(d, n), Qt::Key_Backspace);
    EXPECT_EQ(Texte(d, n), "1234") << n;
  }
  // The quote is filtered out of a code box, and Escape does not close page M.
  Remplace(d, 5, "m 6\"x");
  EXPECT_EQ(Texte(d, 5), "m 6x");
  QTest::keyClick(Boite(d, 5), Qt::Key_Escape);
  EXPECT_TRUE(d.isVisible());
}

TEST_F(PagesConfig, PageDiverse) {
  etat.config.XChangeOutil = -20;
  etat.config.ZChangeOutil = 0.5f;
  etat.config.VitesseBrocheMaxi = 3500;
  etat.config.DepartArrosage = 0;
  {
    FrmOutD d(ctx, QStringLiteral("t"));
    d.show();
    QApplication::setActiveWindow(&d);
    EXPECT_EQ(Texte(d, 3), "-20");
    // 0.5 is shown without a leading zero, as ".5".
    EXPECT_EQ(Texte(d, 4), ".5");
    EXPECT_EQ(Texte(d, 5), "3500");
    // A record holding neither 1 nor 2 shows the second option and holds 2 from then on.
    EXPECT_TRUE(Enfant<QRadioButton>(d, "Option2")->isChecked());
    EXPECT_EQ(etat.config.DepartArrosage, 2);
    // Box 3 drops letters but keeps sign and point. Box 5 ends with "15" from "-15.5", taking no
    // sign or decimals.
    Remplace(d, 3, "-1a.5");
    EXPECT_EQ(Texte(d, 3), "-1.5");
    Remplace(d, 5, "-15.5");
    EXPECT_EQ(Texte(d, 5), "15");
    // Down on the last box wraps to box 1.
    Boite(d, 10)->setFocus();
    QTest::keyClick(Boite(d, 10), Qt::Key_Down);
    EXPECT_TRUE(Boite(d, 1)->hasFocus());
    Clique(d, "Option1");
    Clique(d, "Command2");
  }
  // "&Annuler" does not undo the option: the record keeps it, the boxes are not stored.
  EXPECT_EQ(etat.config.DepartArrosage, 1);
  EXPECT_EQ(etat.config.XChangeOutil, -20);
}

TEST_F(PagesConfig, MenuSansProjet) {
  Feuille1 f(etat, plateforme);
  // Commands 1 and 3 need a project in memory. Without one, they show one message and open no
  // dialog.
  for (const char* commande : {"gest_mach(1)", "gest_mach(3)"}) {
    plateforme.hote.messages.clear();
    f.ExecuteCommande(QString::fromLatin1(commande));
    ASSERT_EQ(plateforme.hote.messages.size(), 1u) << commande;
    EXPECT_EQ(plateforme.hote.messages[0].texte, "Pas de projet en mémoire !\rOuvrir ou créer un projet");
    EXPECT_EQ(plateforme.hote.messages[0].titre, "Erreur");
    EXPECT_EQ(plateforme.hote.messages[0].icone, Icone::Exclamation);
    EXPECT_EQ(f.Panneau(1)->text(), Feuille1::TexteRepos());
  }
  EXPECT_TRUE(plateforme.hote.dialogues.empty());
  EXPECT_TRUE(plateforme.dialoguesVus.empty());
}

TEST_F(PagesConfig, ModificationParLeMenu) {
  Feuille1 f(etat, plateforme);
  // A project in memory, with its folder on disk, lets gest_mach(3) proceed.
  etat.projet.ProjetEnMemoire = 1;
  etat.projet.RepProjet = racine / "P/";
  etat.projet.FichierProjet = "P.QLR";
  fs::create_directories(racine / "P");
  ConfigMachine tour;
  tour.MFinProg = "M30";
  test::Ecrit(racine / "tour.fct", TexteConfigMachine(tour));
  etat.Annulation = 1;
  // The file dialog returns tour.fct once; on a second call there is no scripted file left, so the
  // dialog counts as cancelled.
  plateforme.hote.fichiers = {racine / "tour.fct"};
  plateforme.dialogues = {[](QDialog& d) {
    EXPECT_EQ(Titre(d), "Modification configuration machine : TOUR.FCT");
    EXPECT_EQ(Texte(d, 1), "M30");
    Remplace(d, 1, "M02");
    Clique(d, "Command2");
  }};
  f.ExecuteCommande(QStringLiteral("gest_mach(3)"));
  EXPECT_EQ(plateforme.dialoguesVus, std::vector<QString>{"frmoutM"});
  // The name is kept as chosen, in lowercase, while the page title shows it uppercased.
  EXPECT_EQ(etat.projet.FichierConfig, "tour.fct");
  EXPECT_EQ(etat.config.MFinProg, "M02");
  EXPECT_EQ(test::Lit(racine / "tour.fct"), TexteConfigMachine(etat.config));
  // Modifying, unlike creating, writes the project file, which now holds the configuration name in
  // quotes.
  EXPECT_NE(test::Lit(racine / "P/P.QLR").find("\"tour.fct\""), std::string::npos);
  EXPECT_EQ(f.Panneau(1)->text(), Feuille1::TexteRepos());

  // Cancelled in the file dialog: no page, the idle text back.
  plateforme.dialoguesVus.clear();
  f.ExecuteCommande(QStringLiteral("gest_mach(3)"));
  EXPECT_TRUE(plateforme.dialoguesVus.empty());
  // The cancelled file dialog leaves Annulation at 0 and opens no page.
  EXPECT_EQ(etat.Annulation, 0);
  EXPECT_EQ(f.Panneau(1)->text(), Feuille1::TexteRepos());
}

}  // namespace
}  // namespace quelor

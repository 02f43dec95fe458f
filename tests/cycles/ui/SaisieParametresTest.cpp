/*
 * Tests SaisieParametres, the cutting-parameter dialog shared by the cycle types. Nouveau seeds
 * cycle 3 with the common defaults. Puis queues actions for the dialog, and SaisieParametres(ctx,
 * type) then runs it. The checks read etat, the host messages and CYCLE3.DEF/.CYC. The dialog
 * computes spindle speed N (Etiquette19) as Vc x 1000 / (3.14 x approach diameter), capped by
 * VitesseBrocheMaxi, and feed Vf (Etiquette22) as feed per turn x N. Both are recomputed whenever
 * Vc, the approach X or the feed changes. Its layout, field ring and tap pitch depend on the cycle
 * type.
 */
#include "cycles/ui/SaisieParametres.h"

#include <QGroupBox>
#include <QScrollBar>

#include "cycles/CreationCycle.h"
#include "cycles/ui/AppuiCycles.h"

namespace quelor {
namespace {

using test::Champ;
using test::Choisi;
using test::Clique;
using test::Montre;
using test::Remplace;
using test::Texte;

class Parametres : public test::CycleUi {
 protected:
  // A new cycle of that type with the common defaults, number 3.
  void Nouveau(std::int16_t type, const char* designation = "Cycle d'ébauche paraxial") {
    CycleCourant& c = etat.cycle;
    c.TypeCycle = type;
    c.NumCycle = 3;
    c.DesignationCycle = designation;
    // Runs after TypeCycle is set; the four tool assignments after it are the values the dialog
    // then sees for those fields.
    InitParametresCycle(c);
    c.TypeOutil = 1;
    c.DimOutil = 25;
    c.LargeurPlaquette = 0;
    c.ReserveOutil = 4;
  }
};

// Expected layout for one cycle type.
struct Disposition {
  std::int16_t type;
  const char* etiquette10;  // nullptr: hidden
  bool points;              // Texte8 and Texte9 shown
  // nullptr here means the label is hidden. For etiquette16, nullptr only skips the text check.
  const char* etiquette15;
  const char* etiquette16;
  bool diametre;            // Texte13 shown
  const char* etiquette20;
};

TEST_F(Parametres, DispositionParType) {
  // Types with the same layout come in pairs. The three milling types differ only in their point
  // labels.
  const Disposition cas[] = {
      {1, "Premier Point du contour fini", true, "X au Diam :", "Z /O.P. :", false, "f en mm/Tr : "},
      {13, "Premier Point du contour fini", true, "X au Diam :", "Z /O.P. :", false, "f en mm/Tr : "},
      {2, nullptr, false, nullptr, nullptr, false, "Pas en mm : "},
      {4, nullptr, false, nullptr, nullptr, false, "f en mm/Tr : "},
      {5, "Diamètre du foret  :", false, "", "", true, "f en mm/Tr : "},
      {30, "Diamètre du foret  :", false, "", "", true, "f en mm/Tr : "},
      {10, "Diamètre du taraud :", false, "", "", true, "Pas en mm : "},
      {33, "Diamètre du taraud :", false, "", "", true, "Pas en mm : "},
      {40, "Diamètre de fraise :", true, "1Pt X au R :", "Cnt Y/O.P. :", true, "f en mm/Tr : "},
      {41, "Diamètre de fraise :", true, "1Pt X au D :", "Cnt Z/O.P. :", true, "f en mm/Tr : "},
      {42, "Diamètre de fraise :", true, "1Pt Y/O.P. :", "Cnt Z/O.P. :", true, "f en mm/Tr : "},
  };
  for (const Disposition& k : cas) {
    SCOPED_TRACE(k.type);
    Nouveau(k.type);
    // A standard diameter, so the tap types open without the "pitch not found" message.
    etat.cycle.DiamOutil = 10;
    // Proves that the dialog opened for every type; SCOPED_TRACE tags any failure with its type.
    bool vu = false;
    Puis([&](QDialog& d) {
      vu = true;
      EXPECT_EQ(d.windowTitle(), "Saisie des paramètres : Cycle d'ébauche paraxial");
      EXPECT_EQ(Texte(d, "Etiquette24"), "< Le cycle sera sauvegardé dans le fichier : CYCLE3.DEF >");
      EXPECT_EQ(Texte(d, "Etiquette2"), "3");
      EXPECT_EQ(Texte(d, "Etiquette4"), "CYCLE3.DEF");
      EXPECT_EQ(Montre(d, "Etiquette10"), k.etiquette10 != nullptr);
      if (k.etiquette10) {
        EXPECT_EQ(Texte(d, "Etiquette10"), QString::fromUtf8(k.etiquette10));
      }
      EXPECT_EQ(Montre(d, "Texte8"), k.points);
      EXPECT_EQ(Montre(d, "Texte9"), k.points);
      EXPECT_EQ(Montre(d, "Etiquette15"), k.etiquette15 != nullptr);
      if (k.etiquette15) {
        EXPECT_EQ(Texte(d, "Etiquette15"), QString::fromUtf8(k.etiquette15));
      }
      if (k.etiquette16) {
        EXPECT_EQ(Texte(d, "Etiquette16"), QString::fromUtf8(k.etiquette16));
      }
      EXPECT_EQ(Montre(d, "Texte13"), k.diametre);
      EXPECT_EQ(Texte(d, "Etiquette20"), QString::fromUtf8(k.etiquette20));
    });
    SaisieParametres(ctx, k.type);
    EXPECT_TRUE(vu);
  }
}

TEST_F(Parametres, NEtVfCalculesAuRemplissageEtALaFrappe) {
  Nouveau(1);
  etat.config.VitesseBrocheMaxi = 5000;
  etat.cycle.XApproche = 50;
  Puis([&](QDialog& d) {
    // 100000 / 157 = 636.94; .1 x 637 = 63.7.
    EXPECT_EQ(Texte(d, "Etiquette19"), "637");
    EXPECT_EQ(Texte(d, "Etiquette22"), "64");
    EXPECT_EQ(Texte(d, "Texte10"), "100");
    // The scroll bar mirrors Vc.
    EXPECT_EQ(d.findChild<QScrollBar*>("HScroll1")->value(), 100);
    Remplace(d, "Texte4", "80");
    EXPECT_EQ(etat.cycle.XApproche, 80);
    // 100000 / (3.14 x 80) = 398.09, so N = 398; .1 x 398 = 39.8, shown as 40.
    EXPECT_EQ(Texte(d, "Etiquette19"), "398");
    EXPECT_EQ(Texte(d, "Etiquette22"), "40");
    Remplace(d, "Texte11", ".25");
    EXPECT_EQ(etat.cycle.AvanceTour, 0.25f);
    // .25 x 398 = 99.5, shown as 100.
    EXPECT_EQ(Texte(d, "Etiquette22"), "100");
    Remplace(d, "Texte10", "200");
    EXPECT_EQ(etat.cycle.Vc, 200);
    EXPECT_EQ(d.findChild<QScrollBar*>("HScroll1")->value(), 200);
    // 200000 / 251.2 = 796.18, so N = 796; .25 x 796 = 199.
    EXPECT_EQ(Texte(d, "Etiquette19"), "796");
    EXPECT_EQ(Texte(d, "Etiquette22"), "199");
    // The scroll bar writes the field, which recomputes.
    d.findChild<QScrollBar*>("HScroll1")->setValue(157);
    EXPECT_EQ(Texte(d, "Texte10"), "157");
    // 157000 / 251.2 = 625 exactly.
    EXPECT_EQ(etat.cycle.NRotation, 625);
    // Approach X 0 counts as diameter 2: far above the limit.
    Remplace(d, "Texte4", "");
    // 157000 / 6.28 = 25000, capped to 5000.
    EXPECT_EQ(Texte(d, "Etiquette19"), "5000");
  });
  SaisieParametres(ctx, 1);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(Parametres, VcVideDevient1) {
  Nouveau(1);
  Puis([&](QDialog& d) {
    Remplace(d, "Texte10", "");
    // An emptied Vc is stored as 1 and written back to both the field and the scroll bar.
    EXPECT_EQ(etat.cycle.Vc, 1);
    EXPECT_EQ(Texte(d, "Texte10"), "1");
    EXPECT_EQ(d.findChild<QScrollBar*>("HScroll1")->value(), 1);
    // Four digits at most: 9999 is the largest value that can be typed.
    Remplace(d, "Texte10", "123456");
    EXPECT_EQ(Texte(d, "Texte10"), "1234");
  });
  SaisieParametres(ctx, 1);
  EXPECT_TRUE(Messages().empty());
}

// The bounds message is only emitted during the run; the opening value is kept.
TEST_F(Parametres, VcStockeHorsBornes) {
  Nouveau(1);
  etat.cycle.Vc = -5;
  Puis([&](QDialog& d) {
    // Only the scroll bar's position is clamped; the field keeps its value.
    EXPECT_EQ(Texte(d, "Texte10"), "-5");
    EXPECT_EQ(etat.cycle.Vc, -5);
    EXPECT_EQ(d.findChild<QScrollBar*>("HScroll1")->value(), 1);
  });
  SaisieParametres(ctx, 1);
  EXPECT_EQ(Messages(), std::vector<std::string>{"La valeur de la vitesse de coupe doit-être  > à 0 m/mn"});

  plateforme.hote.messages.clear();
  // Above the upper bound, the field and the stored value are clamped too, unlike the negative
  // case.
  etat.cycle.Vc = 12000;
  Puis([&](QDialog& d) {
    EXPECT_EQ(Texte(d, "Texte10"), "9999");
    EXPECT_EQ(etat.cycle.Vc, 9999);
    EXPECT_EQ(d.findChild<QScrollBar*>("HScroll1")->value(), 9999);
  });
  SaisieParametres(ctx, 1);
  EXPECT_EQ(Messages(), std::vector<std::string>{"La valeur de la vitesse de coupe ne peut-être  > à 9999 m/mn !"});
}

// Tapping: on filling, AvanceTour is replaced by the standard pitch of DiamOutil, 1.5 for 10 and
// 1.25 for 8.
TEST_F(Parametres, TaraudagePasStandardDuDiametre) {
  Nouveau(10, "Cycle de taraudage");
  etat.cycle.Vc = 20;
  etat.cycle.DiamOutil = 10;
  etat.cycle.AvanceTour = 1;
  Puis([&](QDialog& d) {
    // Filling resets the pitch to the standard one of the tap's diameter.
    EXPECT_EQ(etat.cycle.AvanceTour, 1.5f);
    EXPECT_EQ(Texte(d, "Texte11"), "1.5");
    Remplace(d, "Texte13", "8");
    EXPECT_EQ(etat.cycle.DiamOutil, 8);
    EXPECT_EQ(etat.cycle.DimOutil, 8);
    EXPECT_EQ(Texte(d, "Texte11"), "1.25");
    // 20000 / 25.12 = 796.18; 1.25 x 796 = 995.
    EXPECT_EQ(Texte(d, "Etiquette19"), "796");
    EXPECT_EQ(Texte(d, "Etiquette22"), "995");
    // A typed pitch is kept in the field while the stored one stays standard.
    Remplace(d, "Texte11", "1");
    EXPECT_EQ(Texte(d, "Texte11"), "1");
    EXPECT_EQ(etat.cycle.AvanceTour, 1.25f);
  });
  SaisieParametres(ctx, 10);
  EXPECT_TRUE(Messages().empty());
}

// With no callback queued, every message raised is this one, and the pitch falls back to 1.
TEST_F(Parametres, DiametreNonStandardAuRemplissage) {
  Nouveau(23, "Cycle de taraudage AXIAL");
  etat.cycle.DiamOutil = 9;
  SaisieParametres(ctx, 23);
  ASSERT_FALSE(Messages().empty());
  for (const std::string& m : Messages()) EXPECT_EQ(m, "        Pas non trouvé ! - Diamètre nominal non standard.");
  EXPECT_EQ(etat.cycle.AvanceTour, 1);
}

// A tool number above 32 only warns: OK still writes both files and Annulation stays 0.
TEST_F(Parametres, NumeroOutilHorsBornesAvertitEtOKEnregistre) {
  Nouveau(1);
  etat.config.VitesseBrocheMaxi = 5000;
  etat.cycle.XApproche = 50;
  Puis([&](QDialog& d) {
    Remplace(d, "Texte2", "45");
    EXPECT_EQ(etat.cycle.NumOutil, 45);
    Clique(d, "Commande1");
  });
  SaisieParametres(ctx, 1);
  ASSERT_EQ(Messages(), std::vector<std::string>{"Numéro d'outil inférieur ou égal à 32"});
  EXPECT_EQ(plateforme.hote.messages[0].icone, Icone::Critique);
  EXPECT_EQ(plateforme.hote.messages[0].titre, "Erreur");
  EXPECT_EQ(etat.Annulation, 0);
  // DEF lines: designation in Latin-1 with the cycle number; the tool and approach fields; Vc, N,
  // f, Vf and the options; and TypeOutil, DimOutil, LargeurPlaquette and ReserveOutil.
  EXPECT_EQ(Fichier("CYCLE3.DEF"),
            "\"Cycle d'\xE9" "bauche paraxial\",3\r\n"
            "1,\"\",45,3,\"\",50,0,0,0,0,0\r\n"
            "100,637,\"V\",.1,64,\"T\",\"O\",\"H\",\"O\",\"D\"\r\n"
            "1,25,0,4\r\n");
  // The same five-field roughing record SaisieEbauche writes, here with the defaults and feed .1.
  EXPECT_EQ(Fichier("CYCLE3.CYC"), "\"\",0,0,0,.1\r\n");
}

// Enter opens the help message instead of validating, so focus stays and no file is written.
TEST_F(Parametres, EntreeMontreLAide) {
  Nouveau(1);
  Puis([&](QDialog& d) {
    QApplication::setActiveWindow(&d);
    Champ(d, "Texte4")->setFocus();
    QTest::keyClick(Champ(d, "Texte4"), Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(Champ(d, "Texte4")->hasFocus());
  });
  SaisieParametres(ctx, 1);
  ASSERT_EQ(plateforme.hote.messages.size(), 1u);
  EXPECT_EQ(plateforme.hote.messages[0].titre, "Aide sur la saisie de paramètres de coupe");
  EXPECT_EQ(plateforme.hote.messages[0].icone, Icone::Information);
  // The help text breaks its lines with \r.
  EXPECT_EQ(plateforme.hote.messages[0].texte.substr(0, 48), "VALIDATION DE LA VITESSE DE ROTATION EN Tr/mn :\r");
  EXPECT_FALSE(Existe("CYCLE3.DEF"));
}

TEST_F(Parametres, AnneauDesChamps) {
  // Returns the focused widget's name after one key press; without setActiveWindow, focus changes
  // would not show in focusWidget.
  const auto suivant = [](QDialog& d, const char* depuis, Qt::Key touche) {
    Champ(d, depuis)->setFocus();
    QTest::keyClick(Champ(d, depuis), touche);
    QWidget* f = QApplication::focusWidget();
    return f ? f->objectName() : QString();
  };
  Nouveau(1);
  Puis([&](QDialog& d) {
    QApplication::setActiveWindow(&d);
    EXPECT_EQ(suivant(d, "Texte3", Qt::Key_Down), "Texte12");
    EXPECT_EQ(suivant(d, "Texte12", Qt::Key_Down), "Texte4");
    // Type 1 shows the points, so Texte8 follows Texte7.
    EXPECT_EQ(suivant(d, "Texte7", Qt::Key_Down), "Texte8");
    EXPECT_EQ(suivant(d, "Texte11", Qt::Key_Down), "Texte1");
    EXPECT_EQ(suivant(d, "Texte1", Qt::Key_Up), "Texte11");
    EXPECT_EQ(suivant(d, "Texte10", Qt::Key_Up), "Texte9");
  });
  SaisieParametres(ctx, 1);
  Nouveau(5);
  etat.cycle.DiamOutil = 10;
  Puis([&](QDialog& d) {
    QApplication::setActiveWindow(&d);
    // Type 5 hides the points and shows the diameter, so the ring goes 7, 13, 10.
    EXPECT_EQ(suivant(d, "Texte7", Qt::Key_Down), "Texte13");
    EXPECT_EQ(suivant(d, "Texte13", Qt::Key_Down), "Texte10");
    EXPECT_EQ(suivant(d, "Texte10", Qt::Key_Up), "Texte13");
  });
  SaisieParametres(ctx, 5);
  Nouveau(2);
  Puis([&](QDialog& d) {
    QApplication::setActiveWindow(&d);
    // Type 2 hides both, so Texte7 links straight to Texte10.
    EXPECT_EQ(suivant(d, "Texte7", Qt::Key_Down), "Texte10");
    EXPECT_EQ(suivant(d, "Texte10", Qt::Key_Up), "Texte7");
  });
  SaisieParametres(ctx, 2);
}

TEST_F(Parametres, AnnulerEtCaseDeFermeture) {
  Nouveau(1);
  Puis([&](QDialog& d) {
    Remplace(d, "Texte4", "40");
    // Option8 stores SensRotation "T" at once.
    Clique(d, "Option8");
    Clique(d, "Commande2");
  });
  SaisieParametres(ctx, 1);
  EXPECT_EQ(etat.Annulation, 1);
  // Cancel stops this dialog only, not the cycle creation.
  EXPECT_EQ(etat.ArretCreationCycle, 0);
  EXPECT_FALSE(Existe("CYCLE3.DEF"));
  EXPECT_FALSE(Existe("CYCLE3.CYC"));
  // What the fields and options stored stays in memory.
  EXPECT_EQ(etat.cycle.XApproche, 40);
  EXPECT_EQ(etat.cycle.SensRotation, "T");

  // Reset so the close-box run can be seen to leave Annulation at 0.
  etat.Annulation = 0;
  Puis([&](QDialog& d) { Remplace(d, "Texte5", "7"); });
  SaisieParametres(ctx, 1);  // closed by its close box
  EXPECT_EQ(etat.Annulation, 0);
  EXPECT_FALSE(Existe("CYCLE3.DEF"));
  EXPECT_EQ(etat.cycle.ZApproche, 0);
}

// Cycle number 25 is refused before any dialog is shown, and ArretCreationCycle is set.
TEST_F(Parametres, PlusDeNumeroLibre) {
  Nouveau(1);
  etat.cycle.NumCycle = 25;
  SaisieParametres(ctx, 1);
  EXPECT_EQ(etat.ArretCreationCycle, 1);
  EXPECT_TRUE(plateforme.dialoguesVus.empty());
  ASSERT_EQ(Messages(), std::vector<std::string>{"Nombre maximum de cycles atteint !"});
  EXPECT_EQ(plateforme.hote.messages[0].titre, "Erreur");
  EXPECT_FALSE(Existe("CYCLE25.DEF"));
  // The next run clears it.
  etat.cycle.NumCycle = 3;
  SaisieParametres(ctx, 1);
  EXPECT_EQ(etat.ArretCreationCycle, 0);
}

// "N" checks Option10 and hides Cadre6; Option9 stores "O" and shows the frame again.
TEST_F(Parametres, OptionsStockeesEtCadreDeCorrection) {
  Nouveau(1);
  etat.cycle.PriseCorrection = "N";
  // An unknown lubrication opens with Option6 checked.
  etat.cycle.Lubrification = "x";
  Puis([&](QDialog& d) {
    EXPECT_TRUE(Choisi(d, "Option10"));
    EXPECT_FALSE(Montre(d, "Cadre6"));
    EXPECT_TRUE(Choisi(d, "Option6"));
    Clique(d, "Option9");
    EXPECT_TRUE(Montre(d, "Cadre6"));
    EXPECT_EQ(etat.cycle.PriseCorrection, "O");
    Clique(d, "Option4");
    EXPECT_EQ(etat.cycle.TypeAvance, "M");
  });
  SaisieParametres(ctx, 1);
  // Each pair leaves one of its two values.
  EXPECT_EQ(etat.cycle.Lubrification, "N");
}

// The milling defaults check Option2 and Option4 and fill a diameter of 10 and the label "Fraise
// D=".
TEST_F(Parametres, FraisageParDefautEnregistreNEtM) {
  Nouveau(40, "Cycle de fraisage O. T. Axe C Axial");
  Puis([&](QDialog& d) {
    EXPECT_TRUE(Choisi(d, "Option2"));
    EXPECT_TRUE(Choisi(d, "Option4"));
    EXPECT_EQ(Texte(d, "Texte13"), "10");
    EXPECT_EQ(Texte(d, "Texte1"), "Fraise D=");
    Clique(d, "Commande1");
  });
  SaisieParametres(ctx, 40);
  const std::string def = Fichier("CYCLE3.DEF");
  // 100000 / 31.4 = 3184.7, above the limit; .1 x 3000.
  EXPECT_NE(def.find("\r\n40,\"Fraise D=\",3,3,\"\",0,0,0,0,0,0\r\n"
                     "100,3000,\"N\",.1,300,\"M\",\"O\",\"H\",\"O\",\"D\"\r\n"
                     "1,10,0,4\r\n"),
            std::string::npos)
      << def;
}

// XApproche is changed behind the dialog. Clicking Etiquette18 recomputes N: 100000 / 314 =
// 318.47, shown with a leading space. Clicking Etiquette19 shows it without one.
TEST_F(Parametres, CliqueSurN) {
  Nouveau(1);
  etat.config.VitesseBrocheMaxi = 5000;
  etat.cycle.XApproche = 50;
  Puis([&](QDialog& d) {
    etat.cycle.XApproche = 100;
    QTest::mouseClick(d.findChild<QLabel*>("Etiquette18"), Qt::LeftButton);
    EXPECT_EQ(Texte(d, "Etiquette19"), " 318");
    QTest::mouseClick(d.findChild<QLabel*>("Etiquette19"), Qt::LeftButton);
    EXPECT_EQ(Texte(d, "Etiquette19"), "318");
  });
  SaisieParametres(ctx, 1);
}

TEST_F(Parametres, DiametreOutilNulALaValidation) {
  Nouveau(9, "Cycle de pointage - centrage");
  etat.cycle.DiamOutil = 10;
  Puis([&](QDialog& d) {
    Remplace(d, "Texte13", "");
    // Cleared so only the message raised by OK is counted.
    plateforme.hote.messages.clear();
    Clique(d, "Commande1");
  });
  SaisieParametres(ctx, 9);
  // N keeps its value and OK still saves.
  EXPECT_EQ(Messages(), std::vector<std::string>{"Diammètre de l'outil = 0 !"});
  EXPECT_TRUE(Existe("CYCLE3.DEF"));
  // The emptied diameter is also stored as DimOutil.
  EXPECT_EQ(etat.cycle.DimOutil, 0);
}

}  // namespace
}  // namespace quelor

namespace quelor {
namespace {

// Commande4 starts the calculator through the platform. A failed start gives the "not found"
// message, and the dialog stays open for Cancel.
TEST_F(Parametres, CalculatriceEtEchap) {
  Nouveau(1);
  plateforme.demarrageReussi = false;
  Puis([&](QDialog& d) {
    Clique(d, "Commande4");
    // Escape is no cancel: the dialog stays open.
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    Clique(d, "Commande2");
  });
  SaisieParametres(ctx, 1);
  EXPECT_FALSE(plateforme.demarrages.empty());
  EXPECT_EQ(Messages(), std::vector<std::string>{"Calculatrice non trouvée !"});
  EXPECT_EQ(etat.Annulation, 1);

  plateforme.demarrages.clear();
  plateforme.hote.messages.clear();
  plateforme.demarrageReussi = true;
  Puis([&](QDialog& d) { Clique(d, "Commande4"); });
  SaisieParametres(ctx, 1);
  // A successful start is recorded once and raises no message.
  EXPECT_EQ(plateforme.demarrages.size(), 1u);
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace quelor

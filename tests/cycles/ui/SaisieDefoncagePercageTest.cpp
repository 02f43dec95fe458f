#include <filesystem>

#include "cycles/ui/AppuiCycles.h"
#include "cycles/ui/CommandesCycles.h"
#include "cycles/ui/SaisieDefoncagePercage.h"

namespace quelor {
namespace {

using test::Apres;
using test::Clique;
using test::Remplace;
using test::Texte;
using test::Textes;

class Trous : public test::CycleUi {
 protected:
  // Points left by an earlier cycle.
  void AnciensPoints() {
    etat.PointsContour[1] = {1, 30, -10, 'L', 0, 0};
    etat.PointsContour[2] = {2, 40, -20, 'A', 5, 'H'};
  }
  // The point grid of the hole positions, left to its close box: the chain has cleared the old
  // points and named the finished contour file before it.
  void GrilleDesTrous() {
    Puis([&](QDialog& d) {
      EXPECT_EQ(d.objectName(), "frmcnt");
      EXPECT_EQ(etat.ExtFichier, ".PTF");
      EXPECT_EQ(etat.PointsContour[1].LigneArc, 0);
      EXPECT_EQ(etat.PointsContour[2].X, 0);
      EXPECT_EQ(etat.PointsContour[2].NumPoint, 2);
    });
  }
};

TEST_F(Trous, DefoncageDeLaCommandeAuFichier) {
  Puis([&](QDialog& d) {
    Remplace(d, "Texte3", "3");
    Remplace(d, "Texte4", "40");
    Clique(d, "Commande1");
  });
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmdefon");
    EXPECT_EQ(d.windowTitle(), "Paramètres du Cycle de défonçage");
    EXPECT_EQ(Texte(d, "Etiquette8"), "Fichier : CYCLE1.CYC");
    EXPECT_EQ(Texte(d, "Etiquette2"), "Changement de correcteur pour flanc 2 :");
    // The second flank's corrector follows the corrector left in the common dialog.
    EXPECT_EQ(Textes(d, "Texte", 7), (QStringList{"10", "13", "0", "0", ".1", "0", "0"}));
    EXPECT_EQ(Apres(d, "Texte7", Qt::Key_Return), "Texte1");
    EXPECT_EQ(Apres(d, "Texte1", Qt::Key_Up), "Texte7");
    Remplace(d, "Texte1", "30");
    // No point in the corrector (refused with what follows it), no sign in the feed and the dwell.
    Remplace(d, "Texte2", "15.5");
    EXPECT_EQ(Texte(d, "Texte2"), "15");
    Remplace(d, "Texte3", "-20");
    Remplace(d, "Texte4", "2.5");
    Remplace(d, "Texte5", "-.08");
    EXPECT_EQ(Texte(d, "Texte5"), ".08");
    Remplace(d, "Texte6", "-5");
    Remplace(d, "Texte7", "-.5");
    EXPECT_EQ(Texte(d, "Texte7"), ".5");
    Clique(d, "Commande1");
  });
  Commande("cyc_Defoncage");
  EXPECT_EQ(Vus(), (std::vector<QString>{"frmparam", "frmdefon"}));
  EXPECT_TRUE(plateforme.hote.messages.empty());
  // N = 100000 / (40 x 3.14) = 796; Vf = .1 x 796.
  EXPECT_EQ(Fichier("CYCLE1.DEF"),
            "\"Cycle de d\xE9"
            "fon\xE7"
            "age\",1\r\n"
            "4,\"Outil a gorge\",1,3,\"Defoncage\",40,0,0,0,0,0\r\n"
            "100,796,\"V\",.1,80,\"T\",\"O\",\"T\",\"N\",\"D\"\r\n"
            "9,25,4,4\r\n");
  EXPECT_EQ(Fichier("CYCLE1.CYC"), "30,15,-20,2.5,0,.5,-5,.08\r\n");
}

TEST_F(Trous, PercageDebourrageDeLaCommandeAuFichier) {
  Puis([&](QDialog& d) {
    Remplace(d, "Texte13", "8");
    Remplace(d, "Texte11", ".15");
    Clique(d, "Commande1");
  });
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmper");
    EXPECT_EQ(d.windowTitle(), "Paramètres du Cycle de perçage débourrage");
    EXPECT_EQ(Texte(d, "Etiquette7"), "Fichier : CYCLE1.CYC");
    EXPECT_EQ(Texte(d, "Etiquette6"), "Temporisation après retrait de la dernière passe :");
    EXPECT_EQ(Textes(d, "Texte", 6), (QStringList{"0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(Apres(d, "Texte6", Qt::Key_Down), "Texte1");
    Remplace(d, "Texte2", "-42.5");
    // The sign belongs to the hole bottom only.
    Remplace(d, "Texte3", "-5");
    EXPECT_EQ(Texte(d, "Texte3"), "5");
    Remplace(d, "Texte4", "1.5");
    // Three characters for a dwell: 12.5 cannot be typed, 2.5 can.
    Remplace(d, "Texte5", "12.5");
    EXPECT_EQ(Texte(d, "Texte5"), "12.");
    Remplace(d, "Texte5", "2.5");
    Remplace(d, "Texte6", ".5");
    Clique(d, "Commande1");
  });
  Commande("cyc_perdeb");
  EXPECT_EQ(Vus(), (std::vector<QString>{"frmparam", "frmper"}));
  // The feed and the drill diameter of the common dialog go into the drilling layout.
  EXPECT_EQ(Fichier("CYCLE1.CYC"), "0,-42.5,5,1.5,.15,2.5,.5,8\r\n");
  EXPECT_EQ(Fichier("CYCLE1.DEF"),
            "\"Cycle de per\xE7"
            "age d\xE9"
            "bourrage\",1\r\n"
            "5,\"Foret D=\",1,1,\"Percage debourrage\",0,0,0,0,0,0\r\n"
            "20,796,\"N\",.15,119,\"T\",\"O\",\"H\",\"N\",\"G\"\r\n"
            "13,8,0,4\r\n");
}

TEST_F(Trous, PercageAxialPuisPositionsDesTrous) {
  AnciensPoints();
  Puis([&](QDialog& d) { Clique(d, "Commande1"); });
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Paramètres du Cycle de perçage brise copeaux AXIAL");
    Remplace(d, "Texte2", "-30");
    Remplace(d, "Texte3", "3");
    Clique(d, "Commande1");
  });
  GrilleDesTrous();
  Commande("cyc_perbris_ax");
  EXPECT_EQ(Vus(), (std::vector<QString>{"frmparam", "frmper", "frmcnt"}));
  EXPECT_EQ(Fichier("CYCLE1.CYC"), "0,-30,3,0,.2,0,0,10\r\n");
  // The grid closed by its close box saved no hole position.
  EXPECT_FALSE(Present("CYCLE1.PTF"));
}

TEST_F(Trous, AnnulerLePercageNEcritRien) {
  CycleCourant& c = etat.cycle;
  c.TypeCycle = 31;
  c.NumCycle = 3;
  c.DesignationCycle = "Cycle de perçage débourrage RADIAL";
  test::Ecrit(dossier / "CYCLE3.CYC", "0,0,0,0,.2,0,0,10\r\n");
  Puis([&](QDialog& d) {
    Remplace(d, "Texte1", "25");
    Clique(d, "Commande2");
  });
  SaisiePercage(ctx);
  EXPECT_EQ(etat.Annulation, 1);
  EXPECT_EQ(Fichier("CYCLE3.CYC"), "0,0,0,0,.2,0,0,10\r\n");
  // What was typed stays in memory.
  EXPECT_EQ(c.XFin, 25);

  // In a chain the cancel stops it before the hole positions and is cleared.
  Puis([&](QDialog& d) { Clique(d, "Commande1"); });
  Puis([&](QDialog& d) { Clique(d, "Commande2"); });
  Commande("cyc_perdeb_rd");
  EXPECT_EQ(Vus(), (std::vector<QString>{"frmper", "frmparam", "frmper"}));
  EXPECT_EQ(etat.Annulation, 0);
}

TEST_F(Trous, ProfondeurDePointageEtDeTaraudage) {
  struct Cas {
    const char* commande;
    const char* etiquette;
    const char* profondeur;
    const char* cyc;
    bool grille;
  };
  const Cas cas[] = {
      {"cyc_pointage", "Profondeur du pointage /O.P. :", "-5", "-5,10\r\n", false},
      {"cyc_taraud", "Profondeur du taraudage /O.P. :", "-15.5", "-15.5,10\r\n", false},
      // Tapping an M10 gives the standard pitch 1.5 as the feed.
      {"cyc_tar_ax", "Profondeur du taraudage /O.P. :", "-12", "0,0,-12,0,1.5,0,0,10\r\n", true},
      {"cyc_point_rd", "Profondeur du pointage /O.P. :", "2", "0,0,2,0,.2,0,0,10\r\n", true},
  };
  int n = 0;
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.commande);
    ++n;
    plateforme.dialoguesVus.clear();
    AnciensPoints();
    Puis([&](QDialog& d) { Clique(d, "Commande1"); });
    Puis([&](QDialog& d) {
      EXPECT_EQ(d.objectName(), "frmper2");
      EXPECT_EQ(d.windowTitle(), "Cycle de pointage / taraudage");
      EXPECT_EQ(Texte(d, "Etiquette1"), QString::fromUtf8(k.etiquette));
      EXPECT_EQ(Texte(d, "Texte1"), "0");
      // OK only.
      EXPECT_EQ(d.findChild<QPushButton*>("Commande2"), nullptr);
      Remplace(d, "Texte1", k.profondeur);
      Clique(d, "Commande1");
    });
    if (k.grille) GrilleDesTrous();
    Commande(k.commande);
    const std::string numero = std::to_string(n);
    EXPECT_EQ(Fichier("CYCLE" + numero + ".CYC"), k.cyc);
    EXPECT_EQ(Vus().size(), k.grille ? 3u : 2u);
    EXPECT_FALSE(Present("CYCLE" + numero + ".PTF"));
  }
}

TEST_F(Trous, ProfondeurFermeeParSaCaseGardeLeFichierDuDialogueCommun) {
  Puis([&](QDialog& d) { Clique(d, "Commande1"); });
  Puis([&](QDialog& d) {
    Remplace(d, "Texte1", "-8");
    // Escape is no way out either.
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
  });
  Commande("cyc_point_ax");
  // The chain goes on to the hole positions.
  EXPECT_EQ(Vus(), (std::vector<QString>{"frmparam", "frmper2", "frmcnt"}));
  EXPECT_EQ(Fichier("CYCLE1.CYC"), "0,0,0,0,.2,0,0,10\r\n");
  EXPECT_EQ(etat.cycle.Profondeur, -8);
}

}  // namespace
}  // namespace quelor

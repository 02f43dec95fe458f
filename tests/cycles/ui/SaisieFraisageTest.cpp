#include <filesystem>

#include "cycles/ui/AppuiCycles.h"
#include "cycles/ui/CommandesCycles.h"
#include "cycles/ui/SaisieFraisage.h"

namespace quelor {
namespace {

using test::Apres;
using test::Clique;
using test::Remplace;
using test::Texte;
using test::Textes;

class Fraisage : public test::CycleUi {
 protected:
  // The common dialog of a milling cycle: the first point and the mill diameter.
  void Commun(const char* x, const char* y, const char* diametre = "10") {
    Puis([=, this](QDialog& d) {
      Remplace(d, "Texte8", x);
      Remplace(d, "Texte9", y);
      Remplace(d, "Texte13", diametre);
      Clique(d, "Commande1");
    });
  }
  // The contour source window, left to its close box: the chain goes on.
  void SourceDuContour() {
    Puis([](QDialog& d) { EXPECT_EQ(d.objectName(), "frmchoixcnt"); });
  }
  // A type-40 cycle number 2 as the modification would load it.
  void Axial(float diamPiece, float garde, float x, float y) {
    CycleCourant& c = etat.cycle;
    c.TypeCycle = 40;
    c.NumCycle = 2;
    c.DiamOutil = 10;
    c.DiamPiece = diamPiece;
    c.GardeFraisage = garde;
    c.XPremierPoint = x;
    c.ZPremierPoint = y;
    c.AngleApproche = 7;
    c.AngleOrigine = 0;
    c.Profondeur = -1;
  }
};

TEST_F(Fraisage, AxialDeLaCommandeAuFichier) {
  Commun("10", "-5");
  SourceDuContour();
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmFrAx");
    EXPECT_EQ(d.windowTitle(), "Paramètres du cycle de fraisage axial ");
    EXPECT_EQ(Textes(d, "Texte", 4), (QStringList{"0", "0", "0", "0"}));
    EXPECT_EQ(d.findChild<QPushButton*>("Commande2"), nullptr);
    EXPECT_EQ(Apres(d, "Texte4", Qt::Key_Return), "Texte1");
    EXPECT_EQ(Apres(d, "Texte1", Qt::Key_Up), "Texte4");
    Remplace(d, "Texte1", "-2");
    Remplace(d, "Texte2", "30");
    Remplace(d, "Texte3", "40");
    Remplace(d, "Texte4", "2");
    Clique(d, "Commande1");
  });
  Commande("cyc_fr_ax");
  EXPECT_EQ(Vus(), (std::vector<QString>{"frmparam", "frmchoixcnt", "frmFrAx"}));
  EXPECT_TRUE(plateforme.hote.messages.empty());
  // cos a = (10 + 5) / (20 + 5 + 2); the point below the axis gives a - 360.
  EXPECT_EQ(Fichier("CYCLE1.CYC"), "10,-303.749,2,40,30,-2\r\n");
  EXPECT_EQ(Fichier("CYCLE1.DEF"),
            "\"Cycle de fraisage O. T. Axe C Axial\",1\r\n"
            "40,\"Fraise D=\",1,1,\"Fraisage axial\",0,0,0,0,10,-5\r\n"
            "25,796,\"N\",.1,80,\"M\",\"O\",\"H\",\"O\",\"D\"\r\n"
            "15,10,0,4\r\n");
  // The contour source was closed without a contour.
  EXPECT_FALSE(Present("CYCLE1.PTF"));
}

TEST_F(Fraisage, ParametresNonValables) {
  // X + r beyond the mill's reach: the message, OK to correct, Cancel to give up.
  Axial(20, 1, 20, 0);
  plateforme.hote.reponses = {kRepOK, kRepOK};
  Puis([&](QDialog& d) {
    Clique(d, "Commande1");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(etat.Reponse, kRepOK);
    EXPECT_EQ(etat.cycle.AngleApproche, 7);
    // s = 1 divides by zero.
    Remplace(d, "Texte3", "20");
    etat.cycle.XPremierPoint = -5;
    Clique(d, "Commande1");
    EXPECT_TRUE(d.isVisible());
    Remplace(d, "Texte3", "30");
    Remplace(d, "Texte4", "1");
    etat.cycle.DiamOutil = 8;
    etat.cycle.XPremierPoint = 6;
    Clique(d, "Commande1");
    EXPECT_FALSE(d.isVisible());
  });
  SaisieFraisageAxial(ctx);
  ASSERT_EQ(plateforme.hote.messages.size(), 2u);
  const test::MessageVu& m = plateforme.hote.messages[0];
  EXPECT_EQ(m.texte, "Paramètres donnés non valables");
  EXPECT_EQ(m.titre, "Erreur de calcul");
  EXPECT_EQ(m.icone, Icone::Question);
  EXPECT_EQ(m.boutons, Boutons::OKAnnuler);
  EXPECT_EQ(Fichier("CYCLE2.CYC"), "8,60,1,30,0,-1\r\n");

  plateforme.hote.reponses = {kRepAnnuler};
  Axial(20, 1, 20, 0);
  Puis([&](QDialog& d) { Clique(d, "Commande1"); });
  SaisieFraisageAxial(ctx);
  EXPECT_EQ(etat.Reponse, kRepAnnuler);
  EXPECT_EQ(etat.Annulation, 0);
  EXPECT_EQ(Fichier("CYCLE2.CYC"), "8,60,1,30,0,-1\r\n");
}

TEST_F(Fraisage, FichierNonEcritDonneLErreurDeFichier) {
  Axial(0, 2, 10, 5);
  // A folder in the file's place: it cannot be replaced.
  std::filesystem::create_directory(dossier / "CYCLE2.CYC");
  Puis([&](QDialog& d) {
    Clique(d, "Commande1");
    EXPECT_TRUE(d.isVisible());
  });
  SaisieFraisageAxial(ctx);
  ASSERT_EQ(plateforme.hote.messages.size(), 1u);
  EXPECT_EQ(plateforme.hote.messages[0].titre, "Erreur");
  EXPECT_EQ(plateforme.hote.messages[0].icone, Icone::Critique);
  EXPECT_NE(plateforme.hote.messages[0].texte.find("CYCLE2.CYC"), std::string::npos);
  // No part diameter: the angle is 0.
  EXPECT_EQ(etat.cycle.AngleApproche, 0);
}

TEST_F(Fraisage, RainuresDeLaCommandeAuFichier) {
  etat.cycle.AngleOrigine = 12.5f;
  Commun("50", "-10", "8");
  SourceDuContour();
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmangl");
    EXPECT_EQ(d.windowTitle(), "Angle origine du départ d'usinage");
    EXPECT_EQ(Texte(d, "Etiquette1"), "Angle origine du départ d'usinage :");
    // The start angle is not a default: the record's value.
    EXPECT_EQ(Texte(d, "Texte1"), "12.5");
    EXPECT_EQ(d.findChild<QPushButton*>("Commande2"), nullptr);
    Remplace(d, "Texte1", "-45");
    Clique(d, "Commande1");
  });
  Commande("cyc_fr_raindr_rd");
  EXPECT_EQ(Vus(), (std::vector<QString>{"frmparam", "frmchoixcnt", "frmangl"}));
  EXPECT_EQ(Fichier("CYCLE1.CYC"), "8,-45\r\n");
  EXPECT_EQ(Fichier("CYCLE1.DEF"),
            "\"Fraisage rainure droite O. T. Radial\",1\r\n"
            "41,\"Fraise D=\",1,1,\"Fraisage rainure droite Radial\",0,0,0,0,50,-10\r\n"
            "25,995,\"N\",.1,100,\"M\",\"O\",\"H\",\"N\",\"D\"\r\n"
            "19,8,0,4\r\n");
  EXPECT_FALSE(Present("CYCLE1.PTF"));

  // Helical: the start angle closed by its close box leaves the common dialog's file.
  Commun("5", "-20");
  SourceDuContour();
  Puis([&](QDialog& d) {
    Remplace(d, "Texte1", "90");
    EXPECT_EQ(etat.cycle.AngleOrigine, 90);
  });
  Commande("cyc_fr_rainhel_rd");
  EXPECT_EQ(Fichier("CYCLE2.CYC"), "10,-45\r\n");
  EXPECT_TRUE(Fichier("CYCLE2.DEF")
                  .starts_with("\"Fraisage rainure h\xE9lico\xEF"
                               "dale O.T. Radial\",2\r\n42,"));
}

}  // namespace
}  // namespace quelor

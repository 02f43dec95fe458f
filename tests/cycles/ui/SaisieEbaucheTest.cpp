/*
 * Tests the two roughing dialogs: SaisieEbauche, which stores its fields only on OK, and
 * SaisieEbauchePoche, which stores each field as it changes. Each fixture loads a cycle into
 * etat.cycle in SetUp. Each test queues a dialog callback with Puis, then calls the entry
 * function; the checks after that call see the state and the CYCLEn.CYC file the dialog left.
 * Commande1 writes the record. Commande2 sets Annulation to 1 and writes nothing.
 */
#include "cycles/ui/SaisieEbauche.h"

#include "cycles/ui/AppuiCycles.h"

namespace quelor {
namespace {

using test::Champ;
using test::Choisi;
using test::Clique;
using test::Remplace;
using test::Texte;

// Cycle 5 of type 1, opening on direction "A", which checks Option1.
class Ebauche : public test::CycleUi {
 protected:
  void SetUp() override {
    CycleUi::SetUp();
    CycleCourant& c = etat.cycle;
    c.NumCycle = 5;
    c.TypeCycle = 1;
    c.DesignationCycle = "Cycle d'ébauche paraxial";
    c.TypeEbauche = "A";
    c.SurepaisseurX = 0.5f;
    c.SurepaisseurZ = 0.25f;
    c.ProfondeurPasse = 1;
    c.AvanceTour = 0.3f;
  }
};

TEST_F(Ebauche, OuvertureEtOK) {
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmcyceb");
    EXPECT_EQ(d.windowTitle(), "Saisie des paramètres : Cycle d'ébauche paraxial");
    // The file name is built from NumCycle, so cycle 5 gives CYCLE5.DEF.
    EXPECT_EQ(Texte(d, "Etiquette4"), "< Le cycle sera sauvegardé dans le fichier : CYCLE5.DEF >");
    EXPECT_TRUE(Choisi(d, "Option1"));
    EXPECT_EQ(Texte(d, "Etiquette3"), "Profondeur de passe en X : ");
    // Values are shown without a leading zero: 0.5 appears as ".5".
    EXPECT_EQ(Texte(d, "Texte1"), ".5");
    EXPECT_EQ(Texte(d, "Texte2"), ".25");
    EXPECT_EQ(Texte(d, "Texte3"), "1");
    // The fields store nothing until OK.
    Remplace(d, "Texte1", "");
    Remplace(d, "Texte3", "2.5x-");
    EXPECT_EQ(etat.cycle.SurepaisseurX, 0.5f);
    // The option stores its direction at once, unlike the text fields. The label set on this click
    // has no trailing space, while the label set at opening has one.
    Clique(d, "Option2");
    EXPECT_EQ(etat.cycle.TypeEbauche, "R");
    EXPECT_EQ(Texte(d, "Etiquette3"), "Profondeur de passe en Z :");
    Clique(d, "Commande1");
  });
  // The record holds TypeEbauche, SurepaisseurX, SurepaisseurZ, ProfondeurPasse and AvanceTour, in
  // that order.
  SaisieEbauche(ctx);
  EXPECT_EQ(etat.Annulation, 0);
  // An empty allowance is written as 0; "2.5-" reads as 2.5.
  EXPECT_EQ(Fichier("CYCLE5.CYC"), "\"R\",0,.25,2.5,.3\r\n");
}

TEST_F(Ebauche, RadialeAOuverture) {
  // Neither "A" nor "R", so the dialog falls back to the radial option.
  etat.cycle.TypeEbauche = "X";
  Puis([&](QDialog& d) {
    EXPECT_TRUE(Choisi(d, "Option2"));
    EXPECT_EQ(Texte(d, "Etiquette3"), "Profondeur de passe en Z : ");
    // Commande3 shows the help message checked below; no OK follows.
    Clique(d, "Commande3");
  });
  SaisieEbauche(ctx);
  // Any other direction opens as radial and is stored as "R"; the close box writes nothing.
  EXPECT_EQ(etat.cycle.TypeEbauche, "R");
  EXPECT_EQ(etat.Annulation, 0);
  EXPECT_FALSE(Existe("CYCLE5.CYC"));
  ASSERT_EQ(plateforme.hote.messages.size(), 1u);
  EXPECT_EQ(plateforme.hote.messages[0].texte, "Saisie des paramètres du cycle débauche");
  EXPECT_EQ(plateforme.hote.messages[0].titre, "Aide");
}

// Enter on the last field moves focus to the first one and Up moves it back, so the three fields
// form a ring; Enter never validates.
TEST_F(Ebauche, AnnulerEtAnneau) {
  Puis([&](QDialog& d) {
    QApplication::setActiveWindow(&d);
    Champ(d, "Texte3")->setFocus();
    QTest::keyClick(Champ(d, "Texte3"), Qt::Key_Return);
    EXPECT_TRUE(Champ(d, "Texte1")->hasFocus());
    QTest::keyClick(Champ(d, "Texte1"), Qt::Key_Up);
    EXPECT_TRUE(Champ(d, "Texte3")->hasFocus());
    EXPECT_TRUE(d.isVisible());
    Remplace(d, "Texte1", "3");
    Clique(d, "Commande2");
  });
  SaisieEbauche(ctx);
  // Cancel leaves the old allowance in memory, because this dialog stores its fields only on OK.
  EXPECT_EQ(etat.Annulation, 1);
  EXPECT_EQ(etat.cycle.SurepaisseurX, 0.5f);
  EXPECT_FALSE(Existe("CYCLE5.CYC"));
}

// Cycle 7 of type 12, with nine fields, each stored as soon as it changes.
class EbauchePoche : public test::CycleUi {
 protected:
  void SetUp() override {
    CycleUi::SetUp();
    CycleCourant& c = etat.cycle;
    c.NumCycle = 7;
    c.TypeCycle = 12;
    c.DesignationCycle = "Cycle d'ébauche et de Poche";
    c.TypeEbauche = "A";
    c.SurepaisseurFinition = 0.25f;
    c.ProfondeurPasse = 2;
    c.Angle1 = -90;
    c.GardePositionnement = 1;
    c.AvancePenetration = 0.1f;
    c.LimiteZone = 0;
    c.Angle2 = -135;
    c.AngleRemontee = -30;
    c.CopeauMini = 0.5f;
    c.AvanceTour = 0.25f;
  }
};

TEST_F(EbauchePoche, OuvertureSaisieEtOK) {
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmebp");
    EXPECT_EQ(d.windowTitle(), "Paramètres du Cycle d'ébauche et de Poche");
    EXPECT_EQ(Texte(d, "Etiquette10"), "Fichier : CYCLE7.CYC");
    EXPECT_TRUE(Choisi(d, "Option1"));
    EXPECT_EQ(Texte(d, "Etiquette2"), "Profondeur de passe en X");
    EXPECT_EQ(Texte(d, "Etiquette3"), "Position de fin de passe en Z");
    QStringList textes;
    for (int n = 1; n <= 9; ++n) textes << Champ(d, QStringLiteral("Texte%1").arg(n).toLatin1().constData())->text();
    // Field order: finishing allowance, depth of cut, zone limit, three angles, clearance, minimum
    // chip, plunge feed.
    EXPECT_EQ(textes, (QStringList{".25", "2", "0", "-90", "-135", "-30", "1", ".5", ".1"}));
    // Each field stores as it changes.
    Remplace(d, "Texte3", "-42.5");
    EXPECT_EQ(etat.cycle.LimiteZone, -42.5f);
    Remplace(d, "Texte8", "");
    EXPECT_EQ(etat.cycle.CopeauMini, 0);
    Clique(d, "Option2");
    EXPECT_EQ(Texte(d, "Etiquette2"), "Profondeur de passe en Z");
    EXPECT_EQ(Texte(d, "Etiquette3"), "Position de fin de passe en X");
    Clique(d, "Commande1");
  });
  SaisieEbauchePoche(ctx);
  // The file order differs from the field order: TypeEbauche, finishing .25, depth 2, AvanceTour
  // .25, the angles -90 -135 -30, chip 0, clearance 1, plunge .1, and the zone limit -42.5 last.
  EXPECT_EQ(Fichier("CYCLE7.CYC"), "\"R\",.25,2,.25,-90,-135,-30,0,1,.1,-42.5\r\n");
}

// Unlike SaisieEbauche, an unknown direction is neither option: the labels take their radial text
// and "?" is written unchanged.
TEST_F(EbauchePoche, DirectionInconnue) {
  etat.cycle.TypeEbauche = "?";
  Puis([&](QDialog& d) {
    EXPECT_FALSE(Choisi(d, "Option1"));
    EXPECT_FALSE(Choisi(d, "Option2"));
    EXPECT_EQ(Texte(d, "Etiquette2"), "Profondeur de passe en Z");
    EXPECT_EQ(Texte(d, "Etiquette3"), "Position de fin de passe en X");
    Clique(d, "Commande1");
  });
  SaisieEbauchePoche(ctx);
  EXPECT_EQ(etat.cycle.TypeEbauche, "?");
  EXPECT_EQ(Fichier("CYCLE7.CYC").substr(0, 4), "\"?\",");
}

TEST_F(EbauchePoche, AxialePuisAnnulerNEcritRien) {
  etat.cycle.TypeEbauche = "R";
  // A file is written beforehand so the test can show that Cancel leaves it byte for byte.
  test::Ecrit(dossier / "CYCLE7.CYC", "\"R\",.25,2,.25,-90,-135,-30,.5,1,.1,0\r\n");
  Puis([&](QDialog& d) {
    EXPECT_TRUE(Choisi(d, "Option2"));
    QApplication::setActiveWindow(&d);
    Champ(d, "Texte9")->setFocus();
    // Enter on the ninth field wraps to the first.
    QTest::keyClick(Champ(d, "Texte9"), Qt::Key_Return);
    EXPECT_TRUE(Champ(d, "Texte1")->hasFocus());
    Clique(d, "Option1");
    Remplace(d, "Texte2", "3");
    Clique(d, "Commande2");
  });
  SaisieEbauchePoche(ctx);
  EXPECT_EQ(etat.Annulation, 1);
  EXPECT_EQ(Fichier("CYCLE7.CYC"), "\"R\",.25,2,.25,-90,-135,-30,.5,1,.1,0\r\n");
  // The values stored by the fields and the option stay in memory.
  EXPECT_EQ(etat.cycle.TypeEbauche, "A");
  EXPECT_EQ(etat.cycle.ProfondeurPasse, 3);
}

}  // namespace
}  // namespace quelor

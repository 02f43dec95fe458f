/*
 * Drives the pocket cycle's entry dialog with scripted steps. Each test seeds the shared cycle
 * state and queues a callback with Puis that reads and edits the open dialog. It then calls
 * SaisiePoche, which runs that callback, and checks the cancel flag, the cycle fields and the
 * CYCLE4.CYC file.
 */
#include "cycles/ui/SaisiePoche.h"

#include "cycles/CreationCycle.h"
#include "cycles/ui/AppuiCycles.h"

namespace quelor {
namespace {

using test::Champ;
using test::Choisi;
using test::Clique;
using test::Remplace;
using test::Texte;

class Poche : public test::CycleUi {
 protected:
  void SetUp() override {
    CycleUi::SetUp();
    // NumCycle 4 gives the file name CYCLE4.CYC shown in Etiquette9. AvanceTour .12 shows up as
    // the fifth box.
    CycleCourant& c = etat.cycle;
    c.NumCycle = 4;
    c.TypeCycle = 3;
    c.DesignationCycle = "Cycle de Poche ou de Gorge";
    c.AvanceTour = 0.12f;
    DefautsPartieType(c);
  }
  // Reads Texte1 to Texte8 in order, so one list comparison checks every box.
  QStringList Boites(QDialog& d) {
    QStringList l;
    for (int n = 1; n <= 8; ++n) l << Champ(d, QStringLiteral("Texte%1").arg(n).toLatin1().constData())->text();
    return l;
  }
};

TEST_F(Poche, NouveauCycle) {
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmpoche");
    EXPECT_EQ(d.windowTitle(), "Paramètres du Cycle de Poche ou de Gorge");
    EXPECT_EQ(Texte(d, "Etiquette9"), "Fichier : CYCLE4.CYC");
    EXPECT_TRUE(Choisi(d, "Option1"));
    EXPECT_EQ(Texte(d, "Etiquette3"), "Profondeur de passe en X ");
    EXPECT_EQ(Texte(d, "Etiquette4"), "Limite de la zone à usiner en Z ");
    EXPECT_EQ(Boites(d), (QStringList{".5", ".25", "1", "0", ".12", "1", "-150", ".1"}));
    Remplace(d, "Texte4", "-30");
    Remplace(d, "Texte5", "-.2x");  // "-" and letters refused in the feed
    EXPECT_EQ(Texte(d, "Texte5"), ".2");
    // The cycle keeps -1.5: what follows the second dot is not part of the value.
    Remplace(d, "Texte7", "-1.5.2");
    EXPECT_EQ(etat.cycle.Angle1, -1.5f);
    Clique(d, "Commande1");
  });
  SaisiePoche(ctx);
  EXPECT_EQ(etat.Annulation, 0);
  // The line gives the roughing letter, then the boxes in the order 1, 2, 3, 5, 7, 6, 8 and 4, so
  // Texte4's -30 comes last.
  EXPECT_EQ(Fichier("CYCLE4.CYC"), "\"A\",.5,.25,1,.2,-1.5,1,.1,-30\r\n");
}

// A stored "R" opens with Option2 chosen. Clicking the options swaps the labels and ends them with
// a colon, and choosing Option1 writes "A" into the cycle at once.
TEST_F(Poche, RadialeEtLibelles) {
  etat.cycle.TypeEbauche = "R";
  Puis([&](QDialog& d) {
    EXPECT_TRUE(Choisi(d, "Option2"));
    EXPECT_EQ(Texte(d, "Etiquette3"), "Profondeur de passe en Z ");
    EXPECT_EQ(Texte(d, "Etiquette4"), "Limite de la zone à usiner en X ");
    Clique(d, "Option1");
    Clique(d, "Option2");
    EXPECT_EQ(Texte(d, "Etiquette3"), "Profondeur de passe en Z :");
    EXPECT_EQ(Texte(d, "Etiquette4"), "Limite de la zone à usiner en X :");
    Clique(d, "Option1");
    EXPECT_EQ(Texte(d, "Etiquette3"), "Profondeur de passe en X ");
    EXPECT_EQ(etat.cycle.TypeEbauche, "A");
    Clique(d, "Option2");
    Clique(d, "Commande1");
  });
  SaisiePoche(ctx);
  EXPECT_EQ(Fichier("CYCLE4.CYC").substr(0, 4), "\"R\",");
}

TEST_F(Poche, AnnulerEtAnneau) {
  test::Ecrit(dossier / "CYCLE4.CYC", "ancien");
  Puis([&](QDialog& d) {
    // The dialog must be the active window for the focus checks to hold. Return on the last box
    // wraps to the first, and Up on the first wraps to the last.
    QApplication::setActiveWindow(&d);
    Champ(d, "Texte8")->setFocus();
    QTest::keyClick(Champ(d, "Texte8"), Qt::Key_Return);
    EXPECT_TRUE(Champ(d, "Texte1")->hasFocus());
    QTest::keyClick(Champ(d, "Texte1"), Qt::Key_Up);
    EXPECT_TRUE(Champ(d, "Texte8")->hasFocus());
    Remplace(d, "Texte1", "2");
    Clique(d, "Commande2");
  });
  SaisiePoche(ctx);
  // Cancel leaves the old file untouched, but the typed 2 is already in the cycle: edits reach the
  // state as they are typed.
  EXPECT_EQ(etat.Annulation, 1);
  EXPECT_EQ(Fichier("CYCLE4.CYC"), "ancien");
  EXPECT_EQ(etat.cycle.SurepaisseurX, 2);
}

TEST_F(Poche, ValeurLongueMontreeEntiere) {
  // A stored value longer than the field is shown whole, so that the filling stores it unchanged;
  // typing stops at the field's length.
  etat.cycle.SurepaisseurX = -0.1234567f;
  Puis([&](QDialog& d) {
    EXPECT_EQ(Texte(d, "Texte1"), "-.1234567");
    EXPECT_EQ(etat.cycle.SurepaisseurX, -0.1234567f);
    Remplace(d, "Texte2", "123456789");
    EXPECT_EQ(Texte(d, "Texte2"), "12345678");
  });
  SaisiePoche(ctx);
}

}  // namespace
}  // namespace quelor

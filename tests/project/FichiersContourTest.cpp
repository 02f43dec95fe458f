/*
 * Tests that contour points are written to and read back from a binary file named after the
 * current cycle in the project folder, with a scripted host that collects the messages shown. Each
 * point is a 16-byte record, and a save writes exactly the records asked for. A load first blanks
 * the points in memory, then reads at most 51 records. The point count ends at the first record
 * whose LigneArc is zero. A missing file leaves the points alone, but a file cut in the middle of
 * a record leaves nothing.
 */
#include "project/FichiersContour.h"

#include <gtest/gtest.h>

#include "modele/EtatPartage.h"
#include "support/Dossier.h"
#include "support/HoteScripte.h"

namespace quelor {
namespace {

class FichiersContour : public ::testing::Test {
 protected:
  // The files go to a fresh temporary folder, and NumCycle 3 makes every file name CYCLE3 plus the
  // extension passed in.
  void SetUp() override {
    etat.projet.RepProjet = dossier.Chemin();
    etat.cycle.NumCycle = 3;
  }
  // Fills points 1 to n: point k gets number k, X = 10k, -5k in the third field and the mark 'L'.
  // For example, point 2 gets X 20. Index 0 is never written here.
  void Points(int n) {
    for (int k = 1; k <= n; ++k) {
      PointContour& p = etat.PointsContour[static_cast<std::size_t>(k)];
      p = PointContour{static_cast<std::int16_t>(k), 10.f * k, -5.f * k, 'L', 0, 0};
    }
  }
  test::DossierTemporaire dossier;
  EtatPartage etat;
  test::HoteScripte hote;
};

TEST_F(FichiersContour, EnregistrementsDeSeizeOctets) {
  etat.PointsContour[1] = {1, 20, 0, 'L', 0, 0};
  etat.PointsContour[2] = {2, 30, -15, 'A', 5, 'H'};
  // Saves points 1 and 2 only. The call also records the written path in CheminFichier.
  ASSERT_TRUE(SauveContour(etat, hote, 2, ".PTF"));
  // Two records of 16 bytes each; the explicit length keeps the zero bytes that are inside the
  // literal.
  const std::string attendu(
      "\x01\x00\x00\x00\xa0\x41\x00\x00\x00\x00\x4c\x00\x00\x00\x00\x00"
      "\x02\x00\x00\x00\xf0\x41\x00\x00\x70\xc1\x41\x00\x00\xa0\x40\x48",
      32);
  EXPECT_EQ(test::Lit(dossier / "CYCLE3.PTF"), attendu);
  EXPECT_EQ(etat.CheminFichier, dossier / "CYCLE3.PTF");
}

TEST_F(FichiersContour, LongueurDuFichier) {
  Points(10);
  // The order 10, 6, 0, 50 shows that a shorter save replaces the longer file rather than leaving
  // its tail, for example 6 points give 96 bytes, and that 0 gives an empty file.
  for (int k : {10, 6, 0, 50}) {
    if (k == 50) Points(50);
    ASSERT_TRUE(SauveContour(etat, hote, k, ".PTB"));
    EXPECT_EQ(test::Lit(dossier / "CYCLE3.PTB").size(), 16u * static_cast<std::size_t>(k));
  }
}

TEST_F(FichiersContour, ChargementEffaceAvant) {
  Points(3);
  SauveContour(etat, hote, 3, ".PTF");
  // Points 4 to 20 now exist only in memory, so the load must clear them for the count to come
  // back as 3.
  Points(20);  // a longer contour in memory
  etat.PointsContour[0].X = 99;
  ASSERT_TRUE(ChargeContour(etat, hote, ".PTF"));
  EXPECT_EQ(NbEnregistrementsContour(etat.PointsContour), 3);
  EXPECT_EQ(etat.PointsContour[2].X, 20.f);
  // Point 4 is blanked except for its number, as the next checks show.
  EXPECT_EQ(etat.PointsContour[4].LigneArc, 0);
  EXPECT_EQ(etat.PointsContour[4].X, 0.f);
  EXPECT_EQ(etat.PointsContour[4].NumPoint, 4);  // point numbers stay
  EXPECT_EQ(etat.PointsContour[0].X, 99.f);      // point 0 is not touched
}

// The count stops at the first unmarked record, not at the number of records read.
TEST_F(FichiersContour, ComptesDePoints) {
  Points(50);
  SauveContour(etat, hote, 50, ".PTF");
  EffacePoints(etat.PointsContour);
  ChargeContour(etat, hote, ".PTF");
  EXPECT_EQ(NbEnregistrementsContour(etat.PointsContour), 50);
  EXPECT_EQ(etat.PointsContour[51].LigneArc, 0);
  // A record without a mark in the middle ends the list there.
  etat.PointsContour[4].LigneArc = 0;
  SauveContour(etat, hote, 6, ".PTF");
  ChargeContour(etat, hote, ".PTF");
  EXPECT_EQ(NbEnregistrementsContour(etat.PointsContour), 3);
  // Record 5 is still loaded with its mark even though counting stopped before it, so the load
  // reads past the gap.
  EXPECT_EQ(etat.PointsContour[5].LigneArc, 'L');
  SauveContour(etat, hote, 0, ".PTF");
  ChargeContour(etat, hote, ".PTF");
  EXPECT_EQ(NbEnregistrementsContour(etat.PointsContour), 0);
}

// A missing file fails without clearing anything, and the message depends on the extension: brut
// for .PTB, fini for .PTF.
TEST_F(FichiersContour, FichierAbsent) {
  Points(2);
  EXPECT_FALSE(ChargeContour(etat, hote, ".PTB"));
  ASSERT_EQ(hote.messages.size(), 1u);
  EXPECT_EQ(hote.messages[0].texte,
            "Fichier de définition du contour brut non trouvé !\r   Modifier et valider le CYCLE3.");
  EXPECT_EQ(hote.messages[0].icone, Icone::Aucune);
  EXPECT_EQ(hote.messages[0].titre, "Erreur");
  EXPECT_EQ(etat.ErreurCycle, 1);
  EXPECT_EQ(NbEnregistrementsContour(etat.PointsContour), 2);  // the points stay
  ChargeContour(etat, hote, ".PTF");
  // rfind from position 0 only checks that the text begins with this prefix.
  EXPECT_EQ(hote.messages[1].texte.rfind("Fichier de définition du contour fini du cycle non trouvé !\r", 0), 0u);
}

TEST_F(FichiersContour, FichierTropLong) {
  // Records beyond 51 are not read; 51 marked points count as 51.
  std::string octets;
  // Sixty identical marked records of 16 bytes; only the first 51 end up in memory.
  for (int k = 1; k <= 60; ++k) octets += std::string("\x01\x00\x00\x00\x80\x3f\x00\x00\x00\x00L\x00\x00\x00\x00\x00", 16);
  test::Ecrit(dossier / "CYCLE3.PTF", octets);
  ASSERT_TRUE(ChargeContour(etat, hote, ".PTF"));
  EXPECT_EQ(etat.PointsContour[51].LigneArc, 'L');
  EXPECT_EQ(NbEnregistrementsContour(etat.PointsContour), 51);
}

TEST_F(FichiersContour, FichierTronqueEnErreur) {
  // A piece shorter than a record after the last one: the file was cut, the load fails.
  Points(3);
  SauveContour(etat, hote, 3, ".PTF");
  // Three extra bytes make the size no longer a multiple of 16.
  test::Ecrit(dossier / "CYCLE3.PTF", test::Lit(dossier / "CYCLE3.PTF") + "abc");
  Points(20);  // another contour in memory
  EXPECT_FALSE(ChargeContour(etat, hote, ".PTF"));
  ASSERT_EQ(hote.messages.size(), 1u);
  EXPECT_EQ(hote.messages[0].texte,
            "Fichier de définition du contour fini du cycle non trouvé !\r   Modifier et valider le CYCLE3.");
  EXPECT_EQ(etat.ErreurCycle, 1);
  // The points were cleared before the short piece was found, unlike in the missing-file case
  // where they stay.
  EXPECT_EQ(NbEnregistrementsContour(etat.PointsContour), 0);  // nothing of the other contour is left
}

}  // namespace
}  // namespace quelor

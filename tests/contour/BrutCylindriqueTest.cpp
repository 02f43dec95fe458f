/*
 * Checks how a cycle's cylindrical raw stock is derived from its finished contour.
 * CreeBrutCylindrique reads CYCLE3.PTF and writes four corner points to CYCLE3.PTB and into
 * etat.PointsContour. ChargeDimensionsBrut reads DiamBrut and LongBrut back from that file, and
 * PrepareImportBrut sets the start point of a DXF import. The fixture gives cycle 3 a first point,
 * stock dimensions and a two-record finished contour in a temporary folder, and each test changes
 * only what it needs. Failures are seen through the messages the scripted host collects and
 * through ErreurCycle.
 */
#include "contour/BrutCylindrique.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "modele/EtatPartage.h"
#include "support/Contour.h"
#include "support/Dossier.h"
#include "support/HoteScripte.h"

namespace quelor {
namespace {

using test::Enregistrement;

class Brut : public ::testing::Test {
 protected:
  // Every path the tests check is named CYCLE3.*, after NumCycle 3; TypeEbauche "A" gives the
  // axial order and "R" the radial one.
  void SetUp() override {
    etat.projet.RepProjet = dossier.Chemin();
    etat.cycle.NumCycle = 3;
    etat.cycle.TypeCycle = 1;
    etat.cycle.TypeEbauche = "A";
    etat.cycle.XPremierPoint = 20;
    etat.cycle.ZPremierPoint = 0;
    etat.DiamBrut = 45;
    etat.LongBrut = 2;
    // The finished contour: (20, 0) first point, then (30, -20), (45, -50).
    test::Ecrit(dossier / "CYCLE3.PTF", Enregistrement(1, 30, -20, 'L') + Enregistrement(2, 45, -50, 'L'));
  }
  test::DossierTemporaire dossier;
  EtatPartage etat;
  test::HoteScripte hote;
};

TEST_F(Brut, CylindreDansLesDeuxSens) {
  struct Cas {
    const char* sens;
    float points[4][2];
  };
  // Axial order is E, B, C, P: E is the last finished point (45, -50), B is (DiamBrut, LongBrut) =
  // (45, 2), C is (first X, LongBrut) = (20, 2), and P is the first point (20, 0); radial lists
  // the same four in reverse.
  const Cas cas[] = {
      {"A", {{45, -50}, {45, 2}, {20, 2}, {20, 0}}},
      {"R", {{20, 0}, {20, 2}, {45, 2}, {45, -50}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.sens);
    etat.cycle.TypeEbauche = c.sens;
    // After creation this slot must have LigneArc 0, so the list ends after the four corners.
    etat.PointsContour[7] = {7, 1, 1, 'L', 0, 0};  // left over from another contour
    ASSERT_TRUE(CreeBrutCylindrique(etat, hote));
    std::string attendu;
    for (int k = 0; k < 4; ++k)
      attendu += Enregistrement(static_cast<std::int16_t>(k + 1), c.points[k][0], c.points[k][1], 'L');
    EXPECT_EQ(test::Lit(dossier / "CYCLE3.PTB"), attendu);
    EXPECT_EQ(etat.NbPoints, 4);
    EXPECT_EQ(etat.ExtFichier, ".PTB");
    EXPECT_EQ(etat.PointsContour[3].X, c.points[2][0]);
    EXPECT_EQ(etat.PointsContour[5].LigneArc, 0);
    EXPECT_EQ(etat.PointsContour[7].LigneArc, 0);
    EXPECT_TRUE(hote.messages.empty());

    // Reading the dimensions back from the corner.
    etat.DiamBrut = etat.LongBrut = 0;
    ASSERT_TRUE(ChargeDimensionsBrut(etat, hote));
    // Both orders give back B's 45 and 2, so the reader finds B wherever the order puts it.
    EXPECT_EQ(etat.DiamBrut, 45.f);
    EXPECT_EQ(etat.LongBrut, 2.f);
  }
}

// Only C and P, built from the cycle's first point, are rounded to the thousandth: 12.3456 gives
// 12.346 and -0.0004 gives 0, while E keeps the file's value and B the typed DiamBrut.
TEST_F(Brut, SeulLePremierPointEstArrondiAuMillieme) {
  etat.cycle.XPremierPoint = 12.3456f;
  etat.cycle.ZPremierPoint = -0.0004f;
  etat.DiamBrut = 12.3456f;
  test::Ecrit(dossier / "CYCLE3.PTF", Enregistrement(1, 12.3456f, -50.0004f, 'L'));
  ASSERT_TRUE(CreeBrutCylindrique(etat, hote));
  const auto& p = etat.PointsContour;
  EXPECT_EQ(p[1].X, 12.3456f);  // E, the finished contour's last point, as it stands
  EXPECT_EQ(p[1].Z, -50.0004f);
  EXPECT_EQ(p[2].X, 12.3456f);  // B, as typed
  EXPECT_EQ(p[3].X, 12.346f);   // C
  EXPECT_EQ(p[4].X, 12.346f);   // P
  EXPECT_EQ(p[4].Z, 0.f);
}

TEST_F(Brut, SansContourFiniRienNEstEcrit) {
  // An earlier raw-stock file, there to show that a failure leaves it untouched.
  test::Ecrit(dossier / "CYCLE3.PTB", "ancien");
  struct Cas {
    const char* nom;
    bool fichier;
  };
  for (const Cas& c : {Cas{"sans fichier", false}, Cas{"fichier vide", true}}) {
    SCOPED_TRACE(c.nom);
    // Messages and ErreurCycle are reset so that each case counts only its own.
    hote.messages.clear();
    etat.ErreurCycle = 0;
    if (c.fichier)
      test::Ecrit(dossier / "CYCLE3.PTF", "");
    else
      std::remove((dossier / "CYCLE3.PTF").c_str());
    EXPECT_FALSE(CreeBrutCylindrique(etat, hote));
    EXPECT_FALSE(PrepareImportBrut(etat, hote));
    // One message per failing call: one from CreeBrutCylindrique and one from PrepareImportBrut.
    ASSERT_EQ(hote.messages.size(), 2u);
    EXPECT_EQ(hote.messages[0].texte,
              "Fichier de définition du contour fini du cycle non trouvé !\r   Modifier et valider le CYCLE3.");
    EXPECT_EQ(hote.messages[0].titre, "Erreur");
    EXPECT_EQ(hote.messages[0].icone, Icone::Aucune);
    EXPECT_EQ(etat.ErreurCycle, 1);
    EXPECT_EQ(etat.ExtFichier, ".PTB");
    EXPECT_EQ(test::Lit(dossier / "CYCLE3.PTB"), "ancien");
  }
}

// With a single record, that record becomes E.
TEST_F(Brut, ContourFiniDUnSeulPoint) {
  test::Ecrit(dossier / "CYCLE3.PTF", Enregistrement(1, 30, -7, 'L'));
  ASSERT_TRUE(CreeBrutCylindrique(etat, hote));
  EXPECT_EQ(etat.PointsContour[1].X, 30.f);
  EXPECT_EQ(etat.PointsContour[1].Z, -7.f);
}

// In axial order the import starts at E and NbPoints is the record count; in radial order it
// starts at the cycle's first point as typed.
TEST_F(Brut, PointDeDepartDeLImportDXF) {
  etat.cycle.XPremierPoint = 20.5f;
  etat.cycle.ZPremierPoint = 1;
  ASSERT_TRUE(PrepareImportBrut(etat, hote));
  EXPECT_EQ(etat.XPointDepart, 45.f);
  EXPECT_EQ(etat.ZPointDepart, -50.f);
  EXPECT_EQ(etat.NbPoints, 2);
  EXPECT_EQ(etat.ExtFichier, ".PTB");
  etat.cycle.TypeEbauche = "R";
  ASSERT_TRUE(PrepareImportBrut(etat, hote));
  EXPECT_EQ(etat.XPointDepart, 20.5f);
  EXPECT_EQ(etat.ZPointDepart, 1.f);
}

// The raw stock closes on the finished contour's last point: point 50 at most. A file of 51
// records (a copy keeps every record) has a 51st one far off the part, which is no point of it.
TEST_F(Brut, LeBrutPartDuDernierPointDuContour) {
  struct Cas {
    int enregistrements;
    float xe, ze;  // the corner E expected
  };
  // Record k sits at (20 + k, -k), so 50 records put E at (70, -50); the 51st, at (900, -900),
  // must not move it.
  const Cas cas[] = {{1, 21, -1}, {3, 23, -3}, {50, 70, -50}, {51, 70, -50}};
  for (const Cas& c : cas) {
    std::string fini;
    for (int k = 1; k <= c.enregistrements; ++k) {
      const bool loin = k == 51;
      fini += Enregistrement(static_cast<std::int16_t>(k), loin ? 900.f : 20.f + static_cast<float>(k),
                             loin ? -900.f : -static_cast<float>(k), 'L');
    }
    test::Ecrit(dossier / "CYCLE3.PTF", fini);
    const struct {
      const char* quoi;
      const char* sens;
      bool import;
      int point;  // the raw-stock point that is E; 0: the import's start point
    } usages[] = {
        {"axial cylinder", "A", false, 1},
        {"radial cylinder", "R", false, 4},
        {"axial DXF import", "A", true, 0},
    };
    for (const auto& u : usages) {
      SCOPED_TRACE(std::to_string(c.enregistrements) + " records, " + u.quoi);
      etat.cycle.TypeEbauche = u.sens;
      // Cleared so a value left by the previous usage cannot pass the check.
      etat.XPointDepart = etat.ZPointDepart = 0;
      if (u.import) {
        ASSERT_TRUE(PrepareImportBrut(etat, hote));
        EXPECT_EQ(etat.XPointDepart, c.xe);
        EXPECT_EQ(etat.ZPointDepart, c.ze);
        // The record count is capped at 50.
        EXPECT_EQ(etat.NbPoints, std::min(c.enregistrements, 50));
      } else {
        ASSERT_TRUE(CreeBrutCylindrique(etat, hote));
        const std::string brut = test::Lit(dossier / "CYCLE3.PTB");
        // Four 16-byte records; E is at offset 0 in axial order and at 48 in radial order.
        ASSERT_EQ(brut.size(), 64u);
        EXPECT_EQ(brut.substr(16u * static_cast<std::size_t>(u.point - 1), 16),
                  Enregistrement(static_cast<std::int16_t>(u.point), c.xe, c.ze, 'L'));
      }
    }
  }
  EXPECT_TRUE(hote.messages.empty());
}

// The fixture writes no CYCLE3.PTB, so the read fails without a message and leaves DiamBrut alone,
// yet it still sets the extension and the path.
TEST_F(Brut, DimensionsSansFichierBrut) {
  etat.DiamBrut = 7;
  EXPECT_FALSE(ChargeDimensionsBrut(etat, hote));
  EXPECT_EQ(etat.DiamBrut, 7.f);
  EXPECT_EQ(etat.ExtFichier, ".PTB");
  EXPECT_EQ(etat.CheminFichier, dossier / "CYCLE3.PTB");
  EXPECT_TRUE(hote.messages.empty());
}

}  // namespace
}  // namespace quelor

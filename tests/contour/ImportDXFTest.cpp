/*
 * Tests the DXF contour import into a cycle file. SetUp points the shared state at a temporary
 * project folder and the DXF fixtures. Each test then runs ImportDXF (turning) or ImportDXFY
 * (milling) through a scripted host that records every message, and rereads the written CYCLE3
 * file with LitOctetsContour to check points, arc directions and what is handed back in the state.
 * Each import overwrites the file the previous one wrote. The failure tests check the messages,
 * and also that the older file and the point table are left as expected.
 */
#include "contour/ImportDXF.h"

#include <gtest/gtest.h>

#include "modele/EtatPartage.h"
#include "project/FichiersContour.h"
#include "support/Dossier.h"
#include "support/HoteScripte.h"

namespace quelor {
namespace {

// Expected text of the missing-first-point message; its lines are separated by carriage returns,
// exactly as the host receives them.
const char* const kPremierPoint =
    "Premier point du contour non trouvé dans le fichier DXF !\rModifier les valeurs des coordonnées du premier "
    "point\rdu contour dans la fenêtre de saisie des paramètres.\r";

class Import : public ::testing::Test {
 protected:
  // Every test starts from cycle 3, turret type 1 and the .PTF extension. Annulation starts at 1
  // so a test can see the import set it back to 0.
  void SetUp() override {
    etat.projet.RepProjet = projet.Chemin();
    etat.cycle.NumCycle = 3;
    etat.CheminDXF = test::Fixture("dxf/");
    etat.ExtFichier = ".PTF";
    etat.TypeTourelle = 1;
    etat.Annulation = 1;
  }

  // Sets the file name and first point in the shared state, then picks the milling or turning
  // import on that same state and host.
  bool Importe(const std::string& fichier, float X, float Z, bool fraisage = false) {
    etat.FichierDXF = fichier;
    etat.XPointDepart = X;
    etat.ZPointDepart = Z;
    return fraisage ? ImportDXFY(etat, hote) : ImportDXF(etat, hote);
  }

  // The file name is built from the fixed "CYCLE3", which matches the NumCycle of 3 set in SetUp.
  std::string Contour(const std::string& extension = ".PTF") const { return test::Lit(projet / ("CYCLE3" + extension)); }

  TableauPoints Relu(const std::string& extension = ".PTF") const {
    TableauPoints t{};
    LitOctetsContour(Contour(extension), t);
    return t;
  }

  // The letters of the arc points, in contour order.
  static std::string Sens(const TableauPoints& t) {
    std::string s;
    // Index 0 is skipped, and the walk stops at the first point whose LigneArc is 0 or after index
    // 50. Only 'A' points add their Sens, so points L, A, A, L with Sens T and H give "TH".
    for (int k = 1; k <= 50 && t[static_cast<std::size_t>(k)].LigneArc != 0; ++k)
      if (t[static_cast<std::size_t>(k)].LigneArc == 'A') s += t[static_cast<std::size_t>(k)].Sens;
    return s;
  }

  test::DossierTemporaire projet;
  EtatPartage etat;
  test::HoteScripte hote;
};

// The same drawing saved as R12, as 2018 and with blocks must give the same two-point contour.
class ExempleTravaille : public Import, public ::testing::WithParamInterface<const char*> {};

TEST_P(ExempleTravaille, DeuxPoints) {
  ASSERT_TRUE(Importe(GetParam(), 40, 0));
  EXPECT_TRUE(hote.messages.empty());
  EXPECT_EQ(etat.Annulation, 0);
  // Two points take 32 bytes, 16 per point, which matches the 800 bytes written for 50 points
  // further down.
  EXPECT_EQ(Contour().size(), 32u);
  const TableauPoints t = Relu();
  EXPECT_EQ(t[1].NumPoint, 1);
  EXPECT_EQ(t[1].LigneArc, 'L');
  EXPECT_FLOAT_EQ(t[1].X, 40);
  EXPECT_FLOAT_EQ(t[1].Z, -30);
  EXPECT_FLOAT_EQ(t[1].Rayon, 0);
  EXPECT_EQ(t[2].NumPoint, 2);
  EXPECT_EQ(t[2].LigneArc, 'A');
  EXPECT_FLOAT_EQ(t[2].X, 30);
  EXPECT_FLOAT_EQ(t[2].Z, -35);
  EXPECT_FLOAT_EQ(t[2].Rayon, 5);
  EXPECT_EQ(t[2].Sens, 'T');
  // The first point is given back as the cycle holds it.
  EXPECT_FLOAT_EQ(etat.XPointDepart, 40);
  EXPECT_FLOAT_EQ(etat.ZPointDepart, 0);
}

INSTANTIATE_TEST_SUITE_P(Import, ExempleTravaille, ::testing::Values("exemple_r12.dxf", "exemple_2018.dxf", "exemple_blocs.dxf"));

// In the cases below, .PTF with turret 1 and .PTB with turret 2 give the same letters, while the
// two crossed pairs give every T and H swapped.
struct CasTourelle {
  const char* extension;
  int tourelle;
  const char* aller;   // letters from the first point X 40 Z 0
  const char* retour;  // letters from the other end, X 10 Z -70
};

class Tourelles : public Import, public ::testing::WithParamInterface<CasTourelle> {};

TEST_P(Tourelles, SensDesArcs) {
  const CasTourelle& c = GetParam();
  etat.ExtFichier = c.extension;
  etat.TypeTourelle = static_cast<std::int16_t>(c.tourelle);
  ASSERT_TRUE(Importe("sens_arcs.dxf", 40, 0));
  const TableauPoints t = Relu(c.extension);
  EXPECT_EQ(Sens(t), c.aller);
  // The first point X 40 Z 0 is not stored in the table: t[1] is already the end of the first
  // element.
  const float attendus[10][2] = {{40, -10}, {30, -15}, {30, -20}, {40, -25}, {40, -40},
                                 {50, -45}, {40, -50}, {20, -50}, {10, -50}, {10, -70}};
  for (int k = 1; k <= 10; ++k) {
    EXPECT_FLOAT_EQ(t[static_cast<std::size_t>(k)].X, attendus[k - 1][0]) << k;
    EXPECT_FLOAT_EQ(t[static_cast<std::size_t>(k)].Z, attendus[k - 1][1]) << k;
  }
  // Ten elements fill points 1 to 10, so point 11 must be empty.
  EXPECT_EQ(t[11].LigneArc, 0);

  // Starting from the other end walks the same elements backwards: r[1] is the point after X 10 Z
  // -70, and r[10] is the first point of the forward run.
  ASSERT_TRUE(Importe("sens_arcs.dxf", 10, -70));
  const TableauPoints r = Relu(c.extension);
  EXPECT_EQ(Sens(r), c.retour);
  EXPECT_FLOAT_EQ(r[1].X, 10);
  EXPECT_FLOAT_EQ(r[1].Z, -50);
  EXPECT_FLOAT_EQ(r[10].X, 40);
  EXPECT_FLOAT_EQ(r[10].Z, 0);
  EXPECT_TRUE(hote.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Import, Tourelles,
                         ::testing::Values(CasTourelle{".PTF", 1, "THTHHT", "TTTHTH"},
                                           CasTourelle{".PTB", 2, "THTHHT", "TTTHTH"},
                                           CasTourelle{".PTF", 2, "HTHTTH", "HHHTHT"},
                                           CasTourelle{".PTB", 1, "HTHTTH", "HHHTHT"}));

TEST_F(Import, Fraisage) {
  ASSERT_TRUE(Importe("fraisage.dxf", 10, 0, true));
  const TableauPoints t = Relu();
  EXPECT_EQ(Sens(t), "TH");
  EXPECT_FLOAT_EQ(t[2].X, 5);
  EXPECT_FLOAT_EQ(t[2].Z, 15);
  EXPECT_FLOAT_EQ(t[4].X, 0);
  EXPECT_FLOAT_EQ(t[4].Z, 25);
  // The milling import also hands the first point back unchanged.
  EXPECT_FLOAT_EQ(etat.XPointDepart, 10);
  EXPECT_FLOAT_EQ(etat.ZPointDepart, 0);
  // The turret has no say in milling.
  etat.TypeTourelle = 2;
  ASSERT_TRUE(Importe("fraisage.dxf", 10, 0, true));
  EXPECT_EQ(Sens(Relu()), "TH");
}

TEST_F(Import, CinquanteEtUnElements) {
  ASSERT_TRUE(Importe("limite_51.dxf", 40, 0));
  // The 51st element is refused with a single critical message, but the first 50 are still
  // written: 800 bytes, 16 per point.
  ASSERT_EQ(hote.messages.size(), 1u);
  EXPECT_EQ(hote.messages[0].texte, "* CONTOUR LIMITE A 50 POINTS MAXI *");
  EXPECT_EQ(hote.messages[0].titre, "Erreur");
  EXPECT_EQ(hote.messages[0].icone, Icone::Critique);
  EXPECT_EQ(Contour().size(), 800u);
  const TableauPoints t = Relu();
  EXPECT_FLOAT_EQ(t[50].X, 27.5f);
  EXPECT_FLOAT_EQ(t[50].Z, -25);

  // The milling import shows it without an icon.
  hote.messages.clear();
  // The same file read by milling from X 20 gives X 13.75 and Z +25 at point 50, against X 27.5
  // and Z -25 for turning from X 40.
  ASSERT_TRUE(Importe("limite_51.dxf", 20, 0, true));
  ASSERT_EQ(hote.messages.size(), 1u);
  EXPECT_EQ(hote.messages[0].icone, Icone::Aucune);
  EXPECT_FLOAT_EQ(Relu()[50].X, 13.75f);
  EXPECT_FLOAT_EQ(Relu()[50].Z, 25);
}

TEST_F(Import, RienNEstEcritQuandLeContourNeSeFaitPas) {
  // The old file and the marked points show what a failed import touches: points 1 to 50 of
  // PointsContour are cleared, point 51 is kept, and the old file stays as it was.
  test::Ecrit(projet / "CYCLE3.PTF", "ancien contour...");
  etat.PointsContour[1].LigneArc = 'L';
  etat.PointsContour[50].LigneArc = 'L';
  etat.PointsContour[51].LigneArc = 'L';

  EXPECT_FALSE(Importe("sans_premier_point.dxf", 40, 0));
  ASSERT_EQ(hote.messages.size(), 1u);
  EXPECT_EQ(hote.messages[0].texte, kPremierPoint);
  EXPECT_EQ(hote.messages[0].titre, "Erreur dans le fichier DXF");
  EXPECT_EQ(hote.messages[0].icone, Icone::Critique);
  EXPECT_EQ(etat.Annulation, 0);
  EXPECT_EQ(etat.PointsContour[1].LigneArc, 0);
  EXPECT_EQ(etat.PointsContour[50].LigneArc, 0);
  EXPECT_EQ(etat.PointsContour[51].LigneArc, 'L');

  EXPECT_FALSE(Importe("discontinu.dxf", 40, 0));
  ASSERT_EQ(hote.messages.size(), 2u);
  // rfind(text, 0) == 0 checks only that the message starts with this text; the rest of it is not
  // compared.
  EXPECT_EQ(hote.messages[1].texte.rfind("Contour discontinu dans le fichier DXF !\rAucun élément ne suit le point 1 ", 0),
            0u);
  EXPECT_EQ(hote.messages[1].icone, Icone::Critique);

  EXPECT_FALSE(Importe("absent.dxf", 40, 0));
  ASSERT_EQ(hote.messages.size(), 3u);
  EXPECT_EQ(hote.messages[2].texte, "Erreur d'ouverture du fichier DXF !\r" + test::Fixture("dxf/absent.dxf"));
  EXPECT_EQ(hote.messages[2].titre, "Erreur");
  EXPECT_EQ(hote.messages[2].icone, Icone::Critique);

  // A first point beyond what the rounding holds.
  EXPECT_FALSE(Importe("exemple_r12.dxf", 50000, 0));
  ASSERT_EQ(hote.messages.size(), 4u);
  EXPECT_EQ(hote.messages[3].texte.rfind("Coordonnées du premier point du contour trop grandes !", 0), 0u);

  // After four failed imports the earlier file is still intact.
  EXPECT_EQ(Contour(), "ancien contour...");
  EXPECT_EQ(etat.Annulation, 0);
}

TEST_F(Import, FichierMalForme) {
  etat.CheminDXF = projet.Chemin();
  const std::string debut = "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n0\n 20\n20\n 11\n-30\n";
  // 25000 is beyond the range the hundred-thousandth rounding accepts (21475 is already refused),
  // so it is reported as too large.
  test::Ecrit(projet / "grand.dxf", debut + " 21\n25000\n  0\nENDSEC\n");
  EXPECT_FALSE(Importe("grand.dxf", 40, 0));
  ASSERT_EQ(hote.messages.size(), 1u);
  EXPECT_EQ(hote.messages[0].texte.rfind("Valeur trop grande dans le fichier DXF à la ligne 14 !", 0), 0u);
  EXPECT_EQ(hote.messages[0].titre, "Erreur dans le fichier DXF");

  // A comma as decimal separator makes the value line unreadable rather than too large.
  test::Ecrit(projet / "virgule.dxf", debut + " 21\n20,5\n  0\nENDSEC\n");
  EXPECT_FALSE(Importe("virgule.dxf", 40, 0));
  EXPECT_EQ(hote.messages[1].texte.rfind("Erreur dans le fichier DXF ! Ligne 14 illisible.", 0), 0u);

  test::Ecrit(projet / "incline.dxf",
              debut + " 21\n20\n  0\nARC\n 10\n-30\n 20\n15\n 40\n5\n210\n1\n220\n0\n230\n0\n 50\n90\n 51\n180\n");
  EXPECT_FALSE(Importe("incline.dxf", 40, 0));
  EXPECT_EQ(hote.messages[2].texte.rfind("Arc hors du plan XY dans le fichier DXF à la ligne 16 !", 0), 0u);
  // No contour existed before this test, and none of the three failures writes one.
  EXPECT_TRUE(Contour().empty());
}

}  // namespace
}  // namespace quelor

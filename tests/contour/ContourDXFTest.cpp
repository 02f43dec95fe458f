#include "contour/ContourDXF.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace quelor {
namespace {

EntiteDXF L(float x1, float y1, float x2, float y2) { return {0, x1, y1, x2, y2, 0, 'L'}; }
EntiteDXF A(float cx, float cy, float r, float debut, float fin) { return {0, cx, cy, debut, fin, r, 'A'}; }

struct Construction {
  TableEntites entites{};
  TableauPoints points{};
  int nb = 0;
  float X = 0, Z = 0;
  ResultatContour r;
};

// Builds the contour of the elements from the first point (X, Z) as the cycle gives it.
Construction Construit(GenreImport genre, std::initializer_list<EntiteDXF> elements, float X, float Z,
                       int tourelle = 1, const std::string& extension = ".PTF") {
  Construction c;
  for (const EntiteDXF& e : elements) {
    c.entites[static_cast<std::size_t>(++c.nb)] = e;
    c.entites[static_cast<std::size_t>(c.nb)].NumEntite = static_cast<std::int16_t>(c.nb);
  }
  const auto depart = PointDepartDessin(genre, X, Z);
  c.X = depart->X;
  c.Z = depart->Z;
  c.r = ConstruitContour(genre, c.entites, c.nb, c.X, c.Z, tourelle, extension, c.points);
  return c;
}

void AttendPoint(const PointContour& p, int n, char type, float x, float z, float r = 0, char sens = 0) {
  SCOPED_TRACE(n);
  EXPECT_EQ(p.NumPoint, n);
  EXPECT_EQ(p.LigneArc, type);
  EXPECT_FLOAT_EQ(p.X, x);
  EXPECT_FLOAT_EQ(p.Z, z);
  EXPECT_FLOAT_EQ(p.Rayon, r);
  if (sens != 0) {
    EXPECT_EQ(p.Sens, sens);
  }
}

TEST(ContourDXF, ExempleTravaille) {
  // The arc comes first in the file: the line, which touches the first point, is put first.
  const Construction c = Construit(GenreImport::Tournage, {A(-30, 15, 5, 90, 180), L(0, 20, -30, 20)}, 40, 0);
  ASSERT_EQ(c.r.etat, ResultatContour::Etat::Complet);
  AttendPoint(c.points[1], 1, 'L', 40, -30);
  AttendPoint(c.points[2], 2, 'A', 30, -35, 5, 'T');
  EXPECT_EQ(c.entites[1].TypeEntite, 'L');
  EXPECT_EQ(c.entites[2].NumEntite, 2);
  EXPECT_FLOAT_EQ(c.X, 40);
  EXPECT_FLOAT_EQ(c.Z, 0);

  const ExtremitesArcDXF ab = ExtremitesArc(A(-30, 15, 5, 90, 180));
  EXPECT_EQ(ab.x1, -300000);
  EXPECT_EQ(ab.y1, 200000);
  EXPECT_EQ(ab.x2, -350000);
  EXPECT_EQ(ab.y2, 150000);
}

TEST(ContourDXF, PremierElement) {
  // A line whose end is the first point gives point 1 at its start.
  AttendPoint(Construit(GenreImport::Tournage, {L(-30, 20, 0, 20)}, 40, 0).points[1], 1, 'L', 40, -30);
  // An arc from its start, then from its end.
  const Construction debut = Construit(GenreImport::Tournage, {A(-30, 15, 5, 90, 180)}, 40, -30);
  ASSERT_EQ(debut.r.etat, ResultatContour::Etat::Complet);
  AttendPoint(debut.points[1], 1, 'A', 30, -35, 5, 'H');
  AttendPoint(Construit(GenreImport::Tournage, {A(-30, 15, 5, 90, 180)}, 30, -35).points[1], 1, 'A', 40, -30, 5, 'H');
  // Even a single element must touch the first point.
  EXPECT_EQ(Construit(GenreImport::Tournage, {L(-5, 20, -30, 20)}, 40, 0).r.etat,
            ResultatContour::Etat::PremierPointIntrouvable);
  EXPECT_EQ(Construit(GenreImport::Tournage, {}, 40, 0).r.etat, ResultatContour::Etat::PremierPointIntrouvable);
  // A first point with a fifth decimal meets a line end, never an arc end.
  EXPECT_EQ(Construit(GenreImport::Tournage, {L(0, 20.00001f, -30, 20)}, 40.00002f, 0).r.etat,
            ResultatContour::Etat::Complet);
}

TEST(ContourDXF, ChainageEtTolerance) {
  // Stored in any order and direction; ends one ten-thousandth apart still meet.
  const Construction c = Construit(GenreImport::Tournage,
                                   {L(-20, 10, -10.0001f, 10), L(-20, 10, -20, 0), L(0, 10, -10, 10)}, 20, 0);
  ASSERT_EQ(c.r.etat, ResultatContour::Etat::Complet);
  AttendPoint(c.points[1], 1, 'L', 20, -10);
  AttendPoint(c.points[2], 2, 'L', 20, -20);
  AttendPoint(c.points[3], 3, 'L', 0, -20);

  // Two ten-thousandths are a gap.
  const Construction trou = Construit(GenreImport::Tournage, {L(0, 10, -10, 10), L(-10.0002f, 10, -20, 10)}, 20, 0);
  EXPECT_EQ(trou.r.etat, ResultatContour::Etat::Discontinu);
  EXPECT_EQ(trou.r.point, 1);

  // An element that meets the previous one at its start, not where the contour stands, is a gap too.
  const Construction ferme =
      Construit(GenreImport::Tournage, {L(0, 20, -10, 20), L(0, 20, 0, 0), L(0, 0, -10, 0)}, 40, 0);
  EXPECT_EQ(ferme.r.etat, ResultatContour::Etat::Discontinu);
  EXPECT_EQ(ferme.r.point, 1);
}

TEST(ContourDXF, ArrondisAuMillieme) {
  const Construction c = Construit(GenreImport::Tournage,
                                   {L(0, 10, -12.3445f, 10.0005f), L(-12.3445f, 10.0005f, -20.0005f, 10.0015f),
                                    A(-20.0005f, 8.0010f, 2.0005f, 90, 180)},
                                   20, 0);
  ASSERT_EQ(c.r.etat, ResultatContour::Etat::Complet);
  // Point 1 of a line: the added hundred-thousandth sends an exact half up.
  AttendPoint(c.points[1], 1, 'L', 20.002f, -12.344f);
  // Elsewhere a half goes to the even neighbour.
  AttendPoint(c.points[2], 2, 'L', 20.004f, -20.0f);
  AttendPoint(c.points[3], 3, 'A', 16.002f, -22.001f, 2.001f);
}

struct CasSens {
  const char* nom;
  EntiteDXF arc;
  char jeu1Moins;  // the first set's letter for SensZ -1
  bool regle;      // one of the four positions holds
};

class SensArcs : public ::testing::TestWithParam<CasSens> {};

TEST_P(SensArcs, JeuxDeReglesEtFraisage) {
  const CasSens& c = GetParam();
  const ExtremitesArcDXF ab = ExtremitesArc(c.arc);
  const char inverse = c.jeu1Moins == 'H' ? 'T' : 'H';
  const char jeu1Plus = c.regle ? inverse : c.jeu1Moins;
  const char jeu2Plus = jeu1Plus == 'H' ? 'T' : 'H';
  // Set 1: finished contour with the rear turret, raw stock with the front turret.
  for (const auto& [tourelle, extension] : {std::pair{1, ".PTF"}, std::pair{2, ".PTB"}}) {
    EXPECT_EQ(SensArc(c.arc, ab, -1, tourelle, extension), c.jeu1Moins);
    EXPECT_EQ(SensArc(c.arc, ab, 1, tourelle, extension), jeu1Plus);
  }
  for (const auto& [tourelle, extension] : {std::pair{2, ".PTF"}, std::pair{1, ".PTB"}}) {
    EXPECT_EQ(SensArc(c.arc, ab, -1, tourelle, extension), inverse);
    EXPECT_EQ(SensArc(c.arc, ab, 1, tourelle, extension), jeu2Plus);
  }
  EXPECT_EQ(SensArc(c.arc, ab, -1, 0, ".PTF"), 0);
  // Milling: the first set; where no position holds, the letter follows SensZ alone.
  EXPECT_EQ(SensArcY(c.arc, ab, -1), c.regle ? c.jeu1Moins : 'T');
  EXPECT_EQ(SensArcY(c.arc, ab, 1), c.regle ? inverse : 'H');
}

INSTANTIATE_TEST_SUITE_P(ContourDXF, SensArcs,
                         ::testing::Values(CasSens{"cas1", A(-10, 15, 5, 90, 180), 'T', true},
                                           CasSens{"cas2", A(-20, 20, 5, 180, 270), 'H', true},
                                           CasSens{"cas3", A(-50, 25, 5, 270, 360), 'H', true},
                                           CasSens{"cas4", A(-50, 15, 5, 270, 90), 'H', true},
                                           // 360 counts as 0: case 1 rather than case 4.
                                           CasSens{"depart360", A(-50, 15, 5, 360, 90), 'T', true},
                                           CasSens{"aucunFinApres", A(-50, 7.5f, 2.5f, 90, 270), 'T', false},
                                           CasSens{"aucunFinAvant", A(0, 0, 5, 100, 80), 'H', false}),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(ContourDXF, Fraisage) {
  const Construction c = Construit(GenreImport::Fraisage,
                                   {L(0, 10, -10, 10), A(-10, 5, 5, 90, 180), A(-15, 2.5f, 2.5f, 90, 270),
                                    L(-15, 0, -25, 0)},
                                   10, 0);
  ASSERT_EQ(c.r.etat, ResultatContour::Etat::Complet);
  // The first coordinate is the drawing's Y as it stands, the second its X negated.
  AttendPoint(c.points[1], 1, 'L', 10, 10);
  AttendPoint(c.points[2], 2, 'A', 5, 15, 5, 'T');
  // Z does not fall along this half circle: SensZ +1, and no position holds.
  AttendPoint(c.points[3], 3, 'A', 0, 15, 2.5f, 'H');
  AttendPoint(c.points[4], 4, 'L', 0, 25);
  EXPECT_FLOAT_EQ(c.X, 10);

  // A drawing point at X 12.5 gives -12.5.
  const Construction d = Construit(GenreImport::Fraisage, {L(0, 3, 12.5f, 3)}, 3, 0);
  AttendPoint(d.points[1], 1, 'L', 3, -12.5f);
}

TEST(ContourDXF, PointDepartHorsLimites) {
  EXPECT_FALSE(PointDepartDessin(GenreImport::Tournage, 50000, 0));
  EXPECT_TRUE(PointDepartDessin(GenreImport::Tournage, 40000, 0));
  EXPECT_FALSE(PointDepartDessin(GenreImport::Fraisage, 40000, 0));
  EXPECT_FALSE(PointDepartDessin(GenreImport::Tournage, 0, -30000));
}

}  // namespace
}  // namespace quelor

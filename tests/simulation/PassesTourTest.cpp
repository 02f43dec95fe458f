/*
 * Tests the simulation's pass generators: axial and radial pecking, threading, axial and radial
 * roughing, and the axial pocket, plus the raw-stock extent, the loop value count, the 16-bit pass
 * limit and point lookup. Each generator returns a PassesSimu whose actions Texte turns into short
 * strings, so a test compares whole sequences or looks for single moves with Contient. Contour
 * builds the finished profiles from (radius, Z) pairs, and Percage builds the drilling cycles. The
 * Ebauche and Poche fixtures prepare a cycle and an EtatPasses, which the roughing and pocket
 * generators fill with the position of their last pass.
 */
#include "simulation/PassesTour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "simulation/Deplacements.h"

namespace quelor {
namespace {

using Textes = std::vector<std::string>;

// Z comes first, then X, each through ValeurAffichee. In the expectations X is a radius, so a
// cycle's XApproche of 20 shows as 10.
std::string Point(PointSimu p) { return ValeurAffichee(p.Z) + "," + ValeurAffichee(p.X); }

// The actions as short texts: "D z,x>z,x" a move, "L ..." a line, "M z,x" and "E z,x" the image
// shown and taken away, "T s" a dwell.
Textes Texte(const PassesSimu& p) {
  Textes t;
  for (const ActionPasse& a : p.actions) {
    // Moves and lines print the same "a>b" form and differ only in their prefix. The radial
    // roughing and pocket tests expect each move followed by its line.
    switch (a.genre) {
      case ActionPasse::Genre::Deplace: t.push_back("D " + Point(a.a) + ">" + Point(a.b)); break;
      case ActionPasse::Genre::Ligne: t.push_back("L " + Point(a.a) + ">" + Point(a.b)); break;
      case ActionPasse::Genre::Montre: t.push_back("M " + Point(a.a)); break;
      case ActionPasse::Genre::Efface: t.push_back("E " + Point(a.a)); break;
      case ActionPasse::Genre::Tempo: t.push_back("T " + ValeurAffichee(a.secondes)); break;
    }
  }
  return t;
}

// Linear search over the texts: the order of actions and any duplicates are not checked.
bool Contient(const Textes& t, const std::string& s) { return std::find(t.begin(), t.end(), s) != t.end(); }

// A contour given as (radius, Z): the first pair is entry 0, the cycle's first point.
TableauPoints Contour(const std::vector<std::pair<float, float>>& points) {
  // Value-initialised, so every entry past the given pairs stays at zero.
  TableauPoints t{};
  for (std::size_t k = 0; k < points.size(); ++k) {
    // X is stored as a diameter: radius 10 becomes X 20, and PointPasse halves it back, as
    // PointsHorsDuTableau checks with X 8 giving 4.
    t[k].X = points[k].first * 2;
    t[k].Z = points[k].second;
    // Entry 0 keeps the zero LigneArc from the initialiser; each later entry is joined to the one
    // before by a line. t[k] is not bounds-checked, so callers must pass no more pairs than the
    // table holds.
    if (k > 0) t[k].LigneArc = 'L';
  }
  return t;
}

// Only these fields are set. The dwell of 1.5 s is what makes the chip-breaking expectations show
// "T 1.5".
CycleCourant Percage(int type, float xa, float za, float zfin, float profondeur) {
  CycleCourant c;
  c.TypeCycle = static_cast<std::int16_t>(type);
  c.XApproche = xa;
  c.ZApproche = za;
  c.ZFin = zfin;
  c.Profondeur = profondeur;
  c.TempoPenetration = 1.5f;
  return c;
}

// First case traced: approach Z 0, end -10, depth 3 gives pecks at -3, -6 and -9; -12 would pass
// -10, so it is left out. With chip breaking, -12 is reached, one depth past the end.
TEST(PassesTour, PecksAxiaux) {
  struct Cas {
    const char* nom;
    CycleCourant cycle;
    float diametre;
    Textes attendu;
  };
  // Types 5 and 31 return to the approach after each peck, with no dwell. Types 6 and 32 go
  // straight on to the next depth and show, dwell and erase at each.
  const std::vector<Cas> cas = {
      {"full retract: shown once at 0, then -3, -6, -9, never -10", Percage(5, 20, 0, -10, 3), 0,
       {"D 0,10>0,10", "D 0,10>0,10", "D 0,10>-3,10", "D -3,10>0,10", "D 0,10>-6,10", "D -6,10>0,10",
        "D 0,10>-9,10", "D -9,10>0,10"}},
      {"chip breaking: one depth deeper each time, down to -12, a dwell at each", Percage(6, 20, 0, -10, 3), 0,
       {"D 0,10>-3,10", "M -3,10", "T 1.5", "E -3,10", "D -3,10>-6,10", "M -6,10", "T 1.5", "E -6,10",
        "D -6,10>-9,10", "M -9,10", "T 1.5", "E -9,10", "D -9,10>-12,10", "M -12,10", "T 1.5", "E -12,10"}},
      {"chip breaking to a whole number of depths: no peck from the bottom", Percage(6, 20, 0, -9, 3), 0,
       {"D 0,10>-3,10", "M -3,10", "T 1.5", "E -3,10", "D -3,10>-6,10", "M -6,10", "T 1.5", "E -6,10",
        "D -6,10>-9,10", "M -9,10", "T 1.5", "E -9,10"}},
      {"a depth beyond the hole, full retract: the approach point only", Percage(5, 20, 0, -10, 30), 0,
       {"D 0,10>0,10", "D 0,10>0,10"}},
      {"a depth beyond the hole, chip breaking: one peck", Percage(6, 20, 0, -10, 30), 0,
       {"D 0,10>-30,10", "M -30,10", "T 1.5", "E -30,10"}},
      {"driven tool: on the hole's diameter, not the approach", Percage(22, 60, 0, -3, 3), 40,
       {"D 0,20>-3,20", "M -3,20", "T 1.5", "E -3,20"}},
      {"a peck depth of 0 makes no peck", Percage(5, 20, 0, -10, 0), 0, {}},
      {"nor does a negative one, even towards a bottom above the approach", Percage(6, 20, 0, 10, -3), 0, {}},
      {"a type without pecks", Percage(9, 20, 0, -10, 3), 0, {}},
  };
  // The case name goes into the failure message, so a failing case can be told apart inside the
  // loop.
  for (const Cas& k : cas) EXPECT_EQ(Texte(PassesPercageAxial(k.cycle, k.diametre)), k.attendu) << k.nom;
}

// The radial run stays at Z -5 and starts at radius 20, half the approach diameter of 40. It moves
// inward by 4 towards radius 10, half the hole diameter of 20.
TEST(PassesTour, PecksRadiaux) {
  CycleCourant c = Percage(31, 40, -5, 0, 4);
  // The full-retract variant stops at 12, because 8 would pass radius 10.
  EXPECT_EQ(Texte(PassesPercageRadial(c, 20)), (Textes{"D -5,20>-5,20", "D -5,20>-5,20", "D -5,20>-5,16",
                                                         "D -5,16>-5,20", "D -5,20>-5,12", "D -5,12>-5,20"}));
  // The chip-breaking type also reaches 8, one depth past the bottom, as in the axial case.
  c.TypeCycle = 32;
  c.TempoPenetration = 0;
  // A dwell of 0 is still emitted as "T 0" rather than dropped.
  EXPECT_EQ(Texte(PassesPercageRadial(c, 20)),
            (Textes{"D -5,20>-5,16", "M -5,16", "T 0", "E -5,16", "D -5,16>-5,12", "M -5,12", "T 0", "E -5,12",
                    "D -5,12>-5,8", "M -5,8", "T 0", "E -5,8"}));
  c.Profondeur = 0;
  EXPECT_TRUE(PassesPercageRadial(c, 20).actions.empty());
}

// Diameter 20 gives radius 10, and a depth of 1.2 over 4 passes gives 0.3 per pass. Type 1 moves
// inward (9.7 down to 8.8) and type 2 moves outward (10.3 up to 11.2), each pass running from
// ZApproche 5 to ZFin -30.
TEST(PassesTour, PassesDeFiletage) {
  CycleCourant c;
  c.XFin = 20;
  c.Profondeur = 1.2f;
  c.NbPasses = 4;
  c.ZApproche = 5;
  c.ZFin = -30;
  c.TypeFiletage = 1;
  EXPECT_EQ(Texte(PassesFiletage(c)),
            (Textes{"D 5,9.7>-30,9.7", "D 5,9.4>-30,9.4", "D 5,9.1>-30,9.1", "D 5,8.8>-30,8.8"}));
  c.TypeFiletage = 2;
  EXPECT_EQ(Texte(PassesFiletage(c)),
            (Textes{"D 5,10.3>-30,10.3", "D 5,10.6>-30,10.6", "D 5,10.9>-30,10.9", "D 5,11.2>-30,11.2"}));
  c.NbPasses = 1;
  // A single pass goes straight to the full depth.
  EXPECT_EQ(Texte(PassesFiletage(c)), (Textes{"D 5,11.2>-30,11.2"}));
  for (const std::int16_t n : {0, -3}) {
    c.NbPasses = n;
    EXPECT_TRUE(PassesFiletage(c).actions.empty()) << n;
  }
}

// Raw stock runs from Z -50 to 1 and from radius 10 to 32. Each TEST_F gets a fresh fixture, so
// changes to cycle, brut or passe never carry into another test.
class Ebauche : public ::testing::Test {
 protected:
  void SetUp() override {
    cycle.TypeCycle = 1;
    cycle.XApproche = 70;
    cycle.ZApproche = 2;
    cycle.XRetrait = 80;
    cycle.ZRetrait = 5;
    cycle.ProfondeurPasse = 1;
    cycle.PriseCorrection = "N";
    brut.Zmin = -50;
    brut.Zmax = 1;
    brut.Rmin = 10;
    brut.Rmax = 32;
  }
  CycleCourant cycle;
  EtendueBrut brut;
  // (radius, Z): (10, 0), (10, -10), (30, -30), (30, -50).
  TableauPoints fini = Contour({{10, 0}, {10, -10}, {30, -30}, {30, -50}});
  // Receives the position of the last pass (XPasse, ZPasse), which the tests read after each call.
  EtatPasses passe;
};

// Zmin and Zmax come from Z, and Rmin and Rmax from the halved X. Contour stored the radii 32 and
// 10 as X 64 and 20.
TEST_F(Ebauche, EtendueDuBrut) {
  // The first pair lies outside every other value, so reading entry 0 would change Zmax and Rmax.
  const TableauPoints t = Contour({{99, 99}, {32, 1}, {32, -50}, {10, -50}});
  const EtendueBrut e = EtendueDuBrut(t, 3);  // entry 0 is not looked at
  EXPECT_EQ(e.Zmin, -50);
  EXPECT_EQ(e.Zmax, 1);
  EXPECT_EQ(e.Rmin, 10);
  EXPECT_EQ(e.Rmax, 32);
}

TEST_F(Ebauche, AxialeSurLeContour) {
  const Textes t = Texte(PassesEbaucheAxiale(cycle, brut, fini, 3, passe));
  // The first pass lies one depth inside the raw stock, fed in from it.
  ASSERT_GE(t.size(), 2u);
  // With raw-stock radius 32 and depth 1, the first pass is at radius 31, fed in at Z 1, the raw
  // stock's Zmax.
  EXPECT_EQ(t[0], "D 1,32>1,31");
  // 31 and 30 find no larger radius: they end at the Z of the entries after the last point.
  EXPECT_TRUE(Contient(t, "D 1,31>0,31"));
  EXPECT_TRUE(Contient(t, "D 1,30>0,30"));
  EXPECT_TRUE(Contient(t, "D 1,25>-25,25"));
  EXPECT_TRUE(Contient(t, "D -25,25>-25,26"));  // straight out without compensation
  EXPECT_TRUE(Contient(t, "D -25,26>1,26"));
  EXPECT_TRUE(Contient(t, "D 1,10>-10,10"));
  // No pass at radius 9: the contour's smallest radius is 10.
  EXPECT_FALSE(Contient(t, "D 1,9>-9,9"));
  // The run ends with a move from the last pass to the retract point, at Z 5 and radius 40 (half
  // of XRetrait 80).
  EXPECT_EQ(t.back(), "D 1,11>5,40");
  // 22 passes (radius 31 down to 10) draw four lines each.
  EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const std::string& s) { return s[0] == 'L'; }), 22 * 4);
  EXPECT_EQ(passe.XPasse, 10);
  EXPECT_EQ(passe.ZPasse, -10);

  cycle.PriseCorrection = "O";
  const Textes o = Texte(PassesEbaucheAxiale(cycle, brut, fini, 3, passe));
  EXPECT_TRUE(Contient(o, "D -25,25>-26,26"));  // along the element to the previous level
  EXPECT_TRUE(Contient(o, "D -25,26>1,26"));    // and back from the pass end

  // Type 12 skips the infeed move, so the run opens with the first cut.
  cycle.TypeCycle = 12;  // no infeed move
  EXPECT_EQ(Texte(PassesEbaucheAxiale(cycle, brut, fini, 3, passe))[0], "D 1,31>0,31");
}

TEST_F(Ebauche, AxialeSansPasseNiDivision) {
  cycle.ProfondeurPasse = 0;
  passe.XPasse = 7;
  // A depth of 0 makes no pass. Only the retract remains, starting at Z 1 and the radius held in
  // passe.
  EXPECT_EQ(Texte(PassesEbaucheAxiale(cycle, brut, fini, 3, passe)), (Textes{"D 1,7>5,40"}));
  cycle.ProfondeurPasse = -1;
  EXPECT_EQ(Texte(PassesEbaucheAxiale(cycle, brut, fini, 3, passe)), (Textes{"D 1,6>5,40"}));

  // A first element parallel to the axis meets no pass below it: the run fails there.
  cycle.ProfondeurPasse = 2;
  brut.Rmax = 23;
  const TableauPoints parallele = Contour({{20, 0}, {20, -10}, {25, -20}});
  // Rmax 23 and depth 2 put the first pass at radius 21. That pass meets the slope from (20, -10)
  // to (25, -20) at Z -12: 5 in radius over 10 in Z, so 1 in radius takes 2 in Z.
  const PassesSimu p = PassesEbaucheAxiale(cycle, brut, parallele, 2, passe);
  EXPECT_TRUE(p.erreur);
  const Textes t = Texte(p);
  EXPECT_TRUE(Contient(t, "D 1,21>-12,21"));
  // The pass at radius 19 lies below the parallel element at radius 20 and finds no intersection,
  // so erreur is set and nothing follows its infeed.
  EXPECT_EQ(t.back(), "L 1,21>1,19");  // the infeed of the pass at 19, then nothing
  // Even on failure, no action carries an infinite or NaN coordinate.
  for (const ActionPasse& a : p.actions) EXPECT_TRUE(std::isfinite(a.b.Z) && std::isfinite(a.b.X));
}

TEST_F(Ebauche, AxialeInterieure) {
  // Approached inside the raw stock: passes outward from its smallest radius.
  cycle.XApproche = 10;
  cycle.ZApproche = 2;
  brut = {-30, 1, 6, 12};
  const TableauPoints alesage = Contour({{10, 0}, {10, -10}, {8, -20}});
  const Textes t = Texte(PassesEbaucheAxiale(cycle, brut, alesage, 2, passe));
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(t[0], "D 1,6>1,7");
  // Radius 9 meets the slope from (10, -10) to (8, -20) at Z -15.
  EXPECT_TRUE(Contient(t, "D 1,9>-15,9"));
  EXPECT_EQ(passe.XPasse, 12);
}

TEST_F(Ebauche, Radiale) {
  cycle.ProfondeurPasse = 2;
  brut = {-30, 2, 10, 25};
  const TableauPoints gorge =
      Contour({{10, 0}, {10, -10}, {20, -10}, {20, -20}, {15, -20}, {15, -25}, {20, -25}, {20, -30}});
  // Passes step in Z by 2 from the raw stock's Zmax of 2: the first at Z 0 cuts from radius 25
  // down to the contour at 10, then returns up and back.
  const Textes t = Texte(PassesEbaucheRadiale(cycle, brut, gorge, 7));
  EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 8),
            (Textes{"D 2,25>0,25", "L 2,25>0,25", "D 0,25>0,10", "L 0,25>0,10", "D 0,10>2,10", "L 0,10>2,10",
                    "D 2,10>2,25", "L 2,10>2,25"}));
  EXPECT_TRUE(Contient(t, "D -4,25>-4,10"));
  EXPECT_TRUE(Contient(t, "D -2,10>-2,25"));
  EXPECT_TRUE(Contient(t, "D -10,25>-10,20"));  // the points at Z -10 do not lie beyond it
  // The groove of radius 15 is not entered: the previous pass's radius holds.
  for (const char* s : {"D -20,25>-20,20", "D -22,25>-22,20", "D -24,25>-24,20"}) EXPECT_TRUE(Contient(t, s)) << s;
  EXPECT_TRUE(Contient(t, "D -30,25>-30,20"));
  // The last pass is at Z -28; -30 would be at or past the raw stock's Zmin.
  EXPECT_EQ(t.back(), "D -28,25>5,40");

  // The same contour as a pocket between Z -18 and the zone limit -27.
  cycle.TypeCycle = 3;
  cycle.ZApproche = -18;
  cycle.LimiteZone = -27;
  cycle.XApproche = 44;
  const Textes p = Texte(PassesEbaucheRadiale(cycle, brut, gorge, 7));
  EXPECT_EQ(p[0], "D -18,22>-20,22");
  for (const char* s : {"D -20,22>-20,15", "D -22,22>-22,15", "D -24,22>-24,15", "D -26,22>-26,20"})
    EXPECT_TRUE(Contient(p, s)) << s;
  // -28 lies beyond the zone limit of -27, so the last pass is at -26.
  EXPECT_FALSE(Contient(p, "D -28,22>-28,20"));

  cycle.ProfondeurPasse = 0;
  // With no pass, the run goes straight from Z 0 and radius 22 to the retract point.
  EXPECT_EQ(Texte(PassesEbaucheRadiale(cycle, brut, gorge, 7)), (Textes{"D 0,22>5,40"}));
}

TEST_F(Ebauche, RadialeDepuisLeRayonDeDepart) {
  // The contour starts on the start radius: the search runs backward, from the last element that
  // starts before the pass.
  cycle.ProfondeurPasse = 5;
  brut = {-20, 0, 10, 25};
  // The profile runs from the start radius of 25 at Z -20, down to 15, then along radius 15 up to
  // Z 0.
  const TableauPoints t = Contour({{25, -20}, {15, -20}, {15, 0}});
  const Textes p = Texte(PassesEbaucheRadiale(cycle, brut, t, 2));
  EXPECT_TRUE(Contient(p, "D -5,25>-5,15"));
  EXPECT_TRUE(Contient(p, "D -10,25>-10,15"));
  EXPECT_TRUE(Contient(p, "D -20,25>-20,25"));  // no element starts before -20: the first one
}

// Pocket from Z -10 to the limit -20, approached at radius 21 (XApproche 42), with the retract
// point at Z 5 and radius 25.
class Poche : public ::testing::Test {
 protected:
  void SetUp() override {
    cycle.TypeCycle = 3;
    cycle.ZApproche = -10;
    cycle.LimiteZone = -20;
    cycle.XApproche = 42;
    cycle.ProfondeurPasse = 1;
    cycle.ZRetrait = 5;
    cycle.XRetrait = 50;
  }
  CycleCourant cycle;
  EtatPasses passe;
};

TEST_F(Poche, RainureCarree) {
  // A square groove: radius 20 outside, with a floor at radius 15 between Z -10 and -20.
  const TableauPoints t = Contour({{20, 0}, {20, -10}, {15, -10}, {15, -20}, {20, -20}, {20, -30}});
  const Textes p = Texte(PassesPocheAxiale(cycle, t, 5, passe));
  // The first pass is at the approach radius of 21, reached by a zero-length move. Each pass goes
  // to the limit, rises one step to 22, and returns to the pocket's start Z.
  EXPECT_EQ(std::vector<std::string>(p.begin(), p.begin() + 8),
            (Textes{"D -10,21>-10,21", "L -10,21>-10,21", "D -10,21>-20,21", "L -10,21>-20,21", "D -20,21>-20,22",
                    "L -20,21>-20,22", "D -20,22>-10,21", "L -20,22>-10,21"}));
  int passes = 0;
  for (int r = 21; r >= 15; --r) {
    const std::string x = std::to_string(r);
    passes += Contient(p, "D -10," + x + ">-20," + x);
  }
  // Radii 21 down to 15 give seven passes; none goes below the floor at 15.
  EXPECT_EQ(passes, 7);
  EXPECT_FALSE(Contient(p, "D -10,14>-20,14"));
  EXPECT_EQ(std::vector<std::string>(p.end() - 2, p.end()), (Textes{"D -10,15>5,25", "L -10,15>5,25"}));
  EXPECT_EQ(passe.XPasse, 15);
  EXPECT_EQ(passe.ZPasse, -10);
}

TEST_F(Poche, ParoiEnPente) {
  // The wall from (20, -10) to (15, -12) drops 5 in radius over 2 in Z, so each unit of radius
  // moves Z by 0.4. That gives -9.6 at radius 21, -10.4 at 19 and -10.8 at 18.
  const TableauPoints t = Contour({{20, 0}, {20, -10}, {15, -12}, {15, -20}, {20, -20}});
  const Textes p = Texte(PassesPocheAxiale(cycle, t, 4, passe));
  EXPECT_TRUE(Contient(p, "D -10,21>-9.6,21"));  // the wall's extension above it
  EXPECT_TRUE(Contient(p, "D -9.6,21>-20,21"));
  EXPECT_TRUE(Contient(p, "D -10.8,18>-20,18"));
  EXPECT_TRUE(Contient(p, "D -10,20>-10.4,19"));  // down the wall from where the pass before ended
  EXPECT_TRUE(Contient(p, "D -20,20>-10,20"));    // and back there
}

TEST_F(Poche, CasSansPasse) {
  struct Cas {
    const char* nom;
    TableauPoints points;
    int nb;
    float za, limite, profondeur;
    bool erreur;
  };
  const TableauPoints carree = Contour({{20, 0}, {20, -10}, {15, -10}, {15, -20}, {20, -20}});
  const std::vector<Cas> cas = {
      {"no point at the approach Z", Contour({{20, 0}, {20, -11}, {15, -11}, {15, -20}, {20, -20}}), 4, -10, -20, 1,
       false},
      {"a depth of cut of 0", carree, 4, -10, -20, 0, false},
      {"a negative depth of cut", carree, 4, -10, -20, -1, false},
      {"a zone limit above the approach Z: no point within the zone", carree, 4, -10, -5, 1, false},
      {"a wall parallel to the axis", Contour({{20, 0}, {20, -10}, {20, -15}, {15, -15}, {15, -20}, {20, -20}}), 5,
       -10, -20, 1, true},
  };
  // The same fixture cycle is reused, with only the approach Z, the limit and the depth changed
  // for each case.
  for (const Cas& k : cas) {
    cycle.ZApproche = k.za;
    cycle.LimiteZone = k.limite;
    cycle.ProfondeurPasse = k.profondeur;
    const PassesSimu p = PassesPocheAxiale(cycle, k.points, k.nb, passe);
    EXPECT_EQ(p.erreur, k.erreur) << k.nom;
    // Straight from the approach point to the retract point, or nothing before the failure.
    EXPECT_EQ(Texte(p), k.erreur ? Textes{} : (Textes{"D -10,21>5,25", "L -10,21>5,25"})) << k.nom;
  }
}

TEST_F(Poche, FondSansRemontee) {
  // The contour never rises again inside the zone: the bottom is its lowest point there.
  const TableauPoints t = Contour({{20, 0}, {20, -10}, {15, -10}, {15, -20}});
  const Textes p = Texte(PassesPocheAxiale(cycle, t, 3, passe));
  EXPECT_TRUE(Contient(p, "D -10,15>-20,15"));
  EXPECT_FALSE(Contient(p, "D -10,14>-20,14"));
}

// The values run from debut by steps of pas up to fin without passing it: 0, -3, -6 and -9 give 4.
// At 1e8 single-precision floats are 8 apart, so 1e8 - 1 rounds back to 1e8 and only one value is
// counted.
TEST(PassesTour, ValeursDUneBoucle) {
  struct Cas {
    const char* nom;
    float debut, fin, pas;
    std::optional<int> n;
  };
  const Cas cas[] = {
      {"down by 3 from 0 to -10", 0, -10, -3, 4},
      {"up to the end exactly", 0, 9, 3, 4},
      {"the end already passed", 0, 10, -3, 0},
      {"a single value on the end", 5, 5, -1, 1},
      {"a step of 0 never loops", 0, 10, 0, 0},
      {"a value that is not finite", 0, INFINITY, 1, 0},
      {"the value stops moving in single precision", 1e8f, -1e8f, -1, 1},
      {"32767 values: the most 16 bits count", 0, -32766, -1, 32767},
      {"32768 values are too many", 0, -32767, -1, std::nullopt},
      {"millions of values are not counted out", 2, -99999999.f, -3, std::nullopt},
  };
  for (const Cas& k : cas) EXPECT_EQ(NbValeursBoucle(k.debut, k.fin, k.pas), k.n) << k.nom;
}

// Values the dialogs accept can ask for millions of passes. Each generator makes up to 32767 of
// them, the 16-bit count the generation takes too; beyond, it fails before it makes any.
TEST(PassesTour, PassesAuPlusSur16Bits) {
  const TableauPoints fini = Contour({{10, 0}, {10, -10}, {30, -30}, {30, -50}});
  const auto ebauche = [](float xa) {
    CycleCourant c;
    c.TypeCycle = 1;
    c.XApproche = xa;
    c.ZApproche = 2;
    c.ProfondeurPasse = 1;
    c.PriseCorrection = "N";
    return c;
  };
  struct Cas {
    const char* nom;
    std::function<PassesSimu(float)> passes;
    float juste, trop, extreme;  // 32767 passes, one more, a value the dialogs take
    std::string derniere;        // a move of the last pass at 32767
  };
  const std::vector<Cas> cas = {
      {"axial pecks down to ZFin: 0 to -32766",
       [](float zfin) { return PassesPercageAxial(Percage(5, 20, 0, zfin, 1), 0); }, -32766, -32767, -99999999.f,
       "D 0,10>-32766,10"},
      {"chip breaking: the pecks down to ZFin",
       [](float zfin) { return PassesPercageAxial(Percage(6, 20, 0, zfin, 1), 0); }, -32766, -32767, -99999999.f,
       "D -32765,10>-32766,10"},
      {"radial pecks from radius 20 to half the hole's diameter",
       [](float diametre) { return PassesPercageRadial(Percage(31, 40, -5, 0, 1), diametre); }, -65492, -65494,
       -99999999.f, "D -5,20>-5,-32746"},
      {"axial boring from the raw stock's radius 10 out to its largest",
       [&](float rayon) {
         EtatPasses passe;
         return PassesEbaucheAxiale(ebauche(10), {-50, 1, 10, rayon}, fini, 3, passe);
       },
       32777, 32778, 99999999.f / 2, "D 1,32776>1,32777"},
      {"radial roughing from Z 0 to the raw stock's end",
       [&](float zmin) { return PassesEbaucheRadiale(ebauche(70), {zmin, 1, 10, 32}, fini, 3); }, -32766, -32767,
       -99999999.f, "D -32765,32>-32766,32"},
      {"axial pocket from radius 21 to the bottom of the contour",
       [](float fond) {
         CycleCourant c;
         c.TypeCycle = 3;
         c.XApproche = 42;
         c.ZApproche = -10;
         c.LimiteZone = -20;
         c.ProfondeurPasse = 1;
         EtatPasses passe;
         return PassesPocheAxiale(c, Contour({{20, 0}, {20, -10}, {fond, -10}, {fond, -20}, {20, -20}}), 4, passe);
       },
       -32745, -32746, -99999999.f / 2, "D -10,-32745>-20,-32745"},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    PassesSimu juste = k.passes(k.juste);
    EXPECT_FALSE(juste.erreur);
    // The last pass is among the last dozen actions.
    const std::ptrdiff_t garde = std::min<std::ptrdiff_t>(12, std::ssize(juste.actions));
    juste.actions.erase(juste.actions.begin(), juste.actions.end() - garde);
    EXPECT_TRUE(Contient(Texte(juste), k.derniere));
    for (const float v : {k.trop, k.extreme}) {
      const PassesSimu p = k.passes(v);
      EXPECT_TRUE(p.erreur) << v;
      EXPECT_TRUE(p.actions.empty()) << v;
    }
  }
}

TEST(PassesTour, PointsHorsDuTableau) {
  TableauPoints t{};
  t[51].X = 8;
  t[51].Z = -4;
  // Index 51 is read, with X 8 halved to radius 4 and Z -4 coming first in PointSimu.
  EXPECT_EQ(PointPasse(t, 51), (PointSimu{-4, 4}));
  // Indices 52 and -1 return the zero point rather than reading the table.
  EXPECT_EQ(PointPasse(t, 52), (PointSimu{0, 0}));
  EXPECT_EQ(PointPasse(t, -1), (PointSimu{0, 0}));
}

}  // namespace
}  // namespace quelor

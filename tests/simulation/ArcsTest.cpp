/*
 * Tests how an arc between two ends is turned into two intermediate points and then into three
 * straight lines. The rule used depends on the direction letter, on how Z and X change, and on
 * whether the twin (inverse) form is asked for. Drawing is checked on a recorded surface, with
 * exact coordinates and colours. DeplaceArc is checked run by the simulation engine, moving the
 * tool image along each segment before drawing it, including what an abort does before and during
 * the run.
 */
#include "simulation/Arcs.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "simulation/DessinSimu.h"
#include "VueSimu.h"

namespace quelor {
namespace {

using test::SurfaceEnregistree;

TEST(Arcs, PointsIntermediaires) {
  struct Cas {
    const char* nom;
    float Z1, X1, Z2, X2;
    char sens;
    bool inverse;
    PointSimu P1, P2;
  };
  // Rule A puts P1 at 20% of the Z run and 50% of the X run, and P2 at 50% and 80%. Rule B swaps
  // them. For example, from (0, 0) to (10, 10), rule A gives (2, 5) and (5, 8). A lower-case
  // letter always takes rule A, and the twin flips the rule only for the upper-case letters.
  const Cas cas[] = {
      {"H, both growing: rule A", 0, 0, 10, 10, 'H', false, {2, 5}, {5, 8}},
      {"T, both growing: rule B", 0, 0, 10, 10, 'T', false, {5, 2}, {8, 5}},
      {"the twin with H draws the T polyline", 0, 0, 10, 10, 'H', true, {5, 2}, {8, 5}},
      {"the twin with T draws the H polyline", 0, 0, 10, 10, 'T', true, {2, 5}, {5, 8}},
      {"H, Z falling and X growing: row 6, rule B", 10, 0, 0, 10, 'H', false, {5, 2}, {2, 5}},
      {"no X change, H: a straight line in three", 0, 10, 20, 10, 'H', false, {4, 10}, {10, 10}},
      {"no X change, T: the same", 0, 10, 20, 10, 'T', false, {4, 10}, {10, 10}},
      {"Z falling, no X change, H: row 9, rule B", 20, 10, 0, 10, 'H', false, {10, 10}, {4, 10}},
      {"Z falling, no X change, T: row 10, rule A", 20, 10, 0, 10, 'T', false, {16, 10}, {10, 10}},
      {"a lower-case letter takes rule A", 0, 10, 10, 0, 'h', false, {2, 5}, {5, 2}},
      {"a lower-case letter in the twin too", 0, 10, 10, 0, 't', true, {2, 5}, {5, 2}},
      {"H, Z growing and X falling: row 2, rule B", 0, 10, 10, 0, 'H', false, {5, 8}, {8, 5}},
      {"T, both falling: row 3, rule B", 10, 10, 0, 0, 'T', false, {5, 8}, {2, 5}},
      {"ends that coincide", 3, 3, 3, 3, 'H', false, {3, 3}, {3, 3}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    const IntermediairesArc m = PointsArc(k.Z1, k.X1, k.Z2, k.X2, k.sens, k.inverse);
    EXPECT_EQ(m.P1, k.P1);
    EXPECT_EQ(m.P2, k.P2);
  }
}

// Lignes keeps only the line traces, and Egal compares coordinates exactly, so any rounding in the
// points would fail.
class Arc : public test::VueSimu {
 protected:
  std::vector<SurfaceEnregistree::Trace> Lignes() const { return traces.Lignes(); }
  static void Egal(const SurfaceEnregistree::Trace& t, double h1, double v1, double h2, double v2, Couleur couleur) {
    EXPECT_EQ(t.h1, h1);
    EXPECT_EQ(t.v1, v1);
    EXPECT_EQ(t.h2, h2);
    EXPECT_EQ(t.v2, v2);
    EXPECT_EQ(t.couleur, couleur);
  }
};

TEST_F(Arc, TraceEtSonJumeau) {
  // Each arc is drawn as three lines, start to P1, P1 to P2, P2 to end, in that order. The twin
  // uses the other rule.
  TraceArc(c, 0, 0, 10, 10, 'H', kRouge);
  TraceArcInverse(c, 0, 0, 10, 10, 'H', kVert);
  const auto l = Lignes();
  ASSERT_EQ(l.size(), 6u);
  Egal(l[0], 0, 0, 2, 5, kRouge);
  Egal(l[1], 2, 5, 5, 8, kRouge);
  Egal(l[2], 5, 8, 10, 10, kRouge);
  Egal(l[3], 0, 0, 5, 2, kVert);
  Egal(l[4], 5, 2, 8, 5, kVert);
  Egal(l[5], 8, 5, 10, 10, kVert);
  // A value that is not finite never reaches the picture: the run fails.
  EXPECT_THROW(TraceArc(c, 0, 0, std::numeric_limits<float>::infinity(), 10, 'H', kRouge), ArretSimu);
  // The count is unchanged, so nothing was drawn before the throw.
  EXPECT_EQ(Lignes().size(), 6u);
}

TEST_F(Arc, DeplaceSurLesTroisSegments) {
  // Mode 2 runs the animated path, and PasSimu sets the step between tool images.
  etat.ModeSimu = 2;
  etat.cycle.TypeOutil = 15;
  etat.cycle.DimOutil = 2;
  etat.reglages.PasSimu = 5;
  // Each segment is moved along, then drawn: the images of a segment come before its line.
  Deroule(DeplaceArc(c, 0, 0, 10, 10, 'H', kRouge, 15));
  const auto l = Lignes();
  ASSERT_EQ(l.size(), 3u);
  Egal(l[2], 5, 8, 10, 10, kRouge);
  EXPECT_FALSE(traces.montrees.empty());
  EXPECT_TRUE(traces.calque.empty());
  // The C-axis view moves the mill; the twin keeps the tool image there.
  traces = {};
  // Type 3 is the C-axis view, where a move shows the mill as one round; the twin shows no round.
  etat.simu.TypeSimu = 3;
  Deroule(DeplaceArc(c, 0, 0, 10, 10, 'H', kRouge, 15));
  ASSERT_FALSE(traces.montrees.empty());
  EXPECT_EQ(traces.montrees[0].ronds.size(), 1u);
  traces = {};
  Deroule(DeplaceArcInverse(c, 0, 0, 10, 10, 'H', kVert, 15));
  ASSERT_FALSE(traces.montrees.empty());
  EXPECT_TRUE(traces.montrees[0].ronds.empty());
  Egal(Lignes()[0], 0, 0, 5, 2, kVert);
}

TEST_F(Arc, AbandonAvantOuPendant) {
  etat.ModeSimu = 2;
  etat.Abandon = 1;
  Deroule(DeplaceArc(c, 0, 0, 10, 10, 'H', kRouge, 15));
  EXPECT_TRUE(traces.traces.empty());
  EXPECT_TRUE(traces.montrees.empty());
  // Raised during the first segment: the two segments left are drawn without moves.
  etat.Abandon = 0;
  // A step of 1 gives several images on the first segment, so the abort can fall in the middle of
  // it.
  etat.reglages.PasSimu = 1;
  moteur.Lance(DeplaceArc(c, 0, 0, 10, 10, 'H', kRouge, 15));
  const std::size_t images = traces.montrees.size();
  etat.Abandon = 1;
  while (moteur.EnCours()) {
    // The clock is advanced before each tick so that each waiting step can go on.
    horloge.Avance(100000);
    moteur.Tick();
  }
  // Only one image had been shown when the abort was raised.
  EXPECT_EQ(images, 1u);
  EXPECT_EQ(Lignes().size(), 3u);
  EXPECT_EQ(traces.montrees.size(), 3u);  // the first segment's steps alone, at Z 0, 1 and 2
}

}  // namespace
}  // namespace quelor

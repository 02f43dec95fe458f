#include "simulation/FormesOutils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace quelor {
namespace {

using Point = std::pair<double, double>;  // (dZ, dX)
using Chaines = std::vector<std::vector<Point>>;

// Segments without their direction, in a fixed order, to the ten-thousandth.
std::vector<std::tuple<long, long, long, long>> Normalise(const Segments& segments) {
  std::vector<std::tuple<long, long, long, long>> r;
  for (const Segment& s : segments) {
    auto a = std::make_pair(std::lround(s.h1 * 1e4), std::lround(s.v1 * 1e4));
    auto b = std::make_pair(std::lround(s.h2 * 1e4), std::lround(s.v2 * 1e4));
    if (b < a) std::swap(a, b);
    r.emplace_back(a.first, a.second, b.first, b.second);
  }
  std::sort(r.begin(), r.end());
  return r;
}

Segments Depuis(const Chaines& chaines, double Z0 = 0, double X0 = 0) {
  Segments s;
  for (const auto& c : chaines)
    for (std::size_t i = 1; i < c.size(); ++i)
      s.push_back({Z0 + c[i - 1].first, X0 + c[i - 1].second, Z0 + c[i].first, X0 + c[i].second});
  return s;
}

constexpr double t = 10.0 / 3, dt = 20.0 / 3, qt = 40.0 / 3;  // D/3, 2D/3, 4D/3 at D = 10
const double p = 5 / 1.732;

struct Cas {
  int kind;
  Chaines attendu;  // at D = 10, W = 2, tip (0, 0)
};

const Cas kCas[] = {
    {1, {{{0, 0}, {2, 5}, {7, 7}, {5, 2}, {0, 0}}, {{2, 5}, {2, 20}}, {{5, 2}, {12, 5}, {12, 20}}}},
    {2, {{{0, 0}, {2, 5}, {t + 2, 12}, {t, 7}, {0, 0}}, {{2, 5}, {2, 20}}, {{t, 7}, {12, 10}, {12, 20}}}},
    {3, {{{0, 0}, {-2, 5}, {-t - 2, 12}, {-t, 7}, {0, 0}}, {{-2, 5}, {-2, 20}}, {{-t, 7}, {-12, 10}, {-12, 20}}}},
    {4, {{{0, 0}, {2, -5}, {7, -7}, {5, -2}, {0, 0}}, {{5, -2}, {20, -2}}, {{2, -5}, {7, -12}, {20, -12}}}},
    {5,
     {{{0, 0}, {t, -t}, {t + 2, -dt - 2}, {2, -t - 2}, {0, 0}},
      {{t, -t}, {20, -t}},
      {{2, -t - 2}, {5, -qt}, {20, -qt}}}},
    {6, {{{-2, 20}, {-2, 2}, {-1, 2}, {0, 0}, {1, 2}, {3, 2}, {8, 5}, {8, 20}}}},
    {7, {{{20, -qt}, {5, -qt}, {-2, -5}, {-2, -2}, {-1, -2}, {0, 0}, {1, -2}, {3, -2}, {8, -t}, {20, -t}}}},
    {8, {{{0, 30}, {0, 0}, {2, 0}, {2, 10}, {10, 15}, {10, 30}}}},
    {9, {{{-2, 30}, {-2, 0}, {0, 0}, {0, 10}, {8, 15}, {8, 30}}}},
    {10, {{{32, -2}, {2, -2}, {2, 0}, {0, 0}, {0, -12}, {32, -12}}}},
    {11, {{{30, -2}, {0, -2}, {0, 0}, {-2, 0}, {-2, -12}, {30, -12}}}},
    {12, {{{30, 5}, {5, 5}, {0, 0}, {5, -5}, {30, -5}}, {{5, 5}, {15, -5}}}},
    {13, {{{30, 5}, {p, 5}, {0, 0}, {p, -5}, {30, -5}}, {{p, 5}, {30, -5}}}},
    {14, {{{0, 0}, {0, 4}, {1, 5}, {30, 5}, {31, 4}, {40, 4}}, {{0, 0}, {0, -4}, {1, -5}, {30, -5}, {31, -4}, {40, -4}}}},
    // The face in two halves from the tip; nothing closes the far end.
    {15, {{{0, 0}, {0, 5}}, {{0, 0}, {0, -5}}, {{0, 5}, {30, 5}}, {{0, -5}, {30, -5}}}},
    // The flute mark spans D/2 and slopes the other way than kind 12's.
    {16, {{{-5, 30}, {-5, 5}, {0, 0}, {5, 5}, {5, 30}}, {{-5, 5}, {5, 10}}}},
    // The point is D/4 high, not kind 13's 120 degrees.
    {17, {{{-5, 30}, {-5, 2.5}, {0, 0}, {5, 2.5}, {5, 30}}, {{-5, 2.5}, {5, 30}}}},
    {18, {{{0, 0}, {4, 0}, {5, 1}, {5, 30}, {4, 31}, {4, 40}}, {{0, 0}, {-4, 0}, {-5, 1}, {-5, 30}, {-4, 31}, {-4, 40}}}},
    {19, {{{-5, 30}, {-5, 0}, {5, 0}, {5, 30}}}},
};

TEST(FormesOutils, LesDixNeufFormes) {
  for (const Cas& c : kCas) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    EXPECT_EQ(Normalise(FormeOutil(c.kind, 10, 0, 0, 2)), Normalise(Depuis(c.attendu)));
    // Around any tip: X0 is the radius, Z0 the abscissa.
    EXPECT_EQ(Normalise(FormeOutil(c.kind, 10, -7.5f, 40, 2)), Normalise(Depuis(c.attendu, 40, -7.5)));
  }
  for (int kind : {0, -1, 20, 99}) EXPECT_TRUE(FormeOutil(kind, 10, 0, 0, 2).empty()) << kind;
}

TEST(FormesOutils, CasDesPieces) {
  // Kind 15 at D 10: exactly four segments, open at the far end.
  EXPECT_EQ(TraceOutilButeeAxial(10, 0, 0).size(), 4u);
  // Kind 1 at D 25: insert corners and body sides at dZ 2 and 27 up to dX 50.
  EXPECT_EQ(Normalise(TraceOutilEbaucheExt(25, 0, 0)),
            Normalise(Depuis({{{0, 0}, {2, 12.5}, {14.5, 14.5}, {12.5, 2}, {0, 0}},
                              {{2, 12.5}, {2, 50}},
                              {{12.5, 2}, {27, 12.5}, {27, 50}}})));
  // Kind 9 is kind 8 moved by -W, kind 11 kind 10; kind 3 mirrors kind 2 about the tip.
  for (float w : {0.5f, 3.f, 7.25f}) {
    EXPECT_EQ(Normalise(TraceOutilGorgeExtD(12, 4, 0, w)), Normalise(TraceOutilGorgeExtG(12, 4, -w, w))) << w;
    EXPECT_EQ(Normalise(TraceOutilGorgeIntD(12, 4, 0, w)), Normalise(TraceOutilGorgeIntG(12, 4, -w, w))) << w;
  }
  Segments miroir = TraceOutilFinitionExt(16, 3, 0);
  for (Segment& s : miroir) s = {-s.h1, s.v1, -s.h2, s.v2};
  EXPECT_EQ(Normalise(TraceOutilFinitionExtInv(16, 3, 0)), Normalise(miroir));
  // A zero dimension leaves the 2 mm offsets of kinds 1 to 5 and the widths of 6 to 11.
  EXPECT_EQ(Normalise(TraceOutilEbaucheExt(0, 0, 0)),
            Normalise(Depuis({{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, {{2, 0}, {2, 0}}, {{0, 2}, {2, 0}, {2, 0}}})));
}

TEST(FormesOutils, IconesDuChoix) {
  // The icon of kind 1 as the dialog draws it: tip (20, 10), D 20.
  const DescriptionOutil* d1 = DescriptionKind(1);
  ASSERT_NE(d1, nullptr);
  EXPECT_EQ(Normalise(FormeOutil(1, d1->D, d1->X0, d1->Z0, d1->W)),
            Normalise(Depuis({{{20, 10}, {22, 20}, {32, 22}, {30, 12}, {20, 10}},
                              {{22, 20}, {22, 50}},
                              {{30, 12}, {42, 20}, {42, 50}}})));
  const DescriptionOutil* d8 = DescriptionKind(8);
  ASSERT_NE(d8, nullptr);
  EXPECT_TRUE(d8->cercle);
  EXPECT_EQ(Normalise(FormeOutil(8, d8->D, d8->X0, d8->Z0, d8->W)),
            Normalise(Depuis({{{15, 10}, {20, 10}, {20, 30}, {35, 40}, {35, 70}}, {{15, 10}, {15, 70}}})));
  EXPECT_EQ(DescriptionKind(0), nullptr);
  EXPECT_EQ(DescriptionKind(20), nullptr);
  EXPECT_STREQ(DescriptionKind(19)->nom, "Butée / fraise radial");
  EXPECT_STREQ(DescriptionKind(3)->option, "Finition extérieure Inversé");
}

}  // namespace
}  // namespace quelor

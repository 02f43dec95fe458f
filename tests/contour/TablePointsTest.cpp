/*
 * Tests the printed point table. NbEnregistrementsContour counts the contour's records, and
 * MiseEnPageTablePoints turns the cycle and its points into a page of positioned texts and rules.
 * Rangee gathers the texts found at one height, sorted by x as "x:text", so a whole printed row
 * can be compared in one assertion. The cases cover the rule layout of a full 50-point page, an
 * empty table with an empty title, which columns a point's radius brings, and how the column
 * headings change with the cycle type.
 */
#include "contour/TablePoints.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quelor {
namespace {

class Table : public ::testing::Test {
 protected:
  // Cycle number 7 and first point (40, 2.5) come back in the title and in the row printed for
  // point 0.
  void SetUp() override {
    cycle.NumCycle = 7;
    cycle.TypeCycle = 7;
    cycle.DesignationCycle = "Contournage finition";
    cycle.CommentaireOperation = "Profil";
    cycle.XPremierPoint = 40;
    cycle.ZPremierPoint = 2.5f;
  }

  // The texts at a height, left to right, as "x:text".
  static std::vector<std::string> Rangee(const PageTablePoints& page, double y) {
    std::vector<TextePage> t;
    for (const auto& e : page.textes)
      if (e.y == y) t.push_back(e);
    std::sort(t.begin(), t.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    std::vector<std::string> r;
    // x is cut to an int for the key, so a text at 16.0 reads "16:…".
    for (const auto& e : t) r.push_back(std::to_string(static_cast<int>(e.x)) + ":" + e.texte);
    return r;
  }

  CycleCourant cycle;
  TableauPoints points{};
};

TEST_F(Table, CinquantePoints) {
  // Points alternate. Odd k is a line with no radius and direction 'H', even k an arc of radius
  // 0.25 with 'T'. Example: k = 2 gives X = 40 - 1 = 39 and Z = -4.5.
  for (int k = 1; k <= 50; ++k) {
    PointContour& p = points[static_cast<std::size_t>(k)];
    p.X = 40 - 0.5f * static_cast<float>(k);
    p.Z = -2.25f * static_cast<float>(k);
    p.LigneArc = k % 2 ? 'L' : 'A';
    p.Rayon = k % 2 ? 0 : 0.25f;
    p.Sens = k % 2 ? 'H' : 'T';
  }
  ASSERT_EQ(NbEnregistrementsContour(points), 50);
  const PageTablePoints page = MiseEnPageTablePoints(cycle, points, 50);

  // Seven vertical rules down to 275, the two of the heading band, one rule per row, the bottom.
  ASSERT_EQ(page.traits.size(), 7u + 2u + 50u + 1u);
  // These are the x positions of the column boundaries, from the left margin at 10 to the right
  // one at 190.
  const double x[] = {10, 30, 70, 110, 130, 170, 190};
  for (int i = 0; i < 7; ++i) {
    const TraitPage& t = page.traits[static_cast<std::size_t>(i)];
    EXPECT_EQ(t.x1, x[i]);
    EXPECT_EQ(t.x2, x[i]);
    EXPECT_EQ(t.y1, 10);
    EXPECT_EQ(t.y2, 275);
  }
  for (std::size_t i = 7; i < page.traits.size(); ++i) {
    const TraitPage& t = page.traits[i];
    EXPECT_EQ(t.x1, 10);
    EXPECT_EQ(t.x2, 190);
    EXPECT_EQ(t.y1, t.y2);
  }
  // The heading band lies between 10 and 20. Row k's lower rule then sits at 20 + 5k, so point 1
  // is at 25 and point 50 at 270. The bottom rule at 275 matches the end of the vertical rules.
  EXPECT_EQ(page.traits[7].y1, 10);
  EXPECT_EQ(page.traits[8].y1, 20);
  EXPECT_EQ(page.traits[9].y1, 25);
  EXPECT_EQ(page.traits[58].y1, 270);
  EXPECT_EQ(page.traits[59].y1, 275);

  // The title joins the number, the designation and the operation comment with " - ".
  EXPECT_EQ(Rangee(page, 5), (std::vector<std::string>{"10:Tableau de points du cycle N° : 7 - Contournage finition - Profil"}));
  EXPECT_EQ(Rangee(page, 12), (std::vector<std::string>{"16:Point", "32:Coordonnée en X", "72:Coordonnée en Z",
                                                        "114:Ligne/Arc", "132:Rayon", "175:Sens"}));
  EXPECT_EQ(Rangee(page, 17),
            (std::vector<std::string>{"32:au Diamètre / O.P.", "72:/ O.P.", "117:(L/A)", "175:(H/T)"}));
  // The row at 22 is point 0, taken from the cycle's first point (40, 2.5) and labelled as the
  // start of the finished contour.
  EXPECT_EQ(Rangee(page, 22), (std::vector<std::string>{"18:0", "32:40", "72:2.5", "120:L", "132:1er Point contour fini"}));
  // A line point shows no radius and no direction; an arc point both.
  EXPECT_EQ(Rangee(page, 27), (std::vector<std::string>{"18:1", "32:39.5", "72:-2.25", "120:L"}));
  // Point k's texts sit at 22 + 5k, so point 2 is at 32 and point 50 at 272. The radius 0.25
  // prints as ".25", with no leading zero.
  EXPECT_EQ(Rangee(page, 32), (std::vector<std::string>{"18:2", "32:39", "72:-4.5", "120:A", "132:.25", "179:T"}));
  EXPECT_EQ(Rangee(page, 272), (std::vector<std::string>{"18:50", "32:15", "72:-112.5", "120:A", "132:.25", "179:T"}));
  // Nothing is printed below the bottom rule at 275.
  EXPECT_TRUE(Rangee(page, 277).empty());
}

TEST_F(Table, AucunPointEtTitreVide) {
  cycle.DesignationCycle.clear();
  cycle.CommentaireOperation.clear();
  points[2].LigneArc = 'L';  // after a hole: not printed
  // Counting stops at the first point with no LigneArc. Point 1 is empty, so the count is 0 even
  // though point 2 is set.
  ASSERT_EQ(NbEnregistrementsContour(points), 0);
  const PageTablePoints page = MiseEnPageTablePoints(cycle, points, 0);
  // Empty designation and comment still leave both separators.
  EXPECT_EQ(page.textes.front().texte, "Tableau de points du cycle N° : 7 -  - ");
  // With no rows only 7 vertical rules, 2 band rules and the bottom rule remain, and the vertical
  // rules stop at 25.
  ASSERT_EQ(page.traits.size(), 10u);
  EXPECT_EQ(page.traits[0].y2, 25);
  EXPECT_EQ(page.traits.back().y1, 25);
  EXPECT_TRUE(Rangee(page, 27).empty());
}

TEST_F(Table, LeRayonDecideSeul) {
  // Only a nonzero radius brings the radius column. Point 1 is an 'L' with radius 3 and shows "3",
  // while point 2's 'A' with radius 0 prints neither radius nor direction.
  points[1] = {1, 10, -5, 'L', 3, ' '};
  points[2] = {2, 10, -9, 'A', 0, 'H'};
  // A blank ' ' type still counts as a record but prints no type letter.
  points[3] = {3, 12, -9, ' ', 0, 0};
  ASSERT_EQ(NbEnregistrementsContour(points), 3);
  const PageTablePoints page = MiseEnPageTablePoints(cycle, points, 3);
  EXPECT_EQ(Rangee(page, 27), (std::vector<std::string>{"18:1", "32:10", "72:-5", "120:L", "132:3"}));
  EXPECT_EQ(Rangee(page, 32), (std::vector<std::string>{"18:2", "32:10", "72:-9", "120:A"}));
  EXPECT_EQ(Rangee(page, 37), (std::vector<std::string>{"18:3", "32:12", "72:-9"}));
  // 51 filled points count as 51, so the count is not capped at the 50 a page holds.
  for (int k = 1; k <= 51; ++k) points[static_cast<std::size_t>(k)].LigneArc = 'L';
  EXPECT_EQ(NbEnregistrementsContour(points), 51);
}

TEST_F(Table, EntetesParTypeDeCycle) {
  struct Cas {
    int type;
    std::vector<std::string> ligne1, ligne2;
  };
  const std::vector<std::string> tournage1 = {"16:Point", "32:Coordonnée en X", "72:Coordonnée en Z",
                                              "114:Ligne/Arc", "132:Rayon", "175:Sens"};
  const std::vector<std::string> tournage2 = {"32:au Diamètre / O.P.", "72:/ O.P.", "117:(L/A)", "175:(H/T)"};
  const std::vector<std::string> percage1 = {"16:Point", "32:Angle C", "72:Coordonnée en X", "114:Ligne"};
  const std::vector<std::string> percage2 = {"32:en Degré", "72:Diamètre de perçage / O.P.", "117:(L)"};
  // Types 1, 14 and 41 get the turning headings. Types 40 and 42 switch to X/Y and Y/Z on the
  // radius, types 20 and 33 get the drilling headings, and types 15 and 16 get no heading text.
  const Cas cas[] = {
      {1, tournage1, tournage2},
      {14, tournage1, tournage2},
      {41, tournage1, tournage2},
      {40,
       {"16:Point", "32:Coordonnée en X", "72:Coordonnée en Y", "114:Ligne/Arc", "132:Rayon", "175:Sens"},
       {"32:au Rayon / O.P.", "72:/ O.P.", "117:(L/A)", "175:(H/T)"}},
      {42,
       {"16:Point", "32:Coordonnée en Y", "72:Coordonnée en Z", "114:Ligne/Arc", "132:Rayon", "175:Sens"},
       {"32:au Rayon / O.P.", "72:/ O.P.", "117:(L/A)", "175:(H/T)"}},
      {20, percage1, percage2},
      {33, percage1, percage2},
      {15, {}, {}},
      {16, {}, {}},
  };
  for (const Cas& c : cas) {
    cycle.TypeCycle = static_cast<std::int16_t>(c.type);
    const PageTablePoints page = MiseEnPageTablePoints(cycle, points, 0);
    EXPECT_EQ(Rangee(page, 12), c.ligne1) << c.type;
    EXPECT_EQ(Rangee(page, 17), c.ligne2) << c.type;
    // With no points, every type gives the same 10 rules, whatever its headings.
    EXPECT_EQ(page.traits.size(), 10u);
  }
}

}  // namespace
}  // namespace quelor

/*
 * Tests the DXF viewer's window arithmetic. CadrageDXF frames a window from a drawing-surface size
 * in twips, ZoomPlus and ZoomMoins scale the window about the origin, and the DecaleVue functions
 * move it by fixed steps. TexteCurseur formats a cursor coordinate with a given decimal separator.
 */
#include "contour/VueDXF.h"

#include <gtest/gtest.h>

namespace quelor {
namespace {

TEST(VueDXF, CadrageCentreSurLOrigine) {
  // A 1024 x 768 screen is 15360 x 11520 twips; the surface is 88 % by 98 % of it.
  const FenetreVue f = CadrageDXF(15360 * 0.88, 11520 * 0.98);
  // The window comes out symmetric about 0 in both axes, with Y1 positive and Y2 its negative.
  EXPECT_FLOAT_EQ(f.VueX1, -270.336f);
  EXPECT_FLOAT_EQ(f.VueX2, 270.336f);
  EXPECT_FLOAT_EQ(f.VueY1, static_cast<float>(11520 * 0.98 / 53.17106));
  EXPECT_FLOAT_EQ(f.VueY2, -f.VueY1);
  EXPECT_GT(f.VueY1, 0);
}

TEST(VueDXF, ZoomAutourDeLOrigineEtDecalages) {
  const FenetreVue depart{-100, 80, 120, -60};
  FenetreVue f = depart;
  // ZoomPlus divides each bound by 1.333, and ZoomMoins multiplies it back.
  ZoomPlus(f);
  EXPECT_FLOAT_EQ(f.VueX1, -100 / 1.333f);
  EXPECT_FLOAT_EQ(f.VueY2, -60 / 1.333f);
  ZoomMoins(f);
  EXPECT_NEAR(f.VueX1, depart.VueX1, 1e-4);
  EXPECT_NEAR(f.VueY1, depart.VueY1, 1e-4);

  // A pan of 5 then a zoom moves the centre by 5 / 1.333.
  f = depart;
  DecaleVueGauche(f);
  ZoomPlus(f);
  // The start window's centre is (-100 + 120) / 2 = 10. The left pan moves it to 15, and the zoom
  // divides that by 1.333.
  EXPECT_NEAR((f.VueX1 + f.VueX2) / 2, (10 + 5) / 1.333, 1e-4);

  f = depart;
  DecaleVueGauche(f);
  // Each pan step is 5. Left adds it to both X bounds and right subtracts it, while up subtracts
  // it from both Y bounds and down adds it.
  EXPECT_FLOAT_EQ(f.VueX1, -95);
  EXPECT_FLOAT_EQ(f.VueX2, 125);
  DecaleVueDroite(f);
  DecaleVueDroite(f);
  EXPECT_FLOAT_EQ(f.VueX1, -105);
  DecaleVueHaut(f);
  EXPECT_FLOAT_EQ(f.VueY1, 75);
  EXPECT_FLOAT_EQ(f.VueY2, -65);
  DecaleVueBas(f);
  DecaleVueBas(f);
  EXPECT_FLOAT_EQ(f.VueY1, 85);
}

TEST(VueDXF, TexteDuCurseur) {
  const std::pair<double, const char*> cas[] = {
      {12.5, "12.5"}, {-0.25, "-0.25"}, {300, "300"}, {0.004, "0"}, {-0.004, "0"}, {1.125, "1.12"},
      {1.375, "1.38"}, {12345678.9, "12345678.9"}, {-40000.126, "-40000.13"}, {0.1, "0.1"}};
  // Values round to two decimals with trailing zeros dropped, and anything that rounds to zero
  // prints "0" with no sign. For example, 1.125 gives "1.12" and 1.375 gives "1.38".
  for (const auto& [v, t] : cas) EXPECT_EQ(*TexteCurseur(v, '.'), t) << v;
  EXPECT_EQ(*TexteCurseur(-3.5, ','), "-3,5");
  // An infinite value yields an empty result instead of text.
  EXPECT_FALSE(TexteCurseur(1.0 / 0.0, '.'));
}

}  // namespace
}  // namespace quelor

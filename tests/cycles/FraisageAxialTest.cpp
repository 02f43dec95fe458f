#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "cycles/FraisageAxial.h"
#include "modele/CycleCourant.h"

namespace quelor {
namespace {

struct CasAngle {
  const char* nom;
  float diamPiece, diamOutil, garde, x, y;
  std::optional<float> angle;  // nothing: the values give no angle
};

void PrintTo(const CasAngle& k, std::ostream* os) {
  *os << "Dp " << k.diamPiece << " Dt " << k.diamOutil << " G " << k.garde << " X " << k.x << " Y " << k.y;
}

class AngleApproche : public ::testing::TestWithParam<CasAngle> {};

TEST_P(AngleApproche, Calcul) {
  const CasAngle& k = GetParam();
  const auto angle = CalculAngleApproche(k.diamPiece, k.diamOutil, k.garde, k.x, k.y);
  ASSERT_EQ(angle.has_value(), k.angle.has_value());
  if (angle) {
    EXPECT_EQ(*angle, *k.angle);
    EXPECT_FALSE(std::signbit(*angle) && *angle == 0);
  }
}

constexpr std::optional<float> kAucun;

INSTANTIATE_TEST_SUITE_P(
    Table, AngleApproche,
    ::testing::Values(
        // No part diameter: 0, whatever the rest, even values that give no angle otherwise.
        CasAngle{"sansPiece", 0, 10, 2, 10, 5, 0.0f}, CasAngle{"sansPieceHorsPortee", 0, 10, 1, 99, -5, 0.0f},
        // cos a = 15 / 27.
        CasAngle{"cos15sur27", 40, 10, 2, 10, 5, 56.251f}, CasAngle{"yNul", 40, 10, 2, 10, 0, 56.251f},
        CasAngle{"cos15sur27_yNegatif", 40, 10, 2, 10, -5, -303.749f},
        // cos a = 10 / 20.
        CasAngle{"cos10sur20", 30, 8, 1, 6, 3, 60.0f}, CasAngle{"cos10sur20_yNegatif", 30, 8, 1, 6, -3, -300.0f},
        // The mill touches the point's X: cos a = 1.
        CasAngle{"rasant", 40, 10, 2, 22, 1, 0.0f}, CasAngle{"rasant_yNegatif", 40, 10, 2, 22, -1, -360.0f},
        // The sums between the held values are not rounded to singles.
        CasAngle{"sommesNonArrondies", 10, 1.1f, 0.25f, -6.29f, 1, 8.248f},
        // X + r beyond L in size: no square root.
        CasAngle{"horsPortee", 20, 10, 1, 20, 0, kAucun}, CasAngle{"horsPorteeNegatif", 20, 10, 1, -30, 0, kAucun},
        // X + r = 0: s = 1, a division by zero.
        CasAngle{"sEgalUn", 20, 10, 1, -5, 0, kAucun},
        // L = 0 with the point there: 0 / 0.
        CasAngle{"lNul", 20, -20, 0, 10, 0, kAucun},
        // An overflow of the single.
        CasAngle{"debordement", 3.0e38f, 3.0e38f, 3.0e38f, 0, 0, kAucun}),
    [](const ::testing::TestParamInfo<CasAngle>& info) { return std::string(info.param.nom); });

TEST(AngleApprocheCycle, GardeLAngleQuandLeCalculEchoue) {
  CycleCourant c;
  c.DiamPiece = 20;
  c.DiamOutil = 10;
  c.GardeFraisage = 1;
  c.XPremierPoint = 20;
  c.AngleApproche = 12.5f;
  EXPECT_FALSE(AngleApprocheCycle(c));
  EXPECT_EQ(c.AngleApproche, 12.5f);
  c.DiamPiece = 40;
  c.GardeFraisage = 2;
  c.XPremierPoint = 10;
  c.ZPremierPoint = -2;
  EXPECT_TRUE(AngleApprocheCycle(c));
  EXPECT_EQ(c.AngleApproche, -303.749f);
}

}  // namespace
}  // namespace quelor

/*
 * Tests how numbers are written as text. Each value goes through three rules: the plain one drops
 * the leading zero and the point of whole numbers, TexteNombrePointZero writes whole numbers with
 * ".0", and TexteNombrePoint writes them with a bare point. Very small values take an exponent
 * form such as "1E-05". The tests also check that the text reads back through ValeurTexte, that
 * rounding to the thousandth sends ties to the even digit, and that DeuxChiffres pads to two
 * digits.
 */
#include "base/TexteNombre.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/Nombres.h"

namespace quelor {
namespace {

// One value and the text expected from each of the three rules.
struct CasSimple {
  float v;
  const char* texte;
  const char* pointZero;
  const char* point;
};

TEST(TexteNombre, SimplesSelonLesTroisRegles) {
  const CasSimple cas[] = {
      {0.5f, ".5", ".5", ".5"},
      {-0.25f, "-.25", "-.25", "-.25"},
      {100.f, "100", "100.0", "100."},
      {0.f, "0", "0.0", "0."},
      {-0.f, "0", "0.0", "0."},
      {20.f, "20", "20.0", "20."},
      {-30.f, "-30", "-30.0", "-30."},
      {0.3f, ".3", ".3", ".3"},
      {2.5f, "2.5", "2.5", "2.5"},
      {1.f / 3.f, ".3333333", ".3333333", ".3333333"},
      {0.1f, ".1", ".1", ".1"},
      {12.346f, "12.346", "12.346", "12.346"},
      {1e-5f, "1E-05", "1E-05", "1E-05"},
      {-20.f, "-20", "-20.0", "-20."},
      {3500.f, "3500", "3500.0", "3500."},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(TexteNombre(c.v), c.texte);
    EXPECT_EQ(TexteNombrePointZero(c.v), c.pointZero);
    EXPECT_EQ(TexteNombrePoint(c.v), c.point);
  }
}

TEST(TexteNombre, DoublesEtEntiers) {
  EXPECT_EQ(TexteNombre(100.0), "100");
  EXPECT_EQ(TexteNombre(1.0 / 3.0), ".333333333333333");
  EXPECT_EQ(TexteNombre(0.00001), "1E-05");
  EXPECT_EQ(TexteNombre(123456789.125), "123456789.125");
  EXPECT_EQ(TexteNombre(-7), "-7");
  EXPECT_EQ(TexteNombre(32767), "32767");
}

TEST(TexteNombre, ExposantRelu) {
  // A value written in exponent form reads back through the leading-number rule.
  for (double v : {1e-5, -2.5e-7, 1.5e20, 0.1, 1.0 / 3.0}) {
    // The read-back value may differ from v by at most one part in 1e14.
    EXPECT_NEAR(ValeurTexte(TexteNombre(v)), v, std::abs(v) * 1e-14);
    EXPECT_FLOAT_EQ(static_cast<float>(ValeurTexte(TexteNombre(static_cast<float>(v)))),
                    static_cast<float>(v));
  }
}

// Exact halves go to the even thousandth: 0.0625 gives 0.062, and 0.1875 gives 0.188.
TEST(TexteNombre, ArrondiMilliemeAuPair) {
  const std::pair<float, float> cas[] = {
      {0.0625f, 0.062f}, {0.1875f, 0.188f}, {12.3456f, 12.346f}, {-0.0625f, -0.062f},
      {0.0004f, 0.f},    {1e9f, 1e9f},      {-45.f, -45.f},
  };
  for (const auto& [v, attendu] : cas) EXPECT_EQ(ArrondiMillieme(v), attendu) << v;
  EXPECT_EQ(TexteNombre(ArrondiMillieme(0.0625f)), ".062");
  EXPECT_EQ(TexteNombre(ArrondiMillieme(0.1875f)), ".188");
}

TEST(TexteNombre, DeuxChiffres) {
  EXPECT_EQ(DeuxChiffres(0), "00");
  EXPECT_EQ(DeuxChiffres(7), "07");
  EXPECT_EQ(DeuxChiffres(9), "09");
  EXPECT_EQ(DeuxChiffres(12), "12");
}

}  // namespace
}  // namespace quelor

/*
 * Checks how values become controller text: the three number forms, words made of a letter and a
 * value, comment text cleaned of parentheses and control characters, and blocks of words joined by
 * blanks.
 */
#include "generation/cadre/TexteNC.h"

#include <gtest/gtest.h>

namespace quelor {
namespace {

struct Cas {
  float v;
  const char* simple;
  const char* pointZero;
  const char* point;
  const char* pourquoi;
};

TEST(TexteNC, LesTroisFormes) {
  // The three forms differ only on whole values: bare digits, a trailing ".0", or a trailing
  // point. Fractions drop the leading zero in every form.
  const Cas cas[] = {
      {20.f, "20", "20.0", "20.", ""},
      {0.f, "0", "0.0", "0.", ""},
      {-0.f, "0", "0.0", "0.", "a zero never carries a sign"},
      {-30.f, "-30", "-30.0", "-30.", ""},
      {0.3f, ".3", ".3", ".3", ""},
      {-0.25f, "-.25", "-.25", "-.25", ""},
      {17.548f, "17.548", "17.548", "17.548", ""},
      {1.f / 3.f, ".3333333", ".3333333", ".3333333", "seven significant digits, as the files write them"},
      {0.0001234567f, ".0001234567", ".0001234567", ".0001234567", "the smallest value the files write plainly"},
      {1e-5f, ".00001", ".00001", ".00001", "the files would write 1E-05"},
      {-2.5e-7f, "-.00000025", "-.00000025", "-.00000025", ""},
      {-5.5e-11f, "-.0000000001", "-.0000000001", "-.0000000001", "ten decimals at most"},
      {-1e-12f, "0", "0.0", "0.", "rounds to zero: no sign"},
      {1e20f, "100000000000000000000", "100000000000000000000.0", "100000000000000000000.", "no exponent"},
      {20.000002f, "20", "20.0", "20.", "shows as whole: a FANUC would read X20 as 20 thousandths"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    SCOPED_TRACE(c.simple);
    EXPECT_EQ(TexteNC(c.v), c.simple);
    EXPECT_EQ(TexteNC(c.v, FormeNombre::PointZero), c.pointZero);
    EXPECT_EQ(TexteNC(c.v, FormeNombre::Point), c.point);
  }
}

TEST(TexteNC, DoublesEntiersEtMots) {
  // Doubles and ints follow the same rules, so a whole result such as 1000 * 1.5 shows as 1500
  // with no point.
  EXPECT_EQ(TexteNC(100.0), "100");
  EXPECT_EQ(TexteNC(1000.0 * 1.5), "1500");
  EXPECT_EQ(TexteNC(0.00001), ".00001");
  EXPECT_EQ(TexteNC(-7), "-7");
  EXPECT_EQ(Mot("X", 52.f, FormeNombre::PointZero), "X52.0");
  EXPECT_EQ(Mot("F", 0.3f, FormeNombre::PointZero), "F.3");
  EXPECT_EQ(Mot("S", 1224), "S1224");
  EXPECT_EQ(Mot("O", 100.0), "O100");
}

TEST(TexteNC, TexteDeCommentaire) {
  EXPECT_EQ(TexteCommentaire("Ebauche (face)"), "Ebauche [face]");
  // CR, LF, tab and DEL are dropped outright rather than replaced.
  EXPECT_EQ(TexteCommentaire("a\rb\nc\td\x7F" "e"), "abcde");
  EXPECT_EQ(TexteCommentaire("Outil ((R0.8))"), "Outil [[R0.8]]");
  // Non-ASCII letters pass through unchanged.
  EXPECT_EQ(TexteCommentaire("Pièce n°2"), "Pièce n°2");
}

TEST(TexteNC, MotsEtBlancs) {
  EXPECT_EQ(Mots({"G00", "G42", "X52.0"}).Texte(), "G00 G42 X52.0");
  // An empty code keeps its blank: two blanks in a row, or a leading one.
  EXPECT_EQ(Mots({"T0100", "", "(EBAUCHE)"}).Texte(), "T0100  (EBAUCHE)");
  EXPECT_EQ(Mots({"", "Z100.0"}).Texte(), " Z100.0");
  EXPECT_EQ(Mots({""}).Texte(), "");
  Mots m{"G00"};
  // Si appends its word only when the condition holds and returns the block, so it chains with
  // further Si calls and with <<.
  m.Si(false, "G41").Si(true, "X1") << "Z2";
  EXPECT_EQ(m.Texte(), "G00 X1 Z2");
}

}  // namespace
}  // namespace quelor

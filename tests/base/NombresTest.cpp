#include "base/Nombres.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "support/CasEntiers.h"

namespace quelor {
namespace {

TEST(ValeurTexte, NombreDeTete) {
  const std::pair<const char*, double> cas[] = {
      {"12.5.3", 12.5}, {"-", 0},    {"", 0},         {"abc", 0},     {"  42", 42},
      {"-3.5mm", -3.5}, {".5", 0.5}, {"-.25", -0.25}, {"1E-05", 1e-5}, {"2e3x", 2000},
      {"7.", 7},        {"1E", 1},   {"+4", 4},       {"0012", 12},   {"3,5", 3},
  };
  for (const auto& [texte, v] : cas) EXPECT_DOUBLE_EQ(ValeurTexte(texte), v) << texte;
}

TEST(ValeurTexte, NombreExactRefuseLeReste) {
  EXPECT_EQ(NombreExact(" 12 "), 12.0);
  EXPECT_EQ(NombreExact(""), 0.0);
  EXPECT_FALSE(NombreExact("12a"));
  EXPECT_FALSE(NombreExact("abc"));
  EXPECT_FALSE(NombreExact("1 2"));
}

TEST(ValeurTexte, HorsDesDoubles) {
  EXPECT_EQ(ValeurTexte("1E400"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(ValeurTexte("-1E400"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(ValeurTexte("1E-400"), 0.0);
  EXPECT_EQ(ValeurTexte("0.00001E-320"), 0.0);
  EXPECT_EQ(ValeurTexte("123E99999999999999999999"), std::numeric_limits<double>::infinity());
  EXPECT_FALSE(NombreExact("1E400"));
  EXPECT_EQ(NombreExact("+1.5E+2"), 150.0);
}

// An exponent at the end of the integers once overflowed the magnitude and read as zero; an
// exponent out of range was once looked for as "E" only, so "0.1e400" read 0 and "1e-400" infinity.
// Files write the exponent in any of the four letters.
TEST(ValeurTexte, ExposantsImmenses) {
  constexpr double kInfini = std::numeric_limits<double>::infinity();
  const std::pair<const char*, double> cas[] = {
      {"1E9223372036854775807", kInfini},    {"99E9223372036854775807", kInfini},
      {"-1E9223372036854775807", -kInfini},  {"1E9223372036854775806", kInfini},
      {"1E9223372036854775808", kInfini},    {"1E+99999999999999999999999", kInfini},
      {"0.001E9223372036854775807", kInfini}, {"1E-9223372036854775808", 0},
      {"1E-99999999999999999999999", 0},     {"0E9223372036854775807", 0},
      {"0.000E9223372036854775807", 0},      {"0.1E400", kInfini},
      {"0.01E5808330", kInfini},             {".01E400", kInfini},
      {"1E-400", 0},                         {"-1E-400", 0},
      {"2E-324", 0},                         {"1E400", kInfini},
  };
  for (const auto& [texte, v] : cas) {
    for (const char lettre : {'E', 'e', 'D', 'd'}) {
      std::string t = texte;
      t[t.find('E')] = lettre;
      EXPECT_EQ(ValeurTexte(t), v) << t;
      EXPECT_EQ(NombreExact(t).has_value(), std::isfinite(v)) << t;
    }
  }
}

TEST(CaractereSaisi, VirguleDecimale) {
  struct Cas {
    const char* nom;
    char32_t c;
    std::u32string_view caracteres;
    char32_t saisi;
  };
  const Cas cas[] = {
      {"decimal", U',', U"0123456789.", U'.'},
      {"decimal_signe", U',', U"0123456789.-", U'.'},
      {"point_lui_meme", U'.', U"0123456789.", U'.'},
      {"chiffre", U'7', U"0123456789.", U'7'},
      {"autre_refus_inchange", U';', U"0123456789.", U';'},
      {"chiffres_seuls", U',', U"0123456789", U','},    // no point to enter: refused as before
      {"texte_libre", U',', U"", U','},                 // a comment keeps its comma
      {"virgule_admise", U',', U"0123456789.,", U','},  // a field that takes the comma keeps it
  };
  for (const Cas& k : cas) EXPECT_EQ(CaractereSaisi(k.c, k.caracteres), k.saisi) << k.nom;
}

// One input (a paste) into an empty whole-number field, under each rule; the value is the one the
// field's readers take from the text kept.
TEST(SeparateurEntier, UneSaisieParRegle) {
  for (const test::CasEntier& k : test::kCasEntiers) {
    for (const SeparateurEntier regle : {SeparateurEntier::Arrondi, SeparateurEntier::Refuse}) {
      SCOPED_TRACE(std::string(k.nom) + (regle == SeparateurEntier::Arrondi ? " arrondi" : " refus"));
      const std::string frappe = k.frappe;
      const SaisieEntiere s = FiltreEntier(std::u32string(frappe.begin(), frappe.end()), false, regle);
      const std::string texte(s.garde.begin(), s.garde.end());
      EXPECT_EQ(texte, k.Selon(regle).texte);
      EXPECT_EQ(s.refus, k.Selon(regle).bip);
      EXPECT_EQ(EntierTexte(texte), k.Selon(regle).valeur);
    }
  }
}

// Once left, a rounding field shows the whole number it used while it showed the separator.
TEST(SeparateurEntier, TexteQuitteEntier) {
  for (const test::CasEntier& k : test::kCasEntiers) {
    SCOPED_TRACE(k.nom);
    const std::string montre = TexteEntierArrondi(k.arrondi.texte);
    EXPECT_EQ(montre, std::to_string(static_cast<int>(k.arrondi.valeur)));
    EXPECT_EQ(EntierTexte(montre), k.arrondi.valeur);
  }
  EXPECT_EQ(TexteEntierArrondi("."), "0");
  EXPECT_EQ(TexteEntierArrondi("99."), "99");
  EXPECT_EQ(TexteEntierArrondi(""), "");  // an empty box stays empty
}

// What surrounds the input and what came before it: a point already there refuses another; an
// input typed right after a refused separator is refused whole; other characters just drop.
TEST(SeparateurEntier, AutourEtSuite) {
  const SaisieEntiere apresPoint = FiltreEntier(U"5,3", true, SeparateurEntier::Arrondi);
  EXPECT_EQ(apresPoint.garde, U"5");
  EXPECT_TRUE(apresPoint.refus);
  const SaisieEntiere suite = FiltreEntier(U"5", false, SeparateurEntier::Refuse, true);
  EXPECT_EQ(suite.garde, U"");
  EXPECT_TRUE(suite.refus);
  const SaisieEntiere lettres = FiltreEntier(U"1a2 -3", false, SeparateurEntier::Refuse);
  EXPECT_EQ(lettres.garde, U"123");
  EXPECT_FALSE(lettres.refus);
  EXPECT_TRUE(ChiffresSeuls(U"0123456789"));
  EXPECT_FALSE(ChiffresSeuls(U"0123456789."));
  EXPECT_FALSE(ChiffresSeuls(U""));
  EXPECT_EQ(EntierTexte(""), 0);
  EXPECT_EQ(EntierTexte("2.5"), 2);
  EXPECT_EQ(EntierTexte("3.5"), 4);
}

// Where an edit put what it brings: the replaced selection when the texts agree around it, else
// what the two texts share at each end.
TEST(SuiviSaisie, EditionSelectionOuBouts) {
  struct Cas {
    const char* nom;
    std::u16string_view avant;
    std::size_t debut, longueur;
    std::u16string_view apres;
    std::size_t attenduDebut, attenduFin;
  };
  const Cas cas[] = {
      {"frappe_au_curseur", u"12", 1, 0, u"152", 1, 2},
      {"collage_sur_selection", u"1234", 1, 2, u"1xy4", 1, 3},
      {"ambigu_au_curseur", u"11", 0, 0, u"111", 0, 1},
      {"effacement", u"123", 3, 0, u"12", 2, 2},
      {"sans_rapport_au_curseur", u"abc", 9, 0, u"abXc", 2, 3},
  };
  for (const Cas& k : cas) {
    SuiviSaisie suivi;
    suivi.Retient(k.avant, k.debut, k.longueur);
    const Edition e = suivi.Trouve(k.apres);
    EXPECT_EQ(e.debut, k.attenduDebut) << k.nom;
    EXPECT_EQ(e.fin, k.attenduFin) << k.nom;
  }
}

TEST(Arrondi, DemiAuPair) {
  const std::pair<double, double> cas[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2},
                                           {2.4999, 2}, {2.5001, 3}};
  for (const auto& [v, r] : cas) EXPECT_EQ(ArrondiPair(v), r) << v;
  EXPECT_EQ(VersEntier16(32767.4), 32767);
  EXPECT_FALSE(VersEntier16(32767.6));
  EXPECT_EQ(VersEntier16(-32768.0), -32768);
  EXPECT_EQ(Entier16Borne(1e9), 32767);
  EXPECT_EQ(Entier16Borne(-1e9), -32768);
}

}  // namespace
}  // namespace quelor

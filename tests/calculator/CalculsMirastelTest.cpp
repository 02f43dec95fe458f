/*
 * Checks the turning calculations of CalculsMirastel on input texts as the boxes would hold them.
 * Each parameterized suite sends one case's texts to one calculation and compares the text the
 * result box would show, or nothing when the calculation refuses its input. Three helpers turn an
 * optional result into that text: whole results through std::to_string, decimals through
 * TextePoint, or through TexteSysteme with a French comma. The last two tests check the reading of
 * an input on its own, then the two ways of writing a result.
 */
#include "calculator/CalculsMirastel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace mirastel {
namespace {

// What the result box would show, or nothing for "Paramètre incorrect !". The results written in
// the system's form are checked with a French decimal comma.
template <typename T>
std::optional<std::string> Entier(const std::optional<T>& r) {
  // Any empty optional becomes std::nullopt, so a refused calculation compares equal to kErreur
  // rather than to some text.
  if (!r) return std::nullopt;
  return std::to_string(*r);
}
std::optional<std::string> Point(const std::optional<float>& r) {
  if (!r) return std::nullopt;
  return TextePoint(*r);
}
// The "," passed here is why expected texts such as "0,005" or "9,9997E+14" carry a comma.
std::optional<std::string> Virgule(const std::optional<float>& r) {
  if (!r) return std::nullopt;
  return TexteSysteme(*r, ",");
}

// An empty optional: in a case it means the calculation must refuse, as "Paramètre incorrect !"
// would show.
const std::optional<std::string> kErreur;

// What a and b hold depends on the suite: diameter then rotation for VitesseCoupe, speed then
// diameter for FrequenceRotation, radius then feed for Rugosite.
struct Cas2 {
  const char* nom;
  const char* a;
  const char* b;
  std::optional<std::string> attendu;
};
struct Cas3 {
  const char* nom;
  const char* a;
  const char* b;
  const char* c;
  std::optional<std::string> attendu;
};
// The five inputs of PuissanceAbsorbee, in the order it takes them.
struct Cas5 {
  const char* nom;
  const char* vc;
  const char* ap;
  const char* f;
  const char* kc;
  const char* kr;
  std::optional<std::string> attendu;
};

// gtest names each instance after its case's nom, so a failure points to its case; the names must
// stay unique within a suite and keep to letters, digits and underscores.
const auto kNom = [](const auto& info) { return std::string(info.param.nom); };

class MirastelVitesse : public ::testing::TestWithParam<Cas2> {};
TEST_P(MirastelVitesse, DepuisDiametreEtRotation) {
  // For d50_n1000, 50 x 3.1416 x 1000 / 1000 = 157.08, which shows as 157.
  EXPECT_EQ(Entier(VitesseCoupe(GetParam().a, GetParam().b)), GetParam().attendu);
}
INSTANTIATE_TEST_SUITE_P(
    Cas, MirastelVitesse,
    ::testing::Values(Cas2{"d50_n1000", "50", "1000", "157"},
                      // 27 x 3.1416 x 2517 / 1000 stores as 213.5 exactly: ties go to the even neighbour.
                      Cas2{"moitie_vers_pair_haut", "27", "2517", "214"},
                      Cas2{"moitie_vers_pair_bas", "58", "4953", "902"},
                      Cas2{"decimale", "12.5", "800", "31"},
                      Cas2{"vides", "", "", "0"},
                      // 314 155 686 does not fit the 16-bit integer.
                      Cas2{"hors_entier", "999999", "99999", kErreur},
                      Cas2{"texte_au_dela_du_nombre", "50.0.7", "1000", "157"},
                      // n is a whole number: 11.5 is read as 12 (37.7), neither 11.5 (36.1) nor 115.
                      Cas2{"rotation_entiere", "1000", "11.5", "38"}),
    kNom);

class MirastelRotation : public ::testing::TestWithParam<Cas2> {};
TEST_P(MirastelRotation, DepuisVitesseEtDiametre) {
  // The expected 1592 agrees with 1000 x 200 / (3.1416 x 40) ≈ 1591.5; the hors_entier case gives
  // 186 000 / 3.1416 ≈ 59 205.5 in the same way.
  EXPECT_EQ(Entier(FrequenceRotation(GetParam().a, GetParam().b)), GetParam().attendu);
}
INSTANTIATE_TEST_SUITE_P(Cas, MirastelRotation,
                         ::testing::Values(Cas2{"vc200_d40", "200", "40", "1592"},
                                           // Vc is whole: 199.5 goes to the even 200.
                                           Cas2{"vitesse_entiere", "199.5", "40", "1592"},
                                           Cas2{"moitie_vers_pair_bas", "241", "425", "180"},
                                           Cas2{"moitie_vers_pair_haut", "241", "475", "162"},
                                           Cas2{"diametre_nul", "200", "0", kErreur},
                                           Cas2{"vides", "", "", kErreur},
                                           Cas2{"point_seul", "200", ".", kErreur},
                                           // 59 205.5 Tr/mn is past 32767.
                                           Cas2{"hors_entier", "186", "1", kErreur}),
                         kNom);

class MirastelVolume : public ::testing::TestWithParam<Cas3> {};
TEST_P(MirastelVolume, Copeaux) {
  const Cas3& k = GetParam();
  // For vc150_ap2_f02, 150 x 2 x 0.2 = 60; "grand" needs about 99999³, which is written in
  // exponent form.
  EXPECT_EQ(Virgule(VolumeCopeaux(k.a, k.b, k.c)), k.attendu);
}
INSTANTIATE_TEST_SUITE_P(Cas, MirastelVolume,
                         ::testing::Values(Cas3{"vc150_ap2_f02", "150", "2", "0.2", "60"},
                                           Cas3{"fraction", "1", ".1", "0.05", "0,005"},
                                           Cas3{"vides", "", "", "", "0"},
                                           Cas3{"grand", "99999", "99999", "99999", "9,9997E+14"},
                                           Cas3{"petit", "1", ".001", ".001", "1E-06"}),
                         kNom);

class MirastelPuissance : public ::testing::TestWithParam<Cas5> {};
TEST_P(MirastelPuissance, Absorbee) {
  const Cas5& k = GetParam();
  // TextePoint writes no zero before the point, so a power of one hundredth shows as ".01".
  EXPECT_EQ(Point(PuissanceAbsorbee(k.vc, k.ap, k.f, k.kc, k.kr)), k.attendu);
}
INSTANTIATE_TEST_SUITE_P(
    Cas, MirastelPuissance,
    ::testing::Values(
        // Kr in degrees: sin 90 = 1. Taken in radians it would give 3.37.
        Cas5{"kr90", "200", "2", "0.2", "2000", "90", "3.26"},
        // Vc, Kc and Kr are whole: 200, 2000 and 90 (with 199.5 the power would be 3.25).
        Cas5{"entiers_arrondis", "199.5", "2", "0.2", "2000.4", "90.4", "3.26"},
        // A common entering angle; in radians sin 60 is negative and the power was refused.
        Cas5{"kr60", "200", "2", "0.2", "2000", "60", "3.4"},
        Cas5{"kr0", "200", "2", "0.2", "2000", "0", kErreur},
        // Past 180 degrees the sine is negative, and so is the base of the power.
        Cas5{"kr200", "200", "2", "0.2", "2000", "200", kErreur},
        Cas5{"avance_nulle", "200", "2", "0", "2000", "90", kErreur},
        Cas5{"vides", "", "", "", "", "", kErreur},
        Cas5{"sous_la_borne", "983", "10", "0.4", "5000", "90", "327.67"},
        // 328 kW: its hundredfold does not fit the 16-bit integer.
        Cas5{"borne", "984", "10", "0.4", "5000", "90", kErreur},
        Cas5{"centieme", "10", "0.5", "0.1", "1000", "45", ".01"}),
    kNom);

class MirastelTemps : public ::testing::TestWithParam<Cas3> {};
TEST_P(MirastelTemps, Coupe) {
  const Cas3& k = GetParam();
  // For the first case, 100 / (0.2 x 1000) = 0.5, shown as ".5"; "centiemes" gives 100 / 300 ≈
  // 0.333, kept to two decimals as ".33".
  EXPECT_EQ(Point(TempsCoupe(k.a, k.b, k.c)), k.attendu);
}
// The two "borne" cases: 32767 / (1 x 100) = 327.67 is shown, while 32768 would make 327.68, whose
// hundredfold no longer fits 16 bits, the same bound as the power's.
INSTANTIATE_TEST_SUITE_P(Cas, MirastelTemps,
                         ::testing::Values(Cas3{"l100_f02_n1000", "100", "0.2", "1000", ".5"},
                                           // n is whole: 3.5 goes to 4 (125 mn), not 3.5 (142.86).
                                           Cas3{"rotation_entiere", "100", "0.2", "3.5", "125"},
                                           Cas3{"centiemes", "100", "0.3", "1000", ".33"},
                                           Cas3{"longueur_nulle", "0", "0.2", "1000", "0"},
                                           Cas3{"avance_nulle", "100", "0", "1000", kErreur},
                                           Cas3{"rotation_nulle", "100", "0.2", "0", kErreur},
                                           Cas3{"vides", "", "", "", kErreur},
                                           Cas3{"borne_montree", "32767", "1", "100", "327.67"},
                                           Cas3{"borne_refusee", "32768", "1", "100", kErreur}),
                         kNom);

class MirastelEtat : public ::testing::TestWithParam<Cas2> {};
TEST_P(MirastelEtat, Surface) {
  // The expected values agree with f² x 1000 / (8 r): 0.04 x 1000 / 6.4 = 6.25, and 0.0225 x 1000
  // / 3.2 = 7.03125, shown in full.
  EXPECT_EQ(Virgule(Rugosite(GetParam().a, GetParam().b)), GetParam().attendu);
}
INSTANTIATE_TEST_SUITE_P(Cas, MirastelEtat,
                         ::testing::Values(Cas2{"f02_r08", "0.8", "0.2", "6,25"},
                                           Cas2{"sans_arrondi", "0.4", "0.15", "7,03125"},
                                           Cas2{"rayon_nul", "0", "0.2", kErreur},
                                           Cas2{"vides", "", "", kErreur},
                                           Cas2{"avance_nulle", "0.8", "", "0"}),
                         kNom);

// ValeurSaisie reads only the number at the head of the text: leading spaces are skipped, and
// reading stops at a second point. An empty text or a lone point gives 0.
TEST(MirastelSaisie, NombreEnTete) {
  EXPECT_EQ(ValeurSaisie(""), 0.0f);
  EXPECT_EQ(ValeurSaisie("."), 0.0f);
  EXPECT_EQ(ValeurSaisie("  12.5"), 12.5f);
  EXPECT_EQ(ValeurSaisie("12.5.3"), 12.5f);
  EXPECT_EQ(ValeurSaisie(".25"), 0.25f);
  EXPECT_EQ(ValeurSaisie("0.2"), 0.2f);
  // Not numbers for this program, whatever the C library reads.
  EXPECT_EQ(ValeurSaisie("inf"), 0.0f);
  EXPECT_EQ(ValeurSaisie("nan"), 0.0f);
  // A number past the float's range gives no value at all, where "inf" and "nan" above give 0.
  EXPECT_EQ(ValeurSaisie("1E50"), std::nullopt);
}

// TextePoint drops the zero before the point and any trailing zeros, and shows -0 as "0".
// TexteSysteme keeps the leading zero and uses the separator it is given; with 1234567 it writes
// every digit, but with 12345678 it switches to a mantissa and exponent.
TEST(MirastelTexte, FormesDesResultats) {
  EXPECT_EQ(TextePoint(0.5f), ".5");
  EXPECT_EQ(TextePoint(327.67f), "327.67");
  EXPECT_EQ(TextePoint(2.0f), "2");
  EXPECT_EQ(TextePoint(0.0f), "0");
  EXPECT_EQ(TextePoint(-0.0f), "0");
  EXPECT_EQ(TexteSysteme(0.5f, ","), "0,5");
  EXPECT_EQ(TexteSysteme(6.25f, "."), "6.25");
  EXPECT_EQ(TexteSysteme(1234567.0f, ","), "1234567");
  EXPECT_EQ(TexteSysteme(12345678.0f, ","), "1,234568E+07");
}

}  // namespace
}  // namespace mirastel

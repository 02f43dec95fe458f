#include "cycles/CalculsCoupe.h"

#include <gtest/gtest.h>

#include "modele/EtatPartage.h"
#include "support/HoteScripte.h"

namespace quelor {
namespace {

struct CasN {
  const char* nom;
  std::int16_t type;
  std::int16_t vc;
  float xApproche;
  float diamOutil;
  std::int16_t limite;
  float attendu;
};

class VitesseBroche : public ::testing::TestWithParam<CasN> {};

TEST_P(VitesseBroche, CalculN) {
  const CasN& k = GetParam();
  EtatPartage etat;
  test::HoteScripte hote;
  etat.cycle.TypeCycle = k.type;
  etat.cycle.Vc = k.vc;
  etat.cycle.XApproche = k.xApproche;
  etat.cycle.DiamOutil = k.diamOutil;
  etat.cycle.NRotation = 123;
  etat.config.VitesseBrocheMaxi = k.limite;
  CalculN(etat, hote);
  EXPECT_EQ(etat.cycle.NRotation, k.attendu);
  EXPECT_TRUE(hote.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cas, VitesseBroche,
    ::testing::Values(
        // Approach X 0 counts as diameter 2: 100000 / 6.28 is far above the limit.
        CasN{"x0_limite", 1, 100, 0, 0, 3500, 3500},
        CasN{"x50", 1, 100, 50, 0, 5000, 637},
        CasN{"x_negatif", 1, 100, -50, 0, 5000, 637},
        CasN{"vc_negatif", 7, -100, 50, 0, 5000, 637},
        // 157000 / 12560 is exactly 12.5: ties go to the even neighbour.
        CasN{"moitie_paire", 1, 157, 4000, 0, 5000, 12},
        // Drilling follows the tool diameter whatever the approach X.
        CasN{"percage", 5, 20, 80, 10, 5000, 637},
        CasN{"fraisage", 40, 25, 0, 10, 5000, 796},
        CasN{"taraudage_radial", 33, 20, 0, 10, 5000, 637},
        // A tiny diameter gives the limit, not an overflow.
        CasN{"minuscule", 1, 100, 1e-30f, 0, 4000, 4000},
        CasN{"foret_minuscule", 21, 9999, 0, 1e-38f, 6000, 6000}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(VitesseBroche, DiametreOutilNulGardeN) {
  EtatPartage etat;
  test::HoteScripte hote;
  etat.cycle.TypeCycle = 9;
  etat.cycle.Vc = 20;
  etat.cycle.XApproche = 50;
  etat.cycle.DiamOutil = 0;
  etat.cycle.NRotation = 777;
  etat.config.VitesseBrocheMaxi = 3000;
  CalculN(etat, hote);
  EXPECT_EQ(etat.cycle.NRotation, 777);
  EXPECT_EQ(hote.bips, 1);
  ASSERT_EQ(hote.messages.size(), 1u);
  EXPECT_EQ(hote.messages[0].texte, "Diammètre de l'outil = 0 !");
  EXPECT_EQ(hote.messages[0].titre, "Erreur");
  EXPECT_EQ(hote.messages[0].icone, Icone::Aucune);
}

TEST(VitesseAvance, SimplePrecision) {
  struct Cas {
    float f, n, vf;
  };
  // 0.1 x 5 is exactly .5 in single precision (0.50000001 in double): ties to even give 0.
  for (const Cas& k : {Cas{0.1f, 637, 64}, Cas{0.1f, 5, 0}, Cas{0.5f, 5, 2}, Cas{0.5f, 7, 4}, Cas{0.3f, 0, 0}}) {
    CycleCourant c;
    c.AvanceTour = k.f;
    c.NRotation = k.n;
    CalculVf(c);
    EXPECT_EQ(c.AvanceMinute, k.vf) << k.f << " x " << k.n;
  }
}

struct CasPas {
  float diametre;
  float pas;
  const char* message;  // nullptr: silent
};

TEST(PasStandard, TableEtDefauts) {
  const char* nonTrouve = "        Pas non trouvé ! - Diamètre nominal non standard.";
  for (const CasPas& k : {CasPas{1, 0.25f, nullptr}, CasPas{1.2f, 0.25f, nullptr}, CasPas{1.4f, 0.3f, nullptr},
                          CasPas{1.5f, 0.3f, nullptr}, CasPas{1.8f, 0.35f, nullptr}, CasPas{2.2f, 0.45f, nullptr},
                          CasPas{8, 1.25f, nullptr}, CasPas{10, 1.5f, nullptr}, CasPas{12, 1.75f, nullptr},
                          CasPas{20, 2.5f, nullptr}, CasPas{27, 3, nullptr}, CasPas{52, 5, nullptr},
                          CasPas{64, 6, nullptr}, CasPas{3.5f, 1, nonTrouve}, CasPas{9, 1, nonTrouve},
                          CasPas{0, 1, nonTrouve}, CasPas{63.9f, 1, nonTrouve},
                          CasPas{70, 6, "Pas de 6 mm affecté à défaut !"}}) {
    CycleCourant c;
    c.DiamOutil = k.diametre;
    c.AvanceTour = 0.123f;
    test::HoteScripte hote;
    PasStandard(c, hote);
    EXPECT_EQ(c.AvanceTour, k.pas) << k.diametre;
    if (!k.message) {
      EXPECT_TRUE(hote.messages.empty()) << k.diametre;
      continue;
    }
    ASSERT_EQ(hote.messages.size(), 1u) << k.diametre;
    EXPECT_EQ(hote.messages[0].texte, k.message);
    EXPECT_EQ(hote.messages[0].titre, k.diametre > 64 ? "Diamètre supérieur à 64 mm" : "Pas non trouvé");
    EXPECT_EQ(hote.bips, k.diametre > 64 ? 0 : 1);
  }
}

TEST(Filetage, ProfondeurEtPasses) {
  struct Cas {
    float pas;
    std::int16_t type;
    float profondeur;
    std::int16_t passes;
  };
  // 1.5 x 0.613 is held as a single just below 0.9195: 0.919, not 0.920.
  for (const Cas& k : {Cas{1.5f, 1, 0.919f, 7}, Cas{1.5f, 2, 0.865f, 7}, Cas{2.5f, 1, 1.533f, 11},
                       Cas{2.5f, 2, 1.442f, 11}, Cas{1, 1, 0.613f, 5}, Cas{1, 2, 0.577f, 5}, Cas{3, 2, 1.731f, 13},
                       Cas{1.75f, 1, 1.073f, 8}, Cas{0, 1, 0, 1}}) {
    const float p = ProfondeurFilet(k.pas, k.type);
    EXPECT_EQ(p, k.profondeur) << k.pas << " " << k.type;
    EXPECT_EQ(NbPassesFilet(p), k.passes) << k.pas << " " << k.type;
  }
  // Another kind keeps the depth, rounded to three decimals.
  EXPECT_EQ(ProfondeurFilet(2, 3, 1.2346f), 1.235f);
  EXPECT_EQ(NbPassesFilet(1.5f), 11);
  // 20 / 3 is taken in double precision: in single precision this depth would give one pass.
  EXPECT_EQ(NbPassesFilet(0.075f), 2);
}

TEST(Filetage, PassesEtFiletsBornes) {
  // A depth typed or computed from a large pitch never overflows the count, and a negative one
  // never gives zero passes.
  EXPECT_EQ(NbPassesFilet(1499.7f), 9999);
  EXPECT_EQ(NbPassesFilet(3.0e38f), 9999);
  EXPECT_EQ(NbPassesFilet(-1.5f), 1);
  EXPECT_EQ(ProfondeurFilet(-2.5f, 1), -1.533f);
  struct Cas {
    double valeur;
    std::int16_t passes;
    std::int16_t filets;
  };
  // A typed count is stored as typed: zero passes stay zero, for the generation to refuse.
  for (const Cas& k : {Cas{0, 0, 0}, Cas{2.5, 2, 2}, Cas{3.5, 4, 4}, Cas{9, 9, 9}, Cas{12, 12, 9},
                       Cas{9999, 9999, 9}, Cas{99999, 9999, 9}, Cas{-3, 0, 0}, Cas{1e300, 9999, 9}}) {
    EXPECT_EQ(NbPassesBorne(k.valeur), k.passes) << k.valeur;
    EXPECT_EQ(NbFiletsBorne(k.valeur), k.filets) << k.valeur;
  }
}

TEST(Filetage, FormeDuFiletage) {
  // M3 exterior: .5 x .613 is held just below .3065, so .306.
  struct Cas {
    float diametre;
    std::int16_t type;
    float pas, xFin, xApproche, xRetrait, profondeur;
    std::int16_t outil;
  };
  for (const Cas& k : {Cas{20, 1, 2.5f, 20, 25, 27.5f, 1.533f, 6}, Cas{20, 2, 2.5f, 17.5f, 12.5f, 10, 1.442f, 7},
                       Cas{10, 1, 1.5f, 10, 13, 14.5f, 0.919f, 6}, Cas{10, 2, 1.5f, 8.5f, 5.5f, 4, 0.865f, 7},
                       Cas{3, 1, 0.5f, 3, 4, 4.5f, 0.306f, 6}, Cas{64, 2, 6, 58, 46, 40, 3.462f, 7}}) {
    CycleCourant c;
    c.DiamOutil = k.diametre;
    c.TypeFiletage = k.type;
    test::HoteScripte hote;
    CalculeFormeFiletage(c, hote);
    SCOPED_TRACE(testing::Message() << k.diametre << " " << k.type);
    EXPECT_TRUE(hote.messages.empty());
    EXPECT_EQ(c.AvanceTour, k.pas);
    EXPECT_EQ(c.PasFiletage, k.pas);
    EXPECT_EQ(c.XFin, k.xFin);
    EXPECT_EQ(c.XApproche, k.xApproche);
    EXPECT_EQ(c.XRetrait, k.xRetrait);
    EXPECT_EQ(c.Profondeur, k.profondeur);
    EXPECT_EQ(c.TypeOutil, k.outil);
  }
}

TEST(Filetage, FormeSansPasNormalise) {
  // 3.5 is not in the table: the message, then pitch 1 for the whole thread.
  CycleCourant c;
  c.DiamOutil = 3.5f;
  c.TypeFiletage = 1;
  test::HoteScripte hote;
  CalculeFormeFiletage(c, hote);
  EXPECT_EQ(hote.Textes(), std::vector<std::string>{"        Pas non trouvé ! - Diamètre nominal non standard."});
  EXPECT_EQ(c.PasFiletage, 1);
  EXPECT_EQ(c.XApproche, 5.5f);
  EXPECT_EQ(c.XRetrait, 6.5f);
  EXPECT_EQ(c.Profondeur, 0.613f);
}

}  // namespace
}  // namespace quelor

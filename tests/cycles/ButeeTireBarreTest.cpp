/*
 * Checks the defaults DefautsButeeTireBarre gives a stop cycle (type 11) or a bar-puller cycle
 * (type 14), and the field order that ChampSuivantButee and ChampPrecedentButee walk for each. The
 * cycle number comes from the CYCLEn.DEF files present in the project folder, and the same number
 * goes to the tool and the corrector.
 */
#include <gtest/gtest.h>

#include <string>

#include "cycles/ButeeTireBarre.h"
#include "modele/EtatPartage.h"
#include "support/Dossier.h"

namespace quelor {
namespace {

class ButeeDefauts : public ::testing::Test {
 protected:
  void SetUp() override { etat.projet.RepProjet = dossier.Chemin(); }
  void Cycles(std::initializer_list<int> numeros) {
    // The files' contents do not matter; only their presence marks a number as taken.
    for (int n : numeros) test::Ecrit(dossier / ("CYCLE" + std::to_string(n) + ".DEF"), "x");
  }
  // A record full of another cycle's values.
  void Sali() {
    CycleCourant& c = etat.cycle;
    c.XApproche = c.ZApproche = c.XRetrait = c.ZRetrait = c.XPremierPoint = c.ZPremierPoint = 7;
    c.Vc = 120;
    c.NRotation = 800;
    c.AvanceTour = 0.2f;
    c.AvanceMinute = 160;
    c.ModeVitesse = "V";
    c.TypeAvance = "M";
    c.Lubrification = "O";
    c.SensRotation = "T";
    c.PriseCorrection = "O";
    c.TypeCorrection = "D";
    c.ReserveOutil = 0;
    c.XRetraitTireBarre = 55;
    c.ZRetraitTireBarre = -12;
  }
  test::DossierTemporaire dossier;
  EtatPartage etat;
};

TEST_F(ButeeDefauts, DefautsParType) {
  struct Cas {
    std::int16_t type;
    const char* designation;
    const char* outil;
    const char* commentaire;
    std::int16_t image;
    float dim, largeur;
  };
  // With 1, 2 and 4 taken, 3 is the first free number.
  Cycles({1, 2, 4});
  for (const Cas& k : {Cas{11, "Cycle de mise en butee avant", "Butee", "Mise piece en butee", 15, 10, 0},
                       Cas{14, "Cycle de tire barre", "Tire barre", "Operation tire barre", 8, 20, 2}}) {
    SCOPED_TRACE(k.type);
    Sali();
    CycleCourant& c = etat.cycle;
    c.TypeCycle = k.type;
    DefautsButeeTireBarre(etat);
    EXPECT_EQ(c.NumCycle, 3);
    EXPECT_EQ(c.NumOutil, 3);
    EXPECT_EQ(c.NumCorrecteur, 3);
    EXPECT_EQ(c.DesignationCycle, k.designation);
    EXPECT_EQ(c.NomOutil, k.outil);
    EXPECT_EQ(c.CommentaireOperation, k.commentaire);
    // Every coordinate, speed and feed is reset to 0.
    for (float v : {c.XApproche, c.ZApproche, c.XRetrait, c.ZRetrait, c.XPremierPoint, c.ZPremierPoint, c.NRotation,
                    c.AvanceTour, c.AvanceMinute})
      EXPECT_EQ(v, 0);
    EXPECT_EQ(c.Vc, 0);
    // The six one-letter options, read in order, make "TTNHNG".
    EXPECT_EQ(c.ModeVitesse + c.TypeAvance + c.Lubrification + c.SensRotation + c.PriseCorrection + c.TypeCorrection,
              "TTNHNG");
    EXPECT_EQ(c.TypeOutil, k.image);
    EXPECT_EQ(c.DimOutil, k.dim);
    EXPECT_EQ(c.LargeurPlaquette, k.largeur);
    EXPECT_EQ(c.ReserveOutil, 4);
    EXPECT_EQ(c.TypeCycle, k.type);
    // The puller's retract point is not a default: the record keeps it.
    EXPECT_EQ(c.XRetraitTireBarre, 55);
    EXPECT_EQ(c.ZRetraitTireBarre, -12);
  }
}

TEST_F(ButeeDefauts, PlusDeNumeroLibre) {
  // With numbers 1 to 24 taken, the next number is 25.
  for (int n = 1; n <= 24; ++n) Cycles({n});
  etat.cycle.TypeCycle = 14;
  DefautsButeeTireBarre(etat);
  EXPECT_EQ(etat.cycle.NumCycle, 25);
  EXPECT_EQ(etat.cycle.NumOutil, 25);
}

TEST(AnneauButee, SuivantEtPrecedent) {
  struct Cas {
    int champ;
    int suivant11, precedent11, suivant14, precedent14;
  };
  // Both types go 1, 2, 3, 10, 4, ..., 9. After 9, type 11 returns to 1, while type 14 goes on to
  // 11 and 12 before 1. Field 4's previous is 3, not 10.
  const Cas cas[] = {
      {1, 2, 9, 2, 12}, {2, 3, 1, 3, 1}, {3, 10, 2, 10, 2}, {10, 4, 3, 4, 3}, {4, 5, 3, 5, 3},    {5, 6, 4, 6, 4},
      {6, 7, 5, 7, 5},  {7, 8, 6, 8, 6}, {8, 9, 7, 9, 7},   {9, 1, 8, 11, 8}, {11, 12, 9, 12, 9}, {12, 1, 11, 1, 11},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.champ);
    EXPECT_EQ(ChampSuivantButee(k.champ, 11), k.suivant11);
    EXPECT_EQ(ChampPrecedentButee(k.champ, 11), k.precedent11);
    EXPECT_EQ(ChampSuivantButee(k.champ, 14), k.suivant14);
    EXPECT_EQ(ChampPrecedentButee(k.champ, 14), k.precedent14);
  }
  // Out-of-range fields such as 0 and 13 give 0.
  EXPECT_EQ(ChampSuivantButee(0, 11), 0);
  EXPECT_EQ(ChampPrecedentButee(13, 14), 0);
}

}  // namespace
}  // namespace quelor

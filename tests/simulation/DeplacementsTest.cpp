#include "simulation/Deplacements.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "modele/EtatPartage.h"
#include "simulation/FormesOutils.h"
#include "simulation/PanneauSimu.h"
#include "support/HorlogeFactice.h"
#include "support/HoteScripte.h"
#include "support/SurfaceEnregistree.h"

namespace quelor {
namespace {

class Deplacement : public ::testing::Test {
 protected:
  void SetUp() override {
    etat.ModeSimu = 2;
    etat.reglages.VitesseSimu = 10;  // 1 ms a step
    etat.reglages.PasSimu = 1;
    etat.cycle.TypeOutil = 15;
    etat.cycle.DimOutil = 10;
  }

  // What one step showed: the moving image's tip and the two labels.
  struct Vu {
    float Z, X;
    std::string label17, label18;
    bool operator==(const Vu&) const = default;
  };

  // Runs the move to its end and gives what each step showed: the run stands in one step after
  // its start and after each tick but the last.
  std::vector<Vu> Parcourt(Tache deplacement) {
    std::vector<Vu> vus;
    moteur.Lance(std::move(deplacement));
    while (moteur.EnCours()) {
      vus.push_back({etat.simu.ZCourant, etat.simu.XCourant, panneau.Label[17], panneau.Label[18]});
      horloge.Avance(1000);
      moteur.Tick();
    }
    EXPECT_TRUE(surface.calque.empty());  // nothing left behind
    return vus;
  }

  EtatPartage etat;
  test::HoteScripte hote;
  test::SurfaceEnregistree surface;
  PanneauSimu panneau;
  test::HorlogeFactice horloge;
  Moteur moteur{horloge};
  ContexteSimu c{etat, hote, surface, panneau, moteur};
};

TEST_F(Deplacement, PositionsEtLabels) {
  struct Cas {
    const char* nom;
    float Z1, X1, Z2, X2, pas;
    std::vector<Vu> attendu;
  };
  std::vector<Vu> selonX;
  for (int x = 20; x >= 10; --x) selonX.push_back({5, float(x), std::to_string(2 * x), "5"});
  const Cas cas[] = {
      {"along X, 20 down to 10 by 1: 11 images", 5, 20, 5, 10, 1, selonX},
      {"along Z, 0 to 10 by 3: none at 10", 0, 5, 10, 5, 3, {{0, 5, "10", "0"}, {3, 5, "10", "3"}, {6, 5, "10", "6"}, {9, 5, "10", "9"}}},
      {"backwards along Z, X following the line", 4, 0, -4, 8, 2,
       {{4, 0, "0", "4"}, {2, 2, "4", "2"}, {0, 4, "8", "0"}, {-2, 6, "12", "-2"}, {-4, 8, "16", "-4"}}},
      {"a Z change under one step: the start alone", 0, 0, 0.5f, 30, 1, {{0, 0, "0", "0"}}},
      {"zero length: one image", 7, 3, 7, 3, 1, {{7, 3, "6", "7"}}},
      {"thousandths to even, no zero before the point", 0.25f, 12.3456f, 0.25f, 12, 1, {{0.25f, 12.3456f, "24.691", ".25"}}},
      {"negative values", -0.25f, -0.125f, -0.25f, -0.125f, 1, {{-0.25f, -0.125f, "-.25", "-.25"}}},
      {"a step of 0: one image", 0, 0, 10, 0, 0, {{0, 0, "0", "0"}}},
      {"a negative step: one image", 0, 0, 10, 0, -1, {{0, 0, "0", "0"}}},
      {"a step not finite: one image", 0, 0, 10, 0, std::numeric_limits<float>::quiet_NaN(), {{0, 0, "0", "0"}}},
      {"the sum stops moving in single precision", 1e8f, 0, 1e8f + 64, 0, 1, {{1e8f, 0, "0", "100000000"}}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    surface.montrees.clear();
    etat.reglages.PasSimu = k.pas;
    EXPECT_EQ(Parcourt(DeplaceOutil(c, k.Z1, k.X1, k.Z2, k.X2, 15)), k.attendu);
    ASSERT_FALSE(surface.montrees.empty());
    // The image is the cycle's tool at the step's point, in yellow.
    EXPECT_TRUE(surface.montrees.back().MemesTraits(
        {FormeOutil(15, 10, k.attendu.back().X, k.attendu.back().Z, 0), {}, 0}));
    EXPECT_EQ(surface.montrees.back().couleur, kJaune);
  }
  EXPECT_TRUE(surface.Lignes().empty());  // the caller draws the move's line
}

TEST_F(Deplacement, ChaquePasDureVitesseDixiemesDeMilliseconde) {
  etat.reglages.VitesseSimu = 50;
  moteur.Lance(DeplaceOutil(c, 0, 0, 0, 3, 1));
  EXPECT_EQ(surface.montrees.size(), 1u);
  horloge.Avance(4999);
  moteur.Tick();
  EXPECT_EQ(surface.montrees.size(), 1u);
  EXPECT_EQ(moteur.Delai(), 1);
  horloge.Avance(1);
  moteur.Tick();
  EXPECT_EQ(surface.montrees.size(), 2u);
  // The speed is read at each step.
  etat.reglages.VitesseSimu = 10000;
  horloge.Avance(5000);
  moteur.Tick();
  EXPECT_EQ(surface.montrees.size(), 3u);
  EXPECT_EQ(moteur.Delai(), 1000000);
}

TEST_F(Deplacement, NoirEtBlancEtKindHorsTable) {
  etat.simu.UsinageCouleur = 0;
  etat.simu.CouleurTrait = kNoir;
  Parcourt(DeplaceOutil(c, 0, 0, 2, 0, 15));
  EXPECT_EQ(surface.montrees.back().couleur, kNoir);
  EXPECT_EQ(etat.simu.CouleurOutil, kNoir);
  // Without a shape the move still steps and shows the point.
  surface.montrees.clear();
  const auto vus = Parcourt(DeplaceOutil(c, 0, 0, 2, 0, 25));
  EXPECT_TRUE(surface.montrees.empty());
  EXPECT_EQ(vus.size(), 3u);
  EXPECT_EQ(panneau.Label[18], "2");
}

TEST_F(Deplacement, AbandonNeDessineRien) {
  etat.Abandon = 1;
  panneau.Label[17] = "avant";
  moteur.Lance(DeplaceOutil(c, 0, 0, 10, 10, 15));
  EXPECT_FALSE(moteur.EnCours());
  EXPECT_TRUE(surface.montrees.empty());
  EXPECT_EQ(panneau.Label[17], "avant");
  moteur.Lance(DeplaceFraise(c, 0, 0, 10, 10, 15));
  EXPECT_FALSE(moteur.EnCours());
  EXPECT_TRUE(surface.montrees.empty());
}

TEST_F(Deplacement, LaFraiseEtSonOrdonneeY) {
  etat.cycle.DimOutil = 10;
  etat.cycle.DiamOutil = 16;
  panneau.Label[16] = "Y :";
  Parcourt(DeplaceFraise(c, 12.5f, 4, 12.5f, 4, 15));
  EXPECT_EQ(panneau.Label[17], "4");
  EXPECT_EQ(panneau.Label[18], "-12.5");
  EXPECT_FLOAT_EQ(etat.cycle.DiamOutil, 10);
  ASSERT_EQ(surface.montrees.size(), 1u);
  EXPECT_TRUE(surface.montrees[0].segments.empty());
  EXPECT_EQ(surface.montrees[0].ronds, (std::vector<Rond>{{12.5, 4, 5}}));
  panneau.Label[16] = "Z  :";
  Parcourt(DeplaceFraise(c, 12.5f, 4, 12.5f, 4, 15));
  EXPECT_EQ(panneau.Label[18], "12.5");
}

TEST_F(Deplacement, ImagesPoseesEtEffacees) {
  // Animated: on the overlay; taken away by EffaceOutil, or by a step drawing that image there.
  TraceOutil(c, 5, 0);
  TraceOutil(c, 5, 20);
  ASSERT_EQ(surface.calque.size(), 2u);
  EXPECT_EQ(etat.simu.CouleurOutil, kJaune);
  EXPECT_TRUE(surface.Lignes().empty());
  EffaceOutil(c, 5, 20);
  ASSERT_EQ(surface.calque.size(), 1u);
  Parcourt(DeplaceOutil(c, 10, 5, 0, 5, 15));
  EXPECT_TRUE(surface.calque.empty());
  TraceFraise(c, 1, 2, 3);
  EXPECT_EQ(surface.calque.size(), 1u);
  EffaceFraise(c, 1, 2, 3);
  EXPECT_TRUE(surface.calque.empty());

  // Fixed: in the drawing, its lines in the tool colour; erasing draws them in the background.
  etat.ModeSimu = 1;
  TraceOutil(c, 5, 0);
  EXPECT_TRUE(surface.calque.empty());
  const auto lignes = surface.Lignes();
  ASSERT_EQ(lignes.size(), 4u);
  EXPECT_EQ(lignes[0].couleur, kJaune);
  EffaceOutil(c, 5, 0);
  EXPECT_EQ(surface.Lignes().size(), 8u);
  EXPECT_EQ(surface.Lignes().back().couleur, etat.simu.CouleurFond);
  // A kind without a shape draws nothing.
  etat.cycle.TypeOutil = 0;
  TraceOutil(c, 5, 0);
  EXPECT_EQ(surface.Lignes().size(), 8u);
}

}  // namespace
}  // namespace quelor

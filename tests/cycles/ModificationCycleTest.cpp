#include "cycles/ModificationCycle.h"

#include <gtest/gtest.h>

#include "cycles/CreationCycle.h"
#include "modele/EtatPartage.h"
#include "project/FichiersCycle.h"
#include "support/Dossier.h"
#include "support/HoteScripte.h"

namespace quelor {
namespace {

class Modification : public ::testing::Test {
 protected:
  void SetUp() override { etat.projet.RepProjet = dossier.Chemin(); }
  // Stores a cycle of that number and type with a recognisable approach X and pass depth.
  void Stocke(std::int16_t n, std::int16_t type, bool avecCYC = true) {
    CycleCourant c;
    c.NumCycle = n;
    c.TypeCycle = type;
    c.DesignationCycle = "Cycle " + std::to_string(type);
    c.XApproche = 61.5f;
    c.ProfondeurPasse = 2.5f;
    c.SurepaisseurX = 0.4f;
    test::Ecrit(dossier / ("CYCLE" + std::to_string(n) + ".DEF"), TexteCycleDEF(c));
    if (avecCYC && TypeAvecCYC(type))
      test::Ecrit(dossier / ("CYCLE" + std::to_string(n) + ".CYC"), TexteCycleCYC(c, type));
  }
  test::DossierTemporaire dossier;
  EtatPartage etat;
  test::HoteScripte hote;
};

TEST_F(Modification, CycleRelu) {
  Stocke(3, 1);
  etat.cycle.ProfondeurPasse = 9;
  ASSERT_TRUE(ChargeCycleAModifier(etat, hote, "CYCLE3"));
  EXPECT_EQ(etat.cycle.NumCycle, 3);
  EXPECT_EQ(etat.cycle.TypeCycle, 1);
  EXPECT_EQ(etat.cycle.XApproche, 61.5f);
  EXPECT_EQ(etat.cycle.ProfondeurPasse, 2.5f);
  EXPECT_EQ(etat.CheminFichier, dossier / "CYCLE3.DEF");
  EXPECT_TRUE(hote.messages.empty());
}

TEST_F(Modification, DefinitionAbsente) {
  etat.cycle.XApproche = 7;
  EXPECT_FALSE(ChargeCycleAModifier(etat, hote, "CYCLE4"));
  ASSERT_EQ(hote.messages.size(), 1u);
  EXPECT_EQ(hote.messages[0].texte, "Fichier " + (dossier / "CYCLE4.DEF") + " non trouvé !");
  EXPECT_EQ(hote.messages[0].titre, "Erreur");
  EXPECT_EQ(hote.messages[0].icone, Icone::Critique);
  EXPECT_EQ(etat.cycle.XApproche, 7);
}

// A missing parameter file: said for the roughing types only; the type's fields keep their values.
TEST_F(Modification, ParametresAbsents) {
  for (std::int16_t type : {1, 13, 3, 9}) {
    SCOPED_TRACE(type);
    hote.messages.clear();
    Stocke(5, type, false);
    etat.cycle.ProfondeurPasse = 9;
    ASSERT_TRUE(ChargeCycleAModifier(etat, hote, "CYCLE5"));
    EXPECT_EQ(etat.cycle.XApproche, 61.5f);
    EXPECT_EQ(etat.cycle.ProfondeurPasse, 9);
    if (type == 1 || type == 13) {
      ASSERT_EQ(hote.messages.size(), 1u);
      EXPECT_EQ(hote.messages[0].texte, "Fichier de définition du cycle non trouvé !CYCLE5.CYC");
      EXPECT_EQ(hote.messages[0].icone, Icone::Aucune);
      EXPECT_EQ(hote.messages[0].titre, "Erreur");
    } else {
      EXPECT_TRUE(hote.messages.empty());
    }
  }
}

// A damaged file is reported and ends the command; nothing of it reaches the current cycle.
TEST_F(Modification, FichiersIllisibles) {
  Stocke(2, 1);
  test::Ecrit(dossier / "CYCLE2.CYC", "\"A\",x\r\n");
  etat.cycle.XApproche = 7;
  EXPECT_FALSE(ChargeCycleAModifier(etat, hote, "CYCLE2"));
  EXPECT_EQ(etat.cycle.XApproche, 7);
  test::Ecrit(dossier / "CYCLE6.DEF", "\"Cycle\",6\r\n");
  EXPECT_FALSE(ChargeCycleAModifier(etat, hote, "CYCLE6"));
  EXPECT_EQ(etat.cycle.XApproche, 7);
  ASSERT_EQ(hote.messages.size(), 2u);
  EXPECT_EQ(hote.messages[0].texte,
            "Erreur de lecture du fichier " + (dossier / "CYCLE2.CYC") + "\rSupprimer le cycle puis le créer de nouveau.");
  EXPECT_EQ(hote.messages[1].texte,
            "Erreur de lecture du fichier " + (dossier / "CYCLE6.DEF") + "\rSupprimer le cycle puis le créer de nouveau.");
}

// A definition whose first line names another number (a file copied by hand): the dialogs must
// write this cycle's files, not overwrite the other cycle's.
TEST_F(Modification, NumeroDuNomDeFichier) {
  Stocke(8, 7);
  test::Ecrit(dossier / "CYCLE9.DEF", test::Lit(dossier / "CYCLE8.DEF"));
  ASSERT_TRUE(ChargeDefinitionCycle(etat, hote, "CYCLE9"));
  EXPECT_EQ(etat.cycle.NumCycle, 9);
}

TEST(ChaineModification, SansDialoguePourLaContrePointe) {
  EXPECT_TRUE(ChaineModification(15).empty());
  EXPECT_TRUE(ChaineModification(16).empty());
  EXPECT_TRUE(ChaineModification(0).empty());
  // Every other type opens with the common dialog, but the bar stop and puller.
  for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 20, 21, 22, 23, 30, 31, 32, 33, 40, 41, 42})
    EXPECT_EQ(ChaineModification(type).front(), Etape::SaisieParametres) << type;
  EXPECT_EQ(ChaineModification(11).front(), Etape::SaisieButee);
  EXPECT_EQ(ChaineModification(14).front(), Etape::SaisieButee);
}

}  // namespace
}  // namespace quelor

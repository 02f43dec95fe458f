#include <gtest/gtest.h>

#include <filesystem>

#include "materials/FichierMatiere.h"
#include "modele/EtatPartage.h"
#include "project/FichierProjet.h"
#include "support/Dossier.h"
#include "support/HoteScripte.h"

namespace quelor {
namespace {

FicheMateriau Fiche(std::initializer_list<const char*> textes) {
  FicheMateriau f{};
  std::size_t i = 0;
  for (const char* t : textes) f[i++] = t;
  return f;
}

TEST(FichierMatiere, OctetsDuFichier) {
  struct Cas {
    const char* nom;
    FicheMateriau fiche;
    std::string attendu;
  };
  const Cas cas[] = {
      {"exemple", Fiche({"ACIER", "XC 38", "180", "0.3", "220", "0.1"}),
       "\"ACIER\",\"XC 38\"\r\n180,.3,220,.1\r\n0,0,0,0\r\n0,0,0,0\r\n"},
      {"toutes les classes",
       Fiche({"INOX", "304", "95", "0.25", "120", ".12", "60", "0.05", "40", "0.04", "25", "0.08", "70", "8"}),
       "\"INOX\",\"304\"\r\n95,.25,120,.12\r\n60,.05,40,.04\r\n25,.08,70,8\r\n"},
      // A field left empty holds a blank; a number is read from the text's start.
      {"blancs et restes", Fiche({"FONTE", " ", " ", "0.2.5", "150.", "", "12abc"}),
       "\"FONTE\",\" \"\r\n0,.2,150,0\r\n12,0,0,0\r\n0,0,0,0\r\n"},
      {"guillemet supprimé, virgule gardée", Fiche({"AL\"U", "2017, T4"}),
       "\"ALU\",\"2017, T4\"\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n"},
      // cp1252 on the disk.
      {"accents", Fiche({"BRONZE", "CuSn8 écroui"}),
       "\"BRONZE\",\"CuSn8 \xE9"
       "croui\"\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(TexteMatiere(MatiereDeFiche(c.fiche)), c.attendu);
  }
}

TEST(FichierMatiere, VitessesDoublesAvancesSimples) {
  const MatiereProjet m = MatiereDeFiche(Fiche({"A", "B", "180", "0.3"}));
  EXPECT_EQ(m.MatVcEbauche, 180.0);
  EXPECT_EQ(m.MatFEbauche, 0.3f);
}

class MatiereAppliquee : public ::testing::Test {
 protected:
  void SetUp() override {
    etat.projet.RepProjet = dossier / "ESSAI";  // no final separator: one is added
    etat.projet.FichierProjet = "ESSAI.QLR";
    std::filesystem::create_directories(dossier / "ESSAI");
  }
  test::DossierTemporaire dossier;
  EtatPartage etat;
  test::HoteScripte hote;
};

// Applied, then read back as new cycles read it: a designation with a comma comes back whole.
TEST_F(MatiereAppliquee, EcritPuisRelu) {
  test::Ecrit(dossier / "ESSAI/matiere.mat", "ancien");
  ASSERT_TRUE(AppliqueMatiere(etat, hote, Fiche({"INOX", "304, L", "95", "0.25"})));
  EXPECT_EQ(hote.legendes.back(), "QUELOR - Projet : ESSAI.QLR - Matière : INOX304, L");
  // The file of another case is replaced, not doubled.
  EXPECT_FALSE(std::filesystem::exists(dossier / "ESSAI/Matiere.MAT"));
  EXPECT_EQ(test::Lit(dossier / "ESSAI/matiere.mat").substr(0, 17), "\"INOX\",\"304, L\"\r\n");
  etat.matiere = MatiereProjet{};
  ASSERT_TRUE(ChargeMatiere(etat, hote));
  EXPECT_EQ(etat.matiere.MatType, "INOX");
  EXPECT_EQ(etat.matiere.MatDesignation, "304, L");
  EXPECT_EQ(etat.matiere.MatVcEbauche, 95.0);
  EXPECT_EQ(etat.matiere.MatFEbauche, 0.25f);
  EXPECT_TRUE(hote.messages.empty());
}

// A write that fails is reported; memory and caption keep the material applied before.
TEST_F(MatiereAppliquee, EchecDEcritureNeChangeRien) {
  etat.matiere.MatType = "ACIER";
  etat.projet.RepProjet = dossier / "disparu/";
  EXPECT_FALSE(AppliqueMatiere(etat, hote, Fiche({"INOX", "304"})));
  ASSERT_EQ(hote.messages.size(), 1u);
  EXPECT_EQ(hote.messages[0].titre, "Erreur");
  EXPECT_NE(hote.messages[0].texte.find(dossier / "disparu/Matiere.MAT"), std::string::npos);
  EXPECT_EQ(etat.matiere.MatType, "ACIER");
  EXPECT_TRUE(hote.legendes.empty());
}

}  // namespace
}  // namespace quelor

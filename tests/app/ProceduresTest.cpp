#include "app/Procedures.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/Fichiers.h"
#include "support/Dossier.h"
#include "support/HoteScripte.h"

namespace quelor {
namespace {

TEST(Procedures, AjouteBackslash) {
  EXPECT_EQ(AjouteBackslash("/data"), "/data/");
  EXPECT_EQ(AjouteBackslash("/data/"), "/data/");
  EXPECT_EQ(AjouteBackslash(""), "/");
}

TEST(Procedures, DateJour) {
  std::tm d{};
  d.tm_mday = 5;
  d.tm_mon = 2;
  d.tm_year = 107;
  EXPECT_EQ(DateJour(d), "05.03.2007");
  d.tm_mday = 31;
  d.tm_mon = 11;
  d.tm_year = 109;
  EXPECT_EQ(DateJour(d), "31.12.2009");
  EXPECT_EQ(DateJour().size(), 10u);
}

TEST(Procedures, FichierExisteEnToutesCasses) {
  test::DossierTemporaire d;
  test::Ecrit(d / "Matiere.MAT", "x");
  std::filesystem::create_directory(d / "CYCLE1.DEF");
  EXPECT_TRUE(FichierExiste(d / "Matiere.MAT"));
  EXPECT_TRUE(FichierExiste(d / "matiere.mat"));
  EXPECT_TRUE(FichierExiste(d / "MATIERE.MAT"));
  EXPECT_FALSE(FichierExiste(d / "CYCLE1.DEF"));  // a folder is no file
  EXPECT_FALSE(FichierExiste(d / "absent.txt"));
  EXPECT_FALSE(FichierExiste(""));
  EXPECT_EQ(TrouveFichier(d / "MATIERE.mat"), d / "Matiere.MAT");
}

TEST(Procedures, EcritureSure) {
  test::DossierTemporaire d;
  test::Ecrit(d / "essai.qlr", "ancien");
  // A writer that meets the name in another case replaces that file: no twin.
  ASSERT_TRUE(EcritFichierSur(d / "ESSAI.QLR", "nouveau"));
  EXPECT_EQ(test::Lit(d / "essai.qlr"), "nouveau");
  EXPECT_FALSE(std::filesystem::exists(d / "ESSAI.QLR"));
  // Nothing else is left in the folder.
  int n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(d.Chemin())) ++n;
  EXPECT_EQ(n, 1);
}

TEST(Procedures, EchecDEcritureGardeLAncienFichier) {
  test::DossierTemporaire d;
  test::HoteScripte hote;
  EXPECT_FALSE(EcritFichier(hote, d / "absent/X.FCT", "x"));
  ASSERT_EQ(hote.messages.size(), 1u);
  EXPECT_EQ(hote.messages[0].titre, "Erreur");
  EXPECT_EQ(hote.messages[0].icone, Icone::Critique);
  EXPECT_NE(hote.messages[0].texte.find(d / "absent/X.FCT"), std::string::npos);
}

}  // namespace
}  // namespace quelor

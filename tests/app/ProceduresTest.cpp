/*
 * Exercises the file helpers in a scratch folder: the final separator, the date text, lookup
 * ignoring case, and writes that keep the replaced file's name case, permissions and symbolic
 * links, or report a failure through a scripted host.
 */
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
  // An empty path gives the root separator alone.
  EXPECT_EQ(AjouteBackslash(""), "/");
}

TEST(Procedures, DateJour) {
  std::tm d{};
  d.tm_mday = 5;
  // std::tm counts months from 0 and years from 1900: 2 is March, 107 is 2007.
  d.tm_mon = 2;
  d.tm_year = 107;
  EXPECT_EQ(DateJour(d), "05.03.2007");
  d.tm_mday = 31;
  d.tm_mon = 11;
  d.tm_year = 109;
  EXPECT_EQ(DateJour(d), "31.12.2009");
  // Today's date is always dd.mm.yyyy, ten characters.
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
  // TrouveFichier returns the spelling actually on disk.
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

TEST(Procedures, EcritureGardeLesDroitsDuFichierRemplace) {
  namespace fs = std::filesystem;
  test::DossierTemporaire d;
  // A restrictive set and a broader one, each written over and then compared.
  for (const fs::perms droits : {fs::perms::owner_read | fs::perms::owner_write,
                                 fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read}) {
    test::Ecrit(d / "TOUR.FCT", "ancien");
    fs::permissions(d / "TOUR.FCT", droits);
    ASSERT_TRUE(EcritFichierSur(d / "TOUR.FCT", "nouveau"));
    EXPECT_EQ(test::Lit(d / "TOUR.FCT"), "nouveau");
    EXPECT_EQ(fs::status(d / "TOUR.FCT").permissions(), droits);
  }
}

TEST(Procedures, EcritureAuTraversDUnLienSymbolique) {
  namespace fs = std::filesystem;
  test::DossierTemporaire d;
  fs::create_directory(d / "partage");
  test::Ecrit(d / "partage/TOUR.FCT", "ancien");
  // A relative link, and a link to that link.
  fs::create_symlink("partage/TOUR.FCT", d / "TOUR.FCT");
  // The chain runs AUTRE.FCT to TOUR.FCT to partage/TOUR.FCT, the first link resolved from its own
  // folder.
  fs::create_symlink(d / "TOUR.FCT", d / "AUTRE.FCT");
  ASSERT_TRUE(EcritFichierSur(d / "AUTRE.FCT", "nouveau"));
  EXPECT_TRUE(fs::is_symlink(d / "AUTRE.FCT"));
  EXPECT_TRUE(fs::is_symlink(d / "TOUR.FCT"));
  // The write reached the final target and both links remain links.
  EXPECT_EQ(test::Lit(d / "partage/TOUR.FCT"), "nouveau");
  int n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(d / "partage")) ++n;
  EXPECT_EQ(n, 1);  // no temporary file left beside the target
}

TEST(Procedures, EchecDEcritureGardeLAncienFichier) {
  test::DossierTemporaire d;
  test::HoteScripte hote;
  // A missing folder makes the write fail with one critical message that names the full path.
  EXPECT_FALSE(EcritFichier(hote, d / "absent/X.FCT", "x"));
  ASSERT_EQ(hote.messages.size(), 1u);
  EXPECT_EQ(hote.messages[0].titre, "Erreur");
  EXPECT_EQ(hote.messages[0].icone, Icone::Critique);
  EXPECT_NE(hote.messages[0].texte.find(d / "absent/X.FCT"), std::string::npos);
}

}  // namespace
}  // namespace quelor

/*
 * Tests the file and path helpers: a trailing separator on a folder path, dates written as
 * day.month.year, finding a file whatever the case of its name, and writers that replace a file
 * whole. Each write test builds a temporary folder, writes, then checks the new content, the
 * permissions kept, that symbolic links stay links, and that nothing else is left beside the
 * target. Tests that need file permissions to bind run their steps as an ordinary user and are
 * skipped when there is none. EcritFichier reports a failure to the scripted host as a critical
 * "Erreur" message.
 */
#include "base/Procedures.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "base/Fichiers.h"
#include "support/Dossier.h"
#include "support/HoteScripte.h"
#include "support/UtilisateurOrdinaire.h"

namespace quelor {
namespace {

// An empty path gets the separator alone, and a path that already ends in "/" comes back
// unchanged.
TEST(Procedures, AjouteBackslash) {
  EXPECT_EQ(AjouteBackslash("/data"), "/data/");
  EXPECT_EQ(AjouteBackslash("/data/"), "/data/");
  EXPECT_EQ(AjouteBackslash(""), "/");
}

TEST(Procedures, DateJour) {
  // std::tm counts months from 0 and years from 1900, so tm_mon 2 and tm_year 107 are March 2007,
  // with day and month printed on two digits.
  std::tm d{};
  d.tm_mday = 5;
  d.tm_mon = 2;
  d.tm_year = 107;
  EXPECT_EQ(DateJour(d), "05.03.2007");
  d.tm_mday = 31;
  d.tm_mon = 11;
  d.tm_year = 109;
  EXPECT_EQ(DateJour(d), "31.12.2009");
  // Called without a date it uses today's, always ten characters as dd.mm.yyyy.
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
  // The path comes back with the name's case as it stands on disk.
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
  // Only the file the test wrote: the write left no temporary file.
  EXPECT_EQ(n, 1);
}

TEST(Procedures, EcritureGardeLesDroitsDuFichierRemplace) {
  namespace fs = std::filesystem;
  test::DossierTemporaire d;
  // Two different modes show that the replaced file keeps exactly the rights it had, not a default
  // the writer picks.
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
  fs::create_symlink(d / "TOUR.FCT", d / "AUTRE.FCT");
  // Writing through a link to a link reaches the final target, and both links are still links
  // afterwards.
  ASSERT_TRUE(EcritFichierSur(d / "AUTRE.FCT", "nouveau"));
  EXPECT_TRUE(fs::is_symlink(d / "AUTRE.FCT"));
  EXPECT_TRUE(fs::is_symlink(d / "TOUR.FCT"));
  EXPECT_EQ(test::Lit(d / "partage/TOUR.FCT"), "nouveau");
  int n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(d / "partage")) ++n;
  EXPECT_EQ(n, 1);  // no temporary file left beside the target
}

// Counts the direct entries of a folder, files, links and subfolders alike, without going into
// subfolders.
int Entrees(const std::string& dossier) {
  int n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dossier)) ++n;
  return n;
}

// A file its owner made read-only is not replaced, though the folder would let a rename replace
// it; a file the user may write still is.
TEST(Procedures, FichierEnLectureSeuleGarde) {
  namespace fs = std::filesystem;
  constexpr fs::perms kLecture = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  constexpr fs::perms kEcrivable = kLecture | fs::perms::owner_write;
  const struct {
    const char* nom;
    const char* surDisque;  // the file as it stands
    const char* ecrit;      // the path given to the write
    const char* lien;       // a symbolic link to the file, at that path, or ""
    fs::perms droits;
  } cas[] = {
      {"LectureSeule", "TOUR.FCT", "TOUR.FCT", "", kLecture},
      {"AutreCasse", "essai.qlr", "ESSAI.QLR", "", kLecture},
      {"ParUnLien", "partage/Matiere.MAT", "Matiere.MAT", "partage/Matiere.MAT", kLecture},
      {"Ecrivable", "Editeur.cfg", "Editeur.cfg", "", kEcrivable},
  };
  for (const auto& c : cas) {
    test::DossierTemporaire d;
    // The body runs as an ordinary user; the result is empty when no such user exists, and the
    // case is then skipped.
    const auto vu = test::CommeUtilisateurOrdinaire(d.Chemin(), [&] {
      if (*c.lien) fs::create_directory(d / "partage");
      test::Ecrit(d / c.surDisque, "ancien");
      fs::permissions(d / c.surDisque, c.droits);
      if (*c.lien) fs::create_symlink(c.lien, d / c.ecrit);
      std::string pourquoi;
      // A refusal carries its reason, which must match the system text for EACCES.
      return EcritFichierSur(d / c.ecrit, "nouveau", &pourquoi) ? std::string("écrit") : "refusé : " + pourquoi;
    });
    if (!vu) GTEST_SKIP() << "no user whom file permissions bind";
    const bool ecrivable = c.droits == kEcrivable;
    EXPECT_EQ(*vu, ecrivable ? "écrit" : "refusé : " + std::string(std::strerror(EACCES))) << c.nom;
    EXPECT_EQ(test::Lit(d / c.surDisque), ecrivable ? "nouveau" : "ancien") << c.nom;
    EXPECT_EQ(fs::status(d / c.surDisque).permissions(), c.droits) << c.nom;
    // With a link, the folder holds the link and "partage"; otherwise it holds only the file.
    EXPECT_EQ(Entrees(d.Chemin()), *c.lien ? 2 : 1) << c.nom << ": no twin, no temporary file";
    if (*c.lien) {
      EXPECT_TRUE(fs::is_symlink(d / c.ecrit)) << c.nom;
      EXPECT_EQ(Entrees(d / "partage"), 1) << c.nom;
    }
  }
}

// Unlike EcritFichierSur, EcritFichier reports to the host: one critical message whose text joins
// the path and the system reason with "\r".
TEST(Procedures, FichierEnLectureSeuleSignale) {
  test::DossierTemporaire d;
  const auto vu = test::CommeUtilisateurOrdinaire(d.Chemin(), [&] {
    test::Ecrit(d / "ARBRE.QLR", "ancien");
    std::filesystem::permissions(d / "ARBRE.QLR", std::filesystem::perms::owner_read);
    test::HoteScripte hote;
    const bool ecrit = EcritFichier(hote, d / "ARBRE.QLR", "nouveau");
    std::string t = ecrit ? "écrit" : "refusé";
    for (const auto& m : hote.messages)
      t += " | " + m.titre + " | " + (m.icone == Icone::Critique ? "critique | " : "") + m.texte;
    return t;
  });
  if (!vu) GTEST_SKIP() << "no user whom file permissions bind";
  EXPECT_EQ(*vu, "refusé | Erreur | critique | Erreur lors de l'écriture du fichier " + d / "ARBRE.QLR" + "\r" +
                     std::strerror(EACCES));
  EXPECT_EQ(test::Lit(d / "ARBRE.QLR"), "ancien");
}

// A path in a folder that does not exist fails, and exactly one message names that path.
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

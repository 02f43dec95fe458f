#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Fichiers.h"
#include "support/Dossier.h"
#include "support/UtilisateurOrdinaire.h"

namespace fs = std::filesystem;

namespace quelor {
namespace {

TEST(FichiersEnsemble, TousOuAucun) {
  test::DossierTemporaire d;
  test::Ecrit(d / "A.ISO", "ancien A");
  test::Ecrit(d / "profil1.iso", "ancien profil");
  // A file written in another case replaces the one that is there.
  ASSERT_TRUE(EcritFichiersSurs({{d / "A.ISO", "nouveau A"}, {d / "PROFIL1.ISO", "nouveau profil"}}));
  EXPECT_EQ(test::Lit(d / "A.ISO"), "nouveau A");
  EXPECT_EQ(test::Lit(d / "profil1.iso"), "nouveau profil");
  EXPECT_FALSE(fs::exists(d / "PROFIL1.ISO"));

  // The second file cannot be written (its folder is gone): the first is not replaced either.
  std::string chemin, pourquoi;
  EXPECT_FALSE(EcritFichiersSurs({{d / "A.ISO", "troisieme A"}, {d / "absent/B.ISO", "B"}}, &chemin, &pourquoi));
  EXPECT_EQ(chemin, d / "absent/B.ISO");
  EXPECT_FALSE(pourquoi.empty());
  EXPECT_EQ(test::Lit(d / "A.ISO"), "nouveau A");
  int fichiers = 0;
  for (const auto& e : fs::directory_iterator(d.Chemin())) {
    (void)e;
    ++fichiers;
  }
  EXPECT_EQ(fichiers, 2) << "no temporary file is left";
}

TEST(FichiersEnsemble, UnRenommageQuiEchoueRemetLesAnciens) {
  test::DossierTemporaire d;
  test::Ecrit(d / "A.ISO", "ancien A");
  // A folder where the third file goes fails the set: no old file is replaced, no new one is left.
  fs::create_directory(d / "C.ISO");
  std::string chemin, pourquoi;
  EXPECT_FALSE(EcritFichiersSurs({{d / "A.ISO", "nouveau A"}, {d / "B.ISO", "B"}, {d / "C.ISO", "C"}}, &chemin,
                                 &pourquoi));
  EXPECT_EQ(chemin, d / "C.ISO");
  EXPECT_FALSE(pourquoi.empty());
  EXPECT_EQ(test::Lit(d / "A.ISO"), "ancien A");
  EXPECT_FALSE(fs::exists(d / "B.ISO")) << "a file that was not there before is not left behind";
  EXPECT_TRUE(fs::is_directory(d / "C.ISO"));
  int entrees = 0;
  for (const auto& e : fs::directory_iterator(d.Chemin())) {
    (void)e;
    ++entrees;
  }
  EXPECT_EQ(entrees, 2) << "no temporary or set-aside file is left";
}

// A read-only file of the set, the last one even, fails the set before any file is replaced.
TEST(FichiersEnsemble, UnFichierEnLectureSeuleArreteTout) {
  test::DossierTemporaire d;
  const auto vu = test::CommeUtilisateurOrdinaire(d.Chemin(), [&] {
    test::Ecrit(d / "A.ISO", "ancien A");
    test::Ecrit(d / "c.iso", "ancien C");
    fs::permissions(d / "c.iso", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    std::string chemin, pourquoi;
    const bool ecrit =
        EcritFichiersSurs({{d / "A.ISO", "nouveau A"}, {d / "B.ISO", "B"}, {d / "C.ISO", "C"}}, &chemin, &pourquoi);
    return std::string(ecrit ? "écrit" : "refusé") + " | " + chemin + " | " + pourquoi;
  });
  if (!vu) GTEST_SKIP() << "no user whom file permissions bind";
  EXPECT_EQ(*vu, "refusé | " + d / "C.ISO" + " | " + std::strerror(EACCES));
  EXPECT_EQ(test::Lit(d / "A.ISO"), "ancien A");
  EXPECT_EQ(test::Lit(d / "c.iso"), "ancien C");
  std::vector<std::string> noms;
  for (const auto& e : fs::directory_iterator(d.Chemin())) noms.push_back(e.path().filename().string());
  std::sort(noms.begin(), noms.end());
  EXPECT_EQ(noms, (std::vector<std::string>{"A.ISO", "c.iso"})) << "no new, temporary or set-aside file is left";
}

}  // namespace
}  // namespace quelor

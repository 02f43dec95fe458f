#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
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

// Counts the renames of the safe writes and fails the one numbered `echoue` (from 0); every link
// fails where the drive is to have none.
struct Pannes {
  static inline int renommages = 0;
  static inline int echoue = -1;
  static inline bool sansLiens = false;
  static int Renomme(const char* de, const char* vers) {
    if (renommages++ == echoue) return errno = EIO, -1;
    return std::rename(de, vers);
  }
  static int Lie(const char* de, const char* vers) {
    if (sansLiens) return errno = EPERM, -1;
    return ::link(de, vers);
  }
  Pannes(bool sansLiensIci, int echoueIci) : avant(AppelsDesEcritures()) {
    renommages = 0;
    echoue = echoueIci;
    sansLiens = sansLiensIci;
    AppelsDesEcritures() = {Renomme, Lie};
  }
  ~Pannes() { AppelsDesEcritures() = avant; }
  Pannes(const Pannes&) = delete;
  Pannes& operator=(const Pannes&) = delete;
  AppelsEcriture avant;
};

std::vector<std::string> Entrees(const std::string& dossier) {
  std::vector<std::string> noms;
  for (const auto& e : fs::directory_iterator(dossier)) noms.push_back(e.path().filename().string());
  std::sort(noms.begin(), noms.end());
  return noms;
}

// A program with a new subprogram between two that replace old ones: whichever rename or link
// fails, with hard links or on a drive without them (a FAT stick), every old file is back as it
// was and nothing else is left.
TEST(FichiersEnsemble, UnePanneAChaqueEtapeRemetTout) {
  for (const bool sansLiens : {false, true}) {
    int etapes = 0;
    {
      test::DossierTemporaire d;
      test::Ecrit(d / "ARBRE.ISO", "ancien programme");
      test::Ecrit(d / "SPF2.ISO", "ancien SPF2");
      Pannes compte(sansLiens, -1);
      ASSERT_TRUE(EcritFichiersSurs({{d / "ARBRE.ISO", "P"}, {d / "SPF1.ISO", "S1"}, {d / "SPF2.ISO", "S2"}}));
      etapes = Pannes::renommages;
      EXPECT_EQ(Entrees(d.Chemin()), (std::vector<std::string>{"ARBRE.ISO", "SPF1.ISO", "SPF2.ISO"}));
      EXPECT_EQ(test::Lit(d / "SPF2.ISO"), "S2");
    }
    // Three new files put in place, and without links two old ones renamed aside first.
    ASSERT_EQ(etapes, sansLiens ? 5 : 3);
    for (int echoue = 0; echoue < etapes; ++echoue) {
      test::DossierTemporaire d;
      test::Ecrit(d / "ARBRE.ISO", "ancien programme");
      test::Ecrit(d / "SPF2.ISO", "ancien SPF2");
      Pannes panne(sansLiens, echoue);
      std::string chemin, pourquoi;
      EXPECT_FALSE(EcritFichiersSurs({{d / "ARBRE.ISO", "P"}, {d / "SPF1.ISO", "S1"}, {d / "SPF2.ISO", "S2"}},
                                     &chemin, &pourquoi));
      const std::string cas = "sans liens " + std::to_string(sansLiens) + ", étape " + std::to_string(echoue);
      EXPECT_EQ(pourquoi, std::strerror(EIO)) << cas;
      EXPECT_FALSE(chemin.empty()) << cas;
      EXPECT_EQ(test::Lit(d / "ARBRE.ISO"), "ancien programme") << cas;
      EXPECT_EQ(test::Lit(d / "SPF2.ISO"), "ancien SPF2") << cas;
      EXPECT_EQ(Entrees(d.Chemin()), (std::vector<std::string>{"ARBRE.ISO", "SPF2.ISO"})) << cas;
    }
  }
}

}  // namespace
}  // namespace quelor

// The project folders of the GE FANUC 20TA and MATRA MANURHIN golden programs, made with the
// program's own writers. Run
//   tests_core --gtest_also_run_disabled_tests --gtest_filter='ProjetsDoresAutres.*'
// to write them again into tests/fixtures/generation (the expected files stay as they are).
#include <gtest/gtest.h>

#include <filesystem>

#include "generation/others/ProjetsAutres.h"
#include "support/Dossier.h"

namespace fs = std::filesystem;

namespace quelor {
namespace {

using test::CycleDe;
using test::ProjetGeneration;

const char* const kGE1 = "gefanuc-20ta-1";
const char* const kGE2 = "gefanuc-20ta-2";
const char* const kMatra = "matra-manurhin";

fs::path Ecrit(const ProjetGeneration& p, const std::string& controleur, const std::string& cas) {
  const fs::path racine = fs::path(test::Fixture("generation")) / controleur / cas;
  fs::remove_all(racine / "projet");
  fs::create_directories(racine);
  test::EcritProjet(p, racine.string() + "/");
  return racine / "projet";
}

// Files of an earlier run that a stopped run must leave as they are.
void AncienFichier(const fs::path& projet, const std::string& nom, const std::string& texte) {
  test::Ecrit((projet / nom).string(), texte);
}

// The last cycle of the project cannot be written: a contour cycle without its contour file.
ProjetGeneration SansContour(ProjetGeneration p, int type) {
  CycleCourant c = CycleDe(type, 24, 9, "sans contour");
  c.TypeEbauche = "A";
  c.ProfondeurPasse = 1;
  p.cycles.push_back({c, {}, false, true});
  p.ordre.push_back(24);
  p.projet.FichierProg = "ARBRE.ISO";
  return p;
}

TEST(ProjetsDoresAutres, DISABLED_Ecrit) {
  Ecrit(test::CasGE(8), kGE2, "cas");
  Ecrit(test::TousLesTypesGE(8), kGE2, "tous-les-types");
  Ecrit(test::TousLesTypesGE(6), kGE1, "tous-les-types");
  Ecrit(test::VariantesGE(6), kGE1, "variantes");
  {
    const fs::path projet = Ecrit(SansContour(test::CasGE(8), 7), kGE2, "arret-contour-manquant");
    AncienFichier(projet, "ARBRE.ISO", "%\r\n:100(ARBRE)\r\n(programme d'avant)\r\nN10 M30\r\n%\r\n");
  }
  {
    ProjetGeneration p = test::CasGE(6);
    p.cycles[1].cycle.NbPasses = 0;
    Ecrit(p, kGE1, "arret-passes-nulles");
  }
  Ecrit(test::TousLesTypesMatra(), kMatra, "tous-les-types");
  {
    const fs::path projet = Ecrit(test::VariantesMatra(), kMatra, "variantes");
    // Profile 1 of an earlier run under another case is replaced; profile 7 stays.
    AncienFichier(projet, "profil1.iso", "%\r\nN10 M96 P1\r\nN20 M02\r\n%\r\n");
    AncienFichier(projet, "Profil7.ISO", "%\r\nN10 M96 P7\r\nN20 M02\r\n%\r\n");
  }
  {
    ProjetGeneration p = test::TousLesTypesMatra();
    p.cycles.resize(1);
    p.ordre.resize(1);
    const fs::path projet = Ecrit(SansContour(p, 13), kMatra, "arret-contour-manquant");
    AncienFichier(projet, "ARBRE.ISO", "%\r\nN10 M06 T101\r\n(programme d'avant)\r\nN20 M02\r\n%\r\n");
    AncienFichier(projet, "Profil1.ISO", "%\r\nN10 M96 P1\r\nN20 G01 X1. Z1.\r\nN30 M02\r\n%\r\n");
  }
  {
    ProjetGeneration p = test::TousLesTypesMatra();
    p.cycles.resize(6);
    p.ordre.resize(6);
    p.cycles[5].cycle.Profondeur = 0;  // the chip-breaking drilling
    p.projet.FichierProg = "ARBRE.ISO";
    const fs::path projet = Ecrit(p, kMatra, "arret-profondeur-nulle");
    AncienFichier(projet, "ARBRE.ISO", "%\r\nN10 M06 T101\r\n(programme d'avant)\r\nN20 M02\r\n%\r\n");
    AncienFichier(projet, "Profil1.ISO", "%\r\nN10 M96 P1\r\nN20 G01 X1. Z1.\r\nN30 M02\r\n%\r\n");
  }
}

}  // namespace
}  // namespace quelor

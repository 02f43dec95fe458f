// The project folders of the SIEMENS 820T and FAGOR Conventional Plus golden programs, made with
// the program's own writers. Run
//   tests_core --gtest_also_run_disabled_tests --gtest_filter='ProjetsDoresSiemensFagor.*'
// to write them again into tests/fixtures/generation (the expected files stay as they are).
#include <gtest/gtest.h>

#include <filesystem>

#include "generation/others/ProjetsSiemensFagor.h"
#include "support/Dossier.h"

namespace fs = std::filesystem;

namespace quelor {
namespace {

std::string Ecrit(const test::ProjetGeneration& p, const std::string& controleur, const std::string& cas) {
  const fs::path racine = fs::path(test::Fixture("generation")) / controleur / cas;
  fs::remove_all(racine / "projet");
  fs::create_directories(racine);
  test::EcritProjet(p, racine.string() + "/");
  return (racine / "projet").string() + "/";
}

TEST(ProjetsDoresSiemensFagor, DISABLED_Ecrit) {
  Ecrit(test::ExempleSiemens(), "siemens-820t", "exemple");
  Ecrit(test::TousLesTypesSiemens(), "siemens-820t", "tous-les-types");
  Ecrit(test::VariantesSiemens(), "siemens-820t", "variantes");
  // The earlier run's program and subprogram stay as they are when this one stops.
  const std::string manquant = Ecrit(test::ContourManquantSiemens(), "siemens-820t", "arret-contour-manquant");
  test::Ecrit(manquant + "ARBRE.ISO", "%100(ARBRE)\r\n(programme d'avant)\r\nN10 M30\r\n");
  test::Ecrit(manquant + "SPF101.ISO", "%SPF 101\r\nN10 G01 X20 Z0\r\nN20 M17\r\n");
  Ecrit(test::EbaucheVideSiemens(), "siemens-820t", "arret-ebauche-vide");

  Ecrit(test::PercageFagor(), "fagor-conventional-plus", "exemple-percage");
  Ecrit(test::EbaucheFagor(), "fagor-conventional-plus", "exemple-ebauche");
  Ecrit(test::TousLesTypesFagor(), "fagor-conventional-plus", "tous-les-types");
  Ecrit(test::VariantesFagor(), "fagor-conventional-plus", "variantes");
  const std::string passes = Ecrit(test::PassesNullesFagor(), "fagor-conventional-plus", "arret-passes-nulles");
  test::Ecrit(passes + "ARBRE.ISO", "%100(ARBRE) \r\n(programme d'avant)\r\nN120 M30\r\n");
  Ecrit(test::FinitionVideFagor(), "fagor-conventional-plus", "arret-finition-vide");
}

}  // namespace
}  // namespace quelor

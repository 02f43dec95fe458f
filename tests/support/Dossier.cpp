/*
 * Gives each test a uniquely named folder under the system temp directory, removed with its
 * contents on destruction, and adds whole-file byte reading and writing and fixture paths.
 */
#include "support/Dossier.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quelor::test {

DossierTemporaire::DossierTemporaire() {
  // mkdtemp fills the six X in place, so modele then names the folder it created.
  std::string modele = (std::filesystem::temp_directory_path() / "quelor-XXXXXX").string();
  if (!mkdtemp(modele.data())) throw std::runtime_error("mkdtemp");
  chemin_ = modele + "/";
}

DossierTemporaire::~DossierTemporaire() {
  std::error_code ec;
  // The error_code form keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(chemin_, ec);
}

std::string Lit(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

void Ecrit(const std::string& chemin, const std::string& octets) {
  std::filesystem::create_directories(std::filesystem::path(chemin).parent_path());
  std::ofstream f(chemin, std::ios::binary);
  f << octets;
}

std::string Fixture(const std::string& nom) { return std::string(QUELOR_FIXTURES) + "/" + nom; }

}  // namespace quelor::test

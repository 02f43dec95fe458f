#pragma once
// A scratch folder for one test, removed afterwards, and small file helpers.
#include <string>

namespace quelor::test {

class DossierTemporaire {
 public:
  DossierTemporaire();
  ~DossierTemporaire();
  DossierTemporaire(const DossierTemporaire&) = delete;
  DossierTemporaire& operator=(const DossierTemporaire&) = delete;

  // The folder, ending with the separator.
  const std::string& Chemin() const { return chemin_; }
  std::string operator/(const std::string& nom) const { return chemin_ + nom; }

 private:
  std::string chemin_;
};

// Whole files as bytes.
std::string Lit(const std::string& chemin);
void Ecrit(const std::string& chemin, const std::string& octets);
// Fixture files of the test tree.
std::string Fixture(const std::string& nom);

}  // namespace quelor::test

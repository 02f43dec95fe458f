/*
 * Finds the first installed program of a list of names along a ':'-separated search path. Each
 * name is tried through every folder before the next name, so an earlier name in a later folder
 * beats a later name in an earlier one.
 */
#include "base/ProgrammesInstalles.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace quelor {

std::string PremierProgrammeInstalle(std::span<const char* const> noms, std::string_view chemins) {
  std::vector<std::filesystem::path> dossiers;
  // Running to size() inclusive also visits the empty segment after a trailing ':', which is then
  // skipped.
  for (std::size_t debut = 0; debut <= chemins.size();) {
    std::size_t fin = chemins.find(':', debut);
    if (fin == std::string_view::npos) fin = chemins.size();
    const std::filesystem::path dossier(chemins.substr(debut, fin - debut));
    if (dossier.is_absolute()) dossiers.push_back(dossier);
    debut = fin + 1;
  }
  for (const char* nom : noms)
    for (const std::filesystem::path& dossier : dossiers) {
      const std::filesystem::path programme = dossier / nom;
      std::error_code ec;
      if (std::filesystem::is_regular_file(programme, ec) && ::access(programme.c_str(), X_OK) == 0)
        return programme.string();
    }
  return {};
}

}  // namespace quelor

#pragma once
// Reading and writing whole files: found without regard to case, written to a temporary file and
// renamed over the old one only when complete.
#include <optional>
#include <string>
#include <vector>

namespace quelor {

class Hote;

// The bytes of the file (its name in any case), or nothing when it cannot be read.
std::optional<std::string> LitFichier(const std::string& chemin);

// Writes the bytes safely: through a symbolic link to the file it names, keeping the permissions of
// the file replaced, the rename made durable. A file there that the user may not write is not
// replaced. On failure the old file stays intact and `erreur` says why.
bool EcritFichierSur(const std::string& chemin, const std::string& octets,
                     std::string* erreur = nullptr);

// Several files that stand or fall together: all are written to temporary files first, and only
// when every one is complete are they renamed over the old ones; a folder standing in a file's
// place, or a file the user may not write, fails them all first. On failure every old file is as
// it was (a step that fails half-way puts back the ones already replaced, on drives without hard
// links too), `cheminEchec` names the file and `erreur` says why.
struct FichierAEcrire {
  std::string chemin;
  std::string octets;
};
bool EcritFichiersSurs(const std::vector<FichierAEcrire>& fichiers, std::string* cheminEchec = nullptr,
                       std::string* erreur = nullptr);

// The calls that put files in place and keep old ones aside, for a test to make any of them fail.
struct AppelsEcriture {
  int (*renomme)(const char* de, const char* vers);
  int (*lie)(const char* de, const char* vers);
};
AppelsEcriture& AppelsDesEcritures();

// The same, a failure reported in a critical box titled "Erreur" that names the file.
bool EcritFichier(Hote& hote, const std::string& chemin, const std::string& octets);

// Removes the file (its name in any case); true when none is left.
bool SupprimeFichier(const std::string& chemin);

}  // namespace quelor

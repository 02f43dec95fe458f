/*
 * Reads files whole and replaces them so that a reader sees either the old or the new contents,
 * never a partial file. A write resolves the target through CheminEcriture and then through any
 * symbolic links. It writes and syncs a temporary file beside the target, renames that file over
 * the target, then syncs the folder. The batch form writes every temporary file before the first
 * rename. EcritFichier adds a message box through the host when a write fails.
 */
#include "app/Fichiers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>
#include <utility>

#include "app/Hote.h"
#include "app/Procedures.h"

namespace fs = std::filesystem;

namespace quelor {

// Gives nullopt when TrouveFichier finds nothing, when opening fails, or on a stream read error.
// An empty file gives an empty string, not nullopt.
std::optional<std::string> LitFichier(const std::string& chemin) {
  const auto trouve = TrouveFichier(chemin);
  if (!trouve) return std::nullopt;
  std::ifstream f(fs::path(*trouve), std::ios::binary);
  if (!f) return std::nullopt;
  std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (f.bad()) return std::nullopt;
  return octets;
}

namespace {

// Where the bytes go: through symbolic links to the file they name, so that the link stays a link.
std::string CibleReelle(const std::string& chemin) {
  fs::path p(chemin);
  std::error_code ec;
  // At most 40 links are followed, so a loop of links ends. A relative target is resolved against
  // the link's folder: for /a/b/lien pointing to ../c, this gives /a/b/../c, which normalises to
  // /a/c.
  for (int liens = 0; liens < 40 && fs::is_symlink(fs::symlink_status(p, ec)); ++liens) {
    const fs::path vers = fs::read_symlink(p, ec);
    if (ec) break;
    p = vers.is_absolute() ? vers : p.parent_path() / vers;
  }
  return p.lexically_normal().string();
}

// Makes a rename in that folder survive a crash; a file system that cannot sync a folder keeps it
// as the rename left it.
void SynchroniseDossier(const std::string& dossier) {
  // An empty folder name means the current directory.
  const int fd = ::open(dossier.empty() ? "." : dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes the bytes to a new temporary file beside `cible`, synced to disk. Its path, or nothing
// with `erreur` saying why.
std::optional<std::string> EcritTemporaire(const std::string& cible, const std::string& octets, std::string* erreur) {
  std::random_device alea;
  // The temporary file lives beside the target so that the rename stays on one file system. For
  // /p/BANC.ISO the name is /p/.BANC.ISO.tmp followed by a number below 1,000,000.
  const std::string temporaire = DossierDe(cible) + "." + NomDe(cible) + ".tmp" + std::to_string(alea() % 1000000);
  const auto echec = [&](const std::string& pourquoi) -> std::optional<std::string> {
    if (erreur) *erreur = pourquoi;
    std::error_code ec;
    fs::remove(fs::path(temporaire), ec);
    return std::nullopt;
  };
  // O_EXCL makes the open fail when the name already exists, instead of writing into that file.
  // The 0666 mode is reduced by the umask.
  const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return echec(std::strerror(errno));
  // The file replaced keeps its permissions; a new one gets those the user's umask gives.
  struct stat ancien {};
  // The mode is copied only when the target exists and is a regular file. A failed copy aborts the
  // write.
  if (::stat(cible.c_str(), &ancien) == 0 && S_ISREG(ancien.st_mode) &&
      ::fchmod(fd, ancien.st_mode & 07777) != 0) {
    const std::string pourquoi = std::strerror(errno);
    ::close(fd);
    return echec(pourquoi);
  }
  std::size_t ecrit = 0;
  // write may store fewer bytes than asked, so the loop resumes at the offset reached. EINTR
  // retries the same chunk.
  while (ecrit < octets.size()) {
    const ssize_t n = ::write(fd, octets.data() + ecrit, octets.size() - ecrit);
    if (n < 0) {
      if (errno == EINTR) continue;
      const std::string pourquoi = std::strerror(errno);
      ::close(fd);
      return echec(pourquoi);
    }
    ecrit += static_cast<std::size_t>(n);
  }
  const bool synchronise = ::fsync(fd) == 0;
  // errno is saved here because close can overwrite it. When fsync failed, its error is the one
  // reported; otherwise the error comes from close.
  const int erreurSynchro = errno;
  if (::close(fd) != 0 || !synchronise) return echec(std::strerror(synchronise ? errno : erreurSynchro));
  return temporaire;
}

}  // namespace

bool EcritFichierSur(const std::string& chemin, const std::string& octets, std::string* erreur) {
  const std::string cible = CibleReelle(CheminEcriture(chemin));
  const auto temporaire = EcritTemporaire(cible, octets, erreur);
  if (!temporaire) return false;
  // rename replaces the target in one step. On failure the temporary file is removed and the
  // target is left untouched.
  if (std::rename(temporaire->c_str(), cible.c_str()) != 0) {
    if (erreur) *erreur = std::strerror(errno);
    std::error_code ec;
    fs::remove(fs::path(*temporaire), ec);
    return false;
  }
  SynchroniseDossier(DossierDe(cible));
  return true;
}

bool EcritFichiersSurs(const std::vector<FichierAEcrire>& fichiers, std::string* cheminEchec, std::string* erreur) {
  std::vector<std::pair<std::string, std::string>> prets;  // temporary file, target
  const auto nettoie = [&] {
    for (const auto& [temporaire, cible] : prets) {
      std::error_code ec;
      fs::remove(fs::path(temporaire), ec);
    }
  };
  for (const FichierAEcrire& f : fichiers) {
    const std::string cible = CibleReelle(CheminEcriture(f.chemin));
    // A folder in a file's place would fail its rename after earlier files were replaced.
    std::error_code ec;
    // Every check and every temporary file comes before any rename. A failure in this loop
    // therefore leaves all targets as they were.
    if (fs::is_directory(fs::path(cible), ec)) {
      if (erreur) *erreur = std::strerror(EISDIR);
      if (cheminEchec) *cheminEchec = f.chemin;
      nettoie();
      return false;
    }
    const auto temporaire = EcritTemporaire(cible, f.octets, erreur);
    if (!temporaire) {
      if (cheminEchec) *cheminEchec = f.chemin;
      nettoie();
      return false;
    }
    prets.emplace_back(*temporaire, cible);
  }
  // Renames go in input order, so prets[i] matches fichiers[i]. If the second of three renames
  // fails, the first file is already new. Its entry is erased, since that temporary file no longer
  // exists, and the temporary files of the second and third are removed.
  for (std::size_t i = 0; i < prets.size(); ++i) {
    if (std::rename(prets[i].first.c_str(), prets[i].second.c_str()) != 0) {
      if (erreur) *erreur = std::strerror(errno);
      if (cheminEchec) *cheminEchec = fichiers[i].chemin;
      prets.erase(prets.begin(), prets.begin() + static_cast<std::ptrdiff_t>(i));
      nettoie();
      return false;
    }
  }
  // A folder is synced once per file written in it, so it may be synced several times.
  for (const auto& [temporaire, cible] : prets) SynchroniseDossier(DossierDe(cible));
  return true;
}

bool EcritFichier(Hote& hote, const std::string& chemin, const std::string& octets) {
  std::string pourquoi;
  if (EcritFichierSur(chemin, octets, &pourquoi)) return true;
  // The reason for the failure goes on a second line after "\r".
  hote.Message("Erreur lors de l'écriture du fichier " + chemin + "\r" + pourquoi, "Erreur",
               Icone::Critique);
  return false;
}

// A file that cannot be found counts as deleted. Otherwise the result is true only when remove
// reported no error.
bool SupprimeFichier(const std::string& chemin) {
  const auto trouve = TrouveFichier(chemin);
  if (!trouve) return true;
  std::error_code ec;
  fs::remove(fs::path(*trouve), ec);
  return !ec;
}

}  // namespace quelor

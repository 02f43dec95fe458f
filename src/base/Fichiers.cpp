#include "base/Fichiers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>
#include <utility>

#include "base/Hote.h"
#include "base/Procedures.h"

namespace fs = std::filesystem;

namespace quelor {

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

// A hidden name beside the file that no file is likely to hold.
std::string NomVoisin(const std::string& cible, const std::string& suffixe) {
  std::random_device alea;
  return DossierDe(cible) + "." + NomDe(cible) + suffixe + std::to_string(alea() % 1000000);
}

// Where the bytes go: through symbolic links to the file they name, so that the link stays a link.
std::string CibleReelle(const std::string& chemin) {
  fs::path p(chemin);
  std::error_code ec;
  for (int liens = 0; liens < 40 && fs::is_symlink(fs::symlink_status(p, ec)); ++liens) {
    const fs::path vers = fs::read_symlink(p, ec);
    if (ec) break;
    p = vers.is_absolute() ? vers : p.parent_path() / vers;
  }
  return p.lexically_normal().string();
}

// Why a file that is there may not be replaced, or nothing. The rename that puts the new file in
// place needs only the folder's permission: a file its owner made read-only would be replaced
// without a word.
std::optional<std::string> Protege(const std::string& cible) {
  if (::access(cible.c_str(), W_OK) == 0 || errno == ENOENT) return std::nullopt;
  return std::strerror(errno);
}

// Makes a rename in that folder survive a crash; a file system that cannot sync a folder keeps it
// as the rename left it.
void SynchroniseDossier(const std::string& dossier) {
  const int fd = ::open(dossier.empty() ? "." : dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes the bytes to a new temporary file beside `cible`, synced to disk. Its path, or nothing
// with `erreur` saying why.
std::optional<std::string> EcritTemporaire(const std::string& cible, const std::string& octets, std::string* erreur) {
  const std::string temporaire = NomVoisin(cible, ".tmp");
  const auto echec = [&](const std::string& pourquoi) -> std::optional<std::string> {
    if (erreur) *erreur = pourquoi;
    std::error_code ec;
    fs::remove(fs::path(temporaire), ec);
    return std::nullopt;
  };
  const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return echec(std::strerror(errno));
  // The file replaced keeps its permissions; a new one gets those the user's umask gives.
  struct stat ancien {};
  if (::stat(cible.c_str(), &ancien) == 0 && S_ISREG(ancien.st_mode) &&
      ::fchmod(fd, ancien.st_mode & 07777) != 0) {
    const std::string pourquoi = std::strerror(errno);
    ::close(fd);
    return echec(pourquoi);
  }
  std::size_t ecrit = 0;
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
  const int erreurSynchro = errno;
  if (::close(fd) != 0 || !synchronise) return echec(std::strerror(synchronise ? errno : erreurSynchro));
  return temporaire;
}

}  // namespace

bool EcritFichierSur(const std::string& chemin, const std::string& octets, std::string* erreur) {
  const std::string cible = CibleReelle(CheminEcriture(chemin));
  if (const auto pourquoi = Protege(cible)) {
    if (erreur) *erreur = *pourquoi;
    return false;
  }
  const auto temporaire = EcritTemporaire(cible, octets, erreur);
  if (!temporaire) return false;
  if (AppelsDesEcritures().renomme(temporaire->c_str(), cible.c_str()) != 0) {
    if (erreur) *erreur = std::strerror(errno);
    std::error_code ec;
    fs::remove(fs::path(*temporaire), ec);
    return false;
  }
  SynchroniseDossier(DossierDe(cible));
  return true;
}

bool EcritFichiersSurs(const std::vector<FichierAEcrire>& fichiers, std::string* cheminEchec, std::string* erreur) {
  struct Place {
    std::string temporaire, cible;
    std::string ancien;  // the old file's second name until the new ones are all in place
    bool lie = false;    // that name is a hard link: the old file is still at `cible` too
    bool existait = false;
    bool placee = false;  // the new file is at `cible`
  };
  std::vector<Place> places;
  const auto retire = [](const std::string& chemin) {
    std::error_code ec;
    fs::remove(fs::path(chemin), ec);
  };
  const auto echec = [&](std::size_t i, const std::string& pourquoi) {
    for (const Place& p : places)
      if (!p.placee) retire(p.temporaire);
    if (cheminEchec) *cheminEchec = fichiers[i].chemin;
    if (erreur) *erreur = pourquoi;
    return false;
  };
  for (std::size_t i = 0; i < fichiers.size(); ++i) {
    const std::string cible = CibleReelle(CheminEcriture(fichiers[i].chemin));
    // A folder in a file's place, or a file the user may not write, fails the set before any old
    // file steps aside.
    std::error_code ec;
    if (fs::is_directory(fs::path(cible), ec)) return echec(i, std::strerror(EISDIR));
    if (const auto protege = Protege(cible)) return echec(i, *protege);
    std::string pourquoi;
    const auto temporaire = EcritTemporaire(cible, fichiers[i].octets, &pourquoi);
    if (!temporaire) return echec(i, pourquoi);
    places.push_back({*temporaire, cible, {}, false, false, false});
  }
  // Each old file keeps a second name while its new one takes its place, so that a failure at any
  // step can put every old file back: a hard link where the drive has them (the old file stays in
  // place until the new one replaces it in one rename), else a rename aside, which every drive
  // allows.
  const AppelsEcriture& appels = AppelsDesEcritures();
  std::size_t i = 0;
  int code = 0;
  for (; i < places.size(); ++i) {
    Place& p = places[i];
    std::error_code ec;
    p.existait = fs::exists(fs::symlink_status(fs::path(p.cible), ec));
    if (p.existait) {
      const std::string ancien = NomVoisin(p.cible, ".ancien");
      if (appels.lie(p.cible.c_str(), ancien.c_str()) == 0) {
        p.lie = true;
      } else if (appels.renomme(p.cible.c_str(), ancien.c_str()) != 0) {
        code = errno;
        break;
      }
      p.ancien = ancien;
    }
    if (appels.renomme(p.temporaire.c_str(), p.cible.c_str()) != 0) {
      code = errno;
      break;
    }
    p.placee = true;
  }
  if (i == places.size()) {
    for (const Place& p : places) {
      if (!p.ancien.empty()) retire(p.ancien);
      SynchroniseDossier(DossierDe(p.cible));
    }
    return true;
  }
  // Back to the old files, the last one first. An old file whose way back fails keeps its second
  // name rather than being lost.
  for (std::size_t j = i + 1; j-- > 0;) {
    const Place& p = places[j];
    if (!p.ancien.empty()) {
      if (p.lie && !p.placee)
        retire(p.ancien);  // the old file never left its place
      else
        appels.renomme(p.ancien.c_str(), p.cible.c_str());
    } else if (!p.existait && p.placee) {
      retire(p.cible);
    }
  }
  return echec(i, std::strerror(code));
}

AppelsEcriture& AppelsDesEcritures() {
  static AppelsEcriture appels{::rename, ::link};
  return appels;
}

bool EcritFichier(Hote& hote, const std::string& chemin, const std::string& octets) {
  std::string pourquoi;
  if (EcritFichierSur(chemin, octets, &pourquoi)) return true;
  hote.Message("Erreur lors de l'écriture du fichier " + chemin + "\r" + pourquoi, "Erreur",
               Icone::Critique);
  return false;
}

bool SupprimeFichier(const std::string& chemin) {
  const auto trouve = TrouveFichier(chemin);
  if (!trouve) return true;
  std::error_code ec;
  fs::remove(fs::path(*trouve), ec);
  return !ec;
}

}  // namespace quelor

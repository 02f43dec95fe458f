/*
 * Path pieces, lookup of files whatever the case of their names, checks on user-given names, dates
 * and trimming of spaces, on '/'-separated paths. TrouveFichier settles case differences on disk;
 * FichierExiste and CheminEcriture both go through it, so a reader and a writer of one name reach
 * the same file.
 */
#include "base/Procedures.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/Cp1252.h"

namespace fs = std::filesystem;

namespace quelor {

std::string AjouteBackslash(std::string_view chemin) {
  std::string r(chemin);
  // An empty path becomes "/".
  if (r.empty() || r.back() != kSeparateur) r += kSeparateur;
  return r;
}

std::string DossierDe(std::string_view chemin) {
  const auto p = chemin.rfind(kSeparateur);
  return p == std::string_view::npos ? std::string() : std::string(chemin.substr(0, p + 1));
}

std::string NomDe(std::string_view chemin) {
  const auto p = chemin.rfind(kSeparateur);
  return std::string(p == std::string_view::npos ? chemin : chemin.substr(p + 1));
}

std::optional<std::string> TrouveFichier(const std::string& chemin) {
  if (chemin.empty()) return std::nullopt;
  std::error_code ec;
  // A name existing exactly as written comes back as given, with no folder scan.
  if (fs::is_regular_file(fs::path(chemin), ec)) return chemin;
  const std::string dossier = DossierDe(chemin);
  const std::string nom = Minuscules(NomDe(chemin));
  if (nom.empty()) return std::nullopt;
  // With no folder in the path, the current folder is scanned and a match comes back as a bare
  // name.
  const fs::path d = fs::path(dossier.empty() ? std::string(".") : dossier);
  fs::directory_iterator it(d, ec);
  if (ec) return std::nullopt;
  for (const auto& entree : it) {
    std::error_code e2;
    if (!entree.is_regular_file(e2)) continue;
    const std::string n = entree.path().filename().string();
    // The first entry whose lowered name matches wins; when several names differ only in case,
    // which one comes first depends on the directory's order.
    if (Minuscules(n) == nom) return dossier + n;
  }
  return std::nullopt;
}

bool FichierExiste(const std::string& chemin) { return TrouveFichier(chemin).has_value(); }

std::string CheminEcriture(const std::string& chemin) {
  const auto existant = TrouveFichier(chemin);
  return existant ? *existant : chemin;
}

bool NomInterdit(std::string_view nom) {
  static const std::u32string kInterdits = U"\\><,?;.:/!§*£µ'¤(°+-~{}()[]|`^@=èêéëçàäâüûùîïöô\"";
  for (char32_t c : VersU32(nom)) {
    if (kInterdits.find(c) != std::u32string::npos) return true;
    // Besides the listed characters, C0 controls, DEL and the C1 range are refused, and so is any
    // character cp1252 cannot hold; an empty name passes.
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || !TenuEnCp1252(c)) return true;
  }
  return false;
}

std::string DateJour(const std::tm& date) {
  char tampon[48];
  // tm_mon counts from 0 and tm_year from 1900, hence the offsets; the buffer has room for any int
  // in each field.
  std::snprintf(tampon, sizeof tampon, "%02d.%02d.%04d", date.tm_mday, date.tm_mon + 1,
                date.tm_year + 1900);
  return tampon;
}

std::string DateJour() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return DateJour(local);
}

std::string TrimGauche(std::string_view t) {
  std::size_t d = 0;
  while (d < t.size() && t[d] == ' ') ++d;
  return std::string(t.substr(d));
}

std::string Trim(std::string_view t) {
  // Only the space is trimmed; tabs stay.
  std::size_t d = 0, f = t.size();
  while (d < f && t[d] == ' ') ++d;
  while (f > d && t[f - 1] == ' ') --f;
  return std::string(t.substr(d, f - d));
}

}  // namespace quelor

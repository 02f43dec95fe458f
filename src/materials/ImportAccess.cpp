/*
 * Recognises an older Access base by the signature in its header and turns the CSV text of an
 * export of its table into material records. The bytes are taken as UTF-8 when well formed and as
 * cp1252 otherwise. They are then parsed strictly and matched to the fourteen fields by header
 * name.
 */
#include "materials/ImportAccess.h"

#include <array>
#include <fstream>

#include "base/Cp1252.h"
#include "base/Procedures.h"

namespace quelor {
namespace {

// Checks structure only: lead bytes C2 to DF, E0 to EF and F0 to F4 announce one, two or three
// continuation bytes of the form 10xxxxxx, and any other byte from 80 up fails. A lone E9 followed
// by a comma fails, so such a text is read as cp1252.
bool Utf8Valide(std::string_view t) {
  for (std::size_t i = 0; i < t.size();) {
    const auto c = static_cast<unsigned char>(t[i]);
    std::size_t suite = 0;
    if (c >= 0xC2 && c <= 0xDF)
      suite = 1;
    else if (c >= 0xE0 && c <= 0xEF)
      suite = 2;
    else if (c >= 0xF0 && c <= 0xF4)
      suite = 3;
    else if (c >= 0x80)
      return false;
    // The announced bytes would run past the end, as with E9 as the last byte of the text.
    if (i + suite >= t.size() && suite > 0) return false;
    for (std::size_t k = 1; k <= suite; ++k)
      if ((static_cast<unsigned char>(t[i + k]) >> 6) != 0x2) return false;
    i += suite + 1;
  }
  return true;
}

}  // namespace

bool EstBaseAccess(const std::string& chemin) {
  const auto trouve = TrouveFichier(chemin);
  if (!trouve) return false;
  std::ifstream f(*trouve, std::ios::binary);
  std::array<char, 19> tete{};
  if (!f.read(tete.data(), static_cast<std::streamsize>(tete.size()))) return false;
  const std::string_view signature(tete.data() + 4, 15);
  return signature == "Standard Jet DB" || signature == "Standard ACE DB";
}

std::optional<std::vector<std::vector<std::string>>> LitCsv(std::string_view t) {
  std::vector<std::vector<std::string>> lignes;
  std::vector<std::string> ligne;
  std::string champ;
  std::size_t i = 0;
  const std::size_t n = t.size();
  while (i < n) {
    // One field, at the start of a record or after a comma.
    champ.clear();
    if (t[i] == '"') {
      ++i;
      for (;;) {
        if (i >= n) return std::nullopt;  // never closed
        if (t[i] == '"') {
          if (i + 1 < n && t[i + 1] == '"') {
            champ += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        champ += t[i++];
      }
    } else {
      while (i < n && t[i] != ',' && t[i] != '\n' && t[i] != '\r') {
        if (t[i] == '"') return std::nullopt;  // a quote inside an unquoted field
        champ += t[i++];
      }
    }
    ligne.push_back(champ);
    if (i >= n) break;
    if (t[i] == ',') {
      ++i;
      // "a," at the end of the text gives the record [a, empty]; without this the last empty field
      // would be lost.
      if (i >= n) ligne.emplace_back();  // a last empty field
      continue;
    }
    if (t[i] == '\r') {
      if (i + 1 >= n || t[i + 1] != '\n') return std::nullopt;
      ++i;
    }
    if (t[i] != '\n') return std::nullopt;  // text after a closing quote
    ++i;
    lignes.push_back(std::move(ligne));
    ligne.clear();
  }
  // A last record with no line break is kept; a text ending with a line break adds no empty
  // record.
  if (!ligne.empty()) lignes.push_back(std::move(ligne));
  return lignes;
}

std::optional<std::vector<FicheMateriau>> FichesExportees(std::string_view sortie) {
  const std::string texte = Utf8Valide(sortie) ? std::string(sortie) : DepuisCp1252(sortie);
  const auto lignes = LitCsv(texte);
  if (!lignes || lignes->empty()) return std::nullopt;
  const std::vector<std::string>& tete = lignes->front();
  std::array<std::size_t, kNbChampsMateriau> colonne{};
  for (std::size_t k = 0; k < colonne.size(); ++k) {
    const std::string nom = Minuscules(ChampsMateriau()[k].nom);
    std::size_t j = 0;
    while (j < tete.size() && Minuscules(Trim(tete[j])) != nom) ++j;
    // Extra columns are allowed; the first header cell whose trimmed, lowered name matches is the
    // one used.
    if (j == tete.size()) return std::nullopt;
    colonne[k] = j;
  }
  std::vector<FicheMateriau> fiches;
  for (std::size_t l = 1; l < lignes->size(); ++l) {
    const std::vector<std::string>& ligne = (*lignes)[l];
    // A blank line in the export reads as a one-field record and so refuses the whole export. A
    // header with no record gives an empty list.
    if (ligne.size() != tete.size()) return std::nullopt;
    FicheMateriau f;
    for (std::size_t k = 0; k < colonne.size(); ++k) f[k] = ligne[colonne[k]];
    fiches.push_back(CoupeFiche(f));
  }
  return fiches;
}

}  // namespace quelor

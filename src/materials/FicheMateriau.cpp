/*
 * Describes once the fourteen fields of a material record, in the order that the file writer, the
 * base and the window all index them. It also gives the helpers that cut a record to its sizes,
 * label it in the list and match it in a search.
 */
#include "modele/FicheMateriau.h"

#include "base/Cp1252.h"

namespace quelor {

// Order is a rule here: indices 0 and 1 are the free texts, then speed and feed alternate, the
// feeds also taking the point, and threading and tapping close the list with a speed alone.
const std::array<ChampMateriau, kNbChampsMateriau>& ChampsMateriau() {
  static const char* const kEntiers = "0123456789";
  static const char* const kDecimaux = "0123456789.";
  static const std::array<ChampMateriau, kNbChampsMateriau> champs = {{
      {"Type", "Type :", 150, 150, "", true},
      {"Designation", "Désignation :", 150, 150, "", true},
      {"VcEbauche", "Vc Ebauche :", 50, 5, kEntiers, false},
      {"fEbauche", "f Ebauche :", 50, 5, kDecimaux, false},
      {"VcFinition", "Vc Finition :", 50, 5, kEntiers, false},
      {"fFinition", "f Finition :", 50, 5, kDecimaux, false},
      {"VcOPmanu", "Vc Tronçonnage / Opérations manuelles :", 50, 5, kEntiers, false},
      {"fOPmanu", "f Opérations :", 50, 5, kDecimaux, false},
      {"VcPointage", "Vc Pointage :", 50, 5, kEntiers, false},
      {"fPointage", "f Pointage :", 50, 5, kDecimaux, false},
      {"VcPercage", "Vc Perçage :", 50, 5, kEntiers, false},
      {"fPercage", "f Perçage :", 50, 5, kDecimaux, false},
      {"VcFiletage", "Vc Filetage :", 50, 5, kEntiers, false},
      {"VcTaraudage", "Vc Taraudage :", 50, 5, kEntiers, false},
  }};
  return champs;
}

FicheMateriau CoupeFiche(FicheMateriau fiche) {
  for (std::size_t i = 0; i < fiche.size(); ++i) {
    const auto taille = static_cast<std::size_t>(ChampsMateriau()[i].taille);
    // Sizes count code points, not bytes: with a size of 5, "Aciér12" keeps "Aciér", the accent
    // counting as one.
    std::u32string t = VersU32(fiche[i]);
    if (t.size() > taille) fiche[i] = VersUtf8(t.substr(0, taille));
  }
  return fiche;
}

std::string TexteListe(const FicheMateriau& fiche) { return fiche[0] + " " + fiche[1]; }

// The caller passes the search text already lowered; "acierc45" finds Type "Acier" with
// Designation "C45", "acier c45" does not.
bool ContientChaine(const FicheMateriau& fiche, std::string_view chaineMinuscule) {
  // Group and designation are joined without a blank.
  return (Minuscules(fiche[0]) + Minuscules(fiche[1])).find(chaineMinuscule) != std::string::npos;
}

}  // namespace quelor

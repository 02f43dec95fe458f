#pragma once
// One record of the materials table: its fourteen text fields, what each holds and how it is typed.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quelor {

inline constexpr int kNbChampsMateriau = 14;

// The field texts in table order: Type, Designation, then the speeds and feeds.
using FicheMateriau = std::array<std::string, kNbChampsMateriau>;

struct ChampMateriau {
  const char* nom;         // column of the table `Materiaux`
  const char* etiquette;   // label in the window
  int taille;              // size of the column, in characters
  int longueurSaisie;      // what the window lets the user type
  const char* caracteres;  // the keys accepted; "" for any
  bool texte;              // Type and Designation
};

const std::array<ChampMateriau, kNbChampsMateriau>& ChampsMateriau();

// The texts cut to the sizes of their columns (in characters).
FicheMateriau CoupeFiche(FicheMateriau fiche);

// The list item of a record and the text the search looks in: group and designation.
std::string TexteListe(const FicheMateriau& fiche);
bool ContientChaine(const FicheMateriau& fiche, std::string_view chaineMinuscule);

// What the materials window keeps until the program ends: the last search and the copied record.
struct EtatMateriaux {
  std::string Chaine;  // in lower case
  int IndexRecherche = 0;
  std::int16_t FicheCopiee = 0;
  FicheMateriau Copie{};
};

}  // namespace quelor

/*
 * Turns a printer's coded properties into a report of French lines. Each Texte function looks its
 * code up in a small table of code and word pairs through Cherche and falls back to a default
 * word; paper sizes use a table indexed by position instead. RapportImprimante adds the three
 * texts, the zoom and the page only when they are present, always adds the six coded lines between
 * them, and joins the lines with CR LF.
 */
#include "utilities/RapportImprimante.h"

#include <array>
#include <utility>
#include <vector>

namespace quelor {
namespace {

// Scans the table in order and returns the word of the first pair whose code matches; with no
// match it returns the default word.
template <std::size_t N>
std::string Cherche(const std::array<std::pair<int, const char*>, N>& table, int code, const char* defaut) {
  for (const auto& [c, texte] : table)
    if (c == code) return texte;
  return defaut;
}

// Codes 12 and 13 are absent, so they read as "indéterminée", as 0 does.
constexpr std::array<std::pair<int, const char*>, 12> kAlimentations{{
    {1, "bac supérieur"},
    {2, "bac inférieur"},
    {3, "bac intermédiaire"},
    {4, "insertion manuelle"},
    {5, "chargeur d'enveloppes"},
    {6, "insertion manuelle d'enveloppes"},
    {7, "bac par défaut"},
    {8, "chargement par traction"},
    {9, "chargeur petit format"},
    {10, "chargeur grand format"},
    {11, "chargeur de grande capacité"},
    {14, "cassette"},
}};

// The index is the code minus one: code 9 gives kFormats[8], "DIN A4".
constexpr std::array<const char*, 41> kFormats{
    "US Letter",
    "US Letter Small",
    "US Tabloid",
    "US Ledger",
    "US Legal",
    "US Statement",
    "US Executive",
    "DIN A3",
    "DIN A4",
    "DIN A4 small",
    "DIN A5",
    "DIN B4",
    "DIN B5",
    "Folio",
    "Quarto",
    "10x14 pouces",
    "11x17 pouces",
    "US Note",
    "Enveloppe n°9",
    "Enveloppe n°10",
    "Enveloppe n°11",
    "Enveloppe n°12",
    "Enveloppe n°14",
    "Feuille de format C",
    "Feuille de format D",
    "Feuille de format E",
    "Enveloppe DL",
    "Enveloppe C5",
    "Enveloppe C3",
    "Enveloppe C4",
    "Enveloppe C6",
    "Enveloppe C65",
    "Enveloppe B4",
    "Enveloppe B5",
    "Enveloppe B6",
    "Enveloppe 110x230 mm",
    "Enveloppe Monarch",
    "Enveloppe 3 5/8 x 6 1/2 Zoll",
    "Papier à pliage paravent US",
    "Papier à pliage paravent standard allemand",
    "Papier à pliage paravent légal allemand",
};

// A number as the program prints it: the blank of its sign, then its digits.
std::string Imprime(int v) { return (v < 0 ? "" : " ") + std::to_string(v); }

}  // namespace

std::string TexteOrientation(int code) {
  return Cherche(std::array<std::pair<int, const char*>, 2>{{{1, "Portrait"}, {2, "Paysage"}}}, code, "indéterminée");
}

std::string TexteCouleur(int code) {
  return Cherche(std::array<std::pair<int, const char*>, 2>{{{2, "possible"}, {1, "impossible"}}}, code,
                 "indéterminée");
}

std::string TexteRectoVerso(int code) {
  return Cherche(std::array<std::pair<int, const char*>, 3>{
                     {{1, "recto"}, {2, "recto-verso, horizontale"}, {3, "recto-verso, verticale"}}},
                 code, "indéterminée");
}

std::string TexteAlimentation(int code) { return Cherche(kAlimentations, code, "indéterminée"); }

std::string TexteFormat(int code) {
  // 0, 42 to 255 and anything above 256 give "indéterminé", the masculine form, unlike the other
  // defaults.
  if (code >= 1 && code <= static_cast<int>(kFormats.size())) return kFormats[static_cast<std::size_t>(code - 1)];
  if (code == 256) return "personnalisé";
  return "indéterminé";
}

// Only -1 to -4 have words; a positive resolution such as 600 reads as the default.
std::string TexteQualite(int code) {
  return Cherche(std::array<std::pair<int, const char*>, 4>{{{-1, "qualité brouillon"},
                                                             {-2, "qualité basse"},
                                                             {-3, "qualité moyenne"},
                                                             {-4, "haute résolution"}}},
                 code, "indéterminée");
}

std::string RapportImprimante(const ProprietesImprimante& p) {
  std::vector<std::string> lignes;
  if (p.peripherique) lignes.push_back("Nom du périphérique : " + *p.peripherique);
  if (p.gestionnaire) lignes.push_back("Nom du gestionnaire : " + *p.gestionnaire);
  if (p.port) lignes.push_back("Port d'entrée-sortie: " + *p.port);
  lignes.push_back("Orientation: " + TexteOrientation(p.orientation));
  lignes.push_back("Impression couleur: " + TexteCouleur(p.couleur));
  lignes.push_back("Impression: " + TexteRectoVerso(p.rectoVerso));
  lignes.push_back("Alimentation papier: " + TexteAlimentation(p.alimentation));
  lignes.push_back("Format du papier: " + TexteFormat(p.format));
  // There is no blank after the colon, so the word follows it directly.
  lignes.push_back("Résolution:" + TexteQualite(p.qualite));
  // Imprime puts a blank before a number that is not negative, so 150 gives "Facteur
  // d'agrandissement/réduction: 150/100".
  if (p.zoom) lignes.push_back("Facteur d'agrandissement/réduction:" + Imprime(*p.zoom) + "/100");
  if (p.page) lignes.push_back("Page n°" + Imprime(*p.page));
  std::string texte;
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    // The separator goes before every line except the first, so the text never ends with CR LF.
    if (i > 0) texte += "\r\n";
    texte += lignes[i];
  }
  return texte;
}

}  // namespace quelor

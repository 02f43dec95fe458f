#pragma once
// The printer report of the general configuration: eleven items, each coded property in words.
#include <optional>
#include <string>

namespace quelor {

// The printer's properties with the codes of the printer driver interface; an item the platform
// cannot give is empty (texts, zoom, page) or 0 (codes, which then read as their default word).
struct ProprietesImprimante {
  std::optional<std::string> peripherique;
  std::optional<std::string> gestionnaire;
  std::optional<std::string> port;
  int orientation = 0;   // 1 portrait, 2 landscape
  int couleur = 0;       // 1 monochrome, 2 colour
  int rectoVerso = 0;    // 1 simplex, 2 long side, 3 short side
  int alimentation = 0;  // paper source, 1..14
  int format = 0;        // paper size, 1..41 and 256
  int qualite = 0;       // -1..-4, or a resolution
  std::optional<int> zoom;
  std::optional<int> page;
};

std::string TexteOrientation(int code);
std::string TexteCouleur(int code);
std::string TexteRectoVerso(int code);
std::string TexteAlimentation(int code);
std::string TexteFormat(int code);
std::string TexteQualite(int code);

// The report: one item a line, CR LF between lines, none after the last.
std::string RapportImprimante(const ProprietesImprimante& p);

}  // namespace quelor

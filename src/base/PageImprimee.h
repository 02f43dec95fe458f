#pragma once
// A printed page as texts and rules, in millimetres from the top-left corner of the printable area
// (x to the right, y downward): what a print draws, without a printer.
#include <string>
#include <vector>

namespace quelor {

// A text whose line has its top-left corner at (x, y).
struct TextePage {
  double x = 0;
  double y = 0;
  std::string texte;
};

// A thin straight rule.
struct TraitPage {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
};

struct PageImprimee {
  std::vector<TextePage> textes;
  std::vector<TraitPage> traits;
};

// The print font of the program's reports: "MS Sans Serif", 7 points, regular.
inline constexpr double kTaillePoliceImpression = 7.0;

}  // namespace quelor

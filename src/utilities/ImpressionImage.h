#pragma once
// The sizes of the image print `ImpIMG`: the displayed size in twips and millimetres, the proportion
// rule and where the image lands on the sheet.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelor {

inline constexpr double kTwipsParMm = 56.7;

// A picture's size on screen in twips, from pixels and the screen's logical dots per inch.
double TwipsDePixels(int pixels, double dpi);

// The size in whole millimetres (ties to even) at scale 1 : `diviseur`.
double MmAffichage(double twips, int diviseur = 1);

// The height that keeps the proportion for a width; nothing when the proportion cannot be used (a
// displayed width or height of 0 mm).
std::optional<double> HauteurProportionnelle(double largeur, float proportion);

// A margin as typed: its leading number in millimetres, in single precision ("10.5" is 10.5); an
// empty box is 0.
float Marge(std::string_view texte);

// Where the image is drawn on the printer's page, in millimetres.
struct RectangleMm {
  double x = 0;
  double y = 0;
  double largeur = 0;
  double hauteur = 0;
};
RectangleMm RectangleImpression(double largeur, double hauteur, std::string_view margeHaute,
                                std::string_view margeGauche);

// The simulation images of a folder: the files named "*.bmp" in any letter case, sorted.
std::vector<std::string> ImagesBmp(const std::string& dossier);

}  // namespace quelor

/*
 * Converts a picture's pixels to twips and then to whole millimetres, derives a height that keeps
 * a proportion, and places the image on the page from the two typed margins.
 */
#include "utilities/ImpressionImage.h"

#include <cmath>

#include "base/Nombres.h"
#include "utilities/OperationsFichiers.h"

namespace quelor {

// With 1440 twips per inch, 100 pixels at 96 dpi gives 1500 twips; a dpi of zero or below gives 0
// instead of a division by zero.
double TwipsDePixels(int pixels, double dpi) { return dpi > 0 ? pixels * 1440.0 / dpi : 0; }

double MmAffichage(double twips, int diviseur) {
  return ArrondiPair(twips / kTwipsParMm / (diviseur > 0 ? diviseur : 1));
}

std::optional<double> HauteurProportionnelle(double largeur, float proportion) {
  // The negated comparison also rejects NaN.
  if (!(proportion > 0) || !std::isfinite(proportion)) return std::nullopt;
  return ArrondiPair(largeur / static_cast<double>(proportion));
}

float Marge(std::string_view texte) { return static_cast<float>(ValeurTexte(texte)); }

RectangleMm RectangleImpression(double largeur, double hauteur, std::string_view margeHaute,
                                std::string_view margeGauche) {
  return {Marge(margeGauche), Marge(margeHaute), largeur, hauteur};
}

std::vector<std::string> ImagesBmp(const std::string& dossier) { return FichiersDossier(dossier, "*.bmp"); }

}  // namespace quelor

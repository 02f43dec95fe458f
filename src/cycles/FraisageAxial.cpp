#include "cycles/FraisageAxial.h"

#include <cmath>

#include "base/Nombres.h"
#include "modele/CycleCourant.h"

namespace quelor {

std::optional<float> CalculAngleApproche(float diamPiece, float diamOutil, float garde, float xPoint, float yPoint) {
  if (diamPiece == 0) return 0.0f;
  // The radii, the side, the sine, the angle and its product by 180 are held as singles, as the
  // program stores them; the sums in between are not.
  const float rayonPiece = diamPiece / 2;
  const float rayonOutil = diamOutil / 2;
  const double l = static_cast<double>(rayonPiece) + rayonOutil + garde;
  const double diviseur = static_cast<double>(garde) + rayonPiece + rayonOutil;
  const double x = static_cast<double>(xPoint) + rayonOutil;
  if (!std::isfinite(l) || !std::isfinite(diviseur) || !std::isfinite(x) || diviseur == 0) return std::nullopt;
  const double carre = l * l - x * x;
  // The mill's circle around the part does not reach the point's X.
  if (!(carre >= 0)) return std::nullopt;
  const float cote = static_cast<float>(std::sqrt(carre));
  const float s = static_cast<float>(cote / diviseur);
  if (!std::isfinite(s)) return std::nullopt;
  // The arcsine is taken as atan(s / sqrt(1 - s^2)): s = 1 divides by zero, beyond there is no root.
  const double reste = 1.0 - static_cast<double>(s) * s;
  if (!(reste > 0)) return std::nullopt;
  const float radians = static_cast<float>(std::atan(static_cast<double>(s) / std::sqrt(reste)));
  const float produit = radians * 180;
  // The program's own constant, not pi to full precision.
  const float degres = static_cast<float>(static_cast<double>(produit) / 3.14159265);
  if (!std::isfinite(degres)) return std::nullopt;
  const double milliemes =
      yPoint >= 0 ? ArrondiPair(static_cast<double>(degres) * 1000) : -ArrondiPair((360 - static_cast<double>(degres)) * 1000);
  float angle = static_cast<float>(milliemes / 1000);
  if (angle == 0) angle = 0;  // no negative zero in the file
  return angle;
}

bool AngleApprocheCycle(CycleCourant& c) {
  const auto angle = CalculAngleApproche(c.DiamPiece, c.DiamOutil, c.GardeFraisage, c.XPremierPoint, c.ZPremierPoint);
  if (!angle) return false;
  c.AngleApproche = *angle;
  return true;
}

}  // namespace quelor

#include "cycles/FraisageAxial.h"

#include <cmath>

#include "generation/TexteNombre.h"
#include "project/CycleCourant.h"

namespace quelor {

std::optional<float> CalculAngleApproche(float diamPiece, float diamOutil, float garde, float xPoint, float yPoint) {
  if (diamPiece == 0) return 0.0f;
  // Every intermediate result is held as a single, as the program stores it.
  const float rayonPiece = diamPiece / 2;
  const float rayonOutil = diamOutil / 2;
  const float l = rayonPiece + rayonOutil + garde;
  const float diviseur = garde + rayonPiece + rayonOutil;
  if (!std::isfinite(l) || !std::isfinite(diviseur) || diviseur == 0) return std::nullopt;
  const float x = xPoint + rayonOutil;
  if (!std::isfinite(x)) return std::nullopt;
  const double carre = static_cast<double>(l) * l - static_cast<double>(x) * x;
  // The mill's circle around the part does not reach the point's X.
  if (!(carre >= 0)) return std::nullopt;
  const float cote = static_cast<float>(std::sqrt(carre));
  const float s = cote / diviseur;
  if (!std::isfinite(s)) return std::nullopt;
  // The arcsine is taken as atan(s / sqrt(1 - s^2)): s = 1 divides by zero, beyond there is no root.
  const double reste = 1.0 - static_cast<double>(s) * s;
  if (!(reste > 0)) return std::nullopt;
  const float radians = static_cast<float>(std::atan(static_cast<double>(s) / std::sqrt(reste)));
  const float produit = radians * 180;
  // The program's own constant, not pi to full precision.
  const float degres = static_cast<float>(static_cast<double>(produit) / 3.14159265);
  if (!std::isfinite(degres)) return std::nullopt;
  float angle = yPoint >= 0 ? ArrondiMillieme(degres) : -ArrondiMillieme(360 - degres);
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

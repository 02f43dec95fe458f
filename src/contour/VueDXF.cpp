/*
 * Draws the parsed DXF entities on a drawing surface and keeps the viewer's visible window.
 * DessineDXF draws entities 1 to NbEntites: an 'L' entity is drawn as one line, and every other
 * entity as an arc made of chords. CadrageDXF gives the first window, the zoom functions scale it
 * about the origin and the shift functions move it by 5 mm. The window functions only change a
 * FenetreVue; nothing here redraws. TexteCurseur formats a cursor coordinate to the hundredth.
 */
#include "contour/VueDXF.h"

#include <algorithm>
#include <cmath>
#include <charconv>

#include "base/Nombres.h"
#include "base/Surface.h"

namespace quelor {
namespace {

// Used only to turn the arc angles from degrees into radians.
constexpr double kPi = 3.141592653589;

// Brings any angle into [0, 360). For example, -90 gives 270 and 450 gives 90. The last check
// handles angles below -360: -450 becomes -90 after adding 360, fmod leaves it at -90, and the
// result is 270.
double Degres360(double angle) {
  if (angle < 0) angle += 360;
  angle = std::fmod(angle, 360.0);
  return angle < 0 ? angle + 360 : angle;
}

}  // namespace

void DessineDXF(Surface& surface, const ElementsDXF& elements) {
  surface.Ligne(0, 0, 10, 0, kBlanc);
  surface.Ligne(0, 0, 0, 10, kBlanc);
  for (int i = 1; i <= elements.NbEntites; ++i) {
    const EntiteDXF& e = elements.entites[static_cast<std::size_t>(i)];
    if (e.TypeEntite == 'L') {
      surface.Ligne(e.X1, e.Y1, e.X2, e.Y2, kJaune);
      continue;
    }
    // For an arc, X1 and Y1 are the centre and Rayon the radius, while X2 and Y2 hold the start
    // and end angles in degrees.
    const double debut = Degres360(e.X2);
    double fin = Degres360(e.Y2);
    // An arc from 0 to 360 degrees is a whole circle, not nothing.
    if (fin < debut || (fin == debut && e.X2 != e.Y2)) fin += 360;
    // Two chords per degree, and at least one: a 90 degree arc gets 180 chords, a full circle 720.
    const int n = std::max(1, static_cast<int>(std::ceil((fin - debut) * 2)));
    const double cx = e.X1, cy = e.Y1, r = e.Rayon;
    double xa = cx + r * std::cos(debut * kPi / 180), ya = cy + r * std::sin(debut * kPi / 180);
    // Each chord starts where the previous one ended, so the arc has no gaps.
    for (int k = 1; k <= n; ++k) {
      const double a = (debut + (fin - debut) * k / n) * kPi / 180;
      const double xb = cx + r * std::cos(a), yb = cy + r * std::sin(a);
      surface.Ligne(xa, ya, xb, yb, kJaune);
      xa = xb;
      ya = yb;
    }
  }
}

FenetreVue CadrageDXF(double largeur, double hauteur) {
  const float w = static_cast<float>(largeur);
  const float h = static_cast<float>(hauteur);
  FenetreVue f;
  // The window spans the surface size over 50 across and over 53.17106 down, centred on the origin
  // with Y1 positive. For a 10000 by 5000 surface this gives X from -200 to 200 and Y from about
  // 94.04 down to -94.04.
  f.VueX1 = -w / 50.0f;
  f.VueX2 = w / 50.0f;
  f.VueY1 = static_cast<float>(static_cast<double>(h) / 53.17106);
  f.VueY2 = static_cast<float>(-static_cast<double>(h) / 53.17106);
  return f;
}

void ZoomPlus(FenetreVue& f) {
  // Dividing all four bounds by 1.333 keeps the origin fixed and enlarges the drawing. For
  // example, X from -200 to 200 becomes about -150.04 to 150.04.
  for (float* v : {&f.VueX1, &f.VueY1, &f.VueX2, &f.VueY2}) *v = static_cast<float>(static_cast<double>(*v) / 1.333);
}

void ZoomMoins(FenetreVue& f) {
  for (float* v : {&f.VueX1, &f.VueY1, &f.VueX2, &f.VueY2}) *v = static_cast<float>(static_cast<double>(*v) * 1.333);
}

void DecaleVueGauche(FenetreVue& f) {
  // Moving the window 5 mm to the right makes the drawing appear 5 mm further left.
  f.VueX1 += 5.0f;
  f.VueX2 += 5.0f;
}

void DecaleVueDroite(FenetreVue& f) {
  f.VueX1 -= 5.0f;
  f.VueX2 -= 5.0f;
}

void DecaleVueHaut(FenetreVue& f) {
  // Lowering both Y bounds by 5 mm makes the drawing appear 5 mm higher.
  f.VueY1 -= 5.0f;
  f.VueY2 -= 5.0f;
}

void DecaleVueBas(FenetreVue& f) {
  f.VueY1 += 5.0f;
  f.VueY2 += 5.0f;
}

std::optional<std::string> TexteCurseur(double v, char separateur) {
  if (!std::isfinite(v)) return std::nullopt;
  // Scaling before rounding gives whole hundredths: 12.5 becomes 1250 and -0.25 becomes -25. A
  // value large enough to overflow becomes infinite and is rejected by the next check.
  const double centiemes = ArrondiPair(v * 100.0);
  if (!std::isfinite(centiemes)) return std::nullopt;
  if (centiemes == 0) return std::string("0");
  const bool negatif = centiemes < 0;
  // Whole hundredths: the digits, then the point two places from the right.
  char tampon[400];
  // The value is whole and non-zero here, so fixed format with no decimals writes just its digits.
  // 400 characters hold the 309 digits of the largest finite double.
  const auto r = std::to_chars(tampon, tampon + sizeof tampon, std::fabs(centiemes), std::chars_format::fixed, 0);
  std::string chiffres(tampon, r.ptr);
  while (chiffres.size() < 3) chiffres.insert(chiffres.begin(), '0');
  // Padding to three digits keeps one integer digit: 25 becomes 025, which splits into 0 and 25,
  // so -0.25 prints as -0.25.
  std::string entier = chiffres.substr(0, chiffres.size() - 2);
  // The last two digits are the hundredths, and their trailing zeros are then dropped. 1250 splits
  // into 12 and 50, then 5, giving 12.5; 30000 splits into 300 and 00, leaving nothing, so no
  // separator is written.
  std::string decimales = chiffres.substr(chiffres.size() - 2);
  while (!decimales.empty() && decimales.back() == '0') decimales.pop_back();
  std::string t = negatif ? "-" : "";
  t += entier;
  if (!decimales.empty()) t += separateur + decimales;
  return t;
}

}  // namespace quelor

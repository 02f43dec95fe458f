/*
 * Turns numbers into text. Floating values go through std::to_chars in general form with 7 or 15
 * significant digits, then get an uppercase exponent and lose their leading zero. The Point
 * variants add their suffix only to whole values printed without an exponent.
 */
#include "base/TexteNombre.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "base/Nombres.h"

namespace quelor {
namespace {

std::string Forme(double v, int chiffres) {
  // The equality also catches -0.0, so a negative zero prints "0" with no sign.
  if (v == 0.0 || std::isnan(v)) return "0";
  // to_chars writes as printf's %G does, but never with the locale's decimal comma.
  char tampon[64];
  const auto fin = std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::general, chiffres).ptr;
  std::string t(tampon, fin);
  for (char& c : t)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  // "0.5" gives ".5" and "-0.25" gives "-.25".
  if (t.rfind("0.", 0) == 0)
    t.erase(0, 1);
  else if (t.rfind("-0.", 0) == 0)
    t.erase(1, 1);
  return t;
}

bool Entier(double v) {
  // Values past the int32 maximum never count as whole: 3e9 prints with no suffix.
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<std::int32_t>::max()) return false;
  return ArrondiPair(v) == v;
}

std::string AvecSuffixe(std::string t, double v, const char* suffixe) {
  // 5.0 gives "5", then "5.0" or "5.". A float 1e7 is whole but prints "1E+07", so the exponent
  // check keeps it from becoming "1E+07.0".
  if (Entier(v) && t.find('E') == std::string::npos) t += suffixe;
  return t;
}

}  // namespace

std::string TexteNombre(float v) { return Forme(static_cast<double>(v), 7); }
std::string TexteNombre(double v) { return Forme(v, 15); }
std::string TexteNombre(int v) { return std::to_string(v); }
std::string TexteNombre(long long v) { return std::to_string(v); }

std::string TexteNombrePointZero(float v) { return AvecSuffixe(TexteNombre(v), v, ".0"); }
std::string TexteNombrePointZero(double v) { return AvecSuffixe(TexteNombre(v), v, ".0"); }
std::string TexteNombrePoint(float v) { return AvecSuffixe(TexteNombre(v), v, "."); }
std::string TexteNombrePoint(double v) { return AvecSuffixe(TexteNombre(v), v, "."); }

float ArrondiMillieme(float v) {
  // A single this large is already coarser than a thousandth: it stays as it is.
  const double mille = static_cast<double>(v) * 1000.0;
  // When the product does not fit 32 bits there is no value, and v comes back as it was.
  const auto entier = VersEntier32(mille);
  if (!entier) return v;
  return static_cast<float>(static_cast<double>(*entier) / 1000.0);
}

std::string DeuxChiffres(int k) { return k > 9 ? TexteNombre(k) : "0" + TexteNombre(k); }

}  // namespace quelor

/*
 * Formats numbers, comments and word lists for blocks. Floats are rounded to 7 significant digits
 * and doubles to 15, then written in fixed notation without trailing zeros or a leading zero.
 * AvecForme then adds the controller's decimal-point form when no point is left. TexteCommentaire
 * makes text fit inside "( )", and Mots joins words with single spaces.
 */
#include "generation/cadre/TexteNC.h"

#include <charconv>
#include <cmath>
#include <string>

#include "base/Cp1252.h"

namespace quelor {
namespace {

// The value with `chiffres` significant digits, written plainly with at most 10 decimals (every
// single at or above a ten-thousandth keeps all of its 7 digits).
std::string Plain(double v, int chiffres) {
  if (!std::isfinite(v) || v == 0.0) return "0";
  char tampon[400];
  // Rounding through the general format and reading the result back drops float noise: 0.1f gives
  // "0.1", then "0.1000000000", then ".1".
  auto r = std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::general, chiffres);
  double arrondi = 0;
  std::from_chars(tampon, r.ptr, arrondi);
  r = std::to_chars(tampon, tampon + sizeof tampon, arrondi, std::chars_format::fixed, 10);
  std::string t(tampon, r.ptr);
  while (t.back() == '0') t.pop_back();
  if (t.back() == '.') t.pop_back();
  // Values that round to zero at ten decimals, negatives included, become a plain "0".
  if (t == "0" || t == "-0") return "0";
  // "0.5" gives ".5" and "-0.25" gives "-.25".
  if (t.rfind("0.", 0) == 0)
    t.erase(0, 1);
  else if (t.rfind("-0.", 0) == 0)
    t.erase(1, 1);
  return t;
}

std::string AvecForme(std::string t, FormeNombre forme) {
  if (forme == FormeNombre::Simple || t.find('.') != std::string::npos) return t;
  // For example, "120" becomes "120.0" in the PointZero form and "120." in the other non-Simple
  // form, while ".5" is left untouched.
  return t + (forme == FormeNombre::PointZero ? ".0" : ".");
}

}  // namespace

std::string TexteNC(float v, FormeNombre forme) { return AvecForme(Plain(static_cast<double>(v), 7), forme); }
std::string TexteNC(double v, FormeNombre forme) { return AvecForme(Plain(v, 15), forme); }
std::string TexteNC(int v) { return std::to_string(v); }

std::string Mot(std::string_view adresse, float v, FormeNombre forme) {
  return std::string(adresse) + TexteNC(v, forme);
}
std::string Mot(std::string_view adresse, double v, FormeNombre forme) {
  return std::string(adresse) + TexteNC(v, forme);
}
std::string Mot(std::string_view adresse, int v) { return std::string(adresse) + TexteNC(v); }

std::string TexteCommentaire(std::string_view texte) {
  std::u32string r;
  for (char32_t c : VersU32(texte)) {
    // C0, DEL and C1 control characters are dropped; a parenthesis would end the comment early, so
    // each becomes a bracket.
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) continue;
    if (c == U'(') c = U'[';
    if (c == U')') c = U']';
    r += c;
  }
  return VersUtf8(r);
}

Mots::Mots(std::initializer_list<std::string_view> mots) {
  for (std::string_view m : mots) *this << m;
}

Mots& Mots::operator<<(std::string_view mot) {
  // The separator depends only on whether a word was already added, so a word after an empty word
  // still gets a leading space.
  if (!vide_) texte_ += ' ';
  texte_ += mot;
  vide_ = false;
  return *this;
}

Mots& Mots::Si(bool condition, std::string_view mot) {
  if (condition) *this << mot;
  return *this;
}

}  // namespace quelor

#include "calculator/CalculsMirastel.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

namespace mirastel {
namespace {

// The intermediate values, in extended precision.
using X = long double;

// Pi as the formulas have always written it; the angle Kr is converted with the true pi.
constexpr double kPiFormules = 3.1416;

// Every fault is found from the values themselves, never from a floating-point trap: the window
// must show its box and go on whatever was typed.
std::optional<float> Simple(std::optional<X> v) {
  if (!v || !std::isfinite(*v) || std::fabs(*v) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*v);
}

std::optional<double> Double(std::optional<X> v) {
  if (!v || !std::isfinite(*v) || std::fabs(*v) > std::numeric_limits<double>::max()) return std::nullopt;
  return static_cast<double>(*v);
}

std::optional<X> Divise(X a, X b) {
  if (b == 0 || !std::isfinite(a) || !std::isfinite(b)) return std::nullopt;
  return a / b;
}

// To the nearest integer, ties to even, within the 16-bit integers.
std::optional<std::int16_t> Entier16(std::optional<X> v) {
  if (!v || !std::isfinite(*v)) return std::nullopt;
  X e = std::floor(*v);
  const X reste = *v - e;
  if (reste > 0.5L || (reste == 0.5L && std::fmod(e, 2.0L) != 0)) e += 1;
  if (e < std::numeric_limits<std::int16_t>::min() || e > std::numeric_limits<std::int16_t>::max())
    return std::nullopt;
  return static_cast<std::int16_t>(e);
}

// A stored single to the hundredth: its hundredfold as a 16-bit integer, over 100.
std::optional<float> Centieme(std::optional<float> v) {
  if (!v) return std::nullopt;
  const auto cent = Entier16(static_cast<X>(*v) * 100);
  if (!cent) return std::nullopt;
  return Simple(static_cast<X>(*cent) / 100);
}

std::string Chiffres(float v) {
  if (v == 0 || std::isnan(v)) return "0";
  char tampon[64];
  const auto r = std::to_chars(tampon, tampon + sizeof tampon, static_cast<double>(v), std::chars_format::general, 7);
  std::string t(tampon, r.ptr);
  for (char& c : t)
    if (c == 'e') c = 'E';
  return t;
}

}  // namespace

std::optional<float> ValeurSaisie(std::string_view texte) {
  std::size_t i = 0;
  while (i < texte.size() && (texte[i] == ' ' || texte[i] == '\t')) ++i;
  bool negatif = false;
  if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) negatif = texte[i++] == '-';
  // from_chars would also read "inf" and "nan": only digits or a point begin a number here.
  if (i >= texte.size() || !(texte[i] == '.' || (texte[i] >= '0' && texte[i] <= '9'))) return 0.0f;
  double v = 0;
  const auto r = std::from_chars(texte.data() + i, texte.data() + texte.size(), v, std::chars_format::general);
  if (r.ec == std::errc::invalid_argument) return 0.0f;
  if (r.ec == std::errc::result_out_of_range) return std::nullopt;
  if (negatif) v = -v;
  return Simple(v);
}

std::optional<std::int16_t> VitesseCoupe(std::string_view d, std::string_view n) {
  const auto vd = ValeurSaisie(d);
  const auto vn = ValeurSaisie(n);
  if (!vd || !vn) return std::nullopt;
  const auto x = Simple(X(*vd) * X(kPiFormules) * X(*vn) / 1000);
  if (!x) return std::nullopt;
  return Entier16(X(*x));
}

std::optional<std::int16_t> FrequenceRotation(std::string_view vc, std::string_view d) {
  const auto vvc = ValeurSaisie(vc);
  const auto vd = ValeurSaisie(d);
  if (!vvc || !vd) return std::nullopt;
  const auto y = Simple(Divise(X(*vvc) * 1000, X(*vd) * X(kPiFormules)));
  if (!y) return std::nullopt;
  return Entier16(X(*y));
}

std::optional<float> VolumeCopeaux(std::string_view vc, std::string_view ap, std::string_view f) {
  const auto vvc = ValeurSaisie(vc);
  const auto vap = ValeurSaisie(ap);
  const auto vf = ValeurSaisie(f);
  if (!vvc || !vap || !vf) return std::nullopt;
  return Simple(X(*vap) * X(*vvc) * X(*vf));
}

std::optional<float> PuissanceAbsorbee(std::string_view vc, std::string_view ap, std::string_view f,
                                       std::string_view kc, std::string_view kr) {
  const auto vvc = ValeurSaisie(vc);
  const auto vap = ValeurSaisie(ap);
  const auto vf = ValeurSaisie(f);
  const auto vkc = ValeurSaisie(kc);
  const auto vkr = ValeurSaisie(kr);
  if (!vvc || !vap || !vf || !vkc || !vkr) return std::nullopt;
  const auto a = Double(Divise(X(*vf) * X(*vvc) * X(*vap) * X(*vkc), std::pow(X(10), 3) * 60));
  if (!a) return std::nullopt;
  // Kr is typed in degrees, as its label says.
  const X s = std::sin(X(*vkr) * std::numbers::pi_v<X> / 180);
  const auto b = Divise(X(0.4), X(*vf) * s);
  // A negative base has no real power: a Kr past 180 degrees lands here.
  if (!b || *b < 0) return std::nullopt;
  const auto c = Double(std::pow(*b, X(0.29)));
  if (!c) return std::nullopt;
  return Centieme(Simple(X(*c) * X(*a)));
}

std::optional<float> TempsCoupe(std::string_view l, std::string_view f, std::string_view n) {
  const auto vl = ValeurSaisie(l);
  const auto vf = ValeurSaisie(f);
  const auto vn = ValeurSaisie(n);
  if (!vl || !vf || !vn) return std::nullopt;
  return Centieme(Simple(Divise(X(*vl), X(*vf) * X(*vn))));
}

std::optional<float> Rugosite(std::string_view r, std::string_view f) {
  const auto vr = ValeurSaisie(r);
  const auto vf = ValeurSaisie(f);
  if (!vr || !vf) return std::nullopt;
  const auto quotient = Divise(std::pow(X(*vf), 2), X(*vr));
  if (!quotient) return std::nullopt;
  return Simple(*quotient * 125);
}

std::string TextePoint(float v) {
  std::string t = Chiffres(v);
  if (t.rfind("0.", 0) == 0)
    t.erase(0, 1);
  else if (t.rfind("-0.", 0) == 0)
    t.erase(1, 1);
  return t;
}

std::string TexteSysteme(float v, std::string_view separateur) {
  const std::string t = Chiffres(v);
  std::string s;
  for (const char c : t) {
    if (c == '.')
      s += separateur;
    else
      s += c;
  }
  return s;
}

}  // namespace mirastel

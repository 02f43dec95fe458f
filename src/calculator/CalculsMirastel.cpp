#include "calculator/CalculsMirastel.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "base/Nombres.h"
#include "base/TexteNombre.h"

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

// A stored single to the hundredth: its hundredfold as a 16-bit integer, over 100. The hundredfold
// of a single is exact in a double.
std::optional<float> Centieme(std::optional<float> v) {
  if (!v) return std::nullopt;
  const auto cent = quelor::VersEntier16(static_cast<double>(*v) * 100);
  if (!cent) return std::nullopt;
  return Simple(static_cast<X>(*cent) / 100);
}

// A stored single to the 16-bit integer, ties to even.
std::optional<std::int16_t> Entier16(std::optional<float> v) {
  if (!v) return std::nullopt;
  return quelor::VersEntier16(static_cast<double>(*v));
}

}  // namespace

std::optional<float> ValeurSaisie(std::string_view texte) { return Simple(quelor::ValeurTexte(texte)); }

std::optional<float> ValeurSaisieEntiere(std::string_view texte) { return Simple(quelor::EntierTexte(texte)); }

std::optional<std::int16_t> VitesseCoupe(std::string_view d, std::string_view n) {
  const auto vd = ValeurSaisie(d);
  const auto vn = ValeurSaisieEntiere(n);
  if (!vd || !vn) return std::nullopt;
  return Entier16(Simple(X(*vd) * X(kPiFormules) * X(*vn) / 1000));
}

std::optional<std::int16_t> FrequenceRotation(std::string_view vc, std::string_view d) {
  const auto vvc = ValeurSaisieEntiere(vc);
  const auto vd = ValeurSaisie(d);
  if (!vvc || !vd) return std::nullopt;
  return Entier16(Simple(Divise(X(*vvc) * 1000, X(*vd) * X(kPiFormules))));
}

std::optional<float> VolumeCopeaux(std::string_view vc, std::string_view ap, std::string_view f) {
  const auto vvc = ValeurSaisieEntiere(vc);
  const auto vap = ValeurSaisie(ap);
  const auto vf = ValeurSaisie(f);
  if (!vvc || !vap || !vf) return std::nullopt;
  return Simple(X(*vap) * X(*vvc) * X(*vf));
}

std::optional<float> PuissanceAbsorbee(std::string_view vc, std::string_view ap, std::string_view f,
                                       std::string_view kc, std::string_view kr) {
  const auto vvc = ValeurSaisieEntiere(vc);
  const auto vap = ValeurSaisie(ap);
  const auto vf = ValeurSaisie(f);
  const auto vkc = ValeurSaisieEntiere(kc);
  const auto vkr = ValeurSaisieEntiere(kr);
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
  const auto vn = ValeurSaisieEntiere(n);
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

std::string TextePoint(float v) { return quelor::TexteNombre(v); }

std::string TexteSysteme(float v, std::string_view separateur) {
  std::string t = quelor::TexteNombre(v);
  // The system's form keeps the zero before the point.
  if (t.rfind('.', 0) == 0)
    t.insert(0, 1, '0');
  else if (t.rfind("-.", 0) == 0)
    t.insert(1, 1, '0');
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

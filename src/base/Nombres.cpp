/*
 * Reads decimal numbers out of text and filters what a whole-number field accepts. The parsing
 * functions share one path: blanks are skipped, LongueurNombre measures the number, and Convertit
 * turns exactly that span into a double, settling magnitudes beyond a double by itself instead of
 * failing. SuiviSaisie keeps the text and selection from before each change, so Entier can locate
 * what an edit brought and pass it through FiltreEntier. A refused separator is recorded by
 * NoteRefus, and an insertion made right there, on that same text, is then refused whole. The
 * integer conversions round through ArrondiPair, ties to even.
 */
#include "base/Nombres.h"

#include <algorithm>
#include <charconv>
#include <cfenv>
#include <cmath>
#include <limits>
#include <string>

namespace quelor {
namespace {

bool Chiffre(char c) { return c >= '0' && c <= '9'; }

// Length of the longest number at the start of s (after blanks), and where it starts.
std::size_t LongueurNombre(std::string_view s, std::size_t debut) {
  // A point counts only when a digit stands on one side of it, and an exponent letter only when a
  // digit follows it or its sign; otherwise reading stops before them. Example: "-.5E+3x" gives 6,
  // "12.E" gives 3, and "-." gives 0.
  std::size_t i = debut;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t chiffres = 0;
  while (i < s.size() && Chiffre(s[i])) ++i, ++chiffres;
  if (i < s.size() && s[i] == '.') {
    std::size_t j = i + 1;
    std::size_t apres = 0;
    while (j < s.size() && Chiffre(s[j])) ++j, ++apres;
    if (chiffres + apres > 0) {
      i = j;
      chiffres += apres;
    }
  }
  // No digit at all, even with a sign or a point, means no number; callers read length 0 as
  // absence.
  if (chiffres == 0) return 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && Chiffre(s[j])) {
      while (j < s.size() && Chiffre(s[j])) ++j;
      i = j;
    }
  }
  return i - debut;
}

// The text is a number as LongueurNombre found it. from_chars reads "." whatever the process locale
// (a window program runs with the desktop's, where strtod would want ",").
double Convertit(std::string_view s) {
  // One exponent letter from here on, whatever the file wrote: "1e-400" must read as "1E-400".
  std::string t(s);
  for (char& c : t)
    if (c == 'D' || c == 'd' || c == 'e') c = 'E';
  const bool negatif = !t.empty() && t[0] == '-';
  // from_chars takes no leading '+', so either sign is skipped here and a minus is put back on the
  // result, infinity and zero included.
  const std::size_t debut = !t.empty() && (t[0] == '+' || t[0] == '-') ? 1 : 0;
  const char* premier = t.data() + debut;
  const char* dernier = t.data() + t.size();
  double v = 0.0;
  const std::errc erreur = std::from_chars(premier, dernier, v).ec;
  // On this error from_chars leaves v untouched, so the magnitude is judged from the text itself.
  if (erreur == std::errc::result_out_of_range) {
    // Beyond a double: infinity when the number's decimal magnitude is positive, else zero. The
    // exponent is read saturated, so that no text can overflow the sum below.
    constexpr long long kExposantMax = 1'000'000'000;
    long long exposant = 0;
    const char* e = std::find(premier, dernier, 'E');
    if (e != dernier) {
      const char* x = e + 1;
      const bool moins = x != dernier && *x == '-';
      if (x != dernier && (*x == '+' || *x == '-')) ++x;
      for (; x != dernier && Chiffre(*x); ++x) exposant = std::min(exposant * 10 + (*x - '0'), kExposantMax);
      if (moins) exposant = -exposant;
    }
    long long entiers = 0, zeros = 0;
    const char* c = premier;
    while (c != e && *c == '0') ++c;
    while (c != e && Chiffre(*c)) ++c, ++entiers;
    if (entiers == 0 && c != e && *c == '.')
      for (++c; c != e && *c == '0'; ++c) ++zeros;
    const bool nul = entiers == 0 && std::none_of(c, e, [](char d) { return d >= '1' && d <= '9'; });
    // grandeur is the power of ten of the first significant digit, plus one: "1E400" gives 1 + 400
    // = 401, so infinity; "0.001E-400" counts two zeros after the point, giving -2 - 400, so zero.
    // An all-zero mantissa is zero whatever its exponent.
    const long long grandeur = (entiers > 0 ? entiers : -zeros) + exposant;
    v = !nul && grandeur > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (erreur != std::errc()) {
    // Any other failure reads as 0, as an absent number does.
    v = 0.0;
  }
  return negatif ? -v : v;
}

// Only spaces and tabs count as blanks; any other whitespace stops the skip and is then read as a
// non-number.
std::size_t PasseBlancs(std::string_view s, std::size_t i) {
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  return i;
}

}  // namespace

double ValeurTexte(std::string_view texte) {
  const std::size_t debut = PasseBlancs(texte, 0);
  const std::size_t n = LongueurNombre(texte, debut);
  // A text with no leading number reads as 0, so "abc" and "" cannot be told from "0" here.
  if (n == 0) return 0.0;
  // Unlike NombreExact, the result can be infinite: "1E400" gives infinity.
  return Convertit(texte.substr(debut, n));
}

std::optional<double> NombreExact(std::string_view texte) {
  const std::size_t debut = PasseBlancs(texte, 0);
  // Nothing, or blanks only, is 0 rather than absent.
  if (debut == texte.size()) return 0.0;
  const std::size_t n = LongueurNombre(texte, debut);
  if (n == 0) return std::nullopt;
  // Anything but blanks after the number makes the whole text no number: " 12.5 " gives 12.5,
  // "12.5x" gives nothing.
  if (PasseBlancs(texte, debut + n) != texte.size()) return std::nullopt;
  const double v = Convertit(texte.substr(debut, n));
  // A magnitude beyond a double is refused here instead of becoming infinity.
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

char32_t CaractereSaisi(char32_t c, std::u32string_view caracteres) {
  // Example: for the characters "0123456789.-", a typed ',' becomes '.'; for "" or a set holding
  // both, it stays ','.
  const bool point = caracteres.find(U'.') != std::u32string_view::npos;
  const bool virgule = caracteres.find(U',') != std::u32string_view::npos;
  return c == U',' && point && !virgule ? U'.' : c;
}

// An empty set is free text, not a whole-number field.
bool ChiffresSeuls(std::u32string_view caracteres) {
  return !caracteres.empty() &&
         std::all_of(caracteres.begin(), caracteres.end(), [](char32_t c) { return c >= U'0' && c <= U'9'; });
}

SaisieEntiere FiltreEntier(std::u32string_view apporte, bool pointAutour, SeparateurEntier regle, bool suite) {
  SaisieEntiere r;
  // Continuing a refused input, anything brought is refused whole and nothing is kept.
  if (suite && !apporte.empty()) {
    r.refus = true;
    return r;
  }
  // point tracks whether the text already holds a separator, so a second one is refused. Example
  // under Arrondi with no point around: "1,2,3" keeps "1.2", refuses at the second comma and drops
  // the "3" after it.
  bool point = pointAutour;
  for (const char32_t c : apporte) {
    if (c == U'.' || c == U',') {
      if (regle == SeparateurEntier::Refuse || point) {
        r.refus = true;
        break;
      }
      point = true;
      r.garde += U'.';
    } else if (c >= U'0' && c <= U'9') {
      r.garde += c;
    }
  }
  return r;
}


void SuiviSaisie::Retient(std::u16string_view texte, std::size_t debut, std::size_t longueur) {
  avant_ = texte;
  debut_ = debut;
  longueur_ = longueur;
  // A bare cursor reported on the refused text at the refused position keeps the refusal alive;
  // any selection, other text or other position ends it.
  if (longueur > 0 || avant_ != texteRefus_ || debut != positionRefus_) refus_ = false;
}

Edition SuiviSaisie::Trouve(std::u16string_view apres) const {
  const std::u16string_view avant = avant_;
  // Fast path, where the edit replaced the retained selection. Example: "1234" with the cursor at
  // 2 becoming "12ab34" keeps the 2 units before and after, giving {2, 4}.
  if (debut_ + longueur_ <= avant.size()) {
    const std::size_t fin = avant.size() - debut_ - longueur_;
    if (apres.size() >= debut_ + fin && apres.substr(0, debut_) == avant.substr(0, debut_) &&
        apres.substr(apres.size() - fin) == avant.substr(avant.size() - fin))
      return {debut_, apres.size() - fin};
  }
  // Otherwise the longest common prefix, then the longest common suffix, limited so the two never
  // overlap in the shorter text; an erasure thus gives fin equal to debut.
  const std::size_t commun = std::min(avant.size(), apres.size());
  std::size_t debut = 0;
  while (debut < commun && avant[debut] == apres[debut]) ++debut;
  std::size_t fin = 0;
  while (fin < commun - debut && avant[avant.size() - 1 - fin] == apres[apres.size() - 1 - fin]) ++fin;
  return {debut, apres.size() - fin};
}

SuiviSaisie::EditionEntiere SuiviSaisie::Entier(std::u16string_view texte, std::size_t curseur,
                                                SeparateurEntier regle) {
  const Edition e = Trouve(texte);
  // An erasure brings nothing; the text's change ends what a refusal took.
  if (e.fin <= e.debut) return {std::u16string(texte), curseur, e.debut, 0, false};
  // The refusal carries over only to an edit starting where it was noted, on the text it was noted
  // with.
  const bool suite = refus_ && positionRefus_ == e.debut && avant_ == texteRefus_;
  // Cleared before filtering: a new refusal is recorded again only through NoteRefus.
  refus_ = false;
  const std::u16string_view gauche = texte.substr(0, e.debut), droite = texte.substr(e.fin);
  // A point already outside the edit means the edit may not add another.
  const bool pointAutour =
      gauche.find(u'.') != std::u16string_view::npos || droite.find(u'.') != std::u16string_view::npos;
  const std::u16string_view milieu = texte.substr(e.debut, e.fin - e.debut);
  // Code units one by one: half a surrogate pair is no digit, so it is dropped all the same.
  const SaisieEntiere s = FiltreEntier(std::u32string(milieu.begin(), milieu.end()), pointAutour, regle, suite);
  EditionEntiere r;
  r.texte.assign(gauche);
  for (const char32_t c : s.garde) r.texte += static_cast<char16_t>(c);
  r.texte += droite;
  r.debut = e.debut;
  r.apporte = s.garde.size();
  // The cursor follows the dropped characters: past the edit it moves back by their count, inside
  // it goes no further than the kept text. Example: ",5x" pasted after "10" with the cursor at 5,
  // under Arrondi, gives "10.5" with the cursor at 4.
  const std::size_t retires = milieu.size() - r.apporte;
  r.curseur = curseur >= e.fin ? curseur - retires : std::min(curseur, e.debut + r.apporte);
  r.refus = s.refus;
  return r;
}

void SuiviSaisie::NoteRefus(std::u16string_view texte, std::size_t curseur) {
  refus_ = true;
  texteRefus_ = texte;
  // Clamped to the text's length, the furthest an edit can start.
  positionRefus_ = std::min(curseur, texte.size());
}

double EntierTexte(std::string_view texte) { return ArrondiPair(ValeurTexte(texte)); }

std::string TexteEntierArrondi(std::string_view texte) {
  // Without a point the text is left as typed, even when it is no number.
  if (texte.find('.') == std::string_view::npos) return std::string(texte);
  const double v = EntierTexte(texte);
  // A text of digits and one point, cut to its field's length: a whole number of a few digits.
  if (!std::isfinite(v) || std::fabs(v) >= 1e15) return std::string(texte);
  // Below 1e15 the rounded value fits a long long exactly: "10.5" gives "10", "-0.4" gives "0".
  return std::to_string(static_cast<long long>(v));
}

double ArrondiPair(double v) {
  // nearbyint follows the current rounding mode, so the mode is set to nearest, ties to even, for
  // the call and restored after, leaving the caller's mode as it was.
  const int mode = std::fegetround();
  if (mode != FE_TONEAREST) std::fesetround(FE_TONEAREST);
  const double r = std::nearbyint(v);
  if (mode != FE_TONEAREST) std::fesetround(mode);
  return r;
}

std::optional<std::int16_t> VersEntier16(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  // Rounded before the range test: 32767.4 gives 32767, but 32767.5 rounds to the even 32768 and
  // gives nothing.
  const double r = ArrondiPair(v);
  if (r < std::numeric_limits<std::int16_t>::min() || r > std::numeric_limits<std::int16_t>::max())
    return std::nullopt;
  return static_cast<std::int16_t>(r);
}

std::optional<std::int32_t> VersEntier32(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  // The same rounding, then range test, for 32 bits.
  const double r = ArrondiPair(v);
  if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(r);
}

std::int16_t Entier16Borne(double v) {
  // NaN has no nearest bound and gives 0; infinities round to themselves and are held at the
  // bounds below.
  if (std::isnan(v)) return 0;
  const double r = ArrondiPair(v);
  if (r < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
  if (r > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(r);
}

}  // namespace quelor

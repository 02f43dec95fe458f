#pragma once
// The text of NC words and comments. Every number of a program goes through here, so that no word
// is ever written in exponent form and no comment can be ended early by its own text.
#include <initializer_list>
#include <string>
#include <string_view>

namespace quelor {

// How a controller writes a decimal number: plain (X20, X.5), with ".0" after a whole value
// (X20.0, X.5) or with "." after it (X20., X.5).
enum class FormeNombre { Simple, PointZero, Point };

// The number as `TexteNombre` writes it (7 significant digits for a single, 15 for a double, no
// zero before the point, no trailing zeros) but always in plain decimal notation: below a
// ten-millionth the value is rounded to 7 decimals, and a value that rounds to zero is "0" without
// a sign. The point forms add their suffix whenever the text holds no point, so a value that only
// shows as whole (20.000002) still gets its decimal point: a controller reads X20 as 20 thousandths.
std::string TexteNC(float v, FormeNombre forme = FormeNombre::Simple);
std::string TexteNC(double v, FormeNombre forme = FormeNombre::Simple);
std::string TexteNC(int v);

// An address letter followed by its value: Mot("X", 20.f, FormeNombre::PointZero) is "X20.0".
std::string Mot(std::string_view adresse, float v, FormeNombre forme = FormeNombre::Simple);
std::string Mot(std::string_view adresse, double v, FormeNombre forme = FormeNombre::Simple);
std::string Mot(std::string_view adresse, int v);

// Text that goes between the parentheses of an NC comment: control characters dropped, "(" and
// ")" turned into "[" and "]".
std::string TexteCommentaire(std::string_view texte);

// The words of one block, joined by one blank each. An empty word keeps its blank (an empty code
// of the machine configuration gives two blanks in a row); a word given with a false condition is
// left out with its blank.
class Mots {
 public:
  Mots() = default;
  Mots(std::initializer_list<std::string_view> mots);
  Mots& operator<<(std::string_view mot);
  Mots& Si(bool condition, std::string_view mot);
  const std::string& Texte() const { return texte_; }

 private:
  std::string texte_;
  bool vide_ = true;
};

}  // namespace quelor

#pragma once
// Reading numbers from text and the program's integer conversions.
#include <cstdint>
#include <optional>
#include <string_view>

namespace quelor {

// The leading number of a text, "." as the decimal point: blanks before it are skipped, then an
// optional sign, digits, a point and digits, and an exponent ("1E-05"); reading stops at the first
// character that cannot continue the number. "12.5.3" gives 12.5; "", "-" and "abc" give 0.
double ValeurTexte(std::string_view texte);

// The whole text as a number (blanks around it allowed), or nothing. An empty text is 0.
std::optional<double> NombreExact(std::string_view texte);

// The character that a field of these characters enters for one typed or pasted: the decimal comma
// (a French keyboard's, its keypad's too) is the point where the characters hold the point and not
// the comma. Any other character stays itself, and so does the comma of free text ("") or digits.
char32_t CaractereSaisi(char32_t c, std::u32string_view caracteres);

// Nearest integer, ties to even.
double ArrondiPair(double v);

// Conversions to the program's integers, ties to even; nothing when the value does not fit.
std::optional<std::int16_t> VersEntier16(double v);
std::optional<std::int32_t> VersEntier32(double v);

// Same, but a value that does not fit is held at the nearest bound (for display positions).
std::int16_t Entier16Borne(double v);

}  // namespace quelor

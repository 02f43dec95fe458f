#pragma once
// The 8-bit Windows Western code page of every text file Quelor reads and writes.
// Internally all text is UTF-8.
#include <string>
#include <string_view>

namespace quelor {

// cp1252 bytes to UTF-8. The five bytes the code page leaves undefined map to the C1 controls
// of the same value, as Windows does, so nothing is lost on a round trip.
std::string DepuisCp1252(std::string_view octets);

// UTF-8 to cp1252. A character the code page cannot hold becomes '?' and sets *perte.
std::string VersCp1252(std::string_view utf8, bool* perte = nullptr);

// True when every character of the UTF-8 text exists in cp1252.
bool TenuEnCp1252(std::string_view utf8);
bool TenuEnCp1252(char32_t c);

// UTF-8 helpers shared by the text rules.
std::u32string VersU32(std::string_view utf8);
std::string VersUtf8(std::u32string_view texte);

// Upper case as the program's names need it: ASCII and the accented Latin-1 letters ("é" gives "É").
std::string Majuscules(std::string_view utf8);
// Lower case, for comparing file names without regard to case.
std::string Minuscules(std::string_view utf8);
// The same rules for one character.
char32_t Majuscule(char32_t c);
char32_t Minuscule(char32_t c);

}  // namespace quelor

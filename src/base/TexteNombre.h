#pragma once
// The number text of every file and program.
#include <cstdint>
#include <string>

namespace quelor {

// "." as the decimal point, no zero before the point, no trailing zeros, no point for whole values;
// 7 significant digits for a single, 15 for a double; exponent form for very small or large values
// ("1E-05"). Integers give their digits.
std::string TexteNombre(float v);
std::string TexteNombre(double v);
std::string TexteNombre(int v);
std::string TexteNombre(long long v);

// TexteNombre, with ".0" (PointZero) or "." (Point) after a value that is a whole number.
std::string TexteNombrePointZero(float v);
std::string TexteNombrePointZero(double v);
std::string TexteNombrePoint(float v);
std::string TexteNombrePoint(double v);

// The stored single times 1000, to the nearest integer (ties to even), over 1000, stored as a single.
float ArrondiMillieme(float v);

// Two digits for a tool or corrector number: 7 gives "07", 12 gives "12".
std::string DeuxChiffres(int k);

}  // namespace quelor

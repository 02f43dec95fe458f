#pragma once
// One contour point and the shared array of them.
#include <array>
#include <cstdint>

namespace quelor {

struct PointContour {
  std::int16_t NumPoint = 0;
  float X = 0;
  float Z = 0;
  char LigneArc = 0;  // 'L' line, 'A' arc, 0 no point
  float Rayon = 0;
  char Sens = 0;  // 'H' clockwise, 'T' counter-clockwise, or 0
};

// Indices 0 to 51; points 1 to 50 hold the contour, point 51 stays empty and ends a full list.
using TableauPoints = std::array<PointContour, 52>;

// The points a contour has at most: the generation and the simulation never look past it.
constexpr int kPointsContour = 50;

}  // namespace quelor

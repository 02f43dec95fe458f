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

// The points a contour has at most: nothing that follows a contour looks past it.
constexpr int kPointsContour = 50;

// The points of a contour, for every user of it (generation, simulation, raw stock, the grid):
// those before the first of points 1 to 50 without a line-or-arc mark, 50 when all have one. A
// 51st record, as a copied or foreign file may hold, is no point of the contour.
int NbPointsContour(const TableauPoints& points);

// The records a contour file of these points holds, for what keeps a file as it is (a copy, the
// printed table): those before the first of points 1 to 51 without a mark, 51 when all have one.
int NbEnregistrementsContour(const TableauPoints& points);

}  // namespace quelor

#pragma once
// The printed point table of a contour as a page of texts and rules, in millimetres from the
// top-left corner of the printable area (x to the right, y downward). One page holds the whole
// table: title, headings by cycle type, the first point as row 0 and one row per point.
#include <string>
#include <vector>

#include "project/CycleCourant.h"
#include "project/PointContour.h"

namespace quelor {

// A text whose line has its top-left corner at (x, y).
struct TextePage {
  double x = 0;
  double y = 0;
  std::string texte;
};

// A thin straight rule.
struct TraitPage {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
};

struct PageTablePoints {
  std::vector<TextePage> textes;
  std::vector<TraitPage> traits;
};

// The points the table prints: the index of the first point 1..51 without a line-or-arc mark,
// minus one; 51 when all of them have one.
int CompteTablePoints(const TableauPoints& points);

// The page for `nb` points (0 to 51) of `points`, for the current cycle.
PageTablePoints MiseEnPageTablePoints(const CycleCourant& cycle, const TableauPoints& points, int nb);

// The print font: "MS Sans Serif", 7 points, regular.
inline constexpr double kTaillePoliceTable = 7.0;

}  // namespace quelor

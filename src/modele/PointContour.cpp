/*
 * Counts contour points by scanning from index 1 for the first point with no line-or-arc mark.
 */
#include "modele/PointContour.h"

#include <cstddef>

namespace quelor {
namespace {

// A gap at i gives i - 1: a missing mark at point 4 gives 3; no gap gives dernier.
int PointsAvantVide(const TableauPoints& points, int dernier) {
  for (int i = 1; i <= dernier; ++i)
    if (points[static_cast<std::size_t>(i)].LigneArc == 0) return i - 1;
  return dernier;
}

}  // namespace

int NbPointsContour(const TableauPoints& points) { return PointsAvantVide(points, kPointsContour); }

int NbEnregistrementsContour(const TableauPoints& points) {
  // size() - 1 is 51, so the spare end record is counted too.
  return PointsAvantVide(points, static_cast<int>(points.size()) - 1);
}

}  // namespace quelor

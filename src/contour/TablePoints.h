#pragma once
// The printed point table of a contour as a page of texts and rules, in millimetres from the
// top-left corner of the printable area (x to the right, y downward). One page holds the whole
// table: title, headings by cycle type, the first point as row 0 and one row per point.
#include "base/PageImprimee.h"
#include "modele/CycleCourant.h"
#include "modele/PointContour.h"

namespace quelor {

using PageTablePoints = PageImprimee;

// The points the table prints: the index of the first point 1..51 without a line-or-arc mark,
// minus one; 51 when all of them have one.
int CompteTablePoints(const TableauPoints& points);

// The page for `nb` points (0 to 51) of `points`, for the current cycle.
PageTablePoints MiseEnPageTablePoints(const CycleCourant& cycle, const TableauPoints& points, int nb);

}  // namespace quelor

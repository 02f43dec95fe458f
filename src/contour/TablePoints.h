#pragma once
// The printed point table of a contour as a page of texts and rules, in millimetres from the
// top-left corner of the printable area (x to the right, y downward). One page holds the whole
// table: title, headings by cycle type, the first point as row 0 and one row per point.
#include "base/PageImprimee.h"
#include "modele/CycleCourant.h"
#include "modele/PointContour.h"

namespace quelor {

using PageTablePoints = PageImprimee;

// The page for `nb` points (0 to 51) of `points`, for the current cycle: the table prints the
// list's records as they stand (`NbEnregistrementsContour`).
PageTablePoints MiseEnPageTablePoints(const CycleCourant& cycle, const TableauPoints& points, int nb);

}  // namespace quelor

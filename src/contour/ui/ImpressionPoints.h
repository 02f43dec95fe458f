#pragma once
// Printing the point table of the current contour.
#include "app/ui/Contexte.h"

class QPainter;

namespace quelor {

struct PageTablePoints;

// Prints the point table of `PointsContour` for the current cycle, one document per copy, on the
// printer chosen in the print dialog.
void ImprimeTablePoints(Contexte& ctx);

// Draws a page of the table on a painter whose origin is the top-left of the printable area,
// with `unitesParMm` device units to the millimetre.
void DessinePageTable(QPainter& peintre, const PageTablePoints& page, double unitesParMm);

}  // namespace quelor

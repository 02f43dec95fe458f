#pragma once
// Printing the point table of the current contour.
#include "modele/ui/Contexte.h"

namespace quelor {

// Prints the point table of `PointsContour` for the current cycle, one document per copy, on the
// printer chosen in the print dialog.
void ImprimeTablePoints(Contexte& ctx);

}  // namespace quelor

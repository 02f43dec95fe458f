#include "contour/ui/ImpressionPoints.h"

namespace quelor {

void ImprimeTablePoints(Contexte&) {}

}  // namespace quelor

#include "cycles/ui/AidePoints.h"

namespace quelor {

void AideSurLesPoints(Contexte&) {}

}  // namespace quelor

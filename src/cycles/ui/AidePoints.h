#pragma once
// The help pages on the approach, retract and first contour points.
#include "modele/ui/Contexte.h"

namespace quelor {

// Shows the first page `HelpPt` modally; the pages lead to one another.
void AideSurLesPoints(Contexte& ctx);

}  // namespace quelor

#include "contour/ui/CommandesContour.h"

#include "app/ui/Feuille1.h"

namespace quelor {

void EnregistreCommandesContour(Feuille1& feuille) { (void)feuille; }

}  // namespace quelor

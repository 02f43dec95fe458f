#include "contour/ImportDXF.h"

namespace quelor {

bool ImportDXF(EtatPartage&, Hote&) { return false; }
bool ImportDXFY(EtatPartage&, Hote&) { return false; }

}  // namespace quelor

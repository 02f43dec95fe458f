#include "cycles/ui/SaisieFraisage.h"

namespace quelor {

void SaisieFraisageAxial(Contexte&) {}
void SaisieAngleOrigine(Contexte&) {}

}  // namespace quelor

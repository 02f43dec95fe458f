#include "cycles/ui/SaisieButee.h"

namespace quelor {

void InitButeeTireBarre(Contexte&) {}
void SaisieButee(Contexte&) {}

}  // namespace quelor

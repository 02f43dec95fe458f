#include "cycles/ui/SaisieFiletage.h"

namespace quelor {

void SaisieFiletage1(Contexte&) {}
void SaisieFiletage(Contexte&) {}

}  // namespace quelor

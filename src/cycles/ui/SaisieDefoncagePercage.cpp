#include "cycles/ui/SaisieDefoncagePercage.h"

namespace quelor {

void SaisieDefoncage(Contexte&) {}
void SaisiePercage(Contexte&) {}
void SaisiePercage2(Contexte&) {}

}  // namespace quelor

#include "simulation/ui/ChoixOutil.h"

namespace quelor {

// The dialog comes with the simulation window.
void ChoixOutilCycle(Contexte&) {}

}  // namespace quelor

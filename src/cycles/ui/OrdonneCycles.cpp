#include "cycles/ui/OrdonneCycles.h"

namespace quelor {

// The order grid comes with the cycle management; until then the order in memory stands.
void OrdonneCycles(Contexte&) {}

}  // namespace quelor

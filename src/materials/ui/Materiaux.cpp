#include "materials/ui/Materiaux.h"

namespace quelor {

// The window comes with the materials database.
void AfficheMateriaux(Contexte&) {}

}  // namespace quelor

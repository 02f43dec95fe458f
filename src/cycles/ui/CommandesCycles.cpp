#include "cycles/ui/CommandesCycles.h"

#include "app/ui/Feuille1.h"

namespace quelor {

void EnregistreCommandesCycles(Feuille1& feuille) { (void)feuille; }

}  // namespace quelor

#include "machine/ui/CommandesMachine.h"

#include "app/ui/Feuille1.h"

namespace quelor {

void EnregistreCommandesMachine(Feuille1& feuille) { (void)feuille; }

}  // namespace quelor

#include "project/ui/CommandesProjet.h"

#include "app/ui/Feuille1.h"

namespace quelor {

void EnregistreCommandesProjet(Feuille1& feuille) { (void)feuille; }

}  // namespace quelor

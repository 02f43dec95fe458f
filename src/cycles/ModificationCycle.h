#pragma once
// Modifying a stored cycle, without its windows: reading its files back into the current cycle
// before the chain of its type (`ChaineModification`) runs again on the stored values.
#include <string>

namespace quelor {

struct EtatPartage;
class Hote;

// Reads `RepProjet` & name & ".DEF" (the path left in `CheminFichier`) into the common part of the
// current cycle. A missing file ("Fichier ... non trouvé !") or one that cannot be read is reported
// and gives false, the current cycle unchanged. `NumCycle` is the number of the name, whatever
// line 1 says: the dialogs then rewrite this cycle's files and no other.
bool ChargeDefinitionCycle(EtatPartage& etat, Hote& hote, const std::string& nom);

// ChargeDefinitionCycle, then, for a type with one, CYCLE<n>.CYC into the type's fields. A .CYC
// that cannot be read is reported and gives false; a missing one leaves the type's fields as they
// are, and only types 1 and 13 say so.
bool ChargeCycleAModifier(EtatPartage& etat, Hote& hote, const std::string& nom);

}  // namespace quelor

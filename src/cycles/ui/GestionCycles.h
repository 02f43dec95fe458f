#pragma once
// The cycle management window `frmcyc`: the project's cycles listed, one modified, deleted or given
// a tool image, the project's material chosen, the project printed.
#include <string>

#include "modele/ui/Contexte.h"

namespace quelor {

// Lists the cycles and shows `frmcyc`; once it closed on "&Modifier le cycle", modifies that cycle.
void GestionCycles(Contexte& ctx);

// Reloads the cycle of that name ("CYCLE" and its number) and runs its type's chain again on the
// stored values, stopping at the first cancel (the flag is then cleared).
void ModifieCycle(Contexte& ctx, const std::string& nom);

// "&Imprimer" of `frmcyc`: the confirmation, the printer dialog and the project page.
void ImprimeProjet(Contexte& ctx);

}  // namespace quelor

#pragma once
// The desktop's calculator, started from the cycle dialogs.
#include "modele/ui/Contexte.h"

namespace quelor {

// Starts the calculator, not waited for; says so when none could be started.
void DemarreCalculatrice(Contexte& ctx);

}  // namespace quelor

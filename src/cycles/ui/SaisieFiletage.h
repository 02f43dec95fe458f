#pragma once
// The threading dialogs.
#include "modele/ui/Contexte.h"

namespace quelor {

// The thread form `frmfilet1`, shown by the threading command before the cycle exists: thread kind
// and nominal diameter; its OK sets the pitch, the end, approach and retract X, the depth and the
// tool picture; its "&Annuler" raises `Annulation`.
void SaisieFiletage1(Contexte& ctx);

// `frmfilet2`, the last dialog of a threading cycle: every thread parameter; its OK rewrites
// CYCLE<n>.CYC.
void SaisieFiletage(Contexte& ctx);

}  // namespace quelor

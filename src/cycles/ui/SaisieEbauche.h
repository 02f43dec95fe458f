#pragma once
// The roughing dialogs: `frmcyceb` (paraxial and form roughing) and `frmebp` (roughing and pocket).
#include "modele/ui/Contexte.h"

namespace quelor {

// `frmcyceb` for the current cycle: direction, allowances in X and Z, depth of cut. Its OK rewrites
// CYCLE<n>.CYC; its "&Annuler" raises `Annulation`; the fields are stored only by OK.
void SaisieEbauche(Contexte& ctx);

// `frmebp` for the current cycle: direction and nine values, each stored as it is typed. Its OK
// rewrites CYCLE<n>.CYC; its "&Annuler" raises `Annulation`.
void SaisieEbauchePoche(Contexte& ctx);

}  // namespace quelor

#pragma once
// The plunge-grooving and drilling dialogs.
#include "modele/ui/Contexte.h"

namespace quelor {

// `frmdefon`: the groove of a plunge-grooving cycle. OK rewrites CYCLE<n>.CYC; "&Annuler" raises
// `Annulation`.
void SaisieDefoncage(Contexte& ctx);

// `frmper`: hole bottom, pecks and dwells of the drilling cycles. OK rewrites CYCLE<n>.CYC;
// "&Annuler" raises `Annulation`.
void SaisiePercage(Contexte& ctx);

// `frmper2`: the depth of a centring or tapping cycle; OK only, no cancel.
void SaisiePercage2(Contexte& ctx);

}  // namespace quelor

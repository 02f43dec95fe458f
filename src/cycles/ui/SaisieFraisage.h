#pragma once
// The driven-tool milling dialogs.
#include "modele/ui/Contexte.h"

namespace quelor {

// `frmFrAx`: penetration, start angle, part diameter and guard of an axial milling cycle; its OK
// computes the approach angle and rewrites CYCLE<n>.CYC.
void SaisieFraisageAxial(Contexte& ctx);

// `frmangl`: the start angle of a radial slot; OK only, no cancel.
void SaisieAngleOrigine(Contexte& ctx);

}  // namespace quelor

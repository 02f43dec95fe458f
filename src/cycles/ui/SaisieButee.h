#pragma once
// The bar stop and bar puller (types 11 and 14).
#include "modele/ui/Contexte.h"

namespace quelor {

// The defaults of a new bar stop or bar puller; `TypeCycle` is already 11 or 14.
void InitButeeTireBarre(Contexte& ctx);

// `frmbute` for the current cycle; its OK writes CYCLE<n>.DEF (and .CYC for the bar puller).
void SaisieButee(Contexte& ctx);

}  // namespace quelor

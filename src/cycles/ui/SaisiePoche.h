#pragma once
// The pocket and groove dialog `frmpoche`.
#include "modele/ui/Contexte.h"

namespace quelor {

// `frmpoche` for the current cycle: direction, allowances, depth of cut, zone limit, feed,
// positioning distance, penetration angle and feed, each stored as it is typed. Its OK rewrites
// CYCLE<n>.CYC; its "&Annuler" raises `Annulation`.
void SaisiePoche(Contexte& ctx);

}  // namespace quelor

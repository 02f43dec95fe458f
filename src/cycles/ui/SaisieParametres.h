#pragma once
// The common parameter dialog `frmparam`: tool, comment, approach, retract and first points and
// the cutting data of every cycle, with the spindle speed and feed rate computed as the user types.
#include <cstdint>

#include "modele/ui/Contexte.h"

namespace quelor {

// Refuses the cycle when no number is free ("Nombre maximum de cycles atteint !", raises
// `ArretCreationCycle`); otherwise fills `frmparam` from the current cycle, adapts it to `type` and
// shows it. Its OK writes CYCLE<n>.DEF and CYCLE<n>.CYC; its "&Annuler" raises `Annulation`; its
// close box does neither.
void SaisieParametres(Contexte& ctx, std::int16_t type);

}  // namespace quelor

#pragma once
// The creation procedures: each fills the defaults of its types and the material's cutting data,
// then runs the common dialog, the type's dialog and the contour steps, stopping at a refusal or a
// cancel. They return when the last dialog of the chain has closed.
#include "modele/ui/Contexte.h"

namespace quelor {

enum class Etape;

// One step of a creation or modification chain: its dialog shown, or its file read or written.
void ExecuteEtape(Contexte& ctx, Etape etape);

void CreeCycleEbauche(Contexte& ctx);        // 1, 13 (type and designation set by the command)
void CreeCyclePoche(Contexte& ctx);          // 3
void CreeCycleDefoncage(Contexte& ctx);      // 4
void CreeCycleEbauchePoche(Contexte& ctx);   // 12
void CreeCycleFinition(Contexte& ctx);       // 7
void CreeCycleManuel(Contexte& ctx);         // 8
void CreeCycleFiletage(Contexte& ctx);       // 2 (after the thread form)
void CreeCyclePercage(Contexte& ctx);        // 5, 6, 9, 10, 20 to 23, 30 to 33
void CreeCycleFraisageAxial(Contexte& ctx);  // 40
void CreeCycleRainure(Contexte& ctx);        // 41, 42

}  // namespace quelor

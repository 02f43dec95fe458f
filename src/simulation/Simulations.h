#pragma once
// The four runs the simulation window's "Début" starts, by mode and kind. A run is a coroutine
// taking the run context: it draws on `c.dessin`, writes the window's labels and buttons in
// `c.panneau`, and awaits its moves (DeplaceOutil, DeplaceFraise) and its waits
// (`c.moteur.Secondes`, AttenteSuite, and the next tick for the rest of a long fixed drawing). Closing the window or a new "Début" destroys it where it
// stands. `Abandon` at 1 on entry: the run returns at once.
#include "simulation/ContexteSimu.h"
#include "simulation/Tache.h"

namespace quelor {

using ProcedureSimu = Tache (*)(ContexteSimu&);

// Mode 1 fixed, 2 animated; kind 1 rear turret, 2 front turret, 3 C-axis face view.
Tache SimuFixeTour(ContexteSimu& c);
Tache SimuFixeAxeC(ContexteSimu& c);
Tache SimuAnimeeTour(ContexteSimu& c);
Tache SimuAnimeeAxeC(ContexteSimu& c);

// The run of a mode and kind; nullptr for any other pair.
ProcedureSimu ProcedureSimulation(int mode, int type);

}  // namespace quelor

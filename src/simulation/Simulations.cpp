#include "simulation/Simulations.h"

namespace quelor {

// Until the drawing of each view comes, its run draws nothing: "Début" only clears the picture.
Tache SimuFixeTour(ContexteSimu&) { co_return; }
Tache SimuFixeAxeC(ContexteSimu&) { co_return; }
Tache SimuAnimeeTour(ContexteSimu&) { co_return; }
Tache SimuAnimeeAxeC(ContexteSimu&) { co_return; }

ProcedureSimu ProcedureSimulation(int mode, int type) {
  const bool tour = type == 1 || type == 2;
  if (mode == 1) return tour ? &SimuFixeTour : type == 3 ? &SimuFixeAxeC : nullptr;
  if (mode == 2) return tour ? &SimuAnimeeTour : type == 3 ? &SimuAnimeeAxeC : nullptr;
  return nullptr;
}

}  // namespace quelor

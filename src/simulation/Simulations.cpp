/*
 * Chooses a run from mode and kind; kinds 1 and 2 share the turning runs, and kind 3 gets the
 * C-axis ones.
 */
#include "simulation/Simulations.h"

namespace quelor {

ProcedureSimu ProcedureSimulation(int mode, int type) {
  const bool tour = type == 1 || type == 2;
  if (mode == 1) return tour ? &SimuFixeTour : type == 3 ? &SimuFixeAxeC : nullptr;
  if (mode == 2) return tour ? &SimuAnimeeTour : type == 3 ? &SimuAnimeeAxeC : nullptr;
  return nullptr;
}

}  // namespace quelor

/*
 * Waits on the engine until "Cycle suivant" sets SuiteSimu or Abandon reaches 1.
 */
#include "simulation/ContexteSimu.h"

#include "modele/EtatPartage.h"

namespace quelor {

Moteur::Attente AttenteSuite(ContexteSimu& c) {
  EtatPartage& etat = c.etat;
  return c.moteur.Jusqua([&etat] { return etat.simu.SuiteSimu || etat.Abandon == 1; });
}

}  // namespace quelor

#pragma once
// What a simulation run works on: the shared state, the boxes, the picture, the window's labels and
// buttons, and the engine it waits on.
#include "simulation/Moteur.h"

namespace quelor {

struct EtatPartage;
struct PanneauSimu;
class Hote;
class Surface;

struct ContexteSimu {
  EtatPartage& etat;
  Hote& hote;
  Surface& dessin;  // the picture `Picture1`
  PanneauSimu& panneau;
  Moteur& moteur;
};

// The continue wait: until "Cycle suivant" sets `SuiteSimu`, or the run is to stop (`Abandon`).
Moteur::Attente AttenteSuite(ContexteSimu& c);

}  // namespace quelor

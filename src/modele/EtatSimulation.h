#pragma once
// The simulation's fields of the shared state block: what the window, its framing and the runs
// share. None of them is saved.
#include <cstdint>

#include "base/Surface.h"

namespace quelor {

struct EtatSimulation {
  std::int16_t TypeSimu = 0;  // 1 rear turret, 2 front turret (X drawn downward), 3 C-axis face view
  bool SuiteSimu = false;     // True: the run goes on; False: it waits for "Cycle suivant"
  std::int16_t SimuLancee = 0;
  std::int16_t UsinageCouleur = 1;  // 1 colour drawing, 0 black and white
  Couleur CouleurFond = kNoir;
  Couleur CouleurTrait = kBlanc;
  Couleur CouleurTrajectoire = kBlanc;
  Couleur CouleurDessin = kNoir;
  Couleur CouleurOutil = kNoir;

  // The drawing window, X bounds as diameters (the picture shows them halved), and the home point,
  // drawn at (XAttenteSimu, ZAttenteSimu).
  float XMiniSimu = 0, XMaxiSimu = 0, ZMiniSimu = 0, ZMaxiSimu = 0;
  float EtendueZSimu = 0;
  float XAttenteSimu = 0, ZAttenteSimu = 0;

  // Arc ends handed to the arc procedures, and the scratch offset of form roughing.
  float ZDebutArc = 0, XDebutArc = 0, ZFinArc = 0, XFinArc = 0;
  float DecalageProfilX = 0;

  // The moving tool's point (X as a radius).
  float XCourant = 0, ZCourant = 0;
};

}  // namespace quelor

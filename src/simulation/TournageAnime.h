#pragma once
// The animated simulation of the turning view (SimuAnimeeTour, in Simulations.h): each ordered cycle
// from the home point through its machining and back, with the phase under the picture, and the
// pass generators it plays. The generators load what they need, play the passes of PassesTour and
// return at once when `Abandon` is 1; a pass the geometry cannot make fails the run, and so does a
// loop of more passes than 16 bits count, before any of them is played.
#include <optional>

#include "base/Surface.h"
#include "simulation/ContexteSimu.h"
#include "simulation/PassesTour.h"
#include "simulation/Tache.h"

namespace quelor {

// Plays generated passes: moves with the current cycle's tool image, lines in `CouleurTrait`.
Tache JouePasses(ContexteSimu& c, PassesSimu passes);

// The pecks of an axial hole on that diameter (types 5 and 6 peck on `XApproche` / 2).
Tache SimuPercageAxial(ContexteSimu& c, float diametre);
// The pecks of a radial hole down to that diameter.
Tache SimuPercageRadial(ContexteSimu& c, float diametreFond);
Tache SimuFiletage(ContexteSimu& c);
// Roughing and pocket passes: they load the raw stock (types 1 and 12) and the finished contour,
// whose entry 0 becomes the cycle's first point, and end at the retract point. `passe` is what the
// run carries from one cycle's passes to the next.
Tache SimuEbaucheAxiale(ContexteSimu& c, EtatPasses& passe);
Tache SimuEbaucheRadiale(ContexteSimu& c);
Tache SimuPocheAxiale(ContexteSimu& c, EtatPasses& passe);

// The colour of a cycle type's lines in the colour mode of the animated view; nothing for a type
// that draws no machining line.
std::optional<Couleur> CouleurCycleAnime(int type);

}  // namespace quelor

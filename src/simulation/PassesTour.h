#pragma once
// The passes of the animated turning view, computed from the cycle and its contours alone: the pecks
// of a hole, the passes of a thread, the roughing passes between raw stock and contour, the passes
// of an axial pocket. Each generator returns what the view does, in order: tool moves, lines (in
// `CouleurTrait`), the tool image shown and taken away, dwells. Points are (Z, X), X a radius;
// contour X values are diameters and are halved here. Every loop is counted before its passes are
// built, and stops when its single-precision value stops moving.
#include <cstdint>
#include <optional>
#include <vector>

#include "modele/CycleCourant.h"
#include "modele/PointContour.h"
#include "simulation/Arcs.h"

namespace quelor {

struct ActionPasse {
  enum class Genre {
    Deplace,  // the tool image from a to b
    Ligne,    // a line from a to b in `CouleurTrait`
    Montre,   // the tool image shown at a, left there
    Efface,   // the image shown at a taken away
    Tempo,    // a dwell of `secondes`
  };
  Genre genre = Genre::Deplace;
  PointSimu a, b;
  float secondes = 0;
  bool operator==(const ActionPasse&) const = default;
};

struct PassesSimu {
  std::vector<ActionPasse> actions;
  // The geometry asked for a division it cannot make (a slope of 0): the run fails after the
  // actions above. A loop of more than kPassesMaxi passes fails before any action.
  bool erreur = false;
};

// The most passes, pecks or plunges one loop may make: a count beyond 16 bits stops the run, as it
// stops the generation of that cycle.
constexpr int kPassesMaxi = 32767;

// How many values a counted single-precision loop takes: from `debut`, `pas` added each time, while
// not past `fin`, ending where the value stops moving. 0 for a step of 0 or a value that is not
// finite; nothing beyond kPassesMaxi, found without going further.
std::optional<int> NbValeursBoucle(float debut, float fin, float pas);

// What the roughing and pocket passes carry from one call to the next.
struct EtatPasses {
  float XPasse = 0, ZPasse = 0;
};

// Point k of a contour as (Z, radius); entries outside the table read as cleared ones (0, 0).
PointSimu PointPasse(const TableauPoints& points, int k);

// The extents of a raw stock over its points 1..nb; the searches start from 3000 and -3000.
struct EtendueBrut {
  float Zmin = 3000, Zmax = -3000, Rmin = 3000, Rmax = -3000;
};
EtendueBrut EtendueDuBrut(const TableauPoints& brut, int nb);

// Axial pecks (types 5, 6 on `XApproche` / 2; 21, 22 on half of `diametre`): 5 and 21 from
// `ZApproche` to each peck depth and back; 6 and 22 one depth deeper each time, the image shown at
// the peck's end for `TempoPenetration`. A peck depth of 0 or less makes none.
PassesSimu PassesPercageAxial(const CycleCourant& cycle, float diametre);
// Radial pecks at `ZApproche` from `XApproche` / 2 towards half of `diametreFond` (31, 32).
PassesSimu PassesPercageRadial(const CycleCourant& cycle, float diametreFond);
// The thread passes: `NbPasses` moves from `ZApproche` to `ZFin`, each `Profondeur` / `NbPasses`
// further from `XFin` / 2 (inward, outward for an internal thread); none for a count of 0 or less.
PassesSimu PassesFiletage(const CycleCourant& cycle);

// Axial roughing (types 1, 12) on the finished contour `fini` (entry 0 the first point) of nb points.
PassesSimu PassesEbaucheAxiale(const CycleCourant& cycle, const EtendueBrut& brut, const TableauPoints& fini, int nb,
                               EtatPasses& passe);
// Radial roughing (types 1, 12 within the raw stock; type 3 from the approach point to `LimiteZone`).
PassesSimu PassesEbaucheRadiale(const CycleCourant& cycle, const EtendueBrut& brut, const TableauPoints& fini,
                                int nb);
// The axial pocket of type 3: from the entry wall at `ZApproche` to `LimiteZone`, radius by radius
// down to the pocket bottom.
PassesSimu PassesPocheAxiale(const CycleCourant& cycle, const TableauPoints& fini, int nb, EtatPasses& passe);

}  // namespace quelor

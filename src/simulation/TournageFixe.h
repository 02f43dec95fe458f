#pragma once
// What the fixed simulation of the turning view (SimuFixeTour) draws, and the geometry its drawings
// share with the animated one: the loaded contour's elements in drawing coordinates (Z, X halved to a radius), the passes of
// a form roughing, the plunges of a groove, the target of a hole, the colour of a cycle type.
#include <optional>
#include <vector>

#include "base/Surface.h"
#include "simulation/Arcs.h"
#include "simulation/ContexteSimu.h"
#include "simulation/Tache.h"

namespace quelor {

struct CycleCourant;
struct EtatPartage;

// One element of a contour: a straight line, or an arc with its direction letter.
struct ElementContour {
  PointSimu debut, fin;
  bool arc = false;
  char sens = 0;
};

// Point i of the loaded contour moved by (dz, dx), X halved; point 0 is the cycle's first point
// (so an empty contour ends where it starts).
PointSimu PointTournage(const EtatPartage& etat, int i, float dz = 0, float dx = 0);
// Elements 1..NbPoints of the loaded contour moved by (dz, dx): from the first point (or `depart`)
// to point 1, then from point to point. An arc is a point marked 'A' exactly.
std::vector<ElementContour> ContourTournage(const EtatPartage& etat, float dz = 0, float dx = 0,
                                            std::optional<PointSimu> depart = std::nullopt);
// Draws an element in that colour: an arc through the arc hand-over (`ZDebutArc` ..., `CouleurDessin`
// takes the colour) with TraceArc, or TraceArcInverse in the front-turret view.
void TraceElement(ContexteSimu& c, const ElementContour& e, Couleur couleur);

// Form roughing: the number of passes, the nearest whole number (ties to even) to the depth to
// remove over `ProfondeurPasse` (X from the approach to the first point for "A", Z for "R"); 0 for
// any other `TypeEbauche`, and 0 or less draws none. Nothing when it cannot be counted: a depth of
// cut of 0, or a count beyond 16 bits.
std::optional<int> NbPassesForme(const CycleCourant& cycle);
// The offset of pass i of n, X on the radius: "A" from outside (`XApproche` > `XPremierPoint`)
// (n - i) depths plus the allowance above the contour, from inside as much below; "R" the Z
// allowance plus (n - i) depths along Z.
struct DecalagePasse {
  float dz = 0, dx = 0;
  bool operator==(const DecalagePasse&) const = default;
};
DecalagePasse DecalagePasseForme(const CycleCourant& cycle, int i, int n);

// Plunge grooving: each plunge after the first at the approach Z (`pas` apart towards `ZFinGorge`,
// while the Z has not passed the groove end less one step), and the Z where the line to the retract
// point starts. A step of 0 gives none, and the plunges stop when the Z stops moving. More plunges
// than 16 bits count are an error, found before any is listed.
struct PlongeesGorge {
  float pas = 0;
  std::vector<float> plongees;
  float fin = 0;
  bool erreur = false;
};
PlongeesGorge PlongeesDeGorge(const CycleCourant& cycle);

// Holes: how far the drill goes, a Z for axial holes, a radius for radial ones (30 to 39); nothing
// for a type without one.
std::optional<float> CibleTrou(const CycleCourant& cycle);

// The colour of a cycle type in colour mode; nothing for a type that draws nothing.
std::optional<Couleur> CouleurCycleTour(int type);

}  // namespace quelor

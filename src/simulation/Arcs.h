#pragma once
// Contour arcs as the simulation shows them: three straight segments through two intermediate
// points that follow from the arc's ends and its direction letter alone (the radius plays no part).
// Points are (Z, X), X a radius; in the C-axis face view Z is the view's horizontal coordinate. The
// twins exchange "H" and "T", for the front turret whose X is drawn downward.
#include <cstdint>

#include "base/Surface.h"
#include "simulation/ContexteSimu.h"
#include "simulation/Tache.h"

namespace quelor {

struct PointSimu {
  float Z = 0, X = 0;
  bool operator==(const PointSimu&) const = default;
};

// The two intermediate points of the arc from (Z1, X1) to (Z2, X2) with that letter ('H' clockwise,
// 'T' counter-clockwise, compared exactly; any other letter, or ends on one line, takes the rule
// that leaves along X). `inverse`: the twins' letters.
struct IntermediairesArc {
  PointSimu P1, P2;
};
IntermediairesArc PointsArc(float Z1, float X1, float Z2, float X2, char sens, bool inverse = false);

// Draws the three segments in that colour.
void TraceArc(ContexteSimu& c, float Z1, float X1, float Z2, float X2, char sens, Couleur couleur);
void TraceArcInverse(ContexteSimu& c, float Z1, float X1, float Z2, float X2, char sens, Couleur couleur);

// Moves the tool along each segment (the mill of the C-axis view when `TypeSimu` is 3 at that
// segment, else the tool image of that kind), then draws the segment. Nothing while `Abandon` is 1;
// raised during the arc, the segments left are drawn without moves.
Tache DeplaceArc(ContexteSimu& c, float Z1, float X1, float Z2, float X2, char sens, Couleur couleur,
                 std::int16_t kind);
// The twin: the exchanged letters, and the tool image for every segment.
Tache DeplaceArcInverse(ContexteSimu& c, float Z1, float X1, float Z2, float X2, char sens, Couleur couleur,
                        std::int16_t kind);

}  // namespace quelor

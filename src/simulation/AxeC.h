#pragma once
// The C-axis face view of the axial contour-milling cycles: the face-view transform of a loaded
// cycle and contour, the contour's elements in the view, and the fixed and animated runs
// (SimuFixeAxeC, SimuAnimeeAxeC in Simulations.h). The view's horizontal coordinate is -Y (the
// turning view's Z), its vertical one the face plane's X as a radius.
#include <vector>

#include "simulation/TournageFixe.h"

namespace quelor {

struct CycleCourant;
struct EtatPartage;

// Right after a load: the first point's Y and the approach Z negated, the approach and retract X
// (diameters) halved. The retract Z stays as loaded.
void TransformeCycleAxeC(CycleCourant& cycle);
// After the contour's load and count: each point's Y negated.
void TransformeContourAxeC(EtatPartage& etat);

// Point i of the transformed contour; point 0 is the first point.
PointSimu PointAxeC(const EtatPartage& etat, int i);
// Elements 1..NbPoints of the transformed contour, from the first point.
std::vector<ElementContour> ContourAxeC(const EtatPartage& etat);

}  // namespace quelor

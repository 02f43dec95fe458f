#pragma once
// The approach position of an axial contour milling cycle (type 40): the C angle at which the mill
// comes down beside the part before it reaches the first contour point.
#include <optional>

namespace quelor {

struct CycleCourant;

// The C angle in degrees, to three decimals, from the part diameter, the mill diameter, the guard
// and the first contour point (X on the radius, Y). 0 when the part diameter is 0; a negative Y
// gives the angle less 360. Nothing when the values give no angle: the mill's circle cannot reach
// the first point, or a division by zero or an overflow would come up.
std::optional<float> CalculAngleApproche(float diamPiece, float diamOutil, float garde, float xPoint, float yPoint);

// The same for the current cycle, stored into `AngleApproche`; false, with the angle unchanged,
// when it cannot be computed.
bool AngleApprocheCycle(CycleCourant& cycle);

}  // namespace quelor

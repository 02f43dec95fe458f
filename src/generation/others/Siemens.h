#pragma once
// SIEMENS 820T: every block numbered from N10, R parameters set before the controller's own
// cycles, and the contour of each roughing in a subprogram `SPF`n`.ISO` beside the program,
// numbered on from the program number.
#include <memory>
#include <string>
#include <string_view>

#include "generation/cadre/PostProcesseur.h"

namespace quelor {

std::unique_ptr<PostProcesseur> FabriqueSiemens(const DescriptionControleur& description,
                                                const EntreeGeneration& entree, Hote& hote);

// The R29 word of a roughing (type 1 or 13): the roughing direction and the side of the contour
// the approach lies on; an approach on the first point's diameter counts as inside. A roughing
// neither axial ("A") nor radial ("R") gets no code.
std::string CodeR29Siemens(int typeCycle, std::string_view typeEbauche, float xApproche, float xPremierPoint);

}  // namespace quelor

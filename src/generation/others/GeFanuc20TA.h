#pragma once
// GE FANUC 20TA: no canned cycle, so every roughing pass, contour element, thread pass and peck is a
// numbered block of its own. Its two variants write one program and differ in four places only
// (the "T1" header block, the range code's place, the offset word of the approach, the tool
// change between cycles).
#include <memory>

#include "generation/cadre/PostProcesseur.h"

namespace quelor {

std::unique_ptr<PostProcesseur> FabriqueGEF20TA1(const DescriptionControleur& description,
                                                 const EntreeGeneration& entree, Hote& hote);
std::unique_ptr<PostProcesseur> FabriqueGEF20TA2(const DescriptionControleur& description,
                                                 const EntreeGeneration& entree, Hote& hote);

}  // namespace quelor

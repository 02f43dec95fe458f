#pragma once
// MATRA MANURHIN: canned cycles, every block numbered, a "." after whole values, the spindle reset,
// initialisation lines and tool-change return at the end of every cycle, and the profile of each
// paraxial roughing in a file of its own, `Profil`n`.ISO`.
#include <memory>

#include "generation/cadre/PostProcesseur.h"

namespace quelor {

std::unique_ptr<PostProcesseur> FabriqueMatra(const DescriptionControleur& description,
                                              const EntreeGeneration& entree, Hote& hote);

// The D word of a thread: the pitch times 0.866 in thousandths, negative for an outside thread
// (`TypeFiletage` 1).
double ProfondeurFiletMatra(float pas, int typeFiletage);

}  // namespace quelor

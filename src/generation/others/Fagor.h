#pragma once
// FAGOR Conventional Plus: a header of fixed blocks N10 to N110 whose blocks N80 to N110 (the
// initialisation lines, the move to the tool-change point, "T0") every cycle runs again at its
// end, parameter cycles with "P"n"=K" words, and the profile of each roughing written inline
// after its cycle block and jumped over.
#include <memory>
#include <string>

#include "generation/cadre/PostProcesseur.h"

namespace quelor {

std::unique_ptr<PostProcesseur> FabriqueFagor(const DescriptionControleur& description,
                                              const EntreeGeneration& entree, Hote& hote);

// The program number of the "%" line: its number text, except that 9999 is written 99996.
std::string NumeroProgFagor(double numProg);

}  // namespace quelor

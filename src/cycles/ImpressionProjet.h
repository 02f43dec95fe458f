#pragma once
// The printed project as a page: two header lines (project, machine configuration, material,
// program) and a ruled table of the listed cycles, one 10 mm row each. With 24 cycles at most
// the last rule lies at 280 mm, so one page always holds it.
#include <string>

#include "base/PageImprimee.h"

namespace quelor {

struct EtatPartage;

// A whole number as the printer writes it: a blank (or the minus sign) before it, a blank after.
std::string NombreImprimante(int v);

// The page for the project and the cycle list as they stand in the shared state.
PageImprimee MiseEnPageProjet(const EtatPartage& etat);

}  // namespace quelor

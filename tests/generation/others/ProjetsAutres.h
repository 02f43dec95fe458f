#pragma once
// The projects of the GE FANUC 20TA and MATRA MANURHIN tests: their machines, the worked cases of
// their rules, and a project with every cycle type for each dialect.
#include <string>

#include "generation/Controleurs.h"
#include "support/ProjetsGeneration.h"

namespace quelor::test {

// The FANUC default codes with M06 as tool change and two speed ranges that overlap (M41 50 to
// 2000, M42 1000 to 4000); no origin offset and no first initialisation line, so the type 8
// header opens on "N10 T1".
ConfigMachine ConfigGE();
// The NUM default codes with the form and radial roughing codes the NUM sets leave empty (G73,
// G68) and a tapping cycle (G84).
ConfigMachine ConfigMatra();

// The GE cases worked through: axial form roughing of 10 passes outside, an outside thread of 4
// passes and a pass without infeed, peck drilling to -4, -10, -18 and -20, a bar stop.
ProjetGeneration CasGE(int typeCN);
// One cycle of every type but 40 to 42 (a project holds 24 cycles), for either variant.
ProjetGeneration TousLesTypesGE(int typeCN);
// The branches the other GE projects do not take, and the milling types.
ProjetGeneration VariantesGE(int typeCN);

// One cycle of every type but 40 to 42 (24 cycles), the paraxial roughing first as cycle 3, so
// profile 1.
ProjetGeneration TousLesTypesMatra();
// The branches the other MATRA project does not take, profile numbers shared with a pocket
// roughing among them.
ProjetGeneration VariantesMatra();

// Writes the project into `racine` and runs the controller on it, as the generate button does
// (program ARBRE.ISO, date 13.12.2024).
IssueGeneration Genere(const ProjetGeneration& p, const DescriptionControleur& controleur, const std::string& racine,
                       Hote& hote);

}  // namespace quelor::test

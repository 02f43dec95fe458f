#pragma once
// The projects of the SIEMENS 820T and FAGOR Conventional Plus tests: their machines, the cases
// their rules work through, a project with every cycle type for each dialect, and the stops.
#include <string>

#include "generation/Controleurs.h"
#include "support/ProjetsGeneration.h"

namespace quelor::test {

// The FANUC default codes turned into a SIEMENS 820T: the L cycles, M06 at the tool change, the
// origin offset G54, the potentiometer codes, no speed range and no machine origin, the
// tool-change point X150 Z300.
ConfigMachine ConfigSiemens();
// The FAGOR Conventional Plus default codes, with the bar-puller and tailstock codes the set
// leaves empty.
ConfigMachine ConfigFagor();

// Program 100 with both initialisation lines: two roughings (cycles 3 and 5, subprograms 101 and
// 102), outside and inside threads of depth 0.92, a groove whose approach and retract Z agree, and
// the three refusals.
ProjetGeneration ExempleSiemens();
// One cycle of every type but 40 to 42 (a project holds 24 cycles), with two speed ranges.
ProjetGeneration TousLesTypesSiemens();
// The branches the other projects do not take: every R29 row, no tool-change move, the milling
// types, program 7 without a comment.
ProjetGeneration VariantesSiemens();
// A roughing that writes subprogram 101, then a finishing contour whose file is gone; an earlier
// program and subprogram 101 are in the folder (written by the caller).
ProjetGeneration ContourManquantSiemens();
// A form roughing whose contour holds no point.
ProjetGeneration EbaucheVideSiemens();

// Program 100 "ESSAI", no first initialisation line, one peck drilling (blocks N120 to N220).
ProjetGeneration PercageFagor();
// Program 9999, one axial paraxial roughing of three points whose approach ends at N180.
ProjetGeneration EbaucheFagor();
// One cycle of every type but 40 to 42, the tailstock and bar cycles among them.
ProjetGeneration TousLesTypesFagor();
// The branches the other projects do not take: the inside thread, the form roughing inside the
// first point and the refused radial one, the milling types, a tailstock between two cycles.
ProjetGeneration VariantesFagor();
// A roughing, then a thread of no pass; an earlier program is in the folder (written by the caller).
ProjetGeneration PassesNullesFagor();
// A finishing contour whose contour holds no point.
ProjetGeneration FinitionVideFagor();

// Writes the project into `racine` and runs the controller on it, as the generate button does
// (program ARBRE.ISO, date 13.12.2024).
IssueGeneration GenereAvec(const ProjetGeneration& p, int typeCN, const std::string& racine, Hote& hote);

}  // namespace quelor::test

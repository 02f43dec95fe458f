#pragma once
// The twelve controllers, in the order of their controller type, and the run of one of them from
// its inputs to the files in the project folder.
#include <span>

#include "generation/cadre/PostProcesseur.h"

namespace quelor {

class Hote;

// Types 1 to 12. A controller whose post-processor is not built yet has no `fabrique`.
std::span<const DescriptionControleur> Controleurs();
const DescriptionControleur* ControleurDe(int typeCN);

enum class IssueGeneration {
  Complete,       // every file of the run is in place
  Arretee,        // a cycle stopped the run: no file was written
  NonDisponible,  // no post-processor for that controller yet: nothing was written
  EchecEcriture,  // a file could not be written: no file was replaced
};

// Runs the post-processor of the controller on the inputs and, when the run completes, puts all
// its files in place together, then shows the run's information boxes. Every failure has shown
// its box.
IssueGeneration GenereProgramme(int typeCN, const EntreeGeneration& entree, Hote& hote);
IssueGeneration GenereProgramme(const DescriptionControleur& controleur, const EntreeGeneration& entree, Hote& hote);

}  // namespace quelor

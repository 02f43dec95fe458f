#pragma once
// The road from the generation dialog to the post-processor, on the shared state: the program's
// name, its file name, the re-reading of the project and the generate button.
#include <string>

#include "base/Procedures.h"
#include "generation/Controleurs.h"

namespace quelor {

struct EtatPartage;
struct Projet;
class Hote;

// The name the dialog proposes: the program file's name without its extension, else (no program
// yet, or a name too short to have one) the project file's.
std::string NomProgInitial(const Projet& projet);

// The program file a run writes: NUM TPlus names it from the program number times ten with ".XPI"
// (program 12 writes 120.XPI); every other controller from the program name with ".ISO", in
// capitals.
std::string NomFichierProg(int typeCN, const std::string& nomProg, double numProg);

// The extension of the program file of that controller.
std::string ExtensionProg(int typeCN);

// The number the program number field falls back to when out of range: the number at the start
// of its first four characters, or 1.
double NumProgCorrige(const std::string& texte);

// Asks a new program name until it holds no forbidden character; an empty answer keeps the old
// one. An existing program file of the new name is announced, not refused.
void ModifieNomProg(EtatPartage& etat, Hote& hote, int typeCN);

// Reads the project header and the machining order again from their files (a file that is not
// there is passed over). The controller type in memory stays, and nothing is written. False after
// its box when a file cannot be read or the order count is outside 0 to 24.
bool RelitProjetOrdre(EtatPartage& etat, Hote& hote);

// The generate button: saves the project, names the program file, loads the machine
// configuration, re-reads the project and its order, runs the post-processor of the controller
// chosen and, only when its files are in place, marks the project as generated and saves it.
// `date` is the date of the program header.
IssueGeneration GenereLeProgramme(EtatPartage& etat, Hote& hote, const std::string& date = DateJour());

}  // namespace quelor

#pragma once
// The project menu: new, open, delete and quit; the upgrade of old projects and the deletion of
// one cycle's files.
#include <functional>
#include <string>

namespace quelor {

struct EtatPartage;
class Hote;

// What the project commands need of the windows.
struct ServicesProjet {
  std::function<void()> fenetreMateriaux;  // shown at the end of a new project
  std::function<void()> quitter;           // ends the program
};

// The project menu's Click with its item index: 1 new, 2 open, 5 delete, 9 quit.
void CommandeProjet(EtatPartage& etat, Hote& hote, int index, const ServicesProjet& services);

// Asks for the new project's name and creates its folder; raises `Annulation` when cancelled or
// refused. Leaves the upper-cased name in `CheminFichier`.
void CreeDossierProjet(EtatPartage& etat, Hote& hote);

// Rewrites the designation of every listed cycle from its type.
void MAJDesignations(EtatPartage& etat, Hote& hote);

// The designation of a cycle type, as the upgrade writes it; empty when the type keeps its own.
std::string DesignationDuType(int type, int typeFiletage);

// Asks, then deletes the files of one cycle ("CYCLE" and its number).
void SupprimeCycle(EtatPartage& etat, Hote& hote, const std::string& nomCycle);

}  // namespace quelor

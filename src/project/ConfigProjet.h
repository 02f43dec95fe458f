#pragma once
// The project's machine configuration: choosing it, and choosing then editing it. Both write the
// project file, so they stand above the configurations and the project both.
namespace quelor {

struct EtatPartage;
struct FenetresConfig;
class Hote;

// Lets the user choose the open project's configuration in the main window's file dialog, saves
// the project and reads the chosen file. A cancelled or refused choice keeps the project's
// configuration and raises `Annulation`.
void ChoixConfigMachine(EtatPartage& etat, Hote& hote);

// Chooses the project's configuration, then edits it in the pages; a cancelled choice opens none.
void ModifieConfigMachine(EtatPartage& etat, Hote& hote, const FenetresConfig& fenetres);

}  // namespace quelor

#pragma once

namespace quelor {

class FenetrePrincipale;
struct Contexte;

// "&Edition du programme": the project's program in the built-in editor or the external one, as
// the editor settings say.
void EditionProgramme(Contexte& ctx);

// Registers the program commands of the main window that belong here: "&Edition du programme" and
// "Ouvrir un programme".
void EnregistreCommandesEditeur(FenetrePrincipale& feuille);

}  // namespace quelor

#pragma once

namespace quelor {

class FenetrePrincipale;

// Registers the commands of the main window that belong here: the project menu: new, open, delete, quit.
void EnregistreCommandesProjet(FenetrePrincipale& feuille);

}  // namespace quelor

#pragma once

namespace quelor {

class Feuille1;

// Registers the commands of the main window that belong here: the project menu: new, open, delete, quit.
void EnregistreCommandesProjet(Feuille1& feuille);

}  // namespace quelor

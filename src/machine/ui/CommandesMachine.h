#pragma once

namespace quelor {

class FenetrePrincipale;

// Registers the commands of the main window that belong here: the machine configuration menu: choose, create, modify.
void EnregistreCommandesMachine(FenetrePrincipale& feuille);

}  // namespace quelor

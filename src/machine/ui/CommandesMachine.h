#pragma once

namespace quelor {

class Feuille1;

// Registers the commands of the main window that belong here: the machine configuration menu: choose, create, modify.
void EnregistreCommandesMachine(Feuille1& feuille);

}  // namespace quelor

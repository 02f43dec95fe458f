#pragma once

namespace quelor {

class Feuille1;

// Registers the commands of the main window that belong here: the 27 cycle commands.
void EnregistreCommandesCycles(Feuille1& feuille);

}  // namespace quelor

#pragma once

namespace quelor {

class Feuille1;

// Registers the commands of the main window that belong here: the DXF viewer command.
void EnregistreCommandesContour(Feuille1& feuille);

}  // namespace quelor

#pragma once

namespace quelor {

class FenetrePrincipale;

// Registers the commands of the main window that belong here: the DXF viewer command.
void EnregistreCommandesContour(FenetrePrincipale& feuille);

}  // namespace quelor

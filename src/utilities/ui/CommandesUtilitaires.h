#pragma once
// The main window's utility, configuration, about and help commands.
namespace quelor {

class FenetrePrincipale;

void EnregistreCommandesUtilitaires(FenetrePrincipale& feuille);

}  // namespace quelor

#pragma once
// The main window's utility, configuration, about and help commands.
namespace quelor {

class Feuille1;

void EnregistreCommandesUtilitaires(Feuille1& feuille);

}  // namespace quelor

#pragma once
#include <string_view>

#include "modele/ui/Contexte.h"

namespace quelor {

class FenetrePrincipale;

// Registers the commands of the main window that belong here: the 27 cycle commands, the four
// submenu parents of "&Cycles" and the cycle management.
void EnregistreCommandesCycles(FenetrePrincipale& feuille);

// Runs one cycle command by its menu control name: clears the flags, writes its hint, checks the
// project and the machine configuration, creates the cycle, and puts the idle text back.
void ExecuteCommandeCycle(Contexte& ctx, std::string_view nom);

}  // namespace quelor

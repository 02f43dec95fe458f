#pragma once
// The commands of the main window that are neither project, cycle nor machine configuration
// commands: their hint, flags, guards and what panel 1 shows when they end, in one table. Each
// subsystem gives the action of its rows; the window runs the row around it.
#include <optional>
#include <span>
#include <string_view>

#include "modele/Gardes.h"

namespace quelor {

enum class Apres {
  Repos,     // the idle text
  Inchange,  // panel 1 as the command left it
};

struct CommandePrincipale {
  const char* nom;          // menu control
  const char* legende;      // menu caption
  bool effaceDrapeaux;      // sets Annulation and Abandon to 0 first
  const char* aide;         // hint of panel 1; nullptr: none
  bool aideApresGardes;     // the hint is written once the guards pass
  const char* gardes;       // "PM", "PG", "P" or ""
  Apres apres;
};

std::span<const CommandePrincipale> CommandesPrincipales();
const CommandePrincipale* CommandePrincipaleNommee(std::string_view nom);

}  // namespace quelor

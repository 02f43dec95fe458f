#pragma once
// The 27 cycle commands of the "&Cycles" menu and the two cycle tool bars: hint, the type and
// designation each stores, and what runs next; the four submenu parents and their hints.
#include <cstdint>
#include <span>
#include <string_view>

namespace quelor {

enum class SuiteCommande {
  Ebauche,
  Poche,
  Defoncage,
  EbauchePoche,
  Finition,
  Manuel,
  Filetage,        // the thread form, then the threading creation
  Percage,
  ButeeTireBarre,  // defaults, then the bar stop dialog
  ContrePointe,    // written at once
  FraisageAxial,
  Rainure,
};

struct CommandeCycle {
  const char* nom;          // menu control
  const char* aide;         // hint of status panel 1
  std::int16_t type;        // 0: set by the creation procedure
  const char* designation;  // nullptr: set by the creation procedure
  SuiteCommande suite;
};

std::span<const CommandeCycle> CommandesCycle();
const CommandeCycle* CommandeCycleNommee(std::string_view nom);

struct SousMenuCycle {
  const char* nom;
  const char* aide;
};
std::span<const SousMenuCycle> SousMenusCycle();

}  // namespace quelor

#pragma once
// The five default code sets a new machine configuration starts from, one per controller family.
#include <cstdint>

namespace quelor {

struct ConfigMachine;
struct EtatPartage;

inline constexpr int kNbJeuxDefaut = 5;

// Applies set `jeu` (1 to 5) to the record. Sets 1, 4 and 5 leave the sixteen tailstock, chuck,
// driven-tool and C-axis codes as they are; sets 2 and 3 assign all 81 fields. Whatever the number,
// also outside 1 to 5, the five question labels and coolant at the tool-change point are assigned.
void AppliqueCodesDefaut(ConfigMachine& config, int jeu);

// The same with the set chosen in the default-set dialog (`JeuDefautFCT`). Writes no file: the
// pages show the record when they open.
void AppliqueCodesDefaut(EtatPartage& etat);

}  // namespace quelor

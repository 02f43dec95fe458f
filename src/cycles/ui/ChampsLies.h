#pragma once
// Fields of the type dialogs that store their value into the current cycle as they change.
#include <cstdint>
#include <functional>

namespace quelor {

class ChampTexte;

// The text loses its leading blanks (which runs the field's handling again).
void RetireBlancsDebut(ChampTexte* champ);

// Every change stores the text's leading number into `valeur` (a single), runs `ensuite`, then
// removes the leading blanks. The value outlives the field: it belongs to the shared state.
void LieSimple(ChampTexte* champ, float& valeur, std::function<void()> ensuite = {});

// The same for a whole number: `conversion` turns the leading number into the stored integer
// (nearest, ties to even, held within the 16-bit range when none is given).
void LieEntier(ChampTexte* champ, std::int16_t& valeur, std::int16_t (*conversion)(double) = nullptr,
               std::function<void()> ensuite = {});

}  // namespace quelor

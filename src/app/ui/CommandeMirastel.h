#pragma once
// "Utilitaire de calcul de coupe": starts the cutting-data calculator Mirastel beside Quelor.
namespace quelor {

class Feuille1;
struct Contexte;

// Starts `Mirastel` from Quelor's own program folder with no arguments, not waited for, and writes
// the idle text; when it cannot start, says so and leaves the hint.
void DemarreMirastel(Contexte& ctx);

void EnregistreCommandeMirastel(Feuille1& feuille);

}  // namespace quelor

#pragma once
// The materials window `frmMateriaux`, shown modally; nothing comes back to the caller.
namespace quelor {

struct Contexte;
class Feuille1;

void AfficheMateriaux(Contexte& ctx);

// The main window's "Matériaux (Base de données)...".
void EnregistreCommandesMateriaux(Feuille1& feuille);

}  // namespace quelor

#pragma once
// The materials window `frmMateriaux`, shown modally; nothing comes back to the caller.
namespace quelor {

struct Contexte;
class FenetrePrincipale;

void AfficheMateriaux(Contexte& ctx);

// The main window's "Matériaux (Base de données)...".
void EnregistreCommandesMateriaux(FenetrePrincipale& feuille);

}  // namespace quelor

/*
 * Opens the materials window on the shared context through the platform layer, and binds that
 * action to the main window's materials menu entry.
 */
#include "materials/ui/Materiaux.h"

#include "base/ui/Plateforme.h"
#include "materials/ui/FrmMateriaux.h"
#include "modele/ui/FenetrePrincipale.h"

namespace quelor {

void AfficheMateriaux(Contexte& ctx) {
  FrmMateriaux fenetre(ctx);
  ctx.plateforme.Executer(fenetre);
}

void EnregistreCommandesMateriaux(FenetrePrincipale& feuille) {
  feuille.DefinitActionPrincipale("Mnu_Matériaux", AfficheMateriaux);
}

}  // namespace quelor

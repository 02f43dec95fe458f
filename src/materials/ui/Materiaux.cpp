#include "materials/ui/Materiaux.h"

#include "app/ui/CommandesPrincipales.h"
#include "app/ui/Plateforme.h"
#include "materials/ui/FrmMateriaux.h"

namespace quelor {

void AfficheMateriaux(Contexte& ctx) {
  FrmMateriaux fenetre(ctx);
  ctx.plateforme.Executer(fenetre);
}

void EnregistreCommandesMateriaux(Feuille1& feuille) {
  DefinitActionPrincipale(feuille, "Mnu_Matériaux", AfficheMateriaux);
}

}  // namespace quelor

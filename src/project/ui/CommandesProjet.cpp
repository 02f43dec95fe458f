/*
 * Binds the main window's project menu items 1, 2, 5 and 9 to CommandeProjet. Each click builds
 * fresh services from the window's context, so quitting and the materials window reach the
 * platform only then.
 */
#include "project/ui/CommandesProjet.h"

#include "base/ui/Plateforme.h"
#include "materials/ui/Materiaux.h"
#include "modele/EtatPartage.h"
#include "modele/ui/FenetrePrincipale.h"
#include "project/CommandesProjet.h"

namespace quelor {

void EnregistreCommandesProjet(FenetrePrincipale& feuille) {
  for (int index : {1, 2, 5, 9}) {
    feuille.DefinitCommande(QStringLiteral("menuFileItem(%1)").arg(index), [&feuille, index] {
      Contexte& ctx = feuille.Ctx();
      ServicesProjet services;
      services.quitter = [&ctx] { ctx.plateforme.Quitter(); };
      services.fenetreMateriaux = [&ctx] { AfficheMateriaux(ctx); };
      CommandeProjet(ctx.etat, ctx.plateforme, index, services);
    });
  }
}

}  // namespace quelor

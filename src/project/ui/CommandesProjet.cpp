#include "project/ui/CommandesProjet.h"

#include "app/EtatPartage.h"
#include "app/ui/Feuille1.h"
#include "app/ui/Plateforme.h"
#include "materials/ui/Materiaux.h"
#include "project/CommandesProjet.h"

namespace quelor {

void EnregistreCommandesProjet(Feuille1& feuille) {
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

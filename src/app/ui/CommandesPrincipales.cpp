/*
 * Registers a command under the name of its command-table row, running the row's flag reset, hint,
 * guards, the given action and closing text in that order; a name with no row registers nothing.
 */
#include "app/ui/CommandesPrincipales.h"

#include "app/CommandesPrincipales.h"
#include "app/ui/Feuille1.h"
#include "base/ui/Plateforme.h"
#include "modele/EtatPartage.h"

namespace quelor {

void DefinitActionPrincipale(Feuille1& feuille, std::string_view nom, std::function<void(Contexte&)> action) {
  const CommandePrincipale* commande = CommandePrincipaleNommee(nom);
  if (!commande) return;
  feuille.DefinitCommande(QString::fromUtf8(commande->nom), [&feuille, commande, action = std::move(action)] {
    Contexte& ctx = feuille.Ctx();
    EtatPartage& etat = ctx.etat;
    if (commande->effaceDrapeaux) {
      etat.Annulation = 0;
      etat.Abandon = 0;
    }
    // aideApresGardes chooses whether the hint shows before the guards run or only once they have
    // passed.
    if (commande->aide && !commande->aideApresGardes) ctx.plateforme.Statut(commande->aide);
    if (!GardesPassent(commande->gardes, etat, ctx.plateforme)) {
      ctx.plateforme.Statut(kTexteRepos);
      return;
    }
    if (commande->aide && commande->aideApresGardes) ctx.plateforme.Statut(commande->aide);
    action(ctx);
    // Rows whose apres is not Apres::Repos leave in place whatever the action last wrote to the
    // status.
    if (commande->apres == Apres::Repos) ctx.plateforme.Statut(kTexteRepos);
  });
}

}  // namespace quelor

/*
 * Registers gest_mach(1) to gest_mach(3) on the main window, for choosing, creating and modifying
 * a machine configuration. Each run clears Annulation and Abandon, shows a status text, runs the
 * command and puts the status back to rest. Choosing and modifying need guard P to pass; creating
 * does not.
 */
#include "machine/ui/CommandesMachine.h"

#include "base/ui/Plateforme.h"
#include "machine/ui/ChaineConfig.h"
#include "modele/EtatPartage.h"
#include "modele/Gardes.h"
#include "modele/ui/FenetrePrincipale.h"

namespace quelor {
namespace {

// The three entries at the end of the "&Programme" menu.
void GestMach(FenetrePrincipale& feuille, int index) {
  Contexte& ctx = feuille.Ctx();
  EtatPartage& etat = ctx.etat;
  etat.Annulation = 0;
  etat.Abandon = 0;
  // When the guard refuses, this lambda restores the rest status itself, because the early return
  // skips the call at the end.
  const auto projetOuvert = [&] {
    if (GardePasse(Garde::P, etat, ctx.plateforme)) return true;
    feuille.EcritRepos();
    return false;
  };
  switch (index) {
    case 1:
      if (!projetOuvert()) return;
      feuille.EcritStatut(QStringLiteral("Choisir une configuration machine"));
      ChoixConfigMachine(ctx);
      break;
    case 2:
      feuille.EcritStatut(QStringLiteral("Création d'une configuration machine"));
      CreeConfigMachine(ctx);
      break;
    case 3:
      feuille.EcritStatut(QStringLiteral("Modification d'une configuration machine"));
      if (!projetOuvert()) return;
      ModifieConfigMachine(ctx);
      break;
    default:
      return;
  }
  feuille.EcritRepos();
}

}  // namespace

void EnregistreCommandesMachine(FenetrePrincipale& feuille) {
  FenetrePrincipale* f = &feuille;
  for (int index = 1; index <= 3; ++index)
    feuille.DefinitCommande(QStringLiteral("gest_mach(%1)").arg(index), [f, index] { GestMach(*f, index); });
}

}  // namespace quelor

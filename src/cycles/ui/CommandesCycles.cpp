/*
 * Binds the cycle menu commands to their work. ExecuteCommandeCycle finds a command by name and
 * runs the PM guards. When they pass, it sets the cycle's type and designation from the command,
 * and Suite dispatches to the creation that the command names. The status line shows the command's
 * hint throughout and the idle text afterwards, whether or not the guards pass.
 */
#include "cycles/ui/CommandesCycles.h"

#include "base/ui/Plateforme.h"
#include "cycles/CalculsCoupe.h"
#include "cycles/CommandesCycle.h"
#include "cycles/CreationCycle.h"
#include "cycles/ui/CreationCycles.h"
#include "cycles/ui/GestionCycles.h"
#include "cycles/ui/SaisieButee.h"
#include "cycles/ui/SaisieFiletage.h"
#include "modele/EtatPartage.h"
#include "modele/Gardes.h"
#include "modele/ui/FenetrePrincipale.h"

namespace quelor {
namespace {

// Threading first asks for its own input. A cancel there is cleared and stops the command before
// any cycle value changes; otherwise the depth is worked out first, then the pass count from that
// depth, before the common creation runs.
void CommandeFiletage(Contexte& ctx) {
  EtatPartage& etat = ctx.etat;
  SaisieFiletage1(ctx);
  if (etat.Annulation == 1) {
    etat.Annulation = 0;
    return;
  }
  CycleCourant& c = etat.cycle;
  c.NbFilets = 1;
  c.Profondeur = ProfondeurFilet(c.PasFiletage, c.TypeFiletage, c.Profondeur);
  c.NbPasses = NbPassesFilet(c.Profondeur);
  c.DernierePasse = 0;
  CreeCycleFiletage(ctx);
}

void Suite(Contexte& ctx, const CommandeCycle& commande) {
  switch (commande.suite) {
    case SuiteCommande::Ebauche: CreeCycleEbauche(ctx); break;
    case SuiteCommande::Poche: CreeCyclePoche(ctx); break;
    case SuiteCommande::Defoncage: CreeCycleDefoncage(ctx); break;
    case SuiteCommande::EbauchePoche: CreeCycleEbauchePoche(ctx); break;
    case SuiteCommande::Finition: CreeCycleFinition(ctx); break;
    case SuiteCommande::Manuel: CreeCycleManuel(ctx); break;
    case SuiteCommande::Filetage: CommandeFiletage(ctx); break;
    case SuiteCommande::Percage: CreeCyclePercage(ctx); break;
    case SuiteCommande::ButeeTireBarre:
      InitButeeTireBarre(ctx);
      SaisieButee(ctx);
      break;
    // The tailstock creation is the only one handed the command's type.
    case SuiteCommande::ContrePointe: CreeCycleContrePointe(ctx.etat, ctx.plateforme, commande.type); break;
    case SuiteCommande::FraisageAxial: CreeCycleFraisageAxial(ctx); break;
    case SuiteCommande::Rainure: CreeCycleRainure(ctx); break;
  }
}

}  // namespace

void ExecuteCommandeCycle(Contexte& ctx, std::string_view nom) {
  const CommandeCycle* commande = CommandeCycleNommee(nom);
  if (!commande) return;
  EtatPartage& etat = ctx.etat;
  // Both flags are cleared, so a cancel or stop left over from an earlier command cannot stop this
  // one.
  etat.Annulation = 0;
  etat.Abandon = 0;
  ctx.plateforme.Statut(commande->aide);
  if (GardesPassent("PM", etat, ctx.plateforme)) {
    // A type of 0 or a null designation keeps whatever the cycle already had.
    if (commande->type != 0) etat.cycle.TypeCycle = commande->type;
    if (commande->designation) etat.cycle.DesignationCycle = commande->designation;
    Suite(ctx, *commande);
  }
  ctx.plateforme.Statut(kTexteRepos);
}

void EnregistreCommandesCycles(FenetrePrincipale& feuille) {
  for (const CommandeCycle& commande : CommandesCycle()) {
    const std::string_view nom = commande.nom;
    // The closure keeps a string_view on the command table's name and looks the command up again
    // on each run.
    feuille.DefinitCommande(QString::fromUtf8(commande.nom),
                            [&feuille, nom] { ExecuteCommandeCycle(feuille.Ctx(), nom); });
  }
  feuille.DefinitActionPrincipale("mod_sup_cyc", GestionCycles);
  // A submenu parent only writes its hint; it leaves the flags and the hint stays.
  for (const SousMenuCycle& sousMenu : SousMenusCycle()) {
    // The hint is copied into a std::string held by the closure.
    const std::string aide = sousMenu.aide;
    feuille.DefinitCommande(QString::fromUtf8(sousMenu.nom),
                            [&feuille, aide] { feuille.Ctx().plateforme.Statut(aide); });
  }
}

}  // namespace quelor

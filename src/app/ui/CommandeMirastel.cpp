#include "app/ui/CommandeMirastel.h"

#include "app/ui/Feuille1.h"
#include "base/Procedures.h"
#include "base/ui/Plateforme.h"
#include "modele/EtatPartage.h"
#include "modele/ui/Contexte.h"

namespace quelor {

void DemarreMirastel(Contexte& ctx) {
  // The program is built beside Quelor under its own name, without extension; a missing or
  // non-executable file fails to start.
  const std::string programme = AjouteBackslash(ctx.etat.environnement.RepProgramme) + "Mirastel";
  if (ctx.plateforme.DemarrerProgramme(Q(programme), {})) {
    ctx.plateforme.Statut(kTexteRepos);
    return;
  }
  ctx.plateforme.Message("Utilitaire de Calcul de Coupe non trouvé !", "Erreur", Icone::Exclamation);
}

void EnregistreCommandeMirastel(Feuille1& feuille) {
  feuille.DefinitActionPrincipale("Mnu_Mirastel", DemarreMirastel);
}

}  // namespace quelor

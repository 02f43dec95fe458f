#include "utilities/ui/CommandesUtilitaires.h"

#include "base/ui/Champs.h"
#include "base/ui/Plateforme.h"
#include "cycles/ui/Calculatrice.h"
#include "modele/EtatPartage.h"
#include "modele/ui/FenetrePrincipale.h"
#include "utilities/Aide.h"
#include "utilities/ui/FenetreAide.h"
#include "utilities/ui/FrmAbout.h"
#include "utilities/ui/FrmCfg.h"
#include "utilities/ui/FrmCopy.h"

namespace quelor {
namespace {

void APropos(Contexte& ctx) {
  FrmAbout apropos(ctx);
  ctx.plateforme.Executer(apropos);
}

// "Logiciel de C.A.O.": the program named in the settings, started in its own folder.
void LogicielCAO(Contexte& ctx) {
  const Reglages& r = ctx.etat.reglages;
  const std::string programme = r.RepCAO + r.ProgCAO;
  if (r.ProgCAO.empty() || !ctx.plateforme.DemarrerProgramme(Q(programme), {}, Q(r.RepCAO)))
    ctx.plateforme.Message("Logiciel de C.A.O. " + programme + " non trouvé !", "Erreur", Icone::Critique);
}

// "Explorateur Windows": the desktop's file manager on the project folder, else on the data root.
void Explorateur(Contexte& ctx) {
  const EtatPartage& etat = ctx.etat;
  const std::string& dossier = etat.projet.RepProjet.empty() ? etat.reglages.RepInstallation : etat.projet.RepProjet;
  if (!ctx.plateforme.OuvrirDocument(Q(dossier)))
    ctx.plateforme.Message("Gestionnaire de fichiers non trouvé !", "Erreur", Icone::Critique);
}

// "Aide en ligne": the online help page of the help server. Without a server there is no page to
// open, and the user is told where the address belongs.
void AideEnLigne(Contexte& ctx) {
  const std::string adresse = AdresseAideEnLigne(LitLiens(ctx.etat.environnement.RepProgramme));
  if (adresse.empty()) {
    ctx.plateforme.Message("Adresse de l'aide en ligne non définie (Liens.cfg) !", "Aide en ligne",
                           Icone::Information);
    return;
  }
  ctx.plateforme.OuvrirAdresse(Q(adresse));
}

}  // namespace

void EnregistreCommandesUtilitaires(FenetrePrincipale& feuille) {
  feuille.DefinitActionPrincipale("mnu_sauver", [](Contexte& ctx) {
    FrmCopy utilitaire(ctx);
    CentreFeuille(utilitaire);
    ctx.plateforme.Executer(utilitaire);
  });
  feuille.DefinitActionPrincipale("conf_gene", [&feuille](Contexte& ctx) {
    FrmCfg configuration(ctx, feuille);
    CentreFeuille(configuration);
    ctx.plateforme.Executer(configuration);
  });
  feuille.DefinitActionPrincipale("apropos", APropos);
  feuille.DefinitActionPrincipale("Mnu_Apropos2", APropos);
  feuille.DefinitActionPrincipale("mnu_cao", LogicielCAO);
  feuille.DefinitActionPrincipale("Mnu_Explore", Explorateur);
  feuille.DefinitActionPrincipale("CAlcul", DemarreCalculatrice);
  feuille.DefinitActionPrincipale("Somaide", [](Contexte& ctx) { AfficheAide(ctx, false); });
  feuille.DefinitActionPrincipale("IndexAide", [](Contexte& ctx) { AfficheAide(ctx, true); });
  feuille.DefinitActionPrincipale("Nnu_AideInternet", AideEnLigne);
}

}  // namespace quelor

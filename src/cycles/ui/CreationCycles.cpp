/*
 * Creates cycles for the ten procedures listed at the end. Each CreeCycle entry hands its
 * procedure to Deroule. Deroule prepares the defaults, runs the common parameter dialog, then
 * walks the chain of steps that ChaineType gives for the cycle's type, dispatching each one
 * through ExecuteEtape. The steps share state only through EtatPartage: the dialogs set the cancel
 * and stop flags that Deroule tests, and the contour steps set ExtFichier before passing it on.
 */
#include "cycles/ui/CreationCycles.h"

#include "base/Procedures.h"
#include "base/ui/Plateforme.h"
#include "contour/ui/SaisieContour.h"
#include "cycles/CreationCycle.h"
#include "cycles/ui/SaisieButee.h"
#include "cycles/ui/SaisieDefoncagePercage.h"
#include "cycles/ui/SaisieEbauche.h"
#include "cycles/ui/SaisieFiletage.h"
#include "cycles/ui/SaisieFraisage.h"
#include "cycles/ui/SaisieParametres.h"
#include "cycles/ui/SaisiePoche.h"
#include "modele/EtatPartage.h"
#include "project/FichiersContour.h"
#include "project/FichiersCycle.h"

namespace quelor {

// Each contour step sets ExtFichier first, because SaisieContour and ChargeContour receive that
// field, so the extension stays in the shared state for later steps; only the Brut load uses .PTB.
void ExecuteEtape(Contexte& ctx, Etape etape) {
  EtatPartage& etat = ctx.etat;
  switch (etape) {
    case Etape::SaisieEbauche: SaisieEbauche(ctx); break;
    case Etape::SaisieEbauchePoche: SaisieEbauchePoche(ctx); break;
    case Etape::SaisiePoche: SaisiePoche(ctx); break;
    case Etape::SaisieDefoncage: SaisieDefoncage(ctx); break;
    case Etape::SaisiePercage: SaisiePercage(ctx); break;
    case Etape::SaisiePercage2: SaisiePercage2(ctx); break;
    case Etape::SaisieFiletage: SaisieFiletage(ctx); break;
    case Etape::SaisieFraisageAxial: SaisieFraisageAxial(ctx); break;
    case Etape::SaisieAngleOrigine: SaisieAngleOrigine(ctx); break;
    case Etape::EffacePoints: EffacePoints(etat.PointsContour); break;
    case Etape::ChoixTypeContour: ChoixTypeContour(ctx); break;
    case Etape::ChoixTypeBrut: ChoixTypeBrut(ctx); break;
    case Etape::SaisieContourFini:
      etat.ExtFichier = ".PTF";
      SaisieContour(ctx, "fini", etat.ExtFichier);
      break;
    case Etape::SaisieContourTrous:
      etat.ExtFichier = ".PTF";
      SaisieContour(ctx, "", etat.ExtFichier);
      break;
    case Etape::SaisieParametres: SaisieParametres(ctx, etat.cycle.TypeCycle); break;
    case Etape::SaisieButee: SaisieButee(ctx); break;
    case Etape::ChargeContourFini:
      etat.ExtFichier = ".PTF";
      ChargeContour(etat, ctx.plateforme, etat.ExtFichier);
      break;
    case Etape::ChargeContourBrut:
      etat.ExtFichier = ".PTB";
      ChargeContour(etat, ctx.plateforme, etat.ExtFichier);
      break;
    case Etape::ChargeContourManuel:
      etat.ExtFichier = ".PTF";
      // The manual load first checks for the cycle's .PTF file under its NumCycle, and shows a
      // message instead of loading when the file is missing.
      if (FichierExiste(CheminCycle(etat, etat.cycle.NumCycle, ".PTF")))
        ChargeContour(etat, ctx.plateforme, etat.ExtFichier);
      else
        ctx.plateforme.Message("Contour non trouvé !", "Erreur", Icone::Aucune);
      break;
    case Etape::SaisieContourPointages:
      etat.ExtFichier = ".PTF";
      SaisieContour(ctx, "Coordonnées des pointages/perçages en degr‚s", etat.ExtFichier);
      break;
    case Etape::SaisieContourPercages:
      etat.ExtFichier = ".PTF";
      SaisieContour(ctx, "Coordonnées des perçages en degrés", etat.ExtFichier);
      break;
    case Etape::SaisieContourTaraudages:
      etat.ExtFichier = ".PTF";
      SaisieContour(ctx, "Coordonnées des taraudages en degrés", etat.ExtFichier);
      break;
    // Saving uses the cycle type as it stands after the earlier steps.
    case Etape::SauveCycleCYC: SauveCycleCYC(etat, ctx.plateforme, etat.cycle.TypeCycle); break;
  }
}

namespace {

// The frame every creation follows once its defaults are set: the common dialog, the stop and
// cancel tests, the type-part defaults, then the type's steps with a cancel test between them.
// After the last step the flag stays as that step left it.
void Deroule(Contexte& ctx, Procedure procedure) {
  EtatPartage& etat = ctx.etat;
  PrepareCreation(etat, ctx.plateforme, procedure);
  SaisieParametres(ctx, etat.cycle.TypeCycle);
  // A stop returns with both flags left as they are, while a cancel is cleared before returning.
  if (etat.ArretCreationCycle == 1) return;
  if (etat.Annulation == 1) {
    etat.Annulation = 0;
    return;
  }
  DefautsPartieType(etat.cycle);
  const auto etapes = ChaineType(etat.cycle.TypeCycle);
  for (std::size_t i = 0; i < etapes.size(); ++i) {
    ExecuteEtape(ctx, etapes[i]);
    // The cancel test runs only between steps. With three steps it is checked after the first and
    // the second, and a cancel during the last step stays set for the caller.
    if (i + 1 < etapes.size() && etat.Annulation == 1) {
      etat.Annulation = 0;
      return;
    }
  }
}

}  // namespace

// The entries differ only in the procedure that PrepareCreation receives.
void CreeCycleEbauche(Contexte& ctx) { Deroule(ctx, Procedure::Ebauche); }
void CreeCyclePoche(Contexte& ctx) { Deroule(ctx, Procedure::Poche); }
void CreeCycleDefoncage(Contexte& ctx) { Deroule(ctx, Procedure::Defoncage); }
void CreeCycleEbauchePoche(Contexte& ctx) { Deroule(ctx, Procedure::EbauchePoche); }
void CreeCycleFinition(Contexte& ctx) { Deroule(ctx, Procedure::Finition); }
void CreeCycleManuel(Contexte& ctx) { Deroule(ctx, Procedure::Manuel); }
void CreeCycleFiletage(Contexte& ctx) { Deroule(ctx, Procedure::Filetage); }
void CreeCyclePercage(Contexte& ctx) { Deroule(ctx, Procedure::Percage); }
void CreeCycleFraisageAxial(Contexte& ctx) { Deroule(ctx, Procedure::FraisageAxial); }
void CreeCycleRainure(Contexte& ctx) { Deroule(ctx, Procedure::Rainure); }

}  // namespace quelor

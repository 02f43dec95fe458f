/*
 * Asks for confirmation, then counts the contour's records, stores that count in `NbPoints` and
 * prints the laid-out table, reporting a cancelled or failed print.
 */
#include "contour/ui/ImpressionPoints.h"

#include "base/ui/Impression.h"
#include "base/ui/Plateforme.h"
#include "contour/TablePoints.h"
#include "modele/EtatPartage.h"

namespace quelor {

void ImprimeTablePoints(Contexte& ctx) {
  EtatPartage& etat = ctx.etat;
  Plateforme& plateforme = ctx.plateforme;
  etat.Reponse = static_cast<std::int16_t>(
      plateforme.Message("Confirmer l'impression du tableau de point du " + etat.cycle.DesignationCycle,
                         "Impression d'un tableau de points", Icone::Question, Boutons::OuiNon, 1));
  // Any answer other than Yes leaves the count and the printer untouched.
  if (etat.Reponse != kRepOui) return;

  const int nb = NbEnregistrementsContour(etat.PointsContour);
  etat.NbPoints = static_cast<std::int16_t>(nb);
  if (!ImprimePage(plateforme, MiseEnPageTablePoints(etat.cycle, etat.PointsContour, nb)))
    plateforme.Message("Impression annulée ou Erreur imprimante", "Erreur imprimante", Icone::Critique);
}

}  // namespace quelor

/*
 * Sets the defaults of a new bar stop or bar puller cycle and moves between its dialog fields
 * along a fixed ring, in which one link depends on the cycle type.
 */
#include "cycles/ButeeTireBarre.h"

#include "cycles/CreationCycle.h"
#include "modele/EtatPartage.h"

namespace quelor {
namespace {

struct Anneau {
  int champ;
  int suivant;
  int precedent;
};

// 0 stands for the field that depends on the type: the last one of the ring.
constexpr Anneau kAnneau[] = {
    {1, 2, 0}, {2, 3, 1}, {3, 10, 2}, {10, 4, 3}, {4, 5, 3},   {5, 6, 4},
    {6, 7, 5}, {7, 8, 6}, {8, 9, 7},  {9, 0, 8},  {11, 12, 9}, {12, 1, 11},
};

// Finds the entry for `champ` and returns its neighbour. A 0 neighbour is resolved by type: for
// type 11, next gives 1 and previous gives 9; for any other type, next gives 11 and previous gives
// 12. So field 9's next is 1 for the stop and 11 for the puller, and field 1's previous is 12 for
// the puller. A number missing from the table gives 0.
int Voisin(int champ, std::int16_t typeCycle, bool suivant) {
  for (const Anneau& a : kAnneau) {
    if (a.champ != champ) continue;
    const int v = suivant ? a.suivant : a.precedent;
    if (v != 0) return v;
    if (typeCycle == 11) return suivant ? 1 : 9;
    return suivant ? 11 : 12;
  }
  return 0;
}

}  // namespace

void DefautsButeeTireBarre(EtatPartage& etat) {
  NumeroCycleLibre(etat);
  CycleCourant& c = etat.cycle;
  // Only type 14 takes the puller's values; every other type gets the stop's.
  const bool tireBarre = c.TypeCycle == 14;
  c.DesignationCycle = tireBarre ? "Cycle de tire barre" : "Cycle de mise en butee avant";
  c.NomOutil = tireBarre ? "Tire barre" : "Butee";
  c.NumOutil = c.NumCycle;
  c.NumCorrecteur = c.NumCycle;
  c.CommentaireOperation = tireBarre ? "Operation tire barre" : "Mise piece en butee";
  c.TypeOutil = tireBarre ? 8 : 15;
  c.DimOutil = tireBarre ? 20.0f : 10.0f;
  c.LargeurPlaquette = tireBarre ? 2.0f : 0.0f;
  c.ReserveOutil = 4;
  c.XApproche = 0;
  c.ZApproche = 0;
  c.XRetrait = 0;
  c.ZRetrait = 0;
  c.XPremierPoint = 0;
  c.ZPremierPoint = 0;
  c.Vc = 0;
  c.NRotation = 0;
  c.AvanceTour = 0;
  c.AvanceMinute = 0;
  c.ModeVitesse = "T";
  c.TypeAvance = "T";
  c.Lubrification = "N";
  c.SensRotation = "H";
  c.PriseCorrection = "N";
  c.TypeCorrection = "G";
}

int ChampSuivantButee(int champ, std::int16_t typeCycle) { return Voisin(champ, typeCycle, true); }

int ChampPrecedentButee(int champ, std::int16_t typeCycle) { return Voisin(champ, typeCycle, false); }

}  // namespace quelor

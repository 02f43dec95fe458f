/*
 * Turns a cycle's typed values into cutting data, rounding speeds and feeds with ArrondiPair and
 * thread depths with ArrondiMillieme, and clamping counts in double before they are narrowed to 16
 * bits. CalculN writes NRotation, which CalculVf then multiplies by AvanceTour, so the feed per
 * minute matches the speed only when CalculVf runs after CalculN. CalculeFormeFiletage takes its
 * pitch from PasStandard, derives the X positions from that pitch and the depth from
 * ProfondeurFilet, and writes all of them back into the same CycleCourant.
 */
#include "cycles/CalculsCoupe.h"

#include <algorithm>
#include <cmath>

#include "base/Hote.h"
#include "base/Nombres.h"
#include "base/TexteNombre.h"
#include "modele/EtatPartage.h"

namespace quelor {
namespace {

// One row of the pitch table: a nominal diameter and its coarse pitch, which PasNormalise finds by
// a linear scan.
struct Pas {
  float diametre;
  float pas;
};

// ISO metric coarse pitches as the program knows them (1.5 mm is there, 3.5 mm is not).
constexpr Pas kPas[] = {
    {1.0f, 0.25f}, {1.2f, 0.25f}, {1.4f, 0.3f},  {1.5f, 0.3f},  {1.6f, 0.35f}, {1.8f, 0.35f},
    {2.0f, 0.4f},  {2.2f, 0.45f}, {2.5f, 0.45f}, {3.0f, 0.5f},  {4.0f, 0.7f},  {5.0f, 0.8f},
    {6.0f, 1.0f},  {7.0f, 1.0f},  {8.0f, 1.25f}, {10.0f, 1.5f}, {12.0f, 1.75f}, {14.0f, 2.0f},
    {16.0f, 2.0f}, {18.0f, 2.5f}, {20.0f, 2.5f}, {22.0f, 2.5f}, {24.0f, 3.0f}, {27.0f, 3.0f},
    {30.0f, 3.5f}, {33.0f, 3.5f}, {36.0f, 4.0f}, {39.0f, 4.0f}, {42.0f, 4.5f}, {45.0f, 4.5f},
    {48.0f, 5.0f}, {52.0f, 5.0f}, {56.0f, 5.5f}, {60.0f, 5.5f}, {64.0f, 6.0f},
};

}  // namespace

bool VitesseSurDiametreOutil(int type) {
  return type == 5 || type == 6 || type == 9 || type == 10 || type >= 20;
}

bool TypeTaraudage(int type) { return type == 10 || type == 23 || type == 33; }

void CalculN(EtatPartage& etat, Hote& hote) {
  CycleCourant& c = etat.cycle;
  float d = c.XApproche;
  // A zero approach X would divide by zero, so the speed is taken on a 2 mm diameter instead.
  if (c.XApproche == 0) d = 2;
  if (VitesseSurDiametreOutil(c.TypeCycle)) {
    d = c.DiamOutil;
    if (c.DiamOutil == 0) {
      hote.Bip();
      hote.Message("Diammètre de l'outil = 0 !", "Erreur", Icone::Aucune, Boutons::OK);
      return;
    }
  }
  // Example: Vc 100 on a 20 mm tool gives 100000 / 62.8 = 1592.4, which is stored as 1592 unless
  // the limit is lower. The fabs calls make a negative X or Vc give the same speed as the positive
  // value.
  const double quotient = static_cast<double>(c.Vc) * 1000.0 / (static_cast<double>(d) * 3.14);
  const double limite = etat.config.VitesseBrocheMaxi;
  // Compared before rounding, so that a tiny diameter gives the limit rather than an overflow.
  if (std::isnan(quotient) || std::fabs(quotient) > limite) {
    c.NRotation = static_cast<float>(etat.config.VitesseBrocheMaxi);
    return;
  }
  c.NRotation = static_cast<float>(std::fabs(ArrondiPair(quotient)));
}

void CalculVf(CycleCourant& cycle) {
  const float produit = cycle.AvanceTour * cycle.NRotation;
  // Example: feed 0.2 at 1592 rpm gives 318.4, which is stored as 318.
  cycle.AvanceMinute = static_cast<float>(std::fabs(ArrondiPair(static_cast<double>(produit))));
}

std::optional<float> PasNormalise(float diametre) {
  for (const Pas& p : kPas)
    if (p.diametre == diametre) return p.pas;
  return std::nullopt;
}

void PasStandard(CycleCourant& cycle, Hote& hote) {
  if (const auto pas = PasNormalise(cycle.DiamOutil)) {
    cycle.AvanceTour = *pas;
    return;
  }
  // 64 is in the table, so only larger diameters such as 70 reach this branch. Zero, negative and
  // in-between sizes such as 11 fall through to the beep and pitch 1.
  if (cycle.DiamOutil > 64) {
    cycle.AvanceTour = 6;
    hote.Message("Pas de 6 mm affecté à défaut !", "Diamètre supérieur à 64 mm", Icone::Aucune, Boutons::OK);
    return;
  }
  hote.Bip();
  hote.Message("        Pas non trouvé ! - Diamètre nominal non standard.", "Pas non trouvé", Icone::Aucune,
               Boutons::OK);
  cycle.AvanceTour = 1;
}

float ProfondeurFilet(float pas, std::int16_t typeFiletage, float actuelle) {
  float profondeur = actuelle;
  // The product is taken in double and held as a single, as the program stores it.
  if (typeFiletage == 1) profondeur = static_cast<float>(static_cast<double>(pas) * 0.613);
  if (typeFiletage == 2) profondeur = static_cast<float>(static_cast<double>(pas) * 0.577);
  return ArrondiMillieme(profondeur);
}

std::int16_t NbPassesFilet(float profondeur) {
  // Example: depth 1.226 gives 8.17, which rounds to 8, plus one: 9 passes. Clamping before the
  // cast keeps a huge depth from overflowing the 16-bit count.
  const double passes = ArrondiPair(20.0 / 3.0 * static_cast<double>(profondeur)) + 1;
  if (std::isnan(passes)) return 1;
  return static_cast<std::int16_t>(std::clamp(passes, 1.0, 9999.0));
}

std::int16_t NbPassesBorne(double valeur) {
  if (std::isnan(valeur)) return 0;
  // Example: 12.5 rounds to 12 (ties to even), -3 becomes 0, 20000 becomes 9999; in NbFiletsBorne,
  // 12 becomes 9.
  return static_cast<std::int16_t>(std::clamp(ArrondiPair(valeur), 0.0, 9999.0));
}

std::int16_t NbFiletsBorne(double valeur) {
  if (std::isnan(valeur)) return 0;
  return static_cast<std::int16_t>(std::clamp(ArrondiPair(valeur), 0.0, 9.0));
}

void CalculeFormeFiletage(CycleCourant& c, Hote& hote) {
  PasStandard(c, hote);
  const float p = c.AvanceTour;
  const float d = c.DiamOutil;
  c.PasFiletage = p;
  // Example, M16 with pitch 2: XFin 16, approach 20, retract 22, depth 2 x 0.613 = 1.226.
  // PasStandard's fallback pitches of 1 or 6 flow into these positions the same way.
  if (c.TypeFiletage == 1) {
    c.XFin = d;
    c.XApproche = 2 * p + d;
    c.XRetrait = c.XApproche + p;
    c.Profondeur = ProfondeurFilet(p, 1);
    c.TypeOutil = 6;
  }
  // Example, M16 with pitch 2: approach 10, retract 8, end 14, depth 1.154. A kind other than 1 or
  // 2 changes only AvanceTour and PasFiletage.
  if (c.TypeFiletage == 2) {
    // Inside, the tool comes in from below the minor diameter.
    c.XApproche = d - 2 * p - p;
    c.XRetrait = c.XApproche - p;
    c.XFin = d - p;
    c.Profondeur = ProfondeurFilet(p, 2);
    c.TypeOutil = 7;
  }
}

}  // namespace quelor

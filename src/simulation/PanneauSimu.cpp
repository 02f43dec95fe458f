/*
 * Fills the fixed captions by their label number, leaving the other labels empty, and enables
 * every command entry.
 */
#include "simulation/PanneauSimu.h"

namespace quelor {

PanneauSimu::PanneauSimu() {
  Label[2] = "Outil :";
  Label[4] = "N°Out :";
  Label[6] = "N°Cor :";
  Label[9] = "Vc en m/mn :";
  Label[11] = "S en Tr/mn :";
  Label[13] = "f en mm/tr :";
  Label[15] = "X  :";
  Label[16] = "Z  :";
  Label[19] = "Rapide";
  Label[20] = "Lent";
  Label[21] = "0.01 mm";
  Label[22] = "5 mm";
  Label[24] = "Début";
  Label[25] = "Pause";
  Label[26] = "Suite";
  Label[27] = "X :";
  Label[28] = "Z :";
  Actif.fill(true);
}

}  // namespace quelor

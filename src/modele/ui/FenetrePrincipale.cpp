/*
 * Maps a tool-bar number to the name of its stored layout value.
 */
#include "modele/ui/FenetrePrincipale.h"

namespace quelor {

QString NomValeurBarre(int barre) {
  switch (barre) {
    case 1: return QStringLiteral("BarreOut");
    case 2: return QStringLiteral("CyclesTour");
    // Any number other than 1 or 2 gets CyclesOT, out-of-range ones included.
    default: return QStringLiteral("CyclesOT");
  }
}

}  // namespace quelor

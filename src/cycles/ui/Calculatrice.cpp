#include "cycles/ui/Calculatrice.h"

#include <QStringList>

#include "base/ui/Plateforme.h"

namespace quelor {

void DemarreCalculatrice(Contexte& ctx) {
  // The calculators of the common desktops, the first one found is started.
  for (const char* programme : {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"}) {
    if (ctx.plateforme.DemarrerProgramme(QString::fromLatin1(programme), {})) return;
  }
  ctx.plateforme.Message("Calculatrice non trouvée !", "Erreur", Icone::Critique);
}

}  // namespace quelor

#pragma once
// The machine configuration commands over the real windows.
#include <string>

#include "machine/GestionConfig.h"
#include "modele/ui/Contexte.h"

namespace quelor {

// The default-set dialog and the pages, each created anew and shown through the platform layer.
FenetresConfig FenetresQt(Contexte& ctx);
void ChoixJeuDefaut(Contexte& ctx);
SortiePage MontrePageConfig(Contexte& ctx, PageConfig page, const std::string& titre);

void ChoixConfigMachine(Contexte& ctx);
void CreeConfigMachine(Contexte& ctx);
void ModifieConfigMachine(Contexte& ctx);

}  // namespace quelor

#pragma once
// The contour dialogs as the cycle chains call them.
#include <string>

#include "modele/ui/Contexte.h"

namespace quelor {

// The point grid `frmcnt` for the current cycle; `mot` goes into the caption ("fini", "brut", ...),
// `extension` is the contour file's (".PTF" or ".PTB"). Returns at once, clearing `Annulation`, when
// it is set on entry.
void SaisieContour(Contexte& ctx, const std::string& mot, const std::string& extension);

// The finished-contour source dialog `frmchoixcnt`, and the raw-stock dialog `frmbrut`.
void ChoixTypeContour(Contexte& ctx);
void ChoixTypeBrut(Contexte& ctx);

}  // namespace quelor

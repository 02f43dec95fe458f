#pragma once
// The tool-image choice `frmcxOUT` for the current cycle, whose CYCLE<n>.DEF the caller has just read
// (path in `CheminFichier`): its "&Valider" rewrites that file with the chosen image.
namespace quelor {

struct Contexte;

void ChoixOutilCycle(Contexte& ctx);

}  // namespace quelor

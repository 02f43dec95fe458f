#pragma once
// The materials window `frmMateriaux`, shown modally; nothing comes back to the caller.
namespace quelor {

struct Contexte;

void AfficheMateriaux(Contexte& ctx);

}  // namespace quelor

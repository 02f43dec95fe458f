#pragma once
// The simulation images of a folder: the list and view `frmbmp`, with its print `ImpIMG`.
#include <string>

namespace quelor {

struct Contexte;

void AfficheImages(Contexte& ctx, const std::string& dossier);

}  // namespace quelor

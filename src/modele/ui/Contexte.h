#pragma once
// What a command or a dialog chain works on: the shared state and the platform layer.

namespace quelor {

struct EtatPartage;
class Plateforme;

struct Contexte {
  EtatPartage& etat;
  Plateforme& plateforme;
};

}  // namespace quelor

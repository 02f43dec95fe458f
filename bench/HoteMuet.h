#pragma once

#include <string>

#include "base/Hote.h"

namespace quelor {

// A host that answers every box at once, so a benchmark times the work and not the questions.
class HoteMuet : public Hote {
 public:
  int Message(const std::string&, const std::string&, Icone, Boutons, int) override { return kRepOK; }
  std::string Saisie(const std::string&, const std::string&, const std::string&) override { return {}; }
  std::string ChoixFichier(const DialogueFichier&) override { return {}; }
  void Statut(const std::string&) override {}
  void Legende(const std::string&) override {}
  void Bip() override {}
};

}  // namespace quelor

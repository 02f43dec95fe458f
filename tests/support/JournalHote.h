#pragma once
// A host that answers every box with its default button and keeps the boxes and beeps in the order
// they came, one line each: "bip", or title | icon | text (its CR shown as "\r").
#include <string>

#include "base/Hote.h"

namespace quelor::test {

class JournalHote : public Hote {
 public:
  int Message(const std::string& texte, const std::string& titre, Icone icone, Boutons, int defaut) override {
    static const char* const icones[] = {"aucune", "critique", "question", "exclamation", "information"};
    std::string t;
    for (char c : texte) t += c == '\r' ? std::string("\\r") : std::string(1, c);
    texte_ += titre + " | " + icones[static_cast<int>(icone)] + " | " + t + "\n";
    return defaut == 1 ? kRepOK : defaut;
  }
  std::string Saisie(const std::string&, const std::string&, const std::string&) override { return {}; }
  std::string ChoixFichier(const DialogueFichier&) override { return {}; }
  void Statut(const std::string&) override {}
  void Legende(const std::string&) override {}
  void Bip() override { texte_ += "bip\n"; }

  const std::string& Texte() const { return texte_; }

 private:
  std::string texte_;
};

}  // namespace quelor::test

#pragma once
// A host that answers message boxes, input boxes and file dialogs from a script and keeps a log.
#include <deque>
#include <string>
#include <vector>

#include "base/Hote.h"

namespace quelor::test {

struct MessageVu {
  std::string texte;
  std::string titre;
  Icone icone;
  Boutons boutons;
  int defaut;
};

class HoteScripte : public Hote {
 public:
  // Answers, used in turn. An empty queue answers a box with its default button, an input box and
  // a file dialog as if cancelled.
  std::deque<int> reponses;
  std::deque<std::string> saisies;
  std::deque<std::string> fichiers;
  std::deque<int> typesFichier;  // the filter entry chosen; none: the one the dialog opened on

  std::vector<MessageVu> messages;
  std::vector<std::string> invites;
  std::vector<DialogueFichier> dialogues;
  std::vector<std::string> statuts;
  std::vector<std::string> legendes;
  int bips = 0;

  int Message(const std::string& texte, const std::string& titre, Icone icone,
              Boutons boutons = Boutons::OK, int defaut = 1) override;
  std::string Saisie(const std::string& invite, const std::string& titre,
                     const std::string& defaut) override;
  std::string ChoixFichier(const DialogueFichier& dialogue) override;
  std::string ChoixFichierType(const DialogueFichier& dialogue, int& indexChoisi) override;
  void Statut(const std::string& texte) override { statuts.push_back(texte); }
  void Legende(const std::string& texte) override { legendes.push_back(texte); }
  void Bip() override { ++bips; }

  // The texts of the messages shown, in order.
  std::vector<std::string> Textes() const;
  std::string DernierStatut() const { return statuts.empty() ? std::string() : statuts.back(); }
};

}  // namespace quelor::test

/*
 * Each dialog call is logged first, then answered from the front of its queue; an empty queue
 * falls back to the default button for message boxes and to an empty string, read as a cancel, for
 * input boxes and file dialogs.
 */
#include "support/HoteScripte.h"

namespace quelor::test {

int HoteScripte::Message(const std::string& texte, const std::string& titre, Icone icone,
                         Boutons boutons, int defaut) {
  messages.push_back({texte, titre, icone, boutons, defaut});
  if (!reponses.empty()) {
    const int r = reponses.front();
    reponses.pop_front();
    return r;
  }
  // With no scripted answer, defaut is the 1-based index of the button among those shown: for
  // OuiNonAnnuler, 2 gives kRepNon, 3 gives kRepAnnuler and any other value gives kRepOui.
  switch (boutons) {
    case Boutons::OK: return kRepOK;
    case Boutons::OKAnnuler: return defaut == 2 ? kRepAnnuler : kRepOK;
    case Boutons::AbandonReessayerIgnorer: return defaut == 2 ? kRepReessayer : defaut == 3 ? kRepIgnorer : kRepAbandon;
    case Boutons::OuiNonAnnuler: return defaut == 2 ? kRepNon : defaut == 3 ? kRepAnnuler : kRepOui;
    case Boutons::OuiNon: return defaut == 2 ? kRepNon : kRepOui;
    case Boutons::ReessayerAnnuler: return defaut == 2 ? kRepAnnuler : kRepReessayer;
  }
  return kRepOK;
}

std::string HoteScripte::Saisie(const std::string& invite, const std::string&, const std::string&) {
  invites.push_back(invite);
  if (saisies.empty()) return {};
  std::string r = saisies.front();
  saisies.pop_front();
  return r;
}

std::string HoteScripte::ChoixFichier(const DialogueFichier& dialogue) {
  dialogues.push_back(dialogue);
  if (fichiers.empty()) return {};
  std::string r = fichiers.front();
  fichiers.pop_front();
  return r;
}

std::string HoteScripte::ChoixFichierType(const DialogueFichier& dialogue, int& indexChoisi) {
  // The filter index starts as the dialog's own and is replaced only by a queued one; the file
  // name itself comes, and is logged, through ChoixFichier.
  indexChoisi = dialogue.indexFiltre;
  if (!typesFichier.empty()) {
    indexChoisi = typesFichier.front();
    typesFichier.pop_front();
  }
  return ChoixFichier(dialogue);
}

std::vector<std::string> HoteScripte::Textes() const {
  std::vector<std::string> t;
  for (const auto& m : messages) t.push_back(m.texte);
  return t;
}

}  // namespace quelor::test

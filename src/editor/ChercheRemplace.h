#pragma once
// "Chercher" and "Remplacer" of the program editor: forward from the start of the text, one hit at
// a time with a question after each, and a closing message built from the program's fragments.
// Positions in the messages count a line break as two, as the file's CR LF.
#include <cstddef>
#include <string>
#include <string_view>

namespace quelor {

class Hote;

// What the search works on: the editor's text area.
class ZoneTexte {
 public:
  virtual ~ZoneTexte() = default;
  // The whole plain text, a line break one "\n"; read once per command.
  virtual std::u16string Texte() const = 0;
  // Selects `longueur` characters from `debut` (0-based, a line break one character).
  virtual void Selectionne(std::size_t debut, std::size_t longueur) = 0;
  // Writes the text in place of the selection; the caret stands after it.
  virtual void RemplaceSelection(std::u16string_view texte) = 0;
  virtual void DonneFocus() = 0;
  // Around a run of replacements made without a question: shown as one change.
  virtual void DebutGroupe() {}
  virtual void FinGroupe() {}
};

// How the dialog was closed (`ResultatDialogue`) and what it held.
enum ResultatRecherche : int {
  kRechercheAnnulee = 0,   // "&Annuler", or the close box
  kRechercheUne = -1,      // "&OK" of the find dialog, "Remplacer"
  kRemplacerTout = 1,      // "Remplacer tout"
};
struct ChoixRecherche {
  int ResultatDialogue = kRechercheAnnulee;
  std::string cherche;   // S, UTF-8
  std::string remplace;  // R, UTF-8
  bool motEntier = false;
  bool respecteCasse = false;
};

// The find; an empty search string ends it at once.
void ChercheTexte(ZoneTexte& zone, Hote& hote, const ChoixRecherche& choix);
// The replace, one by one or all; an empty search string ends it at once.
void RemplaceTexte(ZoneTexte& zone, Hote& hote, const ChoixRecherche& choix);

}  // namespace quelor

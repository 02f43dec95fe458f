#pragma once
// What the core asks of the windowing platform: message and input boxes, the main window's file
// dialog, its status line and caption, the beep. The windows implement it over Qt; tests answer it
// from a script.
#include <string>

namespace quelor {

enum class Icone { Aucune, Critique, Question, Exclamation, Information };
enum class Boutons { OK, OKAnnuler, AbandonReessayerIgnorer, OuiNonAnnuler, OuiNon, ReessayerAnnuler };

// Answers, with the values the program stores in `Reponse`.
enum Reponses : int {
  kRepOK = 1,
  kRepAnnuler = 2,
  kRepAbandon = 3,
  kRepReessayer = 4,
  kRepIgnorer = 5,
  kRepOui = 6,
  kRepNon = 7
};

// One file dialog of the main window's common dialog. The filter is written as the program writes
// it: "description|pattern|description|pattern"; the index counts from 1.
struct DialogueFichier {
  std::string titre;
  std::string dossierInitial;
  std::string nomFichier;
  std::string filtre;
  int indexFiltre = 1;
  bool enregistrer = false;  // a save dialog rather than an open dialog
  bool confirmeRemplacement = true;  // a save dialog asks before choosing an existing file
};

// The idle text of status panel 1: one title line with the program's name.
inline const std::string kTexteRepos = "Quelor - Programmation des tours à commande numérique";

class Hote {
 public:
  virtual ~Hote() = default;

  // A message box; the text keeps the program's CR line breaks. `defaut` is the 1-based default
  // button. Returns one of Reponses.
  virtual int Message(const std::string& texte, const std::string& titre, Icone icone,
                      Boutons boutons = Boutons::OK, int defaut = 1) = 0;

  // An input box; a cancelled box gives the empty text, as the program expects.
  virtual std::string Saisie(const std::string& invite, const std::string& titre,
                             const std::string& defaut) = 0;

  // The common dialog's file choice: the chosen full path, or the empty text when cancelled.
  virtual std::string ChoixFichier(const DialogueFichier& dialogue) = 0;
  // The same, telling which entry of the filter (from 1) the user chose.
  virtual std::string ChoixFichierType(const DialogueFichier& dialogue, int& indexChoisi) {
    indexChoisi = dialogue.indexFiltre;
    return ChoixFichier(dialogue);
  }

  // Status panel 1 and the main window's caption.
  virtual void Statut(const std::string& texte) = 0;
  virtual void Legende(const std::string& texte) = 0;

  virtual void Bip() = 0;
};

}  // namespace quelor

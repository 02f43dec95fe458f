#pragma once
// The file utility's work on files and folders: lists, copy, deletion and rename of the selected
// files, folder creation and removal, with the utility's questions and messages.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quelor {

struct EtatPartage;
class Hote;

// True when the name matches one of the patterns ("*.ISO;*.TXT"), in any letter case; "*.*" matches
// every name, as it always did.
bool CorrespondMotif(std::string_view nom, std::string_view motifs);
// A pattern a file list can use: no folder separator, no control character.
bool MotifValable(std::string_view motifs);

// The ordinary, visible files of a folder that match the patterns, sorted by name without regard to
// case.
std::vector<std::string> FichiersDossier(const std::string& dossier, std::string_view motifs);

// A picture the preview shows: its last three characters, upper-cased, name a picture type.
bool EstImage(std::string_view nom);

// What a copy or deletion run asks of the window.
struct SuiviFichiers {
  // Shows the confirmation `vbcopym` with that text; returns its answer 1 to 4.
  std::function<int(const std::string& texte)> confirme;
  // The copy counter, shown at once.
  std::function<void(int)> compteur;
  // The file lists, read again.
  std::function<void()> rafraichit;
};

// "&Copier les fichiers": the selected names from the source folder to the target folder.
// `selection` is the selection counter the window shows.
void CopieFichiers(EtatPartage& etat, Hote& hote, const std::string& source, const std::string& cible,
                   const std::vector<std::string>& noms, int selection, const SuiviFichiers& suivi);

// "&Supprimer les fichiers": the selected names of the source folder.
void SupprimeFichiers(EtatPartage& etat, Hote& hote, const std::string& source,
                      const std::vector<std::string>& noms, int selection, const SuiviFichiers& suivi);

// "&Renommer les fichiers": a new name asked for each selected file. A rename never replaces
// another file and never moves a file out of its folder.
void RenommeFichiers(Hote& hote, const std::string& dossier, const std::vector<std::string>& noms, int selection);

// "Créer un &dossier" under `parent`; true when a folder was created.
bool CreeDossier(Hote& hote, const std::string& parent);

// "Suppri&mer un dossier": asks, then removes the folder when it is empty. True when the user said
// Yes (the target pane then moves to the parent folder, whether the removal succeeded or not).
bool SupprimeDossier(EtatPartage& etat, Hote& hote, const std::string& dossier);

// The text of "&Info".
std::string TexteInfoUtilitaire();
inline constexpr const char* kTitreInfoUtilitaire = "Utilitaire : Copier - Supprimer - Renommer des fichiers";

}  // namespace quelor

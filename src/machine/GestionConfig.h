#pragma once
// Choosing, creating and modifying machine configurations, and the chain of the three pages that
// edit one. The windows are reached through FenetresConfig, so the chains run with scripted windows.
#include <functional>
#include <string>

#include "base/Hote.h"

namespace quelor {

struct EtatPartage;
class Hote;

inline constexpr const char* kAucuneConfig = "AUCUN.FCT";

// The three pages: M codes and speed ranges, G codes, miscellaneous parameters.
enum class PageConfig { M, G, D };

// How a page was left. A page reports forward or "&Valider" only once it has stored its boxes and
// written the file (it stays open when the file cannot be written); back, "&Annuler" and the close
// box store nothing.
enum class SortiePage { Annuler, Suivant, Precedent, Valider };

struct FenetresConfig {
  // The default-set dialog: sets `JeuDefautFCT`; its "&Annuler" raises `Annulation`.
  std::function<void()> choixJeuDefaut;
  // Shows one page with the common title of the pages and tells how it was left.
  std::function<SortiePage(PageConfig, const std::string& titre)> page;
};

// The common title of the pages.
std::string TitreCreation(const EtatPartage& etat);
std::string TitreModification(const EtatPartage& etat);

// The reason a typed configuration name (already trimmed and in capitals) is refused: the text of
// the box, or empty when the name is acceptable.
std::string RefusNomConfig(const std::string& nom);

// Asks the name of a new configuration until it is acceptable: trimmed, in capitals, without
// extension. Empty when the box was cancelled or left blank.
std::string DemandeNomConfig(Hote& hote);

// Configurations are read from the data root by name only: a file chosen in another folder would
// silently load another file of the same name. True when the chosen file lies in the data root;
// otherwise the refusal is shown and the choice must be taken as cancelled. A file named AUCUN.FCT
// (which means "none") or whose name holds a double quote is refused the same way. An empty path (a
// cancelled dialog) is no choice: false, without a box.
bool ConfigDansRacine(const EtatPartage& etat, const std::string& chemin, Hote& hote);

// The main window's file dialog that chooses a configuration in the data root.
DialogueFichier DialogueChoixConfig(const EtatPartage& etat);

// Runs page M, G, D in turn from page M until a page ends the chain. True when a page wrote the
// configuration file.
bool ChainePagesConfig(EtatPartage& etat, const std::string& titre, const FenetresConfig& fenetres);

// A new configuration: its name, the overwrite question, a default code set, then the pages. Left
// before any page wrote the file, it leaves `FichierConfig` and the record as they were.
void CreeConfigMachine(EtatPartage& etat, Hote& hote, const FenetresConfig& fenetres);

}  // namespace quelor

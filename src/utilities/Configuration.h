#pragma once
// The general configuration: what its OK checks and writes (QUELOR.INI and Editeur.cfg, which
// start-up reads), what its cancel puts back, and the small rules of its fields.
#include <string>
#include <string_view>
#include <utility>

namespace quelor {

struct EtatPartage;
struct Reglages;
class Hote;

// The filter of the three browse buttons.
inline constexpr const char* kFiltreProgrammes =
    "Programme  (*)|*|Programme  (*.EXE)|*.EXE|Programme  (*.COM)|*.COM|Programme  (*.BAT)|*.BAT|"
    "Programme  (*.PIF)|*.PIF";

// Puts back the fifteen settings the dialog copied when it opened (the editor settings excepted).
void RestaureCopie(Reglages& r, const Reglages& copie);

// A folder as the settings keep it: trimmed of blanks, ending with the separator; empty stays empty.
// Its letter case is kept.
std::string NormaliseDossier(std::string_view dossier);

// True when the settings files can read the text back as written: no comma, no double quote.
bool TexteRelisible(std::string_view texte);

// A program path cut into its folder (ending with the separator) and its file name.
std::pair<std::string, std::string> SepareProgramme(std::string_view chemin);

// The text of the simulation step's label: ".5 mm", "5 mm".
std::string TextePasSimu(float pas);

// The settings file as written for these settings.
std::string TexteIni(const Reglages& r);

// Writes the settings into the per-user configuration folder; a failure is reported with
// "Répertoire d'installation non trouvé !".
bool SauveIni(EtatPartage& etat, Hote& hote);

// Editeur.cfg as written for these settings: " 1 ", " 0 " and the font name, each line ended by CR LF.
std::string TexteEditeurCfg(const Reglages& r);

// Writes Editeur.cfg into the per-user configuration folder; a failure is reported in the "Erreur"
// box that names the file.
bool SauveEditeurCfg(EtatPartage& etat, Hote& hote);

// What "&OK" reads from the dialog.
struct ChoixConfiguration {
  std::string dossier;     // Text1
  std::string dossierDXF;  // Text2
  bool editeurIntegre = true;
  bool editeurPleinEcran = true;
  std::string police;
};

// "&OK": takes the two folders, writes the settings file, then the editor settings and their file.
// False when the dialog must stay open: an empty data root (nothing written, the data root back to
// its opening value) or a file that could not be written (already reported).
bool ValideConfiguration(EtatPartage& etat, Hote& hote, const Reglages& copie, const ChoixConfiguration& choix);

}  // namespace quelor

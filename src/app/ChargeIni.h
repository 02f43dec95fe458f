#pragma once
// Start-up reads the general settings (QUELOR.INI) and the editor settings (Editeur.cfg); the
// general configuration writes them.
#include <string>

namespace quelor {

struct EtatPartage;
struct Environnement;
struct Reglages;

// The default settings: the per-user data folder as data root, the home folder for DXF files, the
// first text and image editors installed on the search path (none installed: empty).
void ReglagesParDefaut(Reglages& r, const Environnement& env);

// Reads the settings from the per-user configuration folder (from the program folder when the user
// has no file yet); no file gives the defaults, and a value that cannot be read keeps its default.
// A data root or DXF folder that is no existing folder here (a path of another system) takes its
// default for this run; the file keeps its line until the settings are saved. A program path read
// is kept as it is; an empty one takes the default. Does nothing while a project is open. Returns
// false when a file was found but not read whole.
bool ChargeIni(EtatPartage& etat);

// The editor settings as start-up reads them: missing file 1, 1, "Courier New"; otherwise the values
// read, the others keeping what they held.
void ChargeEditeurCfg(EtatPartage& etat);

}  // namespace quelor

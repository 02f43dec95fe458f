#pragma once
// The machine configuration file: 16 comma-separated lines, 81 fields, in the data root.
#include <string>

namespace quelor {

struct EtatPartage;
struct ConfigMachine;
class Hote;

// The data root followed by the file name `FichierConfig`.
std::string CheminConfig(const EtatPartage& etat);

// Reads the file named by `FichierConfig` into `ConfigMachine`. A missing or unreadable file is
// reported in its box; the fields it could not read take a new record's values, so no other
// machine's codes are left behind. Returns true when all 81 fields were read.
bool ChargeConfigMachine(EtatPartage& etat, Hote& hote);

// The same reading from a path into a record of the caller's; `fichierConfig` names the file in
// the boxes' title.
bool LitConfigMachineFichier(const std::string& chemin, const std::string& fichierConfig, ConfigMachine& config,
                             Hote& hote);

// Writes all 81 fields to the file named by `FichierConfig`; a failure is reported.
bool SauveConfigMachine(EtatPartage& etat, Hote& hote);

// The file's bytes for a record, and the record read from bytes (throws ErreurLecture; the fields
// read before the failure keep their new values).
std::string TexteConfigMachine(const ConfigMachine& c);
void LitConfigMachine(const std::string& octets, ConfigMachine& c);

}  // namespace quelor

#pragma once
// The project file NAME.QLR, its order file NAME.ORD as opening reads it, and the material file.
#include <array>
#include <cstdint>
#include <string>

namespace quelor {

struct EtatPartage;
struct Projet;
class Hote;

// The header fields of the project file as a new project has them (the controller type stays).
void EnteteNeuve(Projet& p);

// The caption of the main window for the open project.
std::string LegendeProjet(const EtatPartage& etat);

// Version 2, NAME.QLR, the four lines; then the caption. A failure to write is reported.
bool SauveProjet(EtatPartage& etat, Hote& hote);

enum class OuvertureProjet { Ouvert, VersionRefusee };

// Reads the project file of that folder, its machine configuration and, for a project with a
// generated program, its order. A file of another version is refused with its box.
OuvertureProjet OuvreProjet(EtatPartage& etat, Hote& hote, const std::string& dossier,
                            const std::string& fichier);

// The four lines of a project file read into `p` (version, header, controller type); throws
// ErreurLecture. A file name read is reduced to a plain name.
void LitFichierProjet(const std::string& octets, Projet& p);

// The order file NAME.ORD (line k holds the cycle number at machining position k): positions 1..nb
// from the file, every other position 0; throws ErreurLecture.
void LitOrdreCycles(const std::string& octets, int nb, std::array<std::int16_t, 26>& ordre);

// Reads Matiere.MAT of the project folder into the material fields.
bool ChargeMatiere(EtatPartage& etat, Hote& hote);
// The box that says the material file cannot be read.
void SignaleMatiereIllisible(Hote& hote, const std::string& chemin);

}  // namespace quelor

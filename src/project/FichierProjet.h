#pragma once
// The project file NAME.QLR, its order file NAME.ORD as opening reads it, and the material file.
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

// Reads Matiere.MAT of the project folder into the material fields.
bool ChargeMatiere(EtatPartage& etat, Hote& hote);

}  // namespace quelor

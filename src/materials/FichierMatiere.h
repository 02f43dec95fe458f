#pragma once
// The project's material file Matiere.MAT, written when a record of the materials base is applied
// to the open project.
#include <string>

#include "modele/FicheMateriau.h"
#include "modele/Projet.h"

namespace quelor {

struct EtatPartage;
class Hote;

// The material of a record: the two texts, each speed the leading number of its field as a double,
// each feed that value as a single; a field with no number gives 0.
MatiereProjet MatiereDeFiche(const FicheMateriau& fiche);

// The four lines of the file, as cp1252 bytes.
std::string TexteMatiere(const MatiereProjet& matiere);

// Writes Matiere.MAT into the project folder; once it is written, the material in memory and the
// main window's caption follow. A failure to write is reported and changes nothing.
bool AppliqueMatiere(EtatPartage& etat, Hote& hote, const FicheMateriau& fiche);

}  // namespace quelor

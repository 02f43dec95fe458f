#pragma once
// Project folders for the generation tests, written with the program's own writers: the machine
// configuration in the data root, the project file, its order, and each cycle's files.
#include <string>
#include <vector>

#include "modele/ConfigMachine.h"
#include "modele/CycleCourant.h"
#include "modele/PointContour.h"
#include "modele/Projet.h"

namespace quelor::test {

struct CycleProjet {
  CycleCourant cycle;  // NumCycle is its number
  std::vector<PointContour> contour;  // points 1.. of CYCLE<n>.PTF
  bool avecPTF = false;
  bool avecCYC = true;  // for the types that have one
  std::vector<PointContour> brut{};  // points 1.. of CYCLE<n>.PTB, the raw stock
  bool avecPTB = false;
};

struct ProjetGeneration {
  ConfigMachine config;  // written as projet.FichierConfig in the data root
  Projet projet;         // FichierProjet names the project file
  std::vector<CycleProjet> cycles;
  std::vector<int> ordre;  // cycle numbers in machining order
};

// Writes the configuration into `racine` and the project into `racine` & "projet/".
void EcritProjet(const ProjetGeneration& p, const std::string& racine);

// The FANUC machine of the generation examples: the FANUC default codes.
ConfigMachine ConfigFanuc();
// A project ARBRE (program 100, comment ARBRE, offset 100) for that controller type.
Projet ProjetArbre(int typeCN);
// A cycle of that type and number with every common field set.
CycleCourant CycleDe(int type, int numero, int outil, const std::string& nomOutil);
PointContour Ligne(float x, float z);
PointContour Arc(float x, float z, float rayon, char sens);

}  // namespace quelor::test

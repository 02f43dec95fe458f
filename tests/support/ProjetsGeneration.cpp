/*
 * Writes a whole project folder from a ProjetGeneration description using the program's own
 * writers, and builds the FANUC configuration, the ARBRE project, preset cycles and contour points
 * that tests assemble into such descriptions. EcritProjet saves the configuration and project
 * through a shared state, then the order and sequence files, then each cycle's DEF file and, on
 * request, its CYC, PTF and PTB files.
 */
#include "support/ProjetsGeneration.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>

#include "base/Fichiers.h"
#include "base/Procedures.h"
#include "cycles/OrdreUsinage.h"
#include "machine/CodesDefaut.h"
#include "machine/FichierConfig.h"
#include "modele/EtatPartage.h"
#include "project/FichierProjet.h"
#include "project/FichiersContour.h"
#include "project/FichiersCycle.h"
#include "support/Dossier.h"
#include "support/HoteScripte.h"

namespace quelor::test {

void EcritProjet(const ProjetGeneration& p, const std::string& racine) {
  HoteScripte hote;
  EtatPartage etat;
  etat.reglages.RepInstallation = racine;
  etat.config = p.config;
  etat.projet = p.projet;
  // The project folder is always derived from racine, whatever RepProjet p.projet carried.
  etat.projet.RepProjet = AjouteBackslash(racine) + "projet/";
  etat.projet.NbCyclesOrdre = static_cast<std::int16_t>(p.ordre.size());
  const std::string dossier = etat.projet.RepProjet;
  std::filesystem::create_directories(dossier);
  // Either writer failing throws, so no test runs on a folder that lacks these files.
  if (!SauveConfigMachine(etat, hote) || !SauveProjet(etat, hote)) throw std::runtime_error("écriture");
  TableOrdre ordre{};
  // The order table is used from index 1: ordre[1] holds the first cycle to machine; at most 25
  // entries are copied.
  for (std::size_t k = 0; k < p.ordre.size() && k < 25; ++k) ordre[k + 1] = static_cast<std::int16_t>(p.ordre[k]);
  Ecrit(CheminOrdre(etat), OctetsOrdre(ordre, static_cast<int>(p.ordre.size())));
  // The order grid opens on the same order: each row (cycles by number) shows its position.
  std::vector<int> numeros;
  for (const CycleProjet& c : p.cycles) numeros.push_back(c.cycle.NumCycle);
  std::sort(numeros.begin(), numeros.end());
  TableOrdre lignes{};
  // Example: cycles 5 and 2 with ordre {5, 2} sort to {2, 5}, so row 1 (cycle 2) gets position 2
  // and row 2 (cycle 5) gets position 1; a cycle missing from ordre keeps 0.
  for (std::size_t i = 0; i < numeros.size() && i < 24; ++i)
    for (std::size_t k = 0; k < p.ordre.size(); ++k)
      if (p.ordre[k] == numeros[i]) lignes[i + 1] = static_cast<std::int16_t>(k + 1);
  Ecrit(CheminSequence(etat), OctetsSequence(lignes));
  for (const CycleProjet& c : p.cycles) {
    const int n = c.cycle.NumCycle;
    Ecrit(CheminCycle(dossier, n, ".DEF"), TexteCycleDEF(c.cycle));
    // A CYC file is written only when asked for and when TypeAvecCYC accepts the cycle's type.
    if (c.avecCYC && TypeAvecCYC(c.cycle.TypeCycle))
      Ecrit(CheminCycle(dossier, n, ".CYC"), TexteCycleCYC(c.cycle, c.cycle.TypeCycle));
    const auto ecritContour = [&](const std::vector<PointContour>& contour, const char* extension) {
      TableauPoints points{};
      // Up to 51 records, as a copied file can hold.
      for (std::size_t i = 0; i < contour.size() && i < 51; ++i) {
        points[i + 1] = contour[i];
        // Points are renumbered 1, 2, … in the file, whatever NumPoint they carried.
        points[i + 1].NumPoint = static_cast<std::int16_t>(i + 1);
      }
      Ecrit(CheminCycle(dossier, n, extension), OctetsContour(points, static_cast<int>(contour.size())));
    };
    if (c.avecPTF) ecritContour(c.contour, ".PTF");
    if (c.avecPTB) ecritContour(c.brut, ".PTB");
  }
}

ConfigMachine ConfigFanuc() {
  ConfigMachine c;
  AppliqueCodesDefaut(c, 4);
  return c;
}

Projet ProjetArbre(int typeCN) {
  Projet p;
  // EnteteNeuve runs first so that it does not overwrite the fields set after it.
  EnteteNeuve(p);
  p.FichierProjet = "ARBRE.QLR";
  p.FichierConfig = "FANUC.FCT";
  p.CommentaireProg = "ARBRE";
  p.NumProg = 100;
  p.DecalageZ = 100;
  p.ReponseQuestion1 = "P100";
  p.ReponseQuestion2 = "AXE 12";
  p.ReponseQuestion3 = "C45";
  p.ReponseQuestion4 = "10";
  p.ReponseQuestion5 = "CN 2";
  p.TypeCN = static_cast<std::int16_t>(typeCN);
  return p;
}

CycleCourant CycleDe(int type, int numero, int outil, const std::string& nomOutil) {
  CycleCourant c;
  c.DesignationCycle = "Cycle " + std::to_string(type);
  c.NumCycle = static_cast<std::int16_t>(numero);
  c.TypeCycle = static_cast<std::int16_t>(type);
  c.NomOutil = nomOutil;
  c.NumOutil = static_cast<std::int16_t>(outil);
  // The corrector number always follows the tool number.
  c.NumCorrecteur = static_cast<std::int16_t>(outil);
  c.XApproche = 52;
  c.ZApproche = 2;
  c.XRetrait = 100;
  c.ZRetrait = 50;
  c.XPremierPoint = 20;
  c.ZPremierPoint = 0;
  c.Vc = 200;
  c.NRotation = 1000;
  c.ModeVitesse = "V";
  c.AvanceTour = 0.2f;
  c.AvanceMinute = 200;
  c.TypeAvance = "T";
  c.Lubrification = "O";
  c.SensRotation = "H";
  c.PriseCorrection = "N";
  c.TypeCorrection = "D";
  c.TypeOutil = 1;
  return c;
}

PointContour Ligne(float x, float z) {
  PointContour p;
  p.X = x;
  p.Z = z;
  p.LigneArc = 'L';
  return p;
}

PointContour Arc(float x, float z, float rayon, char sens) {
  // An arc starts as a line to its end point, then takes its radius and direction.
  PointContour p = Ligne(x, z);
  p.LigneArc = 'A';
  p.Rayon = rayon;
  p.Sens = sens;
  return p;
}

}  // namespace quelor::test

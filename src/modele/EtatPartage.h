#pragma once
// The shared state block: everything that crosses windows, owned by the application and handed to
// what needs it.
#include <array>
#include <cstdint>
#include <string>

#include "modele/ConfigMachine.h"
#include "modele/CycleCourant.h"
#include "modele/EtatSimulation.h"
#include "modele/FicheMateriau.h"
#include "modele/PointContour.h"
#include "modele/Projet.h"
#include "modele/Reglages.h"

namespace quelor {

// Where the program runs: its own (read-only) folder, the per-user configuration folder that holds
// QUELOR.INI and Editeur.cfg, the per-user data folder that is the default data root, and the
// user's home folder, where the DXF file dialogs open by default. Folders without a trailing
// separator. And the search path of programs (PATH), where the default editors are looked for.
struct Environnement {
  std::string RepProgramme;
  std::string RepConfiguration;
  std::string RepDonnees;
  std::string RepPersonnel;
  std::string CheminsProgrammes{};
};

struct EtatPartage {
  Environnement environnement;
  Reglages reglages;

  Projet projet;
  MatiereProjet matiere;
  CycleCourant cycle;
  ListeCyclesProjet liste;
  ConfigMachine config;
  TableauPoints PointsContour{};

  // Machining order: positions 1..NbCyclesOrdre of OrdreCycles hold cycle numbers.
  std::array<std::int16_t, 26> OrdreCycles{};
  std::array<std::int16_t, 26> OrdreLigne{};

  // Flags (1 = set).
  std::int16_t Annulation = 0;
  std::int16_t Abandon = 0;
  std::int16_t ErreurCycle = 0;
  std::int16_t ArretCreationCycle = 0;

  // Scratch values shared between procedures and dialogs.
  std::string CheminFichier;
  std::string FichierChoisi;
  std::string NomNouveauProjet;
  std::string RepASupprimer;
  std::string AncienFichierProjet;
  std::string AncienRepProjet;
  std::string FichierOrdre;
  std::string BaseMateriaux;
  EtatMateriaux materiaux;  // the materials window's last search and copied record
  std::string FichierEdite;
  std::int16_t Reponse = 0;
  std::int16_t ModeSimu = 0;

  // Contour dialogs and the DXF import.
  std::string ExtFichier;
  std::int16_t NbPoints = 0;
  std::int16_t SourceContour = 0;
  std::int16_t NumCycleSource = 0;
  std::int16_t TypeTourelle = 0;
  float DiamBrut = 0;
  float LongBrut = 0;
  std::string FichierDXF;
  std::string CheminDXF;
  float XPointDepart = 0;
  float ZPointDepart = 0;
  std::int16_t LigneGrille = 0;
  std::int16_t ColonneGrille = 0;
  std::string TexteSupprimer;  // design captions of the point grid's delete and insert buttons
  std::string TexteInserer;

  // Machine configuration: the default code set chosen for a new configuration (1 to 5).
  std::int16_t JeuDefautFCT = 0;

  // Utilities: the file utility's run and panes, and the image print's sizes and margins (kept from
  // one print to the next).
  std::int16_t ModeCopie = 0;
  std::int16_t ModeSuppression = 0;
  std::string DernierLecteur;
  std::string FiltreFichiers = "*.*";
  std::string ImagePleinEcran;
  double LargeurImp = 0;
  double HauteurImp = 0;
  float ProportionImp = 0;
  std::string MargeHauteImp = "0";
  std::string MargeGaucheImp = "0";

  // The simulation window and its runs (ModeSimu above: 1 fixed, 2 animated).
  EtatSimulation simu;
};

}  // namespace quelor

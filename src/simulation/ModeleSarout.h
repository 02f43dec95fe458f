#pragma once
// What the simulation window `Sarout` does, apart from showing it: its opening, the start of a run
// and its pause, the next cycle, quitting and closing, zoom, pan, colours, options, sliders, the
// cursor and the saving of the picture. The window forwards its events here, shows `panneau` and the
// picture after each of them, and ticks the engine from its timer.
#include <functional>

#include "simulation/Cadrage.h"
#include "simulation/ContexteSimu.h"
#include "simulation/Moteur.h"
#include "simulation/PanneauSimu.h"
#include "simulation/Simulations.h"

namespace quelor {

struct CycleCourant;
struct EtatPartage;
class Hote;
class SurfaceImage;

// The header labels of the current cycle (the window's method `entete`).
void Entete(PanneauSimu& panneau, const CycleCourant& cycle);

class ModeleSarout {
 public:
  ModeleSarout(EtatPartage& etat, Hote& hote, SurfaceImage& dessin, Horloge& horloge);
  ModeleSarout(const ModeleSarout&) = delete;
  ModeleSarout& operator=(const ModeleSarout&) = delete;

  PanneauSimu panneau;
  Moteur moteur;
  ContexteSimu ctx;
  // Closes the window (the failed start, "&Quitter").
  std::function<void()> fermer;
  // The run "Début" starts; none: the one of the mode and kind (ProcedureSimulation).
  ProcedureSimu run = nullptr;

  // The window's load; true when it is to be centred.
  bool Chargement();
  // The opening: at the first showing and after the images viewer.
  void Activation();
  // "Début": ends a run in progress (paused or waiting), then starts the run of the mode and kind.
  void Debut();
  void Pause();
  // "Cycle suivant".
  void Suite();
  void Quitter();
  // The window closed (close box, or after "&Quitter"): the run ends at once.
  void Fermeture();

  void Zoom(bool plus);
  void Decale(Direction direction);
  void Fond(bool noir);         // "Noir" / "Blanc"
  void Usinage(bool couleur);   // "Couleur" / "Noir/Blanc"
  void DessinerOutils(bool oui);
  void Trajectoires(bool oui);
  void Vitesse(int valeur);     // Slider1
  void Pas(int valeur);         // Slider2, hundredths of a millimetre
  // The pointer over the picture at (h, v) in its millimetres.
  void Curseur(double h, double v, char separateur);
  // "Enregistrer l'image Sous...": a BMP of the picture as shown, in the project folder only.
  void EnregistreImage();

 private:
  EtatPartage& etat_;
  Hote& hote_;
  SurfaceImage& dessin_;
};

}  // namespace quelor

#pragma once
// What the simulation views share: their failures, checked lines and circles, the reference marks,
// the loads that stop a run, the header printed on the picture, the picture counted tick by tick.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "base/Surface.h"
#include "simulation/ContexteSimu.h"
#include "simulation/Tache.h"

namespace quelor {

struct CycleCourant;

// How a run stops before its end. Erreur: "Erreur dans la simulation" and `Abandon` 1; Incomplet:
// a cycle or contour that cannot be loaded, "Erreur dans la simulation du programme !" and
// `Annulation` 1; Silencieux: the run returns without a word. A view that lets it out to the window
// ends there with the window's own message.
class ArretSimu : public std::runtime_error {
 public:
  enum class Genre { Erreur, Incomplet, Silencieux };
  explicit ArretSimu(Genre genre) : std::runtime_error("Erreur dans la simulation"), genre_(genre) {}
  Genre genre() const { return genre_; }

 private:
  Genre genre_;
};

// The most lines, circles and texts the fixed run draws in one tick of the engine, checked before
// each element: a form roughing of 32767 passes of 50 elements would hold the window for seconds,
// and a line across a large picture takes a few microseconds.
constexpr int kTracesParTick = 2000;

// The picture as such a run draws on it: everything goes to `dessin`, and the lines, circles and
// texts are counted tick by tick of `moteur`.
class DessinCompte : public Surface {
 public:
  DessinCompte(Surface& dessin, const Moteur& moteur) : dessin_(dessin), moteur_(moteur) {}

  // Drawn since the current tick began.
  int TracesDuTick() const { return moteur_.Ticks() == tick_ ? traces_ : 0; }
  // Whether n more would pass the share of this tick.
  bool Plein(int n) const { return TracesDuTick() + n > kTracesParTick; }

  void DefinitEchelle(const Echelle& echelle) override { dessin_.DefinitEchelle(echelle); }
  Echelle EchelleActuelle() const override { return dessin_.EchelleActuelle(); }
  void DefinitFond(Couleur fond) override { dessin_.DefinitFond(fond); }
  Couleur Fond() const override { return dessin_.Fond(); }
  void Efface() override { dessin_.Efface(); }
  void Ligne(double h1, double v1, double h2, double v2, Couleur couleur) override;
  void Cercle(double h, double v, double rayon, Couleur couleur) override;
  void Texte(double h, double v, const std::string& texte, Couleur couleur, bool opaque) override;
  double HauteurTexte(const std::string& texte) const override { return dessin_.HauteurTexte(texte); }
  void AfficheImage(const Figure& image) override { dessin_.AfficheImage(image); }
  void RetireImage(const Figure& image) override { dessin_.RetireImage(image); }

 private:
  void Compte();

  Surface& dessin_;
  const Moteur& moteur_;
  std::int64_t tick_ = -1;
  int traces_ = 0;
};

// The rest of a drawing waits for the next tick; once the run is to stop (`Abandon`), it stops
// there without a word.
Tache TickSuivant(ContexteSimu& c);

// Runs a view and takes its stops: the message of each kind and its flag; nothing follows.
Tache RunSimu(ContexteSimu& c, Tache vue);

// A line or circle of the drawing; a value that is not finite stops the run (Erreur), so none
// reaches the picture.
void LigneSimu(ContexteSimu& c, double h1, double v1, double h2, double v2, Couleur couleur);
void CercleSimu(ContexteSimu& c, double h, double v, double rayon, Couleur couleur);

// A colour of the colour mode, or `CouleurTrait` in black and white.
Couleur CouleurUsinage(const ContexteSimu& c, Couleur couleur);

// The reference marks in `CouleurTrait`: along the horizontal axis to 9/10 of `XMaxiSimu` (towards
// -Z in the C-axis view), up the vertical axis to 4/5 of `ZMaxiSimu`, and a circle about the
// origin of radius |XMaxiSimu / ZMaxiSimu + 1|, left out while `ZMaxiSimu` is 0.
void ReperesSimu(ContexteSimu& c, bool axeC);

// Loads cycle n; one that cannot be loaded stops the run (Incomplet).
void ChargeCycleSimu(ContexteSimu& c, int n);
// Loads that contour of the current cycle (".PTF" or ".PTB", kept in `ExtFichier`) and counts its
// points into `NbPoints` as the generation does (at most 50); one that cannot be loaded stops the
// run at once (Incomplet), after the loader's own box, so no cycle is drawn from another cycle's
// points.
void ChargeContourSimu(ContexteSimu& c, const std::string& extension);

// The two lines of the cycle header, each ending in 100 blanks.
struct LignesEntete {
  std::string designation, outil;
};
LignesEntete TexteEnteteDessin(const CycleCourant& cycle);
// Prints them on the picture, opaque, in `CouleurTrait`: at the top left in the rear-turret view;
// the first line 3.5 line heights above the bottom edge in the front-turret view, 2.5 in the
// C-axis view.
void EcritEnteteDessin(ContexteSimu& c);

}  // namespace quelor

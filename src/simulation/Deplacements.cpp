/*
 * Shows tool images and mill circles, and animates straight moves step by step.
 * ParcoursDeplacement yields the points of one move. At each point, DeplaceOutil and DeplaceFraise
 * show an image, update the position labels, wait one engine step and take the image away.
 * ModeSimu, checked by Montre and Cache, decides whether an image goes to the overlay or into the
 * drawing.
 */
#include "simulation/Deplacements.h"

#include <cmath>

#include "base/Nombres.h"
#include "base/TexteNombre.h"
#include "modele/EtatPartage.h"
#include "simulation/FormesOutils.h"
#include "simulation/PanneauSimu.h"

namespace quelor {
namespace {

bool ModeFixe(const ContexteSimu& c) { return c.etat.ModeSimu == 1; }

Figure FigureFraise(float Z, float X, float rayon, Couleur couleur) {
  Figure f;
  f.ronds.push_back({Z, X, rayon});
  f.couleur = couleur;
  return f;
}

// Shows an image: on the overlay in the animated views, in the drawing in the fixed ones.
void Montre(ContexteSimu& c, const Figure& f) {
  if (!ModeFixe(c)) {
    c.dessin.AfficheImage(f);
    return;
  }
  // Fixed mode draws straight into the picture, so the image stays there until Cache redraws it in
  // the background colour.
  for (const Segment& s : f.segments) c.dessin.Ligne(s.h1, s.v1, s.h2, s.v2, f.couleur);
  for (const Rond& r : f.ronds) c.dessin.Cercle(r.h, r.v, r.rayon, f.couleur);
}

// Takes the figure by value, so the colour change leaves the caller's copy untouched.
void Cache(ContexteSimu& c, Figure f) {
  if (!ModeFixe(c)) {
    c.dessin.RetireImage(f);
    return;
  }
  f.couleur = c.etat.simu.CouleurFond;
  Montre(c, f);
}

}  // namespace

Couleur CouleurImageOutil(const ContexteSimu& c) {
  return c.etat.simu.UsinageCouleur == 1 ? kJaune : c.etat.simu.CouleurTrait;
}

Figure FigureOutil(const ContexteSimu& c, std::int16_t kind, float Z, float X, Couleur couleur) {
  const CycleCourant& cy = c.etat.cycle;
  Figure f;
  // FormeOutil takes X before Z. An empty shape shows nothing, both in TraceOutil and in the
  // moves.
  f.segments = FormeOutil(kind, cy.DimOutil, X, Z, cy.LargeurPlaquette);
  f.couleur = couleur;
  return f;
}

void TraceOutil(ContexteSimu& c, float X, float Z) {
  c.etat.simu.CouleurOutil = CouleurImageOutil(c);
  const Figure f = FigureOutil(c, c.etat.cycle.TypeOutil, Z, X, c.etat.simu.CouleurOutil);
  if (!f.segments.empty()) Montre(c, f);
}

void EffaceOutil(ContexteSimu& c, float X, float Z) {
  c.etat.simu.CouleurOutil = c.etat.simu.CouleurFond;
  const Figure f = FigureOutil(c, c.etat.cycle.TypeOutil, Z, X, c.etat.simu.CouleurOutil);
  if (!f.segments.empty()) Cache(c, f);
}

void TraceFraise(ContexteSimu& c, float Z, float X, float rayon) {
  Montre(c, FigureFraise(Z, X, rayon, CouleurImageOutil(c)));
}

void EffaceFraise(ContexteSimu& c, float Z, float X, float rayon) {
  Cache(c, FigureFraise(Z, X, rayon, c.etat.simu.CouleurFond));
}

ParcoursDeplacement::ParcoursDeplacement(float Z1, float X1, float Z2, float X2, float pas) {
  const bool points = std::isfinite(Z1) && std::isfinite(X1) && std::isfinite(Z2) && std::isfinite(X2);
  // Example: (0, 0) to (1, 2) with a step of 0.5 gives m 2, b 0 and the points (0, 0), (0.5, 1)
  // and (1, 2). A fourth step would pass the end.
  selonZ_ = Z2 - Z1 != 0;
  fixe_ = Z1;
  if (selonZ_) {
    m_ = (X2 - X1) / (Z2 - Z1);
    b_ = X1 - m_ * Z1;
    valeur_ = Z1;
    fin_ = Z2;
  } else {
    valeur_ = X1;
    fin_ = X2;
  }
  // The step's sign follows the direction toward the end.
  pas_ = fin_ > valeur_ ? pas : -pas;
  seul_ = !(points && std::isfinite(m_) && std::isfinite(b_) && std::isfinite(pas) && pas > 0);
  if (seul_) {
    selonZ_ = false;
    valeur_ = X1;
    return;
  }
  // The count cap for 0 to 1 by 0.5 is 4, one more than the number of points, so it ends a walk
  // only when the float sum drifts.
  restants_ = std::floor(std::fabs(static_cast<double>(fin_) - valeur_) / pas) + 2;
}

bool ParcoursDeplacement::Suivant(float& Z, float& X) {
  if (fini_) return false;
  if (!seul_ && !(pas_ > 0 ? valeur_ <= fin_ : valeur_ >= fin_)) {
    fini_ = true;
    return false;
  }
  Z = selonZ_ ? valeur_ : fixe_;
  X = selonZ_ ? m_ * valeur_ + b_ : valeur_;
  if (seul_) {
    fini_ = true;
    return true;
  }
  restants_ -= 1;
  const float suivant = valeur_ + pas_;
  // A float step lost against a large value leaves the sum unchanged, and this ends the walk
  // instead of looping forever.
  if (suivant == valeur_ || restants_ < 1) fini_ = true;
  valeur_ = suivant;
  return true;
}

std::string ValeurAffichee(double v) {
  const double r = ArrondiPair(v * 1000) / 1000;
  if (!std::isfinite(r)) return {};
  return TexteNombre(r);
}

Tache DeplaceOutil(ContexteSimu& c, float Z1, float X1, float Z2, float X2, std::int16_t kind) {
  if (c.etat.Abandon == 1) co_return;
  ParcoursDeplacement parcours(Z1, X1, Z2, X2, c.etat.reglages.PasSimu);
  EtatSimulation& s = c.etat.simu;
  float z = 0, x = 0;
  while (parcours.Suivant(z, x)) {
    s.ZCourant = z;
    s.XCourant = x;
    s.CouleurOutil = CouleurImageOutil(c);
    const Figure f = FigureOutil(c, kind, z, x, s.CouleurOutil);
    // Each step's image is taken away after its wait, so only one image shows at a time. ZCourant
    // and XCourant keep the last point.
    if (!f.segments.empty()) c.dessin.AfficheImage(f);
    // Label17 shows the diameter, twice the radius X.
    c.panneau.Label[17] = ValeurAffichee(2 * x);
    c.panneau.Label[18] = ValeurAffichee(z);
    co_await c.moteur.Pas(c.etat.reglages.VitesseSimu);
    if (!f.segments.empty()) c.dessin.RetireImage(f);
  }
}

Tache DeplaceFraise(ContexteSimu& c, float Z1, float X1, float Z2, float X2, std::int16_t) {
  if (c.etat.Abandon == 1) co_return;
  // This is set only when the move runs; under Abandon the diameter stays as loaded.
  c.etat.cycle.DiamOutil = c.etat.cycle.DimOutil;
  ParcoursDeplacement parcours(Z1, X1, Z2, X2, c.etat.reglages.PasSimu);
  EtatSimulation& s = c.etat.simu;
  float z = 0, x = 0;
  while (parcours.Suivant(z, x)) {
    s.ZCourant = z;
    s.XCourant = x;
    const Figure f = FigureFraise(z, x, c.etat.cycle.DiamOutil / 2, CouleurImageOutil(c));
    c.dessin.AfficheImage(f);
    c.panneau.Label[17] = ValeurAffichee(x);
    c.panneau.Label[18] = ValeurAffichee(c.panneau.Label[16] == "Z  :" ? z : -z);
    co_await c.moteur.Pas(c.etat.reglages.VitesseSimu);
    c.dessin.RetireImage(f);
  }
}

}  // namespace quelor

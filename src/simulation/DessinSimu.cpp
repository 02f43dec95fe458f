/*
 * Carries out the steps the simulation views share. DessinCompte passes every call on to the real
 * picture and counts the lines, circles and texts drawn in each engine tick. The free functions
 * check coordinates, load cycles and contours, and draw the reference marks and the header. A
 * failure travels as an ArretSimu: LigneSimu, CercleSimu and the loaders throw one, and
 * TickSuivant throws a silent one once Abandon is 1. RunSimu catches these at the top of a view,
 * shows the message for each kind and sets Abandon or Annulation.
 */
#include "simulation/DessinSimu.h"

#include <cmath>

#include "base/Hote.h"
#include "base/TexteNombre.h"
#include "modele/EtatPartage.h"
#include "project/FichiersContour.h"
#include "project/FichiersCycle.h"
#include "simulation/PanneauSimu.h"

namespace quelor {
namespace {

// Returns false as soon as one value is NaN or infinite; an empty list returns true.
bool Finis(std::initializer_list<double> valeurs) {
  for (const double v : valeurs)
    if (!std::isfinite(v)) return false;
  return true;
}

// A tool or corrector number in the header: a blank before a value that is not negative.
std::string NumeroEntete(int n) { return n < 0 ? TexteNombre(n) : " " + TexteNombre(n); }

const std::string kCentBlancs(100, ' ');

}  // namespace

void DessinCompte::Compte() {
  // The count is not reset when the tick changes but on the first draw after it. TracesDuTick
  // compares ticks the same way, so it reads 0 until then. tick_ starts at -1.
  if (moteur_.Ticks() != tick_) {
    tick_ = moteur_.Ticks();
    traces_ = 0;
  }
  ++traces_;
}

void DessinCompte::Ligne(double h1, double v1, double h2, double v2, Couleur couleur) {
  Compte();
  dessin_.Ligne(h1, v1, h2, v2, couleur);
}

void DessinCompte::Cercle(double h, double v, double rayon, Couleur couleur) {
  Compte();
  dessin_.Cercle(h, v, rayon, couleur);
}

void DessinCompte::Texte(double h, double v, const std::string& texte, Couleur couleur, bool opaque) {
  Compte();
  dessin_.Texte(h, v, texte, couleur, opaque);
}

// The Abandon check comes after the wait, so a quit made during the wait ends the view when it
// resumes.
Tache TickSuivant(ContexteSimu& c) {
  co_await c.moteur.TickSuivant();
  if (c.etat.Abandon == 1) throw ArretSimu(ArretSimu::Genre::Silencieux);
}

Tache RunSimu(ContexteSimu& c, Tache vue) {
  ArretSimu::Genre arret = ArretSimu::Genre::Silencieux;
  bool arrete = false;
  try {
    // Only ArretSimu is caught here; any other exception passes on to whatever awaits RunSimu.
    co_await vue;
  } catch (const ArretSimu& a) {
    arrete = true;
    arret = a.genre();
  }
  // A view that ends normally, or stops Silencieux, shows nothing and sets no flag.
  if (!arrete) co_return;
  if (arret == ArretSimu::Genre::Erreur) {
    c.hote.Message("Erreur dans la simulation", "Erreur", Icone::Critique);
    c.etat.Abandon = 1;
  } else if (arret == ArretSimu::Genre::Incomplet) {
    c.hote.Message("Erreur dans la simulation du programme !\rModifier le cycle incomplet.", "Erreur",
                   Icone::Critique);
    c.etat.Annulation = 1;
  }
}

void LigneSimu(ContexteSimu& c, double h1, double v1, double h2, double v2, Couleur couleur) {
  if (!Finis({h1, v1, h2, v2})) throw ArretSimu(ArretSimu::Genre::Erreur);
  c.dessin.Ligne(h1, v1, h2, v2, couleur);
}

void CercleSimu(ContexteSimu& c, double h, double v, double rayon, Couleur couleur) {
  if (!Finis({h, v, rayon})) throw ArretSimu(ArretSimu::Genre::Erreur);
  c.dessin.Cercle(h, v, rayon, couleur);
}

Couleur CouleurUsinage(const ContexteSimu& c, Couleur couleur) {
  return c.etat.simu.UsinageCouleur == 1 ? couleur : c.etat.simu.CouleurTrait;
}

void ReperesSimu(ContexteSimu& c, bool axeC) {
  const EtatSimulation& s = c.etat.simu;
  const float xMaxi = s.XMaxiSimu, zMaxi = s.ZMaxiSimu;
  // Example: XMaxiSimu 100 gives 90, or -90 in the C-axis view.
  const float horizontal = axeC ? xMaxi / 10 - xMaxi : xMaxi - xMaxi / 10;
  LigneSimu(c, 0, 0, horizontal, 0, s.CouleurTrait);
  LigneSimu(c, 0, 0, 0, zMaxi - zMaxi / 5, s.CouleurTrait);
  // Panning can bring the Z bound to 0: no circle then, rather than a failed run.
  if (zMaxi == 0) return;
  // Example: XMaxiSimu 100 and ZMaxiSimu 50 give |2 + 1| = 3. The circle goes straight to dessin
  // rather than through CercleSimu, so a radius that is not finite is skipped instead of stopping
  // the run.
  const float rayon = std::fabs(xMaxi / zMaxi + 1);
  if (std::isfinite(rayon)) c.dessin.Cercle(0, 0, rayon, s.CouleurTrait);
}

void ChargeCycleSimu(ContexteSimu& c, int n) {
  ChargeCycle(c.etat, c.hote, static_cast<std::int16_t>(n));
  if (c.etat.ErreurCycle == 1) throw ArretSimu(ArretSimu::Genre::Incomplet);
}

void ChargeContourSimu(ContexteSimu& c, const std::string& extension) {
  c.etat.ExtFichier = extension;
  if (!ChargeContour(c.etat, c.hote, extension)) throw ArretSimu(ArretSimu::Genre::Incomplet);
  // NbPoints changes only after a load that succeeded.
  c.etat.NbPoints = static_cast<std::int16_t>(NbPointsContour(c.etat.PointsContour));
}

LignesEntete TexteEnteteDessin(const CycleCourant& cy) {
  return {cy.DesignationCycle + "     " + cy.CommentaireOperation + kCentBlancs,
          cy.NomOutil + "   " + "N°Out :" + NumeroEntete(cy.NumOutil) + "    " + "N°Cor :" +
              NumeroEntete(cy.NumCorrecteur) + kCentBlancs};
}

void EcritEnteteDessin(ContexteSimu& c) {
  const CycleCourant& cy = c.etat.cycle;
  const Echelle e = c.dessin.EchelleActuelle();
  const double h = c.dessin.HauteurTexte(cy.DesignationCycle);
  // Upward on the screen in user units: towards the top edge.
  const double haut = e.haut >= e.bas ? 1 : -1;
  // Any TypeSimu other than 2 or 3 keeps the first line on the top edge.
  double y = e.haut;
  if (c.etat.simu.TypeSimu == 2) y = e.bas + haut * 3.5 * h;
  if (c.etat.simu.TypeSimu == 3) y = e.bas + haut * 2.5 * h;
  const LignesEntete l = TexteEnteteDessin(cy);
  const Couleur couleur = c.etat.simu.CouleurTrait;
  c.dessin.Texte(e.gauche, y, l.designation, couleur, true);
  c.dessin.Texte(e.gauche, y - haut * h, l.outil, couleur, true);
}

}  // namespace quelor

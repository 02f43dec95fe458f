/*
 * Draws the C-axis face view of the ordered cycles, either all at once or with the mill moving
 * along each path. Both runs share a prologue and a final step, load each ordered cycle in turn,
 * and draw only type 40 cycles: the part circle, the approach, the contour and the retract. A
 * loaded cycle and its contour each take their face-view transform once before PointAxeC and
 * ContourAxeC read them. Between cycles the run waits on AttenteSuite, and Abandon at 1 ends it at
 * the next check.
 */
#include "simulation/AxeC.h"

#include <algorithm>
#include <cmath>

#include "base/TexteNombre.h"
#include "modele/EtatPartage.h"
#include "simulation/Deplacements.h"
#include "simulation/DessinSimu.h"
#include "simulation/ModeleSarout.h"
#include "simulation/PanneauSimu.h"
#include "simulation/Simulations.h"

namespace quelor {
namespace {

// Prologue throws an error stop for an order of more than 25 cycles.
constexpr int kPositionsOrdre = 25;
constexpr double kAttenteRotation = 2;

PointSimu Approche(const CycleCourant& cy) { return {cy.ZApproche, cy.XApproche}; }
PointSimu Retrait(const CycleCourant& cy) { return {cy.ZRetrait, cy.XRetrait}; }
// The home point takes XAttenteSimu as its Z and ZAttenteSimu as its X; the C-axis framing gives
// both the same value.
PointSimu Attente(const EtatSimulation& s) { return {s.XAttenteSimu, s.ZAttenteSimu}; }

void Ligne(ContexteSimu& c, PointSimu a, PointSimu b, Couleur couleur) { LigneSimu(c, a.Z, a.X, b.Z, b.X, couleur); }

std::string TexteRotation(const CycleCourant& cy) {
  return "Rotation angle C : " + TexteNombre(cy.AngleApproche) + " degrés";
}
std::string TextePenetration(const CycleCourant& cy) { return "Pénétration en Z : " + TexteNombre(cy.Profondeur); }

// The prologue of both runs; false when the run does nothing more.
bool Prologue(ContexteSimu& c) {
  EtatPartage& etat = c.etat;
  // Returns before touching any state while Abandon is 1. An empty order or a pending Annulation
  // also ends the run, and Annulation is cleared for the next one.
  if (etat.Abandon == 1) return false;
  etat.ErreurCycle = 0;
  if (etat.projet.NbCyclesOrdre == 0 || etat.Annulation == 1) {
    etat.Annulation = 0;
    return false;
  }
  if (etat.projet.NbCyclesOrdre > kPositionsOrdre) throw ArretSimu(ArretSimu::Genre::Erreur);
  etat.simu.SuiteSimu = false;
  // DeplaceFraise shows Label18 unnegated only while Label16 reads exactly "Z  :", so this text
  // also sets the sign shown during the approach.
  c.panneau.Label[16] = "Z  :";
  ReperesSimu(c, true);
  return true;
}

// The final step of both runs: "Début" and "&Quitter" enabled, "Cycle suivant" not, and the abort
// flag cleared.
void EtapeFinale(ContexteSimu& c) {
  c.panneau.Actif[2] = false;
  c.panneau.Actif[3] = c.panneau.Actif[1] = true;
  c.etat.Abandon = 0;
  c.etat.simu.SimuLancee = 0;
}

void CerclePiece(ContexteSimu& c) { CercleSimu(c, 0, 0, c.etat.cycle.DiamPiece / 2, CouleurUsinage(c, kMagenta)); }

Tache DeroulementFixeAxeC(ContexteSimu& c) {
  if (!Prologue(c)) co_return;
  EtatPartage& etat = c.etat;
  EtatSimulation& s = etat.simu;
  const bool trajectoires = etat.reglages.TrajectoiresOutils == 1;
  const int nb = etat.projet.NbCyclesOrdre;
  for (int k = 1; k <= nb; ++k) {
    ChargeCycleSimu(c, etat.OrdreCycles[static_cast<std::size_t>(k)]);
    if (c.panneau.Check1) EcritEnteteDessin(c);
    CycleCourant& cy = etat.cycle;
    Entete(c.panneau, cy);
    if (cy.TypeCycle == 40) {
      const Couleur contour = CouleurUsinage(c, kRouge);
      TransformeCycleAxeC(cy);
      CerclePiece(c);
      if (trajectoires) Ligne(c, Attente(s), Approche(cy), s.CouleurTrait);
      CercleSimu(c, cy.ZApproche, cy.XApproche, cy.DiamOutil / 2, CouleurImageOutil(c));
      c.panneau.Label[23] = TexteRotation(cy);
      // The two-second pause stands for the C rotation. An abandon during it skips the rest of
      // this cycle and the wait for the next one.
      co_await c.moteur.Secondes(kAttenteRotation);
      if (etat.Abandon == 1) break;
      c.panneau.Label[23] = TextePenetration(cy);
      Ligne(c, Approche(cy), PointAxeC(etat, 0), contour);
      // The transform and ContourAxeC read the points this load leaves, so the load, the transform
      // and the walk must keep this order.
      ChargeContourSimu(c, ".PTF");
      TransformeContourAxeC(etat);
      for (const ElementContour& e : ContourAxeC(etat)) {
        if (!e.arc) {
          Ligne(c, e.debut, e.fin, contour);
          continue;
        }
        s.ZDebutArc = e.debut.Z;
        s.XDebutArc = e.debut.X;
        s.ZFinArc = e.fin.Z;
        s.XFinArc = e.fin.X;
        s.CouleurDessin = contour;
        TraceArc(c, s.ZDebutArc, s.XDebutArc, s.ZFinArc, s.XFinArc, e.sens, s.CouleurDessin);
      }
      // With NbPoints at 0, PointAxeC gives the first point, so the retract line then starts
      // there.
      Ligne(c, PointAxeC(etat, etat.NbPoints), Retrait(cy), s.CouleurTrajectoire);
      if (trajectoires) Ligne(c, Retrait(cy), Attente(s), s.CouleurTrajectoire);
    }
    // Between cycles "Début", "&Quitter" and "Cycle suivant" are all enabled. SuiteSimu is cleared
    // so that AttenteSuite waits for a new press.
    c.panneau.Actif[2] = c.panneau.Actif[3] = c.panneau.Actif[1] = true;
    s.SimuLancee = 0;
    s.SuiteSimu = false;
    if (k < nb) {
      co_await AttenteSuite(c);
      c.panneau.Actif[2] = c.panneau.Actif[3] = c.panneau.Actif[1] = true;
    }
    if (etat.Abandon == 1) break;
  }
  EtapeFinale(c);
}

Tache DeroulementAnimeeAxeC(ContexteSimu& c) {
  if (!Prologue(c)) co_return;
  EtatPartage& etat = c.etat;
  EtatSimulation& s = etat.simu;
  const int nb = etat.projet.NbCyclesOrdre;
  for (int k = 1; k <= nb; ++k) {
    ChargeCycleSimu(c, etat.OrdreCycles[static_cast<std::size_t>(k)]);
    CycleCourant& cy = etat.cycle;
    Entete(c.panneau, cy);
    c.panneau.Label[23] = "Approche";
    if (cy.TypeCycle == 40) {
      const Couleur contour = CouleurUsinage(c, kRouge);
      const std::int16_t kind = cy.TypeOutil;
      TransformeCycleAxeC(cy);
      CerclePiece(c);
      // With Abandon at 1, DeplaceFraise returns at once, so an abandon here skips only the
      // motion. The remaining lines and pauses still run, and the check after the cycle ends the
      // run.
      co_await DeplaceFraise(c, s.XAttenteSimu, s.ZAttenteSimu, cy.ZApproche, cy.XApproche, kind);
      Ligne(c, Attente(s), Approche(cy), s.CouleurTrait);
      // The moves have made the mill's diameter the image's dimension.
      const float rayon = cy.DiamOutil / 2;
      if (!std::isfinite(rayon)) throw ArretSimu(ArretSimu::Genre::Erreur);
      TraceFraise(c, cy.ZApproche, cy.XApproche, rayon);
      c.panneau.Label[23] = TexteRotation(cy);
      // Two pauses of two seconds each, for the C rotation and then for the penetration, while the
      // mill is shown at the approach point.
      co_await c.moteur.Secondes(kAttenteRotation);
      c.panneau.Label[23] = TextePenetration(cy);
      co_await c.moteur.Secondes(kAttenteRotation);
      EffaceFraise(c, cy.ZApproche, cy.XApproche, rayon);
      // From here Label18 shows -Z, which is the face plane's Y, because the transform negated the
      // contour's Z.
      c.panneau.Label[16] = "Y :";
      const PointSimu premier = PointAxeC(etat, 0);
      co_await DeplaceFraise(c, cy.ZApproche, cy.XApproche, premier.Z, premier.X, kind);
      Ligne(c, Approche(cy), premier, contour);
      ChargeContourSimu(c, ".PTF");
      TransformeContourAxeC(etat);
      c.panneau.Label[23] = "Usinage";
      for (const ElementContour& e : ContourAxeC(etat)) {
        if (e.arc) {
          s.ZDebutArc = e.debut.Z;
          s.XDebutArc = e.debut.X;
          s.ZFinArc = e.fin.Z;
          s.XFinArc = e.fin.X;
          // DeplaceArc already draws each segment after its move; TraceArc then draws the whole
          // arc once more in the same colour.
          co_await DeplaceArc(c, s.ZDebutArc, s.XDebutArc, s.ZFinArc, s.XFinArc, e.sens, contour, kind);
          TraceArc(c, s.ZDebutArc, s.XDebutArc, s.ZFinArc, s.XFinArc, e.sens, contour);
        } else {
          co_await DeplaceFraise(c, e.debut.Z, e.debut.X, e.fin.Z, e.fin.X, kind);
          Ligne(c, e.debut, e.fin, contour);
        }
      }
      c.panneau.Label[23] = "Dégagement";
      c.panneau.Label[16] = "Z  :";
      const PointSimu dernier = PointAxeC(etat, etat.NbPoints);
      co_await DeplaceFraise(c, dernier.Z, dernier.X, cy.ZRetrait, cy.XRetrait, kind);
      Ligne(c, dernier, Retrait(cy), s.CouleurTrajectoire);
      co_await DeplaceFraise(c, cy.ZRetrait, cy.XRetrait, s.XAttenteSimu, s.ZAttenteSimu, kind);
      Ligne(c, Retrait(cy), Attente(s), s.CouleurTrajectoire);
    }
    // Between cycles "Cycle suivant" is enabled and button 4 disabled. Once the wait ends, button
    // 4 is enabled and buttons 1 and 2 are disabled.
    c.panneau.Actif[2] = true;
    c.panneau.Actif[4] = false;
    s.SimuLancee = 0;
    s.SuiteSimu = false;
    if (k < nb) {
      co_await AttenteSuite(c);
      c.panneau.Actif[2] = false;
      c.panneau.Actif[4] = true;
      c.panneau.Actif[1] = false;
    }
    if (etat.Abandon == 1) break;
  }
  EtapeFinale(c);
}

}  // namespace

// Not idempotent: a second call restores both Z values but halves the two X values again. The
// retract Z and the first point's X keep their loaded values.
void TransformeCycleAxeC(CycleCourant& cy) {
  cy.ZPremierPoint = -cy.ZPremierPoint;
  cy.ZApproche = -cy.ZApproche;
  cy.XApproche = cy.XApproche / 2;
  cy.XRetrait = cy.XRetrait / 2;
}

void TransformeContourAxeC(EtatPartage& etat) {
  // At most 50 points are negated, and a negative count negates none. Point 0 is left alone,
  // because the first point is negated with the cycle.
  const int nb = std::clamp<int>(etat.NbPoints, 0, 50);
  for (int i = 1; i <= nb; ++i) {
    PointContour& p = etat.PointsContour[static_cast<std::size_t>(i)];
    p.Z = -p.Z;
  }
}

PointSimu PointAxeC(const EtatPartage& etat, int i) {
  // Index 0, a negative index, or one at or past the array's end gives the cycle's first point,
  // with its X as loaded.
  if (i <= 0 || i >= static_cast<int>(etat.PointsContour.size())) return {etat.cycle.ZPremierPoint, etat.cycle.XPremierPoint};
  const PointContour& p = etat.PointsContour[static_cast<std::size_t>(i)];
  return {p.Z, p.X};
}

std::vector<ElementContour> ContourAxeC(const EtatPartage& etat) {
  std::vector<ElementContour> elements;
  // Elements chain end to start. With NbPoints 2 they run from the first point to point 1, then
  // from point 1 to point 2. An element is an arc when its end point's LigneArc is 'A'.
  PointSimu debut = PointAxeC(etat, 0);
  const int nb = std::clamp<int>(etat.NbPoints, 0, 50);
  for (int i = 1; i <= nb; ++i) {
    const PointContour& p = etat.PointsContour[static_cast<std::size_t>(i)];
    const PointSimu fin = PointAxeC(etat, i);
    elements.push_back({debut, fin, p.LigneArc == 'A', p.Sens});
    debut = fin;
  }
  return elements;
}

Tache SimuFixeAxeC(ContexteSimu& c) { return RunSimu(c, DeroulementFixeAxeC(c)); }
Tache SimuAnimeeAxeC(ContexteSimu& c) { return RunSimu(c, DeroulementAnimeeAxeC(c)); }

}  // namespace quelor

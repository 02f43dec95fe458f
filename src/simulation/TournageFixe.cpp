/*
 * Draws the fixed turning simulation: for each cycle in the user's order it draws the line from
 * the waiting point to the approach point, the machining in the cycle type's colour and the
 * return, then waits for the next cycle. DeroulementFixeTour loads each cycle, writes the headers
 * and the tool image, and hands the drawing to DessinTour, which picks the drawing by cycle type.
 * It also sets which panel buttons are enabled. A DessinCompte limits what each tick draws, and
 * Tenu carries the colour and the hole target from one cycle to the next. The public helpers turn
 * contour diameters into radii and build contour elements, form passes, groove plunges, hole
 * targets and colours. A stop or an error leaves the run by throwing ArretSimu.
 */
#include "simulation/TournageFixe.h"

#include <algorithm>

#include "base/Nombres.h"
#include "base/TexteNombre.h"
#include "modele/EtatPartage.h"
#include "simulation/Deplacements.h"
#include "simulation/DessinSimu.h"
#include "simulation/ModeleSarout.h"
#include "simulation/PanneauSimu.h"
#include "simulation/PassesTour.h"
#include "simulation/Simulations.h"

namespace quelor {
namespace {

// The order array holds positions 0 to 25.
constexpr int kPositionsOrdre = 25;

// Both points halve the X diameter to the radius the drawing uses.
PointSimu Approche(const CycleCourant& cy) { return {cy.ZApproche, cy.XApproche / 2}; }
PointSimu Retrait(const CycleCourant& cy) { return {cy.ZRetrait, cy.XRetrait / 2}; }
PointSimu Attente(const EtatSimulation& s) { return {s.XAttenteSimu, s.ZAttenteSimu}; }

void Ligne(ContexteSimu& c, PointSimu a, PointSimu b, Couleur couleur) { LigneSimu(c, a.Z, a.X, b.Z, b.X, couleur); }

// What the run keeps from one cycle to the next: the cycle colour and a hole's target.
struct Tenu {
  Couleur couleur = kNoir;
  float cible = 0;
};

PointSimu Decale(PointSimu p, DecalagePasse d) { return {p.Z + d.dz, p.X + d.dx}; }

// The drawing of one cycle. The loops a user can make long (the passes of a form roughing, the
// plunges of a groove) draw a tick's share at a time, from copies of what they read: between two
// ticks the window may reload the cycle and its contour (the images viewer's return).
class DessinTour {
 public:
  // cy_ and s_ are references into the shared state, so a cycle reloaded between ticks shows
  // through them at once.
  DessinTour(ContexteSimu& c, DessinCompte& dessin) : c_(c), dessin_(dessin), cy_(c.etat.cycle), s_(c.etat.simu) {}

  // A type with no colour of its own keeps the previous cycle's colour. A hole type with no
  // target, such as 25, draws to the previous hole's target, or to 0 if no earlier cycle had one.
  Tache Cycle(Tenu& tenu) {
    const int t = cy_.TypeCycle;
    if (const auto couleur = CouleurCycleTour(t)) tenu.couleur = CouleurUsinage(c_, *couleur);
    if (t == 1 || t == 3 || t == 7 || t == 8 || t == 12 || t == 41 || t == 42) Contour(tenu.couleur);
    if (t == 2) Filetage(tenu.couleur);
    if (t == 13) co_await Forme(tenu.couleur);
    if (t == 4) co_await Gorge(tenu.couleur);
    if (t == 5 || t == 6 || t == 9 || t == 10 || (t >= 20 && t <= 39)) {
      if (const auto d = CibleTrou(cy_)) tenu.cible = *d;
      Trou(tenu.couleur, tenu.cible);
    }
    if (t == 11 || t == 14) Barre(tenu.couleur);
  }

 private:
  void LigneAttente() {
    if (c_.etat.reglages.TrajectoiresOutils == 1) Ligne(c_, Attente(s_), Approche(cy_), s_.CouleurTrait);
  }
  void LigneRetour(const CycleCourant& cy) {
    if (c_.etat.reglages.TrajectoiresOutils == 1) Ligne(c_, Retrait(cy), Attente(s_), s_.CouleurTrajectoire);
  }

  void Contour(Couleur& couleur) {
    const int t = cy_.TypeCycle;
    // The roughing types 1, 3 and 12 draw no approach line to the first point.
    const bool ebauche = t == 1 || t == 3 || t == 12;
    LigneAttente();
    if (t == 41 || t == 42) c_.panneau.Label[23] = "Rotation axe C : " + TexteNombre(cy_.AngleOrigine) + " degrés";
    const PointSimu p0 = PointTournage(c_.etat, 0);
    if (!ebauche) Ligne(c_, Approche(cy_), p0, couleur);
    ChargeContourSimu(c_, ".PTF");
    for (const ElementContour& e : ContourTournage(c_.etat)) {
      if (c_.etat.Abandon == 1) throw ArretSimu(ArretSimu::Genre::Silencieux);
      TraceElement(c_, e, couleur);
    }
    // This is taken after the .PTF load, so it is the finished contour's last point. The raw stock
    // below starts from it.
    const PointSimu dernier = PointTournage(c_.etat, c_.etat.NbPoints);
    if (t == 1) {
      // Loading the raw stock replaces NbPoints and PointsContour, so the retract line at the end
      // starts from the raw stock's last point.
      ChargeContourSimu(c_, ".PTB");
      couleur = CouleurUsinage(c_, kCyan);
      s_.CouleurDessin = couleur;
      const bool axiale = cy_.TypeEbauche == "A";
      bool premier = true;
      // In radial roughing a straight first element of the raw stock is not drawn.
      for (const ElementContour& e : ContourTournage(c_.etat, 0, 0, dernier)) {
        if (!premier || e.arc || axiale) TraceElement(c_, e, s_.CouleurDessin);
        premier = false;
      }
    }
    if (t == 12) {
      Ligne(c_, Approche(cy_), p0, couleur);
      Ligne(c_, Approche(cy_), dernier, couleur);
    }
    // Type 3 ends without a retract line.
    if (t != 3) Ligne(c_, PointTournage(c_.etat, c_.etat.NbPoints), Retrait(cy_), s_.CouleurTrajectoire);
    LigneRetour(cy_);
  }

  Tache Forme(Couleur couleur) {
    LigneAttente();
    ChargeContourSimu(c_, ".PTF");
    // No value means a zero pass depth or a count too large for 16 bits, and the run stops with an
    // error. A count of 0 draws no pass.
    const std::optional<int> n = NbPassesForme(cy_);
    if (!n) throw ArretSimu(ArretSimu::Genre::Erreur);
    const CycleCourant cy = cy_;
    const std::vector<ElementContour> contour = ContourTournage(c_.etat);
    const PointSimu premier = PointTournage(c_.etat, 0), dernier = PointTournage(c_.etat, c_.etat.NbPoints);
    for (int i = 1; i <= *n; ++i) {
      // The remaining passes push the contour out. With n = 3, the first pass is offset by 2
      // depths plus the allowance and the last by the allowance alone.
      const DecalagePasse d = DecalagePasseForme(cy, i, *n);
      s_.DecalageProfilX = d.dx;
      for (const ElementContour& e : contour) {
        // The argument is the share about to be drawn: 3 for an arc, 1 for a line. When the tick's
        // share is used up, drawing waits for the next tick.
        if (dessin_.Plein(e.arc ? 3 : 1)) co_await TickSuivant(c_);
        TraceElement(c_, {Decale(e.debut, d), Decale(e.fin, d), e.arc, e.sens}, couleur);
      }
      // After each pass but the last, the tool's way back to the approach point is drawn.
      if (i != *n) {
        if (dessin_.Plein(3)) co_await TickSuivant(c_);
        Ligne(c_, Decale(dernier, d), Retrait(cy), s_.CouleurTrajectoire);
        Ligne(c_, Retrait(cy), Approche(cy), s_.CouleurTrajectoire);
        Ligne(c_, Approche(cy), Decale(premier, d), s_.CouleurTrajectoire);
      }
    }
    if (dessin_.Plein(1)) co_await TickSuivant(c_);
    LigneRetour(cy);
  }

  void Filetage(Couleur couleur) {
    LigneAttente();
    const float rayon = cy_.XFin / 2;
    const PointSimu debut{cy_.ZApproche, rayon};
    Ligne(c_, Approche(cy_), debut, couleur);
    Ligne(c_, debut, {cy_.ZFin, rayon}, couleur);
    // For thread type 1 the thread bottom lies one depth below the radius, and for type 2 one
    // depth above it. Other types draw only the nominal line.
    if (cy_.TypeFiletage == 1 || cy_.TypeFiletage == 2) {
      const float fond = cy_.TypeFiletage == 1 ? rayon - cy_.Profondeur : rayon + cy_.Profondeur;
      Ligne(c_, debut, {cy_.ZApproche, fond}, s_.CouleurTrait);
      Ligne(c_, {cy_.ZApproche, fond}, {cy_.ZFin, fond}, couleur);
      Ligne(c_, {cy_.ZFin, fond}, {cy_.ZFin, cy_.XApproche / 2}, s_.CouleurTrajectoire);
    }
    Ligne(c_, {cy_.ZFin, cy_.XApproche / 2}, Retrait(cy_), s_.CouleurTrajectoire);
    LigneRetour(cy_);
  }

  Tache Gorge(Couleur couleur) {
    LigneAttente();
    const CycleCourant cy = cy_;
    const float xa = cy.XApproche / 2, fond = cy.DiamFondGorge / 2;
    // The first plunge is made at the approach Z itself.
    Ligne(c_, Approche(cy), {cy.ZApproche, fond}, couleur);
    const PlongeesGorge g = PlongeesDeGorge(cy);
    if (g.erreur) throw ArretSimu(ArretSimu::Genre::Erreur);
    float z = cy.ZApproche;
    for (const float suivant : g.plongees) {
      if (dessin_.Plein(2)) co_await TickSuivant(c_);
      // Each step draws a traverse at approach height in CouleurTrait, then the plunge to the
      // bottom.
      Ligne(c_, {z, xa}, {suivant, xa}, s_.CouleurTrait);
      Ligne(c_, {suivant, xa}, {suivant, fond}, couleur);
      z = suivant;
    }
    if (dessin_.Plein(2)) co_await TickSuivant(c_);
    Ligne(c_, {g.fin, xa}, Retrait(cy), s_.CouleurTrajectoire);
    LigneRetour(cy);
  }

  void Trou(Couleur couleur, float cible) {
    LigneAttente();
    // Types below 30 are axial and go along Z to the target. The others are radial and go along X
    // at the approach Z.
    if (cy_.TypeCycle < 30)
      Ligne(c_, Approche(cy_), {cible, cy_.XApproche / 2}, couleur);
    else
      Ligne(c_, Approche(cy_), {cy_.ZApproche, cible}, couleur);
    Ligne(c_, Approche(cy_), Retrait(cy_), s_.CouleurTrajectoire);
    LigneRetour(cy_);
  }

  void Barre(Couleur couleur) {
    LigneAttente();
    const PointSimu p0 = PointTournage(c_.etat, 0);
    Ligne(c_, Approche(cy_), p0, couleur);
    // Type 11 leaves from the first point straight to the retract point. Type 14 first pulls the
    // bar to its own retract point.
    if (cy_.TypeCycle == 11) {
      Ligne(c_, p0, Retrait(cy_), s_.CouleurTrajectoire);
    } else {
      const PointSimu tire{cy_.ZRetraitTireBarre, cy_.XRetraitTireBarre / 2};
      Ligne(c_, p0, tire, couleur);
      Ligne(c_, tire, Retrait(cy_), couleur);
    }
    LigneRetour(cy_);
  }

  ContexteSimu& c_;
  DessinCompte& dessin_;
  const CycleCourant& cy_;
  EtatSimulation& s_;
};

// The final step: "Début" and "&Quitter" enabled, "Cycle suivant" not; `Abandon` stays.
void EtapeFinale(ContexteSimu& c) {
  c.panneau.Actif[2] = false;
  c.panneau.Actif[3] = c.panneau.Actif[1] = true;
  c.etat.simu.SimuLancee = 0;
}

Tache DeroulementFixeTour(ContexteSimu& run) {
  // Everything the run draws is counted, so that a tick draws its share and no more.
  DessinCompte dessin(run.dessin, run.moteur);
  ContexteSimu c{run.etat, run.hote, dessin, run.panneau, run.moteur};
  EtatPartage& etat = c.etat;
  // A run that was stopped before it started draws nothing.
  if (etat.Abandon == 1) co_return;
  etat.ErreurCycle = 0;
  // A cancel is used up here: it is cleared and the run ends.
  if (etat.projet.NbCyclesOrdre == 0 || etat.Annulation == 1) {
    etat.Annulation = 0;
    co_return;
  }
  c.dessin.Efface();
  etat.simu.SuiteSimu = false;
  const int nb = etat.projet.NbCyclesOrdre;
  // The check comes after the drawing is cleared, so an order that is too long leaves an empty
  // view.
  if (nb > kPositionsOrdre) throw ArretSimu(ArretSimu::Genre::Erreur);
  ReperesSimu(c, false);
  Tenu tenu;
  // The order positions start at 1; entry 0 is not read.
  for (int k = 1; k <= nb; ++k) {
    if (etat.Abandon == 1) break;
    ChargeCycleSimu(c, etat.OrdreCycles[static_cast<std::size_t>(k)]);
    if (c.panneau.Check1) EcritEnteteDessin(c);
    Entete(c.panneau, etat.cycle);
    if (etat.reglages.DessinerOutils == 1) TraceOutil(c, etat.cycle.XApproche / 2, etat.cycle.ZApproche);
    DessinTour cycle(c, dessin);
    co_await cycle.Cycle(tenu);

    // A stop during the drawing returns without the final step and leaves the buttons as they
    // were. A stop at the loop's top or end goes to EtapeFinale.
    if (etat.Abandon == 1) co_return;
    // All three buttons are enabled while the run waits between cycles.
    c.panneau.Actif[2] = c.panneau.Actif[3] = c.panneau.Actif[1] = true;
    etat.simu.SimuLancee = 0;
    etat.simu.SuiteSimu = false;
    if (k != nb) {
      // A new "Début" ends this run where it waits.
      co_await AttenteSuite(c);
      c.panneau.Actif[2] = c.panneau.Actif[3] = true;
      // Index 1 stays disabled while the next cycle draws.
      c.panneau.Actif[1] = false;
    }
    if (etat.Abandon == 1) break;
  }
  EtapeFinale(c);
}

}  // namespace

PointSimu PointTournage(const EtatPartage& etat, int i, float dz, float dx) {
  // An index of 0 or less, or one past the stored points, gives the cycle's first point. Example:
  // i = 0 with XPremierPoint 40 gives X = 20 + dx.
  if (i <= 0 || i >= static_cast<int>(etat.PointsContour.size()))
    return {etat.cycle.ZPremierPoint + dz, etat.cycle.XPremierPoint / 2 + dx};
  const PointContour& p = etat.PointsContour[static_cast<std::size_t>(i)];
  return {p.Z + dz, p.X / 2 + dx};
}

std::vector<ElementContour> ContourTournage(const EtatPartage& etat, float dz, float dx,
                                            std::optional<PointSimu> depart) {
  std::vector<ElementContour> elements;
  PointSimu debut = depart ? *depart : PointTournage(etat, 0, dz, dx);
  // At most 50 elements are built, and a count of zero or less gives an empty contour. Each
  // element runs from the previous point to point i.
  const int nb = std::clamp<int>(etat.NbPoints, 0, 50);
  for (int i = 1; i <= nb; ++i) {
    const PointContour& p = etat.PointsContour[static_cast<std::size_t>(i)];
    const PointSimu fin = PointTournage(etat, i, dz, dx);
    elements.push_back({debut, fin, p.LigneArc == 'A', p.Sens});
    debut = fin;
  }
  return elements;
}

void TraceElement(ContexteSimu& c, const ElementContour& e, Couleur couleur) {
  // A straight element is drawn as a line. An arc leaves its ends and colour in the simulation
  // state and is drawn inverted when TypeSimu is 2.
  if (!e.arc) {
    Ligne(c, e.debut, e.fin, couleur);
    return;
  }
  EtatSimulation& s = c.etat.simu;
  s.ZDebutArc = e.debut.Z;
  s.XDebutArc = e.debut.X;
  s.ZFinArc = e.fin.Z;
  s.XFinArc = e.fin.X;
  s.CouleurDessin = couleur;
  if (s.TypeSimu == 2)
    TraceArcInverse(c, s.ZDebutArc, s.XDebutArc, s.ZFinArc, s.XFinArc, e.sens, s.CouleurDessin);
  else
    TraceArc(c, s.ZDebutArc, s.XDebutArc, s.ZFinArc, s.XFinArc, e.sens, s.CouleurDessin);
}

std::optional<int> NbPassesForme(const CycleCourant& cy) {
  float d = 0;
  // The axial depth is half the diameter difference, whichever side the approach is on. The radial
  // depth is the signed Z distance. Any other roughing type gives 0 passes.
  if (cy.TypeEbauche == "A")
    d = cy.XApproche > cy.XPremierPoint ? (cy.XApproche - cy.XPremierPoint) / 2 : (cy.XPremierPoint - cy.XApproche) / 2;
  else if (cy.TypeEbauche == "R")
    d = cy.ZApproche - cy.ZPremierPoint;
  else
    return 0;
  if (cy.ProfondeurPasse == 0) return std::nullopt;
  // Example: XApproche 50, XPremierPoint 30 and a depth of 2 give 10 / 2 = 5 passes.
  const float quotient = d / cy.ProfondeurPasse;
  const std::optional<std::int16_t> n = VersEntier16(quotient);
  if (!n) return std::nullopt;
  return *n;
}

DecalagePasse DecalagePasseForme(const CycleCourant& cy, int i, int n) {
  // reste is the number of passes still to come after pass i. Radial passes shift Z, and axial
  // passes shift X outward or inward, on the approach's side.
  const auto reste = static_cast<float>(n - i);
  if (cy.TypeEbauche == "R") return {reste * cy.ProfondeurPasse + cy.SurepaisseurZ, cy.SurepaisseurX};
  if (cy.XApproche > cy.XPremierPoint) return {cy.SurepaisseurZ, reste * cy.ProfondeurPasse + cy.SurepaisseurX};
  return {-cy.SurepaisseurZ, -cy.ProfondeurPasse * reste - cy.SurepaisseurX};
}

PlongeesGorge PlongeesDeGorge(const CycleCourant& cy) {
  PlongeesGorge g;
  // The step is signed toward the groove's end Z. The loop stops one step short of it.
  g.pas = cy.ZFinGorge < cy.ZApproche ? -cy.PasZ : cy.PasZ;
  const float fin = cy.ZFinGorge - g.pas;
  float z = cy.ZApproche;
  g.fin = z;
  // A plunge from each Z the loop takes; a step of 0 takes none.
  const std::optional<int> n = NbValeursBoucle(z, fin, g.pas);
  if (!n) {
    g.erreur = true;
    return g;
  }
  g.plongees.reserve(static_cast<std::size_t>(*n));
  // With n = 3 and a step of -3 from Z 0, the plunges are at -3, -6 and -9. The loop stops early
  // if adding the step no longer changes z. fin ends as the last plunge Z, or as the approach Z
  // when there are none.
  for (int k = 0; k < *n; ++k) {
    const float suivant = z + g.pas;
    if (suivant == z) break;
    g.plongees.push_back(suivant);
    z = suivant;
  }
  g.fin = z;
  return g;
}

std::optional<float> CibleTrou(const CycleCourant& cy) {
  // Axial types give a Z target; radial types give a radius, with diameters halved.
  switch (cy.TypeCycle) {
    case 5: case 6: case 21: case 22: return cy.ZFin;
    case 9: case 10: case 20: case 23: return cy.Profondeur;
    case 31: case 32: return cy.XFin / 2;
    case 30: case 33: return cy.Profondeur / 2;
    default: return std::nullopt;
  }
}

// Types not listed draw in the previous cycle's colour.
std::optional<Couleur> CouleurCycleTour(int type) {
  switch (type) {
    case 1: case 3: case 12: case 13: return kMagenta;
    case 2: case 7: case 8: case 10: case 23: case 33: return kRouge;
    case 41: case 42: case 9: case 20: case 30: return kCyan;
    case 4: case 11: case 14: return kBleu;
    case 5: case 21: case 31: case 6: case 22: case 32: return kVert;
    default: return std::nullopt;
  }
}

// The run is handed to RunSimu, which drives the coroutine.
Tache SimuFixeTour(ContexteSimu& c) { return RunSimu(c, DeroulementFixeTour(c)); }

}  // namespace quelor

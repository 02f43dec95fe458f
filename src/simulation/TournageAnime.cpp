/*
 * Plays the animated turning view. RunAnimeeTour wraps DeroulementAnimeeTour, which loads each
 * cycle of the order, writes its header, hands it to the body for its type, and waits for Suite
 * between cycles. Bodies await tool moves and dwells through small coroutines (Deplace, Trajet,
 * Attend) that call Arret before and after each wait. An Abandon of 1 therefore becomes a silent
 * ArretSimu wherever the run stands. Pecks, thread, roughing and pocket take their actions from
 * PassesTour and replay them in JouePasses. All failures end in RunAnimeeTour, which shows a
 * message and sets Abandon or Annulation.
 */
#include "simulation/TournageAnime.h"

#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "base/Hote.h"
#include "base/TexteNombre.h"
#include "modele/EtatPartage.h"
#include "simulation/Arcs.h"
#include "simulation/Deplacements.h"
#include "simulation/DessinSimu.h"
#include "simulation/ModeleSarout.h"
#include "simulation/PanneauSimu.h"
#include "simulation/Simulations.h"
#include "simulation/TournageFixe.h"

namespace quelor {
namespace {

// The order array holds positions 0 to 25.
constexpr int kPositionsOrdre = 25;
// Seconds shown for each C-axis rotation before the tool goes on.
constexpr double kAttenteRotation = 2;

PointSimu Approche(const CycleCourant& cy) { return {cy.ZApproche, cy.XApproche / 2}; }
PointSimu Retrait(const CycleCourant& cy) { return {cy.ZRetrait, cy.XRetrait / 2}; }
PointSimu Attente(const EtatSimulation& s) { return {s.XAttenteSimu, s.ZAttenteSimu}; }

bool Fini(PointSimu p) { return std::isfinite(p.Z) && std::isfinite(p.X); }

// The colour of a line, read when the line is drawn: the options may change during a move.
struct Teinte {
  enum class Genre { Fixe, Trait, Trajectoire };
  Genre genre = Genre::Fixe;
  Couleur couleur = 0;
  // Trait and Trajectoire read the current option at drawing time; Fixe returns the colour it was
  // built with.
  Couleur Valeur(const EtatSimulation& s) const {
    if (genre == Genre::Trait) return s.CouleurTrait;
    if (genre == Genre::Trajectoire) return s.CouleurTrajectoire;
    return couleur;
  }
};
constexpr Teinte kTrait{Teinte::Genre::Trait, 0};
constexpr Teinte kTrajet{Teinte::Genre::Trajectoire, 0};
Teinte Fixe(Couleur couleur) { return {Teinte::Genre::Fixe, couleur}; }

// Once the run is to stop, nothing more of it is drawn, shown or awaited.
void Arret(const ContexteSimu& c) {
  // A Silencieux stop ends the run with no message in RunAnimeeTour.
  if (c.etat.Abandon == 1) throw ArretSimu(ArretSimu::Genre::Silencieux);
}

void Phase(ContexteSimu& c, const std::string& texte) {
  Arret(c);
  c.panneau.Label[23] = texte;
}

void Ligne(ContexteSimu& c, PointSimu a, PointSimu b, Teinte t) {
  Arret(c);
  LigneSimu(c, a.Z, a.X, b.Z, b.X, t.Valeur(c.etat.simu));
}

// The tool image of the current cycle from a to b.
Tache Deplace(ContexteSimu& c, PointSimu a, PointSimu b) {
  Arret(c);
  // A point that is not finite ends the run with the error message instead of a move.
  if (!Fini(a) || !Fini(b)) throw ArretSimu(ArretSimu::Genre::Erreur);
  co_await DeplaceOutil(c, a.Z, a.X, b.Z, b.X, c.etat.cycle.TypeOutil);
  // Testing again after the move catches a stop asked while the tool was moving, before anything
  // more is drawn.
  Arret(c);
}

// The move, then its line.
Tache Trajet(ContexteSimu& c, PointSimu a, PointSimu b, Teinte t) {
  // The line is drawn only once the tool has reached b.
  co_await Deplace(c, a, b);
  Ligne(c, a, b, t);
}

Tache Attend(ContexteSimu& c, double secondes) {
  Arret(c);
  co_await c.moteur.Secondes(secondes);
  Arret(c);
}

void Montre(ContexteSimu& c, PointSimu p) {
  Arret(c);
  TraceOutil(c, p.X, p.Z);
}

// An arc goes through the arc hand-over, in the element's colour in colour mode.
void PrepareArc(ContexteSimu& c, const ElementContour& e, Couleur couleur) {
  // The arc's end points go through the EtatSimulation fields, which the arc drawing and the arc
  // moves read.
  if (!Fini(e.debut) || !Fini(e.fin)) throw ArretSimu(ArretSimu::Genre::Erreur);
  EtatSimulation& s = c.etat.simu;
  s.ZDebutArc = e.debut.Z;
  s.XDebutArc = e.debut.X;
  s.ZFinArc = e.fin.Z;
  s.XFinArc = e.fin.X;
  // In monochrome the element's colour is ignored and the trace colour is used.
  s.CouleurDessin = s.UsinageCouleur == 1 ? couleur : s.CouleurTrait;
}

void TraceArcVue(ContexteSimu& c, char sens) {
  const EtatSimulation& s = c.etat.simu;
  if (s.TypeSimu == 1)
    TraceArc(c, s.ZDebutArc, s.XDebutArc, s.ZFinArc, s.XFinArc, sens, s.CouleurDessin);
  else
    TraceArcInverse(c, s.ZDebutArc, s.XDebutArc, s.ZFinArc, s.XFinArc, sens, s.CouleurDessin);
}

// A contour element drawn without the tool.
void ElementTrace(ContexteSimu& c, const ElementContour& e, Couleur couleur) {
  Arret(c);
  if (!e.arc) return Ligne(c, e.debut, e.fin, Fixe(couleur));
  PrepareArc(c, e, couleur);
  TraceArcVue(c, e.sens);
}

// A contour element the tool follows.
Tache ElementAnime(ContexteSimu& c, ElementContour e, Couleur couleur) {
  if (!e.arc) {
    co_await Trajet(c, e.debut, e.fin, Fixe(couleur));
    co_return;
  }
  Arret(c);
  PrepareArc(c, e, couleur);
  const EtatSimulation& s = c.etat.simu;
  // The tool type is read when the arc starts; CorpsGorge changes it during a run.
  const std::int16_t kind = c.etat.cycle.TypeOutil;
  if (s.TypeSimu == 1)
    co_await DeplaceArc(c, s.ZDebutArc, s.XDebutArc, s.ZFinArc, s.XFinArc, e.sens, s.CouleurDessin, kind);
  else
    co_await DeplaceArcInverse(c, s.ZDebutArc, s.XDebutArc, s.ZFinArc, s.XFinArc, e.sens, s.CouleurDessin, kind);
  Arret(c);
  TraceArcVue(c, e.sens);
}

// From the home point to the approach point, and from the retract point back home.
Tache ApprocheAnimee(ContexteSimu& c) {
  Phase(c, "Approche");
  co_await Trajet(c, Attente(c.etat.simu), Approche(c.etat.cycle), kTrait);
}

Tache Degagement(ContexteSimu& c) {
  Phase(c, "Dégagement");
  co_await Trajet(c, Retrait(c.etat.cycle), Attente(c.etat.simu), kTrajet);
}

Couleur CouleurDuCycle(const ContexteSimu& c) {
  const std::optional<Couleur> couleur = CouleurCycleAnime(c.etat.cycle.TypeCycle);
  // Types without a colour of their own fall back to the trace colour before CouleurUsinage
  // applies the options.
  return CouleurUsinage(c, couleur ? *couleur : c.etat.simu.CouleurTrait);
}

// The finished contour, entry 0 the cycle's first point.
void ChargeFini(ContexteSimu& c) {
  ChargeContourSimu(c, ".PTF");
  // Entry 0 becomes the cycle's first point, so the pass generators find the contour's start
  // there.
  PointContour& p0 = c.etat.PointsContour[0];
  p0.X = c.etat.cycle.XPremierPoint;
  p0.Z = c.etat.cycle.ZPremierPoint;
}

Tache CorpsContour(ContexteSimu& c, EtatPasses& passe) {
  EtatPartage& etat = c.etat;
  const CycleCourant& cy = etat.cycle;
  const int t = cy.TypeCycle;
  // For roughing types the contour is drawn at once and only the passes are animated; the other
  // types follow the contour with the tool.
  const bool ebauche = t == 1 || t == 3 || t == 12;
  Couleur couleur = CouleurDuCycle(c);
  co_await ApprocheAnimee(c);
  // Types 41 and 42 show the tool at the approach point and wait for the C-axis rotation.
  if (t == 41 || t == 42) {
    Montre(c, Approche(cy));
    Phase(c, "Rotation axe C : " + TexteNombre(cy.AngleOrigine) + " degrés");
    co_await Attend(c, kAttenteRotation);
  }
  // Finishing types move from the approach point to the contour's first point before following it.
  if (!ebauche) co_await Trajet(c, Approche(cy), PointTournage(etat, 0), Fixe(couleur));

  Arret(c);
  ChargeContourSimu(c, ".PTF");
  Phase(c, "Usinage");
  const std::vector<ElementContour> contour = ContourTournage(etat);
  for (const ElementContour& e : contour) {
    if (ebauche)
      ElementTrace(c, e, couleur);
    else
      co_await ElementAnime(c, e, couleur);
  }

  if (t == 1 || t == 12) {
    // The last finished point is read before the raw stock replaces the points, and the raw
    // contour is drawn from it.
    const PointSimu debut = PointTournage(etat, etat.NbPoints);
    ChargeContourSimu(c, ".PTB");
    const Couleur brut = CouleurUsinage(c, kCyan);
    Phase(c, "Ebauche");
    bool premier = true;
    // In radial roughing a straight first element of the raw stock is not drawn.
    for (const ElementContour& e : ContourTournage(etat, 0, 0, debut)) {
      // The first element is skipped only when it is straight and the roughing is not axial.
      if (!premier || e.arc || cy.TypeEbauche == "A") ElementTrace(c, e, brut);
      premier = false;
    }
  }

  if (ebauche) {
    // Type 3 with axial roughing is a pocket; the others use axial or radial roughing by
    // TypeEbauche.
    if (cy.TypeEbauche == "A" && t == 3)
      co_await SimuPocheAxiale(c, passe);
    else if (cy.TypeEbauche == "A")
      co_await SimuEbaucheAxiale(c, passe);
    else if (cy.TypeEbauche == "R")
      co_await SimuEbaucheRadiale(c);
  }

  // Type 12 follows the finished contour with the tool after its roughing, in magenta.
  if (t == 12) {
    Arret(c);
    ChargeContourSimu(c, ".PTF");
    couleur = CouleurUsinage(c, kMagenta);
    Phase(c, "Usinage gorge");
    const std::vector<ElementContour> finition = ContourTournage(etat);
    for (const ElementContour& e : finition) co_await ElementAnime(c, e, couleur);
  }
  // Types 1 and 3 end their passes with their own retract move, so only the other types go from
  // the last contour point to the retract point.
  if (t != 1 && t != 3) co_await Trajet(c, PointTournage(etat, etat.NbPoints), Retrait(cy), kTrajet);
  co_await Degagement(c);
}

Tache CorpsFiletage(ContexteSimu& c) {
  const CycleCourant& cy = c.etat.cycle;
  const Couleur couleur = CouleurDuCycle(c);
  Phase(c, "Approche");
  const PointSimu a = Approche(cy);
  // The thread's approach is a move without a line; its lines are drawn once the passes are over.
  co_await Deplace(c, Attente(c.etat.simu), a);
  Phase(c, "Filetage");
  co_await SimuFiletage(c);

  const float r0 = cy.XFin / 2;
  Ligne(c, Attente(c.etat.simu), a, kTrait);
  Ligne(c, a, {cy.ZApproche, r0}, Fixe(couleur));
  Ligne(c, {cy.ZApproche, r0}, {cy.ZFin, r0}, Fixe(couleur));
  if (cy.TypeFiletage == 1 || cy.TypeFiletage == 2) {
    // Type 1 goes inward and type 2 outward: with r0 10 and depth 1.2, that is 8.8 or 11.2.
    const float fond = cy.TypeFiletage == 1 ? r0 - cy.Profondeur : r0 + cy.Profondeur;
    Ligne(c, {cy.ZApproche, r0}, {cy.ZApproche, fond}, kTrait);
    Ligne(c, {cy.ZApproche, fond}, {cy.ZFin, fond}, Fixe(couleur));
    Ligne(c, {cy.ZFin, fond}, {cy.ZFin, a.X}, kTrajet);
  }
  Ligne(c, {cy.ZFin, a.X}, Retrait(cy), kTrajet);
  co_await Degagement(c);
}

Tache CorpsForme(ContexteSimu& c) {
  EtatPartage& etat = c.etat;
  const CycleCourant& cy = etat.cycle;
  const Couleur couleur = CouleurDuCycle(c);
  co_await ApprocheAnimee(c);
  Arret(c);
  ChargeContourSimu(c, ".PTF");
  Phase(c, "Ebauche de forme");
  // A depth of cut of 0, or more passes than 16 bits hold, cannot be drawn.
  const std::optional<int> n = NbPassesForme(cy);
  // No count means no pass can be drawn, so the run ends with the error message.
  if (!n) throw ArretSimu(ArretSimu::Genre::Erreur);
  for (int i = 1; i <= *n; ++i) {
    const DecalagePasse d = DecalagePasseForme(cy, i, *n);
    // The X offset of the pass is stored in the shared simulation state before the contour is
    // computed with it.
    etat.simu.DecalageProfilX = d.dx;
    const std::vector<ElementContour> passe = ContourTournage(etat, d.dz, d.dx);
    for (const ElementContour& e : passe) co_await ElementAnime(c, e, couleur);
    // After the last pass the tool goes straight to Degagement, with no return to the approach
    // point.
    if (i == *n) break;
    const PointSimu dernier = PointTournage(etat, etat.NbPoints, d.dz, d.dx);
    co_await Trajet(c, dernier, Retrait(cy), kTrajet);
    co_await Trajet(c, Retrait(cy), Approche(cy), kTrajet);
    co_await Trajet(c, Approche(cy), PointTournage(etat, 0, d.dz, d.dx), kTrajet);
  }
  co_await Degagement(c);
}

Tache CorpsGorge(ContexteSimu& c) {
  CycleCourant& cy = c.etat.cycle;
  const Couleur couleur = CouleurDuCycle(c);
  co_await ApprocheAnimee(c);
  Phase(c, "Défonçage gorge");
  const float za = cy.ZApproche, xa = cy.XApproche / 2, xb = cy.DiamFondGorge / 2;
  // The first plunge goes to the groove bottom at the approach Z and back, before the list of
  // plunges.
  co_await Trajet(c, {za, xa}, {za, xb}, Fixe(couleur));
  co_await Trajet(c, {za, xb}, {za, xa}, Fixe(couleur));
  const PlongeesGorge g = PlongeesDeGorge(cy);
  // An error in the plunge list ends the run before any plunge of it is drawn.
  if (g.erreur) throw ArretSimu(ArretSimu::Genre::Erreur);
  float z = za;
  int compteur = 0;
  for (const float suivant : g.plongees) {
    // From the third plunge on, the tool image of the other flank (in memory only).
    if (compteur < 2 && ++compteur == 2) cy.TypeOutil = static_cast<std::int16_t>(cy.TypeOutil == 9 ? 8 : cy.TypeOutil + 1);
    co_await Trajet(c, {z, xa}, {suivant, xa}, kTrait);
    co_await Trajet(c, {suivant, xa}, {suivant, xb}, Fixe(couleur));
    co_await Trajet(c, {suivant, xb}, {suivant, xa}, Fixe(couleur));
    z = suivant;
  }
  // The retract starts from g.fin at the approach radius.
  co_await Trajet(c, {g.fin, xa}, Retrait(cy), kTrajet);
  co_await Degagement(c);
}

std::string TexteRotationTrou(float angle) { return "Rotation Axe C : " + TexteNombre(angle) + " degrés"; }

// Types 5, 6, 9 and 10, with the turret tool at the approach X.
Tache CorpsPercage(ContexteSimu& c) {
  const CycleCourant& cy = c.etat.cycle;
  const int t = cy.TypeCycle;
  const Couleur couleur = CouleurDuCycle(c);
  co_await ApprocheAnimee(c);
  const PointSimu a = Approche(cy);
  // Types 5 and 6 bottom at ZFin; 9 and 10 use Profondeur as the bottom Z.
  const PointSimu bas{t == 5 || t == 6 ? cy.ZFin : cy.Profondeur, a.X};
  Phase(c, t == 5   ? "Perçage débourrage"
           : t == 6 ? "Perçage bris de copeaux"
           : t == 9 ? "Pointage / Centrage"
                    : "Taraudage");
  if (t == 9 || t == 10) co_await Deplace(c, a, bas);
  if (t == 5 || t == 6) co_await SimuPercageAxial(c, 0);
  // Type 5 leaves from the approach point, where its pecks return; the others leave from the
  // bottom.
  co_await Deplace(c, t == 5 ? a : bas, Retrait(cy));
  Ligne(c, bas, Retrait(cy), Fixe(couleur));
  co_await Degagement(c);
}

// Types 20 to 23: axial holes at C-axis positions, each on its own diameter.
Tache CorpsTrousAxiaux(ContexteSimu& c) {
  EtatPartage& etat = c.etat;
  const CycleCourant& cy = etat.cycle;
  const int t = cy.TypeCycle;
  ChargeContourSimu(c, ".PTF");
  co_await ApprocheAnimee(c);
  const PointSimu a = Approche(cy);
  // Types 21 and 22 take ZFin as the bottom; 20 and 23 take Profondeur.
  const float fond = t == 21 || t == 22 ? cy.ZFin : cy.Profondeur;
  Montre(c, a);
  // Entry 1 of the table holds the first hole: X is its angle and Z its diameter.
  Phase(c, TexteRotationTrou(etat.PointsContour[1].X));
  co_await Attend(c, kAttenteRotation);
  const float d1 = etat.PointsContour[1].Z;
  if (t == 21 || t == 22) co_await SimuPercageAxial(c, d1);
  if (t == 22) co_await Deplace(c, {fond, a.X}, a);
  if (t == 20 || t == 23) {
    co_await Deplace(c, a, {fond, a.X});
    co_await Deplace(c, {fond, a.X}, a);
  }
  for (int k = 2; k <= etat.NbPoints; ++k) {
    const PointContour& trou = etat.PointsContour[static_cast<std::size_t>(k)];
    const float r = trou.Z / 2;
    const PointSimu haut{cy.ZApproche, r}, bas{fond, r};
    // At the approach Z, the tool moves from the previous hole's radius to this one's.
    co_await Deplace(c, {cy.ZApproche, etat.PointsContour[static_cast<std::size_t>(k - 1)].Z / 2}, haut);
    Montre(c, haut);
    Phase(c, TexteRotationTrou(trou.X));
    co_await Attend(c, kAttenteRotation);
    if (t == 21 || t == 22) co_await SimuPercageAxial(c, trou.Z);
    if (t == 22) co_await Deplace(c, bas, haut);
    if (t == 20 || t == 23) {
      co_await Deplace(c, haut, bas);
      co_await Deplace(c, bas, haut);
    }
  }
  co_await Degagement(c);
}

// One radial hole at the approach Z down to that diameter.
Tache TrouRadial(ContexteSimu& c, float diametreFond) {
  const CycleCourant& cy = c.etat.cycle;
  const int t = cy.TypeCycle;
  const PointSimu a = Approche(cy), bas{cy.ZApproche, diametreFond / 2};
  // Types 31 and 32 peck; 32 then comes back from the bottom. Types 30 and 33 go straight down and
  // up.
  if (t == 31 || t == 32) co_await SimuPercageRadial(c, diametreFond);
  if (t == 32) co_await Deplace(c, bas, a);
  if (t == 30 || t == 33) {
    co_await Deplace(c, a, bas);
    co_await Deplace(c, bas, a);
  }
}

// Types 30 to 33: radial holes at C-axis positions, all at the approach Z.
Tache CorpsTrousRadiaux(ContexteSimu& c) {
  EtatPartage& etat = c.etat;
  const CycleCourant& cy = etat.cycle;
  const int t = cy.TypeCycle;
  ChargeContourSimu(c, ".PTF");
  co_await ApprocheAnimee(c);
  const PointSimu a = Approche(cy);
  Montre(c, a);
  co_await Attend(c, kAttenteRotation);
  Phase(c, TexteRotationTrou(etat.PointsContour[1].X));
  // The first hole's bottom comes from the cycle; the later holes take theirs from the table's Z.
  co_await TrouRadial(c, t == 31 || t == 32 ? cy.XFin : cy.Profondeur);
  for (int k = 2; k <= etat.NbPoints; ++k) {
    const PointContour& trou = etat.PointsContour[static_cast<std::size_t>(k)];
    Montre(c, a);
    Phase(c, TexteRotationTrou(trou.X));
    co_await Attend(c, kAttenteRotation);
    co_await TrouRadial(c, trou.Z);
  }
  co_await Degagement(c);
}

// Types 11 (bar stop) and 14 (bar puller).
Tache CorpsBarre(ContexteSimu& c) {
  const CycleCourant& cy = c.etat.cycle;
  const Couleur couleur = CouleurDuCycle(c);
  co_await ApprocheAnimee(c);
  const bool butee = cy.TypeCycle == 11;
  Phase(c, butee ? "Mise en Butée avant" : "Tire barre");
  const PointSimu arret{cy.ZPremierPoint, cy.XPremierPoint / 2};
  co_await Trajet(c, Approche(cy), arret, Fixe(couleur));
  if (butee) {
    Phase(c, "Mettre la pièce en Butée et appui sur DCY (Bouton Suite)");
    Montre(c, arret);
    // While waiting for Suite, command 2 is enabled and commands 3 and 4 are disabled; 4 is
    // enabled again afterwards.
    c.etat.simu.SuiteSimu = false;
    c.panneau.Actif[2] = true;
    c.panneau.Actif[3] = c.panneau.Actif[4] = false;
    co_await AttenteSuite(c);
    // A stop asked during the wait ends the run before anything more is drawn.
    Arret(c);
    c.panneau.Actif[4] = true;
    Phase(c, "Dégagement");
    co_await Trajet(c, arret, Retrait(cy), Fixe(couleur));
  } else {
    const PointSimu tire{cy.ZRetraitTireBarre, cy.XRetraitTireBarre / 2};
    co_await Trajet(c, arret, tire, Fixe(couleur));
    co_await Trajet(c, tire, Retrait(cy), Fixe(couleur));
  }
  co_await Degagement(c);
}

Tache CorpsDuCycle(ContexteSimu& c, EtatPasses& passe) {
  const int t = c.etat.cycle.TypeCycle;
  // Each type reaches at most one body; a type in none of these lists draws nothing.
  if (t == 1 || t == 12 || t == 3 || t == 7 || t == 8 || t == 41 || t == 42) co_await CorpsContour(c, passe);
  if (t == 2) co_await CorpsFiletage(c);
  if (t == 13) co_await CorpsForme(c);
  if (t == 4) co_await CorpsGorge(c);
  if (t == 5 || t == 6 || t == 9 || t == 10) co_await CorpsPercage(c);
  if (t >= 20 && t <= 23) co_await CorpsTrousAxiaux(c);
  if (t >= 30 && t <= 33) co_await CorpsTrousRadiaux(c);
  if (t == 11 || t == 14) co_await CorpsBarre(c);
}

Tache DeroulementAnimeeTour(ContexteSimu& c) {
  EtatPartage& etat = c.etat;
  PanneauSimu& p = c.panneau;
  if (etat.Abandon == 1) co_return;
  etat.ErreurCycle = 0;
  // With no cycle in the order or a cancellation pending, the pending cancellation is cleared and
  // the run ends.
  if (etat.projet.NbCyclesOrdre == 0 || etat.Annulation == 1) {
    etat.Annulation = 0;
    co_return;
  }
  const int nb = etat.projet.NbCyclesOrdre;
  // OrdreCycles holds positions up to 25, so a larger count cannot be read.
  if (nb > kPositionsOrdre) throw ArretSimu(ArretSimu::Genre::Erreur);
  EtatPasses passe;
  if (nb > 0) {
    // The view is erased and its marks drawn only once, for the whole order.
    c.dessin.Efface();
    etat.simu.SuiteSimu = false;
    ReperesSimu(c, false);
  }
  for (int i = 1; i <= nb; ++i) {
    // A cycle whose files could not be opened was drawn from memory; the run ends after it.
    if (etat.Annulation == 1) {
      etat.Annulation = 0;
      co_return;
    }
    ChargeCycleSimu(c, etat.OrdreCycles[static_cast<std::size_t>(i)]);
    Entete(p, etat.cycle);
    co_await CorpsDuCycle(c, passe);
    // A stop asked during the cycle leaves the buttons as they are.
    if (etat.Abandon == 1) co_return;
    p.Actif[2] = true;
    p.Actif[4] = p.Actif[1] = false;
    etat.simu.SuiteSimu = false;
    // The last cycle does not wait for Suite.
    if (i == nb) break;
    co_await AttenteSuite(c);
    if (etat.Abandon == 1) co_return;
    p.Actif[2] = false;
    p.Actif[4] = true;
    p.Actif[1] = false;
  }
  p.Actif[2] = false;
  // At the end, command 2 is disabled and commands 1 and 3 are enabled.
  p.Actif[3] = p.Actif[1] = true;
}

// The run and its failures: an incomplete cycle or contour, or any failure of the drawing.
Tache RunAnimeeTour(ContexteSimu& c) {
  bool arrete = false;
  ArretSimu::Genre genre = ArretSimu::Genre::Silencieux;
  try {
    co_await DeroulementAnimeeTour(c);
  } catch (const ArretSimu& a) {
    arrete = true;
    genre = a.genre();
  } catch (const std::exception&) {
    arrete = true;
    genre = ArretSimu::Genre::Erreur;
  }
  // A run that ended normally shows nothing.
  if (!arrete) co_return;
  if (genre == ArretSimu::Genre::Erreur) {
    c.hote.Message("Erreur de simulation", "Erreur", Icone::Critique);
    // Abandon at 1 makes every later Arret and the run entry points stop at once.
    c.etat.Abandon = 1;
  } else if (genre == ArretSimu::Genre::Incomplet) {
    c.hote.Message("Erreur dans la simulation du programme !\rModifier le cycle incomplet.", "Erreur",
                   Icone::Critique);
    // Annulation at 1 makes the next run return at once and clear it.
    c.etat.Annulation = 1;
  }
}

}  // namespace

Tache JouePasses(ContexteSimu& c, PassesSimu passes) {
  EtatSimulation& s = c.etat.simu;
  // The actions are played in the order recorded; the list is a by-value parameter, so the
  // coroutine frame keeps it.
  for (const ActionPasse& a : passes.actions) {
    switch (a.genre) {
      case ActionPasse::Genre::Deplace:
        co_await Deplace(c, a.a, a.b);
        break;
      case ActionPasse::Genre::Ligne:
        // CouleurDessin is set before each line, which puts it back after arcs changed it.
        s.CouleurDessin = s.CouleurTrait;
        Ligne(c, a.a, a.b, kTrait);
        break;
      case ActionPasse::Genre::Montre:
        Montre(c, a.a);
        break;
      case ActionPasse::Genre::Efface:
        EffaceOutil(c, a.a.X, a.a.Z);
        break;
      case ActionPasse::Genre::Tempo:
        co_await Attend(c, a.secondes);
        break;
    }
  }
  // The error is raised only after every action, so a partial set of passes is shown before the
  // message.
  if (passes.erreur) throw ArretSimu(ArretSimu::Genre::Erreur);
}

Tache SimuPercageAxial(ContexteSimu& c, float diametre) {
  if (c.etat.Abandon == 1) co_return;
  co_await JouePasses(c, PassesPercageAxial(c.etat.cycle, diametre));
}

Tache SimuPercageRadial(ContexteSimu& c, float diametreFond) {
  if (c.etat.Abandon == 1) co_return;
  co_await JouePasses(c, PassesPercageRadial(c.etat.cycle, diametreFond));
}

Tache SimuFiletage(ContexteSimu& c) {
  if (c.etat.Abandon == 1) co_return;
  co_await JouePasses(c, PassesFiletage(c.etat.cycle));
}

Tache SimuEbaucheAxiale(ContexteSimu& c, EtatPasses& passe) {
  EtatPartage& etat = c.etat;
  if (etat.Abandon == 1) co_return;
  ChargeContourSimu(c, ".PTB");
  // The raw stock extents are taken before ChargeFini replaces the points with the finished
  // contour.
  const EtendueBrut brut = EtendueDuBrut(etat.PointsContour, etat.NbPoints);
  ChargeFini(c);
  co_await JouePasses(c, PassesEbaucheAxiale(etat.cycle, brut, etat.PointsContour, etat.NbPoints, passe));
}

Tache SimuEbaucheRadiale(ContexteSimu& c) {
  EtatPartage& etat = c.etat;
  if (etat.Abandon == 1) co_return;
  EtendueBrut brut;
  // A type 3 pocket keeps the default extents, since its slices come from the approach point and
  // LimiteZone.
  if (etat.cycle.TypeCycle != 3) {
    ChargeContourSimu(c, ".PTB");
    brut = EtendueDuBrut(etat.PointsContour, etat.NbPoints);
  }
  ChargeFini(c);
  etat.simu.CouleurDessin = etat.simu.CouleurTrait;
  co_await JouePasses(c, PassesEbaucheRadiale(etat.cycle, brut, etat.PointsContour, etat.NbPoints));
}

Tache SimuPocheAxiale(ContexteSimu& c, EtatPasses& passe) {
  EtatPartage& etat = c.etat;
  if (etat.Abandon == 1) co_return;
  ChargeFini(c);
  co_await JouePasses(c, PassesPocheAxiale(etat.cycle, etat.PointsContour, etat.NbPoints, passe));
}

std::optional<Couleur> CouleurCycleAnime(int type) {
  switch (type) {
    case 1: case 3: case 12: case 13: return kMagenta;
    case 2: case 7: case 8: case 10: return kRouge;
    case 41: case 42: return kCyan;
    case 4: case 11: case 14: return kBleu;
    case 5: case 6: case 9: return kVert;
    // Other types return nothing, and CouleurDuCycle then uses the trace colour.
    default: return std::nullopt;
  }
}

Tache SimuAnimeeTour(ContexteSimu& c) { return RunAnimeeTour(c); }

}  // namespace quelor

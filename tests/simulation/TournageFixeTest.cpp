#include "simulation/TournageFixe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "simulation/DessinSimu.h"
#include "simulation/Simulations.h"
#include "VueSimu.h"

namespace quelor {
namespace {

using test::Pt;
using Trace = test::SurfaceEnregistree::Trace;

constexpr Couleur kTrait = 0x111111, kTrajet = 0x222222;

class Tournage : public test::VueSimu {
 protected:
  // A finishing contour: approach X 60 Z 2, first point X 30 Z 0, a line, an arc "H" to X 40
  // Z -25, a line out to X 50.
  void Finition(int n = 1) {
    CycleCourant f = Cycle(7, 60, 2, 60, 10);
    f.XPremierPoint = 30;
    Ecrit(n, f, {{30, -10}, {40, -25, 'A', 'H'}, {50, -25}});
  }
  // The lines drawn, recorded, with the path colours told apart.
  std::vector<Trace> Lignes(Tache run) {
    etat.simu.CouleurTrait = kTrait;
    etat.simu.CouleurTrajectoire = kTrajet;
    Deroule(std::move(run));
    return traces.Lignes();
  }
  static bool Contient(const std::vector<Trace>& l, double h1, double v1, double h2, double v2, Couleur couleur) {
    for (const Trace& t : l)
      if (std::fabs(t.h1 - h1) < 1e-4 && std::fabs(t.v1 - v1) < 1e-4 && std::fabs(t.h2 - h2) < 1e-4 &&
          std::fabs(t.v2 - v2) < 1e-4 && t.couleur == couleur)
        return true;
    return false;
  }
  // 50 points zig-zagging between diameters 40 and 70, every seventh an arc: each element of a
  // pass runs across the part.
  static std::vector<Pt> ZigZag() {
    std::vector<Pt> p;
    for (int i = 1; i <= 50; ++i) {
      Pt q{i % 2 ? 70.f : 40.f, -2.f * static_cast<float>(i)};
      if (i % 7 == 0) {
        q.marque = 'A';
        q.sens = i % 14 ? 'H' : 'T';
      }
      p.push_back(q);
    }
    return p;
  }
  // Runs a view to its end on the recorded surface, "Cycle suivant" answered at once; returns the
  // lines, circles and texts each tick drew, the first tick being the start's.
  std::vector<int> TracesParTick(Tache run) {
    std::vector<int> parTick;
    std::size_t vus = 0;
    const auto note = [&] {
      int n = 0;
      for (; vus < traces.traces.size(); ++vus) n += traces.traces[vus].genre != Trace::Genre::Efface;
      parTick.push_back(n);
    };
    moteur.Lance(std::move(run));
    note();
    while (moteur.EnCours()) {
      if (!moteur.Delai()) etat.simu.SuiteSimu = true;
      horloge.Avance(100000);
      moteur.Tick();
      note();
    }
    return parTick;
  }
  static int Somme(const std::vector<int>& v) { return std::accumulate(v.begin(), v.end(), 0); }
  static int Plus(const std::vector<int>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }
  // A pixel of that colour within `rayon` millimetres of (h, v).
  bool CouleurAutour(double h, double v, double rayon, Couleur couleur) const {
    for (double dh = -rayon; dh <= rayon; dh += 0.2)
      for (double dv = -rayon; dv <= rayon; dv += 0.2)
        if (CouleurPres(h + dh, v + dv, couleur)) return true;
    return false;
  }
};

TEST_F(Tournage, PixelsDeLaTouretteArriereEtAvant) {
  Finition();
  Ordre({1});
  for (const int type : {1, 2}) {
    SCOPED_TRACE(type == 1 ? "rear turret" : "front turret, X drawn downward");
    etat.simu.TypeSimu = static_cast<std::int16_t>(type);
    Cadre();
    ASSERT_TRUE(hote.messages.empty());
    const EtatSimulation& s = etat.simu;
    Deroule(SimuFixeTour(image_c));
    // The reference marks: the axis to 9/10 of the X bound, the vertical to 4/5 of the Z bound,
    // the circle of radius X bound / Z bound + 1.
    const double rayon = s.XMaxiSimu / s.ZMaxiSimu + 1;
    EXPECT_TRUE(CouleurPres(0.5 * (s.XMaxiSimu - s.XMaxiSimu / 10), 0, kBlanc));
    EXPECT_TRUE(CouleurPres(0, 0.5 * (s.ZMaxiSimu - s.ZMaxiSimu / 5), kBlanc));
    EXPECT_TRUE(CouleurPres(0, -rayon, kBlanc));
    EXPECT_FALSE(CouleurPres(0, -rayon - 1, kBlanc));
    // The contour in red: approach X 60 Z 2 at (2, 30), the point X 40 Z -25 at (-25, 20).
    EXPECT_TRUE(CouleurPres(2, 30, kRouge));
    EXPECT_TRUE(CouleurPres(1, 22.5, kRouge));  // the line from the approach to the first point
    EXPECT_TRUE(CouleurPres(-5, 15, kRouge));
    EXPECT_TRUE(CouleurPres(-25, 20, kRouge));
    // The arc turns as its letter says on the screen: the twin's polyline in the front view.
    const IntermediairesArc m = PointsArc(-10, 15, -25, 20, 'H', type == 2);
    EXPECT_TRUE(CouleurPres(m.P1.Z, m.P1.X, kRouge));
    EXPECT_TRUE(CouleurPres(m.P2.Z, m.P2.X, kRouge));
    const IntermediairesArc autre = PointsArc(-10, 15, -25, 20, 'H', type == 1);
    EXPECT_FALSE(CouleurPres(autre.P1.Z, autre.P1.X, kRouge));
    // The home line leaves towards the home point (80, 40 on a 70 by 35 window: Z from the X bound).
    const double h = s.XAttenteSimu, v = s.ZAttenteSimu;
    EXPECT_TRUE(CouleurPres(2 + 0.05 * (h - 2), 30 + 0.05 * (v - 30), kBlanc));
    // From the last point to the retract point, then home.
    EXPECT_TRUE(CouleurPres(-25 + 0.5 * 35, 25 + 0.5 * 5, kBlanc));
    // The tool image at the approach point, yellow.
    EXPECT_TRUE(CouleurAutour(2, 30, 3, kJaune));
  }
}

TEST_F(Tournage, ReperesEtPointDAttente) {
  etat.simu.XMaxiSimu = 70;
  etat.simu.ZMaxiSimu = 35;
  ReperesSimu(c, false);
  const auto l = traces.traces;
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].h2, 63);
  EXPECT_EQ(l[0].v2, 0);
  EXPECT_EQ(l[1].h2, 0);
  EXPECT_EQ(l[1].v2, 28);
  EXPECT_EQ(l[2].genre, Trace::Genre::Cercle);
  EXPECT_EQ(l[2].h2, 3);
  // Panning brought the Z bound to 0: no circle; a negative radius draws its magnitude.
  traces = {};
  etat.simu.ZMaxiSimu = 0;
  ReperesSimu(c, false);
  EXPECT_EQ(traces.traces.size(), 2u);
  traces = {};
  etat.simu.ZMaxiSimu = -10;
  ReperesSimu(c, true);
  ASSERT_EQ(traces.traces.size(), 3u);
  EXPECT_EQ(traces.traces[0].h2, -63);
  EXPECT_EQ(traces.traces[2].h2, 6);

  // The home point from swapped bounds: Z 80, X 40.
  etat.simu.XAttenteSimu = 80;
  etat.simu.ZAttenteSimu = 40;
  Finition();
  Ordre({1});
  etat.simu.XMaxiSimu = 70;
  etat.simu.ZMaxiSimu = 35;
  const auto lignes = Lignes(SimuFixeTour(c));
  EXPECT_TRUE(Contient(lignes, 80, 40, 2, 30, kTrait));
  EXPECT_TRUE(Contient(lignes, 10, 30, 80, 40, kTrajet));
  EXPECT_TRUE(Contient(lignes, 2, 30, 0, 15, kRouge));
  EXPECT_TRUE(Contient(lignes, -25, 25, 10, 30, kTrajet));
}

TEST(FormeEbauche, PassesEtDecalages) {
  struct Cas {
    const char* nom;
    const char* ebauche;
    float xa, za, xp, zp, profondeur;
    std::optional<int> n;
    std::vector<DecalagePasse> decalages;
  };
  const Cas cas[] = {
      {"outside: D 10, 5 passes from 8.5 down to .5", "A", 60, 2, 40, 0, 2, 5,
       {{.25f, 8.5f}, {.25f, 6.5f}, {.25f, 4.5f}, {.25f, 2.5f}, {.25f, .5f}}},
      {"inside: the same below the contour", "A", 20, 2, 40, 0, 2, 5,
       {{-.25f, -8.5f}, {-.25f, -6.5f}, {-.25f, -4.5f}, {-.25f, -2.5f}, {-.25f, -.5f}}},
      {"quotient 2.5: 2 passes (ties to even)", "A", 50, 2, 40, 0, 2, 2, {{.25f, 2.5f}, {.25f, .5f}}},
      {"quotient 3.5: 4 passes", "A", 54, 2, 40, 0, 2, 4, {{.25f, 6.5f}, {.25f, 4.5f}, {.25f, 2.5f}, {.25f, .5f}}},
      {"radial: Z 5 over 2 is 2.5, 2 passes", "R", 60, 5, 40, 0, 2, 2, {{2.25f, .5f}, {.25f, .5f}}},
      {"radial approach behind the first point: no pass", "R", 60, -5, 40, 0, 2, -2, {}},
      {"half a depth or less: no pass", "A", 41, 2, 40, 0, 2, 0, {}},
      {"another kind of roughing: no pass", "X", 60, 2, 40, 0, 0, 0, {}},
      {"a depth of cut of 0 cannot be counted", "A", 60, 2, 40, 0, 0, std::nullopt, {}},
      {"a count beyond 16 bits cannot either", "A", 60, 2, 40, 0, 1e-4f, std::nullopt, {}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    CycleCourant cy;
    cy.TypeEbauche = k.ebauche;
    cy.XApproche = k.xa;
    cy.ZApproche = k.za;
    cy.XPremierPoint = k.xp;
    cy.ZPremierPoint = k.zp;
    cy.ProfondeurPasse = k.profondeur;
    cy.SurepaisseurX = .5f;
    cy.SurepaisseurZ = .25f;
    EXPECT_EQ(NbPassesForme(cy), k.n);
    std::vector<DecalagePasse> d;
    for (int i = 1; k.n && i <= *k.n; ++i) d.push_back(DecalagePasseForme(cy, i, *k.n));
    EXPECT_EQ(d, k.decalages);
  }
}

TEST_F(Tournage, EbaucheDeFormeEnPassesDecalees) {
  CycleCourant f = Cycle(13, 60, 2, 80, 10);
  f.XPremierPoint = 40;
  f.ProfondeurPasse = 2;
  f.SurepaisseurX = .5f;
  f.SurepaisseurZ = .25f;
  Ecrit(1, f, {{40, -20}, {60, -30, 'A', 'H'}});
  Ordre({1});
  for (const int type : {1, 2}) {
    SCOPED_TRACE(type);
    traces = {};
    etat.simu.TypeSimu = static_cast<std::int16_t>(type);
    const auto l = Lignes(SimuFixeTour(c));
    const float offsets[] = {8.5f, 6.5f, 4.5f, 2.5f, .5f};
    for (int i = 0; i < 5; ++i) {
      const float dx = offsets[i];
      // The first element of each pass, then its arc's first segment (the twin's in front).
      EXPECT_TRUE(Contient(l, .25, 20 + dx, -19.75, 20 + dx, kMagenta));
      const IntermediairesArc m = PointsArc(-19.75f, 20 + dx, -29.75f, 30 + dx, 'H', type == 2);
      EXPECT_TRUE(Contient(l, -19.75, 20 + dx, m.P1.Z, m.P1.X, kMagenta));
      // Passes 1 to 4 loop back by the retract and approach points; the last one does not.
      EXPECT_EQ(Contient(l, -29.75, 30 + dx, 10, 40, kTrajet), i < 4);
      EXPECT_EQ(Contient(l, 2, 30, .25, 20 + dx, kTrajet), i < 4);
    }
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const Trace& t) { return t.h1 == 10 && t.v1 == 40 && t.h2 == 2; }), 4);
    EXPECT_FLOAT_EQ(etat.simu.DecalageProfilX, .5f);
    // No finished contour of its own, no line from the approach point to the first pass.
    EXPECT_FALSE(Contient(l, 0, 20, -20, 20, kMagenta));
    EXPECT_FALSE(Contient(l, 2, 30, .25, 28.5, kMagenta));
  }
}

TEST_F(Tournage, EbaucheDeFormeDessineeParTranches) {
  // Thousands of passes over a zig-zag contour: each tick draws its share and no more, every
  // element of every pass is drawn, and the picture is the one of the passes drawn in one go.
  struct Cas {
    const char* nom;
    int type;
    const char* ebauche;
    float xa, za, profondeur;
  };
  const Cas cas[] = {
      {"outside, rear turret", 1, "A", 100, 2, .01f},
      {"outside, front turret", 2, "A", 100, 2, .01f},
      {"inside", 1, "A", 20, 2, .005f},
      {"radial", 1, "R", 100, 20, .01f},
  };
  etat.reglages.TrajectoiresOutils = 0;
  int elements = 0;
  for (const Pt& p : ZigZag()) elements += p.marque == 'A' ? 3 : 1;
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    etat.simu.TypeSimu = static_cast<std::int16_t>(k.type);
    CycleCourant f = Cycle(13, k.xa, k.za, 120, 10);
    f.XPremierPoint = 40;
    f.TypeEbauche = k.ebauche;
    f.ProfondeurPasse = k.profondeur;
    f.SurepaisseurX = .5f;
    f.SurepaisseurZ = .25f;
    const int n = *NbPassesForme(f);
    ASSERT_GE(n, 2000);
    // What the cycle draws besides its passes: the marks and the tool image.
    CycleCourant sans = f;
    sans.TypeEbauche = "X";
    Ecrit(1, sans, ZigZag());
    Ordre({1});
    traces = {};
    const int autour = Somme(TracesParTick(SimuFixeTour(c)));

    Ecrit(1, f, ZigZag());
    traces = {};
    const std::vector<int> parTick = TracesParTick(SimuFixeTour(c));
    EXPECT_LE(Plus(parTick), kTracesParTick);
    EXPECT_EQ(Somme(parTick), autour + n * elements + 3 * (n - 1));
    EXPECT_TRUE(hote.messages.empty());

    Cadre();
    Deroule(SimuFixeTour(image_c));
    const std::vector<Pixel> tranches = image.Pixels();
    // The reference: the cycle without its passes, then all of them drawn in one go.
    Cadre();
    Ecrit(1, sans, ZigZag());
    Deroule(SimuFixeTour(image_c));
    etat.cycle = f;
    for (int i = 1; i <= n; ++i) {
      const DecalagePasse d = DecalagePasseForme(f, i, n);
      for (const ElementContour& e : ContourTournage(etat, d.dz, d.dx)) TraceElement(image_c, e, kMagenta);
      if (i == n) break;
      const PointSimu fin = PointTournage(etat, 50, d.dz, d.dx), debut = PointTournage(etat, 0, d.dz, d.dx);
      LigneSimu(image_c, fin.Z, fin.X, 10, 60, kBlanc);
      LigneSimu(image_c, 10, 60, k.za, k.xa / 2, kBlanc);
      LigneSimu(image_c, k.za, k.xa / 2, debut.Z, debut.X, kBlanc);
    }
    EXPECT_TRUE(image.Pixels() == tranches);
  }
}

TEST_F(Tournage, GorgeDessineeParTranches) {
  // Ten thousand plunges: two lines each, a tick's share at a time.
  CycleCourant g = Cycle(4, 50, 0, 60, 5);
  g.DiamFondGorge = 30;
  g.ZFinGorge = -100;
  Ecrit(1, g);
  Ordre({1});
  const int autour = Somme(TracesParTick(SimuFixeTour(c)));
  g.PasZ = .01f;
  Ecrit(1, g);
  const int plongees = static_cast<int>(PlongeesDeGorge(g).plongees.size());
  ASSERT_GE(plongees, 9000);
  traces = {};
  const std::vector<int> parTick = TracesParTick(SimuFixeTour(c));
  EXPECT_LE(Plus(parTick), kTracesParTick);
  EXPECT_EQ(Somme(parTick), autour + 2 * plongees);
  EXPECT_TRUE(hote.messages.empty());
}

TEST_F(Tournage, AbandonEntreDeuxTranches) {
  // "&Quitter" between two ticks: nothing more is drawn, without a word and without the final step.
  CycleCourant f = Cycle(13, 100, 2, 120, 10);
  f.XPremierPoint = 40;
  f.ProfondeurPasse = .01f;
  Ecrit(1, f, ZigZag());
  Ecrit(2, Cycle(11, 0, 2, 0, 5));
  Ordre({1, 2});
  panneau.Actif[3] = false;
  moteur.Lance(SimuFixeTour(c));
  ASSERT_TRUE(moteur.EnCours());
  const std::size_t avant = traces.traces.size();
  etat.Abandon = 1;
  moteur.Tick();
  EXPECT_FALSE(moteur.EnCours());
  EXPECT_EQ(traces.traces.size(), avant);
  EXPECT_TRUE(hote.messages.empty());
  EXPECT_FALSE(panneau.Actif[3]);
}

TEST_F(Tournage, CycleRechargeEntreDeuxTranches) {
  // The images viewer's return reloads the order's cycles and contours between two ticks: the
  // passes and plunges go on from the cycle being drawn, not from the last one loaded.
  CycleCourant f = Cycle(13, 100, 2, 120, 10);
  f.XPremierPoint = 40;
  f.ProfondeurPasse = .01f;
  Ecrit(1, f, ZigZag());
  CycleCourant autre = Cycle(13, 60, 20, 80, 30);
  autre.XPremierPoint = 30;
  autre.TypeEbauche = "R";
  autre.ProfondeurPasse = 20;
  Ecrit(2, autre, {{30, -10}, {40, -25, 'A', 'H'}, {50, -25}});
  CycleCourant g = Cycle(4, 50, 0, 110, 15);
  g.DiamFondGorge = 30;
  g.ZFinGorge = -100;
  g.PasZ = .01f;
  Ecrit(3, g);
  Ordre({1, 3, 2});
  Cadre();
  Deroule(SimuFixeTour(image_c));
  const std::vector<Pixel> reference = image.Pixels();
  image.Efface();
  moteur.Lance(SimuFixeTour(image_c));
  int tranches = 0;
  while (moteur.EnCours()) {
    if (!moteur.Delai()) etat.simu.SuiteSimu = true;
    PrepareSimu(etat, hote);
    ASSERT_EQ(etat.cycle.NumCycle, 2);
    moteur.Tick();
    ++tranches;
  }
  EXPECT_GT(tranches, 2);
  EXPECT_TRUE(hote.messages.empty());
  EXPECT_TRUE(image.Pixels() == reference);
}

TEST_F(Tournage, EchecsDuRun) {
  CycleCourant f = Cycle(13, 60, 2, 80, 10);
  f.XPremierPoint = 40;
  Ecrit(1, f, {{40, -20}});
  Ecrit(2, Cycle(11, 0, 2, 0, 5));
  Ordre({1, 2});
  const int attentes = Deroule(SimuFixeTour(c));
  EXPECT_EQ(attentes, 0);
  EXPECT_EQ(hote.Textes(), std::vector<std::string>{"Erreur dans la simulation"});
  EXPECT_EQ(hote.messages[0].icone, Icone::Critique);
  EXPECT_EQ(hote.messages[0].titre, "Erreur");
  EXPECT_EQ(etat.Abandon, 1);
  EXPECT_TRUE(panneau.Actif[2]);  // no final step

  // An order longer than its array: the same failure before any cycle.
  etat.Abandon = 0;
  hote.messages.clear();
  traces = {};
  etat.projet.NbCyclesOrdre = 26;
  Deroule(SimuFixeTour(c));
  EXPECT_EQ(hote.Textes(), std::vector<std::string>{"Erreur dans la simulation"});
  EXPECT_EQ(etat.Abandon, 1);
  EXPECT_TRUE(traces.Lignes().empty());
}

TEST_F(Tournage, GorgeDeTropDePlongees) {
  // A groove end the dialog takes, far beyond 16 bits of plunges: the run fails before drawing them.
  CycleCourant g = Cycle(4, 50, 0, 60, 5);
  g.DiamFondGorge = 30;
  g.ZFinGorge = -99999999;
  g.PasZ = 3;
  Ecrit(1, g);
  Ordre({1});
  const auto l = Lignes(SimuFixeTour(c));
  EXPECT_EQ(hote.Textes(), std::vector<std::string>{"Erreur dans la simulation"});
  EXPECT_EQ(etat.Abandon, 1);
  EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const Trace& t) { return t.couleur == kBleu; }), 1);
  EXPECT_FALSE(Contient(l, 0, 25, -3, 25, kTrait));
}

TEST_F(Tournage, ContourDe51Enregistrements) {
  // A file of 51 records (a copy keeps all of a file): the contour is points 1 to 50, in the
  // framing as in the drawing, and the line to the retract point starts at point 50.
  CycleCourant f = Cycle(7, 80, 2, 90, 5);
  f.XPremierPoint = 20;
  std::vector<Pt> points;
  for (int k = 1; k <= 50; ++k) points.push_back({static_cast<float>(20 + k), static_cast<float>(-k)});
  Ecrit(1, f, points);
  Ordre({1});
  PrepareSimu(etat, hote);
  const EtatSimulation cinquante = etat.simu;
  points.push_back({200, -200});
  Ecrit(1, f, points);
  PrepareSimu(etat, hote);
  EXPECT_EQ(etat.simu.XMaxiSimu, cinquante.XMaxiSimu);
  EXPECT_EQ(etat.simu.ZMiniSimu, cinquante.ZMiniSimu);
  ASSERT_TRUE(hote.messages.empty());

  const auto l = Lignes(SimuFixeTour(c));
  EXPECT_EQ(etat.NbPoints, 50);
  EXPECT_TRUE(Contient(l, -49, 34.5, -50, 35, kRouge));
  EXPECT_TRUE(Contient(l, -50, 35, 5, 45, kTrajet));
  for (const Trace& t : l) EXPECT_TRUE(t.h1 != -200 && t.h2 != -200);
}

TEST_F(Tournage, ContoursBrutEtLignesDesCyclesDeContour) {
  // Paraxial roughing: its contour without a line from A, the raw stock in cyan from the last
  // finished point, the line to R from the last raw-stock point.
  CycleCourant e = Cycle(1, 80, 2, 90, 5);
  e.XPremierPoint = 30;
  Ecrit(1, e, {{30, -20}, {50, -20}}, {{60, -20}, {60, 2}});
  Ordre({1});
  auto l = Lignes(SimuFixeTour(c));
  EXPECT_FALSE(Contient(l, 2, 40, 0, 15, kMagenta));
  EXPECT_TRUE(Contient(l, 0, 15, -20, 15, kMagenta));
  EXPECT_TRUE(Contient(l, -20, 25, -20, 30, kCyan));
  EXPECT_TRUE(Contient(l, -20, 30, 2, 30, kCyan));
  EXPECT_TRUE(Contient(l, 2, 30, 5, 45, kTrajet));
  EXPECT_FALSE(Contient(l, -20, 25, 5, 45, kTrajet));
  // Radial: the straight first element of the raw stock is left out.
  e.TypeEbauche = "R";
  Ecrit(1, e, {{30, -20}, {50, -20}}, {{60, -20}, {60, 2}});
  traces = {};
  l = Lignes(SimuFixeTour(c));
  EXPECT_FALSE(Contient(l, -20, 25, -20, 30, kCyan));
  EXPECT_TRUE(Contient(l, -20, 30, 2, 30, kCyan));

  // Pocket and groove: no line from A, none to R.
  Ecrit(2, Cycle(3, 80, 2, 90, 5), {{30, -20}});
  // Roughing and pocket: A to the first and the last point.
  Ecrit(3, Cycle(12, 80, 2, 90, 5), {{30, -20}});
  // A slot: cyan, and the C rotation under the picture.
  CycleCourant rainure = Cycle(41, 80, 2, 90, 5);
  rainure.AngleOrigine = 45;
  Ecrit(4, rainure, {{30, -20}});
  Ordre({2, 3, 4});
  traces = {};
  l = Lignes(SimuFixeTour(c));
  EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const Trace& t) { return t.h2 == 5 && t.v2 == 45 && t.couleur == kTrajet; }), 2);
  EXPECT_TRUE(Contient(l, 2, 40, 0, 0, kMagenta));
  EXPECT_TRUE(Contient(l, 2, 40, -20, 15, kMagenta));
  EXPECT_TRUE(Contient(l, 2, 40, 0, 0, kCyan));
  EXPECT_TRUE(Contient(l, 0, 0, -20, 15, kCyan));
  EXPECT_EQ(panneau.Label[23], "Rotation axe C : 45 degrés");
}

TEST_F(Tournage, ContourVideEtMarqueMinuscule) {
  // An empty contour ends at its first point; a lower-case "a" is a straight line.
  CycleCourant vide = Cycle(7, 80, 2, 90, 5);
  vide.XPremierPoint = 30;
  vide.ZPremierPoint = -1;
  Ecrit(1, vide, {{30, -20, 'a', 'H'}});
  Ordre({1});
  auto l = Lignes(SimuFixeTour(c));
  EXPECT_TRUE(Contient(l, -1, 15, -20, 15, kRouge));
  TableauPoints t{};
  test::Ecrit(dossier / "CYCLE1.PTF", OctetsContour(t, 1));
  traces = {};
  l = Lignes(SimuFixeTour(c));
  EXPECT_TRUE(Contient(l, -1, 15, 5, 45, kTrajet));
}

TEST_F(Tournage, FiletageGorgesTrousEtBarres) {
  CycleCourant filet = Cycle(2, 24, 2, 30, 8);
  filet.XFin = 20;
  filet.ZFin = -30;
  filet.Profondeur = 1.226f;
  filet.TypeFiletage = 1;
  Ecrit(1, filet);
  Ordre({1});
  auto l = Lignes(SimuFixeTour(c));
  EXPECT_TRUE(Contient(l, 2, 12, 2, 10, kRouge));
  EXPECT_TRUE(Contient(l, 2, 10, -30, 10, kRouge));
  EXPECT_TRUE(Contient(l, 2, 10, 2, 8.774, kTrait));
  EXPECT_TRUE(Contient(l, 2, 8.774, -30, 8.774, kRouge));
  EXPECT_TRUE(Contient(l, -30, 8.774, -30, 12, kTrajet));
  EXPECT_TRUE(Contient(l, -30, 12, 8, 15, kTrajet));
  filet.TypeFiletage = 2;
  Ecrit(1, filet);
  traces = {};
  l = Lignes(SimuFixeTour(c));
  EXPECT_TRUE(Contient(l, 2, 11.226, -30, 11.226, kRouge));

  CycleCourant foret = Cycle(5, 0, 2, 0, 10);
  foret.ZFin = -30;
  CycleCourant radial = Cycle(32, 60, -15, 70, -15);
  radial.XFin = 20;
  CycleCourant tireBarre = Cycle(14, 40, 5, 40, 10);
  tireBarre.XPremierPoint = 30;
  tireBarre.ZPremierPoint = -50;
  tireBarre.XRetraitTireBarre = 30;
  tireBarre.ZRetraitTireBarre = 5;
  Ecrit(2, foret);
  Ecrit(3, radial);
  Ecrit(4, tireBarre);
  Ordre({2, 3, 4});
  traces = {};
  l = Lignes(SimuFixeTour(c));
  EXPECT_TRUE(Contient(l, 2, 0, -30, 0, kVert));
  EXPECT_TRUE(Contient(l, 2, 0, 10, 0, kTrajet));
  EXPECT_TRUE(Contient(l, -15, 30, -15, 10, kVert));
  EXPECT_TRUE(Contient(l, 5, 20, -50, 15, kBleu));
  EXPECT_TRUE(Contient(l, -50, 15, 5, 15, kBleu));
  EXPECT_TRUE(Contient(l, 5, 15, 10, 20, kBleu));
}

TEST(Gorges, Plongees) {
  struct Cas {
    const char* nom;
    float za, zfin, pas;
    std::vector<float> plongees;
    float fin;
  };
  const Cas cas[] = {
      {"towards -Z by 3: e = -7", 0, -10, 3, {-3, -6, -9}, -9},
      {"by 2.5 down to -10", 0, -10, 2.5f, {-2.5f, -5, -7.5f, -10}, -10},
      {"towards +Z by 3", 0, 10, 3, {3, 6, 9}, 9},
      {"a step of 0 towards +Z: the first plunge alone", 0, 10, 0, {}, 0},
      {"a step of 0 at the end Z", 4, 4, 0, {}, 4},
      {"a negative step never loops", 0, -10, -3, {}, 0},
      {"the sum stops moving in single precision", 1e8f, 2e8f, 1, {}, 1e8f},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    CycleCourant cy;
    cy.ZApproche = k.za;
    cy.ZFinGorge = k.zfin;
    cy.PasZ = k.pas;
    const PlongeesGorge g = PlongeesDeGorge(cy);
    EXPECT_EQ(g.plongees, k.plongees);
    EXPECT_EQ(g.fin, k.fin);
  }
}

TEST(Gorges, PlongeesSur16Bits) {
  // From Z 0 by 1: 32767 plunges down to -32767, the most 16 bits count; one more is refused before
  // any is listed, and so is a groove end the dialog takes at -99999999.
  CycleCourant cy;
  cy.PasZ = 1;
  cy.ZFinGorge = -32767;
  PlongeesGorge g = PlongeesDeGorge(cy);
  EXPECT_FALSE(g.erreur);
  EXPECT_EQ(g.plongees.size(), 32767u);
  EXPECT_EQ(g.fin, -32767);
  for (const float fin : {-32768.f, -99999999.f}) {
    cy.ZFinGorge = fin;
    g = PlongeesDeGorge(cy);
    EXPECT_TRUE(g.erreur) << fin;
    EXPECT_TRUE(g.plongees.empty()) << fin;
  }
}

TEST(Trous, CiblesEtCouleurs) {
  struct Cas {
    int type;
    std::optional<float> cible;
    Couleur couleur;
  };
  const Cas cas[] = {{5, -30.f, kVert}, {6, -30.f, kVert},  {21, -30.f, kVert}, {22, -30.f, kVert},
                     {9, -4.f, kCyan},  {20, -4.f, kCyan},  {10, -4.f, kRouge}, {23, -4.f, kRouge},
                     {31, 10.f, kVert}, {32, 10.f, kVert},  {30, -2.f, kCyan},  {33, -2.f, kRouge}};
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.type);
    CycleCourant cy;
    cy.TypeCycle = static_cast<std::int16_t>(k.type);
    cy.ZFin = -30;
    cy.XFin = 20;
    cy.Profondeur = -4;
    EXPECT_EQ(CibleTrou(cy), k.cible);
    EXPECT_EQ(CouleurCycleTour(k.type), k.couleur);
  }
  EXPECT_EQ(CouleurCycleTour(15), std::nullopt);
  EXPECT_EQ(CouleurCycleTour(40), std::nullopt);
}

TEST_F(Tournage, GorgeAPasNul) {
  CycleCourant g = Cycle(4, 50, 0, 60, 5);
  g.DiamFondGorge = 30;
  g.ZFinGorge = 10;
  g.PasZ = 0;
  Ecrit(1, g);
  Ordre({1});
  const auto l = Lignes(SimuFixeTour(c));
  EXPECT_TRUE(Contient(l, 0, 25, 0, 15, kBleu));
  EXPECT_TRUE(Contient(l, 0, 25, 5, 30, kTrajet));
  EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const Trace& t) { return t.couleur == kBleu; }), 1);
}

TEST(Entete, TexteDesDeuxLignes) {
  CycleCourant cy;
  cy.DesignationCycle = "Finition";
  cy.CommentaireOperation = "Profil";
  cy.NomOutil = "DCLNR";
  cy.NumOutil = 5;
  cy.NumCorrecteur = 12;
  const std::string blancs(100, ' ');
  LignesEntete l = TexteEnteteDessin(cy);
  EXPECT_EQ(l.designation, "Finition     Profil" + blancs);
  EXPECT_EQ(l.outil, "DCLNR   N°Out : 5    N°Cor : 12" + blancs);
  cy.NumCorrecteur = -1;
  EXPECT_EQ(TexteEnteteDessin(cy).outil, "DCLNR   N°Out : 5    N°Cor :-1" + blancs);
}

TEST_F(Tournage, EnteteSurLImageSeulementSiCochee) {
  Finition();
  Ordre({1});
  traces.hauteurTexte = 2;
  const struct {
    int type;
    Echelle echelle;
    double y1, y2;
  } cas[] = {{1, {-40, 35, 35, -10}, 35, 33}, {2, {-40, -10, 35, 35}, 28, 30}, {3, {-60, 40, 60, -40}, -35, -37}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.type);
    traces = {};
    traces.echelle = k.echelle;
    etat.simu.TypeSimu = static_cast<std::int16_t>(k.type);
    etat.cycle.DesignationCycle = "Finition";
    EcritEnteteDessin(c);
    ASSERT_EQ(traces.traces.size(), 2u);
    EXPECT_EQ(traces.traces[0].h1, k.echelle.gauche);
    EXPECT_EQ(traces.traces[0].v1, k.y1);
    EXPECT_EQ(traces.traces[1].v1, k.y2);
    EXPECT_TRUE(traces.traces[0].opaque);
    EXPECT_EQ(traces.traces[0].couleur, etat.simu.CouleurTrait);
  }
  const auto textes = [this] {
    return std::count_if(traces.traces.begin(), traces.traces.end(),
                         [](const Trace& t) { return t.genre == Trace::Genre::Texte; });
  };
  etat.simu.TypeSimu = 1;
  traces = {};
  Deroule(SimuFixeTour(c));
  EXPECT_EQ(textes(), 0);
  EXPECT_EQ(panneau.Label[1], "Cycle 7");
  panneau.Check1 = true;
  traces = {};
  Deroule(SimuFixeTour(c));
  EXPECT_EQ(textes(), 2);
}

// Command1, 2, 3 enabled, as "x" or "-".
std::string Boutons(const PanneauSimu& p) {
  std::string t;
  for (int n : {1, 2, 3}) t += p.Actif[static_cast<std::size_t>(n)] ? "x" : "-";
  return t;
}

TEST_F(Tournage, DeroulementAttentesEtBoutons) {
  Finition(1);
  Ecrit(2, Cycle(11, 0, 2, 0, 5));
  Ordre({1, 2});
  // As the start button leaves them.
  panneau.Actif[1] = true;
  panneau.Actif[2] = panneau.Actif[3] = false;
  etat.simu.SimuLancee = 1;
  etat.simu.SuiteSimu = true;
  moteur.Lance(SimuFixeTour(c));
  // The first cycle drawn, the run waits for "Cycle suivant" with the three buttons enabled.
  ASSERT_TRUE(moteur.EnCours());
  EXPECT_FALSE(moteur.Delai());
  EXPECT_EQ(Boutons(panneau), "xxx");
  EXPECT_EQ(etat.simu.SimuLancee, 0);
  EXPECT_EQ(panneau.Label[1], "Cycle 7");
  horloge.Avance(1000000);
  moteur.Tick();
  EXPECT_TRUE(moteur.EnCours());
  etat.simu.SuiteSimu = true;
  moteur.Tick();
  // The last cycle is not followed by a wait; the final step.
  EXPECT_FALSE(moteur.EnCours());
  EXPECT_EQ(panneau.Label[1], "Cycle 11");
  EXPECT_EQ(Boutons(panneau), "x-x");
  EXPECT_EQ(etat.simu.SimuLancee, 0);

  // Closed during the wait: the wait ends, the final step runs and the abort flag stays.
  moteur.Lance(SimuFixeTour(c));
  etat.Abandon = 1;
  moteur.Tick();
  EXPECT_FALSE(moteur.EnCours());
  EXPECT_EQ(etat.Abandon, 1);
  EXPECT_EQ(Boutons(panneau), "x-x");
  // The abort flag on entry: nothing at all.
  traces = {};
  Deroule(SimuFixeTour(c));
  EXPECT_TRUE(traces.traces.empty());
}

TEST_F(Tournage, RienAFaireOuCycleIncomplet) {
  // No ordered cycle, or a cancelled order: the cancel flag cleared, nothing drawn.
  Ordre({});
  etat.Annulation = 1;
  Deroule(SimuFixeTour(c));
  EXPECT_EQ(etat.Annulation, 0);
  Finition(1);
  Ordre({1});
  etat.Annulation = 1;
  Deroule(SimuFixeTour(c));
  EXPECT_EQ(etat.Annulation, 0);
  EXPECT_TRUE(traces.traces.empty());

  // A contour gone missing stops the run at once after the loader's box: the next cycle is not
  // drawn from its points.
  Ecrit(2, Cycle(7, 60, 2, 60, 10));
  Ordre({2, 1});
  Deroule(SimuFixeTour(c));
  EXPECT_EQ(hote.Textes(), (std::vector<std::string>{
                               "Fichier de définition du contour fini du cycle non trouvé !\r   Modifier et valider le CYCLE2.",
                               "Erreur dans la simulation du programme !\rModifier le cycle incomplet."}));
  EXPECT_EQ(etat.Annulation, 1);
  EXPECT_EQ(panneau.Label[1], "Cycle 7");
  EXPECT_EQ(std::count_if(traces.traces.begin(), traces.traces.end(), [](const Trace& t) { return t.couleur == kRouge; }), 1);

  // A cycle file gone: the same message, no final step.
  etat.Annulation = 0;
  hote.messages.clear();
  Ordre({1, 9});
  Deroule(SimuFixeTour(c));
  EXPECT_EQ(hote.Textes().back(), "Erreur dans la simulation du programme !\rModifier le cycle incomplet.");
  EXPECT_EQ(etat.Annulation, 1);
}

}  // namespace
}  // namespace quelor

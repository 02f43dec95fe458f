#include "simulation/AxeC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "simulation/DessinSimu.h"
#include "simulation/Simulations.h"
#include "VueSimu.h"

namespace quelor {
namespace {

using test::Pt;
using Trace = test::SurfaceEnregistree::Trace;

constexpr Couleur kTrajet = 0x222222;

class AxeC : public test::VueSimu {
 protected:
  void SetUp() override {
    VueSimu::SetUp();
    etat.simu.TypeSimu = 3;
  }
  // An axial contour milling on a part of diameter 40: approach X 60 Z 2, retract X 60 Z 2, first
  // point X 0 Y 0, then X 10 Y 5 and an arc "H" to X 10 Y -5.
  void Fraisage(int n = 1) {
    CycleCourant f = Cycle(40, 60, 2, 60, 2);
    f.DiamPiece = 40;
    f.DiamOutil = 16;
    f.TypeOutil = 12;
    f.DimOutil = 10;
    f.AngleApproche = 30;
    f.Profondeur = 2.5f;
    Ecrit(n, f, {{10, 5}, {10, -5, 'A', 'H'}});
  }
  static bool Contient(const std::vector<Trace>& l, Trace::Genre genre, double h1, double v1, double h2, double v2,
                       Couleur couleur) {
    for (const Trace& t : l)
      if (t.genre == genre && std::fabs(t.h1 - h1) < 1e-4 && std::fabs(t.v1 - v1) < 1e-4 &&
          std::fabs(t.h2 - h2) < 1e-4 && std::fabs(t.v2 - v2) < 1e-4 && t.couleur == couleur)
        return true;
    return false;
  }
  bool Ligne(double h1, double v1, double h2, double v2, Couleur couleur) const {
    return Contient(traces.traces, Trace::Genre::Ligne, h1, v1, h2, v2, couleur);
  }
};

TEST_F(AxeC, TransformationDeLaVueDeFace) {
  CycleCourant cy;
  cy.XApproche = 60;
  cy.ZApproche = 2;
  cy.XRetrait = 60;
  cy.ZRetrait = 2;
  cy.XPremierPoint = 10;
  cy.ZPremierPoint = 5;
  TransformeCycleAxeC(cy);
  EXPECT_EQ(cy.ZApproche, -2);
  EXPECT_EQ(cy.XApproche, 30);
  EXPECT_EQ(cy.ZRetrait, 2);  // not negated
  EXPECT_EQ(cy.XRetrait, 30);
  etat.cycle = cy;
  etat.PointsContour[1] = {1, 10, 5, 'L', 0, 0};
  etat.NbPoints = 1;
  TransformeContourAxeC(etat);
  EXPECT_EQ(PointAxeC(etat, 1), (PointSimu{-5, 10}));
  EXPECT_EQ(PointAxeC(etat, 0), (PointSimu{-5, 10}));
}

TEST_F(AxeC, PixelsDeLaVueFixe) {
  Fraisage();
  Ordre({1});
  Cadre();
  ASSERT_TRUE(hote.messages.empty());
  // 5 pixels per mm over -60 .. 60 by 40 .. -40.
  ASSERT_EQ(image.Largeur(), 600);
  ASSERT_EQ(image.Hauteur(), 400);
  Deroule(SimuFixeAxeC(image_c));
  // The part circle of radius 20 in magenta, the reference line towards -Z in white.
  EXPECT_TRUE(CouleurPres(0, -20, kMagenta));
  EXPECT_TRUE(CouleurPres(20 * std::cos(1.0), 20 * std::sin(1.0), kMagenta));
  EXPECT_TRUE(CouleurPres(-50, 0, kBlanc));
  EXPECT_FALSE(CouleurPres(50, 0, kBlanc));
  EXPECT_TRUE(CouleurPres(0, 35, kBlanc));
  // The contour in red: X 10 Y 5 at (-5, 10), the first segment of the arc to (5, 10).
  EXPECT_TRUE(CouleurPres(-5, 10, kRouge));
  EXPECT_TRUE(CouleurPres(-2.5, 5, kRouge));
  const IntermediairesArc m = PointsArc(-5, 10, 5, 10, 'H');
  EXPECT_TRUE(CouleurPres(m.P1.Z, m.P1.X, kRouge));
  // The mill at the approach point (-2, 30), yellow, radius 8 (its milling diameter).
  EXPECT_TRUE(CouleurPres(-2 + 8, 30, kJaune));
  EXPECT_TRUE(CouleurPres(-2, 30 - 8, kJaune));
}

TEST_F(AxeC, LignesAttentesEtTextesDeLaVueFixe) {
  Fraisage();
  Ordre({1});
  etat.simu.XMaxiSimu = 80;
  etat.simu.ZMaxiSimu = 60;
  etat.simu.XAttenteSimu = 96;
  etat.simu.ZAttenteSimu = 96;
  etat.simu.CouleurTrajectoire = kTrajet;
  moteur.Lance(SimuFixeAxeC(c));
  // The reference marks, the part, the home line, the mill; then two seconds.
  EXPECT_TRUE(Ligne(0, 0, -72, 0, kBlanc));
  EXPECT_TRUE(Ligne(0, 0, 0, 48, kBlanc));
  EXPECT_TRUE(Contient(traces.traces, Trace::Genre::Cercle, 0, 0, 7.0f / 3, 0, kBlanc));
  EXPECT_TRUE(Contient(traces.traces, Trace::Genre::Cercle, 0, 0, 20, 0, kMagenta));
  EXPECT_TRUE(Ligne(96, 96, -2, 30, kBlanc));
  EXPECT_EQ(panneau.Label[23], "Rotation angle C : 30 degrés");
  EXPECT_EQ(panneau.Label[16], "Z  :");
  horloge.Avance(1999999);
  moteur.Tick();
  EXPECT_EQ(panneau.Label[23], "Rotation angle C : 30 degrés");
  horloge.Avance(1);
  moteur.Tick();
  EXPECT_FALSE(moteur.EnCours());
  EXPECT_EQ(panneau.Label[23], "Pénétration en Z : 2.5");
  EXPECT_TRUE(Ligne(-2, 30, 0, 0, kRouge));
  EXPECT_TRUE(Ligne(0, 0, -5, 10, kRouge));
  EXPECT_TRUE(Ligne(5, 10, 2, 30, kTrajet));  // the retract Z as loaded
  EXPECT_TRUE(Ligne(2, 30, 96, 96, kTrajet));
  EXPECT_EQ(etat.Abandon, 0);

  // Without paths: neither the home line nor the line back to it.
  traces = {};
  etat.reglages.TrajectoiresOutils = 0;
  Deroule(SimuFixeAxeC(c));
  EXPECT_FALSE(Ligne(96, 96, -2, 30, kBlanc));
  EXPECT_FALSE(Ligne(2, 30, 96, 96, kTrajet));
  EXPECT_TRUE(Ligne(5, 10, 2, 30, kTrajet));
}

TEST_F(AxeC, ContourDe51Enregistrements) {
  // A file of 51 records (a copy keeps all of a file): the contour is points 1 to 50, so the line
  // to the retract point starts at point 50, not at a 51st point on the far side of the part.
  CycleCourant f = Cycle(40, 60, 2, 60, 2);
  f.DiamPiece = 40;
  f.DiamOutil = 16;
  std::vector<Pt> points;
  for (int k = 1; k <= 50; ++k) points.push_back({10, static_cast<float>(k)});
  points.push_back({-99, -99});
  Ecrit(1, f, points);
  Ordre({1});
  etat.simu.CouleurTrajectoire = kTrajet;
  Deroule(SimuFixeAxeC(c));
  ASSERT_TRUE(hote.messages.empty());
  EXPECT_EQ(etat.NbPoints, 50);
  EXPECT_TRUE(Ligne(-49, 10, -50, 10, kRouge));
  EXPECT_TRUE(Ligne(-50, 10, 2, 30, kTrajet));
  for (const Trace& t : traces.traces) EXPECT_TRUE(t.h1 != 99 && t.h2 != 99 && t.v1 != -99 && t.v2 != -99);
}

TEST_F(AxeC, AutresTypesAbandonEtEtapeFinale) {
  Fraisage(1);
  CycleCourant perce = Cycle(21, 50, 2, 50, 2);
  perce.DesignationCycle = "Percage";
  Ecrit(2, perce);
  Ordre({2, 1});
  etat.simu.XMaxiSimu = 80;
  etat.simu.ZMaxiSimu = 60;
  // Another type: its labels, the wait, nothing drawn beyond the reference marks.
  moteur.Lance(SimuFixeAxeC(c));
  EXPECT_EQ(panneau.Label[1], "Percage");
  EXPECT_FALSE(moteur.Delai());
  EXPECT_EQ(traces.traces.size(), 3u);
  EXPECT_TRUE(panneau.Actif[1] && panneau.Actif[2] && panneau.Actif[3]);
  etat.simu.SuiteSimu = true;
  moteur.Tick();
  // Closed during the two seconds: the rest of the cycle is not drawn, the final step clears the
  // abort flag.
  EXPECT_EQ(panneau.Label[23], "Rotation angle C : 30 degrés");
  const std::size_t avant = traces.traces.size();
  etat.Abandon = 1;
  horloge.Avance(2000000);
  moteur.Tick();
  EXPECT_FALSE(moteur.EnCours());
  EXPECT_EQ(traces.traces.size(), avant);
  EXPECT_EQ(etat.Abandon, 0);
  EXPECT_FALSE(panneau.Actif[2]);
  EXPECT_TRUE(panneau.Actif[1] && panneau.Actif[3]);
}

TEST_F(AxeC, VueAnimee) {
  Fraisage();
  CycleCourant perce = Cycle(21, 50, 2, 50, 2);
  Ecrit(2, perce);
  Ordre({1, 2});
  etat.ModeSimu = 2;
  etat.simu.XMaxiSimu = 80;
  etat.simu.ZMaxiSimu = 60;
  etat.simu.XAttenteSimu = 96;
  etat.simu.ZAttenteSimu = 96;
  etat.reglages.TrajectoiresOutils = 0;  // not consulted here
  etat.reglages.PasSimu = 5;
  panneau.Check1 = true;  // nor this
  // What each tick shows: the phase, the caption in front of the second coordinate, its value.
  std::vector<std::string> phases;
  bool cinq = false;
  moteur.Lance(SimuAnimeeAxeC(c));
  std::int64_t attente = 0;
  for (int garde = 0; moteur.EnCours() && garde < 100000; ++garde) {
    if (phases.empty() || phases.back() != panneau.Label[23]) phases.push_back(panneau.Label[23]);
    if (panneau.Label[16] == "Y :" && panneau.Label[18] == "5") cinq = true;
    const auto delai = moteur.Delai();
    if (!delai) break;
    if (*delai > 1000000) attente += *delai;
    horloge.Avance(*delai > 0 ? *delai : 1000);
    moteur.Tick();
  }
  EXPECT_EQ(phases, (std::vector<std::string>{"Approche", "Rotation angle C : 30 degrés", "Pénétration en Z : 2.5",
                                              "Usinage", "Dégagement"}));
  EXPECT_TRUE(cinq);  // the point of Y 5 shows 5
  EXPECT_GE(attente, 4000000);
  // At the wait between cycles: "Cycle suivant" enabled, "Pause" not; the line home is drawn.
  ASSERT_TRUE(moteur.EnCours());
  EXPECT_TRUE(panneau.Actif[2]);
  EXPECT_FALSE(panneau.Actif[4]);
  EXPECT_EQ(panneau.Label[16], "Z  :");
  EXPECT_TRUE(Ligne(96, 96, -2, 30, kBlanc));
  EXPECT_TRUE(Ligne(2, 30, 96, 96, kBlanc));
  const IntermediairesArc m = PointsArc(-5, 10, 5, 10, 'H');
  EXPECT_TRUE(Ligne(-5, 10, m.P1.Z, m.P1.X, kRouge));
  EXPECT_TRUE(std::none_of(traces.traces.begin(), traces.traces.end(),
                           [](const Trace& t) { return t.genre == Trace::Genre::Texte; }));
  // The mill at the approach point and the moving one: radius DimOutil / 2, not the milling one.
  ASSERT_FALSE(traces.montrees.empty());
  for (const Figure& f : traces.montrees) {
    ASSERT_EQ(f.ronds.size(), 1u);
    EXPECT_EQ(f.ronds[0].rayon, 5);
  }
  EXPECT_TRUE(traces.calque.empty());
  etat.simu.SuiteSimu = true;
  moteur.Tick();
  EXPECT_FALSE(panneau.Actif[2]);
  EXPECT_TRUE(panneau.Actif[4] || !moteur.EnCours());
  while (moteur.EnCours()) {
    horloge.Avance(100000);
    moteur.Tick();
  }
  EXPECT_EQ(panneau.Label[23], "Approche");
  EXPECT_FALSE(panneau.Actif[2]);
  EXPECT_TRUE(panneau.Actif[1] && panneau.Actif[3]);
}

TEST_F(AxeC, ContourManquantEtRienAFaire) {
  CycleCourant f = Cycle(40, 60, 2, 60, 2);
  f.DiamPiece = 40;
  Ecrit(1, f);
  Ordre({1});
  Deroule(SimuFixeAxeC(c));
  EXPECT_EQ(hote.Textes().back(), "Erreur dans la simulation du programme !\rModifier le cycle incomplet.");
  EXPECT_EQ(etat.Annulation, 1);
  traces = {};
  Deroule(SimuAnimeeAxeC(c));
  EXPECT_EQ(etat.Annulation, 0);
  EXPECT_TRUE(traces.traces.empty());
  Ordre({});
  Deroule(SimuFixeAxeC(c));
  EXPECT_TRUE(traces.traces.empty());
}

}  // namespace
}  // namespace quelor

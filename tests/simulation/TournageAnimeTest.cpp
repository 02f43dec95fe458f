#include "simulation/TournageAnime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "simulation/Deplacements.h"
#include "simulation/Simulations.h"
#include "simulation/VueSimu.h"

namespace quelor::test {
namespace {

using Textes = std::vector<std::string>;

constexpr Couleur kGris = 0x808080;

std::string NomCouleur(Couleur c) {
  switch (c) {
    case kBlanc: return "blanc";
    case kGris: return "gris";
    case kRouge: return "rouge";
    case kVert: return "vert";
    case kBleu: return "bleu";
    case kMagenta: return "magenta";
    case kCyan: return "cyan";
    default: return "?";
  }
}

std::string Point(double z, double x) { return ValeurAffichee(z) + "," + ValeurAffichee(x); }

// What a run shows, in order: "P phase" when the phase under the picture changes, "I z,x" a tool
// image at its tip (with " k<kind>" for a kind other than 1), "L z,x>z,x colour" a line, "C ..." a
// circle, "W s" a timed wait, "S" a wait for "Cycle suivant".
class Journal : public SurfaceEnregistree {
 public:
  Journal(const PanneauSimu& panneau, const EtatPartage& etat) : panneau_(panneau), etat_(etat) {}
  Textes evenements;

  void Note(const std::string& e) {
    if (panneau_.Label[23] != phase_) {
      phase_ = panneau_.Label[23];
      evenements.push_back("P " + phase_);
    }
    evenements.push_back(e);
  }
  void AfficheImage(const Figure& f) override {
    SurfaceEnregistree::AfficheImage(f);
    const int kind = etat_.cycle.TypeOutil;
    Note("I " + Point(f.segments.at(0).h1, f.segments.at(0).v1) + (kind != 1 ? " k" + std::to_string(kind) : ""));
  }
  void Ligne(double h1, double v1, double h2, double v2, Couleur c) override {
    SurfaceEnregistree::Ligne(h1, v1, h2, v2, c);
    Note("L " + Point(h1, v1) + ">" + Point(h2, v2) + " " + NomCouleur(c));
  }
  void Cercle(double h, double v, double rayon, Couleur c) override {
    SurfaceEnregistree::Cercle(h, v, rayon, c);
    Note("C " + Point(h, v) + " " + ValeurAffichee(rayon));
  }

 private:
  const PanneauSimu& panneau_;
  const EtatPartage& etat_;
  std::string phase_;
};

class TournageAnime : public VueSimu {
 protected:
  void SetUp() override {
    VueSimu::SetUp();
    etat.ModeSimu = 2;
    etat.reglages.PasSimu = 1000;  // one image per move, at its start
    etat.simu.XAttenteSimu = 50;
    etat.simu.ZAttenteSimu = 40;
    etat.simu.CouleurTrajectoire = kGris;
  }

  // Runs the animated view to its end (or to its first wait for "Cycle suivant" when `suite` is
  // false), answering each such wait.
  Textes Joue(bool suite = true) {
    moteur.Lance(SimuAnimeeTour(cj));
    Avance(suite);
    return journal.evenements;
  }
  void Avance(bool suite = true) {
    for (int garde = 0; moteur.EnCours() && garde < 100000; ++garde) {
      const auto delai = moteur.Delai();
      if (!delai) {
        if (!suite) return;
        journal.Note("S");
        etat.simu.SuiteSimu = true;
        moteur.Tick();
        continue;
      }
      if (*delai >= 500000) journal.Note("W " + ValeurAffichee(static_cast<double>(*delai) / 1e6));
      horloge.Avance(std::max<std::int64_t>(*delai, 1));
      moteur.Tick();
    }
  }
  // The events from the first phase on (the reference marks come before).
  static Textes Corps(const Textes& t) {
    const auto debut = std::find_if(t.begin(), t.end(), [](const std::string& e) { return e[0] == 'P'; });
    return {debut, t.end()};
  }
  static long Nombre(const Textes& t, const std::string& debut) {
    return std::count_if(t.begin(), t.end(), [&](const std::string& e) { return e.rfind(debut, 0) == 0; });
  }
  void Seul(const CycleCourant& cycle, const std::vector<Pt>& fini = {}, const std::vector<Pt>& brut = {}) {
    Ecrit(1, cycle, fini, brut);
    Ordre({1});
  }

  Journal journal{panneau, etat};
  ContexteSimu cj{etat, hote, journal, panneau, moteur};
};

TEST_F(TournageAnime, PercageDebourrage) {
  CycleCourant c = Cycle(5, 20, 0, 30, 5);
  c.ZFin = -10;
  c.Profondeur = 3;
  Seul(c);
  EXPECT_EQ(Corps(Joue()),
            (Textes{"P Approche", "I 50,40", "L 50,40>0,10 blanc", "P Perçage débourrage", "I 0,10", "I 0,10",
                    "I 0,10", "I -3,10", "I 0,10", "I -6,10", "I 0,10", "I -9,10", "I 0,10",
                    "L -10,10>5,15 vert", "P Dégagement", "I 5,15", "L 5,15>50,40 gris"}));
  EXPECT_TRUE(hote.messages.empty());
}

TEST_F(TournageAnime, PercageBrisCopeaux) {
  CycleCourant c = Cycle(6, 20, 0, 30, 5);
  c.ZFin = -10;
  c.Profondeur = 3;
  c.TempoPenetration = 1.5f;
  Seul(c);
  EXPECT_EQ(Corps(Joue()),
            (Textes{"P Approche", "I 50,40", "L 50,40>0,10 blanc", "P Perçage bris de copeaux", "I 0,10", "I -3,10",
                    "W 1.5", "I -3,10", "I -6,10", "W 1.5", "I -6,10", "I -9,10", "W 1.5", "I -9,10", "I -12,10",
                    "W 1.5", "I -10,10", "L -10,10>5,15 vert", "P Dégagement", "I 5,15", "L 5,15>50,40 gris"}));
  EXPECT_TRUE(journal.calque.empty());
}

TEST_F(TournageAnime, Filetage) {
  CycleCourant c = Cycle(2, 30, 5, 40, 10);
  c.XFin = 20;
  c.ZFin = -30;
  c.Profondeur = 1.2f;
  c.NbPasses = 4;
  c.TypeFiletage = 1;
  Seul(c);
  const Textes contour{"L 50,40>5,15 blanc",    "L 5,15>5,10 rouge",      "L 5,10>-30,10 rouge",
                       "L 5,10>5,8.8 blanc",    "L 5,8.8>-30,8.8 rouge",  "L -30,8.8>-30,15 gris",
                       "L -30,15>10,20 gris",   "P Dégagement",           "I 10,20",
                       "L 10,20>50,40 gris"};
  Textes attendu{"P Approche", "I 50,40", "P Filetage", "I 5,9.7", "I 5,9.4", "I 5,9.1", "I 5,8.8"};
  attendu.insert(attendu.end(), contour.begin(), contour.end());
  EXPECT_EQ(Corps(Joue()), attendu);

  // No pass count: the outline alone, and the run goes on.
  c.NbPasses = 0;
  Seul(c);
  journal.evenements.clear();
  attendu = {"P Approche", "I 50,40", "P Filetage"};
  attendu.insert(attendu.end(), contour.begin(), contour.end());
  EXPECT_EQ(Corps(Joue()), attendu);
  EXPECT_TRUE(hote.messages.empty());
  EXPECT_EQ(etat.Abandon, 0);
}

TEST_F(TournageAnime, DefoncageGorge) {
  CycleCourant c = Cycle(4, 30, -10, 40, 0);
  c.DiamFondGorge = 20;
  c.ZFinGorge = -20;
  c.PasZ = 3;
  c.TypeOutil = 9;
  c.DimOutil = 0;  // every image reduced to its tip
  Seul(c);
  const auto plongee = [](const std::string& z, const std::string& k) {
    return Textes{"I " + z + ",15 " + k, "L " + z + ",15>" + z + ",10 bleu", "I " + z + ",10 " + k,
                  "L " + z + ",10>" + z + ",15 bleu"};
  };
  Textes attendu{"P Approche", "I 50,40 k9", "L 50,40>-10,15 blanc", "P Défonçage gorge"};
  const auto ajoute = [&](const Textes& t) { attendu.insert(attendu.end(), t.begin(), t.end()); };
  ajoute(plongee("-10", "k9"));
  const char* precedent = "-10";
  // The third plunge and the later ones show the other flank's image.
  for (const auto& [z, k] : std::vector<std::pair<const char*, const char*>>{{"-13", "k9"}, {"-16", "k8"}, {"-19", "k8"}}) {
    ajoute({std::string("I ") + precedent + ",15 " + k, std::string("L ") + precedent + ",15>" + z + ",15 blanc"});
    ajoute(plongee(z, k));
    precedent = z;
  }
  ajoute({"I -19,15 k8", "L -19,15>0,20 gris", "P Dégagement", "I 0,20 k8", "L 0,20>50,40 gris"});
  EXPECT_EQ(Corps(Joue()), attendu);
}

TEST_F(TournageAnime, DefoncageSansPas) {
  CycleCourant c = Cycle(4, 30, -10, 40, 0);
  c.DiamFondGorge = 20;
  c.ZFinGorge = -20;
  c.PasZ = 0;
  Seul(c);
  const Textes t = Corps(Joue());
  EXPECT_EQ(Nombre(t, "L -10,15>-10,10 bleu"), 1);  // the first plunge alone
  EXPECT_EQ(Nombre(t, "L "), 5);
}

TEST_F(TournageAnime, EbaucheDeForme) {
  CycleCourant c = Cycle(13, 40, 2, 50, 5);
  c.XPremierPoint = 20;
  c.ZPremierPoint = 0;
  c.TypeEbauche = "A";
  c.ProfondeurPasse = 2;
  c.SurepaisseurX = .5f;
  c.SurepaisseurZ = .25f;
  Seul(c, {{20, -10}, {30, -10}});
  const Textes t = Corps(Joue());
  // Five copies, 8.5 down to .5 above the contour and .25 along Z, each ending with its last point.
  for (const char* r : {"18.5", "16.5", "14.5", "12.5", "10.5"})
    EXPECT_EQ(Nombre(t, std::string("L .25,") + r + ">-9.75," + r + " magenta"), 1) << r;
  EXPECT_EQ(Nombre(t, "L -9.75,10.5>-9.75,15.5 magenta"), 1);
  EXPECT_EQ(Nombre(t, "L "), 1 + 5 * 2 + 4 * 3 + 1);
  EXPECT_EQ(Nombre(t, "L -9.75,23.5>5,25 gris"), 1);  // from the end of the first pass to the retract point
  EXPECT_EQ(Nombre(t, "L 2,20>.25,18.5 gris"), 1);     // and from the approach point to the first pass's start
  EXPECT_EQ(Nombre(t, "L -9.75,15.5>5,25 gris"), 0);   // none after the last one
  EXPECT_EQ(Nombre(t, "P Ebauche de forme"), 1);

  // A quotient of 2.5 gives two passes.
  c.XApproche = 30;
  Seul(c, {{20, -10}, {30, -10}});
  journal.evenements.clear();
  EXPECT_EQ(Nombre(Corps(Joue()), "L .25,"), 2);

  // A depth of cut of 0 cannot be divided: the run fails.
  c.ProfondeurPasse = 0;
  Seul(c, {{20, -10}, {30, -10}});
  Joue();
  EXPECT_EQ(hote.Textes().back(), "Erreur de simulation");
  EXPECT_EQ(etat.Abandon, 1);
}

TEST_F(TournageAnime, TrousAxiauxEnC) {
  CycleCourant c = Cycle(23, 40, 2, 40, 5);
  c.Profondeur = -15;
  Seul(c, {{0, 40}, {120, 40}, {240, 40}});
  EXPECT_EQ(Corps(Joue()),
            (Textes{"P Approche", "I 50,40", "L 50,40>2,20 blanc", "I 2,20", "P Rotation Axe C : 0 degrés", "W 2",
                    "I 2,20", "I -15,20", "I 2,20", "I 2,20", "P Rotation Axe C : 120 degrés", "W 2", "I 2,20",
                    "I -15,20", "I 2,20", "I 2,20", "P Rotation Axe C : 240 degrés", "W 2", "I 2,20", "I -15,20",
                    "P Dégagement", "I 5,20", "L 5,20>50,40 gris"}));
  EXPECT_TRUE(journal.calque.empty());
}

TEST_F(TournageAnime, TrousPerceesEnC) {
  // Type 21: each hole on its own diameter; the first from the approach X.
  CycleCourant c = Cycle(21, 30, 2, 40, 5);
  c.ZFin = -4;
  c.Profondeur = 4;
  Seul(c, {{0, 40}, {90, 20}});
  EXPECT_EQ(Corps(Joue()),
            (Textes{"P Approche", "I 50,40", "L 50,40>2,15 blanc", "I 2,15", "P Rotation Axe C : 0 degrés", "W 2",
                    "I 2,20", "I 2,20", "I 2,20", "I -2,20", "I 2,20", "I 2,10",
                    "P Rotation Axe C : 90 degrés", "W 2", "I 2,10", "I 2,10", "I 2,10", "I -2,10", "P Dégagement",
                    "I 5,20", "L 5,20>50,40 gris"}));
}

TEST_F(TournageAnime, TrousRadiauxEnC) {
  CycleCourant c = Cycle(33, 40, -10, 40, 5);
  c.Profondeur = 20;
  Seul(c, {{0, 30}, {90, 16}});
  EXPECT_EQ(Corps(Joue()),
            (Textes{"P Approche", "I 50,40", "L 50,40>-10,20 blanc", "I -10,20", "W 2",
                    "P Rotation Axe C : 0 degrés", "I -10,20", "I -10,10", "I -10,20",
                    "P Rotation Axe C : 90 degrés", "W 2", "I -10,20", "I -10,8", "P Dégagement", "I 5,20",
                    "L 5,20>50,40 gris"}));
}

TEST_F(TournageAnime, ButeeAttendCycleSuivant) {
  CycleCourant c = Cycle(11, 30, 5, 40, 10);
  c.XPremierPoint = 20;
  c.ZPremierPoint = -50;
  Seul(c);
  moteur.Lance(SimuAnimeeTour(cj));
  Avance(false);
  // Waiting with the tool at the stop, whatever the time.
  ASSERT_TRUE(moteur.EnCours());
  EXPECT_EQ(panneau.Label[23], "Mettre la pièce en Butée et appui sur DCY (Bouton Suite)");
  EXPECT_TRUE(panneau.Actif[2]);
  EXPECT_FALSE(panneau.Actif[3] || panneau.Actif[4]);
  EXPECT_EQ(journal.calque.size(), 1u);
  horloge.Avance(100000000);
  moteur.Tick();
  ASSERT_TRUE(moteur.EnCours());
  Avance();
  EXPECT_EQ(Corps(journal.evenements),
            (Textes{"P Approche", "I 50,40", "L 50,40>5,15 blanc", "P Mise en Butée avant", "I 5,15",
                    "L 5,15>-50,10 bleu", "P Mettre la pièce en Butée et appui sur DCY (Bouton Suite)", "I -50,10",
                    "S", "P Dégagement", "I -50,10", "L -50,10>10,20 bleu", "I 10,20", "L 10,20>50,40 gris"}));
  EXPECT_TRUE(journal.calque.empty());
}

TEST_F(TournageAnime, TireBarre) {
  CycleCourant c = Cycle(14, 30, 5, 40, 10);
  c.XPremierPoint = 20;
  c.ZPremierPoint = -50;
  c.XRetraitTireBarre = 24;
  c.ZRetraitTireBarre = -60;
  Seul(c);
  const Textes t = Corps(Joue());
  EXPECT_EQ(Nombre(t, "P Tire barre"), 1);
  for (const char* l : {"L 5,15>-50,10 bleu", "L -50,10>-60,12 bleu", "L -60,12>10,20 bleu"})
    EXPECT_EQ(Nombre(t, l), 1) << l;
}

TEST_F(TournageAnime, ContourDeFinition) {
  CycleCourant c = Cycle(7, 60, 2, 70, 5);
  c.XPremierPoint = 20;
  c.ZPremierPoint = 0;
  Seul(c, {{20, -10}, {40, -10}, {40, -20, 'A', 'H'}});
  const Textes t = Corps(Joue());
  const Textes debut{"P Approche", "I 50,40", "L 50,40>2,30 blanc", "I 2,30", "L 2,30>0,10 rouge",
                     "P Usinage", "I 0,10", "L 0,10>-10,10 rouge", "I -10,10", "L -10,10>-10,20 rouge"};
  EXPECT_EQ(Textes(t.begin(), t.begin() + static_cast<long>(debut.size())), debut);
  // The arc: three animated segments, each drawn after the tool, then drawn whole again.
  EXPECT_EQ(Nombre(t, "L "), 4 + 6 + 2);
  const Textes fin{"I -20,20", "L -20,20>5,35 gris", "P Dégagement", "I 5,35", "L 5,35>50,40 gris"};
  EXPECT_EQ(Textes(t.end() - 5, t.end()), fin);
}

TEST_F(TournageAnime, RainureAvecRotation) {
  CycleCourant c = Cycle(41, 60, 2, 70, 5);
  c.XPremierPoint = 20;
  c.AngleOrigine = 45;
  Seul(c, {{20, -10}});
  const Textes t = Corps(Joue());
  EXPECT_EQ(Textes(t.begin() + 3, t.begin() + 9),
            (Textes{"I 2,30", "P Rotation axe C : 45 degrés", "W 2", "I 2,30", "L 2,30>0,10 cyan", "P Usinage"}));
  EXPECT_TRUE(journal.calque.empty());
}

TEST_F(TournageAnime, EbaucheAxialeEtBrut) {
  CycleCourant c = Cycle(1, 70, 2, 80, 5);
  c.XPremierPoint = 20;
  c.ZPremierPoint = 0;
  c.ProfondeurPasse = 1;
  c.PriseCorrection = "N";
  const std::vector<Pt> fini{{20, -10}, {60, -30}, {60, -50}};
  const std::vector<Pt> brut{{64, 1}, {64, -50}, {20, -50}};
  Seul(c, fini, brut);
  const Textes t = Corps(Joue());
  Textes phases;
  for (const std::string& e : t)
    if (e[0] == 'P') phases.push_back(e);
  EXPECT_EQ(phases, (Textes{"P Approche", "P Usinage", "P Ebauche", "P Dégagement"}));
  EXPECT_EQ(Nombre(t, "L ") - Nombre(t, "L 50,40>") - Nombre(t, "L 5,40>"), 3 + 3 + 22 * 4);
  EXPECT_EQ(Nombre(t, "L -30,30>-50,30 magenta"), 1);
  EXPECT_EQ(Nombre(t, "L -50,30>1,32 cyan"), 1);  // from the contour's end to the raw stock
  EXPECT_EQ(Nombre(t, "L 1,25>-25,25 blanc"), 1);
  // The passes end with a move to the retract point, without a line.
  const auto degagement = std::find(t.begin(), t.end(), "P Dégagement");
  ASSERT_NE(degagement, t.end());
  EXPECT_EQ(*(degagement - 1), "I 1,11");
  EXPECT_EQ(Nombre(t, "L 5,40>50,40 gris"), 1);

  // Roughing and pocket: the passes without infeed, then the contour finished from its first point and
  // the line to the retract point.
  c.TypeCycle = 12;
  Seul(c, fini, brut);
  journal.evenements.clear();
  const Textes g = Corps(Joue());
  phases.clear();
  for (const std::string& e : g)
    if (e[0] == 'P') phases.push_back(e);
  EXPECT_EQ(phases, (Textes{"P Approche", "P Usinage", "P Ebauche", "P Usinage gorge", "P Dégagement"}));
  EXPECT_EQ(Nombre(g, "L 1,32>1,31 blanc"), 0);
  EXPECT_EQ(Nombre(g, "L 0,10>-10,10 magenta"), 2);  // laid out, then finished
  EXPECT_EQ(Nombre(g, "L -50,30>5,40 gris"), 1);

  // Radial: the raw stock's first straight element is not drawn.
  c.TypeCycle = 1;
  c.TypeEbauche = "R";
  c.ProfondeurPasse = 10;
  Seul(c, fini, brut);
  journal.evenements.clear();
  const Textes r = Corps(Joue());
  EXPECT_EQ(Nombre(r, "L -50,30>1,32 cyan"), 0);
  EXPECT_EQ(Nombre(r, "L 1,32>-50,32 cyan"), 1);
}

TEST_F(TournageAnime, BoucleDesCycles) {
  CycleCourant perce = Cycle(9, 20, 0, 30, 5);
  perce.Profondeur = -5;
  Ecrit(1, perce);
  Ecrit(2, Cycle(15, 20, 0, 30, 5));
  Ordre({1, 2});
  etat.simu.XMaxiSimu = 80;
  etat.simu.ZMaxiSimu = 60;
  const Textes t = Joue();
  // The reference marks first, then one wait for "Cycle suivant" between the cycles, none after.
  EXPECT_EQ(Textes(t.begin(), t.begin() + 3), (Textes{"L 0,0>72,0 blanc", "L 0,0>0,48 blanc", "C 0,0 2.333"}));
  EXPECT_EQ(Nombre(t, "S"), 1);
  EXPECT_EQ(t.back(), "S");  // the tailstock cycle shows its header only
  EXPECT_EQ(Nombre(t, "L -5,10>5,15 vert"), 1);
  EXPECT_EQ(Nombre(t, "P Pointage / Centrage"), 1);
  EXPECT_EQ(panneau.Label[1], "Cycle 15");
  EXPECT_FALSE(panneau.Actif[2]);
  EXPECT_TRUE(panneau.Actif[1] && panneau.Actif[3]);
  EXPECT_TRUE(hote.messages.empty());
}

TEST_F(TournageAnime, AttenteEntreCycles) {
  Ecrit(1, Cycle(15, 20, 0, 30, 5));
  Ecrit(2, Cycle(16, 20, 0, 30, 5));
  Ordre({1, 2});
  moteur.Lance(SimuAnimeeTour(cj));
  Avance(false);
  ASSERT_TRUE(moteur.EnCours());
  EXPECT_TRUE(panneau.Actif[2]);
  EXPECT_FALSE(panneau.Actif[4] || panneau.Actif[1]);
  EXPECT_EQ(panneau.Label[1], "Cycle 15");
  etat.simu.SuiteSimu = true;
  moteur.Tick();
  EXPECT_FALSE(moteur.EnCours());
  EXPECT_EQ(panneau.Label[1], "Cycle 16");
}

TEST_F(TournageAnime, PauseEtAbandon) {
  CycleCourant c = Cycle(6, 20, 0, 30, 5);
  c.ZFin = -10;
  c.Profondeur = 3;
  c.TempoPenetration = 1.5f;
  Seul(c);
  moteur.Lance(SimuAnimeeTour(cj));
  // Up to the first dwell.
  for (int garde = 0; garde < 1000; ++garde) {
    const auto delai = moteur.Delai();
    ASSERT_TRUE(delai);
    if (*delai >= 1000000) break;
    horloge.Avance(std::max<std::int64_t>(*delai, 1));
    moteur.Tick();
  }
  const std::size_t images = journal.montrees.size();
  // A pause holds the dwell however long it lasts.
  moteur.Pause();
  horloge.Avance(10000000);
  moteur.Tick();
  EXPECT_EQ(journal.montrees.size(), images);
  moteur.Reprend();
  moteur.Tick();
  EXPECT_GT(journal.montrees.size(), images);
  // Raised during the run, the abort flag ends it without another line or message.
  etat.Abandon = 1;
  const std::size_t traces = journal.traces.size();
  Avance();
  EXPECT_FALSE(moteur.EnCours());
  EXPECT_EQ(journal.traces.size(), traces);
  EXPECT_TRUE(hote.messages.empty());
  // And a new run does nothing while it stays raised.
  journal.evenements.clear();
  EXPECT_TRUE(Joue().empty());
}

TEST_F(TournageAnime, EchecsDuRun) {
  // A cycle of the order that cannot be loaded: a drilling cycle without its parameter file.
  Ecrit(1, Cycle(15, 20, 0, 30, 5));
  CycleCourant incomplet = Cycle(5, 20, 0, 30, 5);
  incomplet.NumCycle = 2;
  test::Ecrit(dossier / "CYCLE2.DEF", TexteCycleDEF(incomplet));
  Ordre({1, 2});
  Joue();
  ASSERT_FALSE(hote.messages.empty());
  EXPECT_EQ(hote.Textes().back(), "Erreur dans la simulation du programme !\rModifier le cycle incomplet.");
  EXPECT_EQ(etat.Annulation, 1);
  EXPECT_EQ(etat.Abandon, 0);

  // An axial pocket whose entry wall is parallel to the axis.
  etat.Annulation = 0;
  hote.messages.clear();
  CycleCourant poche = Cycle(3, 42, -10, 50, 5);
  poche.XPremierPoint = 40;
  poche.ZPremierPoint = 0;
  poche.ProfondeurPasse = 1;
  poche.LimiteZone = -20;
  Seul(poche, {{40, -10}, {40, -15}, {30, -15}, {30, -20}, {40, -20}});
  const Textes t = Corps(Joue());
  EXPECT_EQ(hote.Textes(), (Textes{"Erreur de simulation"}));
  EXPECT_EQ(etat.Abandon, 1);
  EXPECT_EQ(Nombre(t, "P Dégagement"), 0);

  // A missing contour stops the run at once, after the loader's box.
  etat.Abandon = 0;
  hote.messages.clear();
  CycleCourant contour = Cycle(7, 60, 2, 70, 5);
  Ecrit(3, contour);
  Ordre({3});
  journal.evenements.clear();
  const Textes m = Corps(Joue());
  ASSERT_EQ(hote.messages.size(), 2u);
  EXPECT_EQ(hote.Textes().back(), "Erreur dans la simulation du programme !\rModifier le cycle incomplet.");
  EXPECT_EQ(Nombre(m, "P Usinage"), 0);
}

TEST_F(TournageAnime, PassesAuDelaDe16Bits) {
  // Values the dialogs take that ask for millions of passes: the run fails before it lists them,
  // after a handful of moves.
  CycleCourant foret = Cycle(5, 20, 0, 30, 5);
  foret.ZFin = -99999999;
  foret.Profondeur = 3;
  CycleCourant radial = Cycle(32, 40, -10, 40, 5);
  radial.XFin = 20;
  radial.Profondeur = 3;
  CycleCourant alesage = Cycle(1, 10, 2, 10, 5);
  alesage.XPremierPoint = 20;
  alesage.ProfondeurPasse = 1;
  alesage.PriseCorrection = "N";
  CycleCourant gorge = Cycle(4, 50, 0, 60, 5);
  gorge.DiamFondGorge = 30;
  gorge.ZFinGorge = -99999999;
  gorge.PasZ = 3;
  struct Cas {
    const char* nom;
    CycleCourant cycle;
    std::vector<Pt> fini, brut;
  };
  const Cas cas[] = {
      {"drilling to ZFin -99999999", foret, {}, {}},
      {"a radial hole of the C-axis table to diameter -99999999", radial, {{0, 16}, {90, -99999999.f}}, {}},
      {"boring a raw stock that reaches X 99999999", alesage, {{20, -10}, {30, -30}}, {{20, 1}, {99999999.f, -50}}},
      {"grooving to Z -99999999", gorge, {}, {}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    etat.Abandon = 0;
    hote.messages.clear();
    journal.evenements.clear();
    Seul(k.cycle, k.fini, k.brut);
    const Textes t = Corps(Joue());
    EXPECT_EQ(hote.Textes(), (Textes{"Erreur de simulation"}));
    EXPECT_EQ(etat.Abandon, 1);
    EXPECT_EQ(Nombre(t, "P Dégagement"), 0);
    EXPECT_LT(t.size(), 40u);
  }
}

TEST_F(TournageAnime, TourelleAvant) {
  etat.simu.TypeSimu = 2;
  CycleCourant c = Cycle(7, 60, 2, 70, 5);
  c.XPremierPoint = 20;
  Seul(c, {{40, -10, 'A', 'H'}});
  const Textes t = Corps(Joue());
  const IntermediairesArc m = PointsArc(0, 10, -10, 20, 'H', true);
  EXPECT_EQ(Nombre(t, "L 0,10>" + Point(m.P1.Z, m.P1.X) + " rouge"), 2);
}

}  // namespace
}  // namespace quelor::test

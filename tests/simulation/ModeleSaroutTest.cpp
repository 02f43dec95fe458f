/*
 * Tests ModeleSarout, the simulation window's model, using a fake clock, a scripted host and a
 * small image surface. Chargement and Activation fill the panel's caption, frames, labels and
 * sliders, and reframe the view from the project's files. Debut launches the function held in
 * m.run on the model's moteur; Pause, Suite, Fermeture and Quitter then stop, resume or end it and
 * change which buttons are enabled. The test runs UnCycle and Echoue write their steps into the
 * global journal, so each test clears it in SetUp and calls Activation before Debut.
 */
#include "simulation/ModeleSarout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/SurfaceImage.h"
#include "modele/EtatPartage.h"
#include "project/FichiersContour.h"
#include "project/FichiersCycle.h"
#include "simulation/Deplacements.h"
#include "support/Dossier.h"
#include "support/HorlogeFactice.h"
#include "support/HoteScripte.h"

namespace quelor {
namespace {

// What the runs of these tests went through, kept outside the window's model that destroys them.
std::vector<std::string> journal;

// A run as the animated ones go: a move, the end of a cycle, the wait for "Cycle suivant".
Tache UnCycle(ContexteSimu& c) {
  journal.push_back("début");
  // With a step of 1, the move shows Z 0, 1, 2 and 3, one step per elapsed tick.
  co_await DeplaceOutil(c, 0, 0, 3, 0, 1);
  // Does what a cycle end does: it enables Command2 (Suite), disables Command4 (Pause) and clears
  // SuiteSimu so that the wait holds.
  c.panneau.Actif[2] = true;
  c.panneau.Actif[4] = false;
  c.etat.simu.SuiteSimu = false;
  journal.push_back("attente");
  co_await AttenteSuite(c);
  journal.push_back("suite");
}

// Throws the first time it runs; the co_return only makes this function a coroutine.
Tache Echoue(ContexteSimu&) {
  journal.push_back("échec");
  throw std::runtime_error("pas de nombre");
  co_return;
}

class Fenetre : public ::testing::Test {
 protected:
  // Writes a type 8 cycle with a one-point finished contour at (40, -30) as CYCLE1, copies it into
  // the current cycle and orders it alone. The fermer callback counts closings so that the tests
  // can see them.
  void SetUp() override {
    journal.clear();
    etat.projet.RepProjet = dossier.Chemin();
    etat.projet.FichierProjet = "Bride.QLR";
    etat.ModeSimu = 2;
    etat.simu.TypeSimu = 1;
    etat.reglages.VitesseSimu = 10;
    etat.reglages.PasSimu = 1;
    CycleCourant c;
    c.DesignationCycle = "Finition";
    c.TypeCycle = 8;
    c.NomOutil = "DCLNR";
    c.NumOutil = 5;
    c.NumCorrecteur = 12;
    c.Vc = 180;
    // These figures come back in the header labels in the files' number form, such as 1432.5 and
    // .25.
    c.NRotation = 1432.5f;
    c.AvanceTour = 0.25f;
    c.CommentaireOperation = "Profil";
    c.XApproche = 50;
    c.XRetrait = 50;
    test::Ecrit(dossier / "CYCLE1.DEF", TexteCycleDEF(c));
    TableauPoints t{};
    t[1] = {1, 40, -30, 'L', 0, 0};
    test::Ecrit(dossier / "CYCLE1.PTF", OctetsContour(t, 1));
    etat.cycle = c;
    etat.projet.NbCyclesOrdre = 1;
    etat.OrdreCycles[1] = 1;
    m.fermer = [this] { ++fermetures; };
  }

  // Command1 .. Command4 and Command11, Command12 enabled, as a text such as "1-34-" for the table.
  std::string Boutons() const {
    std::string t;
    for (int n : {1, 2, 3, 4, 11, 12}) t += m.panneau.Actif[static_cast<std::size_t>(n)] ? "x" : "-";
    return t;
  }

  test::DossierTemporaire dossier;
  EtatPartage etat;
  test::HoteScripte hote;
  SurfaceImage dessin{60, 40};
  test::HorlogeFactice horloge;
  // Declared after the members it takes, so they already exist when the model is built.
  ModeleSarout m{etat, hote, dessin, horloge};
  int fermetures = 0;
};

TEST_F(Fenetre, OuvertureSelonLeModeEtLeGenre) {
  struct Cas {
    int mode, type;
    const char* legende;
    bool pause, cadresAnimes, optionsFixes;
    const char* label28;
  };
  const Cas cas[] = {
      {1, 1, "Simulation fixe BRIDE.QLR", false, false, true, "Z :"},
      {2, 1, "Simulation animée BRIDE.QLR", true, true, false, "Z :"},
      {2, 3, "Simulation animée BRIDE.QLR", true, true, false, "Y :"},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.legende + std::to_string(k.type));
    PanneauSimu neuf;
    // A fresh panel for each case keeps visibility from the previous case from carrying over.
    m.panneau = neuf;
    etat.ModeSimu = static_cast<std::int16_t>(k.mode);
    etat.simu.TypeSimu = static_cast<std::int16_t>(k.type);
    etat.Abandon = 0;
    m.Chargement();
    m.Activation();
    const PanneauSimu& p = m.panneau;
    EXPECT_EQ(p.Legende, k.legende);
    EXPECT_EQ(p.Command4Visible, k.pause);
    EXPECT_EQ(p.Frame1Visible && p.Frame2Visible && p.Frame3Visible, k.cadresAnimes);
    EXPECT_EQ(p.Frame6Visible && p.Frame7Visible && p.Check1Visible, k.optionsFixes);
    EXPECT_EQ(p.Label[28], k.label28);
    // Opening leaves Command1 and Command3 enabled in both modes.
    EXPECT_EQ(Boutons(), "x-x---");
  }
  // The header of the current cycle, numbers in the files' form.
  const PanneauSimu& p = m.panneau;
  EXPECT_EQ(p.Label[1], "Finition");
  EXPECT_EQ(p.Label[3], "DCLNR");
  EXPECT_EQ(p.Label[5], "5");
  EXPECT_EQ(p.Label[7], "12");
  EXPECT_EQ(p.Label[10], "180");
  EXPECT_EQ(p.Label[12], "1432.5");
  EXPECT_EQ(p.Label[14], ".25");
  EXPECT_EQ(p.Label[8], "Profil");
}

TEST_F(Fenetre, OuvertureRemetOptionsCurseursEtCadrage) {
  // Speed and step outside the sliders' ranges are held within them (step to the hundredth, ties
  // to even), and the run reads them back.
  struct Cas {
    int vitesse;
    float pas;
    int slider1, slider2;
    float pasLu;
  };
  // Speed is held between 1 and 10000. The step is held between 0.01 and 5 and shown in
  // hundredths, so 0.125 becomes slider 12 and reads back as 0.12, while -1 becomes 1 and 0.01.
  const Cas cas[] = {{0, 0.004f, 1, 1, 0.01f}, {20000, 7, 10000, 500, 5}, {50, 0.125f, 50, 12, 0.12f}, {-3, -1, 1, 1, 0.01f}};
  for (const Cas& k : cas) {
    etat.reglages.VitesseSimu = static_cast<std::int16_t>(k.vitesse);
    etat.reglages.PasSimu = k.pas;
    m.Activation();
    EXPECT_EQ(m.panneau.Slider1, k.slider1) << k.vitesse;
    EXPECT_EQ(m.panneau.Slider2, k.slider2) << k.pas;
    EXPECT_EQ(etat.reglages.VitesseSimu, k.slider1);
    EXPECT_FLOAT_EQ(etat.reglages.PasSimu, k.pasLu);
  }
  // White background and black-and-white drawing go back to black and colour, the picture cleared.
  m.Fond(false);
  m.Usinage(false);
  EXPECT_EQ(dessin.PixelEn(0, 0), PixelDe(kBlanc));
  EXPECT_EQ(etat.simu.CouleurTrait, kNoir);
  m.panneau.Label[17] = "40";
  m.panneau.Label[23] = "Usinage";
  etat.simu.SuiteSimu = true;
  m.Activation();
  EXPECT_EQ(etat.simu.CouleurFond, kNoir);
  EXPECT_EQ(etat.simu.CouleurTrait, kBlanc);
  EXPECT_EQ(etat.simu.CouleurTrajectoire, kBlanc);
  EXPECT_EQ(etat.simu.UsinageCouleur, 1);
  EXPECT_EQ(dessin.PixelEn(0, 0), PixelDe(kNoir));
  EXPECT_TRUE(m.panneau.Label[17].empty());
  EXPECT_TRUE(m.panneau.Label[23].empty());
  EXPECT_FALSE(etat.simu.SuiteSimu);
  // Framed anew from the files, which undoes a zoom.
  EXPECT_FLOAT_EQ(etat.simu.ZMiniSimu, -40);
  EXPECT_EQ(dessin.EchelleActuelle(), EchelleSimu(etat));
  m.Zoom(true);
  EXPECT_NE(dessin.EchelleActuelle(), (Echelle{-40, 60, 90, -5}));
  m.Activation();
  EXPECT_EQ(dessin.EchelleActuelle(), (Echelle{-40, 60, 90, -5}));
  // After a failed preparation the opening only clears the cancel flag.
  etat.Annulation = 1;
  etat.simu.ZMiniSimu = 7;
  m.Activation();
  EXPECT_EQ(etat.Annulation, 0);
  EXPECT_FLOAT_EQ(etat.simu.ZMiniSimu, 7);
}

TEST_F(Fenetre, EtatsDesBoutonsAuFilDuRun) {
  m.Chargement();
  m.Activation();
  m.run = &UnCycle;
  // Starting a run disables every button except Pause, sets SuiteSimu and changes label 16 to its
  // spaced form.
  m.Debut();
  EXPECT_EQ(Boutons(), "---x--");  // running: only Pause
  EXPECT_TRUE(etat.simu.SuiteSimu);
  EXPECT_EQ(etat.simu.SimuLancee, 1);
  EXPECT_EQ(m.panneau.Label[16], "Z  :");

  m.Pause();
  EXPECT_EQ(Boutons(), "xxx-xx");
  EXPECT_FALSE(etat.simu.SuiteSimu);
  // While paused, even a long tick does not advance the run.
  horloge.Avance(100000);
  m.moteur.Tick();
  EXPECT_EQ(journal, (std::vector<std::string>{"début"}));  // held in its step
  m.Suite();
  EXPECT_EQ(Boutons(), "---x--");
  // Five ticks of 1000 finish the move's four steps and reach the wait between cycles.
  for (int i = 0; i < 5; ++i) {
    horloge.Avance(1000);
    m.moteur.Tick();
  }
  EXPECT_EQ(journal.back(), "attente");
  EXPECT_EQ(Boutons(), "-x----");  // waiting between cycles
  // Suite ends the wait, and the run finishes within the call.
  m.Suite();
  EXPECT_EQ(journal.back(), "suite");
  EXPECT_EQ(Boutons(), "--x---");  // ended: Début back, Suite off
  EXPECT_FALSE(m.moteur.EnCours());
}

TEST_F(Fenetre, DebutPendantUnePauseTermineLeRunPause) {
  m.Activation();
  m.run = &UnCycle;
  m.Debut();
  m.Pause();
  // Debut during a pause starts a new run at once, and the paused run is dropped.
  m.Debut();
  EXPECT_EQ(journal, (std::vector<std::string>{"début", "début"}));
  // Only the new run goes on; the old one never comes back over it.
  for (int i = 0; i < 10; ++i) {
    horloge.Avance(1000);
    m.moteur.Tick();
  }
  m.Suite();
  EXPECT_EQ(journal, (std::vector<std::string>{"début", "début", "attente", "suite"}));
}

TEST_F(Fenetre, FermerOuQuitterTermineLeRunSurLeChamp) {
  m.Activation();
  m.run = &UnCycle;
  m.Debut();
  // Closing raises Abandon, restores the idle status text and stops the run, so later ticks log
  // nothing.
  m.Fermeture();
  EXPECT_EQ(etat.Abandon, 1);
  EXPECT_EQ(hote.DernierStatut(), kTexteRepos);
  EXPECT_FALSE(m.moteur.EnCours());
  horloge.Avance(100000);
  m.moteur.Tick();
  EXPECT_EQ(journal, (std::vector<std::string>{"début"}));

  etat.Abandon = 0;
  m.Debut();
  for (int i = 0; i < 5; ++i) {
    horloge.Avance(1000);
    m.moteur.Tick();
  }
  ASSERT_EQ(journal.back(), "attente");
  // Quitting during the wait also clears the view type and mode and calls fermer exactly once.
  m.Quitter();
  EXPECT_EQ(etat.Abandon, 1);
  EXPECT_EQ(etat.simu.TypeSimu, 0);
  EXPECT_EQ(etat.ModeSimu, 0);
  EXPECT_EQ(fermetures, 1);
  // Even with SuiteSimu set, the ended run never resumes.
  etat.simu.SuiteSimu = true;
  m.moteur.Tick();
  EXPECT_EQ(journal.back(), "attente");
}

TEST_F(Fenetre, DebutApresUnePreparationManquee) {
  m.Activation();
  etat.Annulation = 1;
  m.run = &UnCycle;
  // After a failed preparation, Debut shows an error, lowers the flag, closes the window and never
  // runs.
  m.Debut();
  EXPECT_EQ(hote.Textes(), (std::vector<std::string>{"Cycle incomplet - Modifier le cycle !"}));
  EXPECT_EQ(hote.messages[0].titre, "Erreur");
  EXPECT_EQ(hote.messages[0].icone, Icone::Critique);
  EXPECT_EQ(etat.Annulation, 0);
  EXPECT_EQ(fermetures, 1);
  EXPECT_TRUE(journal.empty());
}

TEST_F(Fenetre, UnRunQuiEchoue) {
  m.Activation();
  m.run = &Echoue;
  // The exception raised inside the run becomes one error message, raises Abandon and re-enables
  // Début (Command3) while Suite (Command2) stays off.
  m.Debut();
  EXPECT_EQ(journal, (std::vector<std::string>{"échec"}));
  EXPECT_EQ(hote.Textes(), (std::vector<std::string>{"Erreur de simulation"}));
  EXPECT_EQ(etat.Abandon, 1);
  EXPECT_TRUE(m.panneau.Actif[3]);
  EXPECT_FALSE(m.panneau.Actif[2]);
}

TEST_F(Fenetre, ModeFixeSansRunEtOptions) {
  etat.ModeSimu = 1;
  m.Chargement();
  m.Activation();
  m.Debut();  // the fixed run draws its one cycle and ends
  EXPECT_FALSE(m.panneau.Label25Visible);
  EXPECT_EQ(Boutons(), "x-x-xx");
  m.DessinerOutils(false);
  m.Trajectoires(false);
  EXPECT_EQ(etat.reglages.DessinerOutils, 0);
  EXPECT_EQ(etat.reglages.TrajectoiresOutils, 0);
  m.Vitesse(7);
  // The step slider is in hundredths, so 250 gives 2.5.
  m.Pas(250);
  EXPECT_EQ(etat.reglages.VitesseSimu, 7);
  EXPECT_FLOAT_EQ(etat.reglages.PasSimu, 2.5f);
  // In type 1, the cursor shows twice v as X and h as Z.
  m.Curseur(12.5, 3.25, '.');
  EXPECT_EQ(m.panneau.LblX, "6.5");
  EXPECT_EQ(m.panneau.LblZ, "12.5");
  // Each zoom or pan clears the drawing; one refused changes nothing.
  dessin.Ligne(-40, 0, 90, 0, kRouge);
  // A left pan moves Z by 5 (-40 to -35) and clears the drawing to the background colour.
  m.Decale(Direction::Gauche);
  EXPECT_EQ(dessin.EchelleActuelle(), (Echelle{-35, 60, 95, -5}));
  for (Pixel p : dessin.Pixels()) ASSERT_EQ(p, PixelDe(kNoir));
  // With a Z extent of 0 the zoom is refused, and the scale and the red line stay as they were.
  etat.simu.ZMiniSimu = etat.simu.ZMaxiSimu = 0;
  dessin.Ligne(-40, 0, 90, 0, kRouge);
  m.Zoom(true);
  EXPECT_EQ(dessin.EchelleActuelle(), (Echelle{-35, 60, 95, -5}));
  EXPECT_NE(std::count(dessin.Pixels().begin(), dessin.Pixels().end(), PixelDe(kRouge)), 0);
}

}  // namespace
}  // namespace quelor

#include "simulation/ui/Sarout.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QSlider>
#include <QTableWidget>
#include <QTimer>
#include <cstring>

#include "app/ui/Feuille1.h"
#include "base/SurfaceImage.h"
#include "base/ui/VueSurface.h"
#include "cycles/ui/AppuiCycles.h"
#include "project/FichiersContour.h"
#include "project/FichiersCycle.h"
#include "simulation/Deplacements.h"
#include "simulation/ui/CommandesSimulation.h"

namespace quelor {
namespace {

using test::Clique;
using test::Montre;
using test::W;

QString Libelle(QDialog& d, int n) { return W<QLabel>(d, QStringLiteral("Label%1").arg(n).toLatin1().constData())->text(); }
bool Actif(QDialog& d, int n) {
  return W<QPushButton>(d, QStringLiteral("Command%1").arg(n).toLatin1().constData())->isEnabled();
}

class Simulation : public test::CycleUi {
 protected:
  void SetUp() override {
    test::CycleUi::SetUp();
    etat.projet.FichierProjet = "Bride.QLR";
    etat.reglages.VitesseSimu = 50;
    etat.reglages.PasSimu = 1;
    etat.reglages.DessinerOutils = 1;
    etat.reglages.TrajectoiresOutils = 0;
    CycleCourant c;
    c.DesignationCycle = "Finition profil";
    c.TypeCycle = 7;
    c.NomOutil = "DCLNR";
    c.NumOutil = 5;
    c.NumCorrecteur = 12;
    c.XApproche = 50;
    c.XRetrait = 50;
    test::Ecrit(dossier / "CYCLE1.DEF", TexteCycleDEF(c));
    TableauPoints t{};
    t[1] = {1, 40, -30, 'L', 0, 0};
    test::Ecrit(dossier / "CYCLE1.PTF", OctetsContour(t, 1));
    etat.projet.NbCyclesOrdre = 1;
    etat.OrdreCycles[1] = 1;
    // The header shows the current cycle as the window opens.
    etat.cycle = c;
  }
  // The order grid: cycle 1 chosen, or nothing, then "&Valider".
  void Ordonne(bool cycle1) {
    Puis([cycle1](QDialog& d) {
      EXPECT_EQ(d.objectName(), "frmord");
      if (cycle1) {
        d.findChild<QTableWidget*>(QStringLiteral("Grille1"))->setCurrentCell(0, 2);
        Clique(d, "Commande4");
      }
      Clique(d, "Commande1");
    });
  }
};

TEST_F(Simulation, DuMenuALaFenetreDeSimulation) {
  Feuille1 f(etat, plateforme);
  etat.Abandon = 1;
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmcxsim");
    EXPECT_EQ(d.windowTitle(), "Simulation d'usinage");
    EXPECT_EQ(Libelle(d, 1), "Simulation animée avec image des outils");
    EXPECT_EQ(W<QGroupBox>(d, "Frame1")->title(), "Choix du type de simulation");
    EXPECT_EQ(W<QRadioButton>(d, "Option3")->text(), "Simulation en fraisage pour tour CN avec axe C");
    EXPECT_TRUE(test::Choisi(d, "Option1"));
    EXPECT_EQ(etat.Abandon, 0);
    EXPECT_EQ(etat.simu.TypeSimu, 1);
    EXPECT_FALSE(W<QPushButton>(d, "Command1")->isDefault());
    Clique(d, "Option2");
    EXPECT_EQ(etat.simu.TypeSimu, 2);
    Clique(d, "Command1");
  });
  Ordonne(true);
  Puis([&](QDialog& d) {
    ASSERT_EQ(d.objectName(), "Sarout");
    EXPECT_EQ(d.windowTitle(), "Simulation animée BRIDE.QLR");
    // The picture: four fifths of the window, framed for the front turret (X downward).
    QWidget* picture = d.findChild<QWidget*>("Picture1");
    EXPECT_EQ(picture->width(), d.width() - 2 * (d.width() / 10));
    EXPECT_EQ(picture->height(), d.height() - 2 * (d.height() / 10));
    const Echelle e = static_cast<Sarout&>(d).Picture().Dessin().EchelleActuelle();
    EXPECT_EQ(e, (Echelle{-40, -5, 90, 60}));
    // The animated mode: no drawing options; the header of the cycle.
    EXPECT_FALSE(Montre(d, "Frame6"));
    EXPECT_FALSE(Montre(d, "Check1"));
    EXPECT_TRUE(Montre(d, "Frame1"));
    EXPECT_EQ(Libelle(d, 1), "Finition profil");
    EXPECT_EQ(Libelle(d, 7), "12");
    EXPECT_EQ(W<QSlider>(d, "Slider1")->value(), 50);
    EXPECT_EQ(W<QSlider>(d, "Slider2")->value(), 100);
    EXPECT_TRUE(test::Choisi(d, "Option1"));
    EXPECT_TRUE(test::Choisi(d, "Option3"));
    EXPECT_TRUE(W<QPushButton>(d, "Command3")->isDefault());
    EXPECT_EQ(W<QPushButton>(d, "Command3")->toolTip(), "Début de simulation");
    EXPECT_EQ(W<QPushButton>(d, "Command5")->toolTip(), "Nécessite un redémarrage de la simulation");
    EXPECT_EQ(W<QPushButton>(d, "Command11")->text(), "Enregistrer l'image Sous...");
    EXPECT_TRUE(Actif(d, 3));
    EXPECT_FALSE(Actif(d, 2));
    EXPECT_FALSE(Actif(d, 4));
    EXPECT_FALSE(Actif(d, 11));
    // "Début": the run starts; while it draws, "Pause" is enabled, "Début" and "Cycle suivant" not.
    Clique(d, "Command3");
    EXPECT_FALSE(Actif(d, 3));
    EXPECT_FALSE(Actif(d, 2));
    EXPECT_TRUE(Actif(d, 4));
    EXPECT_EQ(Libelle(d, 16), "Z  :");
    // Options and sliders reach the shared state.
    Clique(d, "Option2");
    EXPECT_EQ(etat.simu.CouleurFond, kBlanc);
    EXPECT_EQ(static_cast<Sarout&>(d).Picture().Dessin().PixelEn(3, 3), PixelDe(kBlanc));
    W<QSlider>(d, "Slider2")->setValue(250);
    EXPECT_FLOAT_EQ(etat.reglages.PasSimu, 2.5f);
    Clique(d, "Command6");
    EXPECT_FLOAT_EQ(etat.simu.ZMiniSimu, static_cast<float>(-40 * 1.3333));
  });
  f.Action(QStringLiteral("simu_ani"))->trigger();
  EXPECT_EQ(plateforme.dialoguesVus, (std::vector<QString>{"frmcxsim", "frmord", "Sarout"}));
  EXPECT_TRUE(plateforme.hote.messages.empty());
  // The project was saved; closing the window aborts; the idle text is back.
  EXPECT_TRUE(Present("Bride.QLR"));
  EXPECT_EQ(etat.Abandon, 1);
  EXPECT_EQ(etat.ModeSimu, 2);
  EXPECT_EQ(S(f.Panneau(1)->text()), kTexteRepos);
}

TEST_F(Simulation, AnnulerOuAucunCycleOrdonne) {
  Feuille1 f(etat, plateforme);
  Puis([](QDialog& d) { Clique(d, "Command2"); });
  f.Action(QStringLiteral("simu_cnt"))->trigger();
  EXPECT_EQ(etat.Annulation, 0);
  EXPECT_EQ(etat.ModeSimu, 1);
  EXPECT_FALSE(Present("Bride.QLR"));

  // The order left empty: the project saved, no window.
  Puis([](QDialog& d) {
    EXPECT_EQ(Libelle(d, 1), "Simulation des trajectoires et contours");
    Clique(d, "Command1");
  });
  Ordonne(false);
  f.Action(QStringLiteral("simu_cnt"))->trigger();
  EXPECT_EQ(plateforme.dialoguesVus, (std::vector<QString>{"frmcxsim", "frmcxsim", "frmord"}));
  EXPECT_TRUE(Present("Bride.QLR"));
  EXPECT_EQ(etat.projet.NbCyclesOrdre, 0);
  EXPECT_EQ(etat.Annulation, 0);

  // The order cancelled: the project saved again, no window.
  std::filesystem::remove(dossier / "Bride.QLR");
  etat.projet.NbCyclesOrdre = 1;
  Puis([](QDialog& d) { Clique(d, "Command1"); });
  Puis([](QDialog& d) { Clique(d, "Commande2"); });
  f.Action(QStringLiteral("simu_ani"))->trigger();
  EXPECT_EQ(plateforme.dialoguesVus.size(), 5u);
  EXPECT_TRUE(Present("Bride.QLR"));
  EXPECT_EQ(etat.Annulation, 0);

  // Without a project the guard refuses.
  etat.projet.ProjetEnMemoire = 0;
  f.Action(QStringLiteral("simu_ani"))->trigger();
  EXPECT_EQ(plateforme.dialoguesVus.size(), 5u);
  EXPECT_EQ(Messages().back(), "Pas de projet en mémoire !\rOuvrir ou créer un projet");
}

class Enregistrement : public Simulation {
 protected:
  // The fixed window of this project, opened and framed as the menu opens it.
  void Ouvre(const std::function<void(Sarout&)>& script) {
    etat.ModeSimu = 1;
    etat.simu.TypeSimu = 1;
    Puis([&](QDialog& d) { script(static_cast<Sarout&>(d)); });
    Sarout fenetre(ctx);
    plateforme.Executer(fenetre);
  }
  std::string Image(const std::string& nom) { return Fichier(nom); }
};

TEST_F(Enregistrement, NomsProposesEtImageEnregistree) {
  Ouvre([&](Sarout& d) {
    Clique(d, "Command3");
    EXPECT_TRUE(Actif(d, 11));
    EXPECT_TRUE(Actif(d, 12));
    // A line drawn, and a tool image on the overlay: the picture as shown is saved.
    SurfaceQt& dessin = d.Picture().Dessin();
    dessin.Ligne(-40, 0, 90, 0, kRouge);
    Figure outil;
    outil.segments = {{0, -5, 0, 60}};
    outil.couleur = kJaune;
    dessin.AfficheImage(outil);
    plateforme.hote.fichiers = {dossier / "image1.bmp"};
    Clique(d, "Command11");
    ASSERT_EQ(plateforme.hote.dialogues.size(), 1u);
    const DialogueFichier& dialogue = plateforme.hote.dialogues[0];
    EXPECT_EQ(dialogue.nomFichier, "Image1.BMP");
    EXPECT_EQ(dialogue.titre, "Enregistrer l'image sous");
    EXPECT_EQ(dialogue.dossierInitial, dossier.Chemin());
    EXPECT_EQ(dialogue.filtre, "Image en mode point  (*.BMP)|*.BMP");
    EXPECT_TRUE(dialogue.enregistrer);
    EXPECT_FALSE(dialogue.confirmeRemplacement);  // the window asks itself
    EXPECT_TRUE(std::filesystem::exists(dossier / "IMAGE1.BMP"));

    // The bitmap: 24 bits, 96 dpi, the picture's size, its pixels as shown.
    const std::string o = Image("IMAGE1.BMP");
    const auto u32 = [&o](std::size_t i) {
      std::int32_t v;
      std::memcpy(&v, o.data() + i, 4);
      return v;
    };
    const int l = dessin.Largeur(), h = dessin.Hauteur();
    ASSERT_GE(o.size(), 54u);
    EXPECT_EQ(o.substr(0, 2), "BM");
    EXPECT_EQ(u32(18), l);
    EXPECT_EQ(u32(22), h);
    EXPECT_EQ(o[28], 24);
    EXPECT_EQ(u32(38), 3780);
    const std::size_t ligne = (static_cast<std::size_t>(l) * 3 + 3) & ~std::size_t{3};
    EXPECT_EQ(o.size(), 54 + ligne * static_cast<std::size_t>(h));
    const auto pixel = [&](double zh, double v) {
      const int x = static_cast<int>(dessin.PixelX(zh)), y = static_cast<int>(dessin.PixelY(v));
      const std::size_t i = 54 + static_cast<std::size_t>(h - 1 - y) * ligne + static_cast<std::size_t>(x) * 3;
      return std::string(o.substr(i, 3));
    };
    EXPECT_EQ(pixel(50, 0), std::string("\x00\x00\xFF", 3));      // red, blue first
    EXPECT_EQ(pixel(0, 30), std::string("\x00\xFF\xFF", 3));      // the tool image
    EXPECT_EQ(pixel(50, 30), std::string("\x00\x00\x00", 3));     // the black background

    // The next names: the first gap.
    test::Ecrit(dossier / "Image3.BMP", "x");
    plateforme.hote.fichiers = {""};
    Clique(d, "Command11");
    EXPECT_EQ(plateforme.hote.dialogues.back().nomFichier, "Image2.BMP");
    // A name without extension gets ".BMP", in capitals; a path spelt otherwise is the same folder.
    plateforme.hote.fichiers = {dossier / "sous/../piece"};
    std::filesystem::create_directory(dossier / "sous");
    Clique(d, "Command11");
    EXPECT_TRUE(std::filesystem::exists(dossier / "PIECE.BMP"));
  });
  EXPECT_TRUE(plateforme.hote.messages.empty());
}

TEST_F(Enregistrement, ImageExistanteEtAutreDossier) {
  test::Ecrit(dossier / "Image2.BMP", "ancienne");
  std::filesystem::create_directory(dossier / "autre");
  Ouvre([&](Sarout& d) {
    EXPECT_FALSE(Actif(d, 11));
    Clique(d, "Command3");
    // Another folder: nothing, silently.
    plateforme.hote.fichiers = {dossier / "autre/Image1.BMP"};
    Clique(d, "Command11");
    EXPECT_FALSE(std::filesystem::exists(dossier / "autre/Image1.BMP"));
    EXPECT_FALSE(std::filesystem::exists(dossier / "IMAGE1.BMP"));
    // An existing image: replaced only after OK.
    plateforme.hote.fichiers = {dossier / "image2.bmp", dossier / "Image2.BMP"};
    plateforme.hote.reponses = {kRepAnnuler, kRepOK};
    Clique(d, "Command11");
    EXPECT_EQ(Image("Image2.BMP"), "ancienne");
    Clique(d, "Command11");
    EXPECT_EQ(Image("Image2.BMP").substr(0, 2), "BM");
  });
  ASSERT_EQ(plateforme.hote.messages.size(), 2u);
  const test::MessageVu& m = plateforme.hote.messages[0];
  EXPECT_EQ(m.texte, "L'image IMAGE2.BMP existe !\r   La remplacer ?");
  EXPECT_EQ(m.titre, "Image existante");
  EXPECT_EQ(m.icone, Icone::Information);
  EXPECT_EQ(m.boutons, Boutons::OKAnnuler);
  EXPECT_EQ(etat.Reponse, kRepOK);
  // One file whatever the case of the name typed.
  int images = 0;
  for (const auto& e : std::filesystem::directory_iterator(dossier.Chemin())) images += e.path().extension() == ".BMP";
  EXPECT_EQ(images, 1);
}

// A run on the window's own timer: a move, then the wait for "Cycle suivant".
Tache Mouvement(ContexteSimu& c) {
  co_await DeplaceOutil(c, 0, 20, 5, 20, 1);
  c.panneau.Label[23] = "attente";
  c.etat.simu.SuiteSimu = false;
  co_await AttenteSuite(c);
  c.panneau.Label[23] = "fin";
}

TEST_F(Simulation, LeMinuteurFaitAvancerLeRunEtLaFermetureLArrete) {
  etat.ModeSimu = 2;
  etat.simu.TypeSimu = 1;
  Puis([&](QDialog& d) {
    auto& s = static_cast<Sarout&>(d);
    s.Modele().run = &Mouvement;
    // Steps of 10 ms; a box above the window holds the run.
    W<QSlider>(d, "Slider1")->setValue(100);
    Clique(d, "Command3");
    EXPECT_EQ(Libelle(d, 18), "0");
    QDialog boite(&d);
    boite.setModal(true);
    boite.show();
    QTest::qWait(150);
    EXPECT_EQ(Libelle(d, 18), "0");
    boite.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Libelle(d, 23) == "attente"; }, 5000));
    EXPECT_EQ(Libelle(d, 18), "5");
    EXPECT_TRUE(s.Picture().Dessin().Calque().empty());
    // Closed while it waits: the run ends there.
    d.close();
    etat.simu.SuiteSimu = true;
    QTest::qWait(20);
    EXPECT_FALSE(s.Modele().moteur.EnCours());
    EXPECT_EQ(s.Modele().panneau.Label[23], "attente");
  });
  Sarout fenetre(ctx);
  plateforme.Executer(fenetre);
  EXPECT_EQ(etat.Abandon, 1);
}

TEST_F(Simulation, UneLongueEbaucheDeFormeLaisseLaFenetreRepondre) {
  // Three thousand passes over a zig-zag contour: the fixed run draws them tick after tick on the
  // window's timer, and the window's events run in between.
  CycleCourant f = etat.cycle;
  f.TypeCycle = 13;
  f.XApproche = 100;
  f.XRetrait = 120;
  f.XPremierPoint = 40;
  f.TypeEbauche = "A";
  f.ProfondeurPasse = .01f;
  test::Ecrit(dossier / "CYCLE1.DEF", TexteCycleDEF(f));
  test::Ecrit(dossier / "CYCLE1.CYC", TexteCycleCYC(f, 13));
  TableauPoints t{};
  for (int i = 1; i <= 50; ++i) t[i] = {static_cast<std::int16_t>(i), i % 2 ? 70.f : 40.f, -2.f * i, 'L', 0, 0};
  test::Ecrit(dossier / "CYCLE1.PTF", OctetsContour(t, 50));
  etat.ModeSimu = 1;
  etat.simu.TypeSimu = 1;
  Puis([&](QDialog& d) {
    auto& s = static_cast<Sarout&>(d);
    Clique(d, "Command3");
    EXPECT_TRUE(s.Modele().moteur.EnCours());
    EXPECT_FALSE(Actif(d, 3));
    bool evenement = false;
    QTimer::singleShot(0, &d, [&] { evenement = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return evenement; }, 5000));
    EXPECT_TRUE(s.Modele().moteur.EnCours());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Actif(d, 3); }, 20000));
    EXPECT_FALSE(s.Modele().moteur.EnCours());
    EXPECT_EQ(etat.Abandon, 0);
    // Again, and "&Quitter" while it draws: the run stops there and the window closes.
    Clique(d, "Command3");
    ASSERT_TRUE(s.Modele().moteur.EnCours());
    Clique(d, "Command1");
    EXPECT_FALSE(s.Modele().moteur.EnCours());
    EXPECT_FALSE(d.isVisible());
  });
  Sarout fenetre(ctx);
  plateforme.Executer(fenetre);
  EXPECT_EQ(etat.Abandon, 1);
  EXPECT_TRUE(plateforme.hote.messages.empty());
}

}  // namespace
}  // namespace quelor

/*
 * Tests how a simulation view is framed. Each case writes cycle definition and contour files into
 * a temporary project folder, sets the cycle order and calls PrepareSimu. It then checks the
 * bounds and home point that PrepareSimu derives, or the messages and flags it leaves when files
 * are missing. The same shared state also drives EchelleSimu's scale for each view type,
 * RelitProjetSimu's reread of the project and order files, ZoomSimu and DecaleSimu, CurseurSimu's
 * cursor texts and NomImageLibre. The fixture keeps one EtatPartage, folder and scripted host for
 * a whole test, so each step must set the order with Ordre before it prepares.
 */
#include "simulation/Cadrage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "modele/EtatPartage.h"
#include "project/FichierProjet.h"
#include "project/FichiersContour.h"
#include "project/FichiersCycle.h"
#include "support/Dossier.h"
#include "support/HoteScripte.h"

namespace quelor {
namespace {

// One contour point; X goes into the point table's X field and Z into its Z field.
struct PointXZ {
  float X, Z;
};

// Fixture with the project file PIECE.QLR in a fresh temporary folder and view type 1, the turning
// view that most framing cases expect.
class Cadrage : public ::testing::Test {
 protected:
  void SetUp() override {
    etat.projet.RepProjet = dossier.Chemin();
    etat.projet.FichierProjet = "PIECE.QLR";
    etat.simu.TypeSimu = 1;
  }

  // A cycle of that type with its approach and retract points; a contour when points are given.
  static CycleCourant Cycle(int type, float xa, float za, float xr, float zr) {
    CycleCourant c;
    c.DesignationCycle = "Cycle " + std::to_string(type);
    c.TypeCycle = static_cast<std::int16_t>(type);
    c.XApproche = xa;
    c.ZApproche = za;
    c.XRetrait = xr;
    c.ZRetrait = zr;
    c.TypeEbauche = "A";
    return c;
  }
  // Writes CYCLEn.DEF, writes .CYC only for types that TypeAvecCYC accepts, and writes .PTF or
  // .PTB only when points are given; an empty vector leaves that file absent, which the
  // missing-contour case relies on.
  void Ecrit(int n, const CycleCourant& c, const std::vector<PointXZ>& fini = {},
             const std::vector<PointXZ>& brut = {}) {
    const std::string base = dossier / ("CYCLE" + std::to_string(n));
    test::Ecrit(base + ".DEF", TexteCycleDEF(c));
    if (TypeAvecCYC(c.TypeCycle)) test::Ecrit(base + ".CYC", TexteCycleCYC(c, c.TypeCycle));
    const auto contour = [&](const std::vector<PointXZ>& points, const char* extension) {
      TableauPoints t{};
      // The table is filled from index 1 with points numbered 1 upward, all of kind 'L'; three
      // points fill t[1] to t[3] and give a count of 3, while index 0 stays zeroed.
      for (std::size_t i = 0; i < points.size(); ++i) t[i + 1] = {static_cast<std::int16_t>(i + 1), points[i].X, points[i].Z, 'L', 0, 0};
      test::Ecrit(base + extension, OctetsContour(t, static_cast<int>(points.size())));
    };
    if (!fini.empty()) contour(fini, ".PTF");
    if (!brut.empty()) contour(brut, ".PTB");
  }
  // Order entries start at index 1. Entries beyond the new count are not cleared, so only
  // NbCyclesOrdre limits what is read.
  void Ordre(std::vector<int> numeros) {
    etat.projet.NbCyclesOrdre = static_cast<std::int16_t>(numeros.size());
    for (std::size_t k = 0; k < numeros.size(); ++k) etat.OrdreCycles[k + 1] = static_cast<std::int16_t>(numeros[k]);
  }

  test::DossierTemporaire dossier;
  EtatPartage etat;
  test::HoteScripte hote;
};

// The bounds a turning framing gives from its extents (Z from -10 below the lowest, radii from -10
// below the lowest): the right edge is 2.25 times the Z extent, the top 4/3 of it.
struct Bornes {
  float ZMini, ZMaxi, XMini, XMaxi;
};
// Worked case (-30, 0, 0): zMini is -40 and the extent is 40, so zMaxi is 40 + 50 = 90. XMini is
// -10 and XMaxi is 90 / 0.75 = 120, which matches the figures checked after the loop.
Bornes Attendues(float zPlusBas, float zPlusHaut, float rPlusBas) {
  const float zMini = zPlusBas - 10, etendue = -zMini + zPlusHaut;
  const auto zMaxi = static_cast<float>(etendue + 1.25 * etendue);
  return {zMini, zMaxi, rPlusBas - 10, static_cast<float>(zMaxi / 0.75)};
}

TEST_F(Cadrage, VueDeTournage) {
  struct Cas {
    const char* nom;
    std::vector<CycleCourant> cycles;
    std::vector<std::vector<PointXZ>> finis, bruts;
    Bornes attendu;
  };
  // A plunge groove whose bottom diameter and end Z must widen the framing beyond its approach
  // point.
  CycleCourant gorge = Cycle(4, 50, 2, 50, 2);
  gorge.DiamFondGorge = 30;
  gorge.ZFinGorge = -12;
  CycleCourant filetage = Cycle(2, 30, 3, 30, 3);
  filetage.ZFin = -45;
  CycleCourant pointage = Cycle(9, 0, 2, 0, 2);
  pointage.Profondeur = -8;
  pointage.DiamOutil = 10;
  CycleCourant percageC = Cycle(21, 40, 2, 40, 2);
  percageC.ZFin = -16;
  percageC.Profondeur = -4;
  percageC.DiamOutil = 8;
  const Cas cas[] = {
      {"all at Z <= 0: the right edge is 2.25 times the lowest Z's distance", {Cycle(7, 50, 0, 50, 0)},
       {{{20, 0}, {20, -30}, {40, -30}}}, {{}}, Attendues(-30, 0, 0)},
      {"a positive approach Z moves the right edge", {Cycle(7, 50, 5, 50, 0)},
       {{{20, 0}, {20, -30}, {40, -30}}}, {{}}, Attendues(-30, 5, 0)},
      {"plunge grooving: groove end Z, approach and retract", {gorge}, {{}}, {{}}, Attendues(-12, 2, 0)},
      {"threading: the thread's end Z", {filetage}, {{}}, {{}}, Attendues(-45, 3, 0)},
      {"centring: its depth", {pointage}, {{}}, {{}}, Attendues(-8, 2, 0)},
      {"driven-tool hole: end Z and depth", {percageC}, {{}}, {{}}, Attendues(-16, 2, 0)},
      {"bar stop: approach and retract only", {Cycle(11, 0, -5, 0, 10)}, {{}}, {{}}, Attendues(-5, 10, 0)},
      {"roughing: the raw stock and a radius below the axis", {Cycle(1, 60, 2, 60, 2)},
       {{{20, 0}, {-20, -30}}}, {{{60, 2}, {60, -50}}}, Attendues(-50, 2, -10)},
      {"several cycles: the extents of all", {Cycle(7, 50, 0, 50, 0), filetage, gorge},
       {{{20, 0}, {20, -30}}, {}, {}}, {{}, {}, {}}, Attendues(-45, 3, 0)},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    std::vector<int> ordre;
    for (std::size_t i = 0; i < k.cycles.size(); ++i) {
      // Cycles are numbered from 3 in the order they are listed, so the second cycle of a case is
      // CYCLE4.
      const int n = static_cast<int>(i) + 3;
      Ecrit(n, k.cycles[i], i < k.finis.size() ? k.finis[i] : std::vector<PointXZ>{},
            i < k.bruts.size() ? k.bruts[i] : std::vector<PointXZ>{});
      ordre.push_back(n);
    }
    Ordre(ordre);
    PrepareSimu(etat, hote);
    // A successful preparation shows no message and leaves the cancel flag down.
    EXPECT_TRUE(hote.messages.empty());
    EXPECT_EQ(etat.Annulation, 0);
    const EtatSimulation& s = etat.simu;
    EXPECT_FLOAT_EQ(s.ZMiniSimu, k.attendu.ZMini);
    EXPECT_FLOAT_EQ(s.ZMaxiSimu, k.attendu.ZMaxi);
    EXPECT_FLOAT_EQ(s.XMiniSimu, k.attendu.XMini);
    EXPECT_FLOAT_EQ(s.XMaxiSimu, k.attendu.XMaxi);
    // The home point: 8/7 of the top as its Z, 8/7 of the right edge as its radius.
    EXPECT_FLOAT_EQ(s.XAttenteSimu, k.attendu.XMaxi * 8 / 7);
    EXPECT_FLOAT_EQ(s.ZAttenteSimu, k.attendu.ZMaxi * 8 / 7);
  }
  // All at Z <= 0, down to -30: the numbers of the pieces.
  const Bornes b = Attendues(-30, 0, 0);
  EXPECT_EQ(std::vector<float>({b.ZMini, b.ZMaxi, b.XMini, b.XMaxi}), std::vector<float>({-40, 90, -10, 120}));
  // The picture shows radii; the front turret has the same bounds, turned over.
  EtatSimulation& s = etat.simu;
  // The bounds are set by hand so that EchelleSimu is checked on its own, apart from PrepareSimu.
  s.ZMiniSimu = -40;
  s.ZMaxiSimu = 90;
  s.XMiniSimu = -10;
  s.XMaxiSimu = 120;
  etat.simu.TypeSimu = 1;
  // The X bounds come out halved (120 to 60, -10 to -5). Type 2 swaps the top and bottom values so
  // that X grows downward.
  EXPECT_EQ(EchelleSimu(etat), (Echelle{-40, 60, 90, -5}));
  etat.simu.TypeSimu = 2;
  EXPECT_EQ(EchelleSimu(etat), (Echelle{-40, -5, 90, 60}));
}

TEST_F(Cadrage, CyclesOuContoursManquants) {
  // CYCLE3 is complete, CYCLE4 is never written and CYCLE5 has no finished contour, which gives
  // two distinct failures.
  Ecrit(3, Cycle(7, 50, 0, 50, 0), {{20, -10}});
  Ecrit(5, Cycle(7, 50, 0, 50, 0));  // no contour
  // Both failures end with this same message.
  const std::string simulation = "Erreur dans la simulation du programme !\rModifier le cycle incomplet.";
  struct Cas {
    std::vector<int> ordre;
    std::vector<std::string> messages;
  };
  const Cas cas[] = {
      {{3, 4},
       {"Erreur d'ouverture - Fichier non trouvé !\rModifier le CYCLE4",
        "Erreur dans la création d'un cycle !\rModifier le cycle incomplet.", simulation}},
      {{3, 5},
       {"Fichier de définition du contour fini du cycle non trouvé !\r   Modifier et valider le CYCLE5.",
        "Erreur dans la définition d'un contour !\rModifier le cycle incomplet.", simulation}},
  };
  for (const Cas& k : cas) {
    hote.messages.clear();
    // A nonzero bound shows that a failed preparation resets the framing to 0.
    etat.simu.ZMaxiSimu = 99;
    Ordre(k.ordre);
    PrepareSimu(etat, hote);
    EXPECT_EQ(hote.Textes(), k.messages);
    EXPECT_EQ(hote.messages.back().icone, Icone::Critique);
    EXPECT_EQ(hote.messages.back().titre, "Erreur");
    EXPECT_EQ(etat.Annulation, 1);
    EXPECT_EQ(etat.ErreurCycle, 0);
    EXPECT_EQ(etat.simu.ZMaxiSimu, 0);
    // Each case expects the cancel flag to start down, so it is lowered by hand.
    etat.Annulation = 0;
  }
  // No ordered cycle, or a cancelled order: nothing framed, the cancel flag cleared.
  hote.messages.clear();
  // With an empty order there is nothing to frame and no message.
  Ordre({});
  PrepareSimu(etat, hote);
  Ordre({3});
  // A cancel flag that is already raised makes PrepareSimu clear it without framing.
  etat.Annulation = 1;
  PrepareSimu(etat, hote);
  EXPECT_EQ(etat.Annulation, 0);
  EXPECT_EQ(etat.simu.ZMaxiSimu, 0);
  // Abandon raised: nothing at all.
  etat.Abandon = 1;
  PrepareSimu(etat, hote);
  EXPECT_EQ(etat.simu.ZMaxiSimu, 0);
  EXPECT_TRUE(hote.messages.empty());
}

TEST_F(Cadrage, VueAxeC) {
  // Type 3 is the C-axis view, framed from the part diameter rather than from the contours.
  etat.simu.TypeSimu = 3;
  CycleCourant fraisage = Cycle(40, 60, 2, 60, 2);
  fraisage.DiamPiece = 40;
  CycleCourant percage = Cycle(21, 50, 2, 50, 2);
  // Only CYCLE1 is ordered at first, so the drilling cycle in CYCLE2 plays no part yet. A diameter
  // of 40 gives X bounds of ±80, Z bounds of ±60 and a home point at 96, which is 1.2 times 80.
  Ecrit(1, fraisage, {{10, 5}});
  Ecrit(2, percage);
  Ordre({1});
  PrepareSimu(etat, hote);
  EXPECT_TRUE(hote.messages.empty());
  const EtatSimulation& s = etat.simu;
  EXPECT_FLOAT_EQ(s.XMaxiSimu, 80);
  EXPECT_FLOAT_EQ(s.XMiniSimu, -80);
  EXPECT_FLOAT_EQ(s.ZMaxiSimu, 60);
  EXPECT_FLOAT_EQ(s.ZMiniSimu, -60);
  EXPECT_FLOAT_EQ(s.XAttenteSimu, 96);
  EXPECT_FLOAT_EQ(s.ZAttenteSimu, 96);
  // As in the turning view, the X bounds are halved in the scale, so 80 becomes 40.
  EXPECT_EQ(EchelleSimu(etat), (Echelle{-60, 40, 60, -40}));

  // Without a part diameter, the last cycle's approach X.
  fraisage.DiamPiece = 0;
  // Without a diameter, the last ordered cycle's approach X of 50 sets the size: X reaches 100, Z
  // reaches -75 and the home point sits at 120.
  Ecrit(1, fraisage, {{10, 5}});
  Ordre({1, 2});
  PrepareSimu(etat, hote);
  EXPECT_FLOAT_EQ(s.XMaxiSimu, 100);
  EXPECT_FLOAT_EQ(s.ZMiniSimu, -75);
  EXPECT_FLOAT_EQ(s.XAttenteSimu, 120);

  // Nothing to give the view a size.
  Ecrit(2, Cycle(21, 0, 2, 0, 2));
  PrepareSimu(etat, hote);
  EXPECT_EQ(hote.Textes(), (std::vector<std::string>{"Erreur dans la simulation\rou pas de cycle outils tournants"}));
  EXPECT_EQ(etat.Abandon, 1);
}

TEST_F(Cadrage, RelectureDuProjetEtDeLOrdre) {
  // What the file says, the project as saved: read back, order included.
  etat.projet.NbCyclesOrdre = 2;
  etat.projet.CommentaireProg = "Bride";
  etat.projet.FichierConfig = "TOUR.FCT";
  // Writes PIECE.QLR with an order count of 2 and the comment, and the order file then lists
  // cycles 4 and 2 on separate lines.
  ASSERT_TRUE(SauveProjet(etat, hote));
  test::Ecrit(dossier / "PIECE.ORD", "4\r\n2\r\n");
  // Puts values into memory that differ from the files, so a successful reread is visible.
  const auto remet = [&] {
    etat.projet.NbCyclesOrdre = 1;
    etat.projet.CommentaireProg = "en mémoire";
    etat.OrdreCycles[1] = 9;
    etat.OrdreCycles[2] = 0;
  };
  remet();
  RelitProjetSimu(etat, hote);
  EXPECT_EQ(etat.projet.NbCyclesOrdre, 2);
  EXPECT_EQ(etat.projet.CommentaireProg, "Bride");
  EXPECT_EQ(etat.OrdreCycles[1], 4);
  EXPECT_EQ(etat.OrdreCycles[2], 2);
  EXPECT_EQ(etat.FichierOrdre, dossier / "PIECE.ORD");

  // Files that cannot be used leave memory as it was.
  const std::string projet = test::Lit(dossier / "PIECE.QLR");
  struct Cas {
    const char* nom;
    std::string qlr, ord;
  };
  // The saved text is edited so that its order count reads 25, which the reread must refuse.
  std::string vingtCinq = projet;
  vingtCinq.replace(vingtCinq.find("0,2,"), 4, "0,25,");
  const Cas cas[] = {
      {"a project file cut short", projet.substr(0, projet.find("Bride")), "4,2"},
      {"an order of 25 cycles", vingtCinq, "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,1"},
      {"an order file shorter than the order", projet, "4"},
      {"an order file with text", projet, "4,\"deux\""},
  };
  // Each unusable pair of files must leave memory exactly as remet put it, so nothing is applied
  // in part.
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    test::Ecrit(dossier / "PIECE.QLR", k.qlr);
    test::Ecrit(dossier / "PIECE.ORD", k.ord);
    remet();
    RelitProjetSimu(etat, hote);
    EXPECT_EQ(etat.projet.NbCyclesOrdre, 1);
    EXPECT_EQ(etat.projet.CommentaireProg, "en mémoire");
    EXPECT_EQ(etat.OrdreCycles[1], 9);
  }
  // Missing files: memory is used, without a message.
  std::filesystem::remove(dossier / "PIECE.QLR");
  std::filesystem::remove(dossier / "PIECE.ORD");
  remet();
  RelitProjetSimu(etat, hote);
  EXPECT_EQ(etat.projet.NbCyclesOrdre, 1);
  EXPECT_EQ(etat.OrdreCycles[1], 9);
  EXPECT_TRUE(hote.messages.empty());
}

TEST_F(Cadrage, ZoomEtDecalages) {
  EtatSimulation& s = etat.simu;
  const auto bornes = [&] { return std::vector<float>{s.ZMiniSimu, s.ZMaxiSimu, s.XMiniSimu, s.XMaxiSimu}; };
  const std::vector<float> depart{-40, 90, -10, 120};
  const auto remet = [&] {
    s.ZMiniSimu = depart[0];
    s.ZMaxiSimu = depart[1];
    s.XMiniSimu = depart[2];
    s.XMaxiSimu = depart[3];
  };
  remet();
  ASSERT_TRUE(ZoomSimu(etat, true));
  // Zooming in divides each bound by 1.3333; -40 becomes about -30.0008.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(bornes()[i], static_cast<float>(depart[i] / 1.3333)) << i;
  ASSERT_TRUE(ZoomSimu(etat, false));
  // Zooming out multiplies by the same factor, so the bounds return within 1e-4.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(bornes()[i], depart[i], 1e-4) << i;

  struct Cas {
    int type;
    Direction d;
    std::vector<float> attendu;
  };
  // From these bounds a pan moves one pair by 5. Left raises Z and right lowers it, while up
  // lowers X in types 1 and 3.
  const Cas cas[] = {
      {1, Direction::Gauche, {-35, 95, -10, 120}}, {1, Direction::Droite, {-45, 85, -10, 120}},
      {1, Direction::Haut, {-40, 90, -15, 115}},   {1, Direction::Bas, {-40, 90, -5, 125}},
      {3, Direction::Haut, {-40, 90, -15, 115}},   {3, Direction::Bas, {-40, 90, -5, 125}},
      // X grows downward: the up arrow raises the X bounds.
      {2, Direction::Haut, {-40, 90, -5, 125}},    {2, Direction::Bas, {-40, 90, -15, 115}},
      {2, Direction::Gauche, {-35, 95, -10, 120}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.type);
    remet();
    s.TypeSimu = static_cast<std::int16_t>(k.type);
    ASSERT_TRUE(DecaleSimu(etat, k.d));
    EXPECT_EQ(bornes(), k.attendu);
  }

  // A view that would have no extent, or none that is a number, stays as it is.
  s.TypeSimu = 1;
  // A Z extent of 0 makes both a zoom and a pan refuse, and the bounds stay unchanged.
  s.ZMiniSimu = s.ZMaxiSimu = 0;
  s.XMiniSimu = -10;
  s.XMaxiSimu = 10;
  EXPECT_FALSE(ZoomSimu(etat, true));
  EXPECT_FALSE(DecaleSimu(etat, Direction::Haut));
  EXPECT_EQ(bornes(), (std::vector<float>{0, 0, -10, 10}));
  // Zooming out from ±3e38 would pass the largest float, so the call is refused.
  s.ZMiniSimu = -3e38f;
  s.ZMaxiSimu = 3e38f;
  EXPECT_FALSE(ZoomSimu(etat, false));
  EXPECT_EQ(s.ZMaxiSimu, 3e38f);
  // Ten zooms in on denormal bounds must not make the two bounds equal.
  s.ZMiniSimu = -1e-44f;
  s.ZMaxiSimu = 1e-44f;
  for (int i = 0; i < 10; ++i) ZoomSimu(etat, true);
  EXPECT_NE(s.ZMiniSimu, s.ZMaxiSimu);
}

TEST_F(Cadrage, CurseurEtNomsDImages) {
  struct Cas {
    int type;
    double h, v;
    const char *x, *z;
  };
  // In type 1, x is twice v and z is h. In type 2, x is 2 × 0.005 = 0.01 and z is -0.125, which
  // rounds to even as -0.12. In type 3, x is v and z is -h.
  const Cas cas[] = {
      {1, 12.5, 3.25, "6.5", "12.5"},
      {2, -0.125, 0.005, "0.01", "-0.12"},  // hundredths, ties to even
      {3, 12.5, 3.25, "3.25", "-12.5"},
      {1, 1e6, -4e5, "-800000", "1000000"},  // shown at any size
  };
  for (const Cas& k : cas) {
    etat.simu.TypeSimu = static_cast<std::int16_t>(k.type);
    const TextesCurseur t = CurseurSimu(etat, k.h, k.v, '.');
    EXPECT_EQ(t.x, k.x) << k.type;
    EXPECT_EQ(t.z, k.z) << k.type;
  }
  // The separator passed in replaces the decimal point.
  EXPECT_EQ(CurseurSimu(etat, -3.5, 0, ',').z, "-3,5");

  const std::string d = dossier.Chemin();
  // In an empty folder the first free name is Image1.BMP.
  EXPECT_EQ(NomImageLibre(d), "Image1.BMP");
  test::Ecrit(dossier / "image1.bmp", "x");
  test::Ecrit(dossier / "IMAGE3.BMP", "x");
  EXPECT_EQ(NomImageLibre(d), "Image2.BMP");  // the first gap, names in any case
  test::Ecrit(dossier / "Image2.BMP", "x");
  EXPECT_EQ(NomImageLibre(d), "Image4.BMP");
}

}  // namespace
}  // namespace quelor

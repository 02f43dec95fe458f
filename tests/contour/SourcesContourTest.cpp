/*
 * Tests the contour sources in a fresh temporary project folder where the current cycle is 2.
 * CopieContour copies another cycle's finished-contour file into the current one, PreparePoints
 * loads points for an extension, and ChoixFichierDXF followed by PrepareImportFini picks a
 * drawing. The fixture's Contour helper writes the source files. Each test then checks the files
 * on disk, the shared state and the messages the scripted host recorded. A failed copy must leave
 * the current cycle's file and its in-memory points as they were.
 */
#include "contour/SourcesContour.h"

#include <gtest/gtest.h>

#include "modele/EtatPartage.h"
#include "project/FichiersContour.h"
#include "support/Dossier.h"
#include "support/HoteScripte.h"

namespace quelor {
namespace {

class Sources : public ::testing::Test {
 protected:
  // Cycle 2 is the destination of every copy, and PreparePoints reads cycle 2's files.
  void SetUp() override {
    etat.projet.RepProjet = dossier.Chemin();
    etat.cycle.NumCycle = 2;
  }
  // A contour file of n points for cycle `cycle`.
  void Contour(int cycle, int n, float decalage) {
    // Points are filled from index 1 upward and index 0 stays zero. Example: n = 3 and decalage =
    // 100 give X values 101, 102 and 103, each with Z -1 and type 'L'.
    TableauPoints p{};
    for (int k = 1; k <= n; ++k)
      p[static_cast<std::size_t>(k)] = {static_cast<std::int16_t>(k), decalage + static_cast<float>(k), -1, 'L', 0, 0};
    // The helper overwrites CYCLE<cycle>.PTF each time, so a loop can rewrite the source with a
    // different size.
    test::Ecrit(dossier / ("CYCLE" + std::to_string(cycle) + ".PTF"), OctetsContour(p, n));
  }
  test::DossierTemporaire dossier;
  EtatPartage etat;
  test::HoteScripte hote;
};

TEST_F(Sources, CopieDuContourDUnAutreCycle) {
  // Before each copy the destination is rewritten with 7 points, so the copy has to replace it
  // whole, whether the source is smaller or larger.
  for (int n : {3, 50, 51}) {
    SCOPED_TRACE(n);
    Contour(4, n, 100);
    Contour(2, 7, 0);
    etat.NumCycleSource = 4;
    ASSERT_TRUE(CopieContour(etat, hote));
    EXPECT_EQ(test::Lit(dossier / "CYCLE2.PTF"), test::Lit(dossier / "CYCLE4.PTF"));
    EXPECT_EQ(etat.NbPoints, n);
    EXPECT_EQ(etat.cycle.NumCycle, 2);
    EXPECT_EQ(etat.ExtFichier, ".PTF");
    // With decalage 100 the first point's X is 100 + 1 = 101, which shows the copied points were
    // also loaded into memory.
    EXPECT_EQ(etat.PointsContour[1].X, 101.f);
    EXPECT_TRUE(hote.messages.empty());
  }
}

TEST_F(Sources, CopieDUnCycleSansContourNeToucheARien) {
  Contour(2, 3, 0);
  const std::string avant = test::Lit(dossier / "CYCLE2.PTF");
  etat.PointsContour[1] = {1, 55, 5, 'A', 3, 'H'};
  // Source 9 has no file and source 0 names no cycle, and both must fail the same way.
  for (int source : {9, 0}) {
    // The messages are cleared on each pass, so the size check counts only this attempt's message.
    hote.messages.clear();
    etat.NumCycleSource = static_cast<std::int16_t>(source);
    EXPECT_FALSE(CopieContour(etat, hote));
    ASSERT_EQ(hote.messages.size(), 1u);
    EXPECT_EQ(hote.messages[0].texte, "Fichier non trouvé!");
    EXPECT_EQ(hote.messages[0].titre, "Erreur");
    EXPECT_EQ(hote.messages[0].icone, Icone::Critique);
    EXPECT_EQ(hote.messages[0].boutons, Boutons::OK);
    EXPECT_EQ(test::Lit(dossier / "CYCLE2.PTF"), avant);
    // The sentinel X of 55 shows the points in memory were not reloaded.
    EXPECT_EQ(etat.PointsContour[1].X, 55.f);
    EXPECT_EQ(etat.cycle.NumCycle, 2);
    // A missing source leaves ErreurCycle at 0, unlike the truncated source in the next test.
    EXPECT_EQ(etat.ErreurCycle, 0);
  }
}

TEST_F(Sources, CopieDUnContourTronqueEchoue) {
  Contour(2, 3, 0);
  const std::string avant = test::Lit(dossier / "CYCLE2.PTF");
  Contour(4, 5, 100);
  // Only the first 70 bytes of the five-point file are kept, so the source exists but is cut
  // short.
  test::Ecrit(dossier / "CYCLE4.PTF", test::Lit(dossier / "CYCLE4.PTF").substr(0, 70));
  etat.NumCycleSource = 4;
  EXPECT_FALSE(CopieContour(etat, hote));
  EXPECT_EQ(hote.messages.size(), 1u);
  // This failure sets ErreurCycle to 1, and the destination stays byte for byte the same.
  EXPECT_EQ(etat.ErreurCycle, 1);
  EXPECT_EQ(test::Lit(dossier / "CYCLE2.PTF"), avant);
}

TEST_F(Sources, CopieDeSonPropreContour) {
  Contour(2, 4, 0);
  const std::string avant = test::Lit(dossier / "CYCLE2.PTF");
  etat.NumCycleSource = 2;
  // Copying a cycle onto itself succeeds and leaves its file unchanged.
  ASSERT_TRUE(CopieContour(etat, hote));
  EXPECT_EQ(test::Lit(dossier / "CYCLE2.PTF"), avant);
}

TEST_F(Sources, PointsAvantLaGrille) {
  etat.PointsContour[1] = {1, 9, 9, 'L', 0, 0};
  // No file exists yet for this extension, so the stale point is cleared (LigneArc becomes 0). The
  // extension is still recorded and no message is raised.
  PreparePoints(etat, hote, ".PTB");
  EXPECT_EQ(etat.PointsContour[1].LigneArc, 0);
  EXPECT_EQ(etat.ExtFichier, ".PTB");
  EXPECT_TRUE(hote.messages.empty());
  Contour(2, 2, 10);
  PreparePoints(etat, hote, ".PTF");
  // With decalage 10, point 2's X is 10 + 2 = 12.
  EXPECT_EQ(etat.PointsContour[2].X, 12.f);
  EXPECT_EQ(etat.ExtFichier, ".PTF");
}

TEST_F(Sources, ChoixDuFichierDXF) {
  etat.reglages.RepDXF = "/dessins/";
  // The scripted host answers the file dialog with this path.
  hote.fichiers = {"/dessins/pieces/ARBRE.dxf"};
  ASSERT_TRUE(ChoixFichierDXF(etat, hote, "Ouvrir un fichier .DXF"));
  ASSERT_EQ(hote.dialogues.size(), 1u);
  const DialogueFichier& d = hote.dialogues[0];
  EXPECT_EQ(d.titre, "Ouvrir un fichier .DXF");
  EXPECT_EQ(d.dossierInitial, "/dessins/");
  EXPECT_EQ(d.nomFichier, "");
  EXPECT_EQ(d.filtre, "Fichiers (*.DXF)|*.DXF");
  EXPECT_EQ(d.indexFiltre, 1);
  EXPECT_FALSE(d.enregistrer);
  // The chosen path is split into the bare file name and its folder, and the folder keeps its
  // trailing slash.
  EXPECT_EQ(etat.FichierChoisi, "/dessins/pieces/ARBRE.dxf");
  EXPECT_EQ(etat.FichierDXF, "ARBRE.dxf");
  EXPECT_EQ(etat.CheminDXF, "/dessins/pieces/");
  EXPECT_EQ(etat.Annulation, 0);

  // PrepareImportFini copies the cycle's first point into the start point and switches to the
  // finished-contour extension.
  etat.cycle.XPremierPoint = 12.5f;
  etat.cycle.ZPremierPoint = -1;
  PrepareImportFini(etat);
  EXPECT_EQ(etat.XPointDepart, 12.5f);
  EXPECT_EQ(etat.ZPointDepart, -1.f);
  EXPECT_EQ(etat.ExtFichier, ".PTF");

  // Cancelled.
  EXPECT_FALSE(ChoixFichierDXF(etat, hote, ""));
  // The second dialog has no scripted answer left. Annulation goes to 1, and both the path and the
  // name left by the earlier pick are emptied.
  EXPECT_EQ(etat.Annulation, 1);
  EXPECT_EQ(etat.FichierChoisi, "");
  EXPECT_EQ(etat.FichierDXF, "");
}

}  // namespace
}  // namespace quelor

/*
 * Tests the printed project page. MiseEnPageProjet turns the project, material and cycle list into
 * text items and line segments at millimetre positions. The header sits at y 10 and 20, the table
 * heading at y 32 inside a grid from y 30 to 40, and each cycle adds a row 10 high. The helpers
 * look up a text or a segment by its exact coordinates.
 */
#include "cycles/ImpressionProjet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "modele/EtatPartage.h"

namespace quelor {
namespace {

class PageProjet : public ::testing::Test {
 protected:
  void SetUp() override {
    Projet& p = etat.projet;
    p.FichierProjet = "ARBRE.QLR";
    p.FichierConfig = "tour.fct";
    p.FichierProg = "ARBRE.ISO";
    p.NumProg = 1234;
    p.CommentaireProg = "Arbre de sortie";
    etat.matiere.MatType = "Acier";
    etat.matiere.MatDesignation = "C45";
  }
  // The lists are indexed from 1. The tool is j+1 and the corrector j+2, so the three number
  // columns differ.
  void Cycles(int n) {
    for (int j = 1; j <= n; ++j) {
      const auto k = static_cast<std::size_t>(j);
      etat.liste.ListeNumCycle[k] = static_cast<std::int16_t>(j);
      etat.liste.ListeNumOutil[k] = static_cast<std::int16_t>(j + 1);
      etat.liste.ListeNumCorrecteur[k] = static_cast<std::int16_t>(j + 2);
    }
    etat.liste.NbCyclesListe = static_cast<std::int16_t>(n);
  }
  // The text at (x, y), or "(aucun)".
  static std::string A(const PageImprimee& page, double x, double y) {
    // Coordinates are whole numbers, so exact comparison finds them. The first match wins.
    for (const TextePage& t : page.textes)
      if (t.x == x && t.y == y) return t.texte;
    return "(aucun)";
  }
  static bool Trait(const PageImprimee& page, double x1, double y1, double x2, double y2) {
    return std::any_of(page.traits.begin(), page.traits.end(), [&](const TraitPage& t) {
      return t.x1 == x1 && t.y1 == y1 && t.x2 == x2 && t.y2 == y2;
    });
  }
  EtatPartage etat;
};

TEST_F(PageProjet, SansCycle) {
  const PageImprimee page = MiseEnPageProjet(etat);
  // No separator before "Matière : " and the designation alone, as the page always read.
  EXPECT_EQ(A(page, 10, 10), "Nom du projet : ARBRE.QLR - Configuration Machine : TOUR.FCTMatière : C45");
  EXPECT_EQ(A(page, 10, 20), "Nom du programme : ARBRE.ISO - Numéro : 1234 (Arbre de sortie)");
  EXPECT_EQ(A(page, 13, 32), "N°Cycle");
  EXPECT_EQ(A(page, 28, 32), "N°Outil");
  EXPECT_EQ(A(page, 40, 32), "N°Correct.");
  EXPECT_EQ(A(page, 56, 32), "Nom outil");
  EXPECT_EQ(A(page, 110, 32), "Désignation du cycle d'usinage");
  // Seven texts and eight segments: two horizontal rules and six column separators. The
  // configuration name is printed in capitals.
  EXPECT_EQ(page.textes.size(), 7u);
  ASSERT_EQ(page.traits.size(), 8u);
  EXPECT_TRUE(Trait(page, 10, 30, 190, 30));
  EXPECT_TRUE(Trait(page, 10, 40, 190, 40));
  for (double x : {10.0, 25.0, 39.0, 54.0, 109.0, 190.0}) EXPECT_TRUE(Trait(page, x, 30, x, 40)) << x;
}

TEST_F(PageProjet, LigneDeCycle) {
  Cycles(1);
  etat.liste.ListeNumCycle[1] = 7;
  etat.liste.ListeNumOutil[1] = 12;
  etat.liste.ListeNumCorrecteur[1] = 12;
  etat.liste.ListeNomOutil[1] = "  Outil à charioter  ";
  etat.liste.ListeDesignation[1] = " Cycle d'ébauche paraxial            ";
  etat.liste.ListeCommentaire[1] = "Ebauche extérieure                   ";
  const PageImprimee page = MiseEnPageProjet(etat);
  // Numbers go through NombreImprimante. Names, designations and comments are trimmed, and the
  // comment goes 4 below the designation.
  EXPECT_EQ(A(page, 15, 42), " 7 ");
  EXPECT_EQ(A(page, 30, 42), " 12 ");
  EXPECT_EQ(A(page, 43, 42), " 12 ");
  EXPECT_EQ(A(page, 55, 42), "Outil à charioter");
  EXPECT_EQ(A(page, 110, 42), "Cycle d'ébauche paraxial");
  EXPECT_EQ(A(page, 110, 46), "Ebauche extérieure");
  // The row closes at 40 + 10 = 50, and the separators are extended down to it.
  EXPECT_TRUE(Trait(page, 10, 50, 190, 50));
  EXPECT_TRUE(Trait(page, 109, 30, 109, 50));
}

TEST_F(PageProjet, VingtQuatreCyclesSurUnePage) {
  Cycles(24);
  const PageImprimee page = MiseEnPageProjet(etat);
  EXPECT_TRUE(Trait(page, 10, 280, 190, 280));
  EXPECT_TRUE(Trait(page, 190, 30, 190, 280));
  // Row 24 is at 42 + 23 × 10 = 272, and its rule is at 40 + 24 × 10 = 280. No segment goes lower.
  EXPECT_EQ(A(page, 15, 272), " 24 ");
  double bas = 0;
  for (const TraitPage& t : page.traits) bas = std::max({bas, t.y1, t.y2});
  EXPECT_EQ(bas, 280);
}

TEST(NombreImprimante, BlancsAutour) {
  EXPECT_EQ(NombreImprimante(0), " 0 ");
  EXPECT_EQ(NombreImprimante(32), " 32 ");
  // A minus sign takes the place of the leading blank.
  EXPECT_EQ(NombreImprimante(-5), "-5 ");
}

}  // namespace
}  // namespace quelor

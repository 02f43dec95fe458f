/*
 * Drives GrilleContour, an editable table over etat.PointsContour, without a window. Rows 1 to 50
 * are points, columns 1 to 5 hold X, Z, the line/arc letter, radius and H/T, row 0 holds headers
 * and column 0 holds point numbers. The fixture fills the points, sets the cycle type, gives
 * Charge the button captions and calls Ouvre, which fills the cells and counts NbPoints. A
 * selecting click makes a cell current and shows its text in the edit box. Change writes that text
 * into the cell and the point, keys move the current cell, and the row commands reshape or count
 * the list.
 */
#include "contour/GrilleContour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "modele/EtatPartage.h"

namespace quelor {
namespace {

class Grille : public ::testing::Test {
 protected:
  // Points 1..n: X 10k, Z -k, lines; the list ends after n.
  void Points(int n) {
    // Slots 1 to 51 are cleared first, so points from an earlier call in the same test cannot
    // extend the list.
    for (int k = 1; k <= 51; ++k) etat.PointsContour[static_cast<std::size_t>(k)] = PointContour{};
    for (int k = 1; k <= n; ++k)
      etat.PointsContour[static_cast<std::size_t>(k)] =
          PointContour{static_cast<std::int16_t>(k), 10.f * static_cast<float>(k), -static_cast<float>(k), 'L', 0, 0};
  }
  void Ouvre(int n, int type = 7) {
    Points(n);
    etat.cycle.TypeCycle = static_cast<std::int16_t>(type);
    // The captions are stored without a row number; the buttons show them followed by the clicked
    // row.
    g.Charge("&Supprimer ligne", "&Insérer ligne");
    g.Ouvre();
  }
  // true means the click leaves the cell selected, which is what makes it current.
  void Va(int ligne, int colonne) { g.ClicGrille(ligne, colonne, true); }
  const PointContour& P(int k) const { return etat.PointsContour[static_cast<std::size_t>(k)]; }

  EtatPartage etat;
  GrilleContour g{etat};
};

TEST_F(Grille, EntetesEtLibellesParType) {
  struct Cas {
    int type;
    int colonne;
    const char* entete;
    const char* libelle;
  };
  // Headers and labels depend on both the cycle type and the column; an empty pair marks a column
  // the type leaves unused, such as column 4 of type 22.
  const Cas cas[] = {
      {1, 1, "Coordonnee X\rau D / O.P.", "Coordonnées en X"},
      {13, 2, "Coordonnée Z\r/ O.P.", "Coordonnées en Z"},
      {41, 3, "Lig/Arc\r (L/A)", "Type d'entité (L/A)"},
      {7, 4, "Rayon", "Valeur du rayon"},
      {8, 5, "Sens\r(H/T)", "Sens du rayon (H/T)"},
      {20, 1, "Angle C \ren degrés", "Angle C en degré"},
      {23, 2, "Ø de perçage\ren X /O.P.", "Ø de perçage en X "},
      {21, 3, "Ligne\r (L)", "Type d'entité (L)"},
      {22, 4, "", ""},
      {21, 5, "", ""},
      {30, 1, "Angle C \ren degrés", "Angle C en degré"},
      {33, 2, "Prof. de perç.\ren X /O.P.", "Prof. de perçage en X"},
      {40, 1, "Coordonnee X\rau R / O.P.", "Coordonnées en X"},
      {40, 2, "Coordonnée Y\r/ O.P.", "Coordonnées en Y"},
      {40, 5, "Sens\r(H/T)", "Sens du rayon (H/T)"},
      {42, 1, "Coordonnee Y\r/ O.P.", "Coordonnées en Y"},
      {42, 2, "Coordonnée Z\r/ O.P.", "Coordonnées en Z"},
      {42, 3, "Ligne\r  (L)", "Type d'entité (L)"},
      {42, 4, "", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " colonne " << c.colonne);
    EXPECT_EQ(GrilleContour::Entete(c.type, c.colonne), c.entete);
    EXPECT_EQ(GrilleContour::Libelle(c.type, c.colonne), c.libelle);
  }
}

// The window sizes the column label to the widest of these: none may be missing, whatever the type.
TEST(GrilleLibelles, LesLibellesPossiblesComprennentCeuxDeChaqueType) {
  const std::vector<std::string> possibles = GrilleContour::LibellesPossibles();
  // Every type from 0 to 99 and every column is tried, whatever label each one yields.
  for (int type = 0; type <= 99; ++type)
    for (int colonne = 1; colonne <= GrilleContour::kColonnes; ++colonne)
      EXPECT_NE(std::find(possibles.begin(), possibles.end(), GrilleContour::Libelle(type, colonne)), possibles.end())
          << "type " << type << " colonne " << colonne;
}

TEST_F(Grille, OuvertureRemplitLesLignesDesPoints) {
  Points(0);
  etat.PointsContour[1] = {1, 12.5f, .5f, 'L', 0, ' '};
  etat.PointsContour[2] = {2, -3, 0, 'A', 2.25f, 'H'};
  etat.PointsContour[3] = {3, 1e-5f, 1234567.f, ' ', 0, 0};
  etat.PointsContour[4] = {4, 0, 0, 'L', 0, 0};
  etat.PointsContour[5] = {5, 0, 0, 'L', 0, 0};
  etat.PointsContour[7] = {7, 9, 9, 'L', 0, 0};  // beyond the end of the list
  etat.cycle.TypeCycle = 21;
  g.Charge("&Supprimer ligne", "&Insérer ligne");
  g.Ouvre();

  // The list ends at the first point whose LigneArc is 0: point 3's blank ' ' does not end it but
  // point 6 does, so the count is 5 and point 7 stays off the grid.
  EXPECT_EQ(etat.NbPoints, 5);
  EXPECT_EQ(g.Cellule(0, 0), " Pt");
  EXPECT_EQ(g.Cellule(0, 3), "Ligne\r (L)");
  EXPECT_EQ(g.Cellule(7, 0), " 7");
  EXPECT_EQ(g.Cellule(50, 0), " 50");
  // Numbers are written without a leading zero (.5) and in exponent form when tiny (1E-05); a Sens
  // of ' ' or 0 shows empty, while a zero radius shows 0.
  const char* attendu[][5] = {{"12.5", ".5", "L", "0", ""},
                              {"-3", "0", "A", "2.25", "H"},
                              {"1E-05", "1234567", "", "0", ""}};
  for (int l = 1; l <= 3; ++l)
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(g.Cellule(l, c), attendu[l - 1][c - 1]) << l << "," << c;
  for (int c = 1; c <= 5; ++c) {
    EXPECT_EQ(g.Cellule(6, c), "");
    EXPECT_EQ(g.Cellule(7, c), "");
  }
  EXPECT_EQ(g.Ligne(), 1);
  EXPECT_EQ(g.Colonne(), 1);
  // Until a cell is shown, the labels keep their design texts and the box stays empty.
  EXPECT_EQ(g.Etiquette1(), "Point");
  EXPECT_EQ(g.Etiquette2(), "Coordonnées");
  EXPECT_EQ(g.Texte(), "");
  EXPECT_EQ(g.LegendeSupprimer(), "&Supprimer ligne 1");
  EXPECT_EQ(g.LegendeInserer(), "&Insérer ligne 1");
  // The shared state keeps the caption without its row number.
  EXPECT_EQ(etat.TexteSupprimer, "&Supprimer ligne");
}

// Point 51 lies past the grid's 50 rows, so opening clears it and stops the count at 50.
TEST_F(Grille, UnCinquanteEtUniemePointNeDepassePasLaGrille) {
  Points(50);
  etat.PointsContour[51] = {51, 1, 1, 'L', 0, 0};
  g.Ouvre();
  EXPECT_EQ(etat.NbPoints, 50);
  EXPECT_EQ(P(51).LigneArc, 0);
  EXPECT_EQ(P(50).X, 500.f);
}

TEST_F(Grille, RegleDeChangement) {
  struct Cas {
    int colonne;
    const char* texte;
    const char* cellule;  // the box and the cell after the change
    float x, z, rayon;
    char ligneArc, sens;
    int longueur;
  };
  // Point 2 starts as X 20, Z -2, "A", radius 5, "T".
  const Cas cas[] = {
      {1, "1.5.2", "1.5.2", 1.5f, -2, 5, 'A', 'T', 9},
      {1, "-", "-", 0, -2, 5, 'A', 'T', 9},
      {2, "", "", 20, 0, 5, 'A', 'T', 9},
      {2, "-12.75", "-12.75", 20, -12.75f, 5, 'A', 'T', 9},
      {4, ".5", ".5", 20, -2, .5f, 'A', 'T', 9},
      {3, "l", "L", 20, -2, 5, 'L', ' ', 1},
      {3, "a", "A", 20, -2, 5, 'A', 'T', 1},
      {3, "", "", 20, -2, 5, ' ', 'T', 1},
      {5, "h", "H", 20, -2, 5, 'A', 'H', 1},
      {5, "", "", 20, -2, 5, 'A', ' ', 1},
  };
  // Number columns keep the text as typed and store what it reads as: "1.5.2" stores 1.5, while
  // "-" and "" store 0. Letter columns turn lower case to upper, and a blank type stores ' '. An L
  // resets Sens to ' ' without touching the H/T cell. LongueurMax is 9 for numbers and 1 for
  // letters.
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "colonne " << c.colonne << " texte '" << c.texte << "'");
    // Reopened each round with point 2 as an arc, so every case starts from the same row.
    Ouvre(3);
    etat.PointsContour[2] = {2, 20, -2, 'A', 5, 'T'};
    g.Ouvre();
    Va(2, c.colonne);
    g.Change(c.texte);
    EXPECT_EQ(g.Texte(), c.cellule);
    EXPECT_EQ(g.Cellule(2, c.colonne), c.cellule);
    EXPECT_EQ(P(2).X, c.x);
    EXPECT_EQ(P(2).Z, c.z);
    EXPECT_EQ(P(2).Rayon, c.rayon);
    EXPECT_EQ(P(2).LigneArc, c.ligneArc);
    EXPECT_EQ(P(2).Sens, c.sens);
    EXPECT_EQ(g.LongueurMax(), c.longueur);
    EXPECT_EQ(g.Cellule(2, 5), c.colonne == 5 ? c.cellule : "T");  // a line leaves the H/T cell alone
  }
}

// An erased type stores ' ', not 0, so the recount after inserting still sees three points plus
// the new row.
TEST_F(Grille, LeTypeEffaceNeTerminePasLaListe) {
  Ouvre(3);
  Va(2, 3);
  g.Change("");
  EXPECT_EQ(P(2).LigneArc, ' ');
  g.InsereLigne();  // recounts
  EXPECT_EQ(etat.NbPoints, 4);
}

TEST_F(Grille, AfficherUneCelluleDifferenteEcritSonTexte) {
  Ouvre(3);
  // Showing a cell writes its text back into the point, so the 99 set here is replaced by the 20
  // the cell still shows.
  etat.PointsContour[2].X = 99;  // changed behind the grid's back: the cell still shows 20
  Va(2, 1);
  EXPECT_EQ(g.Texte(), "20");
  EXPECT_EQ(P(2).X, 20.f);
  EXPECT_EQ(g.Etiquette1(), "Point  2");
  EXPECT_EQ(g.Etiquette2(), "Coordonnées en X");
  // An empty number cell stores 0 when shown in place of another text.
  etat.PointsContour[9].Z = 5;
  // Row 9 lies past the list; once shown, its empty Z cell stores 0 over the 5.
  Va(9, 2);
  EXPECT_EQ(g.Texte(), "");
  EXPECT_EQ(P(9).Z, 0.f);
}

TEST_F(Grille, FiltresParColonne) {
  struct Cas {
    int colonne;
    char32_t c;
    bool admis;
  };
  // Number columns take digits, '.', '-' and backspace (8); column 2 refuses 'E', so 1E-05 cannot
  // be typed back, and column 4 refuses a space. Column 3 takes L or A and column 5 takes H or T
  // in either case; carriage return (13) is refused in both columns tried.
  const Cas cas[] = {{1, U'7', true},  {1, U'.', true},  {1, U'-', true},  {1, U'x', false}, {1, U'+', false},
                     {2, U'E', false}, {4, U' ', false}, {3, U'l', true},  {3, U'A', true},  {3, U'H', false},
                     {3, U'1', false}, {5, U'h', true},  {5, U'T', true},  {5, U'L', false}, {5, U'é', false},
                     {1, 8, true},     {3, 8, true},     {5, 8, true},     {2, 13, false},   {3, 13, false}};
  for (const Cas& c : cas)
    EXPECT_EQ(GrilleContour::CaractereAdmis(c.colonne, c.c), c.admis)
        << "colonne " << c.colonne << " code " << static_cast<int>(c.c);
}

// The decimal comma goes into the number columns as the point; the letter columns refuse it.
TEST_F(Grille, VirguleDesColonnesNumeriques) {
  for (int colonne : {1, 2, 4}) {
    EXPECT_EQ(GrilleContour::CaractereEntre(colonne, U','), U'.') << colonne;
    EXPECT_EQ(GrilleContour::CaractereEntre(colonne, U'5'), U'5') << colonne;
  }
  for (int colonne : {3, 5, 0, 6}) {
    // Columns 3 and 5, and 0 and 6 outside the grid, refuse whatever the comma is turned into.
    EXPECT_FALSE(GrilleContour::CaractereAdmis(colonne, GrilleContour::CaractereEntre(colonne, U','))) << colonne;
  }
}

TEST_F(Grille, NavigationAuClavier) {
  struct Cas {
    int ligne, colonne, touche, ligneApres, colonneApres;
  };
  // Down goes to column 1 of the next row and wraps from 50 to 1. Up goes to column 1 of the row
  // above and stays on row 1. Enter moves one column right, wrapping from 5 back to 1. Any other
  // key, here 65, moves nothing.
  const Cas cas[] = {
      {4, 3, kToucheBas, 5, 1},    {50, 2, kToucheBas, 1, 1},     {4, 3, kToucheHaut, 3, 1},
      {1, 4, kToucheHaut, 1, 1},   {4, 2, kToucheEntree, 4, 3},   {7, 5, kToucheEntree, 7, 1},
      {7, 3, 65, 7, 3},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.ligne << "," << c.colonne << " touche " << c.touche);
    Ouvre(5);
    Va(c.ligne, c.colonne);
    g.ToucheEnfoncee(c.touche);
    EXPECT_EQ(g.Ligne(), c.ligneApres);
    EXPECT_EQ(g.Colonne(), c.colonneApres);
    // After any move, the box shows the new cell's text and the label shows its point.
    EXPECT_EQ(g.Texte(), g.Cellule(c.ligneApres, c.colonneApres));
    EXPECT_EQ(g.Etiquette1(), "Point  " + std::to_string(c.ligneApres));
  }
}

TEST_F(Grille, EntreeRangeLeTexteDansLaCellule) {
  Ouvre(2);
  Va(3, 1);
  g.Change("45");
  // Each Enter or Down stores the box in the cell and the point before moving, even on row 3,
  // which lies past the two points.
  g.ToucheEnfoncee(kToucheEntree);
  g.Change("-7.5");
  g.ToucheEnfoncee(kToucheEntree);
  g.Change("l");
  g.ToucheEnfoncee(kToucheBas);
  EXPECT_EQ(g.Cellule(3, 1), "45");
  EXPECT_EQ(g.Cellule(3, 2), "-7.5");
  EXPECT_EQ(g.Cellule(3, 3), "L");
  EXPECT_EQ(P(3).X, 45.f);
  EXPECT_EQ(P(3).Z, -7.5f);
  EXPECT_EQ(P(3).LigneArc, 'L');
  EXPECT_EQ(g.Ligne(), 4);
  // Back on column 1 of row 4, a number column, so the box allows 9 characters again.
  EXPECT_EQ(g.LongueurMax(), 9);
}

TEST_F(Grille, LeClicSeulRenommeLesBoutons) {
  Ouvre(5);
  Va(7, 2);
  EXPECT_EQ(g.LegendeSupprimer(), "&Supprimer ligne 7");
  EXPECT_EQ(g.LegendeInserer(), "&Insérer ligne 7");
  g.ToucheEnfoncee(kToucheBas);
  // Keys, DeplaceGrille and the two row commands move or reshape without renaming the buttons;
  // only a selecting click renames them.
  g.DeplaceGrille(12, 1);
  g.SupprimeLigne();
  g.InsereLigne();
  EXPECT_EQ(g.LegendeSupprimer(), "&Supprimer ligne 7");
  EXPECT_EQ(g.LegendeInserer(), "&Insérer ligne 7");
  // A click that leaves the cell unselected moves nothing, but shows the current cell.
  g.ClicGrille(3, 3, false);
  EXPECT_EQ(g.Ligne(), 12);
  EXPECT_EQ(g.Etiquette1(), "Point  12");
}

TEST_F(Grille, ValidationSurLaColonneLigneArc) {
  struct Cas {
    int ligne, colonne;
    int nombre;  // -1: nothing happens
  };
  // Validation acts only on column 3 and sets the count to the rows above the current one: row 6
  // gives 5, row 3 cuts the list to 2, and row 1 leaves none.
  const Cas cas[] = {{6, 3, 5}, {1, 3, 0}, {3, 3, 2}, {50, 3, 49}, {6, 1, -1}, {6, 2, -1}, {6, 4, -1}, {6, 5, -1}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.ligne << "," << c.colonne);
    Ouvre(5);
    Va(c.ligne, c.colonne);
    const auto n = g.Validation();
    if (c.nombre < 0) {
      EXPECT_FALSE(n.has_value());
      EXPECT_EQ(etat.NbPoints, 5);
    } else {
      EXPECT_EQ(n, c.nombre);
      EXPECT_EQ(etat.NbPoints, c.nombre);
    }
  }
}

TEST_F(Grille, SuppressionDeLigne) {
  Ouvre(5);
  Va(2, 2);
  g.SupprimeLigne();
  EXPECT_EQ(etat.NbPoints, 4);
  // Points 3 to 5 move up one slot but keep their old NumPoint.
  for (int k = 2; k <= 4; ++k) {
    EXPECT_EQ(P(k).X, 10.f * static_cast<float>(k + 1));
    EXPECT_EQ(P(k).NumPoint, k + 1);
    EXPECT_EQ(g.Cellule(k, 1), std::to_string(10 * (k + 1)));
  }
  EXPECT_EQ(P(5).LigneArc, 0);
  EXPECT_EQ(P(5).X, 0.f);
  for (int c = 1; c <= 5; ++c) EXPECT_EQ(g.Cellule(5, c), "");
  // The current cell stays where it was and now shows the row that followed it.
  EXPECT_EQ(g.Ligne(), 2);
  EXPECT_EQ(g.Cellule(2, 2), "-3");
  EXPECT_EQ(g.Texte(), "-2");  // the box is shown again by the next key only
}

// On a row past the list, deleting only empties the current cell: the other cell typed on row 8
// stays, and no point moves.
TEST_F(Grille, SuppressionSousLeDernierPoint) {
  Ouvre(5);
  Va(8, 1);
  g.Change("12");
  Va(8, 2);
  g.Change("3");
  const TableauPoints avant = etat.PointsContour;
  g.SupprimeLigne();
  EXPECT_EQ(g.Cellule(8, 2), "");
  EXPECT_EQ(g.Cellule(8, 1), "12");
  EXPECT_EQ(etat.NbPoints, 5);
  for (int k = 1; k <= 51; ++k) EXPECT_EQ(P(k).X, avant[static_cast<std::size_t>(k)].X) << k;
}

// On a full list the last slot is cleared after the shift, so point 50 and row 50 come back empty.
TEST_F(Grille, SuppressionSurUnContourPlein) {
  Ouvre(50);
  Va(10, 1);
  g.SupprimeLigne();
  EXPECT_EQ(etat.NbPoints, 49);
  EXPECT_EQ(P(10).X, 110.f);
  EXPECT_EQ(P(49).X, 500.f);
  EXPECT_EQ(P(50).LigneArc, 0);
  EXPECT_EQ(P(51).LigneArc, 0);
  for (int c = 1; c <= 5; ++c) EXPECT_EQ(g.Cellule(50, c), "");
  EXPECT_EQ(g.Cellule(49, 1), "500");
}

TEST_F(Grille, InsertionDeLigne) {
  Ouvre(5);
  // Inserting empties the current row and shifts the rows below it down by one; the new slot holds
  // a copy of the point it displaced until something is typed into it.
  Va(2, 4);
  EXPECT_TRUE(g.InsereLigne());
  EXPECT_EQ(etat.NbPoints, 6);
  for (int c = 1; c <= 5; ++c) EXPECT_EQ(g.Cellule(2, c), "");
  for (int k = 3; k <= 6; ++k) EXPECT_EQ(g.Cellule(k, 1), std::to_string(10 * (k - 1)));
  EXPECT_EQ(P(2).X, 20.f);  // a copy of the point that now follows it
  EXPECT_EQ(P(3).X, 20.f);
  EXPECT_EQ(P(6).X, 50.f);
  EXPECT_EQ(P(7).LigneArc, 0);
  // Typing into the new row stores its own values.
  Va(2, 1);
  g.Change("15");
  EXPECT_EQ(P(2).X, 15.f);
  EXPECT_EQ(P(3).X, 20.f);
}

// Below the list, inserting only empties the current cell, still reports success and moves no
// point.
TEST_F(Grille, InsertionSousLeDernierPoint) {
  Ouvre(5);
  Va(9, 1);
  g.Change("7");
  const TableauPoints avant = etat.PointsContour;
  EXPECT_TRUE(g.InsereLigne());
  EXPECT_EQ(g.Cellule(9, 1), "");
  EXPECT_EQ(etat.NbPoints, 5);
  for (int k = 1; k <= 51; ++k) EXPECT_EQ(P(k).X, avant[static_cast<std::size_t>(k)].X) << k;
}

TEST_F(Grille, InsertionJusquAuContourPlein) {
  // 49 points plus one fills the list, and point 50 is the old point 49, with X 490.
  Ouvre(49);
  Va(1, 1);
  EXPECT_TRUE(g.InsereLigne());
  EXPECT_EQ(etat.NbPoints, 50);
  EXPECT_EQ(P(50).X, 490.f);
  EXPECT_EQ(P(51).LigneArc, 0);
  EXPECT_EQ(g.Cellule(50, 1), "490");

  // Full: refused, nothing moves.
  const TableauPoints avant = etat.PointsContour;
  Va(3, 2);
  EXPECT_FALSE(g.InsereLigne());
  EXPECT_EQ(etat.NbPoints, 50);
  EXPECT_EQ(g.Cellule(3, 1), "20");
  for (int k = 1; k <= 51; ++k) {
    EXPECT_EQ(P(k).X, avant[static_cast<std::size_t>(k)].X) << k;
    EXPECT_EQ(P(k).LigneArc, avant[static_cast<std::size_t>(k)].LigneArc) << k;
  }
}

// Type 21 leaves column 4 without a header and column 5 without a label, yet the radius cell still
// shows 0.
TEST_F(Grille, TrouDeType21MontreRayonEtSens) {
  Ouvre(2, 21);
  EXPECT_EQ(g.Cellule(1, 4), "0");
  EXPECT_EQ(g.Cellule(0, 4), "");
  Va(1, 5);
  EXPECT_EQ(g.Etiquette2(), "");
}

}  // namespace
}  // namespace quelor

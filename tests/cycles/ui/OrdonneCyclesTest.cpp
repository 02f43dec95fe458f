/*
 * Tests the dialog that sets the machining order of the project's cycles. The fixture names the
 * project file ARBRE.QLR and registers cycles 2, 5 and 9, so the grid's first three rows hold
 * cycles. Each test scripts clicks on the grid and on its buttons inside Puis, calls Ouvre, and
 * then checks the files written (ARBRE.ORD, SEQUENCE.ORD, ARBRE.QLR) and the fields NbCyclesOrdre
 * and Annulation. The helpers take rows counted from 1 and turn them into the table's rows counted
 * from 0.
 */
#include "cycles/ui/OrdonneCycles.h"

#include <QHeaderView>
#include <QTableWidget>
#include <filesystem>

#include "cycles/ui/AppuiCycles.h"

namespace quelor {
namespace {

using test::Clique;

// Each helper looks up the grid by its object name on every call rather than keeping a pointer.
QTableWidget* Grille(QDialog& d) { return d.findChild<QTableWidget*>(QStringLiteral("Grille1")); }
// Row 1..24 and column 0..4 as the order grid counts them.
QString Cellule(QDialog& d, int ligne, int colonne) { return Grille(d)->item(ligne - 1, colonne)->text(); }
// Scrolls to the item before taking its rectangle, because an off-screen row's rectangle lies
// outside the viewport and a click there would miss it.
QPoint Centre(QDialog& d, int ligne, int colonne) {
  QTableWidget* g = Grille(d);
  QTableWidgetItem* item = g->item(ligne - 1, colonne);
  g->scrollToItem(item);
  return g->visualItemRect(item).center();
}
void CliqueLigne(QDialog& d, int ligne, int colonne = 2) {
  QTest::mouseClick(Grille(d)->viewport(), Qt::LeftButton, {}, Centre(d, ligne, colonne));
}
// The press and release of the first click, then the second one.
void DoubleClic(QDialog& d, int ligne, int colonne = 2) {
  const QPoint p = Centre(d, ligne, colonne);
  QTest::mouseClick(Grille(d)->viewport(), Qt::LeftButton, {}, p);
  QTest::mouseDClick(Grille(d)->viewport(), Qt::LeftButton, {}, p);
}
// Reads the "Ordre" column of rows 1 to lignes; a row without a cycle gives an empty string.
QStringList Ordres(QDialog& d, int lignes) {
  QStringList t;
  for (int i = 1; i <= lignes; ++i) t << Cellule(d, i, 0);
  return t;
}

// Builds the expected SEQUENCE.ORD: one CRLF-ended number per given position, then "0" lines up to
// 24 rows; Sequence({2, 3, 1}) gives "2\r\n3\r\n1\r\n" followed by 21 "0\r\n" lines.
std::string Sequence(std::initializer_list<int> debut) {
  std::string s;
  int n = 0;
  for (int p : debut) {
    s += std::to_string(p) + "\r\n";
    ++n;
  }
  for (; n < 24; ++n) s += "0\r\n";
  return s;
}

class Ordonnancement : public test::CycleUi {
 protected:
  // The base setup runs first; the three cycles then fill rows 1 to 3 as 2, 5 and 9.
  void SetUp() override {
    CycleUi::SetUp();
    etat.projet.FichierProjet = "ARBRE.QLR";
    Cycles({2, 5, 9});
  }
  void Ouvre() { OrdonneCycles(ctx); }
};

TEST_F(Ordonnancement, TroisCyclesDansLOrdreChoisi) {
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmord");
    EXPECT_EQ(d.windowTitle(), "Ordonnancement des opérations d'usinage");
    QTableWidget* g = Grille(d);
    EXPECT_EQ(g->rowCount(), 24);
    QStringList entetes;
    for (int c = 0; c < 5; ++c) entetes << g->horizontalHeaderItem(c)->text();
    EXPECT_EQ(entetes, (QStringList{"Ordre", "N°Cyc", "Opérations d'usinage", "N°Out", "N°Cor"}));
    // Before any selection the cycle rows show 0, and the fourth row, which has no cycle, shows
    // nothing.
    EXPECT_EQ(Ordres(d, 4), (QStringList{"0", "0", "0", ""}));
    EXPECT_EQ(Cellule(d, 3, 1), "9");
    EXPECT_EQ(Cellule(d, 4, 1), "");
    // The first "Ordre" cell is current and highlighted as the window opens.
    EXPECT_EQ(g->currentRow(), 0);
    EXPECT_EQ(g->currentColumn(), 0);
    EXPECT_TRUE(g->item(0, 0)->isSelected());

    // Row 3 (cycle 9) is taken first and gets 1, row 1 by double click gets 2, and row 2 gets 3
    // even when clicked in its last column.
    CliqueLigne(d, 3);
    Clique(d, "Commande4");
    EXPECT_EQ(g->currentColumn(), 0);
    DoubleClic(d, 1);
    CliqueLigne(d, 2, 4);
    Clique(d, "Commande4");
    EXPECT_EQ(Ordres(d, 4), (QStringList{"2", "3", "1", ""}));
    // Selecting again, or an empty row, changes nothing.
    Clique(d, "Commande4");
    DoubleClic(d, 5);
    EXPECT_EQ(Ordres(d, 5), (QStringList{"2", "3", "1", "", ""}));
    Clique(d, "Commande1");
  });
  Ouvre();
  // ARBRE.ORD lists the cycle numbers in the chosen order: 9, then 2, then 5.
  EXPECT_EQ(Fichier("ARBRE.ORD"), "9\r\n2\r\n5\r\n");
  EXPECT_EQ(Fichier("SEQUENCE.ORD"), Sequence({2, 3, 1}));
  EXPECT_NE(Fichier("ARBRE.QLR").find("\r\n0,3,"), std::string::npos);
  EXPECT_EQ(etat.projet.NbCyclesOrdre, 3);
  EXPECT_EQ(etat.Annulation, 0);
}

// The positions of the last validation come back; a double click deselects, the freed position
// goes to the next selection; "Tout désélectionner" empties everything.
TEST_F(Ordonnancement, ReprendLaSequence) {
  test::Ecrit(dossier / "SEQUENCE.ORD", Sequence({1, 2, 3}));
  Puis([&](QDialog& d) {
    EXPECT_EQ(Ordres(d, 3), (QStringList{"1", "2", "3"}));
    DoubleClic(d, 2);
    EXPECT_EQ(Ordres(d, 3), (QStringList{"1", "0", "3"}));
    CliqueLigne(d, 1);
    Clique(d, "Commande5");
    Clique(d, "Commande4");
    Clique(d, "Commande5");
    // Positions 1 and 2 are both free at this point, and row 2 receives 1.
    DoubleClic(d, 2);
    EXPECT_EQ(Ordres(d, 3), (QStringList{"0", "1", "3"}));
    Clique(d, "Command1");
    EXPECT_EQ(Ordres(d, 4), (QStringList{"0", "0", "0", ""}));
    EXPECT_EQ(Grille(d)->currentRow(), 0);
    Clique(d, "Commande1");
  });
  Ouvre();
  // With nothing selected, ARBRE.ORD is empty and every SEQUENCE.ORD row is 0.
  EXPECT_EQ(Fichier("ARBRE.ORD"), "");
  EXPECT_EQ(Fichier("SEQUENCE.ORD"), Sequence({}));
  EXPECT_EQ(etat.projet.NbCyclesOrdre, 0);
}

TEST_F(Ordonnancement, AnnulerNEcritRien) {
  etat.projet.NbCyclesOrdre = 2;
  Puis([&](QDialog& d) {
    DoubleClic(d, 1);
    Clique(d, "Commande2");
  });
  Ouvre();
  EXPECT_EQ(etat.Annulation, 1);
  EXPECT_EQ(etat.projet.NbCyclesOrdre, 2);
  for (const char* nom : {"ARBRE.ORD", "SEQUENCE.ORD", "ARBRE.QLR"}) EXPECT_FALSE(Present(nom)) << nom;

  // A chain already cancelled shows nothing and clears the flag.
  Ouvre();
  EXPECT_EQ(etat.Annulation, 0);
  EXPECT_EQ(plateforme.dialoguesVus.size(), 1u);

  // The close box writes nothing either, and leaves the flag.
  Ouvre();
  EXPECT_EQ(etat.Annulation, 0);
  EXPECT_FALSE(Present("ARBRE.ORD"));
}

TEST_F(Ordonnancement, OrdreImpossibleAEcrireVautAnnulation) {
  // A directory named ARBRE.ORD makes the write of that file fail.
  std::filesystem::create_directory(dossier / "ARBRE.ORD");
  Puis([&](QDialog& d) {
    DoubleClic(d, 1);
    Clique(d, "Commande1");
    EXPECT_FALSE(d.isVisible());
  });
  Ouvre();
  // The failed write counts as a cancel: one "Erreur" message, the count stays 0 and ARBRE.QLR is
  // not written.
  EXPECT_EQ(etat.Annulation, 1);
  EXPECT_EQ(etat.projet.NbCyclesOrdre, 0);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(plateforme.hote.messages[0].titre, "Erreur");
  EXPECT_FALSE(Present("ARBRE.QLR"));
}

TEST_F(Ordonnancement, Aide) {
  Puis([&](QDialog& d) {
    Clique(d, "Commande3");
    EXPECT_TRUE(d.isVisible());
    // None of the six buttons is default or auto-default, so Enter in the dialog presses none of
    // them.
    for (const char* nom : {"Commande1", "Commande2", "Commande3", "Commande4", "Commande5", "Command1"}) {
      auto* b = test::W<QPushButton>(d, nom);
      EXPECT_FALSE(b->autoDefault() || b->isDefault()) << nom;
    }
  });
  Ouvre();
  ASSERT_EQ(plateforme.hote.messages.size(), 1u);
  const test::MessageVu& m = plateforme.hote.messages[0];
  EXPECT_EQ(m.titre, "Aide sur la séléction des cycles");
  EXPECT_EQ(m.icone, Icone::Information);
  EXPECT_EQ(m.texte,
            "SELECTION - DESELECTION D'UN CYCLE\rSélection d'un cycle d'usinage :\r"
            "Cliquer sur la ligne au cycle désiré, puis cliquer sur le bouton  < Sélectionner >\r"
            "La sélection est possible avec un double clic sur la ligne du cycle.\r"
            "Déselection d'un cycle d'usinage :\r"
            "Valider la ligne du cycle dans la grille puis appuyer sur le bouton < Désélectionner >.\r"
            "La désélection d'un cycle est aussi possible avec un double clic de la souris.");
}

}  // namespace
}  // namespace quelor

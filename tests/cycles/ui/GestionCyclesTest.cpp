/*
 * Drives the cycle list window frmcyc that GestionCycles opens, and the dialog chains it starts
 * for a stored cycle. Stocke writes a cycle's DEF, its CYC when the type has one, and two-point
 * finished and raw contours. Liste queues an answer for the list window that first checks its
 * name; Modifie selects a row and presses Command1 so that the stored cycle's chain follows.
 * Handlers queued with Puis answer the windows in the order they open, and Fenetres, Messages and
 * the files are checked after GestionCycles returns. Recommence empties the queue, the seen
 * windows and the messages between runs inside one test.
 */
#include "cycles/ui/GestionCycles.h"

#include <QAction>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTableWidget>
#include <algorithm>
#include <filesystem>

#include "app/ui/Feuille1.h"
#include "cycles/CreationCycle.h"
#include "cycles/ui/AppuiCycles.h"
#include "project/FichiersCycle.h"
#include "support/Contour.h"

namespace quelor {
namespace {

using test::Clique;
using test::Texte;

QTableWidget* Grille(QDialog& d) { return d.findChild<QTableWidget*>(QStringLiteral("Grid1")); }
// Rows 1..24 and columns 0..5 as the list counts them.
QString Cellule(QDialog& d, int ligne, int colonne) { return Grille(d)->item(ligne - 1, colonne)->text(); }
void CliqueCellule(QDialog& d, int ligne, int colonne) {
  QTableWidget* g = Grille(d);
  QTableWidgetItem* item = g->item(ligne - 1, colonne);
  // Scrolls first so the cell is inside the viewport; for a row below the visible part the
  // rectangle clicked would otherwise lie off screen.
  g->scrollToItem(item);
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(item).center());
}
QString Legende(QDialog& d, const char* bouton) { return test::W<QPushButton>(d, bouton)->text(); }

using Noms = std::vector<std::string>;

class Gestion : public test::CycleUi {
 protected:
  void SetUp() override {
    CycleUi::SetUp();
    Projet& p = etat.projet;
    p.FichierProjet = "Arbre.QLR";
    p.FichierProg = "arbre.iso";
    p.NumProg = 100;
    p.CommentaireProg = "Arbre de sortie";
    // The list labels show these project fields, the file names in upper case, as ListeEtBoutons
    // checks.
    p.FichierConfig = "tour.fct";
  }
  // A stored cycle of that number and type, its approach X at 61.5, with its parameter file and,
  // for the contour types, a finished and a raw contour.
  void Stocke(std::int16_t n, std::int16_t type) {
    CycleCourant c;
    c.NumCycle = n;
    c.TypeCycle = type;
    c.DesignationCycle = "Cycle " + std::to_string(type);
    c.NomOutil = "Outil " + std::to_string(n);
    // NumOutil n + 10 and NumCorrecteur n + 20 let the tests tell the columns apart: cycle 3 gives
    // 13 and 23.
    c.NumOutil = static_cast<std::int16_t>(n + 10);
    c.NumCorrecteur = static_cast<std::int16_t>(n + 20);
    c.CommentaireOperation = "Operation " + std::to_string(n);
    c.XApproche = 61.5f;
    c.TypeEbauche = "A";
    c.DiamOutil = 10;
    c.AvanceTour = 1.5f;
    const std::string base = "CYCLE" + std::to_string(n);
    test::Ecrit(dossier / (base + ".DEF"), TexteCycleDEF(c));
    // Only types for which TypeAvecCYC holds get a CYC file.
    if (TypeAvecCYC(type)) test::Ecrit(dossier / (base + ".CYC"), TexteCycleCYC(c, type));
    // Point 2, at X 40, is what the chain test reads on the contour grid's second row.
    const std::string contour = test::Enregistrement(1, 30, -20, 'L') + test::Enregistrement(2, 40, -25, 'L');
    test::Ecrit(dossier / (base + ".PTF"), contour);
    test::Ecrit(dossier / (base + ".PTB"), contour);
  }
  Noms Fenetres() {
    Noms noms;
    for (const QString& nom : plateforme.dialoguesVus) noms.push_back(nom.toStdString());
    return noms;
  }
  void Recommence() {
    // Clears the queued answers too, so a leftover handler cannot answer a window of the next run.
    plateforme.dialogues.clear();
    plateforme.dialoguesVus.clear();
    plateforme.hote.messages.clear();
  }
  // The list window, answered by `f`.
  void Liste(std::function<void(QDialog&)> f) {
    Puis([f = std::move(f)](QDialog& d) {
      EXPECT_EQ(d.objectName(), "frmcyc");
      f(d);
    });
  }
  // Modifies the cycle on `ligne` from the list window.
  void Modifie(int ligne) {
    Liste([ligne](QDialog& d) {
      CliqueCellule(d, ligne, 3);
      Clique(d, "Command1");
      // Command1 hides the list before the chain starts.
      EXPECT_FALSE(d.isVisible());
    });
  }
};

TEST_F(Gestion, ListeEtBoutonsDeLigne) {
  Stocke(1, 7);
  Stocke(3, 9);
  Stocke(10, 1);
  // A comment of 40 characters shows its first 37, a tool name of 25 its first 20.
  etat.cycle.NumCycle = 10;
  etat.cycle.TypeCycle = 1;
  etat.cycle.CommentaireOperation = std::string(37, 'c') + "xyz";
  etat.cycle.NomOutil = std::string(20, 'o') + "12345";
  etat.cycle.DesignationCycle = "  Ebauche";
  SauveCycleDEF(etat, plateforme);
  Liste([](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Gestion des cycles d'usinage");
    EXPECT_EQ(Texte(d, "Label2"), "ARBRE.QLR");
    EXPECT_EQ(Texte(d, "Label4"), "ARBRE.ISO");
    EXPECT_EQ(Texte(d, "Label9"), "100");
    EXPECT_EQ(Texte(d, "Label5"), "Arbre de sortie");
    EXPECT_EQ(Texte(d, "Label7"), "TOUR.FCT");
    EXPECT_EQ(Texte(d, "Label11"), "Pas de groupe de matière sélectionné");
    QStringList entetes;
    for (int c = 0; c < 6; ++c) entetes << Grille(d)->horizontalHeaderItem(c)->text();
    EXPECT_EQ(entetes, (QStringList{"N°Cyc", "N°Out", "N°Cor", "Désignation du cycle", "Commentaire opération",
                                    "Nom Outil"}));
    // Rows follow the cycle numbers 1, 3 and 10 with no gap for the missing 2, and the fourth row
    // is empty.
    EXPECT_EQ((QStringList{Cellule(d, 1, 0), Cellule(d, 2, 0), Cellule(d, 3, 0), Cellule(d, 4, 0)}),
              (QStringList{"1", "3", "10", ""}));
    EXPECT_EQ(Cellule(d, 2, 1), "13");
    EXPECT_EQ(Cellule(d, 2, 2), "23");
    // Leading blanks go; the list's fixed widths stay.
    EXPECT_EQ(Cellule(d, 3, 3), QStringLiteral("Ebauche").leftJustified(35));
    EXPECT_EQ(Cellule(d, 3, 4), QString(37, QLatin1Char('c')));
    EXPECT_EQ(Cellule(d, 3, 5), QString(20, QLatin1Char('o')));
    EXPECT_EQ(Legende(d, "Command1"), "&Modifier le cycle N°1");
    EXPECT_EQ(Legende(d, "Command2"), "&Supprimer le cycle N°1");
    // Column 1 is current when the list opens, so the buttons name row 1's cycle.
    EXPECT_EQ(Grille(d)->currentColumn(), 1);

    CliqueCellule(d, 3, 4);
    EXPECT_EQ(Legende(d, "Command1"), "&Modifier le cycle N°10");
    EXPECT_EQ(Legende(d, "Command2"), "&Supprimer le cycle N°10");
    // A row without a cycle keeps the captions; the row numbers are never the current cell.
    CliqueCellule(d, 6, 2);
    EXPECT_EQ(Legende(d, "Command1"), "&Modifier le cycle N°10");
    CliqueCellule(d, 2, 1);
    QTest::keyClick(Grille(d), Qt::Key_Left);
    EXPECT_EQ(Grille(d)->currentColumn(), 1);
    EXPECT_EQ(Legende(d, "Command2"), "&Supprimer le cycle N°3");
    // No button is default or autoDefault, so none is pressed by Enter on its own.
    for (auto* b : d.findChildren<QPushButton*>()) EXPECT_FALSE(b->autoDefault() || b->isDefault());
    // Command4 closes the list and ends GestionCycles with no other window.
    Clique(d, "Command4");
    EXPECT_FALSE(d.isVisible());
  });
  GestionCycles(ctx);
  EXPECT_EQ(Fenetres(), Noms{"frmcyc"});
}

// Every designation a cycle can be given shows whole in the list, as the list holds it (its first
// 37 characters), and the grid shows every column.
TEST_F(Gestion, DesignationsEntieres) {
  std::vector<std::string> designations = DesignationsDesCycles();
  std::sort(designations.begin(), designations.end());
  // Sorting and unique drop repeated designations so that each one is checked once.
  designations.erase(std::unique(designations.begin(), designations.end()), designations.end());
  ASSERT_GT(designations.size(), 24u);
  // One list per batch of 24; more than 24 designations makes the loop run at least twice.
  for (std::size_t debut = 0; debut < designations.size(); debut += 24) {
    const std::size_t fin = std::min(designations.size(), debut + 24);
    // The folder is emptied first so that the previous batch's files do not show.
    for (const auto& f : std::filesystem::directory_iterator(dossier.Chemin())) std::filesystem::remove(f.path());
    for (std::size_t k = debut; k < fin; ++k) {
      CycleCourant c;
      // Numbers restart at 1 in each batch: with 30 designations, the second batch stores
      // designations 24 to 29 as cycles 1 to 6.
      c.NumCycle = static_cast<std::int16_t>(k - debut + 1);
      c.TypeCycle = 7;
      c.DesignationCycle = designations[k];
      test::Ecrit(dossier / ("CYCLE" + std::to_string(c.NumCycle) + ".DEF"), TexteCycleDEF(c));
    }
    Recommence();
    Liste([&](QDialog& d) {
      QTableWidget* g = Grille(d);
      std::vector<std::string> coupees;
      for (std::size_t k = debut; k < fin; ++k) {
        const int ligne = static_cast<int>(k - debut);
        const QString montree = g->item(ligne, 3)->text();
        EXPECT_EQ(montree.trimmed(), Q(designations[k]).left(37).trimmed());
        // The grid line takes one pixel of the column.
        if (g->sizeHintForIndex(g->model()->index(ligne, 3)).width() > g->columnWidth(3) - (g->showGrid() ? 1 : 0))
          coupees.push_back(designations[k]);
      }
      EXPECT_EQ(coupees, std::vector<std::string>{});
      // The whole header fits in the viewport, so no column is out of view.
      EXPECT_LE(g->horizontalHeader()->length(), g->viewport()->width());
      Clique(d, "Command4");
    });
    GestionCycles(ctx);
    EXPECT_EQ(Fenetres(), Noms{"frmcyc"});
  }
}

TEST_F(Gestion, ListeVide) {
  Liste([&](QDialog& d) {
    // With no cycle the captions end after N° with no number.
    EXPECT_EQ(Legende(d, "Command1"), "&Modifier le cycle N°");
    EXPECT_EQ(Legende(d, "Command2"), "&Supprimer le cycle N°");
    EXPECT_EQ(Cellule(d, 1, 0), "");
    // The row buttons do nothing without a cycle.
    for (const char* b : {"Command1", "Command2", "Command5"}) Clique(d, b);
    EXPECT_TRUE(d.isVisible());
  });
  // An OK answer is queued; the empty Messages then shows that no confirmation was asked.
  plateforme.hote.reponses = {kRepOK};
  GestionCycles(ctx);
  EXPECT_EQ(Fenetres(), Noms{"frmcyc"});
  EXPECT_TRUE(Messages().empty());
}

// The threading cycle again: the common dialog with the stored values, then the second threading
// dialog only; "&Annuler" in the common dialog ends everything with both files unchanged.
TEST_F(Gestion, ModifierUnFiletage) {
  Stocke(2, 2);
  const std::string def = Fichier("CYCLE2.DEF"), cyc = Fichier("CYCLE2.CYC");
  // Both flags start at 1; the frmparam handler already finds them at 0.
  etat.Annulation = 1;
  etat.Abandon = 1;
  Modifie(1);
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmparam");
    EXPECT_EQ(etat.Annulation, 0);
    EXPECT_EQ(etat.Abandon, 0);
    EXPECT_EQ(Texte(d, "Texte4"), "61.5");
    // Commande2 cancels the common dialog; both files are then compared with the copies taken
    // before.
    Clique(d, "Commande2");
  });
  GestionCycles(ctx);
  EXPECT_EQ(Fenetres(), (Noms{"frmcyc", "frmparam"}));
  EXPECT_EQ(etat.Annulation, 0);
  EXPECT_EQ(Fichier("CYCLE2.DEF"), def);
  EXPECT_EQ(Fichier("CYCLE2.CYC"), cyc);

  Recommence();
  Modifie(1);
  Puis([](QDialog& d) {
    // 62 replaces the approach X 61.5 that Stocke wrote.
    test::Remplace(d, "Texte4", "62");
    Clique(d, "Commande1");
  });
  Puis([](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmfilet2");
    Clique(d, "Commande1");
  });
  GestionCycles(ctx);
  EXPECT_EQ(Fenetres(), (Noms{"frmcyc", "frmparam", "frmfilet2"}));
  EXPECT_NE(Fichier("CYCLE2.DEF").find(",62,"), std::string::npos);
  // etat.cycle keeps the number of the modified cycle.
  EXPECT_EQ(etat.cycle.NumCycle, 2);
}

// Each type's chain, every window closed by its close box (which goes on with the chain).
struct CasChaine {
  std::int16_t type;
  // Windows expected after frmcyc, in order; empty when the chain opens none.
  Noms fenetres;
  const char* grille;  // caption of the point grid, when the chain shows it
};

TEST_F(Gestion, ChaineDeChaqueType) {
  // Types 11 and 14 open frmbute without the common dialog, and type 15 opens nothing after the
  // list.
  const CasChaine cas[] = {
      {1, {"frmparam", "frmcyceb", "frmchoixcnt", "frmbrut"}, nullptr},
      {13, {"frmparam", "frmcyceb", "frmchoixcnt"}, nullptr},
      {12, {"frmparam", "frmebp", "frmchoixcnt", "frmbrut"}, nullptr},
      {3, {"frmparam", "frmpoche", "frmchoixcnt"}, nullptr},
      {2, {"frmparam", "frmfilet2"}, nullptr},
      {4, {"frmparam", "frmdefon"}, nullptr},
      {6, {"frmparam", "frmper"}, nullptr},
      {7, {"frmparam", "frmchoixcnt"}, nullptr},
      {8, {"frmparam", "frmcnt"}, "Saisie du contour fini du Cycle 8"},
      {10, {"frmparam", "frmper2"}, nullptr},
      {11, {"frmbute"}, nullptr},
      {14, {"frmbute"}, nullptr},
      {30, {"frmparam", "frmper2", "frmcnt"},
       "Saisie du contour Coordonnées des pointages/perçages en degr‚s du Cycle 30"},
      {22, {"frmparam", "frmper", "frmcnt"}, "Saisie du contour Coordonnées des perçages en degrés du Cycle 22"},
      {23, {"frmparam", "frmper2", "frmcnt"}, "Saisie du contour Coordonnées des taraudages en degrés du Cycle 23"},
      {40, {"frmparam", "frmchoixcnt", "frmFrAx"}, nullptr},
      {42, {"frmparam", "frmchoixcnt", "frmangl"}, nullptr},
      {15, {}, nullptr},
  };
  for (const CasChaine& c : cas) {
    SCOPED_TRACE(c.type);
    // Emptied before each case so that cycles of the previous type do not appear.
    for (const auto& e : std::filesystem::directory_iterator(dossier.Chemin())) std::filesystem::remove(e.path());
    Recommence();
    Stocke(1, c.type);
    // With cycles 1 and 4, the list's second row is cycle 4, which Modifie(2) picks.
    Stocke(4, c.type);
    // The parameter file as an older writer left it: the chains that end by rewriting it show.
    const bool reecrit = c.type == 10 || c.type == 30 || c.type == 23 || c.type == 40 || c.type == 42;
    // A leading blank is prepended; for these five types the file must later start with something
    // else, which only a rewrite can do.
    if (reecrit) test::Ecrit(dossier / "CYCLE4.CYC", " " + Fichier("CYCLE4.CYC"));
    Modifie(2);
    for (const std::string& nom : c.fenetres) {
      // nom is captured by value, as a copy, because the handlers run later inside GestionCycles.
      Puis([&, nom](QDialog& d) {
        EXPECT_EQ(d.objectName().toStdString(), nom);
        if (nom == "frmparam") {
          // 61.5 is the approach X that Stocke stored.
          EXPECT_EQ(Texte(d, "Texte4"), "61.5");
        }
        if (nom == "frmcnt") {
          EXPECT_EQ(d.windowTitle().toStdString(), c.grille);
          // The stored points are there.
          EXPECT_EQ(d.findChild<QTableWidget*>(QStringLiteral("Grille1"))->item(1, 0)->text(), "40");
        }
      });
    }
    GestionCycles(ctx);
    Noms vus = {"frmcyc"};
    vus.insert(vus.end(), c.fenetres.begin(), c.fenetres.end());
    EXPECT_EQ(Fenetres(), vus);
    // No message for any type, since all the stored files are found.
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(etat.Annulation, 0);
    // etat.cycle ends on cycle 4 for every type, frmbute and the empty chain included.
    EXPECT_EQ(etat.cycle.NumCycle, 4);
    if (reecrit) {
      EXPECT_NE(Fichier("CYCLE4.CYC").front(), ' ');
    }
  }
}

// A cancelled contour source stops the chain at once: no raw stock after it.
TEST_F(Gestion, AnnulerLaSourceDuContour) {
  Stocke(1, 1);
  Modifie(1);
  // The common dialog and then frmcyceb are validated with their values.
  Puis([](QDialog& d) { Clique(d, "Commande1"); });
  Puis([](QDialog& d) { Clique(d, "Commande1"); });
  Puis([](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmchoixcnt");
    // Commande2 in the contour source ends the chain before frmbrut.
    Clique(d, "Commande2");
  });
  GestionCycles(ctx);
  EXPECT_EQ(Fenetres(), (Noms{"frmcyc", "frmparam", "frmcyceb", "frmchoixcnt"}));
  EXPECT_EQ(etat.Annulation, 0);
}

TEST_F(Gestion, FichiersManquants) {
  Stocke(1, 1);
  Stocke(2, 8);
  // Type 1's CYC and type 8's finished contour are removed.
  std::filesystem::remove(dossier / "CYCLE1.CYC");
  std::filesystem::remove(dossier / "CYCLE2.PTF");
  Modifie(1);
  GestionCycles(ctx);
  // The missing CYC is reported, yet the chain still runs through all four windows.
  EXPECT_EQ(Fenetres(), (Noms{"frmcyc", "frmparam", "frmcyceb", "frmchoixcnt", "frmbrut"}));
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages()[0], "Fichier de définition du cycle non trouvé !CYCLE1.CYC");

  Recommence();
  Modifie(2);
  GestionCycles(ctx);
  EXPECT_EQ(Fenetres(), (Noms{"frmcyc", "frmparam", "frmcnt"}));
  EXPECT_EQ(Messages(), std::vector<std::string>{"Contour non trouvé !"});
  // The missing-contour message carries no icon.
  EXPECT_EQ(plateforme.hote.messages[0].icone, Icone::Aucune);

  // The definition deleted behind the list's back.
  Recommence();
  Liste([&](QDialog& d) {
    // Removed inside the list handler, after the list has read the folder, so the row still shows
    // cycle 2.
    std::filesystem::remove(dossier / "CYCLE2.DEF");
    CliqueCellule(d, 2, 3);
    Clique(d, "Command1");
  });
  GestionCycles(ctx);
  EXPECT_EQ(Fenetres(), Noms{"frmcyc"});
  // The message names the full path and no chain window opens.
  EXPECT_EQ(Messages(), std::vector<std::string>{"Fichier " + (dossier / "CYCLE2.DEF") + " non trouvé !"});
}

TEST_F(Gestion, Supprimer) {
  Stocke(1, 7);
  Stocke(3, 7);
  plateforme.hote.reponses = {kRepAnnuler};
  Liste([](QDialog& d) {
    // Row 2, column 1, selects cycle 3.
    CliqueCellule(d, 2, 1);
    Clique(d, "Command2");
    // The list closes after the question, whatever the answer.
    EXPECT_FALSE(d.isVisible());
  });
  GestionCycles(ctx);
  // The Cancel answer gives a single confirmation and keeps cycle 3.
  ASSERT_EQ(plateforme.hote.messages.size(), 1u);
  EXPECT_EQ(plateforme.hote.messages[0].titre, "Suppression d'un cycle");
  EXPECT_TRUE(Present("CYCLE3.DEF"));

  Recommence();
  plateforme.hote.reponses = {kRepOK};
  Liste([](QDialog& d) {
    CliqueCellule(d, 2, 1);
    Clique(d, "Command2");
  });
  GestionCycles(ctx);
  // With OK, both the DEF and the PTF of cycle 3 are removed, and cycle 1 stays.
  EXPECT_FALSE(Present("CYCLE3.DEF"));
  EXPECT_FALSE(Present("CYCLE3.PTF"));
  EXPECT_TRUE(Present("CYCLE1.DEF"));
}

// The tool image window gets the cycle's definition just read; the list stays open.
TEST_F(Gestion, AffecterUnOutil) {
  Stocke(1, 7);
  Stocke(5, 3);
  Liste([&](QDialog& d) {
    CliqueCellule(d, 2, 5);
    // Set beforehand to show that Command5 reads the DEF again instead of keeping etat.cycle as it
    // was.
    etat.cycle.DesignationCycle = "autre";
    Clique(d, "Command5");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(etat.CheminFichier, dossier / "CYCLE5.DEF");
    // Cycle 3 is the designation Stocke gives to type 3.
    EXPECT_EQ(etat.cycle.DesignationCycle, "Cycle 3");
    EXPECT_EQ(etat.cycle.NumCycle, 5);
  });
  GestionCycles(ctx);
}

TEST_F(Gestion, Materiaux) {
  // Closed without applying a material, in a project that has none.
  Liste([&](QDialog& d) {
    // Without Matiere.MAT the label keeps its no-material text.
    Clique(d, "Command6");
    EXPECT_EQ(Texte(d, "Label11"), "Pas de groupe de matière sélectionné");
    // The materials window applied one.
    test::Ecrit(dossier / "Matiere.MAT", "\"Acier \",\"C45\"\r\n100,.2,150,.1\r\n80,.1,20,.05\r\n25,.1,60,10\r\n");
    Clique(d, "Command6");
    EXPECT_EQ(Texte(d, "Label11"), "Acier C45");
    EXPECT_TRUE(d.isVisible());
  });
  GestionCycles(ctx);
  // Applying the material sets the window caption once, naming both the project and the material.
  EXPECT_EQ(plateforme.hote.legendes, std::vector<std::string>{"QUELOR - Projet : Arbre.QLR - Matière : Acier C45"});
  // Opened again, the material shows at once.
  Liste([](QDialog& d) { EXPECT_EQ(Texte(d, "Label11"), "Acier C45"); });
  GestionCycles(ctx);
}

TEST_F(Gestion, Impression) {
  Stocke(7, 1);
  // Each run opens the list, presses Command3 and lets GestionCycles return.
  const auto imprime = [&] { Liste([](QDialog& d) { Clique(d, "Command3"); }); GestionCycles(ctx); };
  plateforme.hote.reponses = {kRepNon};
  imprime();
  ASSERT_EQ(plateforme.hote.messages.size(), 1u);
  const test::MessageVu& q = plateforme.hote.messages[0];
  EXPECT_EQ(q.texte, "Confirmer l'impression du projet");
  EXPECT_EQ(q.titre, "Impression du projet");
  EXPECT_EQ(q.icone, Icone::Question);
  EXPECT_EQ(q.boutons, Boutons::OuiNon);
  EXPECT_EQ(q.defaut, 1);
  // Answering no to the question opens no printer dialog.
  EXPECT_EQ(plateforme.choixImprimante, 0);

  // The printer dialog cancelled.
  imprime();
  // The second run adds the question again and the printer error, three messages in all.
  ASSERT_EQ(plateforme.hote.messages.size(), 3u);
  const test::MessageVu& e = plateforme.hote.messages[2];
  EXPECT_EQ(e.texte, "Impression annulée ou Erreur sur l'imprimante !");
  EXPECT_EQ(e.titre, "Erreur imprimante");
  EXPECT_EQ(e.icone, Icone::Critique);

  // Three copies into a PDF file: three pages, no message but the question.
  const std::string pdf = dossier / "projet.pdf";
  plateforme.fichierImpression = QString::fromStdString(pdf);
  // Three copies, printed into the PDF file.
  plateforme.copiesImpression = 3;
  imprime();
  // Only the question is added this time.
  EXPECT_EQ(plateforme.hote.messages.size(), 4u);
  const QString octets = QString::fromLatin1(QByteArray::fromStdString(test::Lit(pdf)));
  EXPECT_TRUE(octets.startsWith(QStringLiteral("%PDF")));
  // Pages are counted as /Type /Page not followed by s, which leaves out the /Pages node; one page
  // per copy.
  EXPECT_EQ(octets.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 3);
}

// The menu item and the tool-bar button "Cycles" run the same command: hint, guards P and M, the
// list window, the idle text; the flags stay as they were.
TEST_F(Gestion, DepuisLeMenuEtLaBarre) {
  Feuille1 f(etat, plateforme);
  // Counts the windows opened over the whole test.
  const auto vus = [&] { return plateforme.dialoguesVus.size(); };
  etat.Annulation = 1;
  f.Action(QStringLiteral("mod_sup_cyc"))->trigger();
  EXPECT_EQ(vus(), 1u);
  // Annulation stays at 1, so this command leaves the flags alone.
  EXPECT_EQ(etat.Annulation, 1);
  EXPECT_EQ(plateforme.hote.statuts.front(), "Modification / Suppression des cycles / Affectation des outils");
  EXPECT_EQ(plateforme.hote.statuts.back(), kTexteRepos);
  f.BoutonClique(1, QStringLiteral("Cycles"));
  EXPECT_EQ(vus(), 2u);
  // With the configuration named AUCUN.FCT, the button opens no list and gives only the
  // configuration message.
  etat.projet.FichierConfig = "AUCUN.FCT";
  f.BoutonClique(1, QStringLiteral("Cycles"));
  EXPECT_EQ(vus(), 2u);
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            "Pas de configuration machine en mémoire  !\rChoisir une configuration machine."});
}

}  // namespace
}  // namespace quelor

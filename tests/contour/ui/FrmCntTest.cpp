/*
 * Drives the contour entry dialog through a scripted platform. Each test fills EtatPartage with a
 * cycle and points, then queues a script that runs against the dialog when SaisieContour shows it.
 * After SaisieContour returns, the test checks the grid, the buttons, the messages the host
 * recorded and any file written in the temporary project folder. Scripts find widgets by object
 * name (Commande1 to Commande6, Etiquette1, Etiquette2) or through the shared grid helpers. Host
 * answers must be queued before the action that asks the question.
 */
#include "contour/ui/FrmCnt.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <vector>

#include "base/Procedures.h"
#include "contour/ui/SaisieContour.h"
#include "modele/EtatPartage.h"
#include "project/FichiersContour.h"
#include "support/Contour.h"
#include "support/Dossier.h"
#include "support/ui/Clavier.h"
#include "support/ui/Grille.h"
#include "support/ui/PlateformeScriptee.h"

namespace quelor {
namespace {

using test::Cellule;
using test::CliqueCellule;
using test::Enregistrement;
using test::Grille;

// Bouton and Etiquette look children up by object name; Etiquette reads the text at once, so the
// label named must exist in the dialog.
QLineEdit* Boite(QDialog& d) { return test::BoiteGrille(d); }
QPushButton* Bouton(QDialog& d, const char* nom) { return d.findChild<QPushButton*>(QString::fromLatin1(nom)); }
QString Etiquette(QDialog& d, const char* nom) { return d.findChild<QLabel*>(QString::fromLatin1(nom))->text(); }

// Touche sends the key to the edit box rather than the grid, so it exercises the box's own
// handling of Return, Down, Backspace and Ctrl keys.
void Touche(QDialog& d, Qt::Key touche) { QTest::keyClick(Boite(d), touche); }

// A key as QTest sends it, or as the desktops do: there Ctrl with a letter carries its control
// character (Ctrl+A is 0x01), where QTest sends the letter itself.
void Frappe(QWidget* champ, QKeyCombination touche, bool commeLeBureau) {
  const Qt::Key k = touche.key();
  // Only Ctrl+letter is rewritten; any other combination, and every combination when commeLeBureau
  // is false, falls through to keyClick below.
  if (commeLeBureau && (touche.keyboardModifiers() & Qt::ControlModifier) && k >= Qt::Key_A && k <= Qt::Key_Z) {
    // Ctrl+C gives Key_C - Key_A + 1 = 3. That character becomes the event text while the key code
    // stays Key_C.
    const QString controle(QChar(static_cast<char16_t>(k - Qt::Key_A + 1)));
    QTest::sendKeyEvent(QTest::Click, champ, k, controle, touche.keyboardModifiers());
    return;
  }
  QTest::keyClick(champ, k, touche.keyboardModifiers());
}

// Members are built in declaration order, and ctx binds to etat and p, so it must stay declared
// after them.
class Grille1 : public ::testing::Test {
 protected:
  void SetUp() override {
    // Written contour files land in the temporary folder, where the tests read them back through
    // dossier.
    etat.projet.RepProjet = dossier.Chemin();
    // As the creation of a manual operation leaves it.
    etat.cycle.NumCycle = 3;
    etat.cycle.TypeCycle = 8;
    etat.cycle.DesignationCycle = "Cycle Opérations manuelles";
    // The point table starts empty in every test; Points then fills rows 1 to n.
    EffacePoints(etat.PointsContour);
    etat.ExtFichier = ".PTF";
  }
  // Row k gets X = 10k, Z = -k and 'L'. Points(5) makes row 5 hold X 50 and Z -5, which the grid
  // shows as "50" and "-5".
  void Points(int n) {
    for (int k = 1; k <= n; ++k)
      etat.PointsContour[static_cast<std::size_t>(k)] = {static_cast<std::int16_t>(k), 10.f * static_cast<float>(k),
                                                         -static_cast<float>(k), 'L', 0, ' '};
  }
  // The script is queued before SaisieContour opens the window, so the platform can run it on the
  // dialog. mot is put into the title: "fini" gives "Saisie du contour fini du ...".
  void Ouvre(std::function<void(QDialog&)> script, const std::string& mot = "fini") {
    p.dialogues.push_back(std::move(script));
    SaisieContour(ctx, mot, etat.ExtFichier);
  }
  test::DossierTemporaire dossier;
  EtatPartage etat;
  test::PlateformeScriptee p;
  Contexte ctx{etat, p};
};

// "3x+0" typed in X shows as "30", and "ql" in the line-or-arc column shows as "L", so the box
// drops characters its column refuses. Clicking row 3's line-or-arc cell then Valider saves up to
// point 2, the row before the click.
TEST_F(Grille1, SaisieEtValidationEcriventLeFichier) {
  bool ouvert = false;
  Ouvre([&](QDialog& d) {
    ouvert = true;
    EXPECT_EQ(d.windowTitle(), "Saisie du contour fini du Cycle Opérations manuelles");
    EXPECT_EQ(d.focusWidget(), Bouton(d, "Commande1"));
    EXPECT_EQ(Bouton(d, "Commande4")->text(), "&Supprimer ligne 1");
    EXPECT_EQ(Bouton(d, "Commande5")->text(), "&Insérer ligne 1");
    EXPECT_EQ(Grille(d)->currentRow(), 0);
    EXPECT_EQ(Grille(d)->currentColumn(), 0);

    // Return on the grid opens the edit box on the current cell, row 1 column 1.
    QTest::keyClick(Grille(d), Qt::Key_Return);  // into the edit box
    test::Tape(Boite(d), "3x+0");
    Touche(d, Qt::Key_Return);
    test::Tape(Boite(d), "-15");
    Touche(d, Qt::Key_Return);
    test::Tape(Boite(d), "ql");
    EXPECT_EQ(Boite(d)->text(), "L");
    EXPECT_EQ(Etiquette(d, "Etiquette2"), "Type d'entité (L/A)");
    Touche(d, Qt::Key_Down);
    EXPECT_EQ(Etiquette(d, "Etiquette1"), "Point  2");
    test::Tape(Boite(d), "40");
    Touche(d, Qt::Key_Return);
    test::Tape(Boite(d), "-25.5");
    Touche(d, Qt::Key_Return);
    test::Tape(Boite(d), "a");
    Touche(d, Qt::Key_Return);
    test::Tape(Boite(d), "5");
    Touche(d, Qt::Key_Return);
    test::Tape(Boite(d), "h");
    // Down from the edit box on row 2 moves to row 3; currentRow counts from 0, hence 2.
    Touche(d, Qt::Key_Down);
    EXPECT_EQ(Cellule(d, 1, 1), "30");
    EXPECT_EQ(Cellule(d, 2, 3), "A");
    EXPECT_EQ(Cellule(d, 2, 5), "H");
    EXPECT_EQ(Grille(d)->currentRow(), 2);

    // Saving points 1 and 2: the line-or-arc cell of row 3, then "&Valider".
    CliqueCellule(d, 3, 3);
    QTest::mouseClick(Bouton(d, "Commande1"), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
  });
  ASSERT_TRUE(ouvert);
  // The save question is the only message. With no answer queued it was accepted, since the file
  // below was written.
  ASSERT_EQ(p.hote.messages.size(), 1u);
  const auto& m = p.hote.messages[0];
  EXPECT_EQ(m.texte, "Sauvegarder le contour jusqu'au point : 2 ?");
  EXPECT_EQ(m.titre, "Sauvegarde du contour");
  EXPECT_EQ(m.icone, Icone::Aucune);
  EXPECT_EQ(m.boutons, Boutons::OKAnnuler);
  EXPECT_EQ(m.defaut, 1);
  EXPECT_EQ(test::Lit(dossier / "CYCLE3.PTF"),
            Enregistrement(0, 30, -15, 'L', 0, ' ') + Enregistrement(0, 40, -25.5f, 'A', 5, 'H'));
  EXPECT_EQ(etat.NbPoints, 2);
  EXPECT_EQ(etat.Annulation, 0);
  // dialoguesVus lists the object names of the windows shown, here only the contour grid.
  EXPECT_EQ(p.dialoguesVus, std::vector<QString>{"frmcnt"});
}

// With Annulation set on entry, SaisieContour shows nothing and resets Annulation to 0.
TEST_F(Grille1, AnnulationEnEntreeNeMontreRien) {
  etat.Annulation = 1;
  SaisieContour(ctx, "fini", etat.ExtFichier);
  EXPECT_TRUE(p.dialoguesVus.empty());
  EXPECT_EQ(etat.Annulation, 0);
}

TEST_F(Grille1, ValiderHorsDeLaColonneLigneArcNeFaitRien) {
  Points(5);
  Ouvre([&](QDialog& d) {
    // In columns 1, 2, 4 and 5 Valider asks nothing and the window stays; only column 3 counts.
    for (int colonne : {1, 2, 4, 5}) {
      CliqueCellule(d, 6, colonne);
      QTest::mouseClick(Bouton(d, "Commande1"), Qt::LeftButton);
    }
    EXPECT_TRUE(d.isVisible());
    // Cancel in the question keeps the window and its edits.
    p.hote.reponses = {kRepAnnuler};
    CliqueCellule(d, 4, 3);
    QTest::mouseClick(Bouton(d, "Commande1"), Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(etat.NbPoints, 3);
  });
  EXPECT_EQ(p.hote.messages.size(), 1u);
  EXPECT_FALSE(FichierExiste(dossier / "CYCLE3.PTF"));
}

TEST_F(Grille1, UnFichierNonEcritLaisseLaFenetreOuverte) {
  Points(2);
  // The project folder now names a subfolder that does not exist, so writing CYCLE3.PTF fails
  // after the question is accepted.
  etat.projet.RepProjet = dossier / "absent/";
  Ouvre([&](QDialog& d) {
    QTest::keyClick(&d, Qt::Key_Escape);  // only the buttons and the close box end the window
    EXPECT_TRUE(d.isVisible());
    CliqueCellule(d, 3, 3);
    QTest::mouseClick(Bouton(d, "Commande1"), Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
  });
  // The save question comes first; the second message is the critical write error, which names the
  // file. Point 2 keeps X 20 from Points(2).
  ASSERT_EQ(p.hote.messages.size(), 2u);
  EXPECT_EQ(p.hote.messages[1].titre, "Erreur");
  EXPECT_EQ(p.hote.messages[1].icone, Icone::Critique);
  EXPECT_NE(p.hote.messages[1].texte.find("CYCLE3.PTF"), std::string::npos);
  EXPECT_EQ(etat.PointsContour[2].X, 20.f);
}

TEST_F(Grille1, AnnulerGardeLesPointsSansEcrire) {
  Points(2);
  Ouvre([&](QDialog& d) {
    // Clicking row 2 column 1 puts "20" in the box; two Backspaces empty it before "7.5" is typed.
    CliqueCellule(d, 2, 1);
    QTest::keyClick(Boite(d), Qt::Key_Backspace);
    QTest::keyClick(Boite(d), Qt::Key_Backspace);
    test::Tape(Boite(d), "7.5");
    // Commande2 closes without writing, yet the edit already sits in PointsContour, as the check
    // below shows.
    QTest::mouseClick(Bouton(d, "Commande2"), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(etat.PointsContour[2].X, 7.5f);
  EXPECT_EQ(etat.Annulation, 0);
  EXPECT_FALSE(FichierExiste(dossier / "CYCLE3.PTF"));
}

TEST_F(Grille1, ClicRenommeLesBoutonsEtEspaceMeneALaSaisie) {
  Points(5);
  Ouvre([&](QDialog& d) {
    // hasFocus below only reports true for a widget in the active window.
    QApplication::setActiveWindow(&d);
    CliqueCellule(d, 7, 2);
    // Button labels take the clicked row's number.
    EXPECT_EQ(Bouton(d, "Commande4")->text(), "&Supprimer ligne 7");
    EXPECT_EQ(Bouton(d, "Commande5")->text(), "&Insérer ligne 7");
    EXPECT_EQ(Etiquette(d, "Etiquette1"), "Point  7");
    QTest::keyClick(Grille(d), '-');  // typed on the grid: no jump to the cell holding -1
    // currentRow 6 is row 7: neither a typed "-" nor one composed by an input method starts a
    // keyboard search on the grid.
    EXPECT_EQ(Grille(d)->currentRow(), 6);
    test::Compose(Grille(d), QStringLiteral("-"));  // nor from an input method
    EXPECT_EQ(Grille(d)->currentRow(), 6);
    // Space, like Return, moves into the edit box.
    QTest::keyClick(Grille(d), Qt::Key_Space);
    EXPECT_TRUE(Boite(d)->hasFocus());
    Touche(d, Qt::Key_Down);
    // Down in the box moves to row 8, but the buttons keep row 7: they follow clicks, not moves of
    // the box.
    EXPECT_EQ(Bouton(d, "Commande4")->text(), "&Supprimer ligne 7");
    EXPECT_EQ(Etiquette(d, "Etiquette1"), "Point  8");
    EXPECT_EQ(Grille(d)->currentRow(), 7);
    // The grid's own arrow keys move the current cell too.
    QTest::keyClick(Grille(d), Qt::Key_Up);
    EXPECT_EQ(Etiquette(d, "Etiquette1"), "Point  7");
  });
}

TEST_F(Grille1, InsertionEtSuppressionDeLignes) {
  Points(5);
  Ouvre([&](QDialog& d) {
    CliqueCellule(d, 2, 1);
    // Inserting before row 2 empties row 2 and pushes rows 2 to 5 down, so row 6 shows 50 and
    // NbPoints goes from 5 to 6. Deleting on the same row restores both.
    QTest::mouseClick(Bouton(d, "Commande5"), Qt::LeftButton);
    EXPECT_EQ(Cellule(d, 2, 1), "");
    EXPECT_EQ(Cellule(d, 6, 1), "50");
    EXPECT_EQ(etat.NbPoints, 6);
    QTest::mouseClick(Bouton(d, "Commande4"), Qt::LeftButton);
    EXPECT_EQ(Cellule(d, 2, 1), "20");
    EXPECT_EQ(Cellule(d, 6, 1), "");
    EXPECT_EQ(etat.NbPoints, 5);
  });
  EXPECT_EQ(p.hote.bips, 0);
}

TEST_F(Grille1, InsertionSurUnContourPleinBipe) {
  // Fifty points fill the grid, so the insertion beeps once and moves nothing.
  Points(50);
  Ouvre([&](QDialog& d) {
    CliqueCellule(d, 3, 1);
    QTest::mouseClick(Bouton(d, "Commande5"), Qt::LeftButton);
    EXPECT_EQ(Cellule(d, 3, 1), "30");
    EXPECT_EQ(Cellule(d, 50, 1), "500");
  });
  EXPECT_EQ(p.hote.bips, 1);
  EXPECT_EQ(etat.NbPoints, 50);
  EXPECT_EQ(etat.PointsContour[50].X, 500.f);
  // Entry 51, just past the last row, still holds no line-or-arc letter after the refused
  // insertion.
  EXPECT_EQ(etat.PointsContour[51].LigneArc, 0);
}

TEST_F(Grille1, EntetesDUnCycleDeTrous) {
  Points(2);
  // Type 21 is a hole cycle, with its own column headers; mot is empty, so the title holds two
  // spaces.
  etat.cycle.TypeCycle = 21;
  etat.cycle.DesignationCycle = "Cycle de perçage débourrage AXIAL";
  Ouvre(
      [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Saisie du contour  du Cycle de perçage débourrage AXIAL");
        QTableWidget* g = Grille(d);
        EXPECT_EQ(g->rowCount(), 50);
        EXPECT_EQ(g->columnCount(), 5);
        EXPECT_EQ(g->horizontalHeaderItem(1)->text(), "Ø de perçage\nen X /O.P.");
        EXPECT_EQ(g->horizontalHeaderItem(3)->text(), "");
        EXPECT_EQ(g->verticalHeaderItem(49)->text(), " 50");
        EXPECT_EQ(g->findChild<QAbstractButton*>(QStringLiteral("CoinGrille"))->text(), " Pt");
        // Points(2) gives row 2 Z = -2.
        EXPECT_EQ(Cellule(d, 1, 4), "0");
        EXPECT_EQ(Cellule(d, 2, 2), "-2");
        // item(0, 2) is row 1, column 3, the line-or-arc column, which is centred.
        EXPECT_EQ(g->item(0, 2)->textAlignment(), static_cast<int>(Qt::AlignCenter));
        CliqueCellule(d, 1, 5);
        // Column 5 shows no hint label for this cycle type, yet its typing rules still apply.
        EXPECT_EQ(Etiquette(d, "Etiquette2"), "");
        // The character sets are those of every type.
        test::Tape(Boite(d), "x");
        EXPECT_EQ(Boite(d)->text(), "");
        // "tH" leaves only "T": the first accepted letter, upper-cased, and it is stored in point
        // 1's Sens.
        test::Tape(Boite(d), "tH");
        EXPECT_EQ(Boite(d)->text(), "T");
      },
      "");
  EXPECT_EQ(etat.PointsContour[1].Sens, 'T');
}

// The editing keys of every field work in the edit box, and what they change is stored as typing
// is; pasting stays refused. Each case starts from "20" typed in X of row 1, "99" on the clipboard.
TEST_F(Grille1, LesTouchesDEditionPassentEtLeCollageResteRefuse) {
  const QKeyCombination toutes = Qt::CTRL | Qt::Key_A, copier = Qt::CTRL | Qt::Key_C, couper = Qt::CTRL | Qt::Key_X,
                        annuler = Qt::CTRL | Qt::Key_Z, coller = Qt::CTRL | Qt::Key_V;
  // Redo has no single key on every desktop, so the first binding Qt lists for it is used.
  const QKeyCombination refaire = QKeySequence::keyBindings(QKeySequence::Redo).front()[0];
  struct Cas {
    const char* nom;
    std::vector<QKeyCombination> touches;
    QString boite;
    QString pressePapiers;
  };
  const Cas cas[] = {
      {"tout sélectionner puis taper", {toutes, Qt::Key_3, Qt::Key_5}, "35", "99"},
      {"couper", {toutes, couper}, "", "20"},
      {"annuler la coupe", {toutes, couper, annuler}, "20", "20"},
      {"refaire la coupe", {toutes, couper, annuler, refaire}, "", "20"},
      {"copier", {toutes, copier, Qt::Key_End, Qt::Key_5}, "205", "20"},
      {"coller", {coller}, "20", "99"},
      {"coller sur la sélection", {toutes, coller}, "20", "99"},
      {"coller par Maj+Inser", {Qt::SHIFT | Qt::Key_Insert}, "20", "99"},
  };
  // Each case runs once with QTest letters and once with desktop control characters.
  for (const bool commeLeBureau : {false, true}) {
    for (const Cas& c : cas) {
      SCOPED_TRACE(testing::Message() << c.nom << (commeLeBureau ? ", caractère de contrôle" : ""));
      // Each case starts from an empty table, so X of row 1 holds only what that case typed.
      EffacePoints(etat.PointsContour);
      Ouvre([&](QDialog& d) {
        QApplication::clipboard()->setText(QStringLiteral("99"));
        QTest::keyClick(Grille(d), Qt::Key_Return);
        test::Tape(Boite(d), "20");
        for (const QKeyCombination touche : c.touches) Frappe(Boite(d), touche, commeLeBureau);
        EXPECT_EQ(Boite(d)->text(), c.boite);
        EXPECT_EQ(Cellule(d, 1, 1), c.boite);
        EXPECT_EQ(QApplication::clipboard()->text(), c.pressePapiers);
      });
      // The stored X follows the box: "" reads as 0 and "205" as 205.
      EXPECT_EQ(etat.PointsContour[1].X, c.boite.toFloat());
    }
  }
}

// Undo belongs to the cell the box shows: once the box holds another cell, even one with the same
// text, undo cannot bring what was typed before into it (here a "3" into the line-or-arc column).
TEST_F(Grille1, AnnulerNeRamenePasCeQuiEtaitTapeAilleurs) {
  struct Cas {
    const char* nom;
    std::function<void(QDialog&)> quitte;
    int ligne, colonne;  // the cell the box then holds
  };
  const Cas cas[] = {
      {"Entrée", [](QDialog& d) { Touche(d, Qt::Key_Return); }, 1, 3},
      {"Bas", [](QDialog& d) { Touche(d, Qt::Key_Down); }, 2, 1},
      {"suppression de la ligne",
       [](QDialog& d) { QTest::mouseClick(Bouton(d, "Commande4"), Qt::LeftButton); }, 1, 2},
      {"insertion d'une ligne",
       [](QDialog& d) { QTest::mouseClick(Bouton(d, "Commande5"), Qt::LeftButton); }, 1, 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EffacePoints(etat.PointsContour);
    Ouvre([&](QDialog& d) {
      // In Z of row 1, "3" is typed and then erased, which leaves it in the box's undo history.
      CliqueCellule(d, 1, 2);
      test::Tape(Boite(d), "3");
      Touche(d, Qt::Key_Backspace);
      c.quitte(d);
      // Ctrl+Z on the new cell must not bring the "3" back, whether the box moved to another cell
      // or stayed on the same cell with other contents.
      QTest::keyClick(Boite(d), Qt::Key_Z, Qt::ControlModifier);
      EXPECT_EQ(Boite(d)->text(), "");
      EXPECT_EQ(Cellule(d, c.ligne, c.colonne), "");
    });
    // After Return the box is in the line-or-arc column, where a "3" would have been stored as
    // LigneArc.
    EXPECT_EQ(etat.PointsContour[1].LigneArc, 0);
    EXPECT_EQ(etat.PointsContour[1].Z, 0.f);
    EXPECT_EQ(etat.PointsContour[2].X, 0.f);
  }
}

// The two labels show their whole texts, on every row and for every column of each kind of cycle,
// and stand clear of each other, of the edit box and of "&Imprimer": in the window's font, and in
// the larger ones a user's style sheet gives. They do not move as the cell does.
TEST_F(Grille1, LesEtiquettesTiennentSurChaqueLigneEtColonne) {
  // The gap in pixels required between two pieces that share a line.
  constexpr int kEcart = 3;
  // b starts a gap after a ends, or they stand on different lines.
  const auto separes = [](const QRect& a, const QRect& b) {
    // With a at x 10 and width 50, b must start at x 63 or more, unless their vertical spans do
    // not overlap.
    return a.x() + a.width() + kEcart <= b.x() || a.y() + a.height() <= b.y() || b.y() + b.height() <= a.y();
  };
  const auto tient = [](const QLabel* e) {
    const QFontMetrics mesure(e->font());
    // A label fits when its text's advance is within its width and one line's height is within its
    // height.
    return mesure.horizontalAdvance(e->text()) <= e->width() && mesure.height() <= e->height();
  };
  struct RemetLeStyle {
    // The destructor clears the style sheet even when a failed check leaves early, so later tests
    // see the default font.
    ~RemetLeStyle() { qApp->setStyleSheet(QString()); }
  } remet;
  for (const char* style : {"", "* { font-size: 11pt; }", "* { font-size: 13pt; }"}) {
    qApp->setStyleSheet(QString::fromLatin1(style));
    // Fourteen cycle types, so the header and hint texts of each kind of cycle are measured.
    for (const int type : {1, 8, 19, 20, 21, 22, 23, 30, 31, 32, 33, 40, 41, 42}) {
      SCOPED_TRACE(testing::Message() << "style « " << style << " », type " << type);
      etat.cycle.TypeCycle = static_cast<std::int16_t>(type);
      Ouvre([&](QDialog& d) {
        auto* e1 = d.findChild<QLabel*>(QStringLiteral("Etiquette1"));
        auto* e2 = d.findChild<QLabel*>(QStringLiteral("Etiquette2"));
        QLineEdit* boite = Boite(d);
        const QRect place1 = e1->geometry(), place2 = e2->geometry(), placeBoite = boite->geometry();
        const QRect imprimer = Bouton(d, "Commande6")->geometry();
        // Only under a style sheet: the larger font must make "Point  50" wider than Px(855),
        // otherwise fitting would prove nothing.
        if (*style) {
          EXPECT_GT(QFontMetrics(e1->font()).horizontalAdvance(QStringLiteral("Point  50")), Px(855))
              << "a font in which the designed places fit tests nothing";
        }
        EXPECT_TRUE(separes(place1, place2));
        EXPECT_TRUE(separes(place2, placeBoite));
        EXPECT_TRUE(separes(placeBoite, imprimer));
        EXPECT_TRUE(separes(place2, imprimer));
        EXPECT_TRUE(d.rect().contains(placeBoite));
        EXPECT_LE(placeBoite.y() + placeBoite.height(), Grille(d)->y());
        // Whatever the font, the box keeps the size of Place(3840, 360, 1335, 285), and Imprimer
        // keeps the place of Place(6360, 240, 1215, 375).
        EXPECT_EQ(placeBoite.size(), Place(3840, 360, 1335, 285).size());
        EXPECT_EQ(imprimer, Place(6360, 240, 1215, 375));

        const auto verifie = [&] {
          EXPECT_TRUE(tient(e1)) << e1->text().toStdString();
          EXPECT_TRUE(tient(e2)) << e2->text().toStdString();
          EXPECT_EQ(e1->geometry(), place1);
          EXPECT_EQ(e2->geometry(), place2);
          EXPECT_EQ(boite->geometry(), placeBoite);
        };
        // Return opens the box on row 1. The loops step right with Return across every column,
        // then down with Down over every row, and stop at the first failure.
        QTest::keyClick(Grille(d), Qt::Key_Return);
        for (int colonne = 1; colonne <= GrilleContour::kColonnes && !HasFailure(); ++colonne) {
          verifie();
          Touche(d, Qt::Key_Return);
        }
        for (int ligne = 1; ligne <= GrilleContour::kLignes && !HasFailure(); ++ligne) {
          // Etiquette1 shows the same text as GrilleContour::EtiquetteLigne gives for that row.
          EXPECT_EQ(e1->text(), QString::fromStdString(GrilleContour::EtiquetteLigne(ligne)));
          verifie();
          Touche(d, Qt::Key_Down);
        }
      });
    }
  }
}

TEST_F(Grille1, Aide) {
  // Commande3 shows help only: one Question message with OK, and its lines are separated by
  // carriage returns.
  Ouvre([&](QDialog& d) { QTest::mouseClick(Bouton(d, "Commande3"), Qt::LeftButton); });
  ASSERT_EQ(p.hote.messages.size(), 1u);
  const auto& m = p.hote.messages[0];
  EXPECT_EQ(m.titre, "Aide sur la saisie des contours");
  EXPECT_EQ(m.icone, Icone::Question);
  EXPECT_EQ(m.boutons, Boutons::OK);
  EXPECT_EQ(m.texte,
            "VALIDATION d'UN CONTOUR :\r"
            "Valider à l'aide de la souris la colonne < Lig/Arc >\r"
            "sur la ligne suivante à la définition du dernier point du contour\r"
            "que vous désirez sauvegarder.\r"
            "Puis cliquer sur le bouton < Valider >\r"
            "\r"
            "Exemple : Validation du contour jusqu'au point 5\r"
            "Le clic est effectué sur la ligne < 6 > colonne < Lig/Arc >\r"
            "\r"
            "SAISIE DES VALEURS :\r"
            "Si le curseur de la grille est actif, appuyer sur la touche <Entrée> \r"
            "ou sur <Barre d'espace> pour passer dans la zone de saisie\r"
            " Dans la zone de saisie, l'appui sur la touche <Entrée> fait passer\r"
            "la saisie à la colonne suivante. L'appui sur les fléches de direction \r"
            "<Haut> <Bas> font monter ou descendre la saisie de 1 ligne.\r"
            "\r"
            "INSERER UNE LIGNE :\r"
            "La ligne est insérée avant la ligne pointée.");
}

}  // namespace
}  // namespace quelor

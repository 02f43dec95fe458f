/*
 * Drives the contour-choice dialogs through real Qt widgets. ChoixTypeContour opens "frmchoixcnt"
 * for the finished contour, and ChoixTypeBrut opens "frmbrut" for the raw stock. Either may then
 * open the point grid "frmcnt" or a DXF file dialog. The scripted platform runs each queued lambda
 * on the next dialog it shows and records that dialog's name in dialoguesVus, while its host
 * records file dialogs and messages. Tests prepare CYCLE3.PTF or CYCLE3.PTB in a temporary project
 * folder, then check files, state and messages once the dialogs close.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "base/Procedures.h"
#include "base/ui/Plateforme.h"
#include "contour/ui/SaisieContour.h"
#include "modele/EtatPartage.h"
#include "project/FichiersContour.h"
#include "support/Contour.h"
#include "support/Dossier.h"
#include "support/ui/Clavier.h"
#include "support/ui/PlateformeScriptee.h"

namespace quelor {
namespace {

using test::Enregistrement;

template <typename T>
T* Controle(QDialog& d, const char* nom) {
  // A missing child records a test failure, and the function still returns the null pointer.
  T* w = d.findChild<T*>(QString::fromLatin1(nom));
  EXPECT_NE(w, nullptr) << nom;
  return w;
}
QRadioButton* Option(QDialog& d, int n) {
  // The radio buttons are named Option1, Option2 and so on, so option n is looked up by that name.
  return Controle<QRadioButton>(d, QStringLiteral("Option%1").arg(n).toLatin1().constData());
}
// Real mouse clicks run the same signal handlers a user's click would.
void Clic(QDialog& d, const char* bouton) { QTest::mouseClick(Controle<QPushButton>(d, bouton), Qt::LeftButton); }
void Choisit(QDialog& d, int option) { QTest::mouseClick(Option(d, option), Qt::LeftButton); }
// isHidden reports the widget's own hidden flag, so it can be tested whether or not the dialog
// itself is on screen.
bool Visible(QDialog& d, const char* nom) { return !Controle<QWidget>(d, nom)->isHidden(); }

class Contours : public ::testing::Test {
 protected:
  void SetUp() override {
    // As the creation of a paraxial roughing cycle leaves it after its parameter dialogs.
    etat.projet.RepProjet = dossier.Chemin();
    etat.reglages.RepDXF = dossier / "dxf/";
    // Cycle 3 makes CYCLE3.PTF and CYCLE3.PTB the files the dialogs read and write.
    etat.cycle.NumCycle = 3;
    etat.cycle.TypeCycle = 1;
    etat.cycle.DesignationCycle = "Cycle d'ébauche paraxial";
    etat.cycle.TypeEbauche = "A";
    etat.cycle.XPremierPoint = 20;
    etat.cycle.ZPremierPoint = 0;
  }
  void ContourFini(int cycle, const std::string& octets) {
    test::Ecrit(dossier / ("CYCLE" + std::to_string(cycle) + ".PTF"), octets);
  }
  // This two-point finished contour runs from (30, -20) to (45, -50), and the cylinder stock tests
  // build on its last point.
  std::string Fini() const { return Enregistrement(1, 30, -20, 'L') + Enregistrement(2, 45, -50, 'L'); }

  test::DossierTemporaire dossier;
  EtatPartage etat;
  test::PlateformeScriptee p;
  Contexte ctx{etat, p};
};

// --- The finished-contour source ---------------------------------------------------------------

TEST_F(Contours, LeChoixSOuvreSurLesCoordonnees) {
  // Type 1 is a turning cycle and type 40 is one of the types for which the DXF option's Cadre2
  // stays hidden.
  for (int type : {1, 40}) {
    etat.cycle.TypeCycle = static_cast<std::int16_t>(type);
    // TypeTourelle is set to 2 beforehand, yet reads 1 inside the dialog, so opening the dialog
    // resets it.
    etat.TypeTourelle = 2;
    p.dialogues.push_back([&](QDialog& d) {
      EXPECT_EQ(d.windowTitle(), "Choix du type de contour");
      EXPECT_TRUE(Option(d, 1)->isChecked());
      EXPECT_EQ(Option(d, 2)->text(), "Reprendre le contour d'un cycle déjà défini  N°:");
      EXPECT_FALSE(Visible(d, "Texte1"));
      EXPECT_FALSE(Visible(d, "Cadre2"));
      EXPECT_EQ(Controle<QLineEdit>(d, "Texte1")->text(), "");
      EXPECT_TRUE(Option(d, 4)->isChecked());
      EXPECT_EQ(etat.SourceContour, 1);
      EXPECT_EQ(etat.TypeTourelle, 1);
      EXPECT_EQ(etat.NumCycleSource, 0);
      Choisit(d, 3);
      // Choosing the DXF option shows Cadre2 only for cycle types below 40.
      EXPECT_EQ(Visible(d, "Cadre2"), type < 40);
      Choisit(d, 2);
      EXPECT_TRUE(Visible(d, "Texte1"));
      EXPECT_FALSE(Visible(d, "Cadre2"));
      Choisit(d, 1);
      EXPECT_FALSE(Visible(d, "Texte1"));
    });
    ChoixTypeContour(ctx);
    EXPECT_EQ(etat.Annulation, 0);  // closed by its close box: the chain goes on
  }
  // Each of the two runs opened the same window and nothing more.
  EXPECT_EQ(p.dialoguesVus, (std::vector<QString>{"frmchoixcnt", "frmchoixcnt"}));
}

TEST_F(Contours, CoordonneesOuvrentLaGrilleSurLeContourDuCycle) {
  for (bool fichier : {false, true}) {
    SCOPED_TRACE(fichier);
    if (fichier) ContourFini(3, Fini());
    etat.PointsContour[1] = {1, 99, 99, 'L', 0, 0};  // another cycle's contour, left in memory
    QString premiere;
    // Validating with the default coordinates option opens the point grid.
    p.dialogues.push_back([&](QDialog& d) { Clic(d, "Commande1"); });
    p.dialogues.push_back([&](QDialog& d) {
      EXPECT_EQ(d.windowTitle(), "Saisie du contour fini du Cycle d'ébauche paraxial");
      premiere = d.findChild<QTableWidget*>(QStringLiteral("Grille1"))->item(1, 1)->text();
    });
    ChoixTypeContour(ctx);
    // Without a file the grid starts empty and NbPoints is 0, so the other cycle's point still in
    // memory is not shown.
    EXPECT_EQ(premiere, fichier ? "-50" : "");
    EXPECT_EQ(etat.NbPoints, fichier ? 2 : 0);
    EXPECT_EQ(etat.ExtFichier, ".PTF");
  }
}

TEST_F(Contours, CopieDUnAutreCycle) {
  ContourFini(1, Fini());
  ContourFini(3, Enregistrement(1, 5, 5, 'L'));
  p.dialogues.push_back([&](QDialog& d) {
    Choisit(d, 2);
    test::Tape(Controle<QLineEdit>(d, "Texte1"), "2a5");
    // The field shows the cycle taken, not the refused 25.
    EXPECT_EQ(Controle<QLineEdit>(d, "Texte1")->text(), "1");
    EXPECT_EQ(etat.NumCycleSource, 1);
    EXPECT_TRUE(d.isVisible());
    Clic(d, "Commande1");
    EXPECT_FALSE(d.isVisible());
  });
  ChoixTypeContour(ctx);
  // Exactly one range message was raised while the number was typed.
  ASSERT_EQ(p.hote.messages.size(), 1u);
  EXPECT_EQ(p.hote.messages[0].texte, "Le numéro de cycle doit-être compris entre 1 et 24");
  EXPECT_EQ(p.hote.messages[0].titre, "Erreur");
  EXPECT_EQ(p.hote.messages[0].icone, Icone::Critique);
  // The copy replaced cycle 3's one-point file with cycle 1's contour and loaded its two points,
  // and no grid followed.
  EXPECT_EQ(test::Lit(dossier / "CYCLE3.PTF"), Fini());
  EXPECT_EQ(etat.cycle.NumCycle, 3);
  EXPECT_EQ(etat.NbPoints, 2);
  EXPECT_EQ(etat.Annulation, 0);
  EXPECT_EQ(p.dialoguesVus, std::vector<QString>{"frmchoixcnt"});  // no grid
}

TEST_F(Contours, CopieDUnCycleSansContour) {
  const std::string propre = Enregistrement(1, 5, 5, 'L');
  ContourFini(3, propre);
  etat.PointsContour[1] = {1, 5, 5, 'L', 0, 0};
  p.dialogues.push_back([&](QDialog& d) {
    Choisit(d, 2);  // the number field stays empty: cycle 0
    Clic(d, "Commande1");
  });
  ChoixTypeContour(ctx);
  ASSERT_EQ(p.hote.messages.size(), 1u);
  EXPECT_EQ(p.hote.messages[0].texte, "Fichier non trouvé!");
  // The failed copy keeps both the file and the point in memory, and Annulation stays 0.
  EXPECT_EQ(test::Lit(dossier / "CYCLE3.PTF"), propre);
  EXPECT_EQ(etat.PointsContour[1].X, 5.f);
  EXPECT_EQ(etat.Annulation, 0);
}

TEST_F(Contours, FichierDXFAnnulePuisChoisi) {
  // The first file dialog returns nothing, which counts as a cancel, and the second returns the
  // drawing.
  p.hote.fichiers = {"", dossier / "dxf/ARBRE.dxf"};
  p.dialogues.push_back([&](QDialog& d) {
    Choisit(d, 3);
    Clic(d, "Commande1");  // cancelled: the dialog stays
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(etat.Annulation, 0);
    Clic(d, "Commande1");
    EXPECT_FALSE(d.isVisible());
  });
  ChoixTypeContour(ctx);
  // Each click on Commande1 opened one file dialog.
  ASSERT_EQ(p.hote.dialogues.size(), 2u);
  const DialogueFichier& f = p.hote.dialogues[0];
  EXPECT_EQ(f.titre, "Ouvrir un fichier .DXF");
  EXPECT_EQ(f.dossierInitial, dossier / "dxf/");
  EXPECT_EQ(f.nomFichier, "");
  EXPECT_EQ(f.indexFiltre, 1);
  // Drawings are found whatever the case of their extension.
  EXPECT_TRUE(FiltreQt(f.filtre).contains(QStringLiteral("*.DXF")));
  EXPECT_TRUE(FiltreQt(f.filtre).contains(QStringLiteral("*.dxf")));
  EXPECT_EQ(etat.FichierDXF, "ARBRE.dxf");
  EXPECT_EQ(etat.CheminDXF, dossier / "dxf/");
  // The extension is .PTF because this import is for the finished contour.
  EXPECT_EQ(etat.ExtFichier, ".PTF");
  EXPECT_EQ(etat.Annulation, 0);
}

TEST_F(Contours, AnnulerApresUnFichierDXFAnnule) {
  ContourFini(3, Fini());
  p.dialogues.push_back([&](QDialog& d) {
    Choisit(d, 3);
    Clic(d, "Commande1");
    // After a cancelled file choice, Commande2 sets Annulation to 1 and leaves CYCLE3.PTF as it
    // was.
    Clic(d, "Commande2");
  });
  ChoixTypeContour(ctx);
  EXPECT_EQ(etat.Annulation, 1);
  EXPECT_EQ(test::Lit(dossier / "CYCLE3.PTF"), Fini());
}

// --- The raw stock -------------------------------------------------------------------------------

TEST_F(Contours, BrutCylindriqueDansLesDeuxSensEtRelu) {
  ContourFini(3, Fini());
  struct Cas {
    const char* sens;
    std::string attendu;
  };
  // Diameter 45 and length 2 are set around the contour's last point (45, -50) and the cycle's
  // first point (20, 0). Direction "A" goes (45, -50), then (45, 0 + 2), then (20, 2), then (20,
  // 0), and "R" lists the same points in reverse.
  const Cas cas[] = {
      {"A", Enregistrement(1, 45, -50, 'L') + Enregistrement(2, 45, 2, 'L') + Enregistrement(3, 20, 2, 'L') +
                Enregistrement(4, 20, 0, 'L')},
      {"R", Enregistrement(1, 20, 0, 'L') + Enregistrement(2, 20, 2, 'L') + Enregistrement(3, 45, 2, 'L') +
                Enregistrement(4, 45, -50, 'L')},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.sens);
    // The .PTB is removed on each pass, so both boxes open at "0".
    std::remove((dossier / "CYCLE3.PTB").c_str());
    etat.cycle.TypeEbauche = c.sens;
    p.dialogues.push_back([&](QDialog& d) {
      EXPECT_EQ(d.windowTitle(), "Choix du type de contour brut");
      // The cylinder option 2 is preselected and its box frame Cadre3 is shown.
      EXPECT_TRUE(Option(d, 2)->isChecked());
      EXPECT_TRUE(Visible(d, "Cadre3"));
      EXPECT_FALSE(Visible(d, "Cadre2"));
      EXPECT_EQ(etat.TypeTourelle, 1);
      EXPECT_EQ(etat.SourceContour, 2);
      auto* diametre = Controle<QLineEdit>(d, "Texte1");
      auto* longueur = Controle<QLineEdit>(d, "Texte2");
      EXPECT_EQ(diametre->text(), "0");
      EXPECT_EQ(longueur->text(), "0");
      diametre->clear();
      test::Tape(diametre, "45");
      longueur->clear();
      test::Tape(longueur, "2");
      // DiamBrut follows each keystroke, before the dialog is validated.
      EXPECT_EQ(etat.DiamBrut, 45.f);
      Clic(d, "Commande1");
      EXPECT_FALSE(d.isVisible());
    });
    ChoixTypeBrut(ctx);
    EXPECT_EQ(test::Lit(dossier / "CYCLE3.PTB"), c.attendu);
    EXPECT_EQ(etat.NbPoints, 4);
    EXPECT_EQ(etat.ExtFichier, ".PTB");

    // Reopened: the diameter and length come back from the file.
    etat.DiamBrut = etat.LongBrut = 0;
    p.dialogues.push_back([&](QDialog& d) {
      EXPECT_EQ(Controle<QLineEdit>(d, "Texte1")->text(), "45");
      EXPECT_EQ(Controle<QLineEdit>(d, "Texte2")->text(), "2");
      // Commande2 closes the dialog without rewriting the file.
      Clic(d, "Commande2");
    });
    ChoixTypeBrut(ctx);
    EXPECT_EQ(etat.DiamBrut, 45.f);
    EXPECT_EQ(etat.LongBrut, 2.f);
    EXPECT_EQ(test::Lit(dossier / "CYCLE3.PTB"), c.attendu);
  }
  EXPECT_TRUE(p.hote.messages.empty());
}

TEST_F(Contours, CylindreSansContourFini) {
  const std::string ancien = Enregistrement(1, 60, -80, 'L');
  test::Ecrit(dossier / "CYCLE3.PTB", ancien);
  // The cylinder option is validated with no CYCLE3.PTF to build on.
  p.dialogues.push_back([&](QDialog& d) { Clic(d, "Commande1"); });
  ChoixTypeBrut(ctx);
  ASSERT_EQ(p.hote.messages.size(), 1u);
  EXPECT_EQ(p.hote.messages[0].texte,
            "Fichier de définition du contour fini du cycle non trouvé !\r   Modifier et valider le CYCLE3.");
  EXPECT_EQ(test::Lit(dossier / "CYCLE3.PTB"), ancien);
  // ErreurCycle is set to 1 and the old .PTB is kept.
  EXPECT_EQ(etat.ErreurCycle, 1);
}

TEST_F(Contours, DimensionsAuClavier) {
  p.dialogues.push_back([&](QDialog& d) {
    QApplication::setActiveWindow(&d);
    auto* diametre = Controle<QLineEdit>(d, "Texte1");
    auto* longueur = Controle<QLineEdit>(d, "Texte2");
    diametre->setFocus();
    diametre->clear();
    // 'x' and ';' are refused while '-' is kept. The state holds 1, the number read before the
    // '-'.
    test::Tape(diametre, "1-2x.5;3");
    EXPECT_EQ(diametre->text(), "1-2.53");
    EXPECT_EQ(etat.DiamBrut, 1.f);
    test::Tape(diametre, "4567");
    // The four extra digits are all accepted, which brings the text to 9 characters.
    EXPECT_EQ(diametre->text().size(), 9);
    // Return moves focus to the length box, and Down and Up move focus between the two boxes.
    QTest::keyClick(diametre, Qt::Key_Return);
    EXPECT_TRUE(longueur->hasFocus());
    QTest::keyClick(longueur, Qt::Key_Down);
    EXPECT_TRUE(diametre->hasFocus());
    QTest::keyClick(diametre, Qt::Key_Up);
    EXPECT_TRUE(longueur->hasFocus());
    // Annuler writes nothing and leaves the cancel flag alone.
    Clic(d, "Commande2");
  });
  ChoixTypeBrut(ctx);
  EXPECT_EQ(etat.Annulation, 0);
  // No raw stock file is written.
  EXPECT_FALSE(FichierExiste(dossier / "CYCLE3.PTB"));
}

// Neither window has a default button: Enter on an option or in a box writes, copies and closes
// nothing.
void SansBoutonParDefaut(QDialog& d) {
  for (QPushButton* b : d.findChildren<QPushButton*>()) {
    EXPECT_FALSE(b->isDefault()) << b->objectName().toStdString();
    EXPECT_FALSE(b->autoDefault()) << b->objectName().toStdString();
  }
}

TEST_F(Contours, EntreeDansLeChoixDuContourNeValidePas) {
  ContourFini(1, Fini());
  p.dialogues.push_back([&](QDialog& d) {
    SansBoutonParDefaut(d);
    // Return on option 1, Return and Enter in the number box, then Return on option 2 must neither
    // copy nor open anything.
    QTest::keyClick(Option(d, 1), Qt::Key_Return);
    Choisit(d, 2);
    auto* numero = Controle<QLineEdit>(d, "Texte1");
    test::Tape(numero, "1");
    QTest::keyClick(numero, Qt::Key_Return);
    QTest::keyClick(numero, Qt::Key_Enter);
    QTest::keyClick(Option(d, 2), Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    SansBoutonParDefaut(d);
  });
  ChoixTypeContour(ctx);
  EXPECT_EQ(p.dialoguesVus, std::vector<QString>{"frmchoixcnt"});  // no point editor either
  // No copy from cycle 1 happened.
  EXPECT_FALSE(FichierExiste(dossier / "CYCLE3.PTF"));
}

TEST_F(Contours, EntreeDansLeChoixDuBrutNeValidePas) {
  ContourFini(3, Fini());
  p.dialogues.push_back([&](QDialog& d) {
    SansBoutonParDefaut(d);
    QApplication::setActiveWindow(&d);
    // The same keys on the raw stock window must write no .PTB.
    QTest::keyClick(Option(d, 2), Qt::Key_Return);
    auto* diametre = Controle<QLineEdit>(d, "Texte1");
    diametre->setFocus();
    test::Tape(diametre, "50");
    QTest::keyClick(diametre, Qt::Key_Return);
    QTest::keyClick(Controle<QLineEdit>(d, "Texte2"), Qt::Key_Enter);
    Choisit(d, 1);
    QTest::keyClick(Option(d, 1), Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    SansBoutonParDefaut(d);
  });
  ChoixTypeBrut(ctx);
  EXPECT_EQ(p.dialoguesVus, std::vector<QString>{"frmbrut"});
  EXPECT_FALSE(FichierExiste(dossier / "CYCLE3.PTB"));
}

TEST_F(Contours, BrutParCoordonneesEtDXF) {
  ContourFini(3, Fini());
  // The boxes are filled from this existing file, which shows diameter 60 and length 5.
  test::Ecrit(dossier / "CYCLE3.PTB", Enregistrement(1, 60, -80, 'L') + Enregistrement(2, 60, 5, 'L'));
  // Coordinates: the grid opens on the raw stock and writes the .PTB.
  p.dialogues.push_back([&](QDialog& d) {
    EXPECT_EQ(Controle<QLineEdit>(d, "Texte1")->text(), "60");
    EXPECT_EQ(Controle<QLineEdit>(d, "Texte2")->text(), "5");
    Choisit(d, 1);
    EXPECT_FALSE(Visible(d, "Cadre2"));
    EXPECT_FALSE(Visible(d, "Cadre3"));
    Clic(d, "Commande1");
  });
  p.dialogues.push_back([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Saisie du contour brut du Cycle d'ébauche paraxial");
    auto* g = d.findChild<QTableWidget*>(QStringLiteral("Grille1"));
    g->setFocus();
    g->setCurrentCell(1, 2);  // as the grid's arrow keys would
    Clic(d, "Commande1");
  });
  ChoixTypeBrut(ctx);
  // Validating the grid rewrote CYCLE3.PTB with the single record (60, -80).
  EXPECT_EQ(test::Lit(dossier / "CYCLE3.PTB"), Enregistrement(1, 60, -80, 'L'));

  // DXF: cancelled once (the dialog stays), then chosen.
  p.hote.fichiers = {"", dossier / "dxf/BRUT.DXF"};
  p.dialogues.push_back([&](QDialog& d) {
    Choisit(d, 3);
    EXPECT_TRUE(Visible(d, "Cadre2"));
    EXPECT_FALSE(Visible(d, "Cadre3"));
    // Option 5 sets TypeTourelle to 2.
    Choisit(d, 5);
    EXPECT_EQ(etat.TypeTourelle, 2);
    Clic(d, "Commande1");
    // The first click meets the scripted cancel and the dialog stays open, and the second click
    // picks BRUT.DXF.
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(etat.Annulation, 0);
    Clic(d, "Commande1");
    EXPECT_FALSE(d.isVisible());
  });
  ChoixTypeBrut(ctx);
  EXPECT_EQ(etat.FichierDXF, "BRUT.DXF");
  // The extension is .PTB because this import is for the raw stock.
  EXPECT_EQ(etat.ExtFichier, ".PTB");
  EXPECT_EQ(etat.Annulation, 0);
}

TEST_F(Contours, ImportDXFDuBrutSansContourFini) {
  const std::string ancien = Enregistrement(1, 60, -80, 'L');
  test::Ecrit(dossier / "CYCLE3.PTB", ancien);
  p.hote.fichiers = {dossier / "dxf/BRUT.DXF"};
  p.dialogues.push_back([&](QDialog& d) {
    Choisit(d, 3);
    Clic(d, "Commande1");
    // The dialog closes, but the import stops for lack of a finished contour, and the old .PTB is
    // kept.
    EXPECT_FALSE(d.isVisible());
  });
  ChoixTypeBrut(ctx);
  ASSERT_EQ(p.hote.messages.size(), 1u);
  EXPECT_EQ(p.hote.messages[0].texte,
            "Fichier de définition du contour fini du cycle non trouvé !\r   Modifier et valider le CYCLE3.");
  EXPECT_EQ(test::Lit(dossier / "CYCLE3.PTB"), ancien);
}

// --- A roughing cycle's chain, as its creation runs it ------------------------------------------

TEST_F(Contours, ChaineDUnCycleDEbauche) {
  // The chain starts from empty points in memory with the finished-contour extension.
  EffacePoints(etat.PointsContour);
  etat.ExtFichier = ".PTF";
  p.dialogues.push_back([&](QDialog& d) { Clic(d, "Commande1"); });  // coordinates
  p.dialogues.push_back([&](QDialog& d) {
    auto* boite = Controle<QLineEdit>(d, "Texte1");
    test::Tape(boite, "45");
    // One point is typed through the grid's edit box: X 45, Z -50 and type 'L', with Return moving
    // between cells and Down moving to the next row.
    QTest::keyClick(boite, Qt::Key_Return);
    test::Tape(boite, "-50");
    QTest::keyClick(boite, Qt::Key_Return);
    test::Tape(boite, "L");
    QTest::keyClick(boite, Qt::Key_Down);
    QTest::keyClick(boite, Qt::Key_Return);
    QTest::keyClick(boite, Qt::Key_Return);  // row 2, column 3
    Clic(d, "Commande1");
  });
  p.dialogues.push_back([&](QDialog& d) {
    auto* diametre = Controle<QLineEdit>(d, "Texte1");
    diametre->clear();
    test::Tape(diametre, "50");
    Clic(d, "Commande1");
  });
  ChoixTypeContour(ctx);
  // The raw stock step runs only when the contour step was not cancelled.
  ASSERT_NE(etat.Annulation, 1);
  ChoixTypeBrut(ctx);
  etat.Annulation = 0;

  EXPECT_EQ(p.dialoguesVus, (std::vector<QString>{"frmchoixcnt", "frmcnt", "frmbrut"}));
  ASSERT_EQ(test::Lit(dossier / "CYCLE3.PTF").size(), 16u);
  // With diameter 50 and length 0, the "A" stock runs from the typed point (45, -50) to (50, 0),
  // then to the first point's X 20 at Z 0, and ends at the first point (20, 0).
  EXPECT_EQ(test::Lit(dossier / "CYCLE3.PTB"), Enregistrement(1, 45, -50, 'L') + Enregistrement(2, 50, 0, 'L') +
                                                   Enregistrement(3, 20, 0, 'L') + Enregistrement(4, 20, 0, 'L'));
}

}  // namespace
}  // namespace quelor

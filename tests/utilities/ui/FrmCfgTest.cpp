/*
 * Drives the general configuration dialog, frmcfg, through scripted users: its defaults, what
 * typing refuses, the nine-tab layout and its keys, cancelling, the browse buttons, and the
 * printer and tool bar page. Several checks read etat.reglages and the tool bars while the dialog
 * is still open, so changes apply at once. OK then writes QUELOR.INI and Editeur.cfg into the
 * configuration folder. Annuler and the close box put the opening values back and write neither
 * file.
 */
#include "utilities/ui/FrmCfg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QToolBar>

#include "base/ui/Champs.h"
#include "base/ui/Onglets.h"
#include "utilities/ui/Appui.h"

namespace quelor {
namespace {

using test::Appuie;
using test::Etiquette;
using test::W;

class Configuration : public test::Utilitaires {
 protected:
  // Opens the dialog through its menu command; the Puis script queued before the call acts on it.
  void Ouvre() { Fenetre().ExecuteCommande(QStringLiteral("conf_gene")); }
  // Replaces a field's text the way a user would: focus, select all, erase with Backspace, then
  // type, so that the field's key filtering and change handling run.
  static void Remplace(QDialog& d, const char* nom, const QString& texte) {
    auto* c = W<ChampTexte>(d, nom);
    c->setFocus();
    c->selectAll();
    QTest::keyClick(c, Qt::Key_Backspace);
    test::Tape(c, texte);
  }
};

TEST_F(Configuration, OKEcritLesReglagesEtEditeurCfg) {
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Configuration générale");
    EXPECT_EQ(W<OngletsEnRangees>(d, "SSTab1")->Nombre(), 9);
    EXPECT_EQ(W<OngletsEnRangees>(d, "SSTab1")->Titre(8), "Imprimante");
    // The installation folder starts as the data root, with its trailing slash.
    EXPECT_EQ(W<ChampTexte>(d, "Text1")->text(), QString::fromStdString(dossier / "donnees/"));
    EXPECT_EQ(Etiquette(d, "Label9"), "1 mm");
    EXPECT_EQ(W<QComboBox>(d, "Combo1")->currentText(), "Courier New");
    EXPECT_TRUE(W<QCheckBox>(d, "Check4")->isChecked());
    // No button is pressed by Enter.
    for (QPushButton* b : d.findChildren<QPushButton*>()) EXPECT_FALSE(b->isDefault() || b->autoDefault());
    // A comma could not be read back: it is refused where it is typed.
    Remplace(d, "Text1", QStringLiteral("  /Ateliers/Tour, A  "));
    // The comma is dropped as it is typed and the outer spaces stay. The INI file below holds the
    // trimmed value with a slash added.
    EXPECT_EQ(etat.reglages.RepInstallation, "  /Ateliers/Tour A  ");
    Remplace(d, "Text2", QStringLiteral("/Plans"));
    // Slider2 at 1 shows .01 mm and gives PasSimu 0.01, which the INI file writes as .01 on its
    // seventh line.
    W<QSlider>(d, "Slider2")->setValue(1);
    EXPECT_EQ(Etiquette(d, "Label9"), ".01 mm");
    W<QCheckBox>(d, "Check4")->setChecked(false);
    W<QCheckBox>(d, "Check5")->setChecked(false);
    Appuie(d, "Command1");
    EXPECT_FALSE(d.isVisible());
  });
  Ouvre();
  EXPECT_EQ(plateforme.dialoguesVus, std::vector<QString>{"frmcfg"});
  // Numbers are written with a space on each side and CR-LF line ends, and the combo's font comes
  // last. With Check4 and Check5 cleared, both number lines read 0.
  EXPECT_EQ(test::Lit(dossier / "config/Editeur.cfg"), " 0 \r\n 0 \r\nCourier New\r\n");
  // The INI text holds the two folders with a trailing slash, then four empty lines, then three
  // lines of comma-separated numbers.
  EXPECT_EQ(test::Lit(dossier / "config/QUELOR.INI"),
            "/Ateliers/Tour A/\r\n/Plans/\r\n\r\n\r\n\r\n\r\n50,.01,1\r\n1,1,1\r\n0,0,1\r\n");
  EXPECT_EQ(etat.reglages.PasSimu, 0.01f);
  EXPECT_EQ(etat.reglages.EditeurIntegre, 0);
  // Once the dialog closes, the status line goes back to the idle text.
  EXPECT_EQ(plateforme.hote.statuts.back(), kTexteRepos);
}

// The nine titles in three rows of three, each whole; a click shows its page; Ctrl+Tab,
// Ctrl+Shift+Tab and the arrows move between the pages.
TEST_F(Configuration, NeufOngletsEnTroisRangees) {
  Puis([&](QDialog& d) {
    auto* onglets = W<OngletsEnRangees>(d, "SSTab1");
    const struct {
      const char* titre;
      const char* controle;  // one control of its page
    } pages[] = {
        {"Installation", "Text1"},      {"Fichiers DXF", "Text2"},    {"Simulation animée", "Slider1"},
        {"Gestion des images", "Text3"}, {"Editeur CN", "Text4"},      {"Logiciel C.A.O.", "Text5"},
        {"Simulation fixe", "Option1"}, {"Affichage", "Check1"},      {"Imprimante", "Label14"},
    };
    ASSERT_EQ(onglets->Nombre(), 9);
    // Gives the index of the only page whose sample control is visible: -1 when none is, and -2
    // when more than one is, so that two pages shown at once cannot pass.
    const auto montree = [&] {
      int n = -1;
      for (int i = 0; i < 9; ++i)
        if (W<QWidget>(d, pages[i].controle)->isVisible()) n = n == -1 ? i : -2;  // one page only
      return n;
    };
    EXPECT_EQ(montree(), 0);
    for (int i = 0; i < 9; ++i) {
      SCOPED_TRACE(pages[i].titre);
      QAbstractButton* titre = onglets->BoutonTitre(i);
      EXPECT_EQ(titre->text().toStdString(), pages[i].titre);
      EXPECT_TRUE(titre->isVisible());
      // A title at least as wide as its size hint is shown whole, not cut short.
      EXPECT_GE(titre->width(), titre->sizeHint().width());
      // Rows of three, in order, all within the dialog.
      const QAbstractButton* premier = onglets->BoutonTitre(i - i % 3);
      EXPECT_EQ(titre->y(), premier->y());
      if (i % 3) {
        EXPECT_GT(titre->x(), onglets->BoutonTitre(i - 1)->x());
      }
      if (i >= 3) {
        EXPECT_GT(titre->y(), onglets->BoutonTitre(i - 3)->y());
      }
      // The title's rectangle, mapped into dialog coordinates, must lie inside the dialog.
      EXPECT_TRUE(d.rect().contains(QRect(titre->mapTo(&d, QPoint(0, 0)), titre->size())));
      QTest::mouseClick(titre, Qt::LeftButton);
      EXPECT_EQ(montree(), i);
      EXPECT_EQ(onglets->Courant(), i);
    }

    // From a field of the first page, Ctrl+Tab goes on, Ctrl+Shift+Tab goes back, round.
    QTest::mouseClick(onglets->BoutonTitre(0), Qt::LeftButton);
    W<QWidget>(d, "Text1")->setFocus();
    QTest::keyClick(W<QWidget>(d, "Text1"), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(montree(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(montree(), 0);
    // Going back from the first page wraps to the last (8), and Ctrl+Tab from the last wraps to
    // the first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(montree(), 8);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(montree(), 0);
    // On the titles, the arrows: along a row and from row to row.
    EXPECT_EQ(QApplication::focusWidget(), onglets->BoutonTitre(0));
    // Starting from page 0, Right gives 1, Down moves a row to 4 and then 7, Left gives 6, and Up
    // goes back a row to 3. Focus follows each time, and afterwards only the current title takes
    // Tab focus.
    const std::pair<Qt::Key, int> fleches[] = {
        {Qt::Key_Right, 1}, {Qt::Key_Down, 4}, {Qt::Key_Down, 7}, {Qt::Key_Left, 6}, {Qt::Key_Up, 3}};
    for (const auto& [touche, page] : fleches) {
      QTest::keyClick(QApplication::focusWidget(), touche);
      EXPECT_EQ(montree(), page);
      EXPECT_EQ(QApplication::focusWidget(), onglets->BoutonTitre(page));
    }
    // Tab stops on the current title only.
    for (int i = 0; i < 9; ++i)
      EXPECT_EQ(onglets->BoutonTitre(i)->focusPolicy() != Qt::NoFocus, i == 3) << i;
  });
  Ouvre();
}

// "&Annuler" and the close box put every opening value back and apply the tool bars again.
TEST_F(Configuration, AnnulerEtCaseDeFermeture) {
  // Runs twice: once pressing Command2, Annuler, and once with an empty name, which presses no
  // button and is the close-box case.
  for (const char* fin : {"Command2", ""}) {
    SCOPED_TRACE(fin);
    // Fenetre builds the window only in the first round. The settings copied next are those the
    // dialog opens with.
    Fenetre();
    const Reglages avant = etat.reglages;
    Puis([&](QDialog& d) {
      W<QCheckBox>(d, "Check1")->setChecked(false);
      // Unchecking Check1 hides tool bar 1 and sets BarreOutils to 0 at once, before any button,
      // which closing must undo.
      EXPECT_TRUE(feuille->Barre(1)->isHidden());
      EXPECT_EQ(etat.reglages.BarreOutils, 0);
      W<QRadioButton>(d, "Option4")->setChecked(true);
      // Option4 shrinks the icons to 16 by 16; after closing they must be back to 32 by 32.
      EXPECT_EQ(feuille->Barre(1)->iconSize(), QSize(16, 16));
      W<QRadioButton>(d, "Option2")->setChecked(true);
      EXPECT_EQ(etat.reglages.DessinerOutils, 0);
      Remplace(d, "Text1", QStringLiteral("/ailleurs"));
      W<QSlider>(d, "Slider1")->setValue(900);
      W<QCheckBox>(d, "Check4")->setChecked(false);
      if (*fin) Appuie(d, fin);
    });
    Ouvre();
    // The settings are compared through their INI text, so every value that text holds must equal
    // its opening value.
    EXPECT_EQ(TexteIni(etat.reglages), TexteIni(avant));
    EXPECT_EQ(etat.reglages.EditeurIntegre, 1);
    EXPECT_FALSE(feuille->Barre(1)->isHidden());
    EXPECT_EQ(feuille->Barre(1)->iconSize(), QSize(32, 32));
    // Neither file exists afterwards: cancelling writes nothing to the configuration folder.
    EXPECT_FALSE(std::filesystem::exists(dossier / "config/QUELOR.INI"));
    EXPECT_FALSE(std::filesystem::exists(dossier / "config/Editeur.cfg"));
  }
}

TEST_F(Configuration, DossierDInstallationVide) {
  Puis([&](QDialog& d) {
    // A folder of spaces only makes OK do nothing. The dialog stays open, the folder keeps its
    // opening value, and no INI file is written.
    Remplace(d, "Text1", QStringLiteral("   "));
    Appuie(d, "Command1");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(etat.reglages.RepInstallation, dossier / "donnees/");
  });
  Ouvre();
  EXPECT_FALSE(std::filesystem::exists(dossier / "config/QUELOR.INI"));
}

TEST_F(Configuration, Parcourir) {
  Fenetre();
  etat.reglages.RepCAO = "/opt/ancien/";
  etat.reglages.ProgCAO = "Cao";
  // These are the answers to the four file dialogs, in order: a CAD program, an empty answer that
  // cancels, a path holding a comma, and an image program.
  plateforme.hote.fichiers = {"/Opt/Dessin/FreeCAD", "", "/opt/a,b/Cao", "/usr/bin/Gimp"};
  Puis([&](QDialog& d) {
    Appuie(d, "Command6");
    // The chosen path is split into a folder with a trailing slash and a program name.
    EXPECT_EQ(etat.reglages.RepCAO, "/Opt/Dessin/");
    EXPECT_EQ(etat.reglages.ProgCAO, "FreeCAD");
    EXPECT_EQ(W<ChampTexte>(d, "Text5")->text(), "/Opt/Dessin/FreeCAD");
    // Cancelled: the opening value, not the one chosen just before.
    Appuie(d, "Command6");
    // Cancelling puts back the value from when the dialog opened, /opt/ancien/ plus Cao, not
    // FreeCAD.
    EXPECT_EQ(W<ChampTexte>(d, "Text5")->text(), "/opt/ancien/Cao");
    Appuie(d, "Command6");
    // A comma in the path is refused with a message, and ProgCAO keeps its opening value.
    EXPECT_EQ(plateforme.hote.Textes(), std::vector<std::string>{"Chemin non valable : /opt/a,b/Cao"});
    EXPECT_EQ(etat.reglages.ProgCAO, "Cao");
    Appuie(d, "Command3");
    EXPECT_EQ(W<ChampTexte>(d, "Text3")->text(), "/usr/bin/Gimp");
    Appuie(d, "Command1");
  });
  Ouvre();
  ASSERT_EQ(plateforme.hote.dialogues.size(), 4u);
  const DialogueFichier& cao = plateforme.hote.dialogues[0];
  EXPECT_EQ(cao.titre, "Choix du logiciel de C.A.O.");
  // rfind from position 0 checks that the filter begins with the program pattern.
  EXPECT_EQ(cao.filtre.rfind("Programme  (*)|*|", 0), 0u);
  // The fourth dialog, opened by Command3, chooses the image program, whose whole path goes into
  // ProgImages.
  EXPECT_EQ(plateforme.hote.dialogues[3].titre, "Choix du logiciel de traitement d'image");
  EXPECT_EQ(etat.reglages.ProgImages, "/usr/bin/Gimp");
}

TEST_F(Configuration, ChoixDuDossierDXF) {
  const std::string plans = dossier / "Plans";
  // Two subfolders to choose from, one with a comma in its name.
  std::filesystem::create_directories(plans + "/Tours");
  std::filesystem::create_directories(plans + "/a,b");
  Fenetre();
  etat.reglages.RepDXF = plans + "/";
  // Queues a script for the folder chooser: double-click the entry ending with sous, then confirm
  // with Command1. sous is captured by copy so it is still valid when the script runs later.
  const auto choisit = [&](const QString& sous) {
    Puis([&, sous](QDialog& choix) {
      EXPECT_EQ(choix.objectName(), "cxdxf");
      auto* dossiers = W<QListWidget>(choix, "Dir1");
      QListWidgetItem* e = dossiers->findItems(sous, Qt::MatchEndsWith).value(0);
      ASSERT_NE(e, nullptr);
      emit dossiers->itemDoubleClicked(e);
      Appuie(choix, "Command1");
    });
  };
  Puis([&](QDialog& d) {
    // A folder the settings file could not read back: refused, the opening value back.
    choisit(QStringLiteral("a,b"));
    Appuie(d, "Command4");
    EXPECT_EQ(plateforme.hote.Textes(), std::vector<std::string>{"Chemin non valable : " + plans + "/a,b"});
    EXPECT_EQ(W<ChampTexte>(d, "Text2")->text(), QString::fromStdString(plans + "/"));
    choisit(QStringLiteral("Tours"));
    Appuie(d, "Command4");
    // The field shows the chosen folder without a trailing slash; RepDXF gets one once OK is
    // pressed.
    EXPECT_EQ(W<ChampTexte>(d, "Text2")->text(), QString::fromStdString(plans + "/Tours"));
    Appuie(d, "Command1");
  });
  Ouvre();
  EXPECT_EQ(etat.reglages.RepDXF, plans + "/Tours/");
}

TEST_F(Configuration, ImprimanteEtBarres) {
  // The scripted platform gets an output file in the scratch folder for the printer choice.
  plateforme.fichierImpression = QString::fromStdString(dossier / "essai.pdf");
  Puis([&](QDialog& d) {
    // The report label carries RapportImprimante's lines with plain line breaks, since Portrait is
    // directly followed by a line break.
    Appuie(d, "Command7");
    EXPECT_EQ(plateforme.choixImprimante, 1);
    const QString rapport = Etiquette(d, "Label14");
    EXPECT_TRUE(rapport.contains(QStringLiteral("Orientation: Portrait\n"))) << rapport.toStdString();
    EXPECT_TRUE(rapport.contains(QStringLiteral("Format du papier: DIN A4\n")));
    EXPECT_TRUE(rapport.endsWith(QStringLiteral("Résolution:indéterminée")));
    // The tool bar's own customisation, then its layout saved and restored.
    Puis([&](QDialog& p) {
      EXPECT_EQ(p.windowTitle(), "Personnaliser la barre d'outils");
      auto* presents = W<QListWidget>(p, "Presents");
      presents->setCurrentRow(0);
      Appuie(p, "Retirer");
      presents->setCurrentRow(0);
      Appuie(p, "Descendre");
    });
    Appuie(d, "Command8");
    const QStringList modifiee = feuille->DispositionBarre(1);
    // Removing the first entry and then moving the new first entry down makes Supprimer and then
    // Créer the first two.
    EXPECT_EQ(modifiee.mid(0, 2), (QStringList{"Supprimer", "Créer"}));
    // Command11 saves the layout. The bar is then changed by hand, and Command12 must bring back
    // the saved layout.
    Appuie(d, "Command11");
    feuille->DisposeBarre(1, {QStringLiteral("Quitter")});
    Appuie(d, "Command12");
    EXPECT_EQ(feuille->DispositionBarre(1), modifiee);
    Appuie(d, "Command2");
  });
  Ouvre();
}

}  // namespace
}  // namespace quelor

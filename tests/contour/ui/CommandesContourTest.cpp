/*
 * Tests the command that views a DXF drawing from the main window Feuille1. The command shows a
 * status hint and opens a file dialog on the DXF folder. On cancel it restores the idle text.
 * Otherwise it opens the "frmdxf" viewer on the chosen file and restores the idle text once the
 * viewer closes. SetUp sets Annulation and Abandon to 1 so the tests can see the command reset
 * both.
 */
#include "contour/ui/CommandesContour.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>

#include "app/ui/Feuille1.h"
#include "modele/EtatPartage.h"
#include "support/Dossier.h"
#include "support/ui/PlateformeScriptee.h"

namespace quelor {
namespace {

class CommandeDXF : public ::testing::Test {
 protected:
  void SetUp() override {
    etat.reglages.RepDXF = test::Fixture("dxf");
    etat.Annulation = 1;
    etat.Abandon = 1;
  }
  EtatPartage etat;
  test::PlateformeScriptee plateforme;
};

TEST_F(CommandeDXF, AnnulationDuChoix) {
  Feuille1 f(etat, plateforme);
  // The menu command runs with no scripted file, so the file dialog returns nothing.
  f.ExecuteCommande(QStringLiteral("mnu_dxf"));
  ASSERT_EQ(plateforme.hote.dialogues.size(), 1u);
  const DialogueFichier& d = plateforme.hote.dialogues[0];
  EXPECT_EQ(d.titre, "Voir un fichier dessin .DXF");
  EXPECT_EQ(d.dossierInitial, test::Fixture("dxf"));
  EXPECT_EQ(d.nomFichier, "");
  EXPECT_EQ(d.filtre, "Fichier DXF (*.DXF)|*.DXF");
  EXPECT_EQ(d.indexFiltre, 1);
  EXPECT_FALSE(d.enregistrer);
  EXPECT_TRUE(plateforme.dialoguesVus.empty());
  // The status text went to the hint first and then back to the idle text.
  EXPECT_EQ(plateforme.hote.statuts,
            (std::vector<std::string>{"Voir un fichier au format .DXF", Feuille1::TexteRepos().toStdString()}));
  EXPECT_EQ(f.Panneau(1)->text(), Feuille1::TexteRepos());
  EXPECT_EQ(etat.Annulation, 0);
  EXPECT_EQ(etat.Abandon, 0);
  EXPECT_EQ(etat.FichierChoisi, "");
}

TEST_F(CommandeDXF, OuvreLaVisionneuse) {
  Feuille1 f(etat, plateforme);
  const std::string chemin = test::Fixture("dxf/exemple_r12.dxf");
  plateforme.hote.fichiers = {chemin};
  QString titre;
  plateforme.dialogues.push_back([&](QDialog& d) {
    titre = d.windowTitle();
    // The hint stays while the viewer is open.
    EXPECT_EQ(f.Panneau(1)->text(), "Voir un fichier au format .DXF");
  });
  // Button 1 with key "dxf" runs the same command as the menu.
  f.BoutonClique(1, QStringLiteral("dxf"));
  EXPECT_EQ(plateforme.dialoguesVus, (std::vector<QString>{"frmdxf"}));
  EXPECT_EQ(titre, "Visualisation du fichier : " + QString::fromStdString(chemin));  // its real case
  // The chosen path is split into the bare name and the folder with its trailing slash.
  EXPECT_EQ(etat.FichierDXF, "exemple_r12.dxf");
  EXPECT_EQ(etat.CheminDXF, test::Fixture("dxf/"));
  EXPECT_EQ(etat.FichierChoisi, chemin);
  EXPECT_EQ(f.Panneau(1)->text(), Feuille1::TexteRepos());
  EXPECT_TRUE(plateforme.hote.messages.empty());
}

}  // namespace
}  // namespace quelor

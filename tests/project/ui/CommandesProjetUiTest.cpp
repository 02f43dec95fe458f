/*
 * Drives the main window through a scripted platform. A project is created from the toolbar with a
 * typed name, which must write the default project file in upper case under the data folder, then
 * the quit menu item is answered yes.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>

#include "app/ui/Feuille1.h"
#include "modele/EtatPartage.h"
#include "support/Dossier.h"
#include "support/ui/PlateformeScriptee.h"

namespace quelor {
namespace {

TEST(CommandesProjetFenetre, CreerDepuisLaBarreEtQuitter) {
  test::DossierTemporaire dossier;
  EtatPartage etat;
  // The project folder is created under the third directory, donnees.
  etat.environnement = {dossier / "prog", dossier / "config", dossier / "donnees", dossier / "perso"};
  test::PlateformeScriptee plateforme;
  Feuille1 f(etat, plateforme);
  f.Charge();
  // The lower-case name typed becomes the upper-case folder and file name ESSAI.
  plateforme.hote.saisies = {"essai"};
  f.BoutonClique(1, QStringLiteral("Créer"));
  EXPECT_EQ(test::Lit(dossier / "donnees/ESSAI/ESSAI.QLR"),
            "2\r\n0,0,\"\",100,\"AUCUN.FCT\",\"\"\r\n\"\",\"\",\"\",\"\",\"\",100\r\n0\r\n");
  EXPECT_EQ(f.windowTitle(), "QUELOR - Projet : ESSAI.QLR");
  EXPECT_EQ(f.Panneau(1)->text(), Feuille1::TexteRepos());

  // The yes answer to the quit question makes the window ask the platform to quit.
  plateforme.hote.reponses = {kRepOui};
  f.Action(QStringLiteral("menuFileItem(9)"))->trigger();
  EXPECT_EQ(plateforme.quitte, 1);
  EXPECT_EQ(f.Panneau(1)->text(), "Au revoir !");
}

}  // namespace
}  // namespace quelor

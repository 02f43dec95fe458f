/*
 * Drives CommandeProjet by menu index against a scripted host: 1 creates a project, 2 opens one, 5
 * deletes a project folder and 9 asks to quit. SupprimeCycle is tested on its own at the end. The
 * host's queued names, files and answers are used in order by the prompts, dialogs and boxes. What
 * the host records (captions, status texts, dialogs, boxes) is checked afterwards. The fixture
 * roots every path in a temporary data folder, and project files are written directly in the
 * version 2 text format.
 */
#include "project/CommandesProjet.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/Procedures.h"
#include "machine/FichierConfig.h"
#include "modele/EtatPartage.h"
#include "project/FichierProjet.h"
#include "project/FichiersCycle.h"
#include "support/Dossier.h"
#include "support/HoteScripte.h"

namespace fs = std::filesystem;

namespace quelor {
namespace {

class CommandesProjet : public ::testing::Test {
 protected:
  // The installation folder is the temporary root, so dialogs start there and new project folders
  // are made inside it.
  void SetUp() override { etat.reglages.RepInstallation = racine.Chemin(); }
  // A fresh ServicesProjet is built for each call; its callbacks only count, and the counters add
  // up over calls within one test.
  void Commande(int index) {
    ServicesProjet s;
    s.fenetreMateriaux = [this] { ++materiaux; };
    s.quitter = [this] { ++quitte; };
    CommandeProjet(etat, hote, index, s);
  }
  // A project folder holding a project file, as a previous run leaves it.
  void Projet(const std::string& nom, const std::string& config = "AUCUN.FCT") {
    test::Ecrit(racine / (nom + "/" + nom + ".QLR"),
                "2\r\n0,0,\"\",100,\"" + config + "\",\"\"\r\n\"\",\"\",\"\",\"\",\"\",100\r\n3\r\n");
  }
  test::DossierTemporaire racine;
  EtatPartage etat;
  test::HoteScripte hote;
  int materiaux = 0;
  int quitte = 0;
};

// The name is trimmed and upper-cased: "  essai  " gives folder ESSAI and file ESSAI.QLR. No file
// is queued, so the configuration dialog is cancelled. AUCUN.FCT stays, and the fresh state's type
// 0 ends the file.
TEST_F(CommandesProjet, NouveauProjetSansConfiguration) {
  hote.saisies = {"  essai  "};
  Commande(1);
  EXPECT_EQ(test::Lit(racine / "ESSAI/ESSAI.QLR"),
            "2\r\n0,0,\"\",100,\"AUCUN.FCT\",\"\"\r\n\"\",\"\",\"\",\"\",\"\",100\r\n0\r\n");
  EXPECT_EQ(etat.projet.RepProjet, racine / "ESSAI/");
  EXPECT_EQ(etat.projet.ProjetEnMemoire, 1);
  EXPECT_EQ(hote.legendes.back(), "QUELOR - Projet : ESSAI.QLR");
  EXPECT_EQ(hote.invites, std::vector<std::string>{"Nom du nouveau projet"});
  ASSERT_EQ(hote.dialogues.size(), 1u);
  EXPECT_EQ(hote.dialogues[0].titre, "Choisir une configuration machine");
  EXPECT_EQ(hote.dialogues[0].filtre, "Configuration (*.FCT)|*.FCT");
  EXPECT_EQ(hote.dialogues[0].dossierInitial, racine.Chemin());
  EXPECT_EQ(materiaux, 1);
  EXPECT_EQ(hote.statuts.front(), "Gestion des projets");
  EXPECT_EQ(hote.statuts[1], "Création d'un nouveau projet");
  EXPECT_EQ(hote.statuts.back(), kTexteRepos);
  EXPECT_TRUE(hote.messages.empty());
}

// The first two names are refused with one box each, and the third is taken; upper-casing also
// changes the accented letters, giving ÉTÉ.
TEST_F(CommandesProjet, NomsRefusesPuisAccepte) {
  hote.saisies = {"a.b", "tour-1", "été"};
  Commande(1);
  ASSERT_EQ(hote.messages.size(), 2u);
  EXPECT_EQ(hote.messages[0].texte, "Nom de projet non valable !\r    Caractère interdit.");
  EXPECT_EQ(hote.messages[0].icone, Icone::Critique);
  EXPECT_TRUE(fs::is_directory(racine / "ÉTÉ"));
  EXPECT_EQ(etat.projet.FichierProjet, "ÉTÉ.QLR");
}

// A name that is blank once trimmed ends the command without touching the open project or opening
// the configuration dialog, and Annulation stays 0.
TEST_F(CommandesProjet, NomVideOuAnnule) {
  etat.projet.FichierProjet = "AVANT.QLR";
  hote.saisies = {"   "};
  Commande(1);
  EXPECT_EQ(etat.projet.FichierProjet, "AVANT.QLR");
  EXPECT_EQ(etat.Annulation, 0);
  EXPECT_TRUE(hote.dialogues.empty());
  EXPECT_EQ(materiaux, 0);
}

// The existing folder differs only in case, yet it is found and blocks the creation; the box names
// the folder as it exists on disk.
TEST_F(CommandesProjet, DossierExistant) {
  fs::create_directory(racine / "essai");
  etat.projet.FichierProjet = "AVANT.QLR";
  hote.saisies = {"Essai"};
  Commande(1);
  ASSERT_EQ(hote.messages.size(), 1u);
  EXPECT_EQ(hote.messages[0].texte, "Le projet  " + racine / "essai" + " existe ! Ouvrir le projet !");
  EXPECT_EQ(etat.projet.FichierProjet, "AVANT.QLR");
  EXPECT_FALSE(fs::exists(racine / "ESSAI"));
}

// With a file where the data root should be, the folder cannot be made, and the project is not
// marked as in memory.
TEST_F(CommandesProjet, DossierImpossibleACreer) {
  test::Ecrit(racine / "fichier", "x");
  etat.reglages.RepInstallation = racine / "fichier/";  // a file where the data root should be
  hote.saisies = {"essai"};
  Commande(1);
  ASSERT_EQ(hote.messages.size(), 1u);
  EXPECT_EQ(hote.messages[0].texte, "Erreur lors de la création du dossier " + racine / "fichier/ESSAI");
  EXPECT_EQ(hote.messages[0].titre, "Erreur");
  EXPECT_EQ(etat.projet.ProjetEnMemoire, 0);
}

// TOUR.FCT is written from a record ending in M02, then the record in memory is reset. M02 after
// the command therefore shows the chosen file was read, and the type 6 of the project before is
// carried into the new file.
TEST_F(CommandesProjet, ConfigurationChoisieEtTypeGarde) {
  etat.config.MFinProg = "M02";
  etat.projet.FichierConfig = "TOUR.FCT";
  SauveConfigMachine(etat, hote);
  etat.config = ConfigMachine{};
  etat.projet.TypeCN = 6;  // the project open before
  hote.saisies = {"arbre"};
  hote.fichiers = {racine / "TOUR.FCT"};
  Commande(1);
  EXPECT_EQ(etat.projet.FichierConfig, "TOUR.FCT");
  EXPECT_EQ(etat.config.MFinProg, "M02");
  EXPECT_EQ(test::Lit(racine / "ARBRE/ARBRE.QLR"),
            "2\r\n0,0,\"\",100,\"TOUR.FCT\",\"\"\r\n\"\",\"\",\"\",\"\",\"\",100\r\n6\r\n");
}

// A configuration chosen outside the data root is refused with a box, and the default name is
// kept.
TEST_F(CommandesProjet, ConfigurationHorsRacineRefusee) {
  test::DossierTemporaire ailleurs;
  test::Ecrit(ailleurs / "TOUR.FCT", "x");
  hote.saisies = {"arbre"};
  hote.fichiers = {ailleurs / "TOUR.FCT"};
  Commande(1);
  ASSERT_EQ(hote.messages.size(), 1u);
  EXPECT_EQ(hote.messages[0].texte, "La configuration machine doit se trouver dans le dossier " + racine.Chemin());
  EXPECT_EQ(etat.projet.FichierConfig, "AUCUN.FCT");
}

// The chosen name is in lower case, yet the project is stored upper-cased and its matiere.mat is
// read. The caption joins the material type and designation with nothing between them.
TEST_F(CommandesProjet, OuvrirEtMatiere) {
  Projet("ARBRE");
  test::Ecrit(racine / "ARBRE/matiere.mat", "\"ACIER\",\"C45\"\r\n1,1,1,1\r\n1,1,1,1\r\n1,1,1,1\r\n");
  hote.fichiers = {racine / "ARBRE/arbre.qlr"};
  Commande(2);
  EXPECT_EQ(etat.projet.ProjetEnMemoire, 1);
  EXPECT_EQ(etat.projet.FichierProjet, "ARBRE.QLR");
  EXPECT_EQ(etat.projet.RepProjet, racine / "ARBRE/");
  EXPECT_EQ(etat.projet.TypeCN, 3);
  EXPECT_EQ(hote.legendes.back(), "QUELOR - Projet : ARBRE.QLR - Matière : ACIERC45");
  ASSERT_EQ(hote.dialogues.size(), 1u);
  EXPECT_EQ(hote.dialogues[0].filtre, "Projet Windows v1.x   (*.QLR)|*.QLR|Projet DOS   v 2.xx     (*.PRO)|*.PRO");
}

// With no material file in the folder, the material of the project before is cleared, and a later
// save drops it from the caption.
TEST_F(CommandesProjet, OuvrirSansMatiereEffaceCelleDuProjetPrecedent) {
  Projet("ARBRE");
  etat.matiere.MatType = "ACIER";
  etat.matiere.MatDesignation = "C45";
  etat.matiere.MatVcEbauche = 180;
  hote.fichiers = {racine / "ARBRE/ARBRE.QLR"};
  Commande(2);
  EXPECT_EQ(etat.matiere.MatType, "");
  EXPECT_EQ(etat.matiere.MatVcEbauche, 0);
  SauveProjet(etat, hote);
  EXPECT_EQ(hote.legendes.back(), "QUELOR - Projet : ARBRE.QLR");
}

TEST_F(CommandesProjet, OuvrirAnnuleOuRefuse) {
  etat.projet.FichierProjet = "AVANT.QLR";
  etat.projet.RepProjet = "/avant/";
  Commande(2);
  EXPECT_EQ(etat.projet.FichierProjet, "AVANT.QLR");
  test::Ecrit(racine / "VIEUX/VIEUX.QLR", "1.5\r\n");
  hote.fichiers = {racine / "VIEUX/VIEUX.QLR"};
  Commande(2);
  EXPECT_EQ(etat.projet.FichierProjet, "AVANT.QLR");
  EXPECT_EQ(etat.projet.RepProjet, "/avant/");
}

// RepProjet points at DOS/ so SauveCycleDEF writes cycles 4 and 13 there under the designation
// "ancienne" before the 1.8 .PRO file is opened. Afterwards both load with designations from their
// type files, so the open rewrote them. The .PRO stays beside the new .QLR.
TEST_F(CommandesProjet, AncienProjetDOS) {
  test::Ecrit(racine / "DOS/DOS.PRO", "1.8\r\n0,0,\"\",100,\"AUCUN.FCT\",\"\"\r\n\"\",\"\",\"\",\"\",\"\",100\r\n1\r\n");
  etat.projet.RepProjet = racine / "DOS/";
  for (int n : {4, 13}) {
    etat.cycle = CycleCourant{};
    etat.cycle.NumCycle = static_cast<std::int16_t>(n);
    etat.cycle.TypeCycle = static_cast<std::int16_t>(n == 4 ? 7 : 11);
    etat.cycle.DesignationCycle = "ancienne";
    SauveCycleDEF(etat, hote);
  }
  // A cycle that does not load (its type file is missing) is not written back.
  etat.cycle = CycleCourant{};
  etat.cycle.NumCycle = 6;
  etat.cycle.TypeCycle = 1;
  etat.cycle.DesignationCycle = "ancienne";
  SauveCycleDEF(etat, hote);
  const std::string cycle6 = test::Lit(racine / "DOS/CYCLE6.DEF");
  hote.fichiers = {racine / "DOS/DOS.PRO"};
  Commande(2);
  EXPECT_EQ(test::Lit(racine / "DOS/CYCLE6.DEF"), cycle6);
  EXPECT_EQ(etat.Annulation, 0);
  EXPECT_EQ(etat.ErreurCycle, 0);
  EXPECT_TRUE(fs::exists(racine / "DOS/DOS.PRO"));
  EXPECT_TRUE(fs::exists(racine / "DOS/DOS.QLR"));
  EXPECT_EQ(hote.legendes.back(), "QUELOR - Projet : DOS.QLR");
  ChargeCycle(etat, hote, 4);
  EXPECT_EQ(etat.cycle.DesignationCycle, "Cycle de contournage finition");
  ChargeCycle(etat, hote, 13);
  EXPECT_EQ(etat.cycle.DesignationCycle, "Cycle de mise en butee avant");
}

// Two choices are queued, one per call: ARBRE, the open project, answered No, then AXE answered
// Yes.
TEST_F(CommandesProjet, SupprimerUnAutreProjet) {
  Projet("ARBRE");
  Projet("AXE");
  fs::create_directories(racine / "AXE/sous");
  etat.projet.FichierProjet = "ARBRE.QLR";
  etat.projet.RepProjet = racine / "ARBRE/";
  etat.projet.ProjetEnMemoire = 1;
  hote.fichiers = {racine / "ARBRE/ARBRE.QLR", racine / "AXE/AXE.QLR"};
  hote.reponses = {kRepNon, kRepOui};
  Commande(5);
  // No: nothing deleted, but the open project was chosen, so it is closed.
  EXPECT_TRUE(fs::exists(racine / "ARBRE/ARBRE.QLR"));
  EXPECT_EQ(etat.projet.ProjetEnMemoire, 0);
  EXPECT_EQ(etat.projet.FichierProjet, "AUCUN");
  EXPECT_EQ(hote.legendes.back(), "QUELOR - Projet : AUCUN");
  EXPECT_EQ(hote.messages[0].texte, "Supprimer le projet ARBRE.QLR\r            Confirmez  ?");
  EXPECT_EQ(hote.messages[0].titre, "Suppresion d'un projet");
  EXPECT_EQ(hote.messages[0].defaut, 2);
  // Yes on a folder that holds a subfolder: its files go, the folder stays, and that is reported.
  etat.projet.FichierProjet = "ARBRE.QLR";
  etat.projet.ProjetEnMemoire = 1;
  Commande(5);
  EXPECT_FALSE(fs::exists(racine / "AXE/AXE.QLR"));
  EXPECT_EQ(hote.messages.back().texte, "Erreur lors de la suppression du dossier\rOu dossier non vide !");
  EXPECT_EQ(etat.projet.FichierProjet, "ARBRE.QLR");
  EXPECT_EQ(etat.projet.ProjetEnMemoire, 1);
}

// Without a subfolder, Yes removes the whole project folder.
TEST_F(CommandesProjet, SupprimerUnDossierDeProjet) {
  Projet("AXE");
  hote.fichiers = {racine / "AXE/AXE.QLR"};
  hote.reponses = {kRepOui};
  Commande(5);
  EXPECT_FALSE(fs::exists(racine / "AXE"));
}

// Three choices are refused: a file directly in the root, one two levels down, and one outside the
// root. Unlike the accepted choices above, none of them sits in a folder directly under the root,
// and each refusal leaves the file in place.
TEST_F(CommandesProjet, SuppressionRefuseeHorsDesDossiersDeProjet) {
  test::Ecrit(racine / "RACINE.QLR", "2\r\n");
  test::Ecrit(racine / "A/B/B.QLR", "2\r\n");
  test::DossierTemporaire ailleurs;
  test::Ecrit(ailleurs / "X.QLR", "2\r\n");
  for (const std::string& choix : {racine / "RACINE.QLR", racine / "A/B/B.QLR", ailleurs / "X.QLR"}) {
    SCOPED_TRACE(choix);
    // The boxes are cleared for each choice so each refusal is counted alone.
    hote.messages.clear();
    hote.fichiers = {choix};
    hote.reponses = {kRepOui};
    Commande(5);
    ASSERT_EQ(hote.messages.size(), 1u);
    EXPECT_EQ(hote.messages[0].texte,
              "Suppression impossible : " + DossierDe(choix) + "\rCe dossier n'est pas un dossier de projet.");
    EXPECT_TRUE(fs::exists(choix));
  }
  EXPECT_TRUE(fs::exists(racine / "RACINE.QLR"));
}

// With no answer queued the default is taken: quitter is not called and the status returns to
// idle. Yes calls it once and leaves the farewell status.
TEST_F(CommandesProjet, Quitter) {
  Commande(9);
  EXPECT_EQ(quitte, 0);  // No is the default
  EXPECT_EQ(hote.messages[0].texte, "Quitter Quelor\r            Confirmez  ?");
  EXPECT_EQ(hote.statuts.back(), kTexteRepos);
  hote.reponses = {kRepOui};
  Commande(9);
  EXPECT_EQ(quitte, 1);
  EXPECT_EQ(hote.statuts.back(), "Au revoir !");
}

// The leading space of " CYCLE3" is dropped in the box. Annuler keeps every file; after OK the
// cycle's four files go whatever the case of their extension. CYCLE31.DEF and CYCLE3.DEF.bak,
// which only begin with the name, stay.
TEST_F(CommandesProjet, SupprimerUnCycle) {
  etat.projet.RepProjet = racine.Chemin();
  for (const char* f : {"CYCLE3.DEF", "CYCLE3.CYC", "cycle3.ptf", "CYCLE3.PTB", "CYCLE31.DEF", "CYCLE3.DEF.bak"})
    test::Ecrit(racine / f, "x");
  hote.reponses = {kRepAnnuler, kRepOK};
  SupprimeCycle(etat, hote, " CYCLE3");
  EXPECT_TRUE(fs::exists(racine / "CYCLE3.DEF"));
  SupprimeCycle(etat, hote, " CYCLE3");
  EXPECT_EQ(hote.messages[0].texte, "Suppression du cycle CYCLE3\rdans " + racine.Chemin());
  EXPECT_EQ(hote.messages[0].boutons, Boutons::OKAnnuler);
  for (const char* f : {"CYCLE3.DEF", "CYCLE3.CYC", "cycle3.ptf", "CYCLE3.PTB"}) EXPECT_FALSE(fs::exists(racine / f)) << f;
  EXPECT_TRUE(fs::exists(racine / "CYCLE31.DEF"));
  EXPECT_TRUE(fs::exists(racine / "CYCLE3.DEF.bak"));
}

}  // namespace
}  // namespace quelor

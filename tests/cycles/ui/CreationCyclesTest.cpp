/*
 * Runs the cycle-creation commands through their dialogs and checks the CYCLEn files they write.
 * Each test queues answers with Puis in the order the dialogs open, runs a command by name with
 * Commande, and then compares Vus, the messages, the status texts and the files. After Cycles with
 * a list of numbers, a new cycle takes the next number, as CYCLE2 after Cycles({1}) shows. Matiere
 * writes a material file whose cutting data replace the common dialog's defaults. The Commandes
 * fixture adds the main window, so that menu actions and tool-bar buttons can be checked against
 * the same commands.
 */
#include "cycles/ui/CreationCycles.h"

#include <QAction>
#include <QSettings>
#include <filesystem>

#include "app/ui/Feuille1.h"
#include "cycles/CommandesCycle.h"
#include "cycles/ui/AppuiCycles.h"
#include "cycles/ui/CommandesCycles.h"

namespace quelor {
namespace {

using test::Champ;
using test::Choisi;
using test::Clique;
using test::Remplace;
using test::Texte;

class Chaine : public test::CycleUi {
 protected:
  // Roughing 180 / .25, finishing 250 / .08, manual operations 120 / .12.
  void Matiere() {
    test::Ecrit(dossier / "Matiere.MAT",
                "\"ACIER\",\"XC48\"\r\n180,.25,250,.08\r\n120,.12,30,.05\r\n40,.15,90,12.5\r\n");
  }
};

TEST_F(Chaine, EbaucheParaxialeComplete) {
  Cycles({1});
  // Abandon starts at 1 to show that the finished chain resets it to 0.
  etat.Abandon = 1;
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Saisie des paramètres : Cycle d'ébauche paraxial");
    EXPECT_EQ(Texte(d, "Texte10"), "100");
    EXPECT_EQ(Texte(d, "Texte11"), ".3");
    EXPECT_TRUE(Choisi(d, "Option10"));
    EXPECT_TRUE(Choisi(d, "Option8"));
    Remplace(d, "Texte4", "60");
    Remplace(d, "Texte5", "2");
    Remplace(d, "Texte6", "65");
    Remplace(d, "Texte7", "5");
    Remplace(d, "Texte8", "20");
    // The values 60, 2, 65, 5 and 20 from Texte4 to Texte8 reappear in that order after "Ebauche"
    // on the DEF's second line.
    Clique(d, "Commande1");
  });
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmcyceb");
    EXPECT_EQ(Texte(d, "Texte1"), ".5");
    EXPECT_EQ(Texte(d, "Texte2"), ".25");
    EXPECT_EQ(Texte(d, "Texte3"), "1");
    Clique(d, "Option2");
    Remplace(d, "Texte1", "0.4");
    Remplace(d, "Texte2", ".2");
    Remplace(d, "Texte3", "2.5");
    Clique(d, "Commande1");
  });
  Commande("cyc_ebparax");
  // frmchoixcnt and frmbrut open with no queued answer, and the chain still completes with no
  // message.
  EXPECT_EQ(Vus(), (std::vector<QString>{"frmparam", "frmcyceb", "frmchoixcnt", "frmbrut"}));
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(etat.Abandon, 0);
  EXPECT_EQ(etat.Annulation, 0);
  // 100000 / (60 x 3.14) = 530.8; .3 x 531 = 159.3.
  EXPECT_EQ(Fichier("CYCLE2.DEF"),
            "\"Cycle d'\xE9" "bauche paraxial\",2\r\n"
            "1,\"Outil ebauche\",2,2,\"Ebauche\",60,2,65,5,20,0\r\n"
            "100,531,\"V\",.3,159,\"T\",\"O\",\"T\",\"N\",\"D\"\r\n"
            "1,25,0,4\r\n");
  // The record is "R" from Option2, then the three typed values, then .3, the feed per turn shown
  // by the common dialog.
  EXPECT_EQ(Fichier("CYCLE2.CYC"), "\"R\",.4,.2,2.5,.3\r\n");
  ASSERT_EQ(plateforme.hote.statuts.size(), 2u);
  EXPECT_EQ(plateforme.hote.statuts[0], "Cycle d'ébauche paraxial");
  // One status text while the command runs and the idle text after it, and nothing else.
  EXPECT_EQ(plateforme.hote.statuts[1], kTexteRepos);
}

TEST_F(Chaine, FormeAnnuleeDansSonDialogue) {
  // The common dialog is validated with its defaults, so its files exist before the roughing
  // dialog is cancelled.
  Puis([&](QDialog& d) { Clique(d, "Commande1"); });
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Saisie des paramètres : Cycle d'ébauche de forme/Suivi de profil");
    Clique(d, "Commande2");
  });
  Commande("cyc_ebforme");
  EXPECT_EQ(Vus(), (std::vector<QString>{"frmparam", "frmcyceb"}));
  EXPECT_EQ(etat.Annulation, 0);
  // The common dialog's files stay; its .CYC holds the record's values from before the defaults.
  EXPECT_EQ(Fichier("CYCLE1.DEF"),
            "\"Cycle d'\xE9" "bauche de forme/Suivi de profil\",1\r\n"
            "13,\"Outil ebauche\",1,1,\"Ebauche\",0,0,0,0,0,0\r\n"
            "100,3000,\"V\",.3,900,\"T\",\"O\",\"T\",\"N\",\"D\"\r\n"
            "1,25,0,4\r\n");
  EXPECT_EQ(Fichier("CYCLE1.CYC"), "\"\",0,0,0,.3\r\n");
  EXPECT_FALSE(Present("CYCLE1.PTF"));
}

TEST_F(Chaine, EbaucheEtPocheAvecMatiere) {
  Matiere();
  // Point 2 is filled so the test can see it emptied after the chain.
  etat.PointsContour[2] = {2, 30, -10, 'L', 0, 0};
  Puis([&](QDialog& d) {
    EXPECT_EQ(Texte(d, "Texte10"), "180");
    EXPECT_EQ(Texte(d, "Texte11"), ".25");
    Clique(d, "Commande1");
  });
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmebp");
    EXPECT_EQ(d.windowTitle(), "Paramètres du Cycle d'ébauche et de Poche");
    EXPECT_EQ(Texte(d, "Texte2"), "2");
    // -40 typed into Texte3 ends the .CYC record, and Texte2's default 2 is the record's third
    // field.
    Remplace(d, "Texte3", "-40");
    Clique(d, "Commande1");
  });
  Commande("cyc_ebpoche");
  EXPECT_EQ(Vus(), (std::vector<QString>{"frmparam", "frmebp", "frmchoixcnt", "frmbrut"}));
  // The material's roughing feed .25 replaces .3, which gives .25 x 3000 = 750 on the third line.
  EXPECT_EQ(Fichier("CYCLE1.DEF"),
            "\"Cycle d'\xE9" "bauche et de Poche\",1\r\n"
            "12,\"Outil a copier\",1,1,\"Ebauche et Poche\",0,0,0,0,0,0\r\n"
            "180,3000,\"V\",.25,750,\"T\",\"O\",\"T\",\"O\",\"D\"\r\n"
            "2,25,0,4\r\n");
  EXPECT_EQ(Fichier("CYCLE1.CYC"), "\"A\",.25,2,.25,-90,-135,-30,.5,1,.1,-40\r\n");
  // The contour points were cleared before the contour source.
  EXPECT_EQ(etat.PointsContour[2].LigneArc, 0);
  // NumPoint keeps its value 2 while LigneArc is emptied.
  EXPECT_EQ(etat.PointsContour[2].NumPoint, 2);
}

TEST_F(Chaine, PocheAnnuleeGardeLesFichiersDuDialogueCommun) {
  Matiere();
  // Point 1 is filled to check that the cancelled chain leaves it alone.
  etat.PointsContour[1] = {1, 30, -10, 'L', 0, 0};
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Saisie des paramètres : Cycle de Poche ou de Gorge");
    // The pocket cycle takes the manual-operation pair 120 / .12 from the material, not the
    // roughing pair.
    EXPECT_EQ(Texte(d, "Texte10"), "120");
    EXPECT_EQ(Texte(d, "Texte11"), ".12");
    Remplace(d, "Texte4", "40");
    Clique(d, "Commande1");
  });
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmpoche");
    QStringList boites;
    for (int n = 1; n <= 8; ++n) boites << Champ(d, QStringLiteral("Texte%1").arg(n).toLatin1().constData())->text();
    // Texte5 starts with .12, the feed from the common dialog.
    EXPECT_EQ(boites, (QStringList{".5", ".25", "1", "0", ".12", "1", "-150", ".1"}));
    Clique(d, "Commande2");
  });
  Commande("cyc_poche_gorge");
  EXPECT_EQ(etat.Annulation, 0);
  // TypeCycle 3 stays in etat.cycle after the cancel.
  EXPECT_EQ(etat.cycle.TypeCycle, 3);
  // 120000 / 125.6 = 955.4; .12 x 955 = 114.6.
  EXPECT_EQ(Fichier("CYCLE1.DEF"),
            "\"Cycle de Poche ou de Gorge\",1\r\n"
            "3,\"Outil ebauche\",1,1,\"Gorge\",40,0,0,0,0,0\r\n"
            "120,955,\"V\",.12,115,\"T\",\"O\",\"T\",\"N\",\"D\"\r\n"
            "2,25,0,4\r\n");
  EXPECT_EQ(Fichier("CYCLE1.CYC"), "\"\",0,0,0,.12,0,0,0,0\r\n");
  EXPECT_FALSE(Present("CYCLE1.PTF"));
  // Stopped before the contour: the points are as they were.
  EXPECT_EQ(etat.PointsContour[1].LigneArc, 'L');

  // The next pocket takes the next number and writes its own parameters.
  Puis([&](QDialog& d) { Clique(d, "Commande1"); });
  Puis([&](QDialog& d) {
    Clique(d, "Option2");
    Clique(d, "Commande1");
  });
  Commande("cyc_poche_gorge");
  // The box defaults come back in another order: .12 from box 5 follows the first three, -150 from
  // box 7 comes before 1 and .1, and box 4's 0 ends the record.
  EXPECT_EQ(Fichier("CYCLE2.CYC"), "\"R\",.5,.25,1,.12,-150,1,.1,0\r\n");
  // This time the chain reached the contour, so point 1 is cleared.
  EXPECT_EQ(etat.PointsContour[1].LigneArc, 0);
}

TEST_F(Chaine, AnnulerLeDialogueCommunNEcritRien) {
  Puis([&](QDialog& d) { Clique(d, "Commande2"); });
  Commande("cyc_ebparax");
  EXPECT_EQ(Vus(), std::vector<QString>{"frmparam"});
  EXPECT_EQ(etat.Annulation, 0);
  // Cancelling the first dialog leaves the folder empty: no DEF and no CYC.
  EXPECT_TRUE(std::filesystem::is_empty(dossier.Chemin()));
}

TEST_F(Chaine, CaseDeFermetureDuDialogueCommunContinue) {
  // Closing the common dialog by its close box writes nothing and the chain goes on.
  Puis([](QDialog&) {});
  Puis([&](QDialog& d) { Clique(d, "Commande1"); });
  Commande("cyc_ebparax");
  EXPECT_EQ(Vus(), (std::vector<QString>{"frmparam", "frmcyceb", "frmchoixcnt", "frmbrut"}));
  // CYCLE1.CYC comes from frmcyceb validated with its defaults, ending with the .3 feed shown by
  // the common dialog.
  EXPECT_FALSE(Present("CYCLE1.DEF"));
  EXPECT_EQ(Fichier("CYCLE1.CYC"), "\"A\",.5,.25,1,.3\r\n");
}

TEST_F(Chaine, PlusDeNumeroLibre) {
  // Numbers 1 to 24 are taken, so no number is left for any command.
  for (int n = 1; n <= 24; ++n) Cycles({n});
  for (const CommandeCycle& c : CommandesCycle()) {
    // The bar stop and bar puller refuse in their own dialog.
    if (c.type == 11 || c.type == 14) continue;
    SCOPED_TRACE(c.nom);
    plateforme.hote.messages.clear();
    // The thread form comes before the cycle exists.
    if (c.suite == SuiteCommande::Filetage) Puis([&](QDialog& d) { Clique(d, "Commande1"); });
    Commande(c.nom);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Nombre maximum de cycles atteint !"});
  }
  // Vus holds a single frmfilet1 across the whole loop, so just one command of the list takes the
  // threading branch.
  EXPECT_EQ(Vus(), std::vector<QString>{"frmfilet1"});
  // None of the commands creates a 25th cycle file.
  EXPECT_FALSE(Present("CYCLE25.DEF"));
  EXPECT_FALSE(Present("CYCLE25.CYC"));
}

TEST_F(Chaine, ProjetEtConfigurationVerifies) {
  for (const CommandeCycle& c : CommandesCycle()) {
    SCOPED_TRACE(c.nom);
    // Each round starts from the state that makes the project check fail, with Annulation at 1 to
    // see it reset.
    etat.projet.ProjetEnMemoire = 0;
    etat.projet.FichierConfig = "AUCUN.FCT";
    etat.Annulation = 1;
    plateforme.hote.messages.clear();
    plateforme.hote.statuts.clear();
    Commande(c.nom);
    ASSERT_EQ(plateforme.hote.messages.size(), 1u);
    EXPECT_EQ(plateforme.hote.messages[0].texte, "Pas de projet en mémoire !\rOuvrir ou créer un projet");
    EXPECT_EQ(plateforme.hote.messages[0].icone, Icone::Exclamation);
    EXPECT_EQ(plateforme.hote.messages[0].titre, "Erreur");
    EXPECT_EQ(etat.Annulation, 0);
    // The help text is shown before the check fails, then the idle text.
    EXPECT_EQ(plateforme.hote.statuts, (std::vector<std::string>{c.aide, kTexteRepos}));

    // Project present but configuration named AUCUN.FCT: only the second check speaks.
    etat.projet.ProjetEnMemoire = 1;
    plateforme.hote.messages.clear();
    Commande(c.nom);
    ASSERT_EQ(plateforme.hote.messages.size(), 1u);
    EXPECT_EQ(plateforme.hote.messages[0].texte,
              "Pas de configuration machine en mémoire  !\rChoisir une configuration machine.");
  }
  // Neither failing check opens a dialog or writes a file, for any command.
  EXPECT_TRUE(Vus().empty());
  EXPECT_TRUE(std::filesystem::is_empty(dossier.Chemin()));
  // Only the exact name means none.
  etat.projet.FichierConfig = "aucun.fct";
  Commande("cyc_scp");
  EXPECT_TRUE(Present("CYCLE1.DEF"));
}

TEST_F(Chaine, ContrePointeEnUnClic) {
  Cycles({1, 2, 3});
  Commande("cyc_scp");
  EXPECT_TRUE(Vus().empty());
  // The 27 characters cover the header line and the first digit of the type field, which the
  // button test shows to be 15.
  EXPECT_EQ(Fichier("CYCLE4.DEF").substr(0, 27), "\"Sortie contre pointe\",4\r\n1");
  EXPECT_FALSE(Present("CYCLE4.CYC"));
  Commande("cyc_rcp");
  EXPECT_EQ(Fichier("CYCLE5.DEF").substr(0, 29), "\"Rentr\xE9" "e contre pointe\",5\r\n16");
}

class Commandes : public Chaine {
 protected:
  void SetUp() override {
    Chaine::SetUp();
    // The QSettings store for organisation Quelor and application 1 is cleared before each test.
    QSettings(QStringLiteral("Quelor"), QStringLiteral("1")).clear();
    // The program, configuration and data folders all lie under the test folder.
    etat.environnement.RepProgramme = dossier / "prog";
    etat.environnement.RepConfiguration = dossier / "config";
    etat.environnement.RepDonnees = dossier / "donnees";
  }
};

TEST_F(Commandes, BoutonEtMenuDonnentLeMemeCycle) {
  Feuille1 f(etat, plateforme);
  f.Action(QStringLiteral("cyc_scp"))->trigger();
  // Tool bar 2, button Scp, runs the same command as the menu item, so its cycle is CYCLE2 after
  // CYCLE1.
  f.BoutonClique(2, QStringLiteral("Scp"));
  ASSERT_TRUE(Present("CYCLE1.DEF"));
  std::string premier = Fichier("CYCLE1.DEF");
  // The 15 replaced characters span the number in the header and the two equal numbers after type
  // 15 and the empty tool name; with all three set to n, the files must match exactly.
  std::string second = Fichier("CYCLE2.DEF");
  // Only the number differs.
  EXPECT_EQ(premier.replace(premier.find("\",1\r\n15,\"\",1,1,"), 15, "\",n\r\n15,\"\",n,n,"),
            second.replace(second.find("\",2\r\n15,\"\",2,2,"), 15, "\",n\r\n15,\"\",n,n,"));
  // Panel 1 is back on the idle text.
  EXPECT_EQ(f.Panneau(1)->text(), Feuille1::TexteRepos());

  // The driven-tool bar and the menu reach the same creation.
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Saisie des paramètres : Fraisage rainure hélicoïdale O.T. Radial");
    Clique(d, "Commande2");
  });
  f.BoutonClique(3, QStringLiteral("RainHel"));
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Saisie des paramètres : Fraisage rainure hélicoïdale O.T. Radial");
    Clique(d, "Commande2");
  });
  f.Action(QStringLiteral("cyc_fr_rainhel_rd"))->trigger();
  // Both ways open only frmparam before it is cancelled.
  EXPECT_EQ(Vus(), (std::vector<QString>{"frmparam", "frmparam"}));
  EXPECT_EQ(plateforme.hote.statuts.back(), kTexteRepos);
  // The help text is the last status before the idle one.
  EXPECT_EQ(plateforme.hote.statuts[plateforme.hote.statuts.size() - 2],
            "Cycle de fraisage radial rainure hélicoïdale ");
}

TEST_F(Commandes, SousMenuEcritSonAide) {
  Feuille1 f(etat, plateforme);
  etat.Annulation = 1;
  // A submenu name runs no cycle: it only shows its help and leaves Annulation at 1.
  f.ExecuteCommande(QStringLiteral("Cycles_part"));
  EXPECT_EQ(f.Panneau(1)->text(), "Cycles particuliers - Mise en butée avant - Tire barre - Contre pointe");
  EXPECT_EQ(etat.Annulation, 1);
}

}  // namespace
}  // namespace quelor

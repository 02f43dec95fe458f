/*
 * Runs the main window's "edition" and "ouvre_prog" actions against a scripted platform that
 * records dialogs, messages, status texts and started processes. The fixture builds a temporary
 * project P1 whose program is named P1.ISO, while the disk holds p1.iso. Lance clears messages and
 * statuses before each run, so checks see only that run's output.
 */
#include "editor/ui/CommandesEditeur.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <filesystem>

#include "app/ui/Feuille1.h"
#include "base/ui/Plateforme.h"
#include "editor/ui/FrmShow.h"
#include "editor/ui/ZoneEditeur.h"
#include "modele/EtatPartage.h"
#include "support/Dossier.h"
#include "support/ui/PlateformeScriptee.h"

namespace quelor {
namespace {

// The message shown when no program has been generated; \r breaks its line.
const char* const kPasDeProgramme = "Pas de programme en mémoire !\rGénérer le programme.";

class CommandesProgramme : public ::testing::Test {
 protected:
  void SetUp() override {
    etat.environnement.RepProgramme = dossier / "prog";
    etat.environnement.RepConfiguration = dossier / "config";
    etat.environnement.RepDonnees = dossier / "donnees";
    std::filesystem::create_directories(dossier / "P1");
    Projet& p = etat.projet;
    p.RepProjet = dossier / "P1/";
    p.FichierProjet = "P1.QLR";
    p.ProjetEnMemoire = 1;
    p.ProgGenere = 1;
    p.FichierConfig = "TOUR.FCT";
    p.FichierProg = "P1.ISO";
    p.TypeCN = 4;
    etat.reglages.EditeurExterne = "/usr/bin/editeur";
    etat.reglages.PoliceEditeur = "Courier New";
    // The lower-case name on disk against the upper-case FichierProg checks that the program is
    // found whatever its case.
    test::Ecrit(p.RepProjet + "p1.iso", "%\r\nN10 G0\r\n");
  }

  // Only messages and statuses are cleared; dialogs, starts and seen dialogs keep adding up across
  // runs.
  void Lance(Feuille1& f, const char* commande) {
    plateforme.hote.messages.clear();
    plateforme.hote.statuts.clear();
    f.Action(QString::fromLatin1(commande))->trigger();
  }

  test::DossierTemporaire dossier;
  EtatPartage etat;
  test::PlateformeScriptee plateforme;
};

TEST_F(CommandesProgramme, EditionDansLEditeurIntegre) {
  etat.reglages.EditeurIntegre = 1;
  Feuille1 f(etat, plateforme);
  std::string legende, texte, statut;
  // Runs while FrmShow is open: it records the title, the text and the status panel, then clicks
  // Commande(3) to end the editing.
  plateforme.dialogues.push_back([&](QDialog& d) {
    auto& editeur = static_cast<FrmShow&>(d);
    legende = S(editeur.windowTitle());
    texte = S(editeur.Texte1()->TexteBrut());
    statut = S(f.Panneau(1)->text());
    editeur.Commande(3)->click();
  });
  Lance(f, "edition");
  EXPECT_EQ(plateforme.dialoguesVus, (std::vector<QString>{QStringLiteral("frmShow")}));
  // The edited name is built from FichierProg, while the external editor is given the name as it
  // is on disk.
  EXPECT_EQ(etat.FichierEdite, dossier / "P1/P1.ISO");
  EXPECT_EQ(legende, etat.FichierEdite);
  // The program is found whatever the case of its name on disk.
  EXPECT_EQ(texte, "%\nN10 G0\n");
  EXPECT_EQ(statut, "Edition du programme Commande Numérique");
  EXPECT_EQ(f.Panneau(1)->text(), Feuille1::TexteRepos());
  EXPECT_TRUE(plateforme.hote.messages.empty());
  EXPECT_TRUE(plateforme.demarrages.empty());

  // Any other setting than 0 or 1 opens no editor.
  etat.reglages.EditeurIntegre = 2;
  Lance(f, "edition");
  EXPECT_EQ(plateforme.dialoguesVus.size(), 1u);
  EXPECT_TRUE(plateforme.demarrages.empty());
}

TEST_F(CommandesProgramme, EditionDansLEditeurExterne) {
  etat.reglages.EditeurIntegre = 0;
  Feuille1 f(etat, plateforme);
  Lance(f, "edition");
  ASSERT_EQ(plateforme.demarrages.size(), 1u);
  EXPECT_EQ(plateforme.demarrages[0].programme, QStringLiteral("/usr/bin/editeur"));
  // The full path of the file as it stands on disk, as the one argument.
  EXPECT_EQ(plateforme.demarrages[0].arguments, QStringList{Q(dossier / "P1/p1.iso")});
  EXPECT_EQ(S(plateforme.demarrages[0].dossier), dossier / "P1/");
  EXPECT_TRUE(plateforme.dialoguesVus.empty());
  EXPECT_TRUE(plateforme.hote.messages.empty());

  // A failed start gives a critical error and puts the idle text back.
  plateforme.demarrageReussi = false;
  Lance(f, "edition");
  ASSERT_EQ(plateforme.hote.messages.size(), 1u);
  EXPECT_EQ(plateforme.hote.messages[0].texte, "Editeur de programme CN non trouvé !");
  EXPECT_EQ(plateforme.hote.messages[0].titre, "Erreur");
  EXPECT_EQ(plateforme.hote.messages[0].icone, Icone::Critique);
  EXPECT_EQ(f.Panneau(1)->text(), Feuille1::TexteRepos());

  // Without a generated program: the guard's message, nothing started.
  etat.projet.ProgGenere = 0;
  Lance(f, "edition");
  EXPECT_EQ(plateforme.hote.Textes(), (std::vector<std::string>{kPasDeProgramme}));
  // The count stays at 2: the failed attempt was recorded, and the guard starts nothing.
  EXPECT_EQ(plateforme.demarrages.size(), 2u);
}

TEST_F(CommandesProgramme, OuvrirUnProgramme) {
  etat.reglages.EditeurIntegre = 1;  // the external editor all the same
  Feuille1 f(etat, plateforme);
  const std::string qlr = dossier / "P1/P1.QLR";

  // Cancelled: the idle text, nothing else.
  Lance(f, "ouvre_prog");
  // No file queued, so the dialog acts as cancelled.
  ASSERT_EQ(plateforme.hote.dialogues.size(), 1u);
  const DialogueFichier& d = plateforme.hote.dialogues[0];
  EXPECT_EQ(d.titre, "Ouvrir un programme CN");
  EXPECT_EQ(d.dossierInitial, etat.projet.RepProjet);
  EXPECT_EQ(d.nomFichier, "");
  EXPECT_EQ(d.filtre,
            "Programme CN (*.ISO)|*.ISO|Programme CN (*.TXT)|*.TXT|Programme CN (*.CN)|*.CN|Programme CN "
            "(*.XCN)|*.XCN|Programme CN (*.XPI)|*.XPI|Programme CN (*.*)|*.*|Programme CN (*.)|*.");
  EXPECT_EQ(plateforme.hote.statuts, (std::vector<std::string>{"Ouvrir un programme CN", kTexteRepos}));
  EXPECT_TRUE(plateforme.demarrages.empty());

  // A program of the project folder: edited, and it becomes the project's program, saved.
  test::Ecrit(dossier / "P1/autre.cn", "N1\r\n");
  plateforme.hote.fichiers = {dossier / "P1/autre.cn"};
  // The chosen filter index, 3, is offered the next time the dialog opens.
  plateforme.hote.typesFichier = {3};
  Lance(f, "ouvre_prog");
  ASSERT_EQ(plateforme.demarrages.size(), 1u);
  EXPECT_EQ(plateforme.demarrages[0].arguments, QStringList{Q(dossier / "P1/autre.cn")});
  // A file in the project folder becomes the program under its upper-case name, and the project
  // file is rewritten.
  EXPECT_EQ(etat.projet.FichierProg, "AUTRE.CN");
  EXPECT_NE(test::Lit(qlr).find("\"AUTRE.CN\""), std::string::npos);
  EXPECT_EQ(S(f.Panneau(1)->text()), "Ouvrir un programme CN");
  EXPECT_TRUE(plateforme.hote.messages.empty());
  // The filter chosen is offered again.
  EXPECT_EQ(plateforme.hote.dialogues.back().indexFiltre, 1);
  Lance(f, "ouvre_prog");
  EXPECT_EQ(plateforme.hote.dialogues.back().indexFiltre, 3);

  // A program elsewhere: edited only.
  std::filesystem::remove(qlr);
  test::Ecrit(dossier / "ailleurs.iso", "N1\r\n");
  plateforme.hote.fichiers = {dossier / "ailleurs.iso"};
  Lance(f, "ouvre_prog");
  ASSERT_EQ(plateforme.demarrages.size(), 2u);
  EXPECT_EQ(plateforme.demarrages[1].arguments, QStringList{Q(dossier / "ailleurs.iso")});
  EXPECT_EQ(etat.projet.FichierProg, "AUTRE.CN");
  EXPECT_FALSE(std::filesystem::exists(qlr));

  // The editor cannot start: its message, the project as it was.
  plateforme.demarrageReussi = false;
  plateforme.hote.fichiers = {dossier / "P1/p1.iso"};
  Lance(f, "ouvre_prog");
  EXPECT_EQ(plateforme.hote.Textes(), (std::vector<std::string>{"Editeur de programme CN non trouvé !"}));
  EXPECT_EQ(etat.projet.FichierProg, "AUTRE.CN");
  EXPECT_FALSE(std::filesystem::exists(qlr));
  EXPECT_EQ(f.Panneau(1)->text(), Feuille1::TexteRepos());

  // No program generated: the dialog first, then the guard's message; nothing changes.
  plateforme.demarrageReussi = true;
  etat.projet.ProgGenere = 0;
  plateforme.hote.fichiers = {dossier / "P1/p1.iso"};
  const std::size_t dialogues = plateforme.hote.dialogues.size();
  Lance(f, "ouvre_prog");
  EXPECT_EQ(plateforme.hote.dialogues.size(), dialogues + 1);
  EXPECT_EQ(plateforme.hote.Textes(), (std::vector<std::string>{kPasDeProgramme}));
  EXPECT_EQ(etat.projet.FichierProg, "AUTRE.CN");
  // The count stays at 3: the failed start was recorded, and the guard starts nothing.
  EXPECT_EQ(plateforme.demarrages.size(), 3u);
  EXPECT_FALSE(std::filesystem::exists(qlr));
  EXPECT_EQ(f.Panneau(1)->text(), Feuille1::TexteRepos());

  // No project: its message before any dialog.
  etat.projet.ProjetEnMemoire = 0;
  // With no project, its message comes before any dialog, so the dialog count does not move.
  Lance(f, "ouvre_prog");
  EXPECT_EQ(plateforme.hote.dialogues.size(), dialogues + 1);
  EXPECT_EQ(plateforme.hote.Textes(),
            (std::vector<std::string>{"Pas de projet en mémoire !\rOuvrir ou créer un projet"}));
}

}  // namespace
}  // namespace quelor

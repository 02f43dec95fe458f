/*
 * Checks the Mnu_Mirastel command of Feuille1. On the scripted platform, a good start launches
 * Mirastel from the program folder with no arguments, writes a hint and then the rest text, and
 * leaves the Annulation and Abandon flags alone. A failed start shows one error box and leaves the
 * hint in panel 1. With the real Plateforme, whether the program starts depends on the file
 * existing and being executable. The fixture points every folder into a temporary directory and
 * sets both flags to 1, so a command that cleared them would show.
 */
#include "app/ui/CommandeMirastel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <filesystem>

#include "app/ui/Feuille1.h"
#include "modele/EtatPartage.h"
#include "support/Dossier.h"
#include "support/ui/PlateformeScriptee.h"

namespace quelor {
namespace {

class CommandeMirastel : public ::testing::Test {
 protected:
  // Each test gets a new temporary folder, state and scripted platform, so nothing recorded by one
  // test reaches another.
  void SetUp() override {
    etat.environnement.RepProgramme = dossier / "prog";
    etat.environnement.RepConfiguration = dossier / "config";
    etat.environnement.RepDonnees = dossier / "donnees";
    // Both flags start at 1 because 0 is what a clearing command leaves; a check for 1 can then
    // tell "left alone" from "cleared".
    etat.Annulation = 1;
    etat.Abandon = 1;
  }
  test::DossierTemporaire dossier;
  EtatPartage etat;
  test::PlateformeScriptee plateforme;
};

TEST_F(CommandeMirastel, DemarreLeCalculateurAcoteDeQuelor) {
  Feuille1 f(etat, plateforme);
  // Construction may already write the status, so the recorded statuses are emptied first and only
  // the command's own writes are compared.
  plateforme.hote.statuts.clear();
  f.Action(QStringLiteral("Mnu_Mirastel"))->trigger();
  ASSERT_EQ(plateforme.demarrages.size(), 1u);
  EXPECT_EQ(plateforme.demarrages[0].programme, QString::fromStdString(dossier / "prog/Mirastel"));
  EXPECT_TRUE(plateforme.demarrages[0].arguments.isEmpty());
  EXPECT_TRUE(plateforme.hote.messages.empty());
  // Two writes, in order: the hint while the program starts, then the rest text once the command
  // is done.
  EXPECT_EQ(plateforme.hote.statuts, (std::vector<std::string>{"Calcul de coupe en tournage", kTexteRepos}));
  EXPECT_EQ(f.Panneau(1)->text(), Feuille1::TexteRepos());
  // This command leaves the flags as they are.
  EXPECT_EQ(etat.Annulation, 1);
  EXPECT_EQ(etat.Abandon, 1);
}

TEST_F(CommandeMirastel, EchecLaisseLAide) {
  Feuille1 f(etat, plateforme);
  // This makes the scripted start report failure, so the command takes its error path.
  plateforme.demarrageReussi = false;
  f.Action(QStringLiteral("Mnu_Mirastel"))->trigger();
  ASSERT_EQ(plateforme.hote.messages.size(), 1u);
  const test::MessageVu& m = plateforme.hote.messages[0];
  EXPECT_EQ(m.texte, "Utilitaire de Calcul de Coupe non trouvé !");
  EXPECT_EQ(m.titre, "Erreur");
  EXPECT_EQ(m.icone, Icone::Exclamation);
  EXPECT_EQ(m.boutons, Boutons::OK);
  // On failure the hint stays in panel 1; the rest text is not written back.
  EXPECT_EQ(f.Panneau(1)->text(), QStringLiteral("Calcul de coupe en tournage"));
}

// The real platform: a missing or non-executable file is a failure to start, so the command reports
// it; an executable one starts.
TEST_F(CommandeMirastel, DemarrageReelSelonLeFichier) {
  namespace fs = std::filesystem;
  Plateforme reelle;
  const std::string programme = dossier / "Mirastel";
  // The file does not exist yet, so the start fails.
  EXPECT_FALSE(reelle.DemarrerProgramme(QString::fromStdString(programme), {}));
  test::Ecrit(programme, "#!/bin/sh\nexit 0\n");
  // Read and write for the owner only: the file exists but cannot be executed, and the start must
  // still fail.
  fs::permissions(programme, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_FALSE(reelle.DemarrerProgramme(QString::fromStdString(programme), {}));
  fs::permissions(programme, fs::perms::owner_all);
  // With owner execute added, the same script starts and the call returns true.
  EXPECT_TRUE(reelle.DemarrerProgramme(QString::fromStdString(programme), {}));
}

}  // namespace
}  // namespace quelor

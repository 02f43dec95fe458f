/*
 * Tests choosing and editing the machine configuration on the ProjetSurConfig fixture. A choice is
 * accepted only from the data root: it records the name as given, reads that file into the
 * configuration and rewrites the project file. A cancel or a refusal sets Annulation and leaves
 * the configuration in memory unread, yet the project file is still rewritten. Editing without a
 * chosen file opens no page.
 */
#include "project/ConfigProjet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "machine/FichierConfig.h"
#include "modele/EtatPartage.h"
#include "support/Dossier.h"
#include "support/HoteScripte.h"
#include "support/ProjetSurConfig.h"

namespace fs = std::filesystem;

namespace quelor {
namespace {

class ConfigProjet : public test::ProjetSurConfig {};

// The name keeps its case and its space, and the full path is left in FichierChoisi.
TEST_F(ConfigProjet, ChoixDansLaRacine) {
  ConfigMachine autre;
  autre.MFinProg = "M99";
  test::Ecrit(racine / "tour b.fct", TexteConfigMachine(autre));
  hote.fichiers = {racine / "tour b.fct"};
  ChoixConfigMachine(etat, hote);
  ASSERT_EQ(hote.dialogues.size(), 1u);
  EXPECT_EQ(hote.dialogues[0].titre, "Choisir une configuration machine");
  EXPECT_EQ(hote.dialogues[0].dossierInitial, racine.Chemin());
  EXPECT_EQ(hote.dialogues[0].nomFichier, "");
  EXPECT_EQ(hote.dialogues[0].filtre, "Configuration (*.FCT)|*.FCT");
  EXPECT_EQ(hote.dialogues[0].indexFiltre, 1);
  EXPECT_EQ(etat.projet.FichierConfig, "tour b.fct");
  EXPECT_EQ(etat.FichierChoisi, racine / "tour b.fct");
  EXPECT_EQ(etat.Annulation, 0);
  EXPECT_EQ(etat.config.MFinProg, "M99");
  EXPECT_NE(ProjetEcrit().find("\"tour b.fct\""), std::string::npos);
  EXPECT_TRUE(hote.messages.empty());
}

TEST_F(ConfigProjet, ChoixAnnuleOuRefuse) {
  // The other folder holds a file of the same name as one of the data root: reading by name
  // would load the wrong machine.
  ConfigMachine ailleurs;
  ailleurs.MFinProg = "M77";
  test::Ecrit(racine / "autre/TOUR.FCT", TexteConfigMachine(ailleurs));
  test::Ecrit(racine / "TOUR.FCT", TexteConfigMachine(ConfigMachine{}));
  struct Cas {
    const char* nom;
    std::string avant;
    std::string chemin;
    std::string apres;
    std::int16_t vitesse;
    std::vector<std::string> messages;
  };
  const std::string refus = "La configuration machine doit se trouver dans le dossier " + racine.Chemin();
  // An empty name before the call becomes AUCUN.FCT after it, and only in those rows is the
  // spindle speed expected to be 5000 rather than 2500.
  const Cas cas[] = {
      {"annulé", "ANCIEN.FCT", "", "ANCIEN.FCT", 2500, {}},
      {"annulé sans configuration", "AUCUN.FCT", "", "AUCUN.FCT", 2500, {}},
      {"annulé, nom vide", "", "", "AUCUN.FCT", 5000, {}},
      {"autre dossier", "ANCIEN.FCT", racine / "autre/TOUR.FCT", "ANCIEN.FCT", 2500, {refus}},
      {"autre dossier, nom vide", "", racine / "autre/TOUR.FCT", "AUCUN.FCT", 5000, {refus}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Host, name, record, flag and project file are reset for each case so no case sees what the
    // one before left.
    hote = {};
    if (!c.chemin.empty()) hote.fichiers = {c.chemin};
    etat.projet.FichierConfig = c.avant;
    etat.config = ancienne;
    etat.config.MAvanceContrePointe = "en mémoire";
    etat.Annulation = 0;
    fs::remove(racine / "ESSAI/ESSAI.QLR");

    ChoixConfigMachine(etat, hote);

    EXPECT_EQ(etat.Annulation, 1);
    EXPECT_EQ(etat.FichierChoisi, "");
    EXPECT_EQ(etat.projet.FichierConfig, c.apres);
    EXPECT_EQ(etat.config.VitesseBrocheMaxi, c.vitesse);
    // Not read again.
    EXPECT_EQ(etat.config.MAvanceContrePointe, "en mémoire");
    EXPECT_EQ(etat.config.MFinProg, "M30");
    EXPECT_EQ(hote.Textes(), c.messages);
    for (const auto& m : hote.messages) {
      EXPECT_EQ(m.titre, "Erreur");
      EXPECT_EQ(m.icone, Icone::Critique);
    }
    // The project file is still written, with the name kept.
    EXPECT_NE(ProjetEcrit().find("\"" + c.apres + "\""), std::string::npos);
  }
}

// No file is queued, so the dialog is cancelled and no page opens; unlike a cancelled choice,
// Annulation stays 0.
TEST_F(ConfigProjet, ModificationAnnuleeOuvreAucunePage) {
  ModifieConfigMachine(etat, hote, fenetres);
  EXPECT_TRUE(pagesVues.empty());
  EXPECT_EQ(etat.Annulation, 0);
  EXPECT_EQ(etat.projet.FichierConfig, "ANCIEN.FCT");
}

// The one-line file cannot be read as a configuration. The page caption shows the name
// upper-cased, and leaving with Valider writes the record in memory back over the file.
TEST_F(ConfigProjet, ModificationDUnFichierIllisible) {
  test::Ecrit(racine / "casse.fct", "\"M02\"\r\n");
  hote.fichiers = {racine / "casse.fct"};
  sorties = {SortiePage::Valider};
  ModifieConfigMachine(etat, hote, fenetres);
  // The read error is shown, and the pages still open on the record as it stands.
  ASSERT_EQ(hote.messages.size(), 1u);
  EXPECT_EQ(hote.messages[0].titre, "Erreur en ouverture du fichier casse.fct");
  ASSERT_EQ(pagesVues.size(), 1u);
  EXPECT_EQ(pagesVues[0].second, "Modification configuration machine : CASSE.FCT");
  EXPECT_EQ(test::Lit(racine / "casse.fct"), TexteConfigMachine(etat.config));
}

}  // namespace
}  // namespace quelor

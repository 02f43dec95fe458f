/*
 * Checks the configuration dialog's logic without a window. ValideConfiguration turns the dialog's
 * choices into settings and writes QUELOR.INI and Editeur.cfg, RestaureCopie puts back the copy
 * taken on opening, and helpers shape the folder, program and step texts. The fixture points the
 * environment's folders into a scratch folder, fills default settings and keeps a copy of them, as
 * the dialog does on opening.
 */
#include "utilities/Configuration.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/ChargeIni.h"
#include "base/Procedures.h"
#include "modele/EtatPartage.h"
#include "support/Dossier.h"
#include "support/HoteScripte.h"

namespace quelor {
namespace {

class Configuration : public ::testing::Test {
 protected:
  // The editor font is set after the defaults so that it differs from the font Choix submits,
  // letting a test see whether OK replaced it.
  void SetUp() override {
    etat.environnement.RepProgramme = dossier / "prog";
    etat.environnement.RepConfiguration = dossier / "config";
    etat.environnement.RepDonnees = dossier / "donnees";
    ReglagesParDefaut(etat.reglages, etat.environnement);
    etat.reglages.PoliceEditeur = "Courier New";
    copie = etat.reglages;
  }
  // Dialog answers with both editor boxes unchecked and a fixed font; only the two folder texts
  // vary.
  ChoixConfiguration Choix(const std::string& d1, const std::string& d2) {
    ChoixConfiguration c;
    c.dossier = d1;
    c.dossierDXF = d2;
    c.editeurIntegre = false;
    c.editeurPleinEcran = false;
    c.police = "DejaVu Sans Mono";
    return c;
  }
  test::DossierTemporaire dossier;
  EtatPartage etat;
  Reglages copie;
  test::HoteScripte hote;
};

// OK writes both files, folders trimmed and ending with the separator, their case kept.
TEST_F(Configuration, OKEcritLesDeuxFichiers) {
  ASSERT_TRUE(ValideConfiguration(etat, hote, copie, Choix("  /Données/Tours  ", " /home/Dessins/ ")));
  EXPECT_TRUE(hote.messages.empty());
  EXPECT_EQ(etat.reglages.RepInstallation, "/Données/Tours/");
  EXPECT_EQ(etat.reglages.RepDXF, "/home/Dessins/");
  // Editeur.cfg holds each checkbox as " 0 " or " 1 " on its own CRLF line, followed by the font.
  EXPECT_EQ(test::Lit(dossier / "config/Editeur.cfg"), " 0 \r\n 0 \r\nDejaVu Sans Mono\r\n");
  // The literal is split after the \xE9 escape because the following "e" is a hex digit and would
  // otherwise be read as part of that escape.
  EXPECT_EQ(test::Lit(dossier / "config/QUELOR.INI"),
            "/Donn\xE9" "es/Tours/\r\n/home/Dessins/\r\n\r\n\r\n\r\n\r\n50,1,1\r\n1,1,1\r\n0,0,1\r\n");
  EXPECT_EQ(etat.reglages.EditeurIntegre, 0);
  EXPECT_EQ(etat.reglages.PoliceEditeur, "DejaVu Sans Mono");
}

TEST_F(Configuration, EditeurCfgCoche) {
  etat.reglages.EditeurIntegre = 1;
  etat.reglages.EditeurPleinEcran = 1;
  etat.reglages.PoliceEditeur = "Courier New";
  EXPECT_EQ(TexteEditeurCfg(etat.reglages), " 1 \r\n 1 \r\nCourier New\r\n");
}

// An empty data root keeps the dialog open and writes nothing; an empty DXF folder takes its
// opening value and the rest goes on.
TEST_F(Configuration, DossiersVides) {
  // A folder set before the refused OK reads back as the copy's value afterwards, so a refusal
  // restores the opening folder.
  etat.reglages.RepInstallation = "/tape";
  EXPECT_FALSE(ValideConfiguration(etat, hote, copie, Choix("   ", "/dxf")));
  EXPECT_EQ(etat.reglages.RepInstallation, copie.RepInstallation);
  EXPECT_FALSE(FichierExiste(dossier / "config/QUELOR.INI"));
  EXPECT_FALSE(FichierExiste(dossier / "config/Editeur.cfg"));

  // With the DXF box empty, the DXF folder is taken from the copy rather than left empty, while
  // the data root gains its separator.
  EXPECT_TRUE(ValideConfiguration(etat, hote, copie, Choix("/data", "")));
  EXPECT_EQ(etat.reglages.RepDXF, copie.RepDXF);
  EXPECT_EQ(etat.reglages.RepInstallation, "/data/");
}

// A configuration folder that cannot be written: the "Erreur" box names the file and the dialog
// stays open.
TEST_F(Configuration, EcritureImpossible) {
  // A file where the configuration folder should be makes the first write fail.
  test::Ecrit(dossier / "config", "un fichier, pas un dossier");
  EXPECT_FALSE(ValideConfiguration(etat, hote, copie, Choix("/data", "/dxf")));
  ASSERT_EQ(hote.messages.size(), 1u);
  EXPECT_EQ(hote.messages[0].titre, "Erreur");
  EXPECT_EQ(hote.messages[0].icone, Icone::Critique);
  EXPECT_NE(hote.messages[0].texte.find(dossier / "config/QUELOR.INI"), std::string::npos);

  // The settings file written, its editor twin refused.
  std::filesystem::remove(dossier / "config");
  // A folder named Editeur.cfg lets QUELOR.INI be written but not the editor file, and the box
  // names that second file.
  std::filesystem::create_directories(dossier / "config/Editeur.cfg");
  hote.messages.clear();
  EXPECT_FALSE(ValideConfiguration(etat, hote, copie, Choix("/data", "/dxf")));
  ASSERT_EQ(hote.messages.size(), 1u);
  EXPECT_NE(hote.messages[0].texte.find(dossier / "config/Editeur.cfg"), std::string::npos);
}

TEST_F(Configuration, AnnulerRendLesQuinzeReglages) {
  Reglages& r = etat.reglages;
  r.RepInstallation = "/x/";
  r.RepDXF = "/y/";
  r.ProgImages = r.EditeurExterne = r.RepCAO = r.ProgCAO = "z";
  r.VitesseSimu = 9;
  r.PasSimu = 4.5f;
  r.DessinerOutils = r.TrajectoiresOutils = 0;
  r.BarreOutils = r.BarreCyclesTour = r.BarreCyclesOT = 0;
  r.PetitesIcones = r.PetitesIconesCycles = 1;
  r.EditeurIntegre = 0;
  r.PoliceEditeur = "Autre";
  // All fifteen settings are changed first; comparing through TexteIni makes every field written
  // to QUELOR.INI count.
  RestaureCopie(r, copie);
  EXPECT_EQ(TexteIni(r), TexteIni(copie));
  // The editor settings are not part of the copy.
  EXPECT_EQ(r.EditeurIntegre, 0);
  EXPECT_EQ(r.PoliceEditeur, "Autre");
}

TEST(ReglesConfiguration, Champs) {
  // NormaliseDossier trims and adds one separator unless one is already there, and gives empty for
  // blanks. TexteRelisible refuses a comma or a double quote. SepareProgramme splits after the
  // last separator. TextePasSimu drops the leading zero and trailing zeros: 0.5 gives ".5 mm" and
  // 5 gives "5 mm".
  EXPECT_EQ(NormaliseDossier("  /Mes Projets "), "/Mes Projets/");
  EXPECT_EQ(NormaliseDossier("/a/"), "/a/");
  EXPECT_EQ(NormaliseDossier("   "), "");
  EXPECT_TRUE(TexteRelisible("/opt/cao/Cao Pro"));
  EXPECT_FALSE(TexteRelisible("/opt/a,b"));
  EXPECT_FALSE(TexteRelisible("/opt/\"a"));
  EXPECT_EQ(SepareProgramme("/opt/Cao/FreeCAD"), std::make_pair(std::string("/opt/Cao/"), std::string("FreeCAD")));
  EXPECT_EQ(TextePasSimu(0.01f), ".01 mm");
  EXPECT_EQ(TextePasSimu(0.5f), ".5 mm");
  EXPECT_EQ(TextePasSimu(5.f), "5 mm");
}

}  // namespace
}  // namespace quelor

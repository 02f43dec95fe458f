/*
 * Tests the machine configuration file. TexteConfigMachine writes a record as 16 CRLF lines of 81
 * comma-separated items, texts quoted and numbers bare. LitConfigMachine reads such text back.
 * SauveConfigMachine and ChargeConfigMachine write and read it at the path CheminConfig builds
 * from the installation folder and the project's file name, reporting failures through the host.
 * The fixture points the installation folder at a temporary directory and names the file TOUR.FCT.
 */
#include "machine/FichierConfig.h"

#include <gtest/gtest.h>

#include "base/FichierItems.h"
#include "modele/EtatPartage.h"
#include "support/Dossier.h"
#include "support/HoteScripte.h"

namespace quelor {
namespace {

ConfigMachine Exemple() {
  ConfigMachine c;
  c.MFinProg = "M02";
  c.MBrocheTrigo = "M04";
  c.MBrocheHoraire = "M03";
  c.MGamme1 = "M41";
  c.GammeMini1 = 50;
  c.GammeMaxi1 = 4000;
  c.GRapide = "G00";
  c.GAbsolu = "g90 ";  // codes keep their case and blanks
  c.GPercageDebourrage = "G83";
  // The comma sits inside quotes, so the reader must not split the item there.
  c.MArretFraisage = "M5, M9";  // a comma inside a quoted item
  c.GPointage = "G81";
  c.LigneInit1 = "G40 G80 G90 M5 M9";
  c.XChangeOutil = -20;
  // Written without a leading zero, as ".5".
  c.ZChangeOutil = 0.5f;
  c.VitesseBrocheMaxi = 3500;
  c.MArretOptionnel = "M00";
  c.DepartArrosage = 2;
  c.GDecalageOrigine = "G59";
  c.GEbaucheForme = "G73";
  c.Question1 = "Nom Programme ISO";
  c.Question5 = "Opérateur";
  return c;
}

class FichierConfig : public ::testing::Test {
 protected:
  void SetUp() override {
    etat.reglages.RepInstallation = dossier.Chemin();
    etat.projet.FichierConfig = "TOUR.FCT";
  }
  test::DossierTemporaire dossier;
  EtatPartage etat;
  test::HoteScripte hote;
};

TEST_F(FichierConfig, SeizeLignes) {
  const std::string t = TexteConfigMachine(Exemple());
  std::vector<std::string> lignes;
  for (std::size_t d = 0, f; (f = t.find("\r\n", d)) != std::string::npos; d = f + 2) lignes.push_back(t.substr(d, f - d));
  ASSERT_EQ(lignes.size(), 16u);
  EXPECT_EQ(lignes[0], "\"M02\",\"M04\",\"M03\",\"\",\"\",\"\",\"\"");
  EXPECT_EQ(lignes[3], "50,0,0,0,0");
  EXPECT_EQ(lignes[4], "4000,0,0,0,0");
  EXPECT_EQ(lignes[11], "\"G40 G80 G90 M5 M9\",-20,.5,3500,\"M00\"");
  EXPECT_EQ(lignes[12], "2,\"\",\"\",\"\",\"\",\"G59\"");
  // The accented letter is written as the single Latin-1 byte 0xE9, not as UTF-8.
  EXPECT_EQ(lignes[15], "\"\",\"Op\xE9rateur\"");
}

// The numbers 115 to 124 and 65.5 to 169 are likewise distinct, so a number placed in the wrong
// column also shows.
TEST_F(FichierConfig, ChaqueChampASaPlace) {
  // Every field holds its own value, so two fields swapped in the layout show.
  ConfigMachine c;
  c.MFinProg = "MFinProg";
  c.MBrocheTrigo = "MBrocheTrigo";
  c.MBrocheHoraire = "MBrocheHoraire";
  c.MArretBroche = "MArretBroche";
  c.MChangeOutil = "MChangeOutil";
  c.MArrosage = "MArrosage";
  c.MArretArrosage = "MArretArrosage";
  c.MValidPotentiometres = "MValidPotentiometres";
  c.MInhibPotentiometres = "MInhibPotentiometres";
  c.MGamme1 = "MGamme1";
  c.MGamme2 = "MGamme2";
  c.MGamme3 = "MGamme3";
  c.MGamme4 = "MGamme4";
  c.MGamme5 = "MGamme5";
  c.GammeMini1 = 115;
  c.GammeMini2 = 116;
  c.GammeMini3 = 117;
  c.GammeMini4 = 118;
  c.GammeMini5 = 119;
  c.GammeMaxi1 = 120;
  c.GammeMaxi2 = 121;
  c.GammeMaxi3 = 122;
  c.GammeMaxi4 = 123;
  c.GammeMaxi5 = 124;
  c.GRapide = "GRapide";
  c.GTravail = "GTravail";
  c.GCercleTrigo = "GCercleTrigo";
  c.GCercleHoraire = "GCercleHoraire";
  c.GAnnulCorrection = "GAnnulCorrection";
  c.GCorrectionGauche = "GCorrectionGauche";
  c.GCorrectionDroite = "GCorrectionDroite";
  c.GOrigineMachine = "GOrigineMachine";
  c.GAbsolu = "GAbsolu";
  c.GLimiteBroche = "GLimiteBroche";
  c.GSautAvecRetour = "GSautAvecRetour";
  c.GSautSansRetour = "GSautSansRetour";
  c.GAvanceMinute = "GAvanceMinute";
  c.GAvanceTour = "GAvanceTour";
  c.GVcConstante = "GVcConstante";
  c.GTourMinute = "GTourMinute";
  c.GAnnulCycle = "GAnnulCycle";
  c.GFiletage = "GFiletage";
  c.GGorgePoche = "GGorgePoche";
  c.GEbaucheParaxiale = "GEbaucheParaxiale";
  c.GDefoncage = "GDefoncage";
  c.GPercageBrisCopeaux = "GPercageBrisCopeaux";
  c.GPercageDebourrage = "GPercageDebourrage";
  c.MAvanceContrePointe = "MAvanceContrePointe";
  c.MReculContrePointe = "MReculContrePointe";
  c.MIndexBroche = "MIndexBroche";
  c.MSerrageMandrin = "MSerrageMandrin";
  c.MDesserrageMandrin = "MDesserrageMandrin";
  c.MGammeFraisage = "MGammeFraisage";
  c.MMoteurTournage = "MMoteurTournage";
  c.MMoteurFraisage = "MMoteurFraisage";
  c.MFraisageHoraire = "MFraisageHoraire";
  c.MFraisageTrigo = "MFraisageTrigo";
  c.MArretFraisage = "MArretFraisage";
  c.GOrientationAxe = "GOrientationAxe";
  c.GPolaire = "GPolaire";
  c.GCartesien = "GCartesien";
  c.GCylindrique = "GCylindrique";
  c.GPointage = "GPointage";
  c.LigneInit1 = "LigneInit1";
  c.XChangeOutil = 65.5f;
  c.ZChangeOutil = 66.5f;
  c.VitesseBrocheMaxi = 167;
  c.MArretOptionnel = "MArretOptionnel";
  c.DepartArrosage = 169;
  c.GTempo = "GTempo";
  c.GEbaucheTransversale = "GEbaucheTransversale";
  c.GTaraudage = "GTaraudage";
  c.LigneInit2 = "LigneInit2";
  c.GDecalageOrigine = "GDecalageOrigine";
  c.GEbauchePoche = "GEbauchePoche";
  c.GEbaucheForme = "GEbaucheForme";
  c.Question1 = "Question1";
  c.Question2 = "Question2";
  c.Question3 = "Question3";
  c.Question4 = "Question4";
  c.Question5 = "Question5";
  EXPECT_EQ(TexteConfigMachine(c),
      "\"MFinProg\",\"MBrocheTrigo\",\"MBrocheHoraire\",\"MArretBroche\",\"MChangeOutil\",\"MArrosage\",\"MArretArrosage\"\r\n"
      "\"MValidPotentiometres\",\"MInhibPotentiometres\"\r\n"
      "\"MGamme1\",\"MGamme2\",\"MGamme3\",\"MGamme4\",\"MGamme5\"\r\n"
      "115,116,117,118,119\r\n"
      "120,121,122,123,124\r\n"
      "\"GRapide\",\"GTravail\",\"GCercleTrigo\",\"GCercleHoraire\",\"GAnnulCorrection\",\"GCorrectionGauche\",\"GCorrectionDroite\",\"GOrigineMachine\",\"GAbsolu\"\r\n"
      "\"GLimiteBroche\",\"GSautAvecRetour\",\"GSautSansRetour\",\"GAvanceMinute\",\"GAvanceTour\",\"GVcConstante\",\"GTourMinute\"\r\n"
      "\"GAnnulCycle\",\"GFiletage\",\"GGorgePoche\",\"GEbaucheParaxiale\",\"GDefoncage\",\"GPercageBrisCopeaux\",\"GPercageDebourrage\"\r\n"
      "\"MAvanceContrePointe\",\"MReculContrePointe\",\"MIndexBroche\",\"MSerrageMandrin\",\"MDesserrageMandrin\",\"MGammeFraisage\"\r\n"
      "\"MMoteurTournage\",\"MMoteurFraisage\",\"MFraisageHoraire\",\"MFraisageTrigo\",\"MArretFraisage\"\r\n"
      "\"GOrientationAxe\",\"GPolaire\",\"GCartesien\",\"GCylindrique\",\"GPointage\"\r\n"
      "\"LigneInit1\",65.5,66.5,167,\"MArretOptionnel\"\r\n"
      "169,\"GTempo\",\"GEbaucheTransversale\",\"GTaraudage\",\"LigneInit2\",\"GDecalageOrigine\"\r\n"
      "\"GEbauchePoche\",\"GEbaucheForme\"\r\n"
      "\"Question1\",\"Question2\",\"Question3\"\r\n"
      "\"Question4\",\"Question5\"\r\n");
  ConfigMachine lu;
  // Reading the written text and writing it again gives the same text, so no field is lost or
  // moved on the way back.
  LitConfigMachine(TexteConfigMachine(c), lu);
  EXPECT_EQ(TexteConfigMachine(lu), TexteConfigMachine(c));
}

TEST_F(FichierConfig, AllerRetourEtLigneUnique) {
  etat.config = Exemple();
  ASSERT_TRUE(SauveConfigMachine(etat, hote));
  const std::string ecrit = test::Lit(dossier / "TOUR.FCT");
  const ConfigMachine attendu = Exemple();
  // Loads the saved file twice: once as written, once with all 81 items on a single line. Both
  // must give the same record, so the reader goes by items, not by lines.
  for (const std::string& contenu : {ecrit, [&] {
                                       // The same items on one line.
                                       std::string u = ecrit;
                                       std::string r;
                                       for (std::size_t i = 0; i < u.size(); ++i) {
                                         // Each CRLF becomes one comma; the ++i skips the "\n".
                                         if (u[i] == '\r') {
                                           r += ',';
                                           ++i;
                                         } else {
                                           r += u[i];
                                         }
                                       }
                                       // Drops the comma left by the final CRLF before ending the
                                       // line again.
                                       r.pop_back();
                                       return r + "\r\n";
                                     }()}) {
    test::Ecrit(dossier / "TOUR.FCT", contenu);
    etat.config = ConfigMachine{};
    ASSERT_TRUE(ChargeConfigMachine(etat, hote));
    EXPECT_EQ(TexteConfigMachine(etat.config), TexteConfigMachine(attendu));
    EXPECT_EQ(etat.config.GAbsolu, "g90 ");
    EXPECT_EQ(etat.config.MArretFraisage, "M5, M9");
  }
  EXPECT_TRUE(hote.messages.empty());
}

TEST_F(FichierConfig, QuatreVingtsItemsSeulement) {
  std::string t = TexteConfigMachine(Exemple());
  // The last ',"' sits just before Question5, so cutting there leaves 80 of the 81 items.
  t = t.substr(0, t.rfind(",\"")) + "\r\n";  // drop Question5
  test::Ecrit(dossier / "TOUR.FCT", t);
  etat.config.Question5 = "ancienne machine";
  etat.config.Question4 = "x";
  // A short file fails with a critical message. The items read still land, so GEbaucheForme is G73
  // and Question4 is empty as in the file. Question5 is emptied instead of keeping the earlier
  // "ancienne machine".
  EXPECT_FALSE(ChargeConfigMachine(etat, hote));
  ASSERT_EQ(hote.messages.size(), 1u);
  EXPECT_EQ(hote.messages[0].texte,
            "Erreur en ouverture du fichier de configuration machine !\rModifier le fichier de configuration !");
  EXPECT_EQ(hote.messages[0].titre, "Erreur en ouverture du fichier TOUR.FCT");
  EXPECT_EQ(hote.messages[0].icone, Icone::Critique);
  EXPECT_EQ(etat.config.Question4, "");
  EXPECT_EQ(etat.config.GEbaucheForme, "G73");
  // Nothing of the machine read before stays behind.
  EXPECT_EQ(etat.config.Question5, "");
}

TEST_F(FichierConfig, FichierAbsent) {
  etat.projet.FichierConfig = "AUCUN.FCT";
  etat.config = Exemple();
  // A missing file also empties the record: the earlier codes and the maximum spindle speed are
  // gone.
  EXPECT_FALSE(ChargeConfigMachine(etat, hote));
  ASSERT_EQ(hote.messages.size(), 1u);
  EXPECT_EQ(hote.messages[0].texte,
            "Fichier de configuration machine non trouvé !\rChoisir une configuration machine pour le projet.");
  EXPECT_EQ(hote.messages[0].titre, "Erreur en ouverture du fichier AUCUN.FCT");
  EXPECT_EQ(etat.config.MFinProg, "");
  EXPECT_EQ(etat.config.VitesseBrocheMaxi, 0);
}

TEST_F(FichierConfig, RacineSansSeparateurEtNomEnMinuscules) {
  // The installation folder is given without its trailing separator; the save still lands in the
  // same folder.
  etat.reglages.RepInstallation = dossier.Chemin().substr(0, dossier.Chemin().size() - 1);
  etat.config = Exemple();
  ASSERT_TRUE(SauveConfigMachine(etat, hote));
  EXPECT_FALSE(test::Lit(dossier / "TOUR.FCT").empty());
  // The lower-case name loads the file saved as TOUR.FCT.
  etat.projet.FichierConfig = "tour.fct";
  etat.config = ConfigMachine{};
  EXPECT_TRUE(ChargeConfigMachine(etat, hote));
  EXPECT_EQ(etat.config.MFinProg, "M02");
  // A name read from a project file stays inside the data root.
  etat.projet.FichierConfig = "../TOUR.FCT";
  EXPECT_EQ(CheminConfig(etat), etat.reglages.RepInstallation + "/TOUR.FCT");
}

}  // namespace
}  // namespace quelor

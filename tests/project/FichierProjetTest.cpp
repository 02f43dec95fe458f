/*
 * Tests the project file: SauveProjet writes it, OuvreProjet reads it along with the order and
 * configuration it names, and ChargeMatiere reads the material file of the project folder. The
 * format seen here has four lines. First a version line. Then a line with a flag deciding whether
 * the order file is read, the ordered cycle count, comment, program number, configuration name and
 * program file. Then five answers and the Z offset, and last the CN type. Each test runs in a
 * folder ESSAI under a temporary installation root; a short or old file is written back at version
 * 2.
 */
#include "project/FichierProjet.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "machine/FichierConfig.h"
#include "modele/EtatPartage.h"
#include "support/Dossier.h"
#include "support/HoteScripte.h"

namespace quelor {
namespace {

class FichierProjet : public ::testing::Test {
 protected:
  // The project folder must exist before any save, so it is made here.
  void SetUp() override {
    etat.reglages.RepInstallation = dossier.Chemin();
    etat.projet.RepProjet = dossier / "ESSAI/";
    std::filesystem::create_directories(dossier / "ESSAI");
  }
  test::DossierTemporaire dossier;
  EtatPartage etat;
  test::HoteScripte hote;
};

// Only a new project's fields are set; the rest keep their defaults, which give the zero type and
// empty texts expected in the file.
TEST_F(FichierProjet, NouveauProjetApresDemarrage) {
  Projet& p = etat.projet;
  p.FichierProjet = "ESSAI.QLR";
  p.NumProg = 100;
  p.FichierConfig = "AUCUN.FCT";
  p.DecalageZ = 100;
  ASSERT_TRUE(SauveProjet(etat, hote));
  EXPECT_EQ(test::Lit(dossier / "ESSAI/ESSAI.QLR"),
            "2\r\n0,0,\"\",100,\"AUCUN.FCT\",\"\"\r\n\"\",\"\",\"\",\"\",\"\",100\r\n0\r\n");
  EXPECT_EQ(hote.legendes.back(), "QUELOR - Projet : ESSAI.QLR");
  etat.matiere.MatType = "ACIER";
  etat.matiere.MatDesignation = "C45";
  // Once material type and designation are set, the caption shows them joined.
  SauveProjet(etat, hote);
  EXPECT_EQ(hote.legendes.back(), "QUELOR - Projet : ESSAI.QLR - Matière : ACIERC45");
}

// Versions 1.8, 1.9 and 2 read alike. No AUCUN.FCT exists in the root, so each of the three opens
// adds one box for it.
TEST_F(FichierProjet, VersionsLues) {
  for (const char* version : {"1.8", "1.9", "2"}) {
    SCOPED_TRACE(version);
    test::Ecrit(dossier / "ESSAI/ESSAI.QLR", std::string(version) +
                                                 "\r\n0,3,\"Arbre\",1234,\"AUCUN.FCT\",\"P.ISO\"\r\n"
                                                 "\"a\",\"b\",\"c\",\"d\",\"e\",50.5\r\n4\r\n");
    ASSERT_EQ(OuvreProjet(etat, hote, dossier / "ESSAI/", "ESSAI.QLR"), OuvertureProjet::Ouvert);
    const Projet& p = etat.projet;
    EXPECT_EQ(p.NbCyclesOrdre, 3);
    EXPECT_EQ(p.CommentaireProg, "Arbre");
    EXPECT_EQ(p.NumProg, 1234);
    EXPECT_EQ(p.FichierProg, "P.ISO");
    EXPECT_EQ(p.ReponseQuestion5, "e");
    EXPECT_EQ(p.DecalageZ, 50.5f);
    EXPECT_EQ(p.TypeCN, 4);
  }
  // The configuration named is loaded; its absence is reported, and the open goes on.
  ASSERT_EQ(hote.messages.size(), 3u);
  EXPECT_EQ(hote.messages[0].titre, "Erreur en ouverture du fichier AUCUN.FCT");
}

// Version 2.5 is refused with one box, and the project held keeps its name and comment.
TEST_F(FichierProjet, AutreVersionRefusee) {
  etat.projet.FichierProjet = "AVANT.QLR";
  etat.projet.CommentaireProg = "avant";
  test::Ecrit(dossier / "ESSAI/ESSAI.QLR", "2.5\r\n0,0,\"x\",1,\"AUCUN.FCT\",\"\"\r\n\"\",\"\",\"\",\"\",\"\",1\r\n3\r\n");
  EXPECT_EQ(OuvreProjet(etat, hote, dossier / "ESSAI/", "ESSAI.QLR"), OuvertureProjet::VersionRefusee);
  ASSERT_EQ(hote.messages.size(), 1u);
  EXPECT_EQ(hote.messages[0].texte,
            "Ce projet n'est pas un projet de QLR version 2.03|Convertir le projet avec VELDRAN.EXE !");
  EXPECT_EQ(hote.messages[0].boutons, Boutons::AbandonReessayerIgnorer);
  EXPECT_EQ(hote.messages[0].icone, Icone::Aucune);
  EXPECT_EQ(etat.projet.CommentaireProg, "avant");
  EXPECT_EQ(etat.projet.FichierProjet, "AVANT.QLR");
}

// A 1.9 file without the type line is converted: it shows a warning, sets type 1, and rewrites the
// file as version 2 with that type. The missing TOUR.FCT also clears the configuration held
// before.
TEST_F(FichierProjet, TroisLignesConverties) {
  etat.projet.FichierProjet = "ESSAI.QLR";
  etat.projet.TypeCN = 7;
  etat.config.MFinProg = "M30";  // the machine of the project open before
  test::Ecrit(dossier / "ESSAI/ESSAI.QLR", "1.9\r\n0,0,\"x\",12,\"TOUR.FCT\",\"\"\r\n\"q\",\"\",\"\",\"\",\"\",80\r\n");
  EXPECT_EQ(OuvreProjet(etat, hote, dossier / "ESSAI/", "ESSAI.QLR"), OuvertureProjet::Ouvert);
  ASSERT_EQ(hote.messages.size(), 2u);
  EXPECT_EQ(hote.messages[0].texte,
            "Erreur lors d'une tentative d'ouverture de fichier\rOu absence de fichier de configuration machine\r"
            "Ou version du projet inférieure à la version 1.2 !\rLe projet sera convertit en version 1.2.");
  EXPECT_EQ(hote.messages[0].titre, "Erreur ouverture de fichier");
  EXPECT_EQ(hote.messages[0].icone, Icone::Exclamation);
  // The configuration the file names is this project's: here it is missing, and says so.
  EXPECT_EQ(hote.messages[1].titre, "Erreur en ouverture du fichier TOUR.FCT");
  EXPECT_EQ(etat.projet.TypeCN, 1);
  EXPECT_EQ(etat.config.MFinProg, "");
  EXPECT_EQ(test::Lit(dossier / "ESSAI/ESSAI.QLR"),
            "2\r\n0,0,\"x\",12,\"TOUR.FCT\",\"\"\r\n\"q\",\"\",\"\",\"\",\"\",80\r\n1\r\n");

  // With the configuration there, the converted project gets its machine, not the one before.
  ConfigMachine tour;
  tour.MFinProg = "M02";
  tour.VitesseBrocheMaxi = 2500;
  test::Ecrit(dossier / "TOUR.FCT", TexteConfigMachine(tour));
  test::Ecrit(dossier / "ESSAI/ESSAI.QLR", "1.9\r\n0,0,\"x\",12,\"TOUR.FCT\",\"\"\r\n\"q\",\"\",\"\",\"\",\"\",80\r\n");
  etat.config.MFinProg = "M30";
  OuvreProjet(etat, hote, dossier / "ESSAI/", "ESSAI.QLR");
  EXPECT_EQ(etat.config.MFinProg, "M02");
  EXPECT_EQ(etat.config.VitesseBrocheMaxi, 2500);
}

TEST_F(FichierProjet, FichierIlisibleNonRemplace) {
  // A folder in place of the file: it is there, but cannot be read; nothing is written over it.
  std::filesystem::create_directories(dossier / "ESSAI/BLOQUE.QLR");
  etat.projet.FichierProjet = "BLOQUE.QLR";
  OuvreProjet(etat, hote, dossier / "ESSAI/", "BLOQUE.QLR");
  EXPECT_EQ(hote.messages.at(0).titre, "Erreur ouverture de fichier");
  EXPECT_TRUE(std::filesystem::is_directory(dossier / "ESSAI/BLOQUE.QLR"));
}

// The file stops after the program number: 12 is kept and every later field gets a new project's
// value, not the one held before.
TEST_F(FichierProjet, LectureRateeNeGardeRienDuProjetPrecedent) {
  etat.projet.FichierProjet = "ESSAI.QLR";
  etat.projet.ReponseQuestion3 = "autre projet";
  etat.projet.FichierProg = "AUTRE.ISO";
  test::Ecrit(dossier / "ESSAI/ESSAI.QLR", "2\r\n0,0,\"x\",12\r\n");
  OuvreProjet(etat, hote, dossier / "ESSAI/", "ESSAI.QLR");
  EXPECT_EQ(etat.projet.NumProg, 12);
  EXPECT_EQ(etat.projet.FichierConfig, "AUCUN.FCT");
  EXPECT_EQ(etat.projet.FichierProg, "");
  EXPECT_EQ(etat.projet.ReponseQuestion3, "");
  EXPECT_EQ(etat.projet.DecalageZ, 100.f);
}

// The flag is 1 and the count 3, so three lines of ESSAI.ORD fill OrdreCycles from index 1, and
// the program file becomes NomProg.
TEST_F(FichierProjet, OrdreDuProgrammeGenere) {
  etat.projet.FichierProjet = "ESSAI.QLR";
  const std::string entete = "2\r\n1,3,\"\",100,\"AUCUN.FCT\",\"ESSAI.ISO\"\r\n\"\",\"\",\"\",\"\",\"\",100\r\n5\r\n";
  test::Ecrit(dossier / "ESSAI/ESSAI.QLR", entete);
  test::Ecrit(dossier / "ESSAI/ESSAI.ORD", "9\r\n2\r\n5\r\n");
  OuvreProjet(etat, hote, dossier / "ESSAI/", "ESSAI.QLR");
  EXPECT_EQ(etat.OrdreCycles[1], 9);
  EXPECT_EQ(etat.OrdreCycles[3], 5);
  EXPECT_EQ(etat.projet.NomProg, "ESSAI.ISO");
  EXPECT_EQ(etat.projet.TypeCN, 5);

  // No order file: opens without an order, the program name is still set.
  std::filesystem::remove(dossier / "ESSAI/ESSAI.ORD");
  // NomProg is cleared first so the check below shows it is set again without the order file.
  etat.projet.NomProg.clear();
  hote.messages.clear();
  OuvreProjet(etat, hote, dossier / "ESSAI/", "ESSAI.QLR");
  EXPECT_EQ(etat.projet.NomProg, "ESSAI.ISO");
  EXPECT_EQ(hote.messages.size(), 1u);  // only the missing configuration

  // A short order file leaves no position of the order read before.
  test::Ecrit(dossier / "ESSAI/ESSAI.QLR",
              "2\r\n1,5,\"\",100,\"AUCUN.FCT\",\"ESSAI.ISO\"\r\n\"\",\"\",\"\",\"\",\"\",100\r\n5\r\n");
  test::Ecrit(dossier / "ESSAI/ESSAI.ORD", "3\r\n4\r\n");
  // Every position is set to 77 first, so the zeros checked below show the whole array is cleared
  // before the two lines are read.
  etat.OrdreCycles.fill(77);
  OuvreProjet(etat, hote, dossier / "ESSAI/", "ESSAI.QLR");
  EXPECT_EQ(etat.OrdreCycles[1], 3);
  EXPECT_EQ(etat.OrdreCycles[2], 4);
  EXPECT_EQ(etat.OrdreCycles[3], 0);
  EXPECT_EQ(etat.OrdreCycles[5], 0);
}

TEST_F(FichierProjet, NombreDeCyclesOrdonnesBorne) {
  // A count the order array cannot hold is a read failure of the project file: the count stays a
  // new project's 0 and no position is read.
  std::string ordre;
  // Thirty lines, so the refusals below come from the count itself and not from a short order
  // file.
  for (int i = 0; i < 30; ++i) ordre += "1\r\n";
  test::Ecrit(dossier / "ESSAI/ESSAI.ORD", ordre);
  for (const char* nombre : {"25", "30", "-1", "32767"}) {
    SCOPED_TRACE(nombre);
    etat.projet.FichierProjet = "ESSAI.QLR";
    etat.projet.NbCyclesOrdre = 7;
    etat.OrdreCycles.fill(77);
    test::Ecrit(dossier / "ESSAI/ESSAI.QLR",
                "2\r\n1," + std::string(nombre) +
                    ",\"\",100,\"AUCUN.FCT\",\"ESSAI.ISO\"\r\n\"\",\"\",\"\",\"\",\"\",100\r\n5\r\n");
    hote.messages.clear();
    OuvreProjet(etat, hote, dossier / "ESSAI/", "ESSAI.QLR");
    ASSERT_EQ(hote.messages.size(), 1u);
    EXPECT_EQ(hote.messages[0].titre, "Erreur ouverture de fichier");
    EXPECT_EQ(etat.projet.NbCyclesOrdre, 0);
    EXPECT_EQ(etat.projet.TypeCN, 1);
    for (std::int16_t position : etat.OrdreCycles) EXPECT_EQ(position, 0);
    // The rewritten file has its count set back to 0, with the flag left at 1.
    EXPECT_EQ(test::Lit(dossier / "ESSAI/ESSAI.QLR").substr(0, 8), "2\r\n1,0,\"");
  }
  // 24 is a full order.
  test::Ecrit(dossier / "ESSAI/ESSAI.QLR",
              "2\r\n1,24,\"\",100,\"AUCUN.FCT\",\"ESSAI.ISO\"\r\n\"\",\"\",\"\",\"\",\"\",100\r\n5\r\n");
  // 24 passes: from the thirty-line order file, positions 1 to 24 are read and position 25 stays
  // 0.
  OuvreProjet(etat, hote, dossier / "ESSAI/", "ESSAI.QLR");
  EXPECT_EQ(etat.projet.NbCyclesOrdre, 24);
  EXPECT_EQ(etat.OrdreCycles[24], 1);
  EXPECT_EQ(etat.OrdreCycles[25], 0);
}

TEST_F(FichierProjet, OrdreNonLuEfface) {
  // A project without a generated program has no order to read: none of the one before stays.
  etat.projet.FichierProjet = "ESSAI.QLR";
  test::Ecrit(dossier / "ESSAI/ESSAI.QLR",
              "2\r\n0,3,\"\",100,\"AUCUN.FCT\",\"\"\r\n\"\",\"\",\"\",\"\",\"\",100\r\n5\r\n");
  test::Ecrit(dossier / "ESSAI/ESSAI.ORD", "9\r\n2\r\n5\r\n");
  // Every position is set to 77 first, so the zeros show the array was cleared even though an
  // order file exists.
  etat.OrdreCycles.fill(77);
  OuvreProjet(etat, hote, dossier / "ESSAI/", "ESSAI.QLR");
  for (std::int16_t position : etat.OrdreCycles) EXPECT_EQ(position, 0);
}

// The folder parts of both names are dropped, leaving only the bare file names.
TEST_F(FichierProjet, NomsLusRamenesAuDossier) {
  test::Ecrit(dossier / "ESSAI/ESSAI.QLR",
              "2\r\n0,0,\"\",100,\"../../etc/TOUR.FCT\",\"/tmp/x.ISO\"\r\n\"\",\"\",\"\",\"\",\"\",100\r\n5\r\n");
  OuvreProjet(etat, hote, dossier / "ESSAI/", "ESSAI.QLR");
  EXPECT_EQ(etat.projet.FichierConfig, "TOUR.FCT");
  EXPECT_EQ(etat.projet.FichierProg, "x.ISO");
}

// The file holds a line of type and designation, then three lines of four numbers. The first two
// numbers give MatVcEbauche and MatFEbauche, and the second and fourth of the last line give
// MatFPercage and MatVcTaraudage.
TEST_F(FichierProjet, Matiere) {
  test::Ecrit(dossier / "ESSAI/Matiere.MAT",
              "\"ACIER\",\"C45\"\r\n180,.3,220,.1\r\n120,.05,60,.04\r\n80,.12,60,15\r\n");
  ASSERT_TRUE(ChargeMatiere(etat, hote));
  EXPECT_EQ(etat.matiere.MatType, "ACIER");
  EXPECT_EQ(etat.matiere.MatVcEbauche, 180);
  EXPECT_EQ(etat.matiere.MatFEbauche, 0.3f);
  EXPECT_EQ(etat.matiere.MatFPercage, 0.12f);
  EXPECT_EQ(etat.matiere.MatVcTaraudage, 15);
  // A file cut after its first line of numbers fails: ChargeMatiere returns false, the material is
  // cleared and an error box is shown.
  test::Ecrit(dossier / "ESSAI/Matiere.MAT", "\"ACIER\",\"C45\"\r\n180,.3\r\n");
  EXPECT_FALSE(ChargeMatiere(etat, hote));
  EXPECT_EQ(etat.matiere.MatType, "");
  EXPECT_EQ(etat.matiere.MatVcEbauche, 0);
  EXPECT_EQ(hote.messages.back().titre, "Erreur");
}

}  // namespace
}  // namespace quelor

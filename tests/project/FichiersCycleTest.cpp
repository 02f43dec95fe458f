/*
 * Tests the text files of a cycle and how they are read back and listed. The .DEF file holds the
 * common fields and a .CYC file holds the fields of the cycle's type. Lines end in CRLF, fields
 * are separated by commas, strings are quoted and numbers lose their leading zero. The tests check
 * the exact layout for each type and round trips through ChargeCycle. They also check types that
 * write no .CYC, the number taken from the file name, and the flags and messages for missing or
 * cut files. The last checks cover the early exit on Abandon and ListeCycles, which sorts by
 * number.
 */
#include "project/FichiersCycle.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "modele/EtatPartage.h"
#include "support/Dossier.h"
#include "support/HoteScripte.h"

namespace quelor {
namespace {

// Every field with its own value, so a field read into the wrong place shows.
CycleCourant Rempli() {
  CycleCourant c;
  // The accented letters come out as one byte each in the .DEF, as the expected text of the save
  // test shows.
  c.DesignationCycle = "Cycle d'ébauche paraxial";
  c.NumCycle = 12;
  c.TypeCycle = 1;
  c.NomOutil = "PCLNR 2020, 80°";
  c.NumOutil = 3;
  c.NumCorrecteur = 13;
  c.CommentaireOperation = "Ebauche face";
  c.XApproche = 52.5f;
  c.ZApproche = 2;
  c.XRetrait = 60;
  c.ZRetrait = 5;
  c.XPremierPoint = 20;
  // Written as -.25: the leading zero is dropped.
  c.ZPremierPoint = -0.25f;
  c.Vc = 180;
  c.NRotation = 1102.5f;
  c.ModeVitesse = "V";
  c.AvanceTour = 0.3f;
  c.AvanceMinute = 500;
  c.TypeAvance = "T";
  c.Lubrification = "O";
  c.SensRotation = "H";
  c.PriseCorrection = "O";
  c.TypeCorrection = "D";
  c.TypeOutil = 5;
  c.DimOutil = 20;
  c.LargeurPlaquette = 2;
  c.ReserveOutil = 4;
  c.TypeEbauche = "A";
  c.SurepaisseurX = 0.4f;
  c.SurepaisseurZ = 0.2f;
  c.ProfondeurPasse = 2.5f;
  c.SurepaisseurFinition = 0.35f;
  c.Angle1 = 31;
  c.Angle2 = 29.5f;
  c.AngleRemontee = 45;
  c.CopeauMini = 0.05f;
  c.GardePositionnement = 1.5f;
  c.AvancePenetration = 0.08f;
  c.LimiteZone = -42;
  c.XFin = 18.5f;
  c.ZFin = -30;
  c.PasFiletage = 1.5f;
  c.TypeFiletage = 1;
  c.LongueurSortie = 3;
  c.Profondeur = 0.919f;
  c.DernierePasse = 0.05f;
  c.NbFilets = 2;
  c.NbPasses = 7;
  c.TempoPenetration = 0.5f;
  c.TempoRetrait = 1;
  c.DiamOutil = 8.5f;
  c.DiamFondGorge = 30;
  c.CorrecteurFlanc2 = 14;
  c.ZFinGorge = -18;
  c.PasZ = 2.75f;
  c.ReserveGorge = 0;
  c.TempoFinGorge = 0.2f;
  c.XRetraitTireBarre = 80;
  c.ZRetraitTireBarre = 10;
  c.AngleApproche = 12.5f;
  c.GardeFraisage = 2;
  c.DiamPiece = 40;
  c.AngleOrigine = 90;
  return c;
}

class FichiersCycle : public ::testing::Test {
 protected:
  // NumCycle is not set here, so file names follow the cycle under test, for example CYCLE12 with
  // Rempli.
  void SetUp() override { etat.projet.RepProjet = dossier.Chemin(); }
  test::DossierTemporaire dossier;
  EtatPartage etat;
  test::HoteScripte hote;
};

// The .DEF has four lines: designation and number; type, tool name, tool number, corrector,
// comment and the approach, retract and first-point coordinates; speeds and modes; tool geometry.
// The comma inside the quoted tool name stays part of the string.
TEST_F(FichiersCycle, LigneDeDefinition) {
  etat.cycle = Rempli();
  ASSERT_TRUE(SauveCycleDEF(etat, hote));
  EXPECT_EQ(etat.CheminFichier, dossier / "CYCLE12.DEF");
  EXPECT_EQ(test::Lit(dossier / "CYCLE12.DEF"),
            "\"Cycle d'\xE9" "bauche paraxial\",12\r\n"
            "1,\"PCLNR 2020, 80\xB0\",3,13,\"Ebauche face\",52.5,2,60,5,20,-.25\r\n"
            "180,1102.5,\"V\",.3,500,\"T\",\"O\",\"H\",\"O\",\"D\"\r\n"
            "5,20,2,4\r\n");
}

// Type 2 writes XFin, ZFin, PasFiletage, Angle1, Angle2 and TypeFiletage on one line, then
// LongueurSortie, Profondeur, DernierePasse, NbFilets and NbPasses on a second line.
TEST_F(FichiersCycle, FiletageLignesDuTypeDeux) {
  etat.cycle = Rempli();
  ASSERT_TRUE(SauveCycleCYC(etat, hote, 2));
  EXPECT_EQ(test::Lit(dossier / "CYCLE12.CYC"), "18.5,-30,1.5,31,29.5,1\r\n3,.919,.05,2,7\r\n");
}

// Types with the same expected text share one layout, for example 5, 6, 20 to 23 and 30 to 33.
TEST_F(FichiersCycle, ChaqueTypeRelitSesChamps) {
  // Every field holds its own value, so two fields swapped in a layout show.
  const std::pair<int, const char*> types[] = {
      {1, "\"A\",.4,.2,2.5,.3\r\n"},
      {2, "18.5,-30,1.5,31,29.5,1\r\n3,.919,.05,2,7\r\n"},
      {3, "\"A\",.4,.2,2.5,.3,31,1.5,.08,-42\r\n"},
      {4, "30,14,-18,2.75,0,.2,31,.3\r\n"},
      {5, "18.5,-30,.919,.05,.3,.5,1,8.5\r\n"},
      {6, "18.5,-30,.919,.05,.3,.5,1,8.5\r\n"},
      {9, ".919,8.5\r\n"},
      {10, ".919,8.5\r\n"},
      {12, "\"A\",.35,2.5,.3,31,29.5,45,.05,1.5,.08,-42\r\n"},
      {13, "\"A\",.4,.2,2.5,.3\r\n"},
      {14, "80,10\r\n"},
      {20, "18.5,-30,.919,.05,.3,.5,1,8.5\r\n"},
      {21, "18.5,-30,.919,.05,.3,.5,1,8.5\r\n"},
      {22, "18.5,-30,.919,.05,.3,.5,1,8.5\r\n"},
      {23, "18.5,-30,.919,.05,.3,.5,1,8.5\r\n"},
      {30, "18.5,-30,.919,.05,.3,.5,1,8.5\r\n"},
      {31, "18.5,-30,.919,.05,.3,.5,1,8.5\r\n"},
      {32, "18.5,-30,.919,.05,.3,.5,1,8.5\r\n"},
      {33, "18.5,-30,.919,.05,.3,.5,1,8.5\r\n"},
      {40, "8.5,12.5,2,40,90,.919\r\n"},
      {41, "8.5,90\r\n"},
      {42, "8.5,90\r\n"},
  };
  for (const auto& [type, attendu] : types) {
    SCOPED_TRACE(type);
    etat.cycle = Rempli();
    // The type is set before the .DEF is written, because the load reads the type from the .DEF to
    // decide which .CYC fields to read.
    etat.cycle.TypeCycle = static_cast<std::int16_t>(type);
    ASSERT_TRUE(SauveCycleDEF(etat, hote));
    ASSERT_TRUE(SauveCycleCYC(etat, hote, etat.cycle.TypeCycle));
    EXPECT_EQ(test::Lit(dossier / "CYCLE12.CYC"), attendu);
    // Loaded over a blank cycle, the files give the same files back.
    etat.cycle = CycleCourant{};
    ASSERT_TRUE(ChargeCycle(etat, hote, 12));
    CycleCourant ecrit = Rempli();
    ecrit.TypeCycle = static_cast<std::int16_t>(type);
    // The round trip is compared through the generated texts, so a field read into the wrong place
    // changes the output.
    EXPECT_EQ(TexteCycleDEF(etat.cycle), TexteCycleDEF(ecrit));
    EXPECT_EQ(TexteCycleCYC(etat.cycle, type), attendu);
  }
  EXPECT_TRUE(hote.messages.empty());
}

TEST_F(FichiersCycle, TypesSansFichierDeType) {
  // For these types SauveCycleCYC still succeeds but creates no file. The file is removed first so
  // that one left by an earlier loop can't satisfy the check.
  for (int type : {7, 8, 11, 15, 16, 0, 17}) {
    SCOPED_TRACE(type);
    std::filesystem::remove(dossier / "CYCLE12.CYC");
    etat.cycle = Rempli();
    etat.cycle.TypeCycle = static_cast<std::int16_t>(type);
    ASSERT_TRUE(SauveCycleDEF(etat, hote));
    ASSERT_TRUE(SauveCycleCYC(etat, hote, etat.cycle.TypeCycle));
    EXPECT_FALSE(std::filesystem::exists(dossier / "CYCLE12.CYC"));
    // The type fields keep what the previous cycle left.
    etat.cycle.TypeEbauche = "R";
    EXPECT_TRUE(ChargeCycle(etat, hote, 12));
    EXPECT_EQ(etat.cycle.TypeEbauche, "R");
  }
}

TEST_F(FichiersCycle, NumeroDuNomDeFichier) {
  etat.cycle = Rempli();
  etat.cycle.TypeCycle = 7;
  etat.cycle.NumCycle = 5;
  SauveCycleDEF(etat, hote);
  std::filesystem::rename(dossier / "CYCLE5.DEF", dossier / "cycle9.def");
  // The file holds 5, yet the loaded NumCycle is 9, the number asked for. The lower-case name is
  // found.
  ASSERT_TRUE(ChargeCycle(etat, hote, 9));
  EXPECT_EQ(etat.cycle.NumCycle, 9);
  EXPECT_EQ(etat.cycle.DesignationCycle, "Cycle d'ébauche paraxial");
}

TEST_F(FichiersCycle, FichiersManquantsOuAbimes) {
  etat.cycle = Rempli();
  etat.cycle.TypeCycle = 1;
  SauveCycleDEF(etat, hote);
  // Type 1 without its .CYC: both flags.
  ASSERT_FALSE(ChargeCycle(etat, hote, 12));
  EXPECT_EQ(hote.messages.back().texte,
            "Fichier de définition du CYCLE12 non trouvé ! - Modifier le cycle et valider.");
  EXPECT_EQ(hote.messages.back().icone, Icone::Aucune);
  EXPECT_EQ(etat.ErreurCycle, 1);
  EXPECT_EQ(etat.Annulation, 1);

  // Type 12 without its .CYC: the read error, and the cycle counts as unusable too.
  etat.ErreurCycle = etat.Annulation = 0;
  etat.cycle.TypeCycle = 12;
  SauveCycleDEF(etat, hote);
  // Type 12 with no .CYC gives a different message with the critical icon and the same two flags.
  ASSERT_FALSE(ChargeCycle(etat, hote, 12));
  EXPECT_EQ(hote.messages.back().texte, "Erreur d'ouverture - Fichier non trouvé !\rModifier le CYCLE12");
  EXPECT_EQ(hote.messages.back().icone, Icone::Critique);
  EXPECT_EQ(etat.Annulation, 1);
  EXPECT_EQ(etat.ErreurCycle, 1);

  // A .DEF cut short: what it does not give takes a new cycle's values, not the previous cycle's.
  etat.ErreurCycle = etat.Annulation = 0;
  etat.cycle = Rempli();
  ASSERT_NE(etat.cycle.Vc, 0);
  test::Ecrit(dossier / "CYCLE3.DEF", "\"Coupe\",3\r\n7,\"T\",1\r\n");
  EXPECT_FALSE(ChargeCycle(etat, hote, 3));
  EXPECT_EQ(etat.ErreurCycle, 1);
  EXPECT_EQ(etat.cycle.DesignationCycle, "Coupe");
  EXPECT_EQ(etat.cycle.NumOutil, 1);
  EXPECT_EQ(etat.cycle.NumCorrecteur, 0);
  EXPECT_EQ(etat.cycle.Vc, 0);
  EXPECT_EQ(etat.cycle.ModeVitesse, "");
  EXPECT_EQ(etat.cycle.TypeOutil, 0);
  EXPECT_EQ(etat.cycle.NumCycle, 3);

  // A .CYC cut short: the same for the type's fields.
  etat.ErreurCycle = etat.Annulation = 0;
  etat.cycle = Rempli();
  etat.cycle.TypeCycle = 2;
  etat.cycle.NumCycle = 4;
  SauveCycleDEF(etat, hote);
  // Only XFin, ZFin and PasFiletage are given. Angle1 and NbPasses were changed to nonzero values
  // before the load, and coming back as 0 shows they were reset rather than kept.
  test::Ecrit(dossier / "CYCLE4.CYC", "20,-30,2.5\r\n");
  etat.cycle.Angle1 = 29;
  etat.cycle.NbPasses = 8;
  EXPECT_FALSE(ChargeCycle(etat, hote, 4));
  EXPECT_EQ(etat.ErreurCycle, 1);
  EXPECT_EQ(etat.cycle.PasFiletage, 2.5f);
  EXPECT_EQ(etat.cycle.Angle1, 0.f);
  EXPECT_EQ(etat.cycle.NbPasses, 0);
  EXPECT_EQ(etat.cycle.Vc, Rempli().Vc);  // the .DEF was whole

  // No file at all.
  EXPECT_FALSE(ChargeCycle(etat, hote, 20));
  EXPECT_EQ(hote.messages.back().texte, "Erreur d'ouverture - Fichier non trouvé !\rModifier le CYCLE20");
}

TEST_F(FichiersCycle, AbandonNeLitRien) {
  etat.cycle = Rempli();
  SauveCycleDEF(etat, hote);
  // With Abandon set, the load returns false before touching the cycle, the flags or the host.
  etat.Abandon = 1;
  etat.cycle.NomOutil = "avant";
  EXPECT_FALSE(ChargeCycle(etat, hote, 12));
  EXPECT_EQ(etat.cycle.NomOutil, "avant");
  EXPECT_EQ(etat.Annulation, 0);
  EXPECT_EQ(etat.ErreurCycle, 0);
  EXPECT_TRUE(hote.messages.empty());
}

TEST_F(FichiersCycle, ListeParNumero) {
  // Saved out of order (12, 3, 7) so that the sorted list shows.
  for (int n : {12, 3, 7}) {
    etat.cycle = Rempli();
    etat.cycle.NumCycle = static_cast<std::int16_t>(n);
    etat.cycle.NumOutil = static_cast<std::int16_t>(n + 100);
    etat.cycle.NomOutil = n == 3 ? "un nom d'outil bien plus long que vingt" : "T";
    SauveCycleDEF(etat, hote);
  }
  test::Ecrit(dossier / "CYCLE1.DEF", "\"ab\xEEm\xE9\",1\r\n");  // cut short
  // A number this high is left out of the list, so only 1, 3, 7 and 12 are counted.
  test::Ecrit(dossier / "CYCLE25.DEF", "\"hors liste\",25\r\n");
  ListeCycles(etat, hote);
  const ListeCyclesProjet& l = etat.liste;
  ASSERT_EQ(l.NbCyclesListe, 4);
  EXPECT_EQ(l.ListeNumCycle[1], 1);
  // A .DEF cut after its first line is still listed, with its designation padded with spaces.
  EXPECT_EQ(l.ListeDesignation[1], "abîmé" + std::string(32, ' '));
  EXPECT_EQ(l.ListeNumCycle[2], 3);
  EXPECT_EQ(l.ListeNumCycle[3], 7);
  EXPECT_EQ(l.ListeNumCycle[4], 12);
  EXPECT_EQ(l.ListeNumOutil[4], 112);
  // Tool names are cut or padded to 20 characters: the long name keeps its first 20, "T" gets 19
  // spaces.
  EXPECT_EQ(l.ListeNomOutil[2], "un nom d'outil bien ");
  EXPECT_EQ(l.ListeNomOutil[3], "T" + std::string(19, ' '));
  // Listing loads each cycle into etat.cycle, so the last one in number order, 12 with tool 112,
  // is what remains.
  EXPECT_EQ(etat.cycle.NumCycle, 12);  // the last one listed
  EXPECT_EQ(etat.cycle.NumOutil, 112);
}

}  // namespace
}  // namespace quelor

/*
 * Tests how a new machining cycle is set up: picking a free cycle number in the project folder,
 * resetting the common parameters, per-type defaults with and without a material file, reading
 * that file, type-specific defaults, and tailstock cycles written to disk. The Creation fixture
 * points the project at a temporary folder and records host messages and beeps in a scripted host.
 * Its helpers seed the folder with placeholder CYCLEn.DEF files and a Matiere.MAT before a test
 * calls the creation functions. Each test then checks the fields of the shared state and the
 * messages raised.
 */
#include "cycles/CreationCycle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "modele/EtatPartage.h"
#include "project/FichiersCycle.h"
#include "support/Dossier.h"
#include "support/HoteScripte.h"

namespace quelor {
namespace {

class Creation : public ::testing::Test {
 protected:
  void SetUp() override {
    // NumeroCycleLibre, PrepareCreation and CreeCycleContrePointe look for cycle and material
    // files under this folder, so each test sees only the files it wrote.
    etat.projet.RepProjet = dossier.Chemin();
    etat.config.VitesseBrocheMaxi = 3000;
  }
  void Cycles(std::initializer_list<int> numeros) {
    // Only the file's presence counts. The NumeroLibre test shows that a .DEF file holds its
    // number and that other extensions do not.
    for (int n : numeros) test::Ecrit(dossier / ("CYCLE" + std::to_string(n) + ".DEF"), "x");
  }
  // Roughing 180 / .25, finishing 250 / .08, manual 120 / .12, centring 30 / .05, drilling
  // 40 / .15, threading 90, tapping 12.5.
  void Matiere() {
    // The first line holds the quoted type and designation, then three CRLF lines of number pairs.
    // The AvecMatiere rows show which pair each type takes: pocket, groove, plunge and manual
    // types take 120/.12, and the milling types get 25/.1 whatever the file holds.
    test::Ecrit(dossier / "Matiere.MAT",
                "\"ACIER\",\"XC48\"\r\n180,.25,250,.08\r\n120,.12,30,.05\r\n40,.15,90,12.5\r\n");
  }

  test::DossierTemporaire dossier;
  EtatPartage etat;
  test::HoteScripte hote;
};

// The free number is the lowest one without a .DEF file. With 1 to 24 all taken the result is 25,
// which CreeCycleContrePointe treats as no free number.
TEST_F(Creation, NumeroLibre) {
  NumeroCycleLibre(etat);
  EXPECT_EQ(etat.cycle.NumCycle, 1);
  Cycles({1, 2, 4});
  // Files of a cancelled creation do not hold the number...
  test::Ecrit(dossier / "CYCLE3.CYC", "type");
  test::Ecrit(dossier / "CYCLE3.PTF", "contour fini");
  test::Ecrit(dossier / "CYCLE3.PTB", "contour brut");
  test::Ecrit(dossier / "CYCLE4.PTF", "contour du cycle 4");
  NumeroCycleLibre(etat);
  EXPECT_EQ(etat.cycle.NumCycle, 3);
  // Besides the number, the state gets the path of the .DEF file to be written.
  EXPECT_EQ(etat.CheminFichier, dossier / "CYCLE3.DEF");
  // ... and they stay: the new cycle 3 opens on the contour typed before.
  EXPECT_EQ(test::Lit(dossier / "CYCLE3.CYC"), "type");
  EXPECT_EQ(test::Lit(dossier / "CYCLE3.PTF"), "contour fini");
  EXPECT_EQ(test::Lit(dossier / "CYCLE3.PTB"), "contour brut");
  EXPECT_EQ(test::Lit(dossier / "CYCLE4.PTF"), "contour du cycle 4");
  // A name written in another case is the same file.
  test::Ecrit(dossier / "cycle3.def", "x");
  // Case is ignored, so cycle3.def takes 3. With 1, 2, 3 and 4 taken, 5 is the first free number.
  NumeroCycleLibre(etat);
  EXPECT_EQ(etat.cycle.NumCycle, 5);
  // Writing the existing files again is harmless, since each one only needs to be present.
  for (int n = 1; n <= 24; ++n) Cycles({n});
  NumeroCycleLibre(etat);
  EXPECT_EQ(etat.cycle.NumCycle, 25);
}

TEST_F(Creation, InitParametresCycle) {
  CycleCourant& c = etat.cycle;
  c.NumCycle = 7;
  c.TypeCycle = 1;
  c.DesignationCycle = "garde";
  c.DiamOutil = 33;
  c.TypeOutil = 14;
  // The tool and corrector numbers copy the cycle number (7 here). Vc, N, feed per turn and feed
  // per minute get fixed values.
  InitParametresCycle(c);
  EXPECT_EQ(c.NomOutil, "");
  EXPECT_EQ(c.NumOutil, 7);
  EXPECT_EQ(c.NumCorrecteur, 7);
  EXPECT_EQ(c.Vc, 100);
  EXPECT_EQ(c.NRotation, 500);
  EXPECT_EQ(c.AvanceTour, 0.1f);
  EXPECT_EQ(c.AvanceMinute, 500);
  // The six one-letter codes are joined in order into one string, so a single compare checks all
  // of them and their order.
  EXPECT_EQ(c.ModeVitesse + c.TypeAvance + c.Lubrification + c.SensRotation + c.PriseCorrection +
                c.TypeCorrection,
            "VTOHOD");
  // Nothing else is touched.
  EXPECT_EQ(c.DesignationCycle, "garde");
  EXPECT_EQ(c.DiamOutil, 33);
  EXPECT_EQ(c.TypeOutil, 14);
  // The milling types change only the speed and feed letters, the tool name and the tool diameter.
  // They are run on the same record to show that these values are overwritten, not just set when
  // empty.
  for (std::int16_t t : {40, 41, 42}) {
    c.TypeCycle = t;
    InitParametresCycle(c);
    EXPECT_EQ(c.ModeVitesse + c.TypeAvance, "TM");
    EXPECT_EQ(c.NomOutil, "Fraise D=");
    EXPECT_EQ(c.DiamOutil, 10);
  }
}

// What a new cycle holds before the common dialog opens.
struct Attendu {
  // The procedure passed to PrepareCreation.
  Procedure procedure;
  std::int16_t typeCommande;  // 0: the procedure sets the type
  const char* designationCommande;
  // The type the cycle must hold after creation, whether it came from the command or from the
  // procedure.
  std::int16_t type;
  const char* designation;
  const char* commentaire;
  const char* outil;
  // The speed and feed expected when no material file exists. vcMatiere and fMatiere are the
  // values expected when Matiere() has been written.
  std::int16_t vc;
  float f;
  const char* modes;  // ModeVitesse, TypeAvance, Lubrification, SensRotation, PriseCorrection, TypeCorrection
  std::int16_t typeOutil;
  float dimOutil;
  float largeur;
  float diamOutil;  // -1: not set by the creation
  std::int16_t vcMatiere;
  float fMatiere;
};

class DefautsParType : public Creation, public ::testing::WithParamInterface<Attendu> {
 protected:
  void Prepare(const Attendu& a) {
    // Cycles 1 and 3 exist, so 2 is the free number that Verifie expects for the cycle, the tool
    // and the corrector.
    Cycles({1, 3});
    CycleCourant& c = etat.cycle;
    // This -1 stays in place unless the creation sets a diameter, which the diamOutil column
    // checks.
    c.DiamOutil = -1;
    if (a.typeCommande) c.TypeCycle = a.typeCommande;
    if (a.designationCommande) c.DesignationCycle = a.designationCommande;
    if (a.procedure == Procedure::Filetage) {
      // What the thread form leaves for an M20 exterior thread.
      c.TypeFiletage = 1;
      c.DiamOutil = 20;
      c.AvanceTour = 2.5f;
      c.XApproche = 25;
      c.XRetrait = 27.5f;
      c.XFin = 20;
      c.TypeOutil = 6;
    }
    PrepareCreation(etat, hote, a.procedure);
  }
  // The speed and feed are passed in, so one check serves both the runs with and without material.
  void Verifie(const Attendu& a, std::int16_t vc, float f) {
    const CycleCourant& c = etat.cycle;
    EXPECT_EQ(c.TypeCycle, a.type);
    EXPECT_EQ(c.NumCycle, 2);
    EXPECT_EQ(c.NumOutil, 2);
    EXPECT_EQ(c.NumCorrecteur, 2);
    EXPECT_EQ(c.DesignationCycle, a.designation);
    EXPECT_EQ(c.CommentaireOperation, a.commentaire);
    EXPECT_EQ(c.NomOutil, a.outil);
    EXPECT_EQ(c.Vc, vc);
    EXPECT_EQ(c.AvanceTour, f);
    EXPECT_EQ(c.ModeVitesse + c.TypeAvance + c.Lubrification + c.SensRotation + c.PriseCorrection +
                  c.TypeCorrection,
              a.modes);
    EXPECT_EQ(c.TypeOutil, a.typeOutil);
    EXPECT_EQ(c.DimOutil, a.dimOutil);
    EXPECT_EQ(c.LargeurPlaquette, a.largeur);
    // Every type gets the same tool reserve of 4.
    EXPECT_EQ(c.ReserveOutil, 4);
    EXPECT_EQ(c.DiamOutil, a.diamOutil);
  }
};

TEST_P(DefautsParType, SansMatiere) {
  const Attendu& a = GetParam();
  Prepare(a);
  Verifie(a, a.vc, a.f);
  // No message either way: a missing material file is silent and leaves the type's own speed and
  // feed.
  EXPECT_TRUE(hote.messages.empty());
}

TEST_P(DefautsParType, AvecMatiere) {
  const Attendu& a = GetParam();
  Matiere();
  Prepare(a);
  Verifie(a, a.vcMatiere, a.fMatiere);
  EXPECT_TRUE(hote.messages.empty());
}

// These designations are both passed in by the command and expected back, so the command's text is
// kept for types 1, 13 and 40.
constexpr const char* kPara = "Cycle d'ébauche paraxial";
constexpr const char* kForme = "Cycle d'ébauche de forme/Suivi de profil";
constexpr const char* kFrAx = "Cycle de fraisage O. T. Axe C Axial";
using P = Procedure;

// Each row has a distinct type, so "type" plus the number gives unique test names.
INSTANTIATE_TEST_SUITE_P(
    Types, DefautsParType,
    ::testing::Values(
        Attendu{P::Ebauche, 1, kPara, 1, kPara, "Ebauche", "Outil ebauche", 100, 0.3f, "VTOTND", 1, 25, 0, -1, 180,
                0.25f},
        Attendu{P::Ebauche, 13, kForme, 13, kForme, "Ebauche", "Outil ebauche", 100, 0.3f, "VTOTND", 1, 25, 0, -1,
                180, 0.25f},
        Attendu{P::EbauchePoche, 12, nullptr, 12, "Cycle d'ébauche et de Poche", "Ebauche et Poche",
                "Outil a copier", 100, 0.1f, "VTOTOD", 2, 25, 0, -1, 180, 0.25f},
        Attendu{P::Poche, 0, nullptr, 3, "Cycle de Poche ou de Gorge", "Gorge", "Outil ebauche", 100, 0.1f, "VTOTND",
                2, 25, 0, -1, 120, 0.12f},
        Attendu{P::Defoncage, 4, nullptr, 4, "Cycle de défonçage", "Defoncage", "Outil a gorge", 100, 0.1f,
                "VTOTND", 9, 25, 4, -1, 120, 0.12f},
        Attendu{P::Finition, 0, nullptr, 7, "Cycle de contournage finition", "Finition", "Outil finition", 100,
                0.1f, "VTOTOD", 2, 25, 0, -1, 250, 0.08f},
        Attendu{P::Manuel, 0, nullptr, 8, "Cycle Opérations manuelles", "Operations manuelles", "Outil", 100, 0.1f,
                "VTOTOD", 8, 25, 4, -1, 120, 0.12f},
        Attendu{P::Filetage, 0, nullptr, 2, "Cycle de filetage extérieur", "Filetage", "Outil a fileter", 80, 2.5f,
                "TTOHNG", 6, 25, 2.5f, 20, 90, 2.5f},
        Attendu{P::Percage, 5, nullptr, 5, "Cycle de perçage débourrage", "Percage debourrage", "Foret D=", 20,
                0.2f, "TTOHNG", 13, 10, 0, 10, 40, 0.15f},
        Attendu{P::Percage, 6, nullptr, 6, "Cycle de perçage brise copeaux", "Percage brise copeaux", "Foret D=",
                20, 0.2f, "TTOHNG", 13, 10, 0, 10, 40, 0.15f},
        Attendu{P::Percage, 9, nullptr, 9, "Cycle de pointage - centrage", "Pointage", "Foret D=", 20, 0.2f,
                "TTOHNG", 12, 10, 0, 10, 30, 0.05f},
        // The material's 12.5 m/mn goes to the even neighbour; the tap's pitch replaces any feed.
        Attendu{P::Percage, 10, nullptr, 10, "Cycle de taraudage", "Taraudage", "Taraud M", 20, 1, "TTOHNG", 14, 10,
                0, 10, 12, 1},
        Attendu{P::Percage, 20, nullptr, 20, "Cycle de pointage - centrage AXIAL", "Pointage AXIAL", "Foret D=", 20,
                0.2f, "TMOHNG", 12, 10, 0, 10, 30, 0.05f},
        Attendu{P::Percage, 21, nullptr, 21, "Cycle de perçage débourrage AXIAL", "Percage debourrage AXIAL",
                "Foret D=", 20, 0.2f, "TMOHNG", 13, 10, 0, 10, 40, 0.15f},
        Attendu{P::Percage, 22, nullptr, 22, "Cycle de perçage brise copeaux AXIAL", "Percage brise copeaux AXIAL",
                "Foret D=", 20, 0.2f, "TMOHNG", 13, 10, 0, 10, 40, 0.15f},
        Attendu{P::Percage, 23, nullptr, 23, "Cycle de taraudage AXIAL", "Taraudage AXIAL", "Taraud M", 20, 1,
                "TMOHNG", 14, 10, 0, 10, 12, 1},
        Attendu{P::Percage, 30, nullptr, 30, "Cycle de pointage - centrage RADIAL", "Pointage RADIAL", "Foret D=",
                20, 0.2f, "TMOHNG", 16, 10, 0, 10, 30, 0.05f},
        Attendu{P::Percage, 31, nullptr, 31, "Cycle de perçage débourrage RADIAL", "Percage debourrage RADIAL",
                "Foret D=", 20, 0.2f, "TMOHNG", 17, 10, 0, 10, 40, 0.15f},
        Attendu{P::Percage, 32, nullptr, 32, "Cycle de perçage brise copeaux RADIAL",
                "Percage brise copeaux RADIAL", "Foret D=", 20, 0.2f, "TMOHNG", 17, 10, 0, 10, 40, 0.15f},
        Attendu{P::Percage, 33, nullptr, 33, "Cycle de taraudage RADIAL", "Taraudage RADIAL", "Taraud M", 20, 1,
                "TMOHNG", 18, 10, 0, 10, 12, 1},
        Attendu{P::FraisageAxial, 40, kFrAx, 40, kFrAx, "Fraisage axial", "Fraise D=", 25, 0.1f, "TMOHOD", 15, 10,
                0, 10, 25, 0.1f},
        Attendu{P::Rainure, 41, nullptr, 41, "Fraisage rainure droite O. T. Radial",
                "Fraisage rainure droite Radial", "Fraise D=", 25, 0.1f, "TMOHND", 19, 25, 0, 10, 25, 0.1f},
        Attendu{P::Rainure, 42, nullptr, 42, "Fraisage rainure hélicoïdale O.T. Radial",
                "Fraisage rainure helicoidale", "Fraise D=", 25, 0.1f, "TMOHND", 19, 25, 0, 10, 25, 0.1f}),
    [](const auto& info) { return "type" + std::to_string(info.param.type); });

TEST_F(Creation, FiletageEtPercageGardentLeursPoints) {
  CycleCourant& c = etat.cycle;
  c.ZApproche = 3;
  c.XPremierPoint = 4;
  // Interior M20 as the thread form leaves it.
  c.TypeFiletage = 2;
  c.AvanceTour = 2.5f;
  c.XApproche = 12.5f;
  c.XRetrait = 10;
  PrepareCreation(etat, hote, Procedure::Filetage);
  // The designation follows TypeFiletage: 2 gives the interior text.
  EXPECT_EQ(c.DesignationCycle, "Cycle de filetage intérieur");
  EXPECT_EQ(c.XApproche, 12.5f);
  EXPECT_EQ(c.XRetrait, 10);
  // The thread keeps the X approach and retract from the form but clears the Z approach and the
  // first point X. The pitch is copied from the feed per turn into PasFiletage.
  EXPECT_EQ(c.ZApproche, 0);
  EXPECT_EQ(c.XPremierPoint, 0);
  EXPECT_EQ(c.NRotation, 1000);
  EXPECT_EQ(c.PasFiletage, 2.5f);

  // The record left by the thread creation is reused, so this call must clear the X approach and
  // depth it inherits.
  c.TypeCycle = 23;
  c.Profondeur = 8;
  c.XApproche = 50;
  PrepareCreation(etat, hote, Procedure::Percage);
  EXPECT_EQ(c.XApproche, 0);
  EXPECT_EQ(c.Profondeur, 0);
  EXPECT_EQ(c.NRotation, 500);
  EXPECT_EQ(c.AvanceMinute, 500);
}

TEST_F(Creation, FinitionEtManuelVidentLeContour) {
  for (Procedure p : {Procedure::Finition, Procedure::Manuel}) {
    // The point is seeded again on each pass, so each procedure is checked on its own.
    etat.PointsContour[3] = {3, 10, -5, 'A', 2, 'H'};
    etat.PointsContour[51].LigneArc = 'L';
    PrepareCreation(etat, hote, p);
    // The point keeps its number while X and the line/arc code go back to zero. Index 51 shows the
    // clearing reaches at least that far.
    EXPECT_EQ(etat.PointsContour[3].NumPoint, 3);
    EXPECT_EQ(etat.PointsContour[3].X, 0);
    EXPECT_EQ(etat.PointsContour[3].LigneArc, 0);
    EXPECT_EQ(etat.PointsContour[51].LigneArc, 0);
  }
}

TEST_F(Creation, MatiereIlliseGardeLesValeursDuType) {
  // With only one data line, the file cannot be read. The type's 100 and 0.3 stay, and one error
  // message is raised.
  test::Ecrit(dossier / "Matiere.MAT", "\"ACIER\",\"XC48\"\r\n180,.25\r\n");
  etat.cycle.TypeCycle = 1;
  PrepareCreation(etat, hote, Procedure::Ebauche);
  EXPECT_EQ(etat.cycle.Vc, 100);
  EXPECT_EQ(etat.cycle.AvanceTour, 0.3f);
  ASSERT_EQ(hote.messages.size(), 1u);
  EXPECT_EQ(hote.messages[0].titre, "Erreur");
}

TEST_F(Creation, VitesseMatiereHorsEntiersIllisible) {
  struct Cas {
    const char* vc;
    const char* f;
    int attendue;  // the cycle's Vc; 100 is the roughing type's own
    bool illisible;
  };
  // Speeds are refused when they fall outside 0..32767, when they are negative (even -32768, which
  // fits the type), or when they overflow a double, including the D exponent form. A negative feed
  // is refused too. 1e-400 reads as 0 and is accepted.
  for (const Cas& cas : {Cas{"1e300", ".25", 100, true}, Cas{"-1e300", ".25", 100, true},
                         Cas{"1E9223372036854775807", ".25", 100, true}, Cas{"32768", ".25", 100, true},
                         Cas{"-32768", ".25", 100, true}, Cas{"-5", ".25", 100, true},
                         Cas{"180", "-.25", 100, true}, Cas{"0.01e400", ".25", 100, true},
                         Cas{"0.01d400", ".25", 100, true}, Cas{"1e-400", ".25", 0, false},
                         Cas{"0", ".25", 0, false},
                         Cas{"32767", ".25", 32767, false}}) {
    test::Ecrit(dossier / "Matiere.MAT", std::string("\"ACIER\",\"XC48\"\r\n") + cas.vc + "," + cas.f +
                                             ",250,.08\r\n120,.12,30,.05\r\n40,.15,90,12.5\r\n");
    // The host keeps its messages between calls, so they are cleared for each case to count one
    // message at most.
    hote.messages.clear();
    etat.cycle.TypeCycle = 1;
    PrepareCreation(etat, hote, Procedure::Ebauche);
    EXPECT_EQ(etat.cycle.Vc, cas.attendue) << cas.vc;
    EXPECT_EQ(etat.cycle.AvanceTour, cas.illisible ? 0.3f : 0.25f) << cas.vc << " " << cas.f;
    ASSERT_EQ(hote.messages.size(), cas.illisible ? 1u : 0u) << cas.vc;
    if (cas.illisible) {
      // The error text names the file's full path.
      EXPECT_NE(hote.messages[0].texte.find(dossier / "Matiere.MAT"), std::string::npos);
    }
  }
  // The other classes of that material still give their data.
  etat.cycle.TypeCycle = 7;
  PrepareCreation(etat, hote, Procedure::Finition);
  EXPECT_EQ(etat.cycle.Vc, 250);
}

TEST_F(Creation, MatiereLueAChaqueCreation) {
  Matiere();
  etat.cycle.TypeCycle = 1;
  PrepareCreation(etat, hote, Procedure::Ebauche);
  EXPECT_EQ(etat.cycle.Vc, 180);
  test::Ecrit(dossier / "Matiere.MAT",
              "\"ACIER\",\"XC48\"\r\n210,.3,250,.08\r\n120,.12,30,.05\r\n40,.15,90,12.5\r\n");
  // Nothing is cached between creations: the second call sees 210/.3.
  PrepareCreation(etat, hote, Procedure::Ebauche);
  EXPECT_EQ(etat.cycle.Vc, 210);
  EXPECT_EQ(etat.cycle.AvanceTour, 0.3f);
}

TEST_F(Creation, PartieTypeParDefaut) {
  CycleCourant& c = etat.cycle;
  c.TypeCycle = 3;
  DefautsPartieType(c);
  EXPECT_EQ(c.TypeEbauche, "A");
  EXPECT_EQ(c.SurepaisseurX, 0.5f);
  EXPECT_EQ(c.SurepaisseurZ, 0.25f);
  EXPECT_EQ(c.ProfondeurPasse, 1);
  EXPECT_EQ(c.Angle1, -150);
  EXPECT_EQ(c.GardePositionnement, 1);
  EXPECT_EQ(c.AvancePenetration, 0.1f);
  EXPECT_EQ(c.LimiteZone, 0);

  // The record is reset between types, so each check starts from defaults and not from the last
  // type's values.
  c = CycleCourant{};
  c.TypeCycle = 12;
  // Type 12 resets a nonzero zone limit to 0.
  c.LimiteZone = 9;
  DefautsPartieType(c);
  EXPECT_EQ(c.SurepaisseurFinition, 0.25f);
  EXPECT_EQ(c.ProfondeurPasse, 2);
  EXPECT_EQ(c.Angle1, -90);
  EXPECT_EQ(c.Angle2, -135);
  EXPECT_EQ(c.AngleRemontee, -30);
  EXPECT_EQ(c.CopeauMini, 0.5f);
  EXPECT_EQ(c.LimiteZone, 0);

  // The second flank's corrector follows the corrector left by the common dialog.
  c = CycleCourant{};
  c.TypeCycle = 4;
  c.NumCorrecteur = 3;
  c.Angle1 = 7;
  DefautsPartieType(c);
  // The second flank's corrector is the corrector plus 10: 3 gives 13.
  EXPECT_EQ(c.CorrecteurFlanc2, 13);
  EXPECT_EQ(c.DiamFondGorge, 10);
  EXPECT_EQ(c.Angle1, 0);

  c = CycleCourant{};
  c.TypeCycle = 2;
  c.AvanceTour = 1.75f;
  c.XFin = 12;
  c.Profondeur = 1.073f;
  c.NbPasses = 8;
  DefautsPartieType(c);
  // Threading copies the feed into the pitch and sets one start. Depth, end X and passes from the
  // thread form are kept.
  EXPECT_EQ(c.PasFiletage, 1.75f);
  EXPECT_EQ(c.NbFilets, 1);
  EXPECT_EQ(c.XFin, 12);
  EXPECT_EQ(c.Profondeur, 1.073f);
  EXPECT_EQ(c.NbPasses, 8);

  // Drilling keeps the feed and tool diameter of the common dialog.
  c = CycleCourant{};
  c.TypeCycle = 21;
  c.XFin = 5;
  c.Profondeur = 3;
  c.TempoRetrait = 1;
  c.AvanceTour = 0.15f;
  c.DiamOutil = 8;
  DefautsPartieType(c);
  // Drilling clears the end X, depth and retract dwell.
  EXPECT_EQ(c.XFin, 0);
  EXPECT_EQ(c.Profondeur, 0);
  EXPECT_EQ(c.TempoRetrait, 0);
  EXPECT_EQ(c.AvanceTour, 0.15f);
  EXPECT_EQ(c.DiamOutil, 8);

  // Radial slots keep the start angle the record holds.
  c = CycleCourant{};
  c.TypeCycle = 42;
  c.AngleOrigine = 45;
  DefautsPartieType(c);
  EXPECT_EQ(c.AngleOrigine, 45);
}

TEST_F(Creation, ContrePointe) {
  Cycles({1, 2, 3});
  Matiere();
  etat.cycle.TypeOutil = 9;
  etat.cycle.DimOutil = 25;
  etat.cycle.LargeurPlaquette = 4;
  etat.cycle.TypeEbauche = "R";
  // Cycles 1 to 3 exist, so the tailstock cycle takes 4 and the next one takes 5.
  ASSERT_TRUE(CreeCycleContrePointe(etat, hote, 15));
  // The .CYC file reads as empty, so the tailstock cycle has no contour.
  EXPECT_FALSE(test::Lit(dossier / "CYCLE4.CYC").size());
  CycleCourant lu;
  // The .DEF text is parsed back into a separate record, so the check covers what was written and
  // not just the state in memory.
  LitCycleDEF(test::Lit(dossier / "CYCLE4.DEF"), lu);
  EXPECT_EQ(lu.DesignationCycle, "Sortie contre pointe");
  EXPECT_EQ(lu.CommentaireOperation, "Sortie contre pointe");
  EXPECT_EQ(lu.NumCycle, 4);
  EXPECT_EQ(lu.TypeCycle, 15);
  EXPECT_EQ(lu.NumOutil, 4);
  EXPECT_EQ(lu.NomOutil, "");
  // No material data: the common defaults stand; the tool picture is the one the record held.
  EXPECT_EQ(lu.Vc, 100);
  // The tool picture comes from the record's TypeOutil, DimOutil and LargeurPlaquette before the
  // call.
  EXPECT_EQ(lu.TypeOutil, 9);
  EXPECT_EQ(lu.DimOutil, 25);
  EXPECT_EQ(lu.LargeurPlaquette, 4);
  EXPECT_EQ(lu.ReserveOutil, 4);

  ASSERT_TRUE(CreeCycleContrePointe(etat, hote, 16));
  // The same record is read into again. The fields checked are overwritten by the second file.
  LitCycleDEF(test::Lit(dossier / "CYCLE5.DEF"), lu);
  EXPECT_EQ(lu.DesignationCycle, "Rentrée contre pointe");
  EXPECT_TRUE(hote.messages.empty());
}

TEST_F(Creation, ContrePointeSansNumeroLibre) {
  for (int n = 1; n <= 24; ++n) Cycles({n});
  EXPECT_FALSE(CreeCycleContrePointe(etat, hote, 16));
  // When the search returns 25, nothing is written and the call returns false with one error
  // message.
  EXPECT_FALSE(std::filesystem::exists(dossier / "CYCLE25.DEF"));
  ASSERT_EQ(hote.messages.size(), 1u);
  EXPECT_EQ(hote.messages[0].texte, "Nombre maximum de cycles atteint !");
  EXPECT_EQ(hote.messages[0].titre, "Erreur");
}

}  // namespace
}  // namespace quelor

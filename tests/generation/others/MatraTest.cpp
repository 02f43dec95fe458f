// MATRA MANURHIN beyond its golden programs: the thread depth word, the worked examples of its
// roughing calls at their block numbers, the stops, long programs, and profiles that cannot be
// written.
#include "generation/others/Matra.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/Procedures.h"
#include "generation/others/ProjetsAutres.h"
#include "support/Dossier.h"
#include "support/JournalHote.h"

namespace quelor {
namespace {

using test::CycleDe;
using test::Ligne;

// ProfondeurFiletMatra gives 0.866 times the pitch, negative for type 1 and positive for type 2:
// 1.5 gives 1.299. TexteNC prints at most three decimals and drops the leading zero, so a pitch of
// 1 gives -.866.
TEST(Matra, MotDDuFiletage) {
  const struct {
    float pas;
    int type;
    const char* d;
    const char* pourquoi;
  } cas[] = {
      {1, 1, "-.866", "outside threads are negative"},
      {1.5f, 1, "-1.299", ""},
      {2, 1, "-1.732", ""},
      {0.75f, 1, "-.649", "649.5 thousandths exactly: the double of 0.866 lies below it, the half goes down"},
      {1.25f, 1, "-1.082", "1082.5"},
      {1.75f, 1, "-1.515", "1515.5"},
      {2.75f, 1, "-2.381", "2381.5"},
      {0.75f, 2, ".649", "inside: the same depth, positive"},
      {1.75f, 2, "1.515", ""},
      {2.75f, 2, "2.381", ""},
      {-1.5f, 1, "-1.299", "the sign comes from the kind of thread, not from the pitch"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.d) + " " + c.pourquoi);
    EXPECT_EQ(TexteNC(ProfondeurFiletMatra(c.pas, c.type)), c.d);
  }
}

// Fixture for full MATRA runs: the MATRA configuration, the type 9 tree project, a temporary
// folder and a journal.
class MatraRun : public ::testing::Test {
 protected:
  void SetUp() override {
    projet.config = test::ConfigMatra();
    projet.projet = test::ProjetArbre(9);
    projet.projet.FichierConfig = "MATRA.FCT";
  }
  void Ajoute(CycleCourant c, std::vector<PointContour> contour, bool avecPTF = true) {
    projet.ordre.push_back(c.NumCycle);
    projet.cycles.push_back({std::move(c), std::move(contour), avecPTF, true});
  }
  // Defaults to controller 9, matching ProjetArbre(9) in SetUp; a test can pass a description with
  // a changed counter instead.
  IssueGeneration Genere(const DescriptionControleur& d = *ControleurDe(9)) {
    return test::Genere(projet, d, racine.Chemin(), hote);
  }
  std::string Fichier(const std::string& nom) { return test::Lit(racine / ("projet/" + nom)); }
  bool Existe(const std::string& nom) { return FichierExiste(racine / ("projet/" + nom)); }

  // A roughing whose body starts with the counter at 80 when the program's header leaves it at 10.
  CycleCourant Ebauche(int type) {
    // Cycle number 3, which the profile message in the paraxial example names as cycle N° 3.
    CycleCourant c = CycleDe(type, 3, 1, "EBAUCHE");
    c.NRotation = 1000;
    c.AvanceTour = 0.3f;
    c.TypeEbauche = "A";
    c.ProfondeurPasse = 1;
    c.SurepaisseurX = 0.5f;
    c.SurepaisseurZ = 0.25f;
    return c;
  }
  static std::vector<PointContour> Contour() {
    // The 'H' arc comes out as G02 in both examples below.
    return {Ligne(20, -20), test::Arc(30, -25, 5, 'H'), Ligne(50, -25)};
  }
  static DescriptionControleur CompteurA10() {
    DescriptionControleur d = *ControleurDe(9);
    // Copies the stock controller 9 description and changes only the counter left after the
    // header.
    d.numeroApresEntete = 10;
    return d;
  }

  test::DossierTemporaire racine;
  test::ProjetGeneration projet;
  test::JournalHote hote;
};

TEST_F(MatraRun, ExempleEbaucheDeForme) {
  Ajoute(Ebauche(13), Contour());
  // G73 names its first and last profile blocks, P100 and Q130, and the profile follows inline at
  // those numbers, so the journal stays empty.
  ASSERT_EQ(Genere(CompteurA10()), IssueGeneration::Complete);
  EXPECT_NE(Fichier("ARBRE.ISO")
                .find("N80 G96 S200\r\n"
                      "N90 G73 U1. R0.5\r\n"
                      "G73 P100 Q130 U.5 W.25 F.3\r\n"
                      "N100 G00 X20.\r\n"
                      "N110 G01 X20. Z-20.\r\n"
                      "N120 G02 R5. X30. Z-25.\r\n"
                      "N130 G01 X50. Z-25.\r\n"
                      "N140 G40\r\n"),
            std::string::npos)
      << Fichier("ARBRE.ISO");
  EXPECT_EQ(hote.Texte(), "");
}

TEST_F(MatraRun, ExempleEbaucheParaxialeEtSonProfil) {
  Ajoute(Ebauche(1), Contour());
  ASSERT_EQ(Genere(CompteurA10()), IssueGeneration::Complete);
  // The paraxial call G64 refers to profile 1, whose moves go to Profil1.ISO with their own
  // numbering from N10, ending at M02, instead of inline.
  EXPECT_NE(Fichier("ARBRE.ISO").find("N80 G96 S200\r\nN90 G64 P1 D1. U.5 W.25 F.3\r\nN110 G40\r\n"),
            std::string::npos)
      << Fichier("ARBRE.ISO");
  EXPECT_EQ(Fichier("Profil1.ISO"),
            "%\r\nN10 M96 P1\r\nN20 G01 X20. Z-20.\r\nN30 G02 R5. X30. Z-25.\r\nN40 G01 X50. Z-25.\r\nN50 M02\r\n%\r\n");
  EXPECT_EQ(hote.Texte(),
            "Sauvegarde du profil 1 | information | Fichier Profil du cycle N° 3 enregistré dans le fichier : "
            "Profil1.ISO\n");
}

// Unlike GE FANUC, these stops log the error question with no beep. Every case also checks that a
// profile already pending from an earlier roughing is not written.
TEST_F(MatraRun, ArretsSansBip) {
  const auto percage = [](float profondeur, float zFin) {
    CycleCourant c = CycleDe(6, 1, 1, "FORET");
    c.ZApproche = 2;
    c.ZFin = zFin;
    c.Profondeur = profondeur;
    return c;
  };
  const struct {
    CycleCourant cycle;
    bool avecPTF;
    const char* pourquoi;
  } cas[] = {
      {percage(0, -20), false, "a peck depth of 0 divides by zero"},
      {percage(-1, -20), false, "nor can a negative one drill"},
      {percage(0.001f, -40), false, "42000 pecks: above 32767"},
      {CycleDe(1, 1, 1, "EBAUCHE"), true, "a paraxial roughing without points"},
      {CycleDe(12, 1, 1, "POCHE"), true, "a pocket roughing without points"},
      {CycleDe(13, 1, 1, "FORME"), true, "a form roughing without points"},
      {CycleDe(7, 1, 1, "FINITION"), true, "a finishing contour without points"},
      {CycleDe(7, 1, 1, "FINITION"), false, "a contour file that is not there"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    projet.cycles.clear();
    projet.ordre.clear();
    hote = test::JournalHote();
    // Deleting the project folder lets the two Existe checks see only this case's output.
    std::filesystem::remove_all(racine / "projet");
    // A paraxial roughing comes first, so its profile is waiting to be written.
    CycleCourant premiere = Ebauche(1);
    premiere.NumCycle = 2;
    Ajoute(premiere, Contour());
    Ajoute(c.cycle, {}, c.avecPTF);
    EXPECT_EQ(Genere(), IssueGeneration::Arretee);
    EXPECT_FALSE(Existe("ARBRE.ISO"));
    EXPECT_FALSE(Existe("Profil1.ISO"));
    const std::string messages = hote.Texte();
    // The journal must end with the error question.
    EXPECT_EQ(messages.substr(messages.find("Erreur | question")),
              "Erreur | question | Erreur dans la génération du programme !\\rModifier le cycle incomplet\n");
    EXPECT_EQ(messages.find("bip"), std::string::npos);
  }
}

// Type 8 without points is not among the stops: the run completes.
TEST_F(MatraRun, UneOperationManuelleSansPointNEstPasUnArret) {
  CycleCourant c = CycleDe(8, 1, 1, "MANUEL");
  Ajoute(c, {}, true);
  ASSERT_EQ(Genere(), IssueGeneration::Complete);
  EXPECT_NE(Fichier("ARBRE.ISO").find("N80 G01 X20. Z0. F.2\r\nN90 G40\r\n"), std::string::npos)
      << Fichier("ARBRE.ISO");
}

TEST_F(MatraRun, LesNumerosDeBlocPassentN32760) {
  // Drilling from Z2 to Z-3298 in pecks of 1 gives one block per peck: N32760 goes to Z-3268 and
  // N32770 to Z-3269.
  CycleCourant c = CycleDe(6, 1, 1, "FORET");
  c.ModeVitesse = "N";
  c.ZApproche = 2;
  c.ZFin = -3298;
  c.Profondeur = 1;
  Ajoute(c, {}, false);
  ASSERT_EQ(Genere(), IssueGeneration::Complete);
  const std::string programme = Fichier("ARBRE.ISO");
  EXPECT_NE(programme.find("\r\nN32760 G01 Z-3268.\r\nN32770 G01 Z-3269.\r\n"), std::string::npos);
  // The end block N33190 shows the counter kept climbing past 32767 to the last block.
  EXPECT_NE(programme.find("\r\nN33190 M02\r\n%\r\n"), std::string::npos);
}

TEST_F(MatraRun, UnProfilQuiNePeutEtreEcritNeRemplaceRien) {
  Ajoute(Ebauche(1), Contour());
  // Writes the project files first, so the project folder exists for the old ARBRE.ISO and for the
  // directory that blocks Profil1.ISO.
  test::EcritProjet(projet, racine.Chemin());
  test::Ecrit(racine / "projet/ARBRE.ISO", "ancien");
  // A directory under the profile's name makes writing Profil1.ISO fail.
  std::filesystem::create_directory(racine / "projet/Profil1.ISO");
  ASSERT_EQ(Genere(), IssueGeneration::EchecEcriture);
  // The failed profile write leaves the existing program as it was.
  EXPECT_EQ(Fichier("ARBRE.ISO"), "ancien");
  // The failure is told, and the profile that never came is not announced.
  EXPECT_EQ(hote.Texte().rfind("Erreur | critique | Erreur lors de l'écriture du fichier " + racine.Chemin() +
                                   "projet/Profil1.ISO\\r",
                               0),
            0u)
      << hote.Texte();
  EXPECT_EQ(hote.Texte().find("Sauvegarde du profil"), std::string::npos) << hote.Texte();
}

}  // namespace
}  // namespace quelor

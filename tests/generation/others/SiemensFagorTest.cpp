// The SIEMENS 820T and FAGOR Conventional Plus rules that the golden programs cannot show in
// one run each: the R29 table and the forms of the move to the tool-change point.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "generation/others/Fagor.h"
#include "generation/others/ProjetsSiemensFagor.h"
#include "generation/others/Siemens.h"
#include "project/FichierProjet.h"
#include "support/Dossier.h"
#include "support/JournalHote.h"

namespace quelor {
namespace {

int Occurrences(const std::string& texte, const std::string& motif) {
  int n = 0;
  for (auto i = texte.find(motif); i != std::string::npos; i = texte.find(motif, i + 1)) ++n;
  return n;
}

TEST(Siemens, CodeR29) {
  const struct {
    int type;
    const char* ebauche;
    float xApproche, xPremier;
    const char* code;
  } cas[] = {
      {1, "A", 52, 20, "11"},  {1, "A", 10, 20, "13"},  {1, "R", 52, 20, "12"},  {1, "R", 10, 20, "14"},
      {13, "A", 52, 20, "21"}, {13, "A", 10, 20, "23"}, {13, "R", 52, 20, "22"}, {13, "R", 10, 20, "24"},
      // The approach on the first point's diameter counts as inside, as the simulation has it.
      {1, "A", 20, 20, "13"},  {1, "R", 20, 20, "14"},  {13, "A", 20, 20, "23"}, {13, "R", 20, 20, "24"},
      // Neither axial nor radial: no code, never the previous roughing's.
      {1, "", 52, 20, ""},     {13, "a", 10, 20, ""},   {1, "A ", 52, 20, ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.type) + " '" + c.ebauche + "' " + std::to_string(c.xApproche));
    EXPECT_EQ(CodeR29Siemens(c.type, c.ebauche, c.xApproche, c.xPremier), c.code);
  }
}

struct FormeChangeOutil {
  const char* origine;
  float x, z;
  const char* bloc;  // the move's words, or "" when no move is written
};

// A rapid to the program origin, on the part, is never written: no machine origin and no point.
const FormeChangeOutil kFormes[] = {
    {"", 150, 300, "G00 X150 Z300"},
    {"", 0, 200, "G00 X0 Z200"},
    {"", -20, 0, "G00 X-20 Z0"},
    {"G75", 0, 0, "G00 G75 X0 Z0"},
    {"", 0, 0, ""},
};

TEST(Siemens, ChangeOutilDansLEnteteEtApresChaqueCycle) {
  for (const FormeChangeOutil& f : kFormes) {
    SCOPED_TRACE(std::string(f.origine) + " " + std::to_string(f.x) + " " + std::to_string(f.z));
    test::ProjetGeneration p{test::ConfigSiemens(), test::ProjetArbre(10), {}, {}};
    p.projet.FichierConfig = "SIEMENS.FCT";
    p.config.GOrigineMachine = f.origine;
    p.config.XChangeOutil = f.x;
    p.config.ZChangeOutil = f.z;
    p.cycles.push_back({test::CycleDe(16, 1, 12, "CONTRE POINTE"), {}, false, true});
    p.ordre = {1};
    test::DossierTemporaire racine;
    test::JournalHote hote;
    ASSERT_EQ(test::GenereAvec(p, 10, racine.Chemin(), hote), IssueGeneration::Complete);
    const std::string prog = test::Lit(racine / "projet/ARBRE.ISO");
    const bool bouge = *f.bloc != '\0';
    // The header: origin N10, initialisation N20, the move N30 when there is one.
    const std::string entete = "\r\nN10 G54 Z100\r\nN20 G40 G90\r\n" +
                               (bouge ? "N30 " + std::string(f.bloc) + "\r\n" : std::string()) + "\r\nN" +
                               (bouge ? "40" : "30") + " T12 D12 M06 (CONTRE POINTE)\r\n";
    EXPECT_NE(prog.find(entete), std::string::npos) << prog;
    // After the cycle: retract, initialisation, the move, then the trailer without a gap.
    const std::string fin =
        bouge ? "\r\nN110 G00 G40 X100 Z50\r\n\r\nN120 G40 G90\r\nN130 " + std::string(f.bloc) + "\r\nN140 M05\r\n"
              : std::string("\r\nN100 G00 G40 X100 Z50\r\n\r\nN110 G40 G90\r\nN120 M05\r\n");
    EXPECT_NE(prog.find(fin), std::string::npos) << prog;
    if (bouge) {
      EXPECT_EQ(Occurrences(prog, f.bloc), 2);
    }
    EXPECT_EQ(hote.Texte(), "");
  }
}

// The subprograms stand or fall with the program: one that cannot be put in place leaves the
// earlier program and subprograms as they were, and the project unmarked.
TEST(Siemens, SousProgrammeQuiNePeutEtreEcrit) {
  test::DossierTemporaire racine;
  const std::string dossier = racine / "projet/";
  std::filesystem::create_directories(dossier + "SPF102.ISO");
  test::Ecrit(dossier + "ARBRE.ISO", "%100(ARBRE)\r\nN10 M30\r\n");
  test::Ecrit(dossier + "SPF101.ISO", "%SPF 101\r\nN10 M17\r\n");
  test::JournalHote hote;
  EXPECT_EQ(test::GenereAvec(test::ExempleSiemens(), 10, racine.Chemin(), hote), IssueGeneration::EchecEcriture);
  EXPECT_EQ(test::Lit(dossier + "ARBRE.ISO"), "%100(ARBRE)\r\nN10 M30\r\n");
  EXPECT_EQ(test::Lit(dossier + "SPF101.ISO"), "%SPF 101\r\nN10 M17\r\n");
  // The failure is told, and no subprogram is announced as saved.
  const std::string journal = hote.Texte();
  EXPECT_NE(journal.find("Erreur | critique | Erreur lors de l'écriture du fichier " + dossier + "SPF102.ISO\\r"),
            std::string::npos)
      << journal;
  EXPECT_EQ(journal.find("Sauvegarde du profil"), std::string::npos) << journal;
  Projet relu;
  LitFichierProjet(test::Lit(dossier + "ARBRE.QLR"), relu);
  EXPECT_EQ(relu.ProgGenere, 0);
  for (const auto& e : std::filesystem::directory_iterator(dossier))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

TEST(Fagor, ChangeOutilDuBlocN100) {
  for (const FormeChangeOutil& f : kFormes) {
    SCOPED_TRACE(std::string(f.origine) + " " + std::to_string(f.x) + " " + std::to_string(f.z));
    test::ProjetGeneration p{test::ConfigFagor(), test::ProjetArbre(7), {}, {}};
    p.projet.FichierConfig = "FAGOR.FCT";
    p.config.GOrigineMachine = f.origine;
    p.config.XChangeOutil = f.x;
    p.config.ZChangeOutil = f.z;
    p.cycles.push_back({test::CycleDe(14, 1, 12, "TIRE BARRE"), {}, false, true});
    p.ordre = {1};
    test::DossierTemporaire racine;
    test::JournalHote hote;
    ASSERT_EQ(test::GenereAvec(p, 7, racine.Chemin(), hote), IssueGeneration::Complete);
    const std::string prog = test::Lit(racine / "projet/ARBRE.ISO");
    // On the machine origin, a point of 0, 0 leaves the letters alone.
    const std::string n100 = f.origine == std::string("G75") ? "N100 G75 X Z\r\n"
                             : *f.bloc != '\0'               ? "N100 " + std::string(f.bloc) + "\r\n"
                                                             : std::string();
    EXPECT_NE(prog.find("\r\nN90 M5 M9\r\n" + n100 + "N110 T0\r\n\r\nN120 T12 (TIRE BARRE)\r\n"), std::string::npos)
        << prog;
    // The end of the cycle still runs N80 to N110, whatever N100 holds.
    EXPECT_NE(prog.find("\r\nN220 G25 N80.110.1\r\nN230 M05 M09\r\nN240 M30\r\n"), std::string::npos) << prog;
    EXPECT_EQ(hote.Texte(), "");
  }
}

// With nothing ordered the trailer follows the header directly, on the header's numbering.
TEST(SiemensFagor, ProgrammeSansCycle) {
  const struct {
    int typeCN;
    ConfigMachine config;
    const char* fichierConfig;
    const char* fin;  // from the origin block on
  } cas[] = {
      {10, test::ConfigSiemens(), "SIEMENS.FCT",
       "N10 G54 Z100\r\nN20 G40 G90\r\nN30 G00 X150 Z300\r\n\r\nN40 M05\r\nN50 M09\r\nN70 M30\r\n"},
      {7, test::ConfigFagor(), "FAGOR.FCT",
       "N70 G53 Z100\r\n\r\nN80 G40 G90 G71\r\nN90 M5 M9\r\nN100 G00 X120 Z250\r\nN110 T0\r\n\r\n"
       "N120 M05 M09\r\nN130 M30\r\n"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.fichierConfig);
    test::ProjetGeneration p{c.config, test::ProjetArbre(c.typeCN), {}, {}};
    p.projet.FichierConfig = c.fichierConfig;
    test::DossierTemporaire racine;
    test::JournalHote hote;
    ASSERT_EQ(test::GenereAvec(p, c.typeCN, racine.Chemin(), hote), IssueGeneration::Complete);
    const std::string prog = test::Lit(racine / "projet/ARBRE.ISO");
    const std::string fin = c.fin;
    ASSERT_GE(prog.size(), fin.size());
    EXPECT_EQ(prog.substr(prog.size() - fin.size()), fin) << prog;
    EXPECT_EQ(hote.Texte(), "");
  }
}

TEST(Fagor, NumeroDuProgramme) {
  EXPECT_EQ(NumeroProgFagor(100), "100");
  EXPECT_EQ(NumeroProgFagor(9998), "9998");
  EXPECT_EQ(NumeroProgFagor(9999), "99996") << "as the controller's programs are numbered";
}

}  // namespace
}  // namespace quelor

/*
 * Checks the generation entry points against the files and messages they leave. It covers how a
 * program file is named and numbered, the name the rename dialog proposes and accepts, rereading a
 * project from disk, and whole runs of GenereLeProgramme. The AvecProjet fixture builds a FANUC
 * project of one roughing cycle in SetUp, and each test calls Ouvre to write it under a temporary
 * root and load it into an EtatPartage. The scripted host answers prompts from its list and
 * records prompts, boxes and beeps, so each outcome can be checked afterwards.
 */
#include "generation/Generation.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include "base/Procedures.h"
#include "modele/EtatPartage.h"
#include "project/FichierProjet.h"
#include "support/Dossier.h"
#include "support/HoteScripte.h"
#include "support/ProjetsGeneration.h"
#include "support/UtilisateurOrdinaire.h"

namespace fs = std::filesystem;

namespace quelor {
namespace {

// Apart from type 3, the types shown take the name in capitals with .ISO, keeping spaces and
// accented letters (pièce gives PIÈCE.ISO) and ignoring the number; type 4 with number 100 still
// gives PIECE.ISO.
TEST(Generation, NomDuFichierProgramme) {
  const struct {
    int type;
    const char* nom;
    double numero;
    const char* fichier;
  } cas[] = {
      {3, "PIECE", 12, "120.XPI"},  // NUM TPlus: the number times ten, not the name
      {3, "PIECE", 100, "1000.XPI"}, {4, "Piece", 100, "PIECE.ISO"},   {1, "essai 2", 5, "ESSAI 2.ISO"},
      {12, "arbre", 1, "ARBRE.ISO"}, {11, "pièce", 1, "PIÈCE.ISO"},
  };
  for (const auto& c : cas) EXPECT_EQ(NomFichierProg(c.type, c.nom, c.numero), c.fichier) << c.nom;
}

TEST(Generation, NumeroDeProgrammeCorrige) {
  // An empty or all-zero text gives 1 and leading zeros go ("0012" gives 12); of "123456" only the
  // first four digits count, giving 1234.
  const std::pair<const char*, double> cas[] = {{"", 1}, {"0", 1}, {"0000", 1}, {"0012", 12}, {"123456", 1234}};
  for (const auto& [texte, numero] : cas) EXPECT_EQ(NumProgCorrige(texte), numero) << texte;
}

TEST(Generation, NomProposeParLeDialogue) {
  Projet p;
  p.FichierProjet = "PIECE.QLR";
  // With no program file yet, the proposal is the project file name without its extension.
  EXPECT_EQ(NomProgInitial(p), "PIECE");
  p.FichierProg = "ARBRE.ISO";
  EXPECT_EQ(NomProgInitial(p), "ARBRE");
  p.FichierProg = "1000.XPI";
  EXPECT_EQ(NomProgInitial(p), "1000");
  p.FichierProg = "A.I";  // left by a program opened from elsewhere: too short to lose an extension
  EXPECT_EQ(NomProgInitial(p), "PIECE");
}

class AvecProjet : public ::testing::Test {
 protected:
  void SetUp() override {
    // Controller type 4 is the one the controller table lists as the FANUC 0T-1T; the single cycle
    // is roughing number 1 with two contour points, and the order holds just that cycle.
    projet.config = test::ConfigFanuc();
    projet.projet = test::ProjetArbre(4);
    CycleCourant c = test::CycleDe(1, 1, 1, "EBAUCHE");
    c.TypeEbauche = "A";
    c.ProfondeurPasse = 2;
    // The two trues ask for both the cycle's contour file and its parameter file; the last failure
    // case below clears the second.
    projet.cycles = {{c, {test::Ligne(20, -20), test::Ligne(50, -25)}, true, true}};
    projet.ordre = {1};
  }
  // Writes the project and opens it as the open command leaves it.
  void Ouvre() {
    test::EcritProjet(projet, racine.Chemin());
    // The installation folder is the root, where the machine configuration FANUC.FCT is found;
    // ConfigurationIntrouvable removes it there.
    etat.reglages.RepInstallation = racine.Chemin();
    etat.projet.RepProjet = Dossier();
    etat.projet.FichierProjet = "ARBRE.QLR";
    LitFichierProjet(test::Lit(Dossier() + "ARBRE.QLR"), etat.projet);
    // The order file fills the count of ordered cycles and the OrdreCycles table, which is read
    // from index 1.
    LitOrdreCycles(test::Lit(Dossier() + "ARBRE.ORD"), etat.projet.NbCyclesOrdre, etat.OrdreCycles);
    etat.projet.ProjetEnMemoire = 1;
    // From ARBRE.QLR with no program file this proposes ARBRE, so the generated program lands in
    // ARBRE.ISO.
    etat.projet.NomProg = NomProgInitial(etat.projet);
  }
  // The trailing slash lets file names be appended directly.
  std::string Dossier() const { return racine / "projet/"; }
  std::string Programme() const { return test::Lit(Dossier() + "ARBRE.ISO"); }

  test::DossierTemporaire racine;
  test::ProjetGeneration projet;
  EtatPartage etat;
  test::HoteScripte hote;
};

TEST_F(AvecProjet, RenommerLeProgramme) {
  Ouvre();
  // The first answer holds a forbidden character and is refused with a critical box; the second is
  // trimmed and put in capitals.
  hote.saisies = {"a.b", "  essai 2  "};
  ModifieNomProg(etat, hote, 4);
  EXPECT_EQ(etat.projet.NomProg, "ESSAI 2");
  EXPECT_EQ(hote.invites.size(), 2u) << "a refused name asks again";
  ASSERT_EQ(hote.messages.size(), 1u);
  EXPECT_EQ(hote.messages[0].texte, "Nom de fichier non valable !\r    Caractère interdit.");
  EXPECT_EQ(hote.messages[0].icone, Icone::Critique);

  hote.saisies = {""};
  ModifieNomProg(etat, hote, 4);
  EXPECT_EQ(etat.projet.NomProg, "ESSAI 2") << "an empty answer keeps the name";

  // For type 3 the existence check looks for the name with .XPI; finding TOUR.XPI only brings an
  // information box, and the name is still taken.
  test::Ecrit(Dossier() + "TOUR.XPI", "");
  hote.saisies = {"tour"};
  ModifieNomProg(etat, hote, 3);
  EXPECT_EQ(etat.projet.NomProg, "TOUR");
  EXPECT_EQ(hote.messages.back().texte, "Attention le fichier TOUR.XPI existe !");
  EXPECT_EQ(hote.messages.back().titre, "Avertissement fichier existant");
  EXPECT_EQ(hote.messages.back().icone, Icone::Information);
}

TEST_F(AvecProjet, RelireLeProjetNeLEcritPas) {
  Ouvre();
  const std::string qlr = test::Lit(Dossier() + "ARBRE.QLR");
  // The comment, controller and order are changed in memory so the reread can show which of them
  // come back from disk.
  etat.projet.CommentaireProg = "en memoire";
  etat.projet.TypeCN = 11;
  etat.OrdreCycles[1] = 9;
  EXPECT_TRUE(RelitProjetOrdre(etat, hote));
  EXPECT_EQ(etat.projet.CommentaireProg, "ARBRE");
  EXPECT_EQ(etat.projet.TypeCN, 11) << "the controller chosen in the dialog stays";
  EXPECT_EQ(etat.OrdreCycles[1], 1);
  EXPECT_EQ(test::Lit(Dossier() + "ARBRE.QLR"), qlr);
  EXPECT_TRUE(hote.messages.empty());
}

// Each case is a file pair the reread must reject: a project file cut short, one claiming 25
// ordered cycles when a project holds at most 24, and one whose order file has two lines for a
// count of three.
TEST_F(AvecProjet, RelireUnProjetIllisible) {
  const struct {
    const char* qlr;
    const char* ordre;
    const char* pourquoi;
  } cas[] = {
      {"2\r\n0,1,\"ARBRE\"", "1\r\n", "a project file cut short"},
      {"2\r\n0,25,\"\",100,\"FANUC.FCT\",\"\"\r\n\"\",\"\",\"\",\"\",\"\",100\r\n4\r\n", "1\r\n",
       "25 ordered cycles"},
      {"2\r\n0,3,\"\",100,\"FANUC.FCT\",\"\"\r\n\"\",\"\",\"\",\"\",\"\",100\r\n4\r\n", "1\r\n2\r\n",
       "an order shorter than its count"},
  };
  // Ouvre runs once; each case then overwrites both files, so only what the reread finds on disk
  // is at stake.
  Ouvre();
  for (const auto& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    test::Ecrit(Dossier() + "ARBRE.QLR", c.qlr);
    test::Ecrit(Dossier() + "ARBRE.ORD", c.ordre);
    hote.messages.clear();
    EXPECT_FALSE(RelitProjetOrdre(etat, hote));
    ASSERT_EQ(hote.messages.size(), 1u);
    EXPECT_EQ(hote.messages[0].texte, "    Erreur en ouverture du projet !Ou projet inférieur à la version 1.2");
    EXPECT_EQ(test::Lit(Dossier() + "ARBRE.QLR"), c.qlr) << "nothing is written back";
  }
}

TEST_F(AvecProjet, ProgrammeEcritEtProjetMarque) {
  Ouvre();
  test::Ecrit(Dossier() + "ARBRE.ISO", "ancien programme");
  EXPECT_EQ(GenereLeProgramme(etat, hote, "01.02.2025"), IssueGeneration::Complete);
  // The 34 characters are the first two lines: "O100(ARBRE)\r\n" has 13 and "(DATE :
  // 01.02.2025)\r\n" has 21, the date being the one passed in.
  EXPECT_EQ(Programme().substr(0, 34), "O100(ARBRE)\r\n(DATE : 01.02.2025)\r\n") << "replaced without a question";
  EXPECT_EQ(etat.projet.ProgGenere, 1);
  EXPECT_EQ(etat.projet.FichierProg, "ARBRE.ISO");
  // The generated mark must also reach ARBRE.QLR on disk, checked by reading it into a fresh
  // Projet.
  Projet relu;
  LitFichierProjet(test::Lit(Dossier() + "ARBRE.QLR"), relu);
  EXPECT_EQ(relu.ProgGenere, 1);
  EXPECT_TRUE(hote.messages.empty());
}

TEST_F(AvecProjet, ConfigurationIntrouvable) {
  Ouvre();
  // Without the configuration the run stops before writing: no program, no mark, and one box whose
  // title names the missing file.
  fs::remove(racine / "FANUC.FCT");
  EXPECT_EQ(GenereLeProgramme(etat, hote, "01.02.2025"), IssueGeneration::Arretee);
  EXPECT_FALSE(FichierExiste(Dossier() + "ARBRE.ISO"));
  EXPECT_EQ(etat.projet.ProgGenere, 0);
  ASSERT_EQ(hote.messages.size(), 1u);
  EXPECT_EQ(hote.messages[0].titre, "Erreur en ouverture du fichier FANUC.FCT");
}

TEST_F(AvecProjet, ProgrammeQuiNePeutEtreEcrit) {
  Ouvre();
  // A folder named ARBRE.ISO makes the program file impossible to write.
  fs::create_directory(Dossier() + "ARBRE.ISO");
  EXPECT_EQ(GenereLeProgramme(etat, hote, "01.02.2025"), IssueGeneration::EchecEcriture);
  ASSERT_EQ(hote.messages.size(), 1u);
  // Using rfind from position 0 only checks that the text starts with the path and a carriage
  // return; the system's reason follows.
  EXPECT_EQ(hote.messages[0].texte.rfind("Erreur lors de l'écriture du fichier " + Dossier() + "ARBRE.ISO\r", 0), 0u);
  EXPECT_EQ(hote.messages[0].titre, "Erreur");
  EXPECT_EQ(hote.messages[0].icone, Icone::Critique);
  EXPECT_EQ(etat.projet.ProgGenere, 0);
  // No name holding .tmp may be left in the project folder after the failure.
  for (const auto& e : fs::directory_iterator(Dossier()))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

// A program its owner made read-only stays as it was, the failure told with its path.
TEST_F(AvecProjet, ProgrammeEnLectureSeule) {
  // The lambda runs as an ordinary user and folds the outcome, every box and the mark into one
  // string; the result is empty when no such user exists.
  const auto vu = test::CommeUtilisateurOrdinaire(racine.Chemin(), [&] {
    Ouvre();
    test::Ecrit(Dossier() + "ARBRE.ISO", "ancien programme");
    // Read for everyone, write for no one.
    fs::permissions(Dossier() + "ARBRE.ISO", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const IssueGeneration issue = GenereLeProgramme(etat, hote, "01.02.2025");
    std::string t = issue == IssueGeneration::EchecEcriture ? "échec" : "autre issue";
    for (const auto& m : hote.messages) t += " | " + m.titre + " | " + m.texte;
    return t + " | " + std::to_string(etat.projet.ProgGenere);
  });
  if (!vu) GTEST_SKIP() << "no user whom file permissions bind";
  // After the carriage return comes the system's description of EACCES.
  EXPECT_EQ(*vu, "échec | Erreur | Erreur lors de l'écriture du fichier " + Dossier() + "ARBRE.ISO\r" +
                     std::strerror(EACCES) + " | 0");
  EXPECT_EQ(Programme(), "ancien programme");
  Projet relu;
  LitFichierProjet(test::Lit(Dossier() + "ARBRE.QLR"), relu);
  EXPECT_EQ(relu.ProgGenere, 0);
}

// Cycles the FANUC 0T-1T cannot write sensibly stop the generation: the program is not written
// and the project is not marked.
TEST_F(AvecProjet, CyclesQuiArretentLaGeneration) {
  // Each case edits the one cycle of SetUp; for instance ZFin -40000 with a peck depth of 1 asks
  // for 40000 pecks.
  const struct {
    const char* pourquoi;
    std::function<void(test::CycleProjet&)> change;
  } cas[] = {
      {"no thread pass", [](test::CycleProjet& c) { c.cycle.TypeCycle = 2, c.cycle.NbPasses = 0; }},
      {"run-out of 10 pitches: three digits",
       [](test::CycleProjet& c) { c.cycle.TypeCycle = 2, c.cycle.NbPasses = 5, c.cycle.LongueurSortie = 10; }},
      {"infeed angle of 100 degrees",
       [](test::CycleProjet& c) { c.cycle.TypeCycle = 2, c.cycle.NbPasses = 5, c.cycle.Angle2 = 100; }},
      {"no peck depth", [](test::CycleProjet& c) { c.cycle.TypeCycle = 6, c.cycle.Profondeur = 0; }},
      {"a negative peck depth", [](test::CycleProjet& c) { c.cycle.TypeCycle = 5, c.cycle.Profondeur = -1; }},
      {"more pecks than a count holds",
       [](test::CycleProjet& c) { c.cycle.TypeCycle = 5, c.cycle.Profondeur = 1, c.cycle.ZFin = -40000; }},
      {"roughing without a contour point", [](test::CycleProjet& c) { c.contour.clear(); }},
      {"finishing without a contour point", [](test::CycleProjet& c) { c.cycle.TypeCycle = 7, c.contour.clear(); }},
      {"tool 100", [](test::CycleProjet& c) { c.cycle.NumOutil = 100; }},
      {"no parameter file", [](test::CycleProjet& c) { c.avecCYC = false; }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    // SetUp runs again so each case starts from the base cycle rather than from the previous
    // case's edit.
    SetUp();
    c.change(projet.cycles[0]);
    // An empty contour file is a contour of no point.
    projet.cycles[0].avecPTF = true;
    // The old project folder goes, so that no file of the previous case is found by this one,
    // above all a program.
    fs::remove_all(racine / "projet");
    Ouvre();
    // A fresh host makes the last message and the beep count belong to this case alone.
    hote = test::HoteScripte();
    etat.projet.ProgGenere = 0;
    EXPECT_EQ(GenereLeProgramme(etat, hote, "01.02.2025"), IssueGeneration::Arretee);
    EXPECT_FALSE(FichierExiste(Dossier() + "ARBRE.ISO"));
    EXPECT_EQ(etat.projet.ProgGenere, 0);
    ASSERT_FALSE(hote.messages.empty());
    EXPECT_EQ(hote.messages.back().texte, "Erreur dans la génération du programme !\rModifier le cycle incomplet");
    EXPECT_EQ(hote.messages.back().icone, Icone::Question);
    EXPECT_EQ(hote.bips, 0) << "the FANUC 0T-1T stops without a beep";
  }
}

}  // namespace
}  // namespace quelor

/*
 * Checks the five default code sets that AppliqueCodesDefaut writes into a machine record by
 * comparing the configuration text that TexteConfigMachine produces. Each set starts from a
 * witness record filled through LitConfigMachine with "Z9" in every text and 7 in every number.
 * Any field a set leaves alone therefore shows in the output, as in the all-"Z9" lines kZ9x6 and
 * kZ9x5. Set numbers outside 1 to 5 only reset the questions and the coolant start. The
 * EtatPartage overload applies the state's JeuDefautFCT to the state's own record.
 */
#include "machine/CodesDefaut.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine/FichierConfig.h"
#include "modele/EtatPartage.h"

namespace quelor {
namespace {

// A record in which every text is "Z9" and every number 7, so the file shows which fields a set
// leaves alone.
ConfigMachine Temoin() {
  // Items of each file line: T text, I integer, S single.
  const char* const lignes[] = {"TTTTTTT", "TT",   "TTTTT",    "IIIII", "IIIII", "TTTTTTTTT",
                                "TTTTTTT", "TTTTTTT", "TTTTTT", "TTTTT", "TTTTT", "TSSIT",
                                "ITTTTT",  "TT",   "TTT",      "TT"};
  std::string fichier;
  for (const char* ligne : lignes) {
    std::string items;
    // Items are joined by commas, texts in quotes and numbers bare, so the 16 patterns build 81
    // items on 16 CRLF lines, the layout the reader expects.
    for (const char* k = ligne; *k; ++k) items += std::string(items.empty() ? "" : ",") + (*k == 'T' ? "\"Z9\"" : "7");
    fichier += items + "\r\n";
  }
  ConfigMachine c;
  LitConfigMachine(fichier, c);
  return c;
}

const std::string kZ9x6 = R"("Z9","Z9","Z9","Z9","Z9","Z9")";
const std::string kZ9x5 = R"("Z9","Z9","Z9","Z9","Z9")";
// These are the last two file lines, so each expected set below lists 15 entries but yields 16
// lines.
const std::string kQuestions =
    R"("Nom Programme ISO","Reference Piece","Reference Matiere")" "\r\n" R"("Numero Phase","Machine Outil")";

std::string Fichier(const std::vector<std::string>& lignes) {
  std::string f;
  for (const auto& l : lignes) f += l + "\r\n";
  return f;
}

struct Jeu {
  int jeu;
  std::vector<std::string> lignes;  // the file written after the set was applied to Temoin()
};

const Jeu kJeux[] = {
    {1,
     {R"("M02","M04","M03","M05","M06","M08","M09")", R"("M48","M49")", R"("M41","","","","")",
      "50,0,0,0,0", "4000,0,0,0,0", R"("G00","G01","G03","G02","G40","G41","G42","G52","G90")",
      R"("G92","G77","G79","G94","G95","G96","G97")", R"("G80","G33","G65","G64","G66","G87","G83")", kZ9x6,
      kZ9x5, kZ9x5, R"("G40 G80 G90 M5 M9",-20,-20,3500,"M00")", R"(1,"G04","","","","G59")", R"("G63","")",
      kQuestions}},
    {2,
     {R"("M02","M04","M03","M05","M06","M08","M09")", R"("M48","M49")", R"("M41","","","","")",
      "50,0,0,0,0", "4000,0,0,0,0", R"("G00","G01","G03","G02","G40","G41","G42","G52","G90")",
      R"("G92","G77","G79","G94","G95","G96","G97")", R"("G80","G33","G65","G64","G66","G87","G83")",
      R"("M17","M18","M19","M26","M27","M43")", R"("M150","M151","M203","M204","M205")",
      R"("G16","G20","G21","G22","G81")", R"("G40 G80 G90 M5 M9",-50,-150,4000,"M00")",
      R"(1,"G04","","G84","","G59")", R"("G63","")", kQuestions}},
    {3,
     {R"("M02","M04","M03","M05","M06","M08","M09")", R"("M48","M49")", R"("M41","","","","")",
      "50,0,0,0,0", "4000,0,0,0,0", R"("G00","G01","G03","G02","G40","G41","G42","G52","G90")",
      R"("G92","G77","G79","G94","G95","G96","G97")", R"("G80","G33","G65","G64","G66","G87","G83")",
      R"("M17","M18","M19","M26","M27","")", R"("","","","","")", R"("G16","","","","G81")",
      R"("G40 G80 G90 M5 M9",-50,-150,4000,"M00")", R"(1,"G04","","G84","","G59")", R"("G63","")",
      kQuestions}},
    {4,
     {R"("M30","M04","M03","M05","","M08","M09")", R"("M88","M89")", R"("M41","","","","")", "50,0,0,0,0",
      "4000,0,0,0,0", R"("G00","G01","G03","G02","G40","G41","G42","G28","")",
      R"("G50","","","G98","G99","G96","G97")", R"("","G76","","G71","G75","","")", kZ9x6, kZ9x5, kZ9x5,
      R"("G40 M5 M9",100,200,3500,"M00")", R"(1,"G04","G72","G32","","G50")", R"("G71","G73")", kQuestions}},
    {5,
     {R"("M30","M04","M03","M05","","M08","M09")", R"("","")", R"("M41","","","","")", "10,0,0,0,0",
      "7990,0,0,0,0", R"("G00","G01","G03","G02","G40","G41","G42","","G90")",
      R"("G92","G25","","G94","G95","G96","G97")", R"("","G86","","G68","G67","","G67")", kZ9x6, kZ9x5,
      kZ9x5, R"("G40 G90 G71",120,250,6000,"M00")", R"(1,"G04","G69","G67","M5 M9","G53")", R"("","G66")",
      kQuestions}},
};

TEST(CodesDefaut, LesCinqJeuxCommeLeurTable) {
  for (const Jeu& j : kJeux) {
    ConfigMachine c = Temoin();
    AppliqueCodesDefaut(c, j.jeu);
    EXPECT_EQ(TexteConfigMachine(c), Fichier(j.lignes)) << "jeu " << j.jeu;
  }
}

TEST(CodesDefaut, HorsDesCinqJeuxSeulsLesQuestionsEtLArrosage) {
  // Sets 0, 6 and -1 each touch the same fields only: the five questions and the coolant start.
  for (int jeu : {0, 6, -1}) {
    ConfigMachine attendu = Temoin();
    attendu.Question1 = "Nom Programme ISO";
    attendu.Question2 = "Reference Piece";
    attendu.Question3 = "Reference Matiere";
    attendu.Question4 = "Numero Phase";
    attendu.Question5 = "Machine Outil";
    attendu.DepartArrosage = 1;
    ConfigMachine c = Temoin();
    // Starting from 2 rather than the witness's 7 shows the coolant start is always set to 1, not
    // left alone or merely incremented.
    c.DepartArrosage = 2;
    AppliqueCodesDefaut(c, jeu);
    EXPECT_EQ(TexteConfigMachine(c), TexteConfigMachine(attendu)) << "jeu " << jeu;
  }
}

TEST(CodesDefaut, JeuUnSurUnEnregistrementVide) {
  EtatPartage etat;
  etat.JeuDefautFCT = 1;
  AppliqueCodesDefaut(etat);
  const std::string f = TexteConfigMachine(etat.config);
  std::vector<std::string> lignes;
  // Splits on CRLF; text after the last CRLF would be dropped, but the file ends with one.
  for (std::size_t debut = 0, fin; (fin = f.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
    lignes.push_back(f.substr(debut, fin - debut));
  ASSERT_EQ(lignes.size(), 16u);
  EXPECT_EQ(lignes[0], R"("M02","M04","M03","M05","M06","M08","M09")");
  EXPECT_EQ(lignes[3], "50,0,0,0,0");
  EXPECT_EQ(lignes[8], R"("","","","","","")");
  EXPECT_EQ(lignes[11], R"("G40 G80 G90 M5 M9",-20,-20,3500,"M00")");
  EXPECT_EQ(lignes[12], R"(1,"G04","","","","G59")");
}

}  // namespace
}  // namespace quelor

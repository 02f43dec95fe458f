/*
 * Checks the frame's rules against hand-set machine configurations. It covers how a requested
 * spindle speed picks a range code and may be raised to that range's minimum, how question lines
 * place their answers, and which cycle type numbers are accepted.
 */
#include "generation/cadre/ReglesGeneration.h"

#include <gtest/gtest.h>

#include "modele/ConfigMachine.h"
#include "modele/Projet.h"

namespace quelor {
namespace {

// Ranges 1 and 2 meet at 1000, so a speed of exactly 1000 lies in both. Each case starts from its
// own incoming code and traces the speed and the code through one call.
TEST(ChoixGamme, DeuxGammesQuiSeTouchent) {
  ConfigMachine c;
  c.MGamme1 = "M41";
  c.GammeMini1 = 50;
  c.GammeMaxi1 = 1000;
  c.MGamme2 = "M42";
  c.GammeMini2 = 1000;
  c.GammeMaxi2 = 4000;
  struct Cas {
    float avant;
    const char* codeAvant;
    float apres;
    const char* code;
    const char* pourquoi;
  } cas[] = {
      {1000, "", 1000, "M42", "both bounds hold: the higher range wins"},
      {30, "", 50, "M41", "raised to the first range's minimum"},
      {600, "M42", 600, "M41", ""},
      {5000, "", 5000, "", "no range: the first cycle has no code"},
      {5000, "M41", 5000, "M41", "no range: the previous cycle's code stays"},
      {4000, "", 4000, "M42", ""},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.pourquoi);
    float n = k.avant;
    // The code comes in from codeAvant because, outside every range, the call can leave it as it
    // came.
    std::string code = k.codeAvant;
    ChoixGamme(c, n, code);
    EXPECT_EQ(n, k.apres) << k.avant;
    EXPECT_EQ(code, k.code) << k.avant;
  }
}

// A range whose code is only blanks counts as unconfigured: 30 is not raised to that range's
// minimum of 50, and the incoming M41 is cleared.
TEST(ChoixGamme, SansGammeOuCodeVide) {
  ConfigMachine c;
  c.MGamme1 = "  ";
  c.GammeMini1 = 50;
  c.GammeMaxi1 = 1000;
  float n = 30;
  std::string code = "M41";
  ChoixGamme(c, n, code);
  EXPECT_EQ(n, 30) << "no range configured: the speed stays";
  EXPECT_EQ(code, "");

  c.MGamme1 = "M41";
  c.GammeMini3 = 100;
  c.GammeMaxi3 = 200;
  n = 150;
  ChoixGamme(c, n, code);
  EXPECT_EQ(code, "") << "range 3 holds the speed and has no code";
}

// After a plain "(" a short question is padded to 21 characters so the colon lines up. Longer
// questions and a numbered prefix get no padding, and parentheses in question or answer become
// brackets.
TEST(LignesQuestions, ReponseEnColonne23) {
  const struct {
    const char* debut;
    const char* question;
    const char* reponse;
    const char* ligne;
  } cas[] = {
      {"(", "Nom Programme ISO", "P100", "(Nom Programme ISO    : P100)"},
      {"(", "", "", "(                     : )"},
      {"(", "Numéro de phase", "10", "(Numéro de phase      : 10)"},  // columns are characters
      {"(", "Vingt et un caractère", "x", "(Vingt et un caractère: x)"},
      {"(", "Reference de la piece usinee", "AXE 12", "(Reference de la piece usinee: AXE 12)"},
      {"(", "Matiere (nuance)", "C45 (trempe)", "(Matiere [nuance]     : C45 [trempe])"},
      {"N20 (", "Nom Programme ISO", "P100", "N20 (Nom Programme ISO: P100)"},
  };
  for (const auto& c : cas) EXPECT_EQ(LigneQuestion(c.debut, c.question, c.reponse), c.ligne);

  ConfigMachine cfg{};
  cfg.Question1 = "Nom Programme ISO";
  cfg.Question5 = "Machine Outil utilisee";
  Projet p{};
  p.ReponseQuestion1 = "Programme numero 100";
  p.ReponseQuestion5 = "Tour numero 2 de l'atelier";
  const auto l = LignesQuestions(cfg, p);
  // LignesQuestions gives one line per question, so l[4] comes from Question5.
  EXPECT_EQ(l[0], "(Nom Programme ISO    : Programme numero 100)");
  EXPECT_EQ(l[4], "(Machine Outil utilisee: Tour numero 2 de l'atelier)");
}

TEST(TypeCycleConnu, LesVingtSeptTypes) {
  int n = 0;
  // Scanning -1 to 50 pins the accepted types to exactly 27 in that span, with 17 a gap inside it.
  for (int t = -1; t <= 50; ++t) n += TypeCycleConnu(t) ? 1 : 0;
  EXPECT_EQ(n, 27);
  EXPECT_FALSE(TypeCycleConnu(17));
  EXPECT_TRUE(TypeCycleConnu(42));
}

}  // namespace
}  // namespace quelor

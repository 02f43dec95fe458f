/*
 * Holds rules every post-processor applies the same way: the spindle range chosen for a cycle's
 * speed, the aligned question lines of the header and the set of cycle types a run accepts.
 */
#include "generation/cadre/ReglesGeneration.h"

#include "base/Cp1252.h"
#include "base/Procedures.h"
#include "generation/cadre/TexteNC.h"
#include "modele/ConfigMachine.h"
#include "modele/Projet.h"

namespace quelor {

bool GammesConfigurees(const ConfigMachine& config) { return !Trim(config.MGamme1).empty(); }

void ChoixGamme(const ConfigMachine& c, float& nRotation, std::string& codeGamme) {
  if (!GammesConfigurees(c)) {
    codeGamme.clear();
    return;
  }
  // Only range 1's minimum raises the speed; speeds above every range are left as they are.
  if (nRotation < static_cast<float>(c.GammeMini1)) nRotation = static_cast<float>(c.GammeMini1);
  const struct {
    const std::string& code;
    std::int16_t mini, maxi;
  } gammes[] = {{c.MGamme1, c.GammeMini1, c.GammeMaxi1},
                {c.MGamme2, c.GammeMini2, c.GammeMaxi2},
                {c.MGamme3, c.GammeMini3, c.GammeMaxi3},
                {c.MGamme4, c.GammeMini4, c.GammeMaxi4},
                {c.MGamme5, c.GammeMini5, c.GammeMaxi5}};
  // All five ranges are tested and a later match overwrites an earlier one: at 500 rpm, with range
  // 1 at 0–800 and range 2 at 400–1500, range 2's code is kept.
  for (const auto& g : gammes)
    if (static_cast<float>(g.mini) <= nRotation && nRotation <= static_cast<float>(g.maxi)) codeGamme = g.code;
}

std::string LigneQuestion(std::string_view debut, std::string_view question, std::string_view reponse) {
  std::string ligne = std::string(debut) + TexteCommentaire(question);
  // Columns are characters, not bytes: an accented label keeps its answer in column 23.
  const std::size_t colonnes = VersU32(ligne).size();
  // For example, "(" plus a ten-character label is 11 columns, so 11 blanks follow and ": " starts
  // at column 23.
  if (colonnes < 22) ligne.append(22 - colonnes, ' ');
  return ligne + ": " + TexteCommentaire(reponse) + ")";
}

std::array<std::string, 5> LignesQuestions(const ConfigMachine& c, const Projet& p) {
  return {LigneQuestion("(", c.Question1, p.ReponseQuestion1), LigneQuestion("(", c.Question2, p.ReponseQuestion2),
          LigneQuestion("(", c.Question3, p.ReponseQuestion3), LigneQuestion("(", c.Question4, p.ReponseQuestion4),
          LigneQuestion("(", c.Question5, p.ReponseQuestion5)};
}

bool TypeCycleConnu(int type) {
  return (type >= 1 && type <= 16) || (type >= 20 && type <= 23) || (type >= 30 && type <= 33) ||
         (type >= 40 && type <= 42);
}

}  // namespace quelor

/*
 * Checks GardesPassent against a table of cases. Each case sets four project fields of a fresh
 * EtatPartage and runs a string of guard letters through a scripted host. It then expects either a
 * pass with no box, or a failure with exactly one error box holding the case's text.
 */
#include "modele/Gardes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "modele/EtatPartage.h"
#include "support/HoteScripte.h"

namespace quelor {
namespace {

// One row: the project state to set, the guard letters to run, and the single box text expected.
struct CasGardes {
  const char* nom;
  std::int16_t projetEnMemoire;
  const char* fichierConfig;
  const char* fichierProg;
  std::int16_t progGenere;
  const char* gardes;
  const char* message;  // nullptr: every guard passes
};

// Expected box texts, compared exactly, with their spaces and the \r inside them.
const char* const kP = "Pas de projet en mémoire !\rOuvrir ou créer un projet";
const char* const kM = "Pas de configuration machine en mémoire  !\rChoisir une configuration machine.";
const char* const kG = "Pas de programme en mémoire !\rGénérer le programme.";

class Gardes : public ::testing::TestWithParam<CasGardes> {};

TEST_P(Gardes, PremiereGardeEnEchecSeuleMontree) {
  const CasGardes& c = GetParam();
  EtatPartage etat;
  etat.projet.ProjetEnMemoire = c.projetEnMemoire;
  etat.projet.FichierConfig = c.fichierConfig;
  etat.projet.FichierProg = c.fichierProg;
  etat.projet.ProgGenere = c.progGenere;
  test::HoteScripte hote;
  // The return value and the recorded boxes are both checked, so a guard that shows a box yet
  // passes, or fails without a box, is caught.
  EXPECT_EQ(GardesPassent(c.gardes, etat, hote), c.message == nullptr);
  if (c.message) {
    ASSERT_EQ(hote.messages.size(), 1u);
    EXPECT_EQ(hote.messages[0].texte, c.message);
    EXPECT_EQ(hote.messages[0].titre, "Erreur");
    EXPECT_EQ(hote.messages[0].icone, Icone::Exclamation);
    EXPECT_EQ(hote.messages[0].boutons, Boutons::OK);
  } else {
    EXPECT_TRUE(hote.messages.empty());
  }
}

// Each case is reported under its nom, so the names must stay unique and valid as test names.
INSTANTIATE_TEST_SUITE_P(
    Table, Gardes,
    ::testing::Values(
        CasGardes{"SansProjet", 0, "AUCUN.FCT", "", 0, "PM", kP},
        CasGardes{"SansConfiguration", 1, "AUCUN.FCT", "", 0, "PM", kM},
        // The configuration name compares exactly: another case is a configuration.
        CasGardes{"ConfigurationEnMinuscules", 1, "aucun.fct", "", 0, "PM", nullptr},
        CasGardes{"ProgrammeNonGenere", 1, "TOUR.FCT", "P1.ISO", 0, "PG", kG},
        CasGardes{"ProgrammeSansNom", 1, "TOUR.FCT", "", 1, "PG", kG},
        CasGardes{"ProgrammeGenere", 1, "TOUR.FCT", "P1.ISO", 1, "PG", nullptr},
        CasGardes{"AucuneGarde", 0, "", "", 0, "", nullptr},
        // Guard P comes before G: one box only.
        CasGardes{"ProjetAvantProgramme", 0, "TOUR.FCT", "", 0, "PG", kP}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace quelor

// GE FANUC 20TA beyond its golden programs: the stops, with their beep, and long programs.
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

// Each test builds a GE FANUC 20TA project with the GE configuration and the type 8 tree project,
// then adds its cycles and generates into a temporary folder. It then reads ARBRE.ISO and the host
// journal.
class GEFanuc20TA : public ::testing::Test {
 protected:
  void SetUp() override {
    projet.config = test::ConfigGE();
    projet.projet = test::ProjetArbre(8);
    projet.projet.FichierConfig = "GE20TA.FCT";
  }
  // Pushes the cycle number onto the order and the cycle onto the list in the same call, so the
  // order only names cycles that are present. The stop cases use avecPTF false for a contour file
  // that is absent.
  void Ajoute(CycleCourant c, std::vector<PointContour> contour, bool avecPTF) {
    projet.ordre.push_back(c.NumCycle);
    projet.cycles.push_back({std::move(c), std::move(contour), avecPTF, true});
  }
  // Defaults to controller 8, the same type the project was built with in SetUp.
  IssueGeneration Genere(int typeCN = 8) { return test::Genere(projet, *ControleurDe(typeCN), racine.Chemin(), hote); }
  std::string Programme() { return test::Lit(racine / "projet/ARBRE.ISO"); }

  test::DossierTemporaire racine;
  test::ProjetGeneration projet;
  test::JournalHote hote;
};

// Every case must stop generation, leave no ARBRE.ISO, and end the journal with a beep followed by
// the incomplete-cycle question. 32767 is the largest std::int16_t, the type that filetage takes
// for its pass count.
TEST_F(GEFanuc20TA, ArretsAvecBip) {
  const auto forme = [](float profondeur, float xApproche) {
    CycleCourant c = CycleDe(13, 1, 1, "FORME");
    c.TypeEbauche = "A";
    c.XApproche = xApproche;
    c.ProfondeurPasse = profondeur;
    return c;
  };
  const auto filetage = [](std::int16_t passes) {
    CycleCourant c = CycleDe(2, 1, 1, "FILETAGE");
    c.NbPasses = passes;
    c.Profondeur = 1;
    return c;
  };
  const auto percage = [](int type, float profondeur) {
    CycleCourant c = CycleDe(type, 1, 1, "FORET");
    c.ZFin = -40;
    c.Profondeur = profondeur;
    return c;
  };
  CycleCourant outil100 = CycleDe(9, 1, 100, "POINTE");
  const struct {
    CycleCourant cycle;
    std::vector<PointContour> contour;
    bool avecPTF;
    const char* pourquoi;
  } cas[] = {
      {forme(0, 52), {Ligne(20, -20)}, true, "a depth of cut of 0 divides by zero"},
      {forme(0.0001f, 52), {Ligne(20, -20)}, true, "160000 passes: above 32767"},
      {forme(1, 52), {}, true, "a form roughing without points"},
      {CycleDe(7, 1, 1, "FINITION"), {}, true, "a finishing contour without points"},
      {CycleDe(7, 1, 1, "FINITION"), {}, false, "a contour file that is not there"},
      {filetage(0), {}, false, "no pass to share the depth among"},
      {filetage(-2), {}, false, "nor a negative count"},
      {percage(5, 0), {}, false, "a peck depth of 0 divides by zero"},
      {percage(6, 0), {}, false, "in chip-breaking drilling too"},
      {percage(5, 0.001f), {}, false, "42000 pecks: above 32767"},
      {outil100, {}, false, "T100 would name tool 10"},
  };
  // Each case clears cycles, order and journal and deletes the project folder, so no file or
  // message left by an earlier case can satisfy the checks.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    projet.cycles.clear();
    projet.ordre.clear();
    hote = test::JournalHote();
    std::filesystem::remove_all(racine / "projet");
    Ajoute(c.cycle, c.contour, c.avecPTF);
    EXPECT_EQ(Genere(), IssueGeneration::Arretee);
    EXPECT_FALSE(FichierExiste(racine / "projet/ARBRE.ISO"));
    const std::string messages = hote.Texte();
    // Cuts the journal at the first beep: the beep must be followed by exactly the error question
    // and nothing else.
    EXPECT_EQ(messages.substr(messages.find("bip")),
              "bip\nErreur | question | Erreur dans la génération du programme !\\rModifier le cycle incomplet\n");
  }
}

TEST_F(GEFanuc20TA, UneOperationManuelleSansPointNEstPasUnArret) {
  // A manual operation (type 8) with no points still completes, unlike the finishing and roughing
  // cycles in the stop cases.
  Ajoute(CycleDe(8, 1, 1, "MANUEL"), {}, true);
  ASSERT_EQ(Genere(), IssueGeneration::Complete);
  EXPECT_NE(Programme().find("\r\nN120 G01 X20 Z0\r\nN130 G00 G40 X100 Z50\r\n"), std::string::npos) << Programme();
}

TEST_F(GEFanuc20TA, LesNumerosDeBlocPassentN32760) {
  CycleCourant c = CycleDe(2, 1, 1, "FILETAGE");
  c.ModeVitesse = "N";
  c.XFin = 20;
  c.ZFin = -20;
  c.PasFiletage = 1.5f;
  c.TypeFiletage = 1;
  c.Profondeur = 1;
  // Blocks step by 10, and 3300 passes carry the counter past 32767: N32760 and N32770 both appear
  // and the program ends at N33160, so block numbers are not capped at 16 bits.
  c.NbPasses = 3300;
  c.DernierePasse = 0.1f;
  Ajoute(c, {}, false);
  ASSERT_EQ(Genere(), IssueGeneration::Complete);
  const std::string programme = Programme();
  EXPECT_NE(programme.find("\r\nN32760 X"), std::string::npos);
  EXPECT_NE(programme.find("\r\nN32770 X"), std::string::npos);
  EXPECT_NE(programme.find("\r\nN33160 M30\r\n%\r\n"), std::string::npos) << programme.substr(programme.size() - 200);
}

}  // namespace
}  // namespace quelor

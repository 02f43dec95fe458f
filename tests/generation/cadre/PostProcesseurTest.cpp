// The frame as a dialect sees it, through a made-up controller that numbers every block, writes a
// side file per roughing cycle and writes its tailstock cycles whole.
#include "generation/cadre/PostProcesseur.h"

#include <gtest/gtest.h>

#include <climits>

#include "base/Procedures.h"
#include "generation/Controleurs.h"
#include "support/Dossier.h"
#include "support/JournalHote.h"
#include "support/ProjetsGeneration.h"

namespace quelor {
namespace {

// Each override is one step hook of the frame; the expected output of
// OrdreDesEtapesNumerotationEtFichierAnnexe shows the frame calling them per cycle as tool,
// spindle, approach, body and end of cycle, between the header and FinProgramme.
class PostEssai : public PostProcesseur {
 public:
  using PostProcesseur::PostProcesseur;
  // Set from Essai's argument through its factory.
  std::string nomAnnexe = "PROFIL1.ISO";

 protected:
  void EnteteProgramme() override {
    // NumProg 100 gives "%100".
    Ligne("%" + TexteNC(projet_.NumProg));
    // Numbered N10 here; Commentaire lines such as the tool name carry no number, while Bloc and
    // BlocNumerote lines do.
    BlocNumero(10, {cfg_.LigneInit1});
  }
  bool CycleParticulier() override {
    // Returning true takes over the whole cycle: the expected run shows no tool comment, spindle,
    // approach or retract for type 15, only its numbered tailstock block.
    if (cycle_.TypeCycle != 15) return false;
    BlocNumerote({cfg_.MAvanceContrePointe});
    return true;
  }
  void BlocsOutil() override { Commentaire(cycle_.NomOutil); }
  void BlocsBroche() override {
    // ChoixGamme runs first because it sets codeGamme_ and can raise cycle_.NRotation: the
    // roughing at 30 is written S50 M41.
    ChoixGamme();
    Bloc({"S" + NombreSimple(cycle_.NRotation), codeGamme_});
  }
  void BlocsApproche() override { Bloc({cfg_.GRapide, Mot("X", cycle_.XApproche), Mot("Z", cycle_.ZApproche)}); }
  void CorpsCycle() override {
    if (cycle_.TypeCycle != 1) return;
    // The .PTF contour goes into points_, read from index 1; nbPoints_, premierProfil_ and
    // dernierProfil_ are read only after NbPointsContour.
    ChargeContour(".PTF");
    NbPointsContour();
    Bloc({"P" + TexteNC(premierProfil_), "Q" + TexteNC(dernierProfil_)});
    // The side file keeps its own counter from 0, so its lines read N10, N20.
    Sortie& profil = FichierAnnexe(nomAnnexe);
    profil.Ligne("%");
    for (int i = 1; i <= nbPoints_; ++i) {
      profil.compteur += 10;
      profil.Ligne("N" + TexteNC(profil.compteur) + " " + Mot("X", points_[static_cast<std::size_t>(i)].X));
    }
    // The box comes once the file is on disk, so in the run it follows the refusal boxes of later
    // cycles.
    InformeApresEcriture("Profil du cycle " + TexteNC(cycle_.NumCycle) + " dans " + nomAnnexe, "Profil");
  }
  void BlocsFinCycle() override { Bloc({cfg_.GRapide, Mot("X", cycle_.XRetrait)}); }
  void FinProgramme() override { Bloc({cfg_.MFinProg}); }
};

DescriptionControleur Essai(std::string nomAnnexe = "PROFIL1.ISO") {
  // The factory lambda captures nothing, so the side file name reaches it through this static;
  // each call of Essai replaces the name for the next generation.
  static std::string annexe;
  annexe = std::move(nomAnnexe);
  // Refusals apply by cycle-type range, type 3 alone and types 20 upwards; in the expected run
  // both refused cycles still get spindle, approach and retract blocks, and only the first is
  // preceded by a beep.
  return {99,
          "CNC ESSAI",
          "GenereProgEssai",
          FormeNombre::Point,
          60,
          true,
          true,
          false,
          true,
          {{3, 3, MomentRefus::AvantApproche, "Pas de poche", true},
           {20, INT_MAX, MomentRefus::AuLieuDuCorps, "Pas d'axe C", false}},
          [](const DescriptionControleur& d, const EntreeGeneration& e, Hote& h) -> std::unique_ptr<PostProcesseur> {
            auto p = std::make_unique<PostEssai>(d, e, h);
            p->nomAnnexe = annexe;
            return p;
          }};
}

class Cadre : public ::testing::Test {
 protected:
  void SetUp() override {
    projet.config = test::ConfigFanuc();
    projet.projet = test::ProjetArbre(99);
    // The program file is ARBRE.ISO, which Programme reads and the side-file test collides with.
    projet.projet.FichierProg = "ARBRE.ISO";
  }
  void Ajoute(CycleCourant c, std::vector<PointContour> contour = {}) {
    projet.ordre.push_back(c.NumCycle);
    const bool avecPTF = !contour.empty();
    projet.cycles.push_back({std::move(c), std::move(contour), avecPTF, true});
  }
  // Builds the generation input by hand instead of through EtatPartage, then calls the frame with
  // the given description.
  IssueGeneration Genere(const DescriptionControleur& d) {
    test::EcritProjet(projet, racine.Chemin());
    EntreeGeneration e;
    e.repProjet = racine / "projet/";
    e.projet = projet.projet;
    e.projet.NbCyclesOrdre = static_cast<std::int16_t>(projet.ordre.size());
    // The order is filled from index 1, so slot 0 stays unused, as in OrdreCycles.
    for (std::size_t k = 0; k < projet.ordre.size(); ++k) e.ordre[k + 1] = static_cast<std::int16_t>(projet.ordre[k]);
    e.config = projet.config;
    e.date = "13.12.2024";
    return GenereProgramme(d, e, hote);
  }
  std::string Programme() { return test::Lit(racine / "projet/ARBRE.ISO"); }

  test::DossierTemporaire racine;
  test::ProjetGeneration projet;
  test::JournalHote hote;
};

TEST_F(Cadre, OrdreDesEtapesNumerotationEtFichierAnnexe) {
  // Cycle numbers 4, 2, 3, 1 in that order show that blocks follow the order list, not the
  // numbers.
  CycleCourant ebauche = test::CycleDe(1, 4, 1, "EBAUCHE");
  ebauche.NRotation = 30;
  Ajoute(ebauche, {test::Ligne(20, -20), test::Ligne(50, -25)});
  Ajoute(test::CycleDe(15, 2, 2, "CONTRE-POINTE"));
  Ajoute(test::CycleDe(3, 3, 3, "POCHE"));
  Ajoute(test::CycleDe(21, 1, 4, "FORET (C)"));
  ASSERT_EQ(Genere(Essai()), IssueGeneration::Complete);
  EXPECT_EQ(Programme(),
            "%100\r\n"
            "N10 G40 M5 M9\r\n"
            "(EBAUCHE)\r\n"
            "N70 S50 M41\r\n"  // the counter starts after the header; the speed raised into range 1
            "N80 G00 X52. Z2.\r\n"
            "N90 P90 Q100\r\n"  // profile labels from the counter: +10, and +10 per point
            "N100 G00 X100.\r\n"
            "N110 \r\n"  // an empty tailstock code keeps its blank
            "(POCHE)\r\n"
            "N120 S1000 M41\r\n"
            "N130 G00 X52. Z2.\r\n"
            "N140 G00 X100.\r\n"
            "(FORET [C])\r\n"
            "N150 S1000 M41\r\n"
            "N160 G00 X52. Z2.\r\n"
            "N170 G00 X100.\r\n"
            "N180 M30\r\n"
            "%\r\n");
  EXPECT_EQ(test::Lit(racine / "projet/PROFIL1.ISO"), "%\r\nN10 X20.\r\nN20 X50.\r\n");
  // The refusal before the approach beeps; the side file is announced once it is on disk.
  EXPECT_EQ(hote.Texte(),
            "bip\nErreur | question | Pas de poche\nErreur | question | Pas d'axe C\n"
            "Profil | information | Profil du cycle 4 dans PROFIL1.ISO\n");
}

TEST_F(Cadre, UnArretNEcritRien) {
  Ajoute(test::CycleDe(1, 1, 1, "EBAUCHE"), {test::Ligne(20, -20)});
  // This second cycle has no contour, so its contour file is missing.
  Ajoute(test::CycleDe(1, 2, 2, "SANS CONTOUR"));
  test::Ecrit(racine / "projet/ARBRE.ISO", "ancien");
  ASSERT_EQ(Genere(Essai()), IssueGeneration::Arretee);
  EXPECT_EQ(Programme(), "ancien");
  EXPECT_FALSE(FichierExiste(racine / "projet/PROFIL1.ISO")) << "the side file of the first cycle goes too";
  EXPECT_EQ(hote.Texte(),
            "Erreur | aucune | Fichier de définition du contour fini du cycle non trouvé !\\r   Modifier et valider le "
            "CYCLE2.\nbip\nErreur | question | Erreur dans la génération du programme !\\rModifier le cycle incomplet\n");
}

TEST_F(Cadre, UnFichierAnnexeNePrendPasLeNomDuProgramme) {
  Ajoute(test::CycleDe(1, 1, 1, "EBAUCHE"), {test::Ligne(20, -20)});
  // The side file name differs from the program's only in case and is still refused before any
  // file is written.
  ASSERT_EQ(Genere(Essai("arbre.iso")), IssueGeneration::Arretee);
  EXPECT_FALSE(FichierExiste(racine / "projet/ARBRE.ISO"));
  EXPECT_EQ(hote.Texte(),
            "Erreur | question | Le fichier arbre.iso porte le nom du programme !\\rModifier le nom du programme.\n");
}

TEST_F(Cadre, CyclesQueLeCadreArrete) {
  // Each stops the run before anything is written.
  const struct {
    int type, numero;
    const char* pourquoi;
  } cas[] = {
      {17, 1, "no such cycle type"},
      {1, 0, "no cycle 0"},
      {1, 25, "a project has 24 cycles"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    projet.cycles.clear();
    projet.ordre.clear();
    hote = test::JournalHote();
    CycleCourant cycle = test::CycleDe(c.type, c.numero, 1, "OUTIL");
    Ajoute(cycle, {test::Ligne(20, -20)});
    EXPECT_EQ(Genere(Essai()), IssueGeneration::Arretee);
    EXPECT_FALSE(FichierExiste(racine / "projet/ARBRE.ISO"));
    EXPECT_NE(hote.Texte().find("Erreur dans la génération du programme !"), std::string::npos);
  }
}

TEST_F(Cadre, TableDesControleurs) {
  // Types 1 to 12 each have a description; 0 and 13 have none.
  ASSERT_EQ(Controleurs().size(), 12u);
  const char* legendes[] = {"CNC NUM 720 TR - 750 TR - 760 TR", "CNC NUM 1020-1040-1060  Axe C",
                            "CNC NUM TPlus Light ISO",          "CNC FANUC Série 0T -1T",
                            "CNC FANUC Série 10T-11T-15T",      "CNC GEFANUC Série 20TA (1)",
                            "CNC FAGOR Conventional Plus",      "CNC GEFANUC Série 20TA (2)",
                            "CNC MATRA  MANURHIN",              "CNC SIEMENS 820T",
                            "CNC FANUC Série 0TD",              "CNC GEFANUC Série 21i-T"};
  for (int t = 1; t <= 12; ++t) {
    ASSERT_NE(ControleurDe(t), nullptr);
    EXPECT_EQ(ControleurDe(t)->legende, legendes[t - 1]);
  }
  EXPECT_EQ(ControleurDe(0), nullptr);
  EXPECT_EQ(ControleurDe(13), nullptr);
}

TEST_F(Cadre, ControleurPasEncoreDisponible) {
  Ajoute(test::CycleDe(1, 1, 1, "EBAUCHE"), {test::Ligne(20, -20)});
  test::EcritProjet(projet, racine.Chemin());
  EntreeGeneration e;
  e.repProjet = racine / "projet/";
  e.projet = projet.projet;
  // Number 13 has no description, so the run ends at once with an exclamation box.
  EXPECT_EQ(GenereProgramme(13, e, hote), IssueGeneration::NonDisponible);
  EXPECT_FALSE(FichierExiste(racine / "projet/ARBRE.ISO"));
  EXPECT_EQ(hote.Texte(),
            "Avertissement | exclamation | Le post-processeur CNC 13 n'est pas encore disponible "
            "!\\rChoisir un autre post-processeur.\n");
}

}  // namespace
}  // namespace quelor

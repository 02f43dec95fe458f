// The NUM family beside its golden programs: which groups of the preamble each cycle type gets on
// each controller, the types whose bodies are still to come, block numbers past 32767 and the
// profile labels counted from the block counter.
#include "generation/num/Num.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <vector>

#include "app/Procedures.h"
#include "generation/Controleurs.h"
#include "generation/Generation.h"
#include "machine/CodesDefaut.h"
#include "support/Dossier.h"
#include "support/JournalHote.h"
#include "support/ProjetsGeneration.h"

namespace quelor {
namespace {

constexpr int k760 = 1, k1060 = 2, kTPlus = 3;

class Num : public ::testing::Test {
 protected:
  // One cycle of that type on the controller's default codes: approach X52 Z2, first point X21 Z1,
  // a one-point contour.
  void UnCycle(int typeCN, int type) {
    projet = {};
    projet.config = ConfigMachine{};
    AppliqueCodesDefaut(projet.config, typeCN);
    projet.projet = test::ProjetArbre(typeCN);
    CycleCourant c = test::CycleDe(type, 1, 1, "OUTIL");
    c.XPremierPoint = 21;
    c.ZPremierPoint = 1;
    projet.cycles.push_back({c, {test::Ligne(30, -10)}, true, true});
    projet.ordre = {1};
  }
  IssueGeneration Genere(const DescriptionControleur& d) {
    hote = test::JournalHote();
    test::EcritProjet(projet, racine.Chemin());
    EntreeGeneration e;
    e.repProjet = racine / "projet/";
    e.projet = projet.projet;
    e.projet.FichierProg = NomFichierProg(d.typeCN, "ARBRE", projet.projet.NumProg);
    fichier = e.repProjet + e.projet.FichierProg;
    std::remove(fichier.c_str());
    e.projet.NbCyclesOrdre = static_cast<std::int16_t>(projet.ordre.size());
    for (std::size_t k = 0; k < projet.ordre.size(); ++k) e.ordre[k + 1] = static_cast<std::int16_t>(projet.ordre[k]);
    e.config = projet.config;
    e.date = "13.12.2024";
    return GenereProgramme(d, e, hote);
  }
  IssueGeneration Genere(int typeCN) { return Genere(*ControleurDe(typeCN)); }
  std::string Programme() { return FichierExiste(fichier) ? test::Lit(fichier) : std::string(); }

  test::DossierTemporaire racine;
  test::ProjetGeneration projet;
  test::JournalHote hote;
  std::string fichier;
};

// The groups a cycle got, in the order met: O tool lines, A spindle-stop line, B spindle group,
// P approach lines, E entry block, C tailstock lines, R a refusal.
std::string Groupes(const std::string& programme, const std::string& messages) {
  std::string g;
  // The cycle begins after the header's empty line.
  const auto debut = programme.find("\r\n\r\n");
  std::size_t i = debut == std::string::npos ? programme.size() : debut + 4;
  while (i < programme.size()) {
    const auto fin = programme.find("\r\n", i);
    const std::string l = programme.substr(i, fin - i);
    i = fin + 2;
    const auto contient = [&](const char* t) { return l.find(t) != std::string::npos; };
    if (contient(" T1 D1 "))
      g += 'O';
    else if (contient(" M05 M09"))
      g += 'A';
    else if (contient(" G97 S"))
      g += 'B';
    else if (contient(" G00 X52 Z2"))
      g += 'P';
    else if (contient(" G01 X21 Z1"))
      g += 'E';
    else if (contient("contre pointe"))
      g += 'C';
  }
  if (messages.find("non disponible") != std::string::npos) g += 'R';
  return g;
}

TEST_F(Num, GroupesDuPreambuleParTypeEtControleur) {
  // Empty: a body of the roughing and C-axis work, not written yet.
  const struct {
    std::vector<int> types;
    const char *num1060, *tplus, *num760;
  } cas[] = {
      {{2, 4, 5, 6, 9, 10}, "OBP", "OBP", "OBP"},
      {{7, 8}, "OBPE", "OBPE", "OBPE"},
      {{11, 14}, "OAP", "OAP", "OAP"},  // the 720-760 writes its bar puller as the 1060 does
      {{15, 16}, "C", "C", "C"},        // and its tailstock cycles alone
      {{12}, "", "", "OBPR"},
      {{20, 21, 22, 23, 30, 31, 32, 33, 40, 41, 42}, "", "OR", "OBPR"},
  };
  for (const auto& c : cas)
    for (int type : c.types) {
      const std::pair<int, const char*> parControleur[] = {{k1060, c.num1060}, {kTPlus, c.tplus}, {k760, c.num760}};
      for (const auto& [typeCN, attendu] : parControleur) {
        if (*attendu == 0) continue;
        SCOPED_TRACE("type " + std::to_string(type) + ", controleur " + std::to_string(typeCN));
        UnCycle(typeCN, type);
        ASSERT_EQ(Genere(typeCN), IssueGeneration::Complete) << hote.Texte();
        EXPECT_EQ(Groupes(Programme(), hote.Texte()), attendu);
      }
    }
}

TEST_F(Num, LesCorpsAVenirArretentSansRienEcrire) {
  const struct {
    int typeCN;
    std::vector<int> types;
  } cas[] = {
      {k1060, {1, 3, 12, 13, 20, 21, 22, 23, 30, 31, 32, 33, 40, 41, 42}},
      {kTPlus, {1, 3, 12, 13}},
      {k760, {1, 3, 13}},
  };
  for (const auto& c : cas)
    for (int type : c.types) {
      SCOPED_TRACE("type " + std::to_string(type) + ", controleur " + std::to_string(c.typeCN));
      UnCycle(c.typeCN, type);
      EXPECT_EQ(Genere(c.typeCN), IssueGeneration::Arretee);
      EXPECT_FALSE(FichierExiste(fichier));
      EXPECT_NE(hote.Texte().find("Avertissement | exclamation | "), std::string::npos) << hote.Texte();
      EXPECT_NE(hote.Texte().find("pas encore disponible sur " + ControleurDe(c.typeCN)->legende), std::string::npos);
    }
  UnCycle(k1060, 13);
  Genere(k1060);
  EXPECT_EQ(hote.Texte(),
            "Avertissement | exclamation | Cycle d'ébauche de forme/Suivi de profil (CYCLE1) : pas encore disponible "
            "sur CNC NUM 1020-1040-1060  Axe C !\\rLe programme n'a pas été écrit.\n");
}

TEST_F(Num, NumerosDeBlocAuDelaDe32767) {
  UnCycle(k1060, 9);
  DescriptionControleur d = *ControleurDe(k1060);
  d.numeroApresEntete = 32740;
  ASSERT_EQ(Genere(d), IssueGeneration::Complete);
  const std::string p = Programme();
  EXPECT_NE(p.find("\r\nN32760 M41\r\nN32770 G97 S1000 M03\r\n"), std::string::npos);
  EXPECT_NE(p.find("\r\nN32870 M02\r\n"), std::string::npos);
  // Near the end of an int the run stops rather than wrap round to negative numbers.
  d.numeroApresEntete = INT_MAX - 60;
  EXPECT_EQ(Genere(d), IssueGeneration::Arretee);
  EXPECT_FALSE(FichierExiste(fichier));
}

TEST_F(Num, SansCycleLEnteteEtLaFin) {
  UnCycle(k1060, 9);
  projet.ordre.clear();
  ASSERT_EQ(Genere(k1060), IssueGeneration::Complete);
  const std::string p = Programme();
  const std::string fin = "N60 G00 G52 XL1 ZL2\r\n\r\nN70 M02\r\n";
  ASSERT_GT(p.size(), fin.size());
  EXPECT_EQ(p.substr(p.size() - fin.size()), fin);
}

// A finishing cycle that writes the profile labels of its contour from a counter of 150.
class PostLabels : public PostNum {
 public:
  using PostNum::PostNum;

 protected:
  void CorpsCycle() override {
    Programme().compteur = 150;
    ChargeContour(".PTF");
    NbPointsContour();
    Ligne(TexteNC(nbPoints_) + " " + TexteNC(premierProfil_) + " " + TexteNC(dernierProfil_));
  }
};

TEST_F(Num, EtiquettesDuProfilDepuisLeCompteur) {
  const struct {
    int points;
    const char* ligne;
  } cas[] = {{12, "12 160 270"}, {50, "50 160 650"}, {0, "0 160 150"}};
  for (const auto& c : cas) {
    UnCycle(k1060, 7);
    projet.cycles[0].contour.assign(static_cast<std::size_t>(c.points), test::Ligne(30, -10));
    DescriptionControleur d = *ControleurDe(k1060);
    d.fabrique = [](const DescriptionControleur& dc, const EntreeGeneration& e,
                    Hote& h) -> std::unique_ptr<PostProcesseur> { return std::make_unique<PostLabels>(dc, e, h); };
    ASSERT_EQ(Genere(d), IssueGeneration::Complete);
    EXPECT_NE(Programme().find(std::string("\r\n") + c.ligne + "\r\n"), std::string::npos) << c.ligne;
  }
}

}  // namespace
}  // namespace quelor

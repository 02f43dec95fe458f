// The NUM family beside its golden programs: which groups of the preamble each cycle type gets on
// each controller, the stops and computed values of the roughing bodies, block numbers past 32767
// and the profile labels counted from the block counter.
#include "generation/num/Num.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <vector>

#include "base/Procedures.h"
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
  // a one-point contour and a one-point raw stock.
  void UnCycle(int typeCN, int type) {
    projet = {};
    projet.config = ConfigMachine{};
    AppliqueCodesDefaut(projet.config, typeCN);
    projet.projet = test::ProjetArbre(typeCN);
    CycleCourant c = test::CycleDe(type, 1, 1, "OUTIL");
    c.XPremierPoint = 21;
    c.ZPremierPoint = 1;
    projet.cycles.push_back({c, {test::Ligne(30, -10)}, true, true, {test::Ligne(40, 0)}, true});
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
  const struct {
    std::vector<int> types;
    const char *num1060, *tplus, *num760;
  } cas[] = {
      {{2, 4, 5, 6, 9, 10}, "OBP", "OBP", "OBP"},
      {{7, 8}, "OBPE", "OBPE", "OBPE"},
      {{1, 3}, "OBPE", "OBPE", "OBPE"},  // E: the first-point block of the jumped profile
      {{12}, "OBPE", "OBPE", "OBPR"},
      {{13}, "OBP", "OBP", "OBP"},  // no roughing direction: no body
      {{11, 14}, "OAP", "OAP", "OAP"},  // the 720-760 writes its bar puller as the 1060 does
      {{15, 16}, "C", "C", "C"},        // and its tailstock cycles alone
      // The driven-tool bodies move to their holes with a C word; the milling bodies have their
      // own approach, the slots their own move to the first point.
      {{20, 21, 22, 23, 30, 31, 32, 33}, "O", "OR", "OBPR"},
      {{40}, "OP", "OR", "OBPR"},
      {{41, 42}, "OPE", "OR", "OBPR"},
  };
  for (const auto& c : cas)
    for (int type : c.types) {
      const std::pair<int, const char*> parControleur[] = {{k1060, c.num1060}, {kTPlus, c.tplus}, {k760, c.num760}};
      for (const auto& [typeCN, attendu] : parControleur) {
        SCOPED_TRACE("type " + std::to_string(type) + ", controleur " + std::to_string(typeCN));
        UnCycle(typeCN, type);
        ASSERT_EQ(Genere(typeCN), IssueGeneration::Complete) << hote.Texte();
        EXPECT_EQ(Groupes(Programme(), hote.Texte()), attendu);
      }
    }
}

const char* const kArret = "bip\nErreur | question | Erreur dans la génération du programme !\\rModifier le cycle incomplet\n";

TEST_F(Num, LesEbauchesSansPointOuSansProfondeurArretent) {
  const struct {
    const char* nom;
    int type;
    const char* sens;
    float profondeur;
    int points;
  } cas[] = {
      {"paraxiale sans point", 1, "A", 1, 0},
      {"paraxiale radiale sans point", 1, "R", 1, 0},
      {"gorge sans point", 3, "A", 1, 0},
      {"poche sans point", 12, "R", 1, 0},
      {"forme sans point", 13, "A", 1, 0},
      {"forme axiale, profondeur 0", 13, "A", 0, 1},
      {"forme axiale, profondeur -1", 13, "A", -1, 1},
      {"forme radiale, profondeur 0", 13, "R", 0, 1},
      {"forme radiale, profondeur -1", 13, "R", -1, 1},
      // 15.5 mm of stock at 0.0001 a pass: 155000 passes do not fit the controller's count.
      {"forme axiale, trop de passes", 13, "A", 0.0001f, 1},
      {"forme radiale, trop de passes", 13, "R", 0.00001f, 1},
  };
  for (const auto& c : cas)
    for (int typeCN : {k1060, kTPlus, k760}) {
      if (typeCN == k760 && c.type == 12) continue;
      SCOPED_TRACE(std::string(c.nom) + ", controleur " + std::to_string(typeCN));
      UnCycle(typeCN, c.type);
      CycleCourant& cycle = projet.cycles[0].cycle;
      cycle.TypeEbauche = c.sens;
      cycle.ProfondeurPasse = c.profondeur;
      projet.cycles[0].contour.resize(static_cast<std::size_t>(c.points));
      EXPECT_EQ(Genere(typeCN), IssueGeneration::Arretee);
      EXPECT_FALSE(FichierExiste(fichier));
      EXPECT_EQ(hote.Texte(), kArret);
    }
}

// The lines of a form roughing body that carry its computed values.
std::vector<std::string> LignesDeBoucle(const std::string& programme) {
  std::vector<std::string> lignes;
  std::size_t i = 0;
  while (i < programme.size()) {
    const auto fin = programme.find("\r\n", i);
    const std::string l = programme.substr(i, fin - i);
    i = fin + 2;
    for (const char* marque : {" L3=", "(NOMBRE", " G79 L3", " G59 X"})
      if (l.find(marque) != std::string::npos) {
        lignes.push_back(l.substr(l[0] == 'N' ? l.find(' ') + 1 : 0));
        break;
      }
  }
  return lignes;
}

TEST_F(Num, ValeursDeLEbaucheDeForme) {
  const struct {
    const char* nom;
    const char* sens;
    float xApproche, zApproche, xPremier, zPremier, surX, surZ, profondeur;
    std::vector<std::string> lignes;
  } cas[] = {
      {"exterieur: L3 de deux profondeurs par passe sur le diametre", "A", 52, 2, 20, 0, 0.5f, 0.2f, 2,
       {"L3=32.5", "G59 XL3", "(NOMBRE DE PASSES :8)", "L3=L3-4", "G79 L3>=0 N130", "G59 X0"}},
      {"interieur: 5.5 passes vont au pair 6", "A", 18, 2, 40, 0, 0.5f, 0.2f, 2,
       {"L3=-24.5", "G59 XL3", "(NOMBRE DE PASSES :6)", "L3=L3+4", "G79 L3<=0 N130", "G59 X0"}},
      {"4.5 passes vont au pair 4", "A", 38, 2, 20, 0, 0, 0, 2,
       {"L3=16", "G59 XL3", "(NOMBRE DE PASSES :4)", "L3=L3-4", "G79 L3>=0 N130", "G59 X0"}},
      {"approche sur le premier point: interieur, aucune passe", "A", 20, 2, 20, 0, 0.3f, 0, 1,
       {"L3=-.3", "G59 XL3", "(NOMBRE DE PASSES :0)", "L3=L3+2", "G79 L3<=0 N130", "G59 X0"}},
      {"L3 au millieme, pair", "A", 21, 2, 20, 0, 0.0625f, 0, 0.5f,
       {"L3=1.062", "G59 XL3", "(NOMBRE DE PASSES :1)", "L3=L3-1", "G79 L3>=0 N130", "G59 X0"}},
      {"radiale: trois passes d'un pas de 1 jusqu'à la finition", "R", 64, 2, 60, 0, 0.5f, 0.25f, 1,
       {"L3=2.25", "(NOMBRE DE PASSES :2)", "L3=L3-1", "G79 L3>=.25 N130"}},
      {"radiale: 2.5 passes vont au pair 2", "R", 64, 2.5f, 60, 0, 0, 0.25f, 1,
       {"L3=2.75", "(NOMBRE DE PASSES :2)", "L3=L3-1", "G79 L3>=.25 N130"}},
      {"radiale: surepaisseur negative, L3 part de la finition", "R", 64, -2, 60, 0, 0, 0.25f, 1,
       {"L3=.25", "(NOMBRE DE PASSES :-2)", "L3=L3-1", "G79 L3>=.25 N130"}},
      {"radiale: depart au millieme, pair", "R", 64, 2.0625f, 60, 0, 0, 0, 1,
       {"L3=2.062", "(NOMBRE DE PASSES :2)", "L3=L3-1", "G79 L3>=0 N130"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    UnCycle(k1060, 13);
    CycleCourant& cycle = projet.cycles[0].cycle;
    cycle.TypeEbauche = c.sens;
    cycle.ModeVitesse = "N";
    cycle.Lubrification = "N";
    cycle.XApproche = c.xApproche;
    cycle.ZApproche = c.zApproche;
    cycle.XPremierPoint = c.xPremier;
    cycle.ZPremierPoint = c.zPremier;
    cycle.SurepaisseurX = c.surX;
    cycle.SurepaisseurZ = c.surZ;
    cycle.ProfondeurPasse = c.profondeur;
    ASSERT_EQ(Genere(k1060), IssueGeneration::Complete) << hote.Texte();
    EXPECT_EQ(LignesDeBoucle(Programme()), c.lignes);
  }
}

// A radial form roughing line for line, with the counter at 100 before its body.
TEST_F(Num, EbaucheDeFormeRadialeLigneALigne) {
  UnCycle(k1060, 13);
  CycleCourant& c = projet.cycles[0].cycle;
  c.TypeEbauche = "R";
  c.ModeVitesse = "N";
  c.Lubrification = "N";
  c.XApproche = 64;
  c.ZApproche = 2;
  c.XRetrait = 100;
  c.ZRetrait = 10;
  c.XPremierPoint = 60;
  c.ZPremierPoint = 0;
  c.SurepaisseurX = 0.5f;
  c.SurepaisseurZ = 0.25f;
  c.ProfondeurPasse = 1;
  c.PriseCorrection = "O";
  c.TypeCorrection = "D";
  projet.cycles[0].contour = {test::Ligne(40, 0), test::Arc(30, -5, 5, 'T')};
  DescriptionControleur d = *ControleurDe(k1060);
  d.numeroApresEntete = 50;
  ASSERT_EQ(Genere(d), IssueGeneration::Complete) << hote.Texte();
  const std::string corps =
      "N110 L3=2.25\r\n(NOMBRE DE PASSES :2)\r\n\r\nN120 L4=0\r\nN130 L5=L4+L3\r\nN140 G01 G42 X60.5 ZL5\r\n"
      "N150 L4=0\r\nN160 L5=L4+L3\r\nN170 G01 X40.5 ZL5\r\nN180 L4=-5\r\nN190 L5=L4+L3\r\n"
      "N200 G03 X30.5 ZL5 R5\r\nN210 G00 G40 X100 Z10\r\nN220 G00 X64 Z2\r\n\r\nN230 L3=L3-1\r\n"
      "N240 G79 L3>=.25 N120\r\nN250 G01 G42 X60.5 Z.25\r\nN260 G01 X40.5 Z.25\r\nN270 G03 X30.5 Z-4.75 R5\r\n"
      "\r\nN280 G00 G40 X100 Z10\r\n";
  EXPECT_NE(Programme().find("N100 G00 X64 Z2\r\n\r\n" + corps), std::string::npos) << Programme();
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

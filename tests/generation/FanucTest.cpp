// The length words of the FANUC dialects. A control with decimal-point input reads a whole number
// without its point in thousandths (X20 is 0.020 mm), so on the 0T-1T, 10T-11T-15T and 21i-T
// every length, feed per revolution and thread lead carries the point; the 0TD, set for
// calculator-type input, writes them all plain.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "generation/Controleurs.h"
#include "support/Dossier.h"
#include "support/JournalHote.h"
#include "support/ProjetsGeneration.h"

namespace quelor {
namespace {

using test::CycleDe;
using test::Ligne;

// One cycle of each kind that writes a length of its own, every value whole.
test::ProjetGeneration ValeursEntieres(int typeCN) {
  test::ProjetGeneration p{test::ConfigFanuc(), test::ProjetArbre(typeCN), {}, {}};
  p.config.GPercageBrisCopeaux = "G74";
  p.config.GAnnulCycle = "G80";
  const auto ajoute = [&p](CycleCourant c, std::vector<PointContour> contour = {}) {
    p.ordre.push_back(c.NumCycle);
    const bool avecPTF = !contour.empty();
    p.cycles.push_back({std::move(c), std::move(contour), avecPTF, true});
  };
  int n = 0;
  {
    CycleCourant c = CycleDe(7, ++n, 1, "FINITION");
    c.PriseCorrection = "O";
    c.TypeCorrection = "G";
    ajoute(c, {Ligne(20, -20), Ligne(40, -30)});
  }
  {
    CycleCourant c = CycleDe(1, ++n, 2, "EBAUCHE AXIALE");
    c.TypeEbauche = "A";
    c.ProfondeurPasse = 2;
    ajoute(c, {Ligne(20, -20), Ligne(40, -30)});
  }
  {
    CycleCourant c = CycleDe(1, ++n, 3, "EBAUCHE RADIALE");
    c.TypeEbauche = "R";
    c.ProfondeurPasse = 2;
    ajoute(c, {Ligne(20, -20), Ligne(40, -30)});
  }
  {
    CycleCourant c = CycleDe(13, ++n, 4, "FORME");
    c.TypeEbauche = "A";
    c.XApproche = 50;
    c.XPremierPoint = 30;
    c.ProfondeurPasse = 2;
    ajoute(c, {Ligne(40, -10), Ligne(50, -20)});
  }
  {
    CycleCourant c = CycleDe(2, ++n, 5, "FILETAGE");
    c.XFin = 20;
    c.ZFin = -30;
    c.PasFiletage = 2;
    c.Profondeur = 1;
    c.DernierePasse = 1;
    c.NbPasses = 4;
    c.LongueurSortie = 1;
    c.Angle2 = 60;
    c.TypeFiletage = 1;
    ajoute(c);
  }
  {
    CycleCourant c = CycleDe(4, ++n, 6, "GORGE");
    c.DiamFondGorge = 30;
    c.ZFinGorge = -20;
    c.PasZ = 2;
    c.AvanceTour = 1;
    ajoute(c);
  }
  {
    CycleCourant c = CycleDe(6, ++n, 7, "FORET");
    c.XApproche = 0;
    c.ZFin = -20;
    c.DernierePasse = 1;
    c.Profondeur = 4;
    c.TypeAvance = "M";
    c.AvanceMinute = 48;
    ajoute(c);
  }
  return p;
}

// Thread depths and grooving steps that single precision puts on half a micrometre: 1.2345 and
// 2.0005 x 1000 are 1234.5 and 2000.5, 1.2355 and 2.0035 x 1000 are 1235.5 and 2003.5. The first
// thread's last pass is negative.
test::ProjetGeneration MicrometresFractionnaires(int typeCN) {
  test::ProjetGeneration p{test::ConfigFanuc(), test::ProjetArbre(typeCN), {}, {}};
  int n = 0;
  const auto ajoute = [&p, &n](CycleCourant c) {
    c.NumCycle = static_cast<std::int16_t>(++n);
    p.ordre.push_back(n);
    p.cycles.push_back({std::move(c), {}, false, true});
  };
  for (const auto& [profondeur, passes, derniere] : {std::tuple{1.2345f, 3, -.5f}, std::tuple{1.2355f, 2, .05f}}) {
    CycleCourant c = CycleDe(2, 0, 5, "FILETAGE");
    c.XFin = 20;
    c.ZFin = -30;
    c.PasFiletage = 2;
    c.Profondeur = profondeur;
    c.DernierePasse = derniere;
    c.NbPasses = static_cast<std::int16_t>(passes);
    c.LongueurSortie = 1;
    c.Angle2 = 60;
    c.TypeFiletage = 1;
    ajoute(c);
  }
  for (float pas : {2.0005f, 2.0035f}) {
    CycleCourant c = CycleDe(4, 0, 6, "GORGE");
    c.DiamFondGorge = 30;
    c.ZFinGorge = -20;
    c.PasZ = pas;
    c.AvanceTour = 1;
    ajoute(c);
  }
  return p;
}

std::string Genere(int typeCN, test::ProjetGeneration (*projet)(int) = ValeursEntieres) {
  test::DossierTemporaire racine;
  const test::ProjetGeneration p = projet(typeCN);
  test::EcritProjet(p, racine.Chemin());
  EntreeGeneration e;
  e.repProjet = racine / "projet/";
  e.projet = p.projet;
  e.projet.FichierProg = "ARBRE.ISO";
  e.projet.NbCyclesOrdre = static_cast<std::int16_t>(p.ordre.size());
  for (std::size_t k = 0; k < p.ordre.size(); ++k) e.ordre[k + 1] = static_cast<std::int16_t>(p.ordre[k]);
  e.config = p.config;
  e.date = "13.12.2024";
  test::JournalHote hote;
  EXPECT_EQ(GenereProgramme(typeCN, e, hote), IssueGeneration::Complete) << hote.Texte();
  return test::Lit(racine / "projet/ARBRE.ISO");
}

std::vector<std::string> Lignes(const std::string& programme) {
  std::vector<std::string> l;
  std::istringstream s(programme);
  for (std::string ligne; std::getline(s, ligne);) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    l.push_back(ligne);
  }
  return l;
}

bool Contient(const std::vector<std::string>& lignes, const std::string& ligne) {
  for (const std::string& l : lignes)
    if (l == ligne) return true;
  return false;
}

TEST(Fanuc, LongueursSelonLeDialecte) {
  struct Cas {
    int typeCN;
    const char* bloc;
    const char* pourquoi;
  };
  const Cas cas[] = {
      // FANUC 0T-1T
      {4, "N10 G01 G41 X20.0 Z0.0", "the finishing start block"},
      {4, "G71 U2.0 R0.5", ""},
      {4, "G76 P011060 Q100 R1.0", ""},
      {4, "G76 X18.0 Z-30.0 P1000 Q250 F2.0", "P and Q in micrometres stay whole"},
      {4, "G75 X30.0 Z-20.0 P1000 Q2000 F1.0", ""},
      {4, "G98 F48", "a feed per minute is whole units"},
      // FANUC 10T-11T-15T
      {5, "N10 G01 G41 X20.0 Z0.0", "the finishing start block"},
      {5, "G71 P40 Q60 U0.0 W0.0 D2000 F.2", "the depth of cut in thousandths"},
      {5, "G76 X18.0 Z-30.0 K1.0 D250 F2.0 A60", "K is the thread depth; D in thousandths, A in degrees"},
      {5, "G75 X30.0 Z-20.0 I1.0 K2.0 F1.0", ""},
      {5, "G98 F48", ""},
      // GE FANUC 21i-T
      {12, "N10 G01 G41 X20.0 Z0.0", "the finishing start block"},
      {12, "G71 U2.0 R1.0", "the depth of cut and the return amount"},
      {12, "G72 W2.0 R1.0", ""},
      {12, "G73 U2.0 W2.0 R5", "R is the number of divisions"},
      {12, "G76 P010060 Q100 R01.0", "the finishing allowance after its opening 0"},
      {12, "G76 X18.0 Z-30.0 P1000 Q500 F2.0", "the thread lead"},
      {12, "G75 R1.0", ""},
      {12, "G75 X30.0 Z-20.0 P11000 Q2000 F1.0", ""},
      {12, "G74 R1.0", ""},
      {12, "G74 Z-20.0 Q1000 F.2", "the hole bottom"},
      {12, "G98 F48", ""},
      // FANUC 0TD: calculator-type input, only its literal words carry a point
      {11, "N10 G01 G41 X20 Z0", ""},
      {11, "G71 U2 R0.5", ""},
      {11, "G76 P011060 Q100 R1", ""},
      {11, "G76 X18 Z-30 P1000 Q250 F2", ""},
      {11, "G75 R1.0", "a literal word"},
      {11, "G75 X30 Z-20 P1000 Q2000 F1", ""},
      {11, "G98 F48", ""},
  };
  std::map<int, std::vector<std::string>> programmes;
  for (const Cas& c : cas) {
    auto& lignes = programmes[c.typeCN];
    if (lignes.empty()) lignes = Lignes(Genere(c.typeCN));
    EXPECT_TRUE(Contient(lignes, c.bloc)) << "type " << c.typeCN << " : " << c.bloc << " " << c.pourquoi;
  }
}

// A micrometre word (P and Q of threading and grooving, the 10T's D) is a whole number, rounded half
// to even from the single-precision product; a negative last pass reads as its value.
TEST(Fanuc, MicrometresEntiers) {
  struct Cas {
    int typeCN;
    const char* bloc;
    const char* pourquoi;
  };
  const Cas cas[] = {
      // FANUC 0T-1T
      {4, "G76 P011060 Q100 R-.5", ""},
      {4, "G76 X17.531 Z-30.0 P1234 Q412 F2.0", "1234.5 goes to the even 1234; Q is 1234.5 / 3 = 411.5"},
      {4, "G76 P011060 Q100 R.05", ""},
      {4, "G76 X17.529 Z-30.0 P1236 Q618 F2.0", "1235.5 goes to the even 1236; 617.75 to 618"},
      {4, "G75 X30.0 Z-20.0 P1000 Q2000 F1.0", "2000.5 goes to the even 2000"},
      {4, "G75 X30.0 Z-20.0 P1000 Q2004 F1.0", "2003.5 goes to the even 2004"},
      // FANUC 0TD: the 0T-1T's blocks in the plain form
      {11, "G76 P011060 Q100 R-.5", ""},
      {11, "G76 X17.531 Z-30 P1234 Q412 F2", ""},
      {11, "G76 X17.529 Z-30 P1236 Q618 F2", ""},
      {11, "G75 X30 Z-20 P1000 Q2000 F1", ""},
      {11, "G75 X30 Z-20 P1000 Q2004 F1", ""},
      // FANUC 10T-11T-15T: depth and step in millimetres, one pass in micrometres
      {5, "G76 X17.531 Z-30.0 K1.2345 D412 F2.0 A60", ""},
      {5, "G76 X17.529 Z-30.0 K1.2355 D618 F2.0 A60", ""},
      {5, "G75 X30.0 Z-20.0 I1.0 K2.0005 F1.0", ""},
      {5, "G75 X30.0 Z-20.0 I1.0 K2.0035 F1.0", ""},
      // GE FANUC 21i-T
      {12, "G76 P010060 Q100 R-0.5", "the sign before the opening 0: R0-.5 reads as no number"},
      {12, "G76 X17.531 Z-30.0 P1234 Q823 F2.0", "Q is 2 x 1.2345 / 3 x 1000 = 823"},
      {12, "G76 P010060 Q100 R0.05", "a positive value keeps its opening 0"},
      {12, "G76 X17.529 Z-30.0 P1236 Q1236 F2.0", ""},
      {12, "G75 X30.0 Z-20.0 P11000 Q2000 F1.0", ""},
      {12, "G75 X30.0 Z-20.0 P11000 Q2004 F1.0", ""},
  };
  std::map<int, std::vector<std::string>> programmes;
  for (const Cas& c : cas) {
    auto& lignes = programmes[c.typeCN];
    if (lignes.empty()) lignes = Lignes(Genere(c.typeCN, MicrometresFractionnaires));
    EXPECT_TRUE(Contient(lignes, c.bloc)) << "type " << c.typeCN << " : " << c.bloc << " " << c.pourquoi;
  }
}

// Every whole length of the program carries its point; a word read in whole units (the form
// roughing's R divisions, a feed per minute) keeps its digits.
TEST(Fanuc, AucuneLongueurEntiereSansPoint) {
  const std::regex longueurSansPoint("[XZUWRKIF]-?[0-9]+");
  for (int typeCN : {4, 5, 12}) {
    for (const std::string& ligne : Lignes(Genere(typeCN))) {
      if (ligne.empty() || ligne.front() == '(') continue;
      std::istringstream mots(ligne);
      for (std::string mot; mots >> mot;) {
        if (!std::regex_match(mot, longueurSansPoint)) continue;
        const bool divisions = mot.front() == 'R' && ligne.rfind("G73 U", 0) == 0;
        const bool avanceMinute = mot.front() == 'F' && ligne.rfind("G98 ", 0) == 0;
        EXPECT_TRUE(divisions || avanceMinute) << "type " << typeCN << " : " << mot << " dans " << ligne;
      }
    }
  }
}

}  // namespace
}  // namespace quelor

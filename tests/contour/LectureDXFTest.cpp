/*
 * Tests the two-stage DXF reader. ChargeLignesDXF loads text lines from a file or stream, starting
 * at ENTITIES or at a LINE entity and stopping after ENDSEC or at 2000 kept lines. LitEntitesDXF
 * turns those lines into at most 50 LINE and ARC elements numbered from 1, or stops at a fault
 * kind together with the file line where it was met. Helpers build DXF text from code and value
 * pairs, so each case controls both line endings and content. Import and Vue modes are checked
 * side by side wherever they differ: negative angles and a LINE followed by a blank.
 */
#include "contour/LectureDXF.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "support/Dossier.h"

namespace quelor {
namespace {

// A DXF text from group-code and value pairs, lines ended as asked.
std::string Dxf(const std::vector<std::pair<std::string, std::string>>& paires, const std::string& fin = "\r\n") {
  std::string t;
  // Each pair gives two lines, the code and then the value, each ended by fin, so n pairs make 2n
  // lines.
  for (const auto& [code, valeur] : paires) t += code + fin + valeur + fin;
  return t;
}

std::vector<std::pair<std::string, std::string>> Ligne(const std::string& x1, const std::string& y1,
                                                       const std::string& x2, const std::string& y2) {
  // Eight pairs, so sixteen lines per LINE, all on layer 0 with zero Z values.
  return {{"  0", "LINE"}, {"  8", "0"}, {" 10", x1}, {" 20", y1}, {" 30", "0.0"}, {" 11", x2}, {" 21", y2}, {" 31", "0.0"}};
}

std::string Entites(const std::vector<std::vector<std::pair<std::string, std::string>>>& entites,
                    const std::string& fin = "\r\n") {
  std::vector<std::pair<std::string, std::string>> p = {{"  0", "SECTION"}, {"  2", "ENTITIES"}};
  for (const auto& e : entites) p.insert(p.end(), e.begin(), e.end());
  p.push_back({"  0", "ENDSEC"});
  p.push_back({"  0", "EOF"});
  return Dxf(p, fin);
}

ElementsDXF Lit(const std::string& texte, ModeDXF mode = ModeDXF::Import) {
  std::istringstream flux(texte);
  // Both stages run on an in-memory stream with the same mode.
  return LitEntitesDXF(ChargeLignesDXF(flux, mode), mode);
}

// For an arc, X1 and Y1 hold the centre and X2 and Y2 the start and end angles; the radius is
// compared only for arcs.
void AttendEntite(const EntiteDXF& e, char type, float x1, float y1, float x2, float y2, float r = 0) {
  EXPECT_EQ(e.TypeEntite, type);
  EXPECT_FLOAT_EQ(e.X1, x1);
  EXPECT_FLOAT_EQ(e.Y1, y1);
  EXPECT_FLOAT_EQ(e.X2, x2);
  EXPECT_FLOAT_EQ(e.Y2, y2);
  if (type == 'A') {
    EXPECT_FLOAT_EQ(e.Rayon, r);
  }
}

// An R12 file and a current one of the same drawing (subclass marker between radius and angles,
// the arc drawn about -Z) give the same elements.
TEST(LectureDXF, R12EtVersionActuelleDonnentLesMemesElements) {
  // The R12 fixture lists the arc before the line, and the 2018 one lists the line first.
  const ElementsDXF r12 = LitEntitesDXF(ChargeLignesDXF(test::Fixture("dxf/exemple_r12.dxf"), ModeDXF::Import),
                                        ModeDXF::Import);
  ASSERT_EQ(r12.NbEntites, 2);
  EXPECT_EQ(r12.defaut, DefautDXF::Aucun);
  AttendEntite(r12.entites[1], 'A', -30, 15, 90, 180, 5);
  AttendEntite(r12.entites[2], 'L', 0, 20, -30, 20);
  EXPECT_EQ(r12.entites[2].NumEntite, 2);

  const LignesDXF lignes = ChargeLignesDXF(test::Fixture("dxf/exemple_2018.dxf"), ModeDXF::Import);
  EXPECT_EQ(lignes.etat, EtatLignes::Complet);
  // Keeping ends with the entities: the sections after them are not read.
  EXPECT_EQ(lignes.lignes.back().texte, "ENDSEC");
  const ElementsDXF actuel = LitEntitesDXF(lignes, ModeDXF::Import);
  ASSERT_EQ(actuel.NbEntites, 2);
  AttendEntite(actuel.entites[1], 'L', 0, 20, -30, 20);
  AttendEntite(actuel.entites[2], 'A', -30, 15, 90, 180, 5);
}

TEST(LectureDXF, FinsDeLigneCRLFouLFouCR) {
  const std::vector<std::vector<std::pair<std::string, std::string>>> e = {Ligne("1.5", "2", "3", "4.25")};
  // Each ending is tried alone; the streamed size tells which one failed.
  for (const std::string fin : {"\r\n", "\n", "\r"}) {
    const ElementsDXF r = Lit(Entites(e, fin));
    ASSERT_EQ(r.NbEntites, 1) << fin.size();
    AttendEntite(r.entites[1], 'L', 1.5f, 2, 3, 4.25f);
  }
}

TEST(LectureDXF, ValeursArrondiesAuCentMillieme) {
  // Blanks inside or around a value are ignored ("1 2.5" reads as 12.5). Values round to five
  // decimals, so -0.000004 becomes 0 and 12.345678 becomes 12.34568.
  const ElementsDXF r = Lit(Entites({Ligne("12.345678", "-0.000004", "1 2.5", "  7.000005  ")}));
  ASSERT_EQ(r.NbEntites, 1);
  AttendEntite(r.entites[1], 'L', 12.34568f, 0, 12.5f, 7.0f);
  // Ties go to the even neighbour.
  EXPECT_FLOAT_EQ(*ArrondiCentMillieme(0.000025f), 0.00002f);
  // 21474.8 still rounds and 21475 gives no value, so the bound lies between them.
  EXPECT_FLOAT_EQ(*ArrondiCentMillieme(21474.8f), 21474.8f);
  EXPECT_FALSE(ArrondiCentMillieme(21475.0f).has_value());
}

// The codes decide, not the positions: a layer called "10" or "LINE", colour 10, other entities
// with coordinates, a 3-D line and other codes between the values are all read right.
TEST(LectureDXF, LesCodesDecidentPasLesPositions) {
  // CIRCLE and LWPOLYLINE carry coordinates but are skipped, so only the LINE and the ARC count.
  // The LINE's Z values 5 and 6 and its code 39 thickness are dropped.
  const std::string t = Entites({
      {{"  0", "LINE"}, {"  8", "10"}, {" 62", "10"}, {" 10", "1"}, {" 20", "2"}, {" 30", "5"}, {" 39", "10"},
       {" 11", "3"}, {" 21", "4"}, {" 31", "6"}},
      {{"  0", "CIRCLE"}, {"  8", "0"}, {" 10", "9"}, {" 20", "9"}, {" 40", "1"}},
      {{"  0", "ARC"}, {"  8", "LINE"}, {" 10", "-30"}, {" 20", "15"}, {" 40", "5"}, {"100", "AcDbArc"},
       {" 50", "-90"}, {" 51", "10"}},
      {{"  0", "LWPOLYLINE"}, {" 90", "2"}, {" 10", "0"}, {" 20", "0"}, {" 10", "5"}, {" 20", "5"}},
  });
  const ElementsDXF r = Lit(t);
  ASSERT_EQ(r.NbEntites, 2);
  AttendEntite(r.entites[1], 'L', 1, 2, 3, 4);
  // The import adds 360 to a negative angle; the viewer keeps it as read.
  AttendEntite(r.entites[2], 'A', -30, 15, 270, 10, 5);
  AttendEntite(Lit(t, ModeDXF::Vue).entites[2], 'A', -30, 15, -90, 10, 5);
}

TEST(LectureDXF, ArcDessineSelonMoinsZ) {
  // Only the Z of the extrusion direction varies; X and Y stay 0.
  const auto arc = [](const std::string& z) {
    return std::vector<std::pair<std::string, std::string>>{{"  0", "ARC"}, {" 10", "30"}, {" 20", "15"},  {" 40", "5"},
                                                            {"210", "0"},   {"220", "0"},  {"230", z},     {" 50", "0"},
                                                            {" 51", "270"}};
  };
  // Mirrored: centre x negated, start 180 - 270, end 180 - 0, then the import's +360.
  AttendEntite(Lit(Entites({arc("-1.0")})).entites[1], 'A', -30, 15, 270, 180, 5);
  AttendEntite(Lit(Entites({arc("-1.0")}), ModeDXF::Vue).entites[1], 'A', -30, 15, -90, 180, 5);
  // A +1 direction leaves the arc as read: centre 30,15, angles 0 to 270.
  AttendEntite(Lit(Entites({arc("1")})).entites[1], 'A', 30, 15, 0, 270, 5);
  const ElementsDXF incline = Lit(Entites({Ligne("0", "0", "1", "1"), arc("0.7071")}));
  EXPECT_EQ(incline.defaut, DefautDXF::HorsPlan);
  EXPECT_EQ(incline.NbEntites, 1);
  EXPECT_EQ(incline.ligneDefaut, 22);
}

TEST(LectureDXF, DebutDeLaLecture) {
  // This text has no SECTION header of its own; it is appended after the tables below.
  const std::string entites = Dxf({{"  0", "LINE"}, {" 10", "1"}, {" 20", "2"}, {" 11", "3"}, {" 21", "4"}, {"  0", "ENDSEC"}});
  // A layer named LINE in the tables starts nothing; the entity does.
  const std::string tables =
      Dxf({{"  0", "SECTION"}, {"  2", "TABLES"}, {"  0", "LAYER"}, {"  2", "LINE"}, {" 70", "0"}, {"  0", "ENDSEC"},
           {"  0", "SECTION"}, {"  2", "ENTITIES"}});
  std::istringstream flux(tables + entites);
  const LignesDXF l = ChargeLignesDXF(flux, ModeDXF::Import);
  EXPECT_EQ(l.lignes.front().texte, "ENTITIES");
  // Line numbers count every line of the file, including the skipped tables: ENTITIES is the 16th
  // line.
  EXPECT_EQ(l.lignes.front().numero, 16);
  EXPECT_EQ(LitEntitesDXF(l, ModeDXF::Import).NbEntites, 1);

  // "LINE " with a trailing blank starts keeping in the viewer only.
  const std::string blanc = Dxf({{"  0", "LINE "}, {" 10", "1"}, {" 20", "2"}, {" 11", "3"}, {" 21", "4"}, {"  0", "ENDSEC"}});
  EXPECT_EQ(Lit(blanc, ModeDXF::Import).NbEntites, 0);
  EXPECT_EQ(Lit(blanc, ModeDXF::Vue).NbEntites, 1);
  // Lines that run out end the section: the last element counts.
  EXPECT_EQ(Lit(Dxf({{"  0", "LINE"}, {" 10", "1"}, {" 20", "2"}, {" 11", "3"}, {" 21", "4"}})).NbEntites, 1);
  // A file without entities gives none.
  EXPECT_EQ(Lit(Dxf({{"  0", "SECTION"}, {"  2", "HEADER"}, {"  0", "ENDSEC"}, {"  0", "EOF"}})).NbEntites, 0);
}

TEST(LectureDXF, LimiteDe2000Lignes) {
  // "ENTITIES" is the first kept line; 124 lines and 7 remarks make 999 pairs, 1999 lines.
  std::string corps = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
  for (int i = 0; i < 124; ++i) corps += Dxf(Ligne("0", "0", "1", "1"));
  for (int i = 0; i < 7; ++i) corps += Dxf({{"999", "remarque"}});
  // The final lone "  0" makes exactly 2000 kept lines.
  corps += "  0\r\n";
  // 2000 kept lines are read whole.
  std::istringstream juste(corps);
  const LignesDXF l2000 = ChargeLignesDXF(juste, ModeDXF::Import);
  EXPECT_EQ(l2000.etat, EtatLignes::Complet);
  EXPECT_EQ(l2000.lignes.size(), 2000u);
  // A 2001st is refused; the first 2000 stay and their elements are read.
  std::istringstream trop(corps + "ENDSEC\r\n");
  const LignesDXF l = ChargeLignesDXF(trop, ModeDXF::Import);
  EXPECT_EQ(l.etat, EtatLignes::TropDeLignes);
  EXPECT_EQ(l.lignes.size(), 2000u);
  const ElementsDXF r = LitEntitesDXF(l, ModeDXF::Import);
  EXPECT_TRUE(r.limite);
  // Though 124 lines were kept, only 50 become elements, and limite is set.
  EXPECT_EQ(r.NbEntites, 50);

  // An entity cut short by the limit is dropped without any other fault.
  std::string coupe = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
  for (int i = 0; i < 40; ++i) coupe += Dxf(Ligne("0", "0", "1", "1"));
  // The 41st LINE gets only its start point before 1000 remark pairs (2000 lines) push its end
  // past the limit.
  coupe += Dxf({{"  0", "LINE"}, {" 10", "5"}, {" 20", "5"}});
  for (int i = 0; i < 1000; ++i) coupe += Dxf({{"999", "remarque"}});
  coupe += Dxf({{" 11", "6"}, {" 21", "6"}, {"  0", "ENDSEC"}});
  std::istringstream flux(coupe);
  const ElementsDXF c = LitEntitesDXF(ChargeLignesDXF(flux, ModeDXF::Import), ModeDXF::Import);
  EXPECT_EQ(c.defaut, DefautDXF::Aucun);
  EXPECT_EQ(c.NbEntites, 40);

  // Lines after the end of the section do not count.
  std::string objets = Entites({Ligne("0", "0", "1", "1")});
  // 3000 remark pairs after EOF: loading already ended at ENDSEC, so the kept count stays 19.
  for (int i = 0; i < 3000; ++i) objets += Dxf({{"999", "objet"}});
  std::istringstream apres(objets);
  const LignesDXF la = ChargeLignesDXF(apres, ModeDXF::Import);
  EXPECT_EQ(la.etat, EtatLignes::Complet);
  EXPECT_EQ(la.lignes.size(), 19u);
}

TEST(LectureDXF, CinquanteEtUnElements) {
  const ElementsDXF r = LitEntitesDXF(ChargeLignesDXF(test::Fixture("dxf/limite_51.dxf"), ModeDXF::Import),
                                      ModeDXF::Import);
  EXPECT_TRUE(r.limite);
  EXPECT_EQ(r.NbEntites, 50);
  // The 51st slot stays empty, while exactly 50 lines below do not set limite.
  EXPECT_EQ(r.entites[50].NumEntite, 50);
  EXPECT_EQ(r.entites[51].TypeEntite, 0);

  std::vector<std::vector<std::pair<std::string, std::string>>> cinquante(50, Ligne("0", "0", "1", "1"));
  const ElementsDXF juste = Lit(Entites(cinquante));
  EXPECT_FALSE(juste.limite);
  EXPECT_EQ(juste.NbEntites, 50);
}

TEST(LectureDXF, FichierQuiNeSOuvrePas) {
  test::DossierTemporaire d;
  // A missing file and a folder path both give Ouverture, in either mode.
  EXPECT_EQ(ChargeLignesDXF(d / "absent.dxf", ModeDXF::Import).etat, EtatLignes::Ouverture);
  EXPECT_EQ(ChargeLignesDXF(d.Chemin(), ModeDXF::Vue).etat, EtatLignes::Ouverture);
}

// Each case sets one bad entity between two good lines; reading must stop at it with only the
// first element kept.
struct CasDefaut {
  const char* nom;
  std::vector<std::pair<std::string, std::string>> entite;
  DefautDXF defaut;
  long ligne;  // in the file; a good LINE holds lines 5 to 20 before it
};

class DefautsDXF : public ::testing::TestWithParam<CasDefaut> {};

TEST_P(DefautsDXF, ElementRefuse) {
  const CasDefaut& c = GetParam();
  const ElementsDXF r = Lit(Entites({Ligne("0", "0", "1", "1"), c.entite, Ligne("1", "1", "2", "2")}));
  EXPECT_EQ(r.defaut, c.defaut);
  EXPECT_EQ(r.ligneDefaut, c.ligne);
  EXPECT_EQ(r.NbEntites, 1);
}

INSTANTIATE_TEST_SUITE_P(
    LectureDXF, DefautsDXF,
    ::testing::Values(
        CasDefaut{"virgule", {{"  0", "LINE"}, {" 10", "1,5"}, {" 20", "0"}, {" 11", "1"}, {" 21", "1"}},
                  DefautDXF::LigneIllisible, 24},
        CasDefaut{"vide", {{"  0", "LINE"}, {" 10", "1"}, {" 20", ""}, {" 11", "1"}, {" 21", "1"}},
                  DefautDXF::LigneIllisible, 26},
        CasDefaut{"code", {{"  0", "LINE"}, {"1O", "1"}, {" 20", "0"}}, DefautDXF::LigneIllisible, 23},
        CasDefaut{"coupee",
                  {{"  0", "LINE"}, {" 10", "1.0000000000000000000000000000000005E+02"}, {" 20", "0"}, {" 11", "1"},
                   {" 21", "1"}},
                  DefautDXF::LigneIllisible, 24},
        CasDefaut{"incomplet", {{"  0", "LINE"}, {" 10", "1"}, {" 20", "0"}, {" 11", "1"}}, DefautDXF::ElementIncomplet,
                  22},
        CasDefaut{"arcSansAngle", {{"  0", "ARC"}, {" 10", "1"}, {" 20", "0"}, {" 40", "1"}, {" 50", "0"}},
                  DefautDXF::ElementIncomplet, 22},
        CasDefaut{"tropGrand", {{"  0", "LINE"}, {" 10", "1"}, {" 20", "-25000"}, {" 11", "1"}, {" 21", "1"}},
                  DefautDXF::ValeurTropGrande, 26},
        CasDefaut{"infini", {{"  0", "LINE"}, {" 10", "1"}, {" 20", "0"}, {" 11", "1E999"}, {" 21", "1"}},
                  DefautDXF::LigneIllisible, 28},
        CasDefaut{"horsFlottant", {{"  0", "LINE"}, {" 10", "1"}, {" 20", "0"}, {" 11", "1E300"}, {" 21", "1"}},
                  DefautDXF::ValeurTropGrande, 28},
        CasDefaut{"angle", {{"  0", "ARC"}, {" 10", "1"}, {" 20", "0"}, {" 40", "1"}, {" 50", "0"}, {" 51", "99999"}},
                  DefautDXF::ValeurTropGrande, 32},
        CasDefaut{"rayonNul", {{"  0", "ARC"}, {" 10", "1"}, {" 20", "0"}, {" 40", "0"}, {" 50", "0"}, {" 51", "9"}},
                  DefautDXF::RayonNul, 28}),
    [](const auto& info) { return std::string(info.param.nom); });

// Whatever the bytes, reading ends within its limits.
TEST(LectureDXF, EntreeHostile) {
  // A fixed seed makes every run draw the same 300 inputs.
  std::mt19937 alea(7);
  const std::vector<std::string> jetons = {"0", "LINE", "ARC", "ENTITIES", "ENDSEC", "10", "20", "11", "21", "40",
                                           "50", "51", "230", "-1", "1E38", "abc", "", "  2", "\x00\xff", "12.5"};
  for (int essai = 0; essai < 300; ++essai) {
    std::string t = "  0\nSECTION\n  2\nENTITIES\n";
    // Up to 2999 token lines per try, which can run past the 2000-line limit.
    const int n = static_cast<int>(alea() % 3000);
    for (int i = 0; i < n; ++i) {
      t += jetons[alea() % jetons.size()];
      const unsigned fin = alea() % 4;
      // Values 2 and 3 both give "\n", so LF is drawn half the time.
      t += fin == 0 ? "\r" : fin == 1 ? "\r\n" : "\n";
    }
    std::istringstream flux(t);
    const LignesDXF l = ChargeLignesDXF(flux, ModeDXF::Import);
    // Whatever the input, the line limit and the 50-element limit hold.
    ASSERT_LE(l.lignes.size(), 2000u);
    const ElementsDXF r = LitEntitesDXF(l, ModeDXF::Import);
    ASSERT_GE(r.NbEntites, 0);
    ASSERT_LE(r.NbEntites, 50);
  }
}

}  // namespace
}  // namespace quelor

/*
 * Checks the machining order of a project's cycles. LitSequence turns the bytes of SEQUENCE.ORD
 * into a table that holds, for each list row from index 1, its position in the order, or 0. The
 * selection calls number rows on EtatPartage, ValideOrdre derives the ordered cycle numbers from
 * those positions, and EnregistreOrdre writes the order, sequence and project files. The Ordre
 * fixture points the shared state at a temporary project folder with ARBRE.QLR as project file and
 * TOUR.FCT as configuration, so each test starts from an empty folder.
 */
#include "cycles/OrdreUsinage.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "modele/EtatPartage.h"
#include "support/Dossier.h"
#include "support/HoteScripte.h"

namespace quelor {
namespace {

// The 24 lines of SEQUENCE.ORD from the first rows' positions, the rest 0.
std::string Sequence(std::initializer_list<int> debut) {
  // Pads with "0" lines up to 24 whatever count is given, so Sequence({2, 3, 1}) gives "2", "3",
  // "1" and then 21 zeros, the exact bytes OctetsSequence must write.
  std::string s;
  int n = 0;
  for (int p : debut) {
    s += std::to_string(p) + "\r\n";
    ++n;
  }
  for (; n < 24; ++n) s += "0\r\n";
  return s;
}

TableOrdre Table(std::initializer_list<int> debut) {
  TableOrdre t{};
  std::size_t i = 1;
  // Index 0 stays at 0 because rows are numbered from 1, so Table({4, 0, 1}) sets rows 1 to 3.
  for (int p : debut) t[i++] = static_cast<std::int16_t>(p);
  return t;
}

struct CasSequence {
  const char* nom;
  std::string octets;
  TableOrdre attendu;
};

class LectureSequence : public ::testing::TestWithParam<CasSequence> {};

TEST_P(LectureSequence, PositionsDesLignes) { EXPECT_EQ(LitSequence(GetParam().octets), GetParam().attendu); }

// The cases show the reading rules. Only whole values from 1 to 24 are kept, so 25, -1 and 99999
// give 0. Quotes and spaces around a number are accepted, while "x" and "1.5" are not. An exponent
// that yields a whole number is read, so 1E1 gives 10, and LF line ends work as CRLF ones do.
INSTANTIATE_TEST_SUITE_P(
    Table, LectureSequence,
    ::testing::Values(
        CasSequence{"CommeEcrit", Sequence({2, 3, 1}), Table({2, 3, 1})},
        CasSequence{"Vide", "", Table({})},
        // Rows past the end of a short file stay unselected.
        CasSequence{"Courte", "4\r\n0\r\n1\r\n", Table({4, 0, 1})},
        CasSequence{"LigneVide", "3\r\n\r\n1\r\n", Table({3, 0, 1})},
        CasSequence{"HorsLimites", "25\r\n-1\r\n2\r\n99999\r\n", Table({0, 0, 2, 0})},
        // A position can stand on one row only: the first row keeps it.
        CasSequence{"Doublon", "2\r\n2\r\n1\r\n2\r\n", Table({2, 0, 1, 0})},
        CasSequence{"IllisibleOuDecimal", "x\r\n1.5\r\n\"3\"\r\n 4 \r\n", Table({0, 0, 3, 4})},
        CasSequence{"FinsDeLigneLF", "1\n2\n", Table({1, 2})},
        // Beyond any integer: unreadable, the row stays unselected.
        CasSequence{"HorsEntiers", "1e300\r\n-1e300\r\n2147483649\r\n2\r\n", Table({0, 0, 0, 2})},
        CasSequence{"Exposant", "3e0\r\n1E1\r\n", Table({3, 10})}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(FichiersOrdre, Octets) {
  EXPECT_EQ(OctetsSequence(Table({2, 3, 1})), Sequence({2, 3, 1}));
  // Only the first count entries are written, one cycle number per line, so a count of 0 gives an
  // empty file.
  EXPECT_EQ(OctetsOrdre(Table({9, 2, 5}), 3), "9\r\n2\r\n5\r\n");
  EXPECT_EQ(OctetsOrdre(Table({9, 2, 5}), 0), "");
}

TEST(FichiersOrdre, PositionLibre) {
  EXPECT_EQ(PositionLibre(Table({})), 1);
  // The result is the smallest position no row holds: with 1 and 3 taken it is 2, and with all 24
  // taken it is 25.
  EXPECT_EQ(PositionLibre(Table({1, 0, 3})), 2);
  TableOrdre pleine{};
  for (std::size_t i = 1; i <= 24; ++i) pleine[i] = static_cast<std::int16_t>(25 - i);
  EXPECT_EQ(PositionLibre(pleine), 25);
}

class Ordre : public ::testing::Test {
 protected:
  void SetUp() override {
    etat.projet.RepProjet = dossier.Chemin();
    etat.projet.FichierProjet = "ARBRE.QLR";
    etat.projet.FichierConfig = "TOUR.FCT";
  }
  // The cycle list as ListeCycles leaves it.
  void Liste(std::initializer_list<int> numeros) {
    int i = 0;
    // Rows start at 1 to match TableOrdre, and NbCyclesListe bounds which rows hold a cycle.
    for (int n : numeros) etat.liste.ListeNumCycle[static_cast<std::size_t>(++i)] = static_cast<std::int16_t>(n);
    etat.liste.NbCyclesListe = static_cast<std::int16_t>(i);
  }
  std::string Fichier(const std::string& nom) { return test::Lit(dossier / nom); }

  test::DossierTemporaire dossier;
  EtatPartage etat;
  test::HoteScripte hote;
};

TEST_F(Ordre, SelectionsDansLOrdreVoulu) {
  Liste({2, 5, 9});
  // Each selection takes the next free position, so rows picked in the order 3, 1, 2 get positions
  // 2, 3, 1.
  EXPECT_TRUE(SelectionneLigne(etat, 3));
  EXPECT_TRUE(SelectionneLigne(etat, 1));
  EXPECT_TRUE(SelectionneLigne(etat, 2));
  EXPECT_EQ(etat.OrdreLigne, Table({2, 3, 1}));
  // A selected row, or a row without a cycle, does not change.
  EXPECT_FALSE(SelectionneLigne(etat, 1));
  EXPECT_FALSE(SelectionneLigne(etat, 4));
  EXPECT_FALSE(DeselectionneLigne(etat, 4));
  EXPECT_EQ(TexteOrdre(etat, 1), "2");
  EXPECT_EQ(TexteOrdre(etat, 4), "");
  EXPECT_EQ(ValideOrdre(etat), 3);
  // Position 1 is row 3 (cycle 9), position 2 is row 1 (cycle 2) and position 3 is row 2 (cycle
  // 5), giving 9, 2, 5.
  EXPECT_EQ(etat.OrdreCycles, Table({9, 2, 5}));
  EXPECT_EQ(etat.projet.NbCyclesOrdre, 3);
}

TEST_F(Ordre, PositionLibereeReprise) {
  Liste({1, 2, 3, 4});
  for (int r : {1, 2, 3}) SelectionneLigne(etat, r);
  EXPECT_TRUE(DeselectionneLigne(etat, 2));
  EXPECT_EQ(TexteOrdre(etat, 2), "0");
  SelectionneLigne(etat, 4);
  // Deselecting row 2 frees position 2, which is the lowest free one and so goes to row 4, giving
  // 1, 0, 3, 2.
  EXPECT_EQ(etat.OrdreLigne, Table({1, 0, 3, 2}));
  DeselectionneTout(etat);
  EXPECT_EQ(etat.OrdreLigne, Table({}));
  EXPECT_EQ(etat.OrdreCycles, Table({}));
  EXPECT_EQ(ValideOrdre(etat), 0);
}

// A freed position left empty, and positions that SEQUENCE.ORD kept on rows the list no longer
// reaches: the chosen cycles keep their relative order, renumbered from 1, and no position points
// at a row without a cycle.
TEST_F(Ordre, ValidationRenumerote) {
  Liste({3, 4, 7, 8});
  etat.OrdreLigne = Table({5, 0, 2, 0, 1, 0, 3});
  // Rows 5 and 7 lie beyond the four listed cycles and are dropped. Of rows 1 and 3, row 3 had the
  // lower position, 2, so it becomes 1 and row 1 becomes 2, which orders cycle 7 before cycle 3.
  EXPECT_EQ(ValideOrdre(etat), 2);
  EXPECT_EQ(etat.OrdreLigne, Table({2, 0, 1}));
  EXPECT_EQ(etat.OrdreCycles, Table({7, 3}));
}

TEST_F(Ordre, OuvertureDepuisSequence) {
  test::Ecrit(dossier / "CYCLE2.DEF", "x");
  test::Ecrit(dossier / "CYCLE5.DEF", "x");
  test::Ecrit(dossier / "sequence.ord", "0\r\n1\r\n");
  // PrepareOrdre must clear this stale OrdreCycles, rebuild the list from the two .DEF files and
  // read the positions from the lowercase sequence.ord.
  etat.OrdreCycles = Table({4, 4, 4});
  PrepareOrdre(etat, hote);
  EXPECT_EQ(etat.liste.NbCyclesListe, 2);
  EXPECT_EQ(etat.OrdreLigne, Table({0, 1}));
  EXPECT_EQ(etat.OrdreCycles, Table({}));
  // Without the file every row starts at 0.
  std::filesystem::remove(dossier / "sequence.ord");
  etat.OrdreLigne = Table({1, 2});
  PrepareOrdre(etat, hote);
  EXPECT_EQ(etat.OrdreLigne, Table({}));
}

TEST_F(Ordre, EnregistrementDesTroisFichiers) {
  Liste({2, 5, 9});
  etat.OrdreLigne = Table({2, 3, 1});
  ASSERT_TRUE(EnregistreOrdre(etat, hote));
  EXPECT_EQ(Fichier("ARBRE.ORD"), "9\r\n2\r\n5\r\n");
  EXPECT_EQ(etat.FichierOrdre, dossier / "ARBRE.ORD");
  EXPECT_EQ(Fichier("SEQUENCE.ORD"), Sequence({2, 3, 1}));
  EXPECT_EQ(Fichier("ARBRE.QLR"), "2\r\n0,3,\"\",0,\"TOUR.FCT\",\"\"\r\n\"\",\"\",\"\",\"\",\"\",0\r\n0\r\n");
  EXPECT_TRUE(hote.messages.empty());
  // Nothing ordered: an empty order file and 24 zeros.
  DeselectionneTout(etat);
  ASSERT_TRUE(EnregistreOrdre(etat, hote));
  EXPECT_EQ(Fichier("ARBRE.ORD"), "");
  EXPECT_EQ(Fichier("SEQUENCE.ORD"), Sequence({}));
  EXPECT_EQ(etat.projet.NbCyclesOrdre, 0);
}

TEST_F(Ordre, FichierImpossibleAEcrire) {
  Liste({2, 5});
  etat.projet.NbCyclesOrdre = 7;
  etat.OrdreLigne = Table({1, 2});
  // A folder named SEQUENCE.ORD makes that write fail. The count kept at 7 and the absent
  // ARBRE.QLR show the project file is neither updated nor written after the failure.
  std::filesystem::create_directory(dossier / "SEQUENCE.ORD");
  EXPECT_FALSE(EnregistreOrdre(etat, hote));
  ASSERT_EQ(hote.messages.size(), 1u);
  EXPECT_EQ(hote.messages[0].titre, "Erreur");
  EXPECT_EQ(hote.messages[0].icone, Icone::Critique);
  EXPECT_NE(hote.messages[0].texte.find(dossier / "SEQUENCE.ORD"), std::string::npos);
  EXPECT_EQ(etat.projet.NbCyclesOrdre, 7);
  EXPECT_FALSE(std::filesystem::exists(dossier / "ARBRE.QLR"));
}

}  // namespace
}  // namespace quelor

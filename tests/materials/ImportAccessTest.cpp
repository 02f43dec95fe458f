/*
 * Tests the import of material records from an Access base. LitCsv parses strict CSV text into
 * rows, or refuses the whole text. FichesExportees maps an exported table with its header onto
 * FicheMateriau records by column name. EstBaseAccess recognises a base by the signature at the
 * start of the file. Each function is driven directly, on strings or on files written to a
 * temporary folder.
 */
#include <gtest/gtest.h>

#include "materials/ImportAccess.h"
#include "support/Dossier.h"

namespace quelor {
namespace {

using Lignes = std::vector<std::vector<std::string>>;

// An export as mdb-export writes it: a header, quoted texts, a doubled quote, a line break inside
// a field, empty fields.
TEST(ImportAccess, ExportLuEnEntier) {
  // Three records are expected. Field 1 of the third holds a line break taken from inside quotes,
  // and index 13 is the VcTaraudage column.
  const auto fiches = FichesExportees(test::Lit(test::Fixture("materials/export.csv")));
  ASSERT_TRUE(fiches);
  ASSERT_EQ(fiches->size(), 3u);
  EXPECT_EQ((*fiches)[0], (FicheMateriau{"ACIER", "XC 38", "180", "0.3", "220", "0.1", "60", "0.05", "40", "0.04", "25",
                                         "0.08", "70", "8"}));
  // Fields left empty in the export stay empty strings rather than becoming zero, and the doubled
  // quote in the designation comes back as a single one.
  EXPECT_EQ((*fiches)[1], (FicheMateriau{"INOX", "304 \"L\"", "95", "0.25", "", "", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ((*fiches)[2][1], "Ft 25\ngrise, lamellaire");
  EXPECT_EQ((*fiches)[2][13], "6");
}

TEST(ImportAccess, LectureStricte) {
  struct Cas {
    const char* nom;
    const char* texte;
    std::optional<Lignes> attendu;
  };
  // Each case gives the expected rows, or nullopt where the parser must refuse the whole text.
  // Empty text gives zero rows, not a refusal. CR LF inside quotes is kept as is, while a lone CR
  // outside quotes is refused.
  const Cas cas[] = {
      {"vide", "", Lignes{}},
      {"CR LF et LF", "a,b\r\nc,d\n", Lignes{{"a", "b"}, {"c", "d"}}},
      {"sans fin de ligne", "a,\"b\"", Lignes{{"a", "b"}}},
      {"champs vides", ",,\n", Lignes{{"", "", ""}}},
      {"dernier champ vide sans fin de ligne", "a,", Lignes{{"a", ""}}},
      {"guillemets doublés et CR LF cité", "\"x\"\"y\",\"1\r\n2\"\n", Lignes{{"x\"y", "1\r\n2"}}},
      {"guillemet non fermé", "\"abc,d\n", std::nullopt},
      {"guillemet dans un champ nu", "ab\"c,d\n", std::nullopt},
      {"texte après le guillemet fermant", "\"ab\"c,d\n", std::nullopt},
      {"CR seul", "a,b\rc,d\n", std::nullopt},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(LitCsv(c.texte), c.attendu);
  }
}

TEST(ImportAccess, ColonnesParLeurNomEtTailles) {
  const std::string tete =
      "\"VcTaraudage\",TYPE,designation,VcEbauche,fEbauche,VcFinition,fFinition,VcOPmanu,fOPmanu,VcPointage,"
      "fPointage,VcPercage,fPercage,VcFiletage,Remarque\n";
  // The header gives the columns in another order and case, one of them quoted, plus an unmapped
  // Remarque column. The 170-character designation comes back cut to 150, and VcTaraudage lands at
  // index 13 whatever its place.
  const auto fiches =
      FichesExportees(tete + "8,LAITON," + std::string(170, 'd') + ",250,,,,,,,,,,," + std::string(80, '9') + "\n");
  ASSERT_TRUE(fiches);
  ASSERT_EQ(fiches->size(), 1u);
  EXPECT_EQ((*fiches)[0][0], "LAITON");
  EXPECT_EQ((*fiches)[0][1], std::string(150, 'd'));
  EXPECT_EQ((*fiches)[0][2], "250");
  EXPECT_EQ((*fiches)[0][13], "8");
  // A column missing, a record short of a field, or a text that is no CSV: nothing is imported.
  EXPECT_FALSE(FichesExportees("Type,Designation\nA,B\n"));
  // The record has two fields against fifteen in the header.
  EXPECT_FALSE(FichesExportees(tete + "8,LAITON\n"));
  // An unclosed quote makes the CSV itself unreadable.
  EXPECT_FALSE(FichesExportees(tete + "\"8\n"));
  // Unlike LitCsv, which reads empty text as zero rows, an export with no header is refused.
  EXPECT_FALSE(FichesExportees(""));
}

// An export in the Windows code page rather than UTF-8 keeps its accents.
TEST(ImportAccess, ExportEnCp1252) {
  const std::string tete =
      "Type,Designation,VcEbauche,fEbauche,VcFinition,fFinition,VcOPmanu,fOPmanu,VcPointage,fPointage,VcPercage,"
      "fPercage,VcFiletage,VcTaraudage\n";
  // The byte \xE9 is not valid UTF-8; it is read in the Windows code page and comes back as é in
  // UTF-8.
  const auto fiches = FichesExportees(tete + "\"ACIER\",\"tremp\xE9\",,,,,,,,,,,,\n");
  ASSERT_TRUE(fiches);
  EXPECT_EQ((*fiches)[0][1], "trempé");
}

TEST(ImportAccess, SignatureAccess) {
  test::DossierTemporaire dossier;
  // A base starts with these four bytes and then the engine name. The extension may be in any
  // case, and a file cut short inside the signature is refused like a foreign format or a missing
  // file.
  const std::string debut("\x00\x01\x00\x00", 4);
  test::Ecrit(dossier / "jet.mdb", debut + "Standard Jet DB" + std::string(100, '\0'));
  test::Ecrit(dossier / "ace.ADB", debut + "Standard ACE DB" + std::string(100, '\0'));
  test::Ecrit(dossier / "sqlite.adb", "SQLite format 3" + std::string(100, '\0'));
  test::Ecrit(dossier / "court.adb", debut + "Standard Jet");
  EXPECT_TRUE(EstBaseAccess(dossier / "jet.mdb"));
  EXPECT_TRUE(EstBaseAccess(dossier / "ace.ADB"));
  EXPECT_FALSE(EstBaseAccess(dossier / "sqlite.adb"));
  EXPECT_FALSE(EstBaseAccess(dossier / "court.adb"));
  EXPECT_FALSE(EstBaseAccess(dossier / "absent.mdb"));
}

}  // namespace
}  // namespace quelor

/*
 * Tests the SQLite material table. CreeBaseMateriaux writes a new base file, with optional
 * starting records. TableMateriaux::Ouvre opens an existing base and serves its records by index,
 * and Ajoute, Modifie, Supprime and Relit write back to the file or reload from it. The Sql helper
 * changes files through a separate connection, standing for another program or user working on the
 * same file.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "materials/TableMateriaux.h"
#include "support/Dossier.h"

namespace quelor {
namespace {

// Sets only Type, Designation and VcEbauche; every other field stays an empty string from the
// value-initialised record.
FicheMateriau Fiche(const std::string& type, const std::string& designation, const std::string& vc = "") {
  FicheMateriau f{};
  f[0] = type;
  f[1] = designation;
  f[2] = vc;
  return f;
}

// Runs SQL on a file as another program would.
void Sql(const std::string& chemin, const char* sql) {
  // sqlite3_open creates the file when it is absent, which is how the foreign bases below are
  // made.
  sqlite3* base = nullptr;
  ASSERT_EQ(sqlite3_open(chemin.c_str(), &base), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(base, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(base);
  sqlite3_close(base);
}

class BaseMateriaux : public ::testing::Test {
 protected:
  // Each test gets its own folder, so the same file names can be used from test to test.
  test::DossierTemporaire dossier;
};

TEST_F(BaseMateriaux, CreeeVideOuverteModifieeDansLOrdreDesAjouts) {
  const std::string chemin = dossier / "Nouveau.adb";
  ASSERT_TRUE(CreeBaseMateriaux(chemin));
  auto t = TableMateriaux::Ouvre(chemin);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Nombre(), 0);
  ASSERT_TRUE(t->Ajoute(Fiche("INOX", "304", "95")));
  ASSERT_TRUE(t->Ajoute(Fiche("ACIER", "XC 38", "180")));
  ASSERT_TRUE(t->Ajoute(Fiche("ACIER", "XC 38", "200")));  // equal records are both kept
  ASSERT_TRUE(t->Modifie(0, Fiche("INOX", "316L", "90")));
  // Before this call the indices are 0 INOX 316L, 1 ACIER 180 and 2 ACIER 200. Deleting index 1
  // shifts the 200 copy down to 1, and ALU is then appended at 2.
  ASSERT_TRUE(t->Supprime(1));
  ASSERT_TRUE(t->Ajoute(Fiche("ALU", "2017", "")));
  // Closing the table first makes the second Ouvre read the records back from the file.
  t.reset();

  auto relue = TableMateriaux::Ouvre(chemin);
  ASSERT_TRUE(relue);
  ASSERT_EQ(relue->Nombre(), 3);
  EXPECT_EQ(relue->Fiche(0), Fiche("INOX", "316L", "90"));
  EXPECT_EQ(relue->Fiche(1), Fiche("ACIER", "XC 38", "200"));
  EXPECT_EQ(relue->Fiche(2), Fiche("ALU", "2017"));  // added after a deletion, still last
}

// Values are parameters: quotes and SQL text are stored as typed, and the table survives them.
TEST_F(BaseMateriaux, TextesStockesTelsQuels) {
  const std::string chemin = dossier / "b.adb";
  ASSERT_TRUE(CreeBaseMateriaux(chemin));
  auto t = TableMateriaux::Ouvre(chemin);
  ASSERT_TRUE(t);
  // The Type holds text that would end an SQL statement if pasted into one. Storing and rereading
  // it intact shows the values are bound as parameters.
  const FicheMateriau f = Fiche("X'); DROP TABLE Materiaux; --", "l'acier \"dur\", trempé");
  ASSERT_TRUE(t->Ajoute(f));
  // Relit reloads from the file, so the comparison checks what was stored rather than the copy
  // held in memory.
  ASSERT_TRUE(t->Relit());
  ASSERT_EQ(t->Nombre(), 1);
  EXPECT_EQ(t->Fiche(0), f);
}

TEST_F(BaseMateriaux, TextesCoupesALaTailleDeLeurColonne) {
  const std::string chemin = dossier / "b.adb";
  // Creation cuts each text to its column size in characters. "é" plus 200 x becomes é plus 149 x,
  // 150 characters but 151 bytes in UTF-8, and 60 nines become 50.
  ASSERT_TRUE(
      CreeBaseMateriaux(chemin, {Fiche(std::string(160, 'e'), "é" + std::string(200, 'x'), std::string(60, '9'))}));
  auto t = TableMateriaux::Ouvre(chemin);
  ASSERT_TRUE(t);
  ASSERT_EQ(t->Nombre(), 1);
  EXPECT_EQ(t->Fiche(0)[0], std::string(150, 'e'));
  EXPECT_EQ(t->Fiche(0)[1], "é" + std::string(149, 'x'));  // characters, not bytes
  EXPECT_EQ(t->Fiche(0)[2], std::string(50, '9'));
}

TEST_F(BaseMateriaux, SchemaDeLaBaseCreee) {
  const std::string chemin = dossier / "b.adb";
  ASSERT_TRUE(CreeBaseMateriaux(chemin));
  sqlite3* base = nullptr;
  ASSERT_EQ(sqlite3_open_v2(chemin.c_str(), &base, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* r = nullptr;
  // table_info gives one row per column, in declaration order, with the name in column 1 and the
  // declared type in column 2.
  ASSERT_EQ(sqlite3_prepare_v2(base, "PRAGMA table_info(Materiaux)", -1, &r, nullptr), SQLITE_OK);
  std::vector<std::string> colonnes;
  while (sqlite3_step(r) == SQLITE_ROW)
    colonnes.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(r, 1))) + " " +
                       reinterpret_cast<const char*>(sqlite3_column_text(r, 2)));
  sqlite3_finalize(r);
  sqlite3_close(base);
  EXPECT_EQ(colonnes,
            (std::vector<std::string>{"Type VARCHAR(150)", "Designation VARCHAR(150)", "VcEbauche VARCHAR(50)",
                                      "fEbauche VARCHAR(50)", "VcFinition VARCHAR(50)", "fFinition VARCHAR(50)",
                                      "VcOPmanu VARCHAR(50)", "fOPmanu VARCHAR(50)", "VcPointage VARCHAR(50)",
                                      "fPointage VARCHAR(50)", "VcPercage VARCHAR(50)", "fPercage VARCHAR(50)",
                                      "VcFiletage VARCHAR(50)", "VcTaraudage VARCHAR(50)"}));
}

TEST_F(BaseMateriaux, CreationRefuseUnFichierExistantEtNeLaissePasDeTemporaire) {
  const std::string chemin = dossier / "b.adb";
  // An existing file must be refused and left unchanged, with a reason filled in.
  test::Ecrit(chemin, "gardé");
  std::string erreur;
  EXPECT_FALSE(CreeBaseMateriaux(chemin, {}, &erreur));
  EXPECT_FALSE(erreur.empty());
  EXPECT_EQ(test::Lit(chemin), "gardé");
  // A missing parent folder fails as well.
  EXPECT_FALSE(CreeBaseMateriaux(dossier / "absent/b.adb", {}, &erreur));
  int fichiers = 0;
  // After both failures only the original file remains, so neither attempt left a temporary file
  // behind.
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dossier.Chemin())) ++fichiers;
  EXPECT_EQ(fichiers, 1);
}

// What is no base of ours is refused without being touched; a missing file is never created.
TEST_F(BaseMateriaux, OuvertureRefusee) {
  const std::string texte = dossier / "texte.adb";
  test::Ecrit(texte, "Ceci n'est pas une base.\r\n");
  const std::string vide = dossier / "vide.adb";
  test::Ecrit(vide, "");
  const std::string autreTable = dossier / "autre.adb";
  Sql(autreTable, "CREATE TABLE Clients (Nom TEXT)");
  // This table lacks only the last column, VcTaraudage.
  const std::string colonneManquante = dossier / "incomplete.adb";
  Sql(colonneManquante,
      "CREATE TABLE Materiaux (Type TEXT, Designation TEXT, VcEbauche TEXT, fEbauche TEXT, VcFinition TEXT,"
      " fFinition TEXT, VcOPmanu TEXT, fOPmanu TEXT, VcPointage TEXT, fPointage TEXT, VcPercage TEXT,"
      " fPercage TEXT, VcFiletage TEXT)");
  for (const std::string& chemin : {texte, vide, autreTable, colonneManquante}) {
    SCOPED_TRACE(chemin);
    // Each file is read before and after, so a refusal that wrote anything to the file would show.
    const std::string avant = test::Lit(chemin);
    EXPECT_FALSE(TableMateriaux::Ouvre(chemin));
    EXPECT_EQ(test::Lit(chemin), avant);
  }
  // Unlike the sqlite3_open in Sql, opening a missing path must not create it.
  EXPECT_FALSE(TableMateriaux::Ouvre(dossier / "absente.adb"));
  EXPECT_FALSE(std::filesystem::exists(dossier / "absente.adb"));
}

// A table written by another program, its columns in another order and case, is read by name.
TEST_F(BaseMateriaux, ColonnesLuesParLeurNom) {
  const std::string chemin = dossier / "autre.adb";
  // The table and columns differ in case and order and carry an extra column. VcEbauche is
  // inserted as the integer 250 and must come back as the text "250".
  Sql(chemin,
      "CREATE TABLE materiaux (vctaraudage TEXT, TYPE TEXT, Designation TEXT, VcEbauche TEXT, fEbauche TEXT,"
      " VcFinition TEXT, fFinition TEXT, VcOPmanu TEXT, fOPmanu TEXT, VcPointage TEXT, fPointage TEXT,"
      " VcPercage TEXT, fPercage TEXT, VcFiletage TEXT, Remarque TEXT);"
      "INSERT INTO materiaux (vctaraudage, TYPE, Designation, VcEbauche) VALUES ('8', 'LAITON', 'CuZn39', 250)");
  auto t = TableMateriaux::Ouvre(chemin);
  ASSERT_TRUE(t);
  ASSERT_EQ(t->Nombre(), 1);
  EXPECT_EQ(t->Fiche(0)[0], "LAITON");
  EXPECT_EQ(t->Fiche(0)[2], "250");
  EXPECT_EQ(t->Fiche(0)[13], "8");
}

// A record deleted by another user meanwhile: the change is refused with a reason.
TEST_F(BaseMateriaux, ModificationDUneFicheDisparue) {
  const std::string chemin = dossier / "b.adb";
  ASSERT_TRUE(CreeBaseMateriaux(chemin, {Fiche("A", "1")}));
  auto t = TableMateriaux::Ouvre(chemin);
  ASSERT_TRUE(t);
  // The table still holds the record in memory, but the row is gone from the file. Modifie(0) must
  // then fail and explain why through Erreur.
  Sql(chemin, "DELETE FROM Materiaux");
  EXPECT_FALSE(t->Modifie(0, Fiche("A", "2")));
  EXPECT_FALSE(t->Erreur().empty());
}

}  // namespace
}  // namespace quelor

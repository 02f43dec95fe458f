/*
 * Keeps a materials base in step with a list in memory, each record's texts held with the SQLite
 * rowid that every update and delete targets. Reads replace the list only once the whole query has
 * run. Writes change it only after the engine has done the statement, so a failed call leaves the
 * list as it was. Statements are built from the column list of ChampsMateriau with numbered
 * parameters.
 */
#include "materials/TableMateriaux.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <system_error>

#include "base/Cp1252.h"
#include "base/Procedures.h"

namespace fs = std::filesystem;

namespace quelor {
namespace {

// A prepared statement, finalised on every path.
class Requete {
 public:
  // On a failed prepare the handle is left null, so the object tests false and the caller reads
  // the engine's message itself.
  Requete(sqlite3* base, const std::string& sql) {
    if (sqlite3_prepare_v2(base, sql.c_str(), -1, &r_, nullptr) != SQLITE_OK) r_ = nullptr;
  }
  ~Requete() { sqlite3_finalize(r_); }
  Requete(const Requete&) = delete;
  Requete& operator=(const Requete&) = delete;
  explicit operator bool() const { return r_ != nullptr; }
  sqlite3_stmt* operator*() const { return r_; }

  // The fourteen texts from parameter 1 on; an empty text is stored as no value.
  bool LieFiche(const FicheMateriau& fiche) {
    for (int i = 0; i < kNbChampsMateriau; ++i) {
      const std::string& t = fiche[static_cast<std::size_t>(i)];
      // Empty texts go in as NULL and Relit reads NULL back as empty, so both are the same record.
      // SQLITE_TRANSIENT makes the engine copy the bytes during the call.
      const int rc = t.empty() ? sqlite3_bind_null(r_, i + 1)
                               : sqlite3_bind_text(r_, i + 1, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
      if (rc != SQLITE_OK) return false;
    }
    return true;
  }

 private:
  sqlite3_stmt* r_ = nullptr;
};

std::string Colonnes() {
  std::string c;
  for (const ChampMateriau& champ : ChampsMateriau()) {
    if (!c.empty()) c += ", ";
    c += '"';
    c += champ.nom;
    c += '"';
  }
  return c;
}

// Parametres(1) gives "?1, ?2, ..., ?14", matching LieFiche, which binds from 1.
std::string Parametres(int debut) {
  std::string p;
  for (int i = 0; i < kNbChampsMateriau; ++i) p += (i ? ", ?" : "?") + std::to_string(debut + i);
  return p;
}

// The one table, its columns in order with their sizes.
std::string SchemaMateriaux() {
  std::string sql = "CREATE TABLE \"Materiaux\" (";
  bool premier = true;
  for (const ChampMateriau& champ : ChampsMateriau()) {
    if (!premier) sql += ", ";
    premier = false;
    sql += '"';
    sql += champ.nom;
    // SQLite does not enforce the VARCHAR size; CoupeFiche before each write is what keeps texts
    // within it.
    sql += "\" VARCHAR(" + std::to_string(champ.taille) + ")";
  }
  return sql + ")";
}

bool ColonnesPresentes(sqlite3* base) {
  // A missing table gives no rows, hence no names, and fails below; extra columns are accepted.
  // Names are compared lowered.
  Requete r(base, "PRAGMA table_info(\"Materiaux\")");
  if (!r) return false;
  std::set<std::string> noms;
  int rc;
  while ((rc = sqlite3_step(*r)) == SQLITE_ROW) {
    const auto* nom = reinterpret_cast<const char*>(sqlite3_column_text(*r, 1));
    if (nom) noms.insert(Minuscules(nom));
  }
  if (rc != SQLITE_DONE) return false;
  for (const ChampMateriau& champ : ChampsMateriau())
    if (!noms.count(Minuscules(champ.nom))) return false;
  return true;
}

bool Execute(sqlite3* base, const char* sql) { return sqlite3_exec(base, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

}  // namespace

TableMateriaux::~TableMateriaux() { sqlite3_close_v2(base_); }

std::unique_ptr<TableMateriaux> TableMateriaux::Ouvre(const std::string& chemin) {
  std::error_code ec;
  if (!fs::is_regular_file(fs::path(chemin), ec)) return nullptr;
  sqlite3* base = nullptr;
  if (sqlite3_open_v2(chemin.c_str(), &base, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    // The engine may hand back a handle even when opening fails; it is closed here.
    sqlite3_close_v2(base);
    return nullptr;
  }
  // Built before the checks so that its destructor closes the handle when one of them returns
  // nothing.
  std::unique_ptr<TableMateriaux> table(new TableMateriaux(base));
  // Another user may hold the base for a moment.
  sqlite3_busy_timeout(base, 2000);
  if (!ColonnesPresentes(base) || !table->Relit()) return nullptr;
  return table;
}

bool TableMateriaux::Echec() {
  erreur_ = sqlite3_errmsg(base_);
  return false;
}

bool TableMateriaux::Relit() {
  // Column 0 is the rowid, so field i is read from column i + 1.
  Requete r(base_, "SELECT rowid, " + Colonnes() + " FROM \"Materiaux\" ORDER BY rowid");
  if (!r) return Echec();
  std::vector<std::pair<long long, FicheMateriau>> lues;
  int rc;
  while ((rc = sqlite3_step(*r)) == SQLITE_ROW) {
    FicheMateriau f;
    for (int i = 0; i < kNbChampsMateriau; ++i) {
      const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(*r, i + 1));
      if (t) f[static_cast<std::size_t>(i)] = t;
    }
    lues.emplace_back(sqlite3_column_int64(*r, 0), std::move(f));
  }
  if (rc != SQLITE_DONE) return Echec();
  fiches_ = std::move(lues);
  return true;
}

bool TableMateriaux::Ajoute(const FicheMateriau& fiche) {
  const FicheMateriau f = CoupeFiche(fiche);
  Requete r(base_, "INSERT INTO \"Materiaux\" (" + Colonnes() + ") VALUES (" + Parametres(1) + ")");
  if (!r || !r.LieFiche(f) || sqlite3_step(*r) != SQLITE_DONE) return Echec();
  // The new record takes the rowid the engine gave it and goes last in memory.
  fiches_.emplace_back(sqlite3_last_insert_rowid(base_), f);
  return true;
}

bool TableMateriaux::Modifie(int i, const FicheMateriau& fiche) {
  // at() throws for an index outside the list. The bound reference is assigned only at the end,
  // once the row is written.
  auto& [rowid, texte] = fiches_.at(static_cast<std::size_t>(i));
  const FicheMateriau f = CoupeFiche(fiche);
  std::string sql = "UPDATE \"Materiaux\" SET ";
  for (int k = 0; k < kNbChampsMateriau; ++k)
    sql += std::string(k ? ", \"" : "\"") + ChampsMateriau()[static_cast<std::size_t>(k)].nom + "\" = ?" +
           std::to_string(k + 1);
  sql += " WHERE rowid = ?" + std::to_string(kNbChampsMateriau + 1);
  Requete r(base_, sql);
  if (!r || !r.LieFiche(f) || sqlite3_bind_int64(*r, kNbChampsMateriau + 1, rowid) != SQLITE_OK ||
      sqlite3_step(*r) != SQLITE_DONE)
    return Echec();
  // No row changed means that rowid is gone from the base; the list keeps its old texts until the
  // next Relit.
  if (sqlite3_changes(base_) != 1) {
    erreur_ = "La fiche n'existe plus dans la base.";
    return false;
  }
  texte = f;
  return true;
}

bool TableMateriaux::Supprime(int i) {
  const long long rowid = fiches_.at(static_cast<std::size_t>(i)).first;
  Requete r(base_, "DELETE FROM \"Materiaux\" WHERE rowid = ?1");
  if (!r || sqlite3_bind_int64(*r, 1, rowid) != SQLITE_OK || sqlite3_step(*r) != SQLITE_DONE) return Echec();
  // Later records shift down by one, so index i now names the record that followed.
  fiches_.erase(fiches_.begin() + i);
  return true;
}

bool CreeBaseMateriaux(const std::string& chemin, const std::vector<FicheMateriau>& fiches, std::string* erreur) {
  const auto echec = [erreur](const std::string& pourquoi) {
    if (erreur) *erreur = pourquoi;
    return false;
  };
  std::error_code ec;
  // Checked first so that no temporary file is built for a path already taken; the link below
  // checks again.
  if (fs::exists(fs::path(chemin), ec)) return echec("le fichier existe");
  std::random_device alea;
  // The temporary sits in the target's folder, a dot, the name, ".tmp" and a number below
  // 1,000,000, so the link or rename stays within one file system.
  const std::string temporaire = DossierDe(chemin) + "." + NomDe(chemin) + ".tmp" + std::to_string(alea() % 1000000);
  const auto efface = [&temporaire] {
    std::error_code e;
    fs::remove(fs::path(temporaire), e);
    // The journal SQLite may leave beside the file goes too.
    fs::remove(fs::path(temporaire + "-journal"), e);
  };
  sqlite3* base = nullptr;
  if (sqlite3_open_v2(temporaire.c_str(), &base, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    const std::string pourquoi = base ? sqlite3_errmsg(base) : "base impossible à créer";
    sqlite3_close_v2(base);
    efface();
    return echec(pourquoi);
  }
  bool ok = Execute(base, "BEGIN") && Execute(base, SchemaMateriaux().c_str());
  {
    // The statement lives in this block so that it is finalised before sqlite3_close, which
    // refuses to close while a statement remains.
    Requete r(base, "INSERT INTO \"Materiaux\" (" + Colonnes() + ") VALUES (" + Parametres(1) + ")");
    ok = ok && r;
    for (const FicheMateriau& f : fiches) {
      if (!ok) break;
      // Resetting after each step lets the one prepared insert run again; all fourteen parameters
      // are bound anew each time.
      ok = r.LieFiche(CoupeFiche(f)) && sqlite3_step(*r) == SQLITE_DONE && sqlite3_reset(*r) == SQLITE_OK;
    }
  }
  ok = ok && Execute(base, "COMMIT");
  const std::string pourquoi = ok ? std::string() : sqlite3_errmsg(base);
  if (sqlite3_close(base) != SQLITE_OK) {
    sqlite3_close_v2(base);
    ok = false;
  }
  if (!ok) {
    efface();
    return echec(pourquoi.empty() ? "base impossible à fermer" : pourquoi);
  }
  // A link does not replace a file that appeared meanwhile, as a rename would.
  if (::link(temporaire.c_str(), chemin.c_str()) == 0) {
    // Both names now lead to the file; dropping the temporary one leaves only the target.
    efface();
    return true;
  }
  if (errno == EEXIST || fs::exists(fs::path(chemin), ec)) {
    efface();
    return echec("le fichier existe");
  }
  // Some file systems have no links.
  if (std::rename(temporaire.c_str(), chemin.c_str()) != 0) {
    const std::string cause = std::strerror(errno);
    efface();
    return echec(cause);
  }
  return true;
}

}  // namespace quelor

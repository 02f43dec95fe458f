#pragma once
// A materials base: an SQLite file holding the one table `Materiaux` of fourteen text columns. The
// records keep the order they were added in; every value reaches the engine as a bound parameter.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "modele/FicheMateriau.h"

struct sqlite3;

namespace quelor {

class TableMateriaux {
 public:
  ~TableMateriaux();
  TableMateriaux(const TableMateriaux&) = delete;
  TableMateriaux& operator=(const TableMateriaux&) = delete;

  // Opens an existing base, shared and read-write, and reads its records. Nothing when the file is
  // missing, is no base, or lacks the table `Materiaux` or one of its columns. Never creates a file.
  static std::unique_ptr<TableMateriaux> Ouvre(const std::string& chemin);

  int Nombre() const { return static_cast<int>(fiches_.size()); }
  const FicheMateriau& Fiche(int i) const { return fiches_.at(static_cast<std::size_t>(i)).second; }

  // Each gives false with the engine's text in Erreur() when it fails; the records in memory stay
  // those of the base. Texts are cut to their columns' sizes.
  bool Relit();
  bool Ajoute(const FicheMateriau& fiche);  // becomes the last record
  bool Modifie(int i, const FicheMateriau& fiche);
  bool Supprime(int i);
  const std::string& Erreur() const { return erreur_; }

 private:
  explicit TableMateriaux(sqlite3* base) : base_(base) {}
  bool Echec();

  sqlite3* base_;
  std::vector<std::pair<long long, FicheMateriau>> fiches_;  // rowid and texts, in record order
  std::string erreur_;
};

// Makes a new base at that path: the table `Materiaux` with its fourteen columns in order, then
// these records. Built whole in a temporary file of the same folder and put in place only when
// complete; false (with the reason) when the path exists or cannot be written.
bool CreeBaseMateriaux(const std::string& chemin, const std::vector<FicheMateriau>& fiches = {},
                       std::string* erreur = nullptr);

}  // namespace quelor

#pragma once
// Bases of the older Access format: recognised by their header and imported from the CSV text that
// mdbtools' `mdb-export` writes of their table `Materiaux`.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modele/FicheMateriau.h"

namespace quelor {

// True when bytes 4 to 18 of the file read "Standard Jet DB" or "Standard ACE DB". Only reads.
bool EstBaseAccess(const std::string& chemin);

// A CSV text read strictly: fields separated by ",", a field in double quotes may hold commas, line
// breaks and doubled quotes; records end with LF or CR LF. Nothing when a quote is out of place, a
// quoted field is not closed, or a bare CR ends a line.
std::optional<std::vector<std::vector<std::string>>> LitCsv(std::string_view texte);

// The records of an export of table `Materiaux`, in order: its header names the columns (in any
// order and case), each record gives the fourteen fields, cut to their sizes. Nothing when a column
// is missing or a record has another number of fields. Text that is not UTF-8 is read as cp1252.
std::optional<std::vector<FicheMateriau>> FichesExportees(std::string_view sortie);

}  // namespace quelor

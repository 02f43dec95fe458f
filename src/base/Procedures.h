#pragma once
// Small procedures every subsystem calls.
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace quelor {

// The platform's folder separator; the program's "backslash".
inline constexpr char kSeparateur = '/';

// The path, ending with the separator.
std::string AjouteBackslash(std::string_view chemin);

// True when an ordinary file of that path exists, its name written in any case.
bool FichierExiste(const std::string& chemin);

// The path of that file as it stands on disk: the exact name first, else the one name of the
// folder that differs only in case.
std::optional<std::string> TrouveFichier(const std::string& chemin);

// The path a writer must replace: the existing file of that name in any case, else the path itself.
std::string CheminEcriture(const std::string& chemin);

// Folder and name of a path ("/a/b/C.FCT" gives "/a/b/" and "C.FCT").
std::string DossierDe(std::string_view chemin);
std::string NomDe(std::string_view chemin);

// True when a name given by the user (project, machine configuration, program) holds a character
// such names refuse: the program's forbidden characters, the double quote, control characters and
// what cp1252 cannot hold.
bool NomInterdit(std::string_view nom);

// Today's date as dd.mm.yyyy.
std::string DateJour();
std::string DateJour(const std::tm& date);

// The text without blanks at either end.
std::string Trim(std::string_view t);
std::string TrimGauche(std::string_view t);

}  // namespace quelor

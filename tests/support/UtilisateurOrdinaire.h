#pragma once
// Tests of file permissions as a user they bind: root writes any file whatever its mode.
#include <functional>
#include <optional>
#include <string>

namespace quelor::test {

// Runs `essai` as a user that file permissions bind and gives back the text it returns: in this
// process when it runs as such a user, else in a child process that has given up root for
// "nobody", after `dossier` (the test's scratch folder) was opened to everyone. `essai` makes no
// assertion of its own; nothing when no such user can be had.
std::optional<std::string> CommeUtilisateurOrdinaire(const std::string& dossier,
                                                     const std::function<std::string()>& essai);

}  // namespace quelor::test

#pragma once
// What a command needs of the shared state before it runs: an open project, a machine
// configuration, a generated program.
#include <string_view>

namespace quelor {

struct EtatPartage;
class Hote;

// P: a project is open; M: it has a machine configuration; G: its program has been generated.
enum class Garde : char { P = 'P', M = 'M', G = 'G' };

// True when the guard passes; otherwise its message box ("Erreur", exclamation, OK).
bool GardePasse(Garde garde, const EtatPartage& etat, Hote& hote);
// The guards of a text such as "PM", in order; stops at the first that fails.
bool GardesPassent(std::string_view gardes, const EtatPartage& etat, Hote& hote);

}  // namespace quelor

#pragma once
// The cycle files CYCLE<n>.DEF (common part) and CYCLE<n>.CYC (type part), and the cycle list.
#include <cstdint>
#include <string>

namespace quelor {

struct EtatPartage;
struct CycleCourant;
class Hote;

// `RepProjet` & "CYCLE" & n & extension (".DEF", ".CYC", ".PTF", ".PTB").
std::string CheminCycle(const EtatPartage& etat, int n, const std::string& extension);
std::string CheminCycle(const std::string& repProjet, int n, const std::string& extension);

// True for the types whose type part has a .CYC file.
bool TypeAvecCYC(int type);

// Loads CYCLE<n>.DEF and, by its type, CYCLE<n>.CYC into `CycleCourant`. Does nothing while
// `Abandon` is 1. A missing .CYC of types 1 to 6, 9 and 10 raises `ErreurCycle` and `Annulation`;
// any other read failure raises `Annulation` and `ErreurCycle`. A field that a failing file does
// not give takes a new cycle's value; a type without a .CYC keeps the type fields it had.
// `NumCycle` is n after the load. Returns true when the cycle loaded completely.
bool ChargeCycle(EtatPartage& etat, Hote& hote, std::int16_t n);

// The same reading into a record of its own, for callers without the shared state (generation):
// the files of cycle n in that folder, read into `c` (a field the type's file does not carry keeps
// its value), with the same boxes. `chemin` receives the last file tried. True when complete.
bool LitCycle(const std::string& repProjet, std::int16_t n, CycleCourant& c, Hote& hote,
              std::string* chemin = nullptr);

// Writes CYCLE<NumCycle>.DEF from the current cycle; a failure is reported.
bool SauveCycleDEF(EtatPartage& etat, Hote& hote);

// Writes CYCLE<NumCycle>.CYC in the layout of `type`; nothing for a type without one.
bool SauveCycleCYC(EtatPartage& etat, Hote& hote, std::int16_t type);

// Fills the cycle list from the .DEF files of the project folder, in number order; the current
// cycle holds the common part of the last one listed.
void ListeCycles(EtatPartage& etat, Hote& hote);
// A designation as the cycle list holds it: its first 37 characters, blank-filled.
std::string DesignationListee(const std::string& designation);

// The bytes of the two files for a cycle, and their readers (throw ErreurLecture).
std::string TexteCycleDEF(const CycleCourant& c);
std::string TexteCycleCYC(const CycleCourant& c, int type);
void LitCycleDEF(const std::string& octets, CycleCourant& c);
void LitCycleCYC(const std::string& octets, CycleCourant& c, int type);

}  // namespace quelor

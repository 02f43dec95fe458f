#pragma once
// The machining order without its window: the position each row of the order grid holds, the
// selections that change it, and the files NAME.ORD (cycle numbers in machining order) and
// SEQUENCE.ORD (the position of each row, for the next opening).
#include <array>
#include <cstdint>
#include <string>

namespace quelor {

struct EtatPartage;
class Hote;

// Rows 1 to 24 of the grid (`OrdreLigne`), or positions 1 to 24 (`OrdreCycles`); 0 and 25 unused.
using TableOrdre = std::array<std::int16_t, 26>;

// SEQUENCE.ORD read tolerantly: row i takes the i-th item; a missing or unreadable item, a
// position outside 0..24 or one that an earlier row already holds counts as 0.
TableOrdre LitSequence(const std::string& octets);

// The 24 lines of SEQUENCE.ORD, and the n lines of NAME.ORD (positions 1..n of `OrdreCycles`).
std::string OctetsSequence(const TableOrdre& ordreLigne);
std::string OctetsOrdre(const TableOrdre& ordreCycles, int n);

// `RepProjet` & the project name without its extension & ".ORD", and `RepProjet` & "SEQUENCE.ORD".
std::string CheminOrdre(const EtatPartage& etat);
std::string CheminSequence(const EtatPartage& etat);

// The opening of the order grid: both arrays cleared, the rows' positions from SEQUENCE.ORD when
// it exists, the cycles of the project folder listed.
void PrepareOrdre(EtatPartage& etat, Hote& hote);

// Rows 1..NbCyclesListe show a cycle; the others stay empty.
bool LigneAvecCycle(const EtatPartage& etat, int ligne);
// The text of the row's "Ordre" cell: its position ("0": not selected), empty without a cycle.
std::string TexteOrdre(const EtatPartage& etat, int ligne);

// The smallest position from 1 that no row 1..24 holds (25 when all are held).
int PositionLibre(const TableOrdre& ordreLigne);

// A row showing "0" takes the lowest free position; a selected row goes back to "0"; a row
// without a cycle never changes. True when the row changed.
bool SelectionneLigne(EtatPartage& etat, int ligne);
bool DeselectionneLigne(EtatPartage& etat, int ligne);
// Every row and position back to 0.
void DeselectionneTout(EtatPartage& etat);

// "&Valider" in memory: the listed rows that hold a position, taken in position order, are
// renumbered 1..n (so no gap and no position above n is left); `OrdreCycles`(1..n) holds their
// cycle numbers and the rest 0; rows without a cycle go back to 0; `NbCyclesOrdre` := n.
int ValideOrdre(EtatPartage& etat);

// "&Valider" on disk: ValideOrdre, then NAME.ORD, SEQUENCE.ORD and the project file. A file that
// cannot be written is reported; the count goes back to what it was and false is returned.
bool EnregistreOrdre(EtatPartage& etat, Hote& hote);

}  // namespace quelor

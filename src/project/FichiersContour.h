#pragma once
// The contour files CYCLE<n>.PTF (finished contour) and CYCLE<n>.PTB (raw stock): 16-byte
// little-endian records, one per point, nothing else.
#include <string>

#include "modele/PointContour.h"

namespace quelor {

struct EtatPartage;
class Hote;

// Points 1 to 51: X, Z and radius 0, no mark and no direction; point numbers stay.
void EffacePoints(TableauPoints& points);

// Records 1..count from points 1..count, and points 1..51 from the records of a file (cleared
// first); false when the bytes are not whole records, and then no point is read.
std::string OctetsContour(const TableauPoints& points, int count);
bool LitOctetsContour(const std::string& octets, TableauPoints& points);

// Loads CYCLE<NumCycle> & extension into points 1 to 51 (cleared first). A missing file gives its
// box, raises `ErreurCycle` and leaves the points as they were; a file that is not whole records
// does the same but leaves the points cleared. Returns true when loaded.
bool ChargeContour(EtatPartage& etat, Hote& hote, const std::string& extension);

// The same reading into an array of the caller's, for callers without the shared state: the
// contour of cycle `numCycle` in that folder, with the same box. `chemin` receives the file's path.
bool LitContour(const std::string& repProjet, int numCycle, const std::string& extension, TableauPoints& points,
                Hote& hote, std::string* chemin = nullptr);

// Writes points 1 to count (0..51) as CYCLE<NumCycle> & extension; a failure is reported.
bool SauveContour(EtatPartage& etat, Hote& hote, int count, const std::string& extension);

}  // namespace quelor

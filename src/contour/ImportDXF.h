#pragma once
// Importing a contour from the LINE and ARC entities of a DXF file.

namespace quelor {

struct EtatPartage;
class Hote;

// Imports the contour of `CheminDXF` & `FichierDXF` into CYCLE<NumCycle> & `ExtFichier`, for the
// turning types (with `TypeTourelle`) and for the milling types 40 and 42. Returns true when a
// contour file was written.
bool ImportDXF(EtatPartage& etat, Hote& hote);
bool ImportDXFY(EtatPartage& etat, Hote& hote);

}  // namespace quelor

#pragma once
// Importing a contour from the LINE and ARC entities of a DXF file.

namespace quelor {

struct EtatPartage;
class Hote;

// Imports the contour of `CheminDXF` & `FichierDXF` into CYCLE<NumCycle> & `ExtFichier`, for the
// turning types (with `TypeTourelle`) and for the milling types 40 and 42. The contour starts at
// (`XPointDepart`, `ZPointDepart`), which the caller sets (X as a diameter for turning) and the
// import gives back rounded. Returns true when a contour file was written; `Annulation` is 0 on
// return whatever happened.
bool ImportDXF(EtatPartage& etat, Hote& hote);
bool ImportDXFY(EtatPartage& etat, Hote& hote);

}  // namespace quelor

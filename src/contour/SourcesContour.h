#pragma once
// Where a cycle's contour comes from, apart from the windows: the points the grid opens on, the
// copy of another cycle's finished contour and the DXF file choice.
#include <string>

namespace quelor {

struct EtatPartage;
class Hote;

// Before the point grid: `ExtFichier` := extension, and the points of the current cycle's file
// of that extension, or an empty list when it has none or it cannot be read.
void PreparePoints(EtatPartage& etat, Hote& hote, const std::string& extension);

// Copies the finished contour of cycle `NumCycleSource` into the current cycle's .PTF. A missing
// source file gives "Fichier non trouvé!" and leaves the current points and file as they were.
// True when the file was written.
bool CopieContour(EtatPartage& etat, Hote& hote);

// The DXF file choice of the contour dialogs, opened in `RepDXF`. Sets `FichierChoisi`,
// `FichierDXF` and `CheminDXF`; a cancel sets `Annulation` and gives false.
bool ChoixFichierDXF(EtatPartage& etat, Hote& hote, const std::string& titre);
inline constexpr const char* kFiltreDXF = "Fichiers (*.DXF)|*.DXF";

// Before the finished-contour DXF import: `ExtFichier` := ".PTF", and the import starts from the
// cycle's first point, X on the diameter as typed.
void PrepareImportFini(EtatPartage& etat);

}  // namespace quelor

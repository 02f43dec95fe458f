#pragma once
// The road from the simulation window's activation to a framed, empty view: re-reading the project
// and its order, the framing of the turning view and of the C-axis view, the picture's scale, and
// the window's zoom, pan and cursor position.
#include <optional>
#include <string>

#include "base/Surface.h"

namespace quelor {

struct EtatPartage;
class Hote;

// Unless `Abandon` is 1: re-reads the project and its order, then frames the view of `TypeSimu`;
// a cycle that cannot be loaded leaves `Annulation` at 1 after its messages.
void PrepareSimu(EtatPartage& etat, Hote& hote);

// Lines 1 to 3 of the project file and the order file, when they exist. A file that cannot be read,
// or an order of more than 24 cycles, leaves what memory holds.
void RelitProjetSimu(EtatPartage& etat, Hote& hote);

// The turning view (kinds 1 and 2): every ordered cycle with its contours fits, the program origin
// included; sets the four bounds, `EtendueZSimu` and the home point.
void CadrageSimuTour(EtatPartage& etat, Hote& hote);

// The C-axis face view (kind 3): from the part diameter (or the approach X) of the last ordered
// cycle; ±2q by ±1.5q, home point (2.4q, 2.4q).
void CadrageSimuAxeC(EtatPartage& etat, Hote& hote);

// The picture's scale from the bounds: X halved (radii), drawn downward in kind 2.
Echelle EchelleSimu(const EtatPartage& etat);

// "Zoom +" divides the four bounds by 1.3333 (about the program origin), "Zoom -" multiplies them.
// False, and nothing changed, when the view would have no extent or one that is not finite.
bool ZoomSimu(EtatPartage& etat, bool plus);

enum class Direction { Gauche, Haut, Bas, Droite };
// The drawing moves in the arrow's direction by 5 on the bounds (X bounds being diameters, 2.5 mm
// of radius); in kind 2 the vertical arrows are reversed. False when nothing changed.
bool DecaleSimu(EtatPartage& etat, Direction direction);

// The cursor labels for a point of the picture (h, v in its millimetres): kinds 1 and 2 the
// diameter 2v and Z = h, kind 3 v and -h; to the hundredth with that decimal separator.
struct TextesCurseur {
  std::optional<std::string> x, z;
};
TextesCurseur CurseurSimu(const EtatPartage& etat, double h, double v, char separateur);

// The first free image name of the folder: "Image1.BMP", "Image2.BMP", ...
std::string NomImageLibre(const std::string& dossier);

}  // namespace quelor

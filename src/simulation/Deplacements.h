#pragma once
// The tool image of the current cycle and the animated straight moves that every simulation view
// stands on. Points are (Z, X), X a radius; TraceOutil and EffaceOutil take X first, as the program
// does. In the animated views the images lie on the picture's overlay, so erasing one never blanks
// the lines beneath; in the fixed views TraceOutil draws into the drawing.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Surface.h"
#include "simulation/ContexteSimu.h"
#include "simulation/Tache.h"

namespace quelor {

// The image of the current cycle's tool (`TypeOutil`, `DimOutil`, `LargeurPlaquette`) of that kind
// with its tip at (Z, X).
Figure FigureOutil(const ContexteSimu& c, std::int16_t kind, float Z, float X, Couleur couleur);
// The colour of a tool image: yellow in colour mode, else `CouleurTrait`.
Couleur CouleurImageOutil(const ContexteSimu& c);

// Shows the current cycle's tool image at (Z, X) (`CouleurOutil` takes its colour); in the fixed
// mode it is drawn into the drawing.
void TraceOutil(ContexteSimu& c, float X, float Z);
// Takes away the image TraceOutil showed there (fixed mode: the same lines in `CouleurFond`).
void EffaceOutil(ContexteSimu& c, float X, float Z);

// The mill of the C-axis view, a circle of that radius centred on (Z, X), shown and taken away as
// the tool images are.
void TraceFraise(ContexteSimu& c, float Z, float X, float rayon);
void EffaceFraise(ContexteSimu& c, float Z, float X, float rayon);

// Moves the tool image of that kind step by step from (Z1, X1) to (Z2, X2), `PasSimu` apart along Z
// (along X when Z does not change), showing the current point in Label17 (the diameter) and
// Label18, each step lasting `VitesseSimu` tenths of a millisecond. Nothing while `Abandon` is 1.
// Leaves no image and draws no line: the caller draws the move's line.
Tache DeplaceOutil(ContexteSimu& c, float Z1, float X1, float Z2, float X2, std::int16_t kind);
// The same with the mill of the C-axis view: a circle of diameter `DimOutil` (which becomes
// `DiamOutil`); Label17 shows the vertical coordinate itself, Label18 the horizontal one, negated
// unless Label16 reads "Z  :".
Tache DeplaceFraise(ContexteSimu& c, float Z1, float X1, float Z2, float X2, std::int16_t kind);

// A current-point value as the labels show it: to the thousandth (ties to even), in the number
// text of the files ("24.691", ".5", "-.25"); empty for a value that is not finite.
std::string ValeurAffichee(double v);

// The points a straight move's steps stand on, in order: from the start, `pas` apart along Z (along
// X when Z does not change), the last one not beyond the end. At most floor(|change| / pas) + 2 of
// them, and none once the single-precision sum stops moving; a step that is not above 0, or a point
// that is not finite, gives the start point alone.
class ParcoursDeplacement {
 public:
  ParcoursDeplacement(float Z1, float X1, float Z2, float X2, float pas);
  // The next point; false after the last.
  bool Suivant(float& Z, float& X);

 private:
  bool selonZ_ = true;
  float m_ = 0, b_ = 0;  // X = m Z + b along Z
  float fixe_ = 0;       // Z of a move along X
  float valeur_ = 0, fin_ = 0, pas_ = 0;
  double restants_ = 0;  // steps still allowed
  bool seul_ = false;    // the start point alone
  bool fini_ = false;
};

}  // namespace quelor

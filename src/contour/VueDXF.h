#pragma once
// The visible window of the DXF viewer, in drawing millimetres, and its changes.
#include <optional>
#include <string>

#include "contour/LectureDXF.h"

namespace quelor {

class Surface;

// Left X, top Y, right X, bottom Y; Y grows upwards, so VueY1 is above VueY2.
struct FenetreVue {
  float VueX1 = 0;
  float VueY1 = 0;
  float VueX2 = 0;
  float VueY2 = 0;
};

// The first window, centred on the drawing origin whatever the drawing holds: the drawing surface
// is `largeur` by `hauteur` in units where the viewer's client area is as wide and as high as the
// screen in twips.
FenetreVue CadrageDXF(double largeur, double hauteur);

// The drawing on black: the two axes in white, 10 mm long, then the lines and arcs in yellow, arcs
// counter-clockwise from their start angle to their end angle in chords of half a degree.
void DessineDXF(Surface& surface, const ElementsDXF& elements);

// "Zoom +" and "Zoom -" scale the window by 1.333 about the drawing origin; the arrows move the
// drawing 5 mm in their own direction.
void ZoomPlus(FenetreVue& f);
void ZoomMoins(FenetreVue& f);
void DecaleVueGauche(FenetreVue& f);
void DecaleVueDroite(FenetreVue& f);
void DecaleVueHaut(FenetreVue& f);
void DecaleVueBas(FenetreVue& f);

// A cursor coordinate to the hundredth (ties to even), with the given decimal separator and no
// trailing zeros ("12.5", "-0.25", "300"); nothing for a value that is not finite.
std::optional<std::string> TexteCurseur(double v, char separateur);

}  // namespace quelor

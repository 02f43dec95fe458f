#pragma once
// The 19 tool images: each kind's outline as straight segments around its tip point (Z0, X0), X a
// radius, with the tool's dimension D and, for kinds 6 to 11, its insert width or thread pitch W.
// Lengths are singles, as the program computes them. The simulation and the tool-image choice's
// icons draw the same segments.
#include <cstdint>
#include <vector>

#include "base/Surface.h"

namespace quelor {

using Segments = std::vector<Segment>;

Segments TraceOutilEbaucheExt(float D, float X0, float Z0);
Segments TraceOutilFinitionExt(float D, float X0, float Z0);
Segments TraceOutilFinitionExtInv(float D, float X0, float Z0);
Segments TraceOutilEbaucheInt(float D, float X0, float Z0);
Segments TraceOutilFinitionInt(float D, float X0, float Z0);
Segments TraceOutilFiletExt(float D, float X0, float Z0, float W);
Segments TraceOutilFiletInt(float D, float X0, float Z0, float W);
Segments TraceOutilGorgeExtG(float D, float X0, float Z0, float W);
Segments TraceOutilGorgeExtD(float D, float X0, float Z0, float W);
Segments TraceOutilGorgeIntG(float D, float X0, float Z0, float W);
Segments TraceOutilGorgeIntD(float D, float X0, float Z0, float W);
Segments TraceOutilPointerAxial(float D, float X0, float Z0);
Segments TraceOutilForetAxial(float D, float X0, float Z0);
Segments TraceOutilTaraudAxial(float D, float X0, float Z0);
Segments TraceOutilButeeAxial(float D, float X0, float Z0);
Segments TraceOutilPointerRadial(float D, float X0, float Z0);
Segments TraceOutilForetRadial(float D, float X0, float Z0);
Segments TraceOutilTaraudRadial(float D, float X0, float Z0);
Segments TraceOutilButeeRadial(float D, float X0, float Z0);

// The outline of kind 1..19 (W read by kinds 6 to 11 only); nothing for any other kind.
Segments FormeOutil(int kind, float D, float X0, float Z0, float W);

// What the tool-image choice shows of a kind, and where its icon stands in a 50 x 50 picture.
struct DescriptionOutil {
  const char* groupe;  // group label
  const char* option;  // option button caption
  const char* nom;     // name of the kind, shown when it is selected
  float Z0, X0, D, W;  // icon
  bool cercle;         // a white circle of radius 2 on the icon's tip
};
// Kinds 1 to 19; nullptr for any other.
const DescriptionOutil* DescriptionKind(int kind);

// The labels of the two size fields for a kind: "Diamètre de l'outil :" above 11, else "Dimension du
// corps :"; the pitch for 6 and 7, the width for 8 to 11, none (empty) for the others.
const char* EtiquetteDimension(int kind);
const char* EtiquetteSeconde(int kind);

}  // namespace quelor

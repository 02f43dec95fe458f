/*
 * Builds tool outlines as lists of segments. Each TraceOutil function lists points as offsets from
 * the tip. Trace turns each consecutive pair of points into one segment placed at (Z0, X0), and
 * can close the chain. FormeOutil picks the function by kind 1 to 19. kKinds, DescriptionKind and
 * the two label functions give the texts and the icon placement for the same numbering, with kind
 * k at kKinds[k - 1]. All lengths are computed in float.
 */
#include "simulation/FormesOutils.h"

#include <initializer_list>

namespace quelor {
namespace {

// An offset (dZ, dX) from the tip.
struct P {
  // dz is the offset along Z and dx the offset along X.
  float dz, dx;
};

// Chains of segments around the tip, each end point a single.
class Trace {
 public:
  Trace(float Z0, float X0) : Z0_(Z0), X0_(X0) {}
  // A chain of n points gives n - 1 segments, plus one closing segment when fermee is set and n >
  // 2; a single point gives none. Example: four points, closed, give 4 segments.
  Trace& Chaine(std::initializer_list<P> points, bool fermee = false) {
    const P* precedent = nullptr;
    for (const P& p : points) {
      if (precedent) Ajoute(*precedent, p);
      precedent = &p;
    }
    // The closing segment runs from the last point back to the first. With only two points it is
    // skipped, since it would repeat the one segment.
    if (fermee && points.size() > 2) Ajoute(*(points.end() - 1), *points.begin());
    return *this;
  }
  // Segments build up across calls to Chaine, in the order of the calls.
  Segments s;

 private:
  void Ajoute(P a, P b) {
    // Each offset is added to the tip in float, so the offset T lands exactly on (Z0, X0).
    const float z1 = Z0_ + a.dz, x1 = X0_ + a.dx, z2 = Z0_ + b.dz, x2 = X0_ + b.dx;
    s.push_back({z1, x1, z2, x2});
  }
  float Z0_, X0_;
};

// The tip itself, at offset zero.
constexpr P T{0, 0};

}  // namespace

Segments TraceOutilEbaucheExt(float D, float X0, float Z0) {
  Trace t(Z0, X0);
  // The closed insert outline. Example: D 20 and the tip at the origin give the points (0,0),
  // (2,10), (12,12) and (10,2) in (Z, X).
  t.Chaine({T, {2, D / 2}, {2 + D / 2, 2 + D / 2}, {D / 2, 2}}, true);
  // Two open chains start from corners of the insert and run out to dX 2D, forming the shank.
  t.Chaine({{2, D / 2}, {2, 2 * D}});
  t.Chaine({{D / 2, 2}, {D + 2, D / 2}, {D + 2, 2 * D}});
  return t.s;
}

Segments TraceOutilFinitionExt(float D, float X0, float Z0) {
  Trace t(Z0, X0);
  t.Chaine({T, {2, D / 2}, {D / 3 + 2, D + 2}, {D / 3, D / 2 + 2}}, true);
  t.Chaine({{2, D / 2}, {2, 2 * D}});
  t.Chaine({{D / 3, D / 2 + 2}, {D + 2, D}, {D + 2, 2 * D}});
  return t.s;
}

Segments TraceOutilFinitionExtInv(float D, float X0, float Z0) {
  Trace t(Z0, X0);
  // Kind 3 is kind 2 mirrored in Z: every dz is negated and every dx is kept.
  t.Chaine({T, {-2, D / 2}, {-(D / 3 + 2), D + 2}, {-(D / 3), D / 2 + 2}}, true);
  t.Chaine({{-2, D / 2}, {-2, 2 * D}});
  t.Chaine({{-(D / 3), D / 2 + 2}, {-(D + 2), D}, {-(D + 2), 2 * D}});
  return t.s;
}

Segments TraceOutilEbaucheInt(float D, float X0, float Z0) {
  Trace t(Z0, X0);
  // The interior roughing tool is the exterior one with every dx negated. Its shank chains run
  // along Z out to dZ 2D instead of along X.
  t.Chaine({T, {2, -D / 2}, {2 + D / 2, -2 - D / 2}, {D / 2, -2}}, true);
  t.Chaine({{D / 2, -2}, {2 * D, -2}});
  t.Chaine({{2, -D / 2}, {2 + D / 2, -D - 2}, {2 * D, -D - 2}});
  return t.s;
}

Segments TraceOutilFinitionInt(float D, float X0, float Z0) {
  Trace t(Z0, X0);
  t.Chaine({T, {D / 3, -D / 3}, {D / 3 + 2, -2 * D / 3 - 2}, {2, -D / 3 - 2}}, true);
  t.Chaine({{D / 3, -D / 3}, {2 * D, -D / 3}});
  t.Chaine({{2, -D / 3 - 2}, {D / 2, -4 * D / 3}, {2 * D, -4 * D / 3}});
  return t.s;
}

Segments TraceOutilFiletExt(float D, float X0, float Z0, float W) {
  Trace t(Z0, X0);
  // An open profile with no closing segment: W sets the flank widths and D the shank. Example: D
  // 20 and W 4 give (-4,40), (-4,4), (-2,4), (0,0), (2,4), (6,4), (16,10), (16,40).
  t.Chaine({{-W, 2 * D}, {-W, W}, {-W / 2, W}, T, {W / 2, W}, {3 * W / 2, W}, {D - W, D / 2}, {D - W, 2 * D}});
  return t.s;
}

Segments TraceOutilFiletInt(float D, float X0, float Z0, float W) {
  Trace t(Z0, X0);
  t.Chaine({{2 * D, -4 * D / 3},
            {D / 2, -4 * D / 3},
            {-W, -D / 2},
            {-W, -W},
            {-W / 2, -W},
            T,
            {W / 2, -W},
            {3 * W / 2, -W},
            {D - W, -D / 3},
            {2 * D, -D / 3}});
  return t.s;
}

Segments TraceOutilGorgeExtG(float D, float X0, float Z0, float W) {
  Trace t(Z0, X0);
  // The chain starts and ends at dX 3D. The tip is the insert corner at the lower Z, and the other
  // corner is at dZ W.
  t.Chaine({{0, 3 * D}, T, {W, 0}, {W, D}, {D, 3 * D / 2}, {D, 3 * D}});
  return t.s;
}

Segments TraceOutilGorgeExtD(float D, float X0, float Z0, float W) {
  Trace t(Z0, X0);
  // Here the tip is the insert corner at the higher Z, and the other corner is at dZ -W.
  t.Chaine({{-W, 3 * D}, {-W, 0}, T, {0, D}, {D - W, 3 * D / 2}, {D - W, 3 * D}});
  return t.s;
}

Segments TraceOutilGorgeIntG(float D, float X0, float Z0, float W) {
  Trace t(Z0, X0);
  // The interior groove tool lies on the negative-X side of the tip, and its insert edge runs from
  // the tip to dZ W.
  t.Chaine({{3 * D + W, -W}, {W, -W}, {W, 0}, T, {0, -D - W}, {3 * D + W, -D - W}});
  return t.s;
}

Segments TraceOutilGorgeIntD(float D, float X0, float Z0, float W) {
  Trace t(Z0, X0);
  t.Chaine({{3 * D, -W}, {0, -W}, T, {-W, 0}, {-W, -D - W}, {3 * D, -D - W}});
  return t.s;
}

Segments TraceOutilPointerAxial(float D, float X0, float Z0) {
  Trace t(Z0, X0);
  t.Chaine({{3 * D, D / 2}, {D / 2, D / 2}, T, {D / 2, -D / 2}, {3 * D, -D / 2}});
  t.Chaine({{D / 2, D / 2}, {3 * D / 2, -D / 2}});
  return t.s;
}

Segments TraceOutilForetAxial(float D, float X0, float Z0) {
  // p is computed in double and then cast to float. Example: D 12 gives 6 / 1.732, about 3.46.
  const auto p = static_cast<float>(D / 2 / 1.732);
  Trace t(Z0, X0);
  t.Chaine({{3 * D, D / 2}, {p, D / 2}, T, {p, -D / 2}, {3 * D, -D / 2}});
  t.Chaine({{p, D / 2}, {3 * D, -D / 2}});
  return t.s;
}

Segments TraceOutilTaraudAxial(float D, float X0, float Z0) {
  Trace t(Z0, X0);
  // The upper and lower flanks are two open chains, each starting at the tip; no segment closes
  // the front.
  t.Chaine({T, {0, 2 * D / 5}, {D / 10, D / 2}, {3 * D, D / 2}, {31 * D / 10, 2 * D / 5}, {4 * D, 2 * D / 5}});
  t.Chaine({T, {0, -2 * D / 5}, {D / 10, -D / 2}, {3 * D, -D / 2}, {31 * D / 10, -2 * D / 5}, {4 * D, -2 * D / 5}});
  return t.s;
}

Segments TraceOutilButeeAxial(float D, float X0, float Z0) {
  // The face is drawn as its two halves from the tip.
  Trace t(Z0, X0);
  t.Chaine({{3 * D, D / 2}, {0, D / 2}, T, {0, -D / 2}, {3 * D, -D / 2}});
  return t.s;
}

Segments TraceOutilPointerRadial(float D, float X0, float Z0) {
  Trace t(Z0, X0);
  t.Chaine({{-D / 2, 3 * D}, {-D / 2, D / 2}, T, {D / 2, D / 2}, {D / 2, 3 * D}});
  t.Chaine({{-D / 2, D / 2}, {D / 2, D}});
  return t.s;
}

Segments TraceOutilForetRadial(float D, float X0, float Z0) {
  // A quarter of D: D 12 gives 3.
  const float h = D / 2 * 0.5f;
  Trace t(Z0, X0);
  t.Chaine({{-D / 2, 3 * D}, {-D / 2, h}, T, {D / 2, h}, {D / 2, 3 * D}});
  t.Chaine({{-D / 2, h}, {D / 2, 3 * D}});
  return t.s;
}

Segments TraceOutilTaraudRadial(float D, float X0, float Z0) {
  Trace t(Z0, X0);
  t.Chaine({T, {2 * D / 5, 0}, {D / 2, D / 10}, {D / 2, 3 * D}, {2 * D / 5, 31 * D / 10}, {2 * D / 5, 4 * D}});
  t.Chaine({T, {-2 * D / 5, 0}, {-D / 2, D / 10}, {-D / 2, 3 * D}, {-2 * D / 5, 31 * D / 10}, {-2 * D / 5, 4 * D}});
  return t.s;
}

Segments TraceOutilButeeRadial(float D, float X0, float Z0) {
  Trace t(Z0, X0);
  // Unlike the other tools, the tip is not one of the listed points. It lies in the middle of the
  // face segment, which runs from dZ -D/2 to D/2 at dX 0.
  t.Chaine({{-D / 2, 3 * D}, {-D / 2, 0}, {D / 2, 0}, {D / 2, 3 * D}});
  return t.s;
}

// A kind outside 1 to 19 gives an empty list. W reaches only kinds 6 to 11.
Segments FormeOutil(int kind, float D, float X0, float Z0, float W) {
  switch (kind) {
    case 1: return TraceOutilEbaucheExt(D, X0, Z0);
    case 2: return TraceOutilFinitionExt(D, X0, Z0);
    case 3: return TraceOutilFinitionExtInv(D, X0, Z0);
    case 4: return TraceOutilEbaucheInt(D, X0, Z0);
    case 5: return TraceOutilFinitionInt(D, X0, Z0);
    case 6: return TraceOutilFiletExt(D, X0, Z0, W);
    case 7: return TraceOutilFiletInt(D, X0, Z0, W);
    case 8: return TraceOutilGorgeExtG(D, X0, Z0, W);
    case 9: return TraceOutilGorgeExtD(D, X0, Z0, W);
    case 10: return TraceOutilGorgeIntG(D, X0, Z0, W);
    case 11: return TraceOutilGorgeIntD(D, X0, Z0, W);
    case 12: return TraceOutilPointerAxial(D, X0, Z0);
    case 13: return TraceOutilForetAxial(D, X0, Z0);
    case 14: return TraceOutilTaraudAxial(D, X0, Z0);
    case 15: return TraceOutilButeeAxial(D, X0, Z0);
    case 16: return TraceOutilPointerRadial(D, X0, Z0);
    case 17: return TraceOutilForetRadial(D, X0, Z0);
    case 18: return TraceOutilTaraudRadial(D, X0, Z0);
    case 19: return TraceOutilButeeRadial(D, X0, Z0);
    default: return {};
  }
}

namespace {

// Entry k - 1 is kind k, in the same order as the cases of FormeOutil. The four numbers are the
// icon's Z0, X0, D and W.
const DescriptionOutil kKinds[19] = {
    {"Outils extérieurs", "Ebauche extérieure", "Outil ébauche extérieur", 20, 10, 20, 0, false},
    {"Outils extérieurs", "Finition extérieure", "Outil finition extérieur", 20, 10, 20, 0, false},
    {"Outils extérieurs", "Finition extérieure Inversé", "Outil finition extérieur inversé", 30, 10, 20, 0, false},
    {"Outils intérieurs", "Ebauche intérieure", "Outil ébauche intérieur", 10, 35, 20, 0, false},
    {"Outils intérieurs", "Finition intérieure", "Outil finition intérieur", 10, 35, 20, 0, false},
    {"Outils à fileter", "Filetage extérieur", "Outil à fileter extérieur", 20, 10, 20, 4, false},
    {"Outils à fileter", "Filetage intérieur", "Outil à fileter intérieur", 10, 35, 15, 3, false},
    {"Outils extérieurs à gorge / Tronçonnage", "Gauche", "Outil à gorge/tronçonner extérieur G", 15, 10, 20, 5, true},
    {"Outils extérieurs à gorge / Tronçonnage", "Droite", "Outil à gorge/tronçonner extérieur D", 20, 10, 20, 5, true},
    {"Outils intérieurs à gorge / Tronçonnage", "Gauche", "Outil à gorge/tronçonner intérieur G", 10, 30, 15, 5, true},
    {"Outils intérieurs à gorge / Tronçonnage", "Droite", "Outil à gorge/tronçonner intérieur D", 15, 30, 15, 5, true},
    {"Foret à Pointer / Centrer", "Axial", "Foret à pointer/centrer axial", 10, 25, 14, 0, false},
    {"Forets", "Axial", "Foret axial", 5, 25, 12, 0, false},
    {"Taraud / Alésoir", "Axial", "Taraud / alésoir axial", 5, 25, 12, 0, false},
    {"Butée / Fraise", "Axial", "Butée / fraise axial", 5, 25, 12, 0, false},
    {"Foret à Pointer / Centrer", "Radial", "Foret à pointer/centrer radial", 25, 10, 14, 0, false},
    {"Forets", "Radial", "Foret radial", 25, 10, 12, 0, false},
    {"Taraud / Alésoir", "Radial", "Taraud / alésoir radial", 25, 5, 12, 0, false},
    {"Butée / Fraise", "Radial", "Butée / fraise radial", 25, 10, 12, 0, false},
};

}  // namespace

const DescriptionOutil* DescriptionKind(int kind) {
  // Any kind out of range, including 0 and negatives, gives nullptr.
  return kind >= 1 && kind <= 19 ? &kKinds[kind - 1] : nullptr;
}

// No range check is made: 0 or a negative kind gets the body label, and any kind above 11, even
// above 19, gets the diameter label.
const char* EtiquetteDimension(int kind) { return kind > 11 ? "Diamètre de l'outil :" : "Dimension du corps :"; }

const char* EtiquetteSeconde(int kind) {
  if (kind == 6 || kind == 7) return "Pas de la plaquette :";
  if (kind >= 8 && kind <= 11) return "Largeur de la plaquette :";
  // Returns an empty literal, never nullptr.
  return "";
}

}  // namespace quelor

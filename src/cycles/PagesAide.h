#pragma once
// The three help pages on the cycle points, without windows: their captions, the titles of their
// five pictures and what each picture shows, as shapes in the picture's own pixels (x to the right,
// y downward) for the window to paint.
#include <array>
#include <vector>

namespace quelor {

struct PointAide {
  double x = 0;
  double y = 0;
  bool operator==(const PointAide&) const = default;
};

// The drawing code the pictures share.
enum class TraceAide {
  Axe,           // the lathe's axis: a black line through the points
  Origine,       // the program origin: a black and white quartered circle at the point
  Piece,         // the part: a grey polygon
  Alesage,       // the inside of a bore: a lighter grey polygon
  Contour,       // the finished contour: a thick green line through the points
  Passe,         // a machining pass: a thin red line through the points
  Avance,        // the feed direction: a red arrow from the first point to the second
  Arrivee,       // the tool coming onto the first point: a short blue arrow
  Pointilles,    // a dotted black line
  Trait,         // a thin black line (thread flanks, tap marks)
  Plaquette,     // the tool's insert, or a drill's body: a yellow polygon
  PorteOutil,    // the tool's holder: a black polygon
  PremierPoint,  // the first point of the contour: a black dot
  Approche,      // the approach point: a red cross
  Retrait,       // the retract point: a blue cross
};

struct ElementAide {
  TraceAide trace;
  std::vector<PointAide> points;
};

struct FigureAide {
  const char* titre;
  int largeur;  // the picture's own size in pixels, stretched to its frame
  int hauteur;
  std::vector<ElementAide> elements;
};

struct PageAide {
  const char* nom;      // the window: HelpPt, HelpPt1, HelpPt2
  const char* legende;  // its caption
  std::array<FigureAide, 5> figures;  // three above, two below, left to right
};

const std::array<PageAide, 3>& PagesAide();

// The legend, the same on every page: its texts with their colours as red, green, blue.
struct LigneLegende {
  const char* texte;
  int rouge, vert, bleu;
};
inline constexpr std::array<LigneLegende, 3> kLegendeAide = {{
    {"1er Point du contour", 0, 0, 0},
    {"Point d'approche", 255, 0, 0},
    {"Point de retrait", 0, 0, 255},
}};

}  // namespace quelor

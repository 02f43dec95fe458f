#pragma once
// Turning the elements read from a drawing into contour points: the element that touches the
// contour's first point, the chaining, the direction of the drawing, the points with their arc
// directions, and the conversion to the diameter (turning) or to the milling axes.
#include <optional>
#include <string>

#include "contour/LectureDXF.h"
#include "modele/PointContour.h"

namespace quelor {

// Turning (drawing X = lathe Z, drawing Y = lathe X as a radius) or the milling of types 40 and 42
// (first coordinate the drawing Y, second the drawing X negated).
enum class GenreImport { Tournage, Fraisage };

// Start and end point of an arc in ten-thousandths of a millimetre (whole numbers).
struct ExtremitesArcDXF {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
ExtremitesArcDXF ExtremitesArc(const EntiteDXF& arc);

// The first point as the drawing holds it: turning halves X, milling negates Z; both rounded to
// 0.00001. Nothing when a value is beyond the rounding.
struct PointDepartDXF {
  float X = 0, Z = 0;
};
std::optional<PointDepartDXF> PointDepartDessin(GenreImport genre, float X, float Z);

// The letter of an arc: "H" clockwise, "T" counter-clockwise, or 0 when the turret and contour
// kind give no rule. `sensZ` (-1 or +1) is the direction of the drawing along its X axis; `ab`
// holds the arc's start and end points in ten-thousandths as they stand. Finished contours with
// the rear turret and raw stock with the front turret take one rule set, the two other
// combinations the opposite letters; milling has its own rule.
char SensArc(const EntiteDXF& arc, const ExtremitesArcDXF& ab, int sensZ, int tourelle,
             const std::string& extension);
char SensArcY(const EntiteDXF& arc, const ExtremitesArcDXF& ab, int sensZ);

struct ResultatContour {
  enum class Etat {
    Complet,
    PremierPointIntrouvable,  // no element touches the first point
    Discontinu                // no element follows point `point`
  };
  Etat etat = Etat::Complet;
  int point = 0;
};

// Builds points 1 to `nb` of `points` from elements 1 to `nb` (reordered into chain order), from
// the first point of PointDepartDessin; on completion the first point is given back as the
// contour holds it (X as a diameter for turning), rounded to 0.001.
ResultatContour ConstruitContour(GenreImport genre, TableEntites& entites, int nb, float& XPointDepart,
                                 float& ZPointDepart, int tourelle, const std::string& extension,
                                 TableauPoints& points);

}  // namespace quelor

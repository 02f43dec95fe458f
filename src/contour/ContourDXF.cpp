/*
 * Turns a table of drawing elements (lines and arcs) into numbered contour points.
 * `ConstruitContour` swaps the element that touches the start point into slot 1 and chains the
 * rest end to end, stopping at the first gap. It then walks the elements in that order, takes each
 * point as the end far from the previous point, working in whole thousandths with a tolerance of
 * one unit, and gives each arc a direction letter through `SensArc` or `SensArcY`. Last, it
 * converts the points to millimetres, doubling X for turning and negating Z for milling. Arc ends
 * come from `ExtremitesArc` in ten-thousandths for the chaining, the first point and the direction
 * rules.
 */
#include "contour/ContourDXF.h"

#include <cmath>
#include <utility>

#include "base/Nombres.h"
#include "base/TexteNombre.h"

namespace quelor {
namespace {

// Used only to turn the arcs' angles from degrees into radians.
constexpr double kPi = 3.141592653589;

// A single rounded to a whole number, ties to even. The values here stay far below the 32-bit
// bounds: every value read is below 21474.83647 mm.
float Entier(float v) { return static_cast<float>(ArrondiPair(static_cast<double>(v))); }
// Overload for values already held as doubles.
double Entier(double v) { return ArrondiPair(v); }

// Thousandths to millimetres, without a negative zero.
float DepuisMilliemes(double milliemes) {
  const float v = static_cast<float>(milliemes / 1000.0);
  // A negative zero compares equal to 0, so it is replaced by a positive zero.
  return v == 0 ? 0.0f : v;
}

// True only for a difference of exactly one unit: 12345 and 12346 match, while equal values or
// values two units apart do not.
bool Voisin(double a, double b) { return a - b == 1.0 || a - b == -1.0; }

// The ends of an element in ten-thousandths.
ExtremitesArcDXF Bouts(const EntiteDXF& e) {
  // Arcs take their ends from their angles; lines scale their stored ends by 10000 and round them.
  if (e.TypeEntite == 'A') return ExtremitesArc(e);
  return {Entier(e.X1 * 10000.0f), Entier(e.Y1 * 10000.0f), Entier(e.X2 * 10000.0f), Entier(e.Y2 * 10000.0f)};
}

void Echange(TableEntites& t, int a, int b) {
  std::swap(t[static_cast<std::size_t>(a)], t[static_cast<std::size_t>(b)]);
}

// Drawing X is compared with the contour Z, and drawing Y with X. Arc ends are divided back into
// millimetres; line ends are compared exactly.
bool Touche(const EntiteDXF& e, float X0, float Z0) {
  if (e.TypeEntite == 'A') {
    const ExtremitesArcDXF ab = ExtremitesArc(e);
    return (ab.x1 / 10000.0f == Z0 && ab.y1 / 10000.0f == X0) || (ab.x2 / 10000.0f == Z0 && ab.y2 / 10000.0f == X0);
  }
  return (e.X1 == Z0 && e.Y1 == X0) || (e.X2 == Z0 && e.Y2 == X0);
}

// The first element in table order that touches the first point becomes element 1.
bool CherchePremierPoint(TableEntites& t, int nb, float X0, float Z0) {
  // Slot 0 is unused, so a count of 0 finds nothing and gives false.
  for (int i = 1; i <= nb; ++i) {
    if (!Touche(t[static_cast<std::size_t>(i)], X0, Z0)) continue;
    Echange(t, 1, i);
    // Both swapped elements are renumbered to match their new slots.
    t[1].NumEntite = 1;
    t[static_cast<std::size_t>(i)].NumEntite = static_cast<std::int16_t>(i);
    return true;
  }
  return false;
}

// Puts the elements end to end; 0 when complete, else the place of the element no one follows.
int ChaineEntites(TableEntites& t, int nb) {
  // For each slot i, searches slots i to nb for an element that shares an end with slot i-1 and
  // swaps it into slot i. Setting `suit` ends the inner loop at the first match.
  for (int i = 2; i <= nb; ++i) {
    ExtremitesArcDXF p = Bouts(t[static_cast<std::size_t>(i - 1)]);
    bool suit = false;
    for (int j = i; j <= nb && !suit; ++j) {
      const ExtremitesArcDXF c = Bouts(t[static_cast<std::size_t>(j)]);
      // A drawing's ends may differ by one ten-thousandth; the changes hold for the next j too.
      const std::pair<float*, float> tolerances[] = {{&p.y1, c.y1}, {&p.y2, c.y2}, {&p.x1, c.x1}, {&p.x2, c.x2},
                                                     {&p.y2, c.y1}, {&p.y1, c.y2}, {&p.x2, c.x1}, {&p.x1, c.x2}};
      // Example: p.y2 = 50000 and c.y1 = 50001 makes p.y2 equal to 50001, so the equality test
      // below can match.
      for (const auto& [valeur, candidat] : tolerances)
        if (Voisin(*valeur, candidat)) *valeur = candidat;
      suit = (p.x1 == c.x1 && p.y1 == c.y1) || (p.x1 == c.x2 && p.y1 == c.y2) || (p.x2 == c.x1 && p.y2 == c.y1) ||
             (p.x2 == c.x2 && p.y2 == c.y2);
      if (suit) {
        Echange(t, i, j);
        t[static_cast<std::size_t>(i)].NumEntite = static_cast<std::int16_t>(i);
      }
    }
    // The caller reports i - 1, the last point that does have a follower.
    if (!suit) return i;
  }
  return 0;
}

// Rule set 1 is for .PTF with turret 1 or .PTB with turret 2, and rule set 2 is the reverse; any
// other pair, another extension included, gives 0.
int JeuDeRegles(int tourelle, const std::string& extension) {
  if ((extension == ".PTF" && tourelle == 1) || (extension == ".PTB" && tourelle == 2)) return 1;
  if ((extension == ".PTF" && tourelle == 2) || (extension == ".PTB" && tourelle == 1)) return 2;
  return 0;
}

// Which of the four positions of the centre against the arc's ends holds, 0 for none.
int CasArc(const EntiteDXF& e, const ExtremitesArcDXF& ab) {
  // For an arc, X1 and Y1 hold the centre, brought here to ten-thousandths like `ab`; X2 is the
  // start angle, with 360 read as 0.
  const float cx = e.X1 * 10000.0f;
  const float cy = e.Y1 * 10000.0f;
  const float s = e.X2 == 360.0f ? 0.0f : e.X2;
  if (0 <= s && s <= 180) {
    if (cx <= ab.x1 && cy <= ab.y2) return 1;
    if (cx >= ab.x2 && cy >= ab.y1) return 2;
  }
  // An angle of exactly 180 is in both ranges; cases 1 and 2 are tried first.
  if (180 <= s && s <= 360) {
    if (cx >= ab.x1 && cy >= ab.y2) return 3;
    if (cx <= ab.x2 && cy >= ab.y1) return 4;
  }
  return 0;
}

// The letter of the first rule set for a case that holds.
char LettreJeu1(int cas, int sensZ) {
  // Case 1 gives T for a drawing running towards negative X; cases 2, 3 and 4 give the opposite
  // letters.
  if (cas == 1) return sensZ < 0 ? 'T' : 'H';
  return sensZ < 0 ? 'H' : 'T';
}

char Inverse(char lettre) { return lettre == 'H' ? 'T' : 'H'; }

}  // namespace

// Example: centre (10, 5), radius 2, angles 0 and 90 give a start of (120000, 50000) and an end of
// (100000, 70000), once the near-zero cosine is rounded away.
ExtremitesArcDXF ExtremitesArc(const EntiteDXF& a) {
  const double debut = static_cast<double>(a.X2) * kPi / 180.0;
  const double fin = static_cast<double>(a.Y2) * kPi / 180.0;
  const double r = static_cast<double>(a.Rayon);
  const float x1 = static_cast<float>(static_cast<double>(a.X1) + r * std::cos(debut));
  const float y1 = static_cast<float>(static_cast<double>(a.Y1) + r * std::sin(debut));
  const float x2 = static_cast<float>(static_cast<double>(a.X1) + r * std::cos(fin));
  const float y2 = static_cast<float>(static_cast<double>(a.Y1) + r * std::sin(fin));
  return {Entier(x1 * 10000.0f), Entier(y1 * 10000.0f), Entier(x2 * 10000.0f), Entier(y2 * 10000.0f)};
}

std::optional<PointDepartDXF> PointDepartDessin(GenreImport genre, float X, float Z) {
  // Turning halves the diameter to the drawing's radius, so X 40 gives 20; milling negates Z, so
  // 15 gives -15. Either rounding failing gives nothing.
  const auto x = ArrondiCentMillieme(genre == GenreImport::Tournage ? X / 2.0f : X);
  const auto z = ArrondiCentMillieme(genre == GenreImport::Tournage ? Z : -Z);
  if (!x || !z) return std::nullopt;
  return PointDepartDXF{*x, *z};
}

char SensArc(const EntiteDXF& arc, const ExtremitesArcDXF& ab, int sensZ, int tourelle,
             const std::string& extension) {
  const int jeu = JeuDeRegles(tourelle, extension);
  // Returning 0 makes the caller keep the point's existing direction.
  if (jeu == 0) return 0;
  const int cas = CasArc(arc, ab);
  const float s = arc.X2 == 360.0f ? 0.0f : arc.X2;
  // When no case holds, the angles decide: start 90 and end 180 give T. Rule set 2 then swaps the
  // letter.
  const char lettre = cas != 0 ? LettreJeu1(cas, sensZ) : (arc.Y2 > s ? 'T' : 'H');
  return jeu == 1 ? lettre : Inverse(lettre);
}

char SensArcY(const EntiteDXF& arc, const ExtremitesArcDXF& ab, int sensZ) {
  const int cas = CasArc(arc, ab);
  if (cas != 0) return LettreJeu1(cas, sensZ);
  // For milling, when no case holds only the drawing's direction decides.
  return sensZ < 0 ? 'T' : 'H';
}

ResultatContour ConstruitContour(GenreImport genre, TableEntites& t, int nb, float& XPointDepart,
                                 float& ZPointDepart, int tourelle, const std::string& extension,
                                 TableauPoints& points) {
  using Etat = ResultatContour::Etat;
  // The count is clamped to the range 0 to `kMaxEntitesDXF`; a count of 0 then fails at the
  // first-point search.
  nb = nb < 0 ? 0 : nb > kMaxEntitesDXF ? kMaxEntitesDXF : nb;
  const float X0 = XPointDepart;
  const float Z0 = ZPointDepart;

  // Even a single element must touch the first point, or the contour would not start there.
  if (!CherchePremierPoint(t, nb, X0, Z0)) return {Etat::PremierPointIntrouvable, 0};
  // i - 1 is the last point that was chained.
  if (const int i = ChaineEntites(t, nb); i != 0) return {Etat::Discontinu, i - 1};

  const auto element = [&t](int k) -> const EntiteDXF& { return t[static_cast<std::size_t>(k)]; };
  int sensZ = 1;
  // Turning compares the last element's first X (the lathe Z) with the start Z; milling uses
  // element 2, or element 1 when it is alone.
  if (genre == GenreImport::Tournage)
    sensZ = element(nb).X1 < Z0 ? -1 : 1;
  else
    sensZ = element(nb >= 2 ? 2 : 1).X1 < Z0 ? -1 : 1;

  // A letter of 0 leaves the point's `Sens` as it was; the radius is always copied.
  const auto metLettre = [&](PointContour& p, const EntiteDXF& e, const ExtremitesArcDXF& ab) {
    p.Rayon = e.Rayon;
    const char lettre =
        genre == GenreImport::Tournage ? SensArc(e, ab, sensZ, tourelle, extension) : SensArcY(e, ab, sensZ);
    if (lettre != 0) p.Sens = lettre;
  };

  // Point 1, in thousandths (an arc's keeps a tenth of a thousandth).
  {
    const EntiteDXF& e = element(1);
    PointContour& p = points[1];
    p.NumPoint = 1;
    if (e.TypeEntite == 'L') {
      p.LigneArc = 'L';
      // Point 1 is the end of element 1 that is not the start point, compared exactly.
      const bool depuisDebut = X0 == e.Y1 && Z0 == e.X1;
      // The added hundred-thousandth makes an exact half of a thousandth round up.
      const float x = static_cast<float>(static_cast<double>(depuisDebut ? e.Y2 : e.Y1) + 0.00001);
      const float z = static_cast<float>(static_cast<double>(depuisDebut ? e.X2 : e.X1) + 0.00001);
      // Example: 0.0125 + 0.00001 = 0.01251, times 1000 gives 12.51 and rounds to 13; without the
      // addition, 12.5 would round to even, giving 12.
      p.X = Entier(x * 1000.0f);
      p.Z = Entier(z * 1000.0f);
    } else {
      p.LigneArc = 'A';
      ExtremitesArcDXF ab = ExtremitesArc(e);
      // Arc ends one ten-thousandth away from the start point are snapped onto it before the ends
      // are compared.
      const float z0 = Z0 * 10000.0f;
      const float x0 = X0 * 10000.0f;
      for (float* v : {&ab.x1, &ab.x2})
        if (Voisin(*v, z0)) *v = z0;
      for (float* v : {&ab.y1, &ab.y2})
        if (Voisin(*v, x0)) *v = x0;
      const bool depuisDebut = x0 == ab.y1 && z0 == ab.x1;
      // Dividing by 10 turns ten-thousandths into thousandths and keeps one decimal.
      p.X = (depuisDebut ? ab.y2 : ab.y1) / 10.0f;
      p.Z = (depuisDebut ? ab.x2 : ab.x1) / 10.0f;
      metLettre(p, e, ab);
    }
  }

  for (int k = 2; k <= nb; ++k) {
    const EntiteDXF& e = element(k);
    PointContour& p = points[static_cast<std::size_t>(k)];
    const PointContour& precedent = points[static_cast<std::size_t>(k - 1)];
    // The previous point is rounded to whole thousandths before it is compared.
    double px = Entier(static_cast<double>(precedent.X));
    double pz = Entier(static_cast<double>(precedent.Z));
    double ex1, ez1, ex2, ez2;
    ExtremitesArcDXF ab;
    if (e.TypeEntite == 'L') {
      p.LigneArc = 'L';
      ez1 = Entier(e.X1 * 1000.0f);
      ex1 = Entier(e.Y1 * 1000.0f);
      ez2 = Entier(e.X2 * 1000.0f);
      ex2 = Entier(e.Y2 * 1000.0f);
    } else {
      p.LigneArc = 'A';
      ab = ExtremitesArc(e);
      // Arc ends keep their tenth of a thousandth here; every comparison below rounds them.
      ez1 = static_cast<double>(ab.x1 / 10.0f);
      ex1 = static_cast<double>(ab.y1 / 10.0f);
      ez2 = static_cast<double>(ab.x2 / 10.0f);
      ex2 = static_cast<double>(ab.y2 / 10.0f);
    }
    // One thousandth of difference with the previous point is the same point.
    if (Voisin(px, ex1)) px = ex1;
    if (Voisin(px, ex2)) px = ex2;
    if (Voisin(pz, ez1)) pz = ez1;
    if (Voisin(pz, ez2)) pz = ez2;
    // When both tests hold, the start end is taken as the new point.
    const bool depuisDebut = Entier(px) == Entier(ex1) && Entier(pz) == Entier(ez1);
    const bool depuisFin = Entier(px) == Entier(ex2) && Entier(pz) == Entier(ez2);
    if (!depuisDebut && !depuisFin) return {Etat::Discontinu, k - 1};
    p.X = static_cast<float>(depuisFin ? Entier(ex1) : Entier(ex2));
    p.Z = static_cast<float>(depuisFin ? Entier(ez1) : Entier(ez2));
    p.NumPoint = static_cast<std::int16_t>(k);
    if (e.TypeEntite == 'A') {
      // For milling, the direction is worked out again for each arc, from the previous point's Z
      // against this point's.
      if (genre == GenreImport::Fraisage) sensZ = precedent.Z > p.Z ? -1 : 1;
      metLettre(p, e, ab);
    }
  }

  // Millimetres: the diameter for turning, the milling axes otherwise.
  if (genre == GenreImport::Tournage)
    XPointDepart = ArrondiMillieme(XPointDepart * 2.0f);
  else
    XPointDepart = ArrondiMillieme(XPointDepart);
  // Example for turning: X = 12345.6 thousandths of radius, doubled to 24691.2, rounds to 24691
  // and becomes a diameter of 24.691 mm. For milling, Z = 5000 becomes -5.000 mm.
  for (int k = 1; k <= nb; ++k) {
    PointContour& p = points[static_cast<std::size_t>(k)];
    if (genre == GenreImport::Tournage) {
      p.Z = DepuisMilliemes(Entier(static_cast<double>(p.Z)));
      p.X = DepuisMilliemes(Entier(static_cast<double>(p.X * 2.0f)));
    } else {
      p.Z = DepuisMilliemes(Entier(-static_cast<double>(p.Z)));
      p.X = DepuisMilliemes(Entier(static_cast<double>(p.X)));
    }
    if (p.LigneArc == 'L')
      p.Rayon = 0;
    else
      p.Rayon = DepuisMilliemes(Entier(static_cast<double>(p.Rayon * 1000.0f) + 0.00001));
  }
  // On a gap, the points are left partly built and the start point is left unconverted.
  return {Etat::Complet, 0};
}

}  // namespace quelor

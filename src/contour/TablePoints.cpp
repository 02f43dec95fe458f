/*
 * Lays out the printed point table of one cycle as the texts and rules of a single page.
 * EntetesDuType picks the column headings from the cycle type. MiseEnPageTablePoints draws the
 * frame and the headings, then row 0 from the cycle's first point, then one row per point of the
 * list. Marque turns the line-or-arc and direction marks into text. An empty text is never added
 * to the page, so blank cells and missing headings leave no entry.
 */
#include "contour/TablePoints.h"

#include "base/Cp1252.h"
#include "base/Procedures.h"
#include "base/TexteNombre.h"

namespace quelor {
namespace {

// Column headings, first and second line, of one group of cycle types.
struct Entetes {
  const char* point;
  const char* premiere[2];
  const char* seconde[2];
  const char* ligneArc[2];
  const char* rayon;
  const char* sens[2];
};

const Entetes kTournage{"Point",     {"Coordonnée en X", "au Diamètre / O.P."}, {"Coordonnée en Z", "/ O.P."},
                        {"Ligne/Arc", "(L/A)"}, "Rayon", {"Sens", "(H/T)"}};
const Entetes kFraisageAxial{"Point",     {"Coordonnée en X", "au Rayon / O.P."}, {"Coordonnée en Y", "/ O.P."},
                             {"Ligne/Arc", "(L/A)"}, "Rayon", {"Sens", "(H/T)"}};
const Entetes kRainureHelicoidale{"Point",     {"Coordonnée en Y", "au Rayon / O.P."}, {"Coordonnée en Z", "/ O.P."},
                                  {"Ligne/Arc", "(L/A)"}, "Rayon", {"Sens", "(H/T)"}};
// Drilling has no radius or direction column; these headings are null, and the page skips any null
// heading.
const Entetes kPercage{"Point", {"Angle C", "en Degré"}, {"Coordonnée en X", "Diamètre de perçage / O.P."},
                       {"Ligne", "(L)"}, nullptr, {nullptr, nullptr}};

// Types below 15 and type 41 share the turning headings, and 40, 42 and 20 to 33 each have their
// own. Any other type, such as 15 to 19, 34 to 39 or 43 and above, gets nullptr, and the table
// prints with an empty heading band.
const Entetes* EntetesDuType(int type) {
  if (type < 15 || type == 41) return &kTournage;
  if (type == 40) return &kFraisageAxial;
  if (type == 42) return &kRainureHelicoidale;
  if (type >= 20 && type <= 33) return &kPercage;
  return nullptr;
}

// A one-character mark of the table as text, blanks trimmed.
std::string Marque(char c) {
  // A zero mark prints nothing; any other byte goes through DepuisCp1252 and is trimmed, so a
  // blank mark also prints nothing.
  if (c == 0) return {};
  return Trim(DepuisCp1252(std::string(1, c)));
}

}  // namespace

PageTablePoints MiseEnPageTablePoints(const CycleCourant& cycle, const TableauPoints& points, int nb) {
  // nb is clamped to 0..51, so a negative count prints only row 0. With 51 rows the bottom rule
  // lies at 5*51+25 = 280 mm.
  nb = nb < 0 ? 0 : nb > 51 ? 51 : nb;
  PageTablePoints page;
  const auto texte = [&page](double x, double y, std::string t) {
    if (!t.empty()) page.textes.push_back({x, y, std::move(t)});
  };
  const auto trait = [&page](double x1, double y1, double x2, double y2) { page.traits.push_back({x1, y1, x2, y2}); };
  // The headings fill 10 to 20 mm, row 0 fills 20 to 25 and row i fills 5i+20 to 5i+25, so the
  // bottom rule for nb = 3 lies at 40 mm.
  const double bas = 5.0 * nb + 25.0;

  texte(10, 5,
        "Tableau de points du cycle N° : " + TexteNombre(static_cast<int>(cycle.NumCycle)) + " - " +
            cycle.DesignationCycle + " - " + cycle.CommentaireOperation);

  // Seven vertical rules make six columns: the point number, the two coordinates, the line/arc
  // mark, the radius and the direction.
  for (double x : {10.0, 30.0, 70.0, 110.0, 130.0, 170.0, 190.0}) trait(x, 10, x, bas);
  trait(10, 10, 190, 10);
  trait(10, 20, 190, 20);

  if (const Entetes* e = EntetesDuType(cycle.TypeCycle)) {
    // The second heading line may start further right than the first, as it does for the line/arc
    // column (114, then 117).
    const auto entete = [&texte](double x, double xSuite, const char* const lignes[2]) {
      if (lignes[0]) texte(x, 12, lignes[0]);
      if (lignes[1]) texte(xSuite, 17, lignes[1]);
    };
    texte(16, 12, e->point);
    entete(32, 32, e->premiere);
    entete(72, 72, e->seconde);
    entete(114, 117, e->ligneArc);
    if (e->rayon) texte(132, 12, e->rayon);
    entete(175, 175, e->sens);
  }

  // Row 0 always shows the cycle's first point marked L; the list's slot 0 is never read.
  texte(18, 22, "0");
  texte(32, 22, TexteNombre(cycle.XPremierPoint));
  texte(72, 22, TexteNombre(cycle.ZPremierPoint));
  texte(120, 22, "L");
  texte(132, 22, "1er Point contour fini");

  for (int i = 1; i <= nb; ++i) {
    // Points are indexed from 1, so row i shows points[i] and the list must hold at least nb+1
    // entries.
    const PointContour& p = points[static_cast<std::size_t>(i)];
    const double y = 5.0 * i + 22.0;
    texte(18, y, TexteNombre(i));
    texte(32, y, TexteNombre(p.X));
    texte(72, y, TexteNombre(p.Z));
    texte(120, y, Marque(p.LigneArc));
    // The radius alone decides, whatever the line-or-arc mark says.
    if (p.Rayon != 0) {
      texte(132, y, TexteNombre(p.Rayon));
      texte(179, y, Marque(p.Sens));
    }
    // Each row gets the rule along its top edge, and the last rule below closes the table.
    trait(10, 5.0 * i + 20.0, 190, 5.0 * i + 20.0);
  }
  trait(10, bas, 190, bas);
  return page;
}

}  // namespace quelor

/*
 * Builds each cycle's passes as a list of actions through the Passes helper, without drawing or
 * waiting, so that the animated view can replay them later. Each loop over peck depths, radii or Z
 * slices is first enumerated by Boucle, which refuses an over-long loop before any action is
 * recorded. The roughing and pocket generators search the finished contour for the element at each
 * pass and intersect its line (DroiteDe, ZDeLaDroite). A division they cannot make sets erreur on
 * the list built so far. The axial roughing and the pocket leave their last pass radius and Z in
 * EtatPasses.
 */
#include "simulation/PassesTour.h"

#include <cmath>
#include <optional>
#include <utility>

namespace quelor {
namespace {

using Genre = ActionPasse::Genre;

// The values of a counted loop (NbValeursBoucle); nothing when there are too many.
std::optional<std::vector<float>> Boucle(float debut, float fin, float pas) {
  // The count comes first, so a refused loop allocates nothing.
  const std::optional<int> n = NbValeursBoucle(debut, fin, pas);
  if (!n) return std::nullopt;
  std::vector<float> valeurs;
  valeurs.reserve(static_cast<std::size_t>(*n));
  float v = debut;
  for (int k = 0; k < *n; ++k) {
    valeurs.push_back(v);
    // The values are rebuilt with the same float additions the count made, so the list holds
    // exactly n entries.
    v = v + pas;
  }
  return valeurs;
}

class Passes {
 public:
  void Deplace(PointSimu a, PointSimu b) { p.actions.push_back({Genre::Deplace, a, b, 0}); }
  void Trace(PointSimu a, PointSimu b) {
    // The move is recorded before its line, so each line appears once the tool has reached its
    // end.
    Deplace(a, b);
    p.actions.push_back({Genre::Ligne, a, b, 0});
  }
  void Montre(PointSimu a) { p.actions.push_back({Genre::Montre, a, a, 0}); }
  void Efface(PointSimu a) { p.actions.push_back({Genre::Efface, a, a, 0}); }
  void Tempo(float secondes) { p.actions.push_back({Genre::Tempo, {}, {}, secondes}); }
  PassesSimu Erreur() {
    p.erreur = true;
    // The actions recorded so far are kept, so the view still plays them before the run fails.
    return std::move(p);
  }
  PassesSimu p;
};

// The straight line through two points of different Z: radius = a Z + b.
struct Droite {
  float a = 0, b = 0;
};
Droite DroiteDe(PointSimu p0, PointSimu p1) {
  Droite d;
  // Callers only use this after checking p0.Z != p1.Z. For example, p0 (0, 10) and p1 (10, 20)
  // give a = 1 and b = 10.
  d.a = (p1.X - p0.X) / (p1.Z - p0.Z);
  d.b = p0.X - d.a * p0.Z;
  return d;
}
// The Z of the line at that radius; nothing for a line parallel to the axis.
std::optional<float> ZDeLaDroite(const Droite& d, float rayon) {
  if (d.a == 0) return std::nullopt;
  const float z = (rayon - d.b) / d.a;
  // A slope so small that the quotient overflows gives a value that is not finite, and that counts
  // as no intersection too.
  if (!std::isfinite(z)) return std::nullopt;
  return z;
}

bool Fini(PointSimu p) { return std::isfinite(p.Z) && std::isfinite(p.X); }

}  // namespace

std::optional<int> NbValeursBoucle(float debut, float fin, float pas) {
  // A degenerate loop gives 0 values, not a refusal. For example, (0, 10, 3) visits 0, 3, 6 and 9,
  // stops at 12, and returns 4.
  if (pas == 0 || !std::isfinite(pas) || !std::isfinite(debut) || !std::isfinite(fin)) return 0;
  int n = 0;
  float v = debut;
  while (pas > 0 ? v <= fin : v >= fin) {
    // The limit is tested before going on, so a huge loop stops at kPassesMaxi + 1 values without
    // visiting the rest.
    if (++n > kPassesMaxi) return std::nullopt;
    const float suivant = v + pas;
    // When pas is below the float spacing at v, the sum no longer changes v; the value is counted
    // once and the loop ends.
    if (suivant == v) break;
    v = suivant;
  }
  return n;
}

PointSimu PointPasse(const TableauPoints& points, int k) {
  if (k < 0 || k >= static_cast<int>(points.size())) return {0, 0};
  const PointContour& p = points[static_cast<std::size_t>(k)];
  // Contour X is a diameter: an X of 40 gives a radius of 20.
  return {p.Z, p.X / 2};
}

EtendueBrut EtendueDuBrut(const TableauPoints& brut, int nb) {
  EtendueBrut e;
  // Entry 0 is skipped. With nb of 0 the extents keep their starting values of 3000 and -3000.
  for (int k = 1; k <= nb; ++k) {
    const PointSimu p = PointPasse(brut, k);
    if (p.Z < e.Zmin) e.Zmin = p.Z;
    if (p.Z > e.Zmax) e.Zmax = p.Z;
    if (p.X < e.Rmin) e.Rmin = p.X;
    if (p.X > e.Rmax) e.Rmax = p.X;
  }
  return e;
}

PassesSimu PassesPercageAxial(const CycleCourant& cy, float diametre) {
  Passes p;
  const int t = cy.TypeCycle;
  // The negated test also makes no pecks for NaN, with no error.
  if (!(cy.Profondeur > 0)) return std::move(p.p);
  const float r = t == 21 || t == 22 ? diametre / 2 : cy.XApproche / 2;
  // Peck depths run from ZApproche towards ZFin. For example, ZApproche 2, ZFin -10 and Profondeur
  // 5 give 2, -3 and -8; -13 is past the end.
  const auto pecks = Boucle(cy.ZApproche, cy.ZFin, -cy.Profondeur);
  if (!pecks) return p.Erreur();
  for (const float z : *pecks) {
    // Types 5 and 21 go from the approach Z to each peck depth and come back each time.
    if (t == 5 || t == 21) {
      p.Deplace({cy.ZApproche, r}, {z, r});
      p.Deplace({z, r}, {cy.ZApproche, r});
    } else if ((t == 6 || t == 22) && z != cy.ZFin) {
      const PointSimu fond{z - cy.Profondeur, r};
      p.Deplace({z, r}, fond);
      p.Montre(fond);
      p.Tempo(cy.TempoPenetration);
      p.Efface(fond);
    }
  }
  return std::move(p.p);
}

PassesSimu PassesPercageRadial(const CycleCourant& cy, float diametreFond) {
  Passes p;
  const int t = cy.TypeCycle;
  if (!(cy.Profondeur > 0)) return std::move(p.p);
  const float za = cy.ZApproche, ra = cy.XApproche / 2, fond = diametreFond / 2;
  // Same scheme as the axial pecks, along the radius from the approach radius down to the bottom
  // radius.
  const auto pecks = Boucle(ra, fond, -cy.Profondeur);
  if (!pecks) return p.Erreur();
  for (const float x : *pecks) {
    if (t == 31) {
      p.Deplace({za, ra}, {za, x});
      p.Deplace({za, x}, {za, ra});
    } else if (t == 32 && x != fond) {
      const PointSimu bout{za, x - cy.Profondeur};
      p.Deplace({za, x}, bout);
      p.Montre(bout);
      p.Tempo(cy.TempoPenetration);
      p.Efface(bout);
    }
  }
  return std::move(p.p);
}

PassesSimu PassesFiletage(const CycleCourant& cy) {
  Passes p;
  if (cy.NbPasses <= 0) return std::move(p.p);
  // The depth is split equally; for example, 1.2 over 4 passes gives 0.3 each. Thread type 2 steps
  // outward.
  float increment = cy.Profondeur / static_cast<float>(cy.NbPasses);
  if (cy.TypeFiletage == 2) increment = -increment;
  const float base = cy.XFin / 2;
  float d = 0;
  for (int i = 1; i <= cy.NbPasses; ++i) {
    d = d + increment;
    // The offset adds up over the passes: base - 0.3 first, up to about base - 1.2 last.
    const float x = base - d;
    p.Deplace({cy.ZApproche, x}, {cy.ZFin, x});
  }
  return std::move(p.p);
}

PassesSimu PassesEbaucheAxiale(const CycleCourant& cy, const EtendueBrut& brut, const TableauPoints& fini, int nb,
                               EtatPasses& passe) {
  Passes p;
  // An approach radius at or below the raw stock's smallest radius makes the roughing internal,
  // working outward from Rmin.
  const bool interne = cy.XApproche / 2 <= brut.Rmin;
  const float depart = interne ? brut.Rmin : brut.Rmax;
  const float fin = interne ? brut.Rmax : brut.Rmin;
  const float d = interne ? -cy.ProfondeurPasse : cy.ProfondeurPasse;
  float zs = brut.Zmax;
  bool modeInterne = interne;
  // Approached from below the raw stock's top, every pass starts at its bottom and searches as an
  // external one.
  if (cy.ZApproche < brut.Zmax) {
    zs = brut.Zmin;
    modeInterne = false;
  }
  std::vector<float> rayons;
  // A depth of cut of 0 or less makes no passes, only the final retract move.
  if (cy.ProfondeurPasse > 0) {
    // For external roughing with Rmax 25, Rmin 10 and d 5, this gives radii 20, 15 and 10, with
    // tops (haut) of 25, 20 and 15.
    auto valeurs = Boucle(depart - d, fin, -d);
    if (!valeurs) return p.Erreur();
    rayons = std::move(*valeurs);
  }
  for (const float x : rayons) {
    passe.XPasse = x;
    const float haut = x + d;
    if (cy.TypeCycle == 1) p.Trace({zs, haut}, {zs, x});

    // The search looks for the first contour point beyond the pass radius: larger for external,
    // smaller for internal. When none is found, i stays at nb + 1.
    int i = nb + 1;
    for (int k = 1; k <= nb; ++k) {
      const float r = PointPasse(fini, k).X;
      if (modeInterne ? r < x : r > x) {
        i = k;
        break;
      }
    }
    const PointSimu p0 = PointPasse(fini, i - 1), p1 = PointPasse(fini, i), p2 = PointPasse(fini, i + 1);
    bool regle = false;
    std::optional<float> zc;
    // A face at constant Z ends the pass on that face.
    if (p1.Z == p0.Z) passe.ZPasse = p1.Z;
    // A segment parallel to the axis at or inside the pass radius ends the pass at its far Z, and
    // the slope rule is then skipped.
    if (!modeInterne && i != nb && p1.X == p2.X && p1.X <= x) {
      passe.ZPasse = p2.Z;
      regle = true;
    }
    if (modeInterne && i != nb && p1.X == p0.X && p1.X <= x) {
      passe.ZPasse = p1.Z;
      regle = true;
    }
    // On a sloped element, the pass ends where the element's line crosses the pass radius.
    if (p0.Z != p1.Z && !regle) {
      const Droite droite = DroiteDe(p0, p1);
      const std::optional<float> z = ZDeLaDroite(droite, x);
      if (!z) return p.Erreur();
      passe.ZPasse = *z;
      // With correction "O" the rise follows the slope up to the top of the pass. Its Z is clamped
      // from below at the element's start point (p2 internal, p1 external).
      const bool pente = cy.PriseCorrection == "O" &&
                         (modeInterne ? p2.X < haut : p1.X > haut && passe.ZPasse > p1.Z);
      if (pente) {
        zc = ZDeLaDroite(droite, haut);
        if (!zc) return p.Erreur();
        const float limite = modeInterne ? p2.Z : p1.Z;
        if (*zc < limite) zc = limite;
      }
    }
    const float zp = passe.ZPasse;
    if (!std::isfinite(zp)) return p.Erreur();
    // Each pass cuts along x, rises to haut (along the slope when zc is set), and goes back to zs
    // at the top.
    p.Trace({zs, x}, {zp, x});
    p.Trace({zp, x}, {zc ? *zc : zp, haut});
    p.Trace({zp, haut}, {zs, haut});
  }
  // With no passes, XPasse still holds the value left by an earlier call.
  p.Deplace({zs, passe.XPasse + d}, {cy.ZRetrait, cy.XRetrait / 2});
  return std::move(p.p);
}

PassesSimu PassesEbaucheRadiale(const CycleCourant& cy, const EtendueBrut& brut, const TableauPoints& fini,
                                int nb) {
  Passes p;
  // A type 3 pocket slices from ZApproche - d down to LimiteZone at the approach radius. Otherwise
  // the slices cover the raw stock's Z range from its top.
  const bool poche = cy.TypeCycle == 3;
  const float d = cy.ProfondeurPasse;
  const float ra = cy.XApproche / 2;
  bool interne = false;
  float rs = 0, zDebut = 0, zFin = 0;
  if (poche) {
    rs = ra;
    zDebut = cy.ZApproche - d;
    zFin = cy.LimiteZone;
  } else {
    interne = ra < brut.Rmin;
    rs = interne ? brut.Rmin : brut.Rmax;
    zDebut = brut.Zmax - d;
    zFin = brut.Zmin;
  }
  // A contour whose entry 0 lies on the start radius is searched from its end instead of its
  // start.
  const bool surDepart = PointPasse(fini, 0).X == rs;
  float rp = 0;
  float zDerniere = 0;
  std::vector<float> tranches;
  if (d > 0) {
    auto valeurs = Boucle(zDebut, zFin, -d);
    if (!valeurs) return p.Erreur();
    tranches = std::move(*valeurs);
  }
  for (const float z : tranches) {
    const float dessus = z + d;
    p.Trace({dessus, rs}, {z, rs});

    int i = 0;
    if (!surDepart) {
      i = nb + 1;
      for (int k = 1; k <= nb; ++k)
        if (PointPasse(fini, k).Z < z) {
          i = k;
          break;
        }
    } else {
      // The forward search mirrored: the last element that starts before the pass.
      i = 1;
      for (int j = nb; j >= 1; --j)
        if (PointPasse(fini, j - 1).Z < z) {
          i = j;
          break;
        }
    }
    const PointSimu p0 = PointPasse(fini, i - 1), p1 = PointPasse(fini, i);
    float rc = p0.X;
    // Only an element that is sloped in both Z and X is interpolated at the slice's Z; otherwise
    // its start radius is used.
    if (p1.Z != p0.Z && p0.X != p1.X) {
      const Droite droite = DroiteDe(p0, p1);
      rc = droite.a * z + droite.b;
    }
    // External roughing never ends a slice at a smaller radius than the previous slice; for
    // example, rp 12 with rc 10 gives 12.
    if (!poche && !interne && rc < rp) rc = rp;
    // A pocket slice never goes past the approach radius.
    if (poche && ra < rc) rc = ra;
    if (!std::isfinite(rc)) return p.Erreur();
    p.Trace({z, rs}, {z, rc});
    p.Trace({z, rc}, {dessus, rc});
    p.Trace({dessus, rc}, {dessus, rs});
    rp = rc;
    zDerniere = z;
  }
  // With no slices, zDerniere stays 0, so the retract starts from Z d.
  p.Deplace({zDerniere + d, rs}, {cy.ZRetrait, cy.XRetrait / 2});
  return std::move(p.p);
}

PassesSimu PassesPocheAxiale(const CycleCourant& cy, const TableauPoints& fini, int nb, EtatPasses& passe) {
  Passes p;
  const float za = cy.ZApproche, limite = cy.LimiteZone, pp = cy.ProfondeurPasse;
  passe.ZPasse = za;
  PointSimu debut{za, cy.XApproche / 2};

  // e is the entry wall point at ZApproche. Without one, fond stays empty and only the final
  // retract is traced.
  int e = 0;
  for (int k = 1; k <= nb; ++k)
    if (PointPasse(fini, k).Z == za) {
      e = k;
      break;
    }
  std::optional<float> fond;
  if (e != 0) {
    // q is the first point at or below the zone limit; it bounds the search for a rise.
    int q = nb + 1;
    for (int k = 1; k <= nb; ++k)
      if (PointPasse(fini, k).Z <= limite) {
        q = k;
        break;
      }
    const auto dansZone = [&](int m) {
      const float z = PointPasse(fini, m).Z;
      return limite <= z && z <= za;
    };
    // The bottom is the radius at which the contour, within the zone, first rises again.
    for (int m = 1; m <= nb && !fond; ++m) {
      if (!dansZone(m)) continue;
      for (int j = m; j <= q; ++j)
        if (PointPasse(fini, j + 1).X > PointPasse(fini, j).X) {
          fond = PointPasse(fini, j).X;
          break;
        }
    }
    // A contour that never rises again: the pocket goes down to its lowest point in the zone.
    const bool montee = fond.has_value();
    for (int m = 1; m <= nb && !montee; ++m)
      if (dansZone(m) && (!fond || PointPasse(fini, m).X < *fond)) fond = PointPasse(fini, m).X;
  }

  if (fond && pp > 0) {
    // s1 and s2 are the entry wall element, which every pass ends on.
    const PointSimu s1 = PointPasse(fini, e), s2 = PointPasse(fini, e + 1);
    const auto rayons = Boucle(cy.XApproche / 2, *fond, -pp);
    if (!rayons) return p.Erreur();
    for (const float x : *rayons) {
      passe.XPasse = x;
      PointSimu fin{s1.Z, x};
      // On a sloped wall, the pass ends where the wall's line meets radius x. A wall at constant Z
      // keeps s1.Z.
      if (s1.Z != s2.Z) {
        const float a = (s1.X - s2.X) / (s1.Z - s2.Z);
        const float b = s2.X - a * s2.Z;
        if (a == 0) return p.Erreur();
        fin.Z = (x - b) / a;
        fin.X = a * fin.Z + b;
      }
      if (!Fini(fin)) return p.Erreur();
      const float haut = x + pp;
      p.Trace(debut, fin);
      p.Trace(fin, {limite, x});
      p.Trace({limite, x}, {limite, haut});
      p.Trace({limite, haut}, debut);
      // Each pass starts where the previous one ended on the wall.
      debut = fin;
    }
  }
  // The retract starts from the last wall point, or from the approach point when no pass was made.
  p.Trace(debut, {cy.ZRetrait, cy.XRetrait / 2});
  return std::move(p.p);
}

}  // namespace quelor

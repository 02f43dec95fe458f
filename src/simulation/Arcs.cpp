/*
 * Draws or animates an arc between two points as a three-segment polyline through two intermediate
 * points. RegleA picks one of two bend shapes from the direction of travel and the turn letter;
 * the inverse variants swap 'H' and 'T' first. Deplace is a coroutine that moves the tool along
 * each segment and then draws it.
 */
#include "simulation/Arcs.h"

#include <array>

#include "modele/EtatPartage.h"
#include "simulation/Deplacements.h"
#include "simulation/DessinSimu.h"

namespace quelor {
namespace {

// Letters other than 'H' and 'T' pass unchanged, so RegleA treats them the same in both
// directions.
char Echange(char sens) { return sens == 'H' ? 'T' : sens == 'T' ? 'H' : sens; }

// Rule A leaves mostly along X and arrives mostly along Z; rule B the other way round. The first
// row that matches wins: with both changes non-zero, A serves 'H' when they have the same sign and
// 'T' when they differ; a change of 0 or another letter falls to the last rows.
bool RegleA(float Z1, float X1, float Z2, float X2, char s) {
  const bool zPlus = Z2 > Z1, zMoins = Z2 < Z1, xPlus = X2 > X1, xMoins = X2 < X1;
  if (zPlus && xPlus && s == 'H') return true;
  if (zPlus && xMoins && s == 'H') return false;
  if (zMoins && xMoins && s == 'T') return false;
  if (zMoins && xPlus && s == 'T') return true;
  if (zMoins && xMoins && s == 'H') return true;
  if (zMoins && xPlus && s == 'H') return false;
  if (zPlus && xMoins && s == 'T') return true;
  if (zPlus && xPlus && s == 'T') return false;
  // Reached with a zero change in X or Z. X unchanged with Z decreasing picks by letter; every
  // other leftover, including any other letter, takes rule A.
  if (zMoins && X2 <= X1 && s == 'H') return false;
  if (zMoins && X2 <= X1 && s == 'T') return true;
  return true;
}

std::array<PointSimu, 4> Polyligne(float Z1, float X1, float Z2, float X2, char sens, bool inverse) {
  const IntermediairesArc m = PointsArc(Z1, X1, Z2, X2, sens, inverse);
  return {PointSimu{Z1, X1}, m.P1, m.P2, PointSimu{Z2, X2}};
}

void Trace(ContexteSimu& c, float Z1, float X1, float Z2, float X2, char sens, Couleur couleur, bool inverse) {
  const auto p = Polyligne(Z1, X1, Z2, X2, sens, inverse);
  for (std::size_t i = 0; i < 3; ++i) LigneSimu(c, p[i].Z, p[i].X, p[i + 1].Z, p[i + 1].X, couleur);
}

Tache Deplace(ContexteSimu& c, float Z1, float X1, float Z2, float X2, char sens, Couleur couleur,
              std::int16_t kind, bool inverse) {
  // An abandoned simulation ends the move before any segment is run.
  if (c.etat.Abandon == 1) co_return;
  const auto p = Polyligne(Z1, X1, Z2, X2, sens, inverse);
  for (std::size_t i = 0; i < 3; ++i) {
    const PointSimu a = p[i], b = p[i + 1];
    // With TypeSimu 3, forward arcs go through DeplaceFraise, while inverse arcs always use
    // DeplaceOutil.
    if (!inverse && c.etat.simu.TypeSimu == 3)
      co_await DeplaceFraise(c, a.Z, a.X, b.Z, b.X, kind);
    else
      co_await DeplaceOutil(c, a.Z, a.X, b.Z, b.X, kind);
    // Each segment is drawn only after its move has finished, so the trace follows the tool.
    LigneSimu(c, a.Z, a.X, b.Z, b.X, couleur);
  }
}

}  // namespace

IntermediairesArc PointsArc(float Z1, float X1, float Z2, float X2, char sens, bool inverse) {
  const float dZ = Z2 - Z1, dX = X2 - X1;
  // From (Z 0, X 0) to (10, 20) with 'H', rule A holds. The points are (2, 10) and (5, 16), so the
  // path leaves mostly along X and arrives mostly along Z.
  if (RegleA(Z1, X1, Z2, X2, inverse ? Echange(sens) : sens))
    return {{Z1 + dZ / 5, X1 + dX / 2}, {Z1 + dZ / 2, X2 - dX / 5}};
  // Rule B mirrors it: the same ends give (5, 4) and (8, 10).
  return {{Z1 + dZ / 2, X1 + dX / 5}, {Z2 - dZ / 5, X1 + dX / 2}};
}

void TraceArc(ContexteSimu& c, float Z1, float X1, float Z2, float X2, char sens, Couleur couleur) {
  Trace(c, Z1, X1, Z2, X2, sens, couleur, false);
}

void TraceArcInverse(ContexteSimu& c, float Z1, float X1, float Z2, float X2, char sens, Couleur couleur) {
  Trace(c, Z1, X1, Z2, X2, sens, couleur, true);
}

Tache DeplaceArc(ContexteSimu& c, float Z1, float X1, float Z2, float X2, char sens, Couleur couleur,
                 std::int16_t kind) {
  return Deplace(c, Z1, X1, Z2, X2, sens, couleur, kind, false);
}

Tache DeplaceArcInverse(ContexteSimu& c, float Z1, float X1, float Z2, float X2, char sens, Couleur couleur,
                        std::int16_t kind) {
  return Deplace(c, Z1, X1, Z2, X2, sens, couleur, kind, true);
}

}  // namespace quelor

#include "contour/BrutCylindrique.h"

#include <string>

#include "base/Hote.h"
#include "base/Procedures.h"
#include "base/TexteNombre.h"
#include "modele/EtatPartage.h"
#include "project/FichiersContour.h"
#include "project/FichiersCycle.h"

namespace quelor {
namespace {

bool Radial(const EtatPartage& etat) { return etat.cycle.TypeEbauche == "R"; }

void PointBrut(PointContour& p, std::int16_t numero, float x, float z) {
  p.NumPoint = numero;
  p.X = x;
  p.Z = z;
  p.LigneArc = 'L';
  p.Rayon = 0;
  p.Sens = 0;
}

}  // namespace

bool ChargeContourFini(EtatPartage& etat, Hote& hote) {
  etat.ExtFichier = ".PTF";
  if (!ChargeContour(etat, hote, ".PTF")) return false;
  // Its last point is point 50 at most: a 51st record of the file is no point of it.
  etat.NbPoints = static_cast<std::int16_t>(NbPointsContour(etat.PointsContour));
  if (etat.NbPoints > 0) return true;
  // An empty finished contour has no last point to close the raw stock on: it is as unusable as
  // a missing one.
  hote.Message("Fichier de définition du contour fini du cycle non trouvé !\r   Modifier et valider le CYCLE" +
                   std::to_string(etat.cycle.NumCycle) + ".",
               "Erreur", Icone::Aucune);
  etat.ErreurCycle = 1;
  return false;
}

bool PrepareImportBrut(EtatPartage& etat, Hote& hote) {
  const bool fini = ChargeContourFini(etat, hote);
  etat.ExtFichier = ".PTB";
  if (!fini) return false;
  if (Radial(etat)) {
    etat.XPointDepart = etat.cycle.XPremierPoint;
    etat.ZPointDepart = etat.cycle.ZPremierPoint;
  } else {
    const PointContour& dernier = etat.PointsContour[static_cast<std::size_t>(etat.NbPoints)];
    etat.XPointDepart = dernier.X;
    etat.ZPointDepart = dernier.Z;
  }
  return true;
}

bool CreeBrutCylindrique(EtatPartage& etat, Hote& hote) {
  if (!ChargeContourFini(etat, hote)) {
    etat.ExtFichier = ".PTB";
    return false;
  }
  // The finished contour runs from P to E; the four lines close it through the raw corner B.
  const PointContour& dernier = etat.PointsContour[static_cast<std::size_t>(etat.NbPoints)];
  const float xe = dernier.X, ze = dernier.Z;
  const float xp = ArrondiMillieme(etat.cycle.XPremierPoint);
  const float zp = ArrondiMillieme(etat.cycle.ZPremierPoint);
  const float xb = etat.DiamBrut, zb = etat.LongBrut;
  const float xc = xp, zc = etat.LongBrut;

  EffacePoints(etat.PointsContour);
  auto& p = etat.PointsContour;
  if (Radial(etat)) {
    PointBrut(p[1], 1, xp, zp);
    PointBrut(p[2], 2, xc, zc);
    PointBrut(p[3], 3, xb, zb);
    PointBrut(p[4], 4, xe, ze);
  } else {
    PointBrut(p[1], 1, xe, ze);
    PointBrut(p[2], 2, xb, zb);
    PointBrut(p[3], 3, xc, zc);
    PointBrut(p[4], 4, xp, zp);
  }
  etat.ExtFichier = ".PTB";
  etat.NbPoints = 4;
  return SauveContour(etat, hote, 4, ".PTB");
}

bool ChargeDimensionsBrut(EtatPartage& etat, Hote& hote) {
  etat.ExtFichier = ".PTB";
  etat.CheminFichier = CheminCycle(etat, etat.cycle.NumCycle, ".PTB");
  if (!FichierExiste(etat.CheminFichier)) return false;
  if (!ChargeContour(etat, hote, ".PTB")) return false;
  // The cylinder keeps the raw diameter and length at its corner B.
  const PointContour& coin = etat.PointsContour[Radial(etat) ? 3 : 2];
  etat.DiamBrut = coin.X;
  etat.LongBrut = coin.Z;
  return true;
}

}  // namespace quelor

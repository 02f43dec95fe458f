/*
 * Prepares the simulation view. It rereads the project and its cycle order, then loads each
 * ordered cycle to find the bounds the view must show, and serves the window's scale, zoom, pan
 * and cursor labels from those four bounds. PrepareSimu runs the reread, then the framing chosen
 * by TypeSimu. Both framings stop at the first cycle or contour that fails to load and leave
 * Annulation at 1. X bounds are held as diameters and halved when scaled.
 */
#include "simulation/Cadrage.h"

#include <algorithm>
#include <cmath>

#include "base/FichierItems.h"
#include "base/Fichiers.h"
#include "base/Hote.h"
#include "base/Procedures.h"
#include "contour/VueDXF.h"
#include "modele/EtatPartage.h"
#include "project/FichiersContour.h"
#include "project/FichiersCycle.h"

namespace quelor {
namespace {

// RelitProjetSimu keeps memory's project when the order count it reads lies outside 0..24.
constexpr int kOrdreMaxi = 24;

const char* const kIncomplet = "\rModifier le cycle incomplet.";

// The largest and smallest of the values it is widened with.
struct Etendue {
  // Both ends start at 0, so the program origin always lies inside the extent. A NaN compares
  // false and widens nothing.
  float maxi = 0, mini = 0;
  void Elargit(float v) {
    if (v > maxi) maxi = v;
    if (v < mini) mini = v;
  }
};

// A bound pair is usable only when both values are finite and distinct, so a view never gets a
// zero or infinite size.
bool EtendueUtilisable(double a, double b) { return std::isfinite(a) && std::isfinite(b) && a != b; }

// The order, as many positions as the shared array holds.
int NbPositions(const EtatPartage& etat) {
  // The order is read from index 1, so positions run from 1 to size-1, and a negative count gives
  // none.
  return std::clamp<int>(etat.projet.NbCyclesOrdre, 0, static_cast<int>(etat.OrdreCycles.size()) - 1);
}

// Loads a contour of the current cycle and counts its points.
bool ContourCharge(EtatPartage& etat, Hote& hote, const std::string& extension) {
  etat.ExtFichier = extension;
  ChargeContour(etat, hote, extension);
  etat.NbPoints = static_cast<std::int16_t>(NbPointsContour(etat.PointsContour));
  return etat.ErreurCycle != 1;
}

}  // namespace

void RelitProjetSimu(EtatPartage& etat, Hote&) {
  // Reads go into copies of the project and the order, which are committed together at the end.
  // Any failed or out-of-range read therefore leaves memory unchanged.
  Projet lu = etat.projet;
  auto ordre = etat.OrdreCycles;
  etat.CheminFichier = etat.projet.RepProjet + etat.projet.FichierProjet;
  if (FichierExiste(etat.CheminFichier)) {
    const auto octets = LitFichier(etat.CheminFichier);
    if (!octets) return;
    try {
      LecteurItems l(*octets);
      lu.VersionProjet = l.Simple();
      lu.ProgGenere = l.Entier16();
      lu.NbCyclesOrdre = l.Entier16();
      lu.CommentaireProg = l.Texte();
      lu.NumProg = l.Double();
      // A file name read from a file never reaches outside its folder.
      lu.FichierConfig = NomDe(l.Texte());
      lu.FichierProg = NomDe(l.Texte());
      lu.ReponseQuestion1 = l.Texte();
      lu.ReponseQuestion2 = l.Texte();
      lu.ReponseQuestion3 = l.Texte();
      lu.ReponseQuestion4 = l.Texte();
      lu.ReponseQuestion5 = l.Texte();
      lu.DecalageZ = l.Simple();
    } catch (const ErreurLecture&) {
      return;
    }
  }
  if (lu.NbCyclesOrdre < 0 || lu.NbCyclesOrdre > kOrdreMaxi) return;
  const std::string& fichier = etat.projet.FichierProjet;
  // The order file takes the project file's name minus its last four characters, so "PIECE.ABC"
  // gives "PIECE.ORD". A name shorter than four characters gives ".ORD" alone.
  etat.FichierOrdre = etat.projet.RepProjet + (fichier.size() >= 4 ? fichier.substr(0, fichier.size() - 4) : "") + ".ORD";
  // If the order file is absent, memory's order is kept while the project values just read are
  // still committed.
  if (FichierExiste(etat.FichierOrdre) && lu.NbCyclesOrdre > 0) {
    const auto octets = LitFichier(etat.FichierOrdre);
    if (!octets) return;
    try {
      LecteurItems l(*octets);
      for (int k = 1; k <= lu.NbCyclesOrdre; ++k) ordre[static_cast<std::size_t>(k)] = l.Entier16();
    } catch (const ErreurLecture&) {
      return;
    }
  }
  etat.projet = lu;
  etat.OrdreCycles = ordre;
}

void PrepareSimu(EtatPartage& etat, Hote& hote) {
  if (etat.Abandon == 1) return;
  RelitProjetSimu(etat, hote);
  etat.ErreurCycle = 0;
  if (etat.projet.NbCyclesOrdre == 0 || etat.Annulation == 1) {
    etat.Annulation = 0;
    return;
  }
  if (etat.simu.TypeSimu == 3)
    CadrageSimuAxeC(etat, hote);
  else
    CadrageSimuTour(etat, hote);
  // A framing that failed on a load has already shown its own message. ErreurCycle still at 1 adds
  // this one, then is cleared and Annulation is set.
  if (etat.ErreurCycle == 1) {
    hote.Message(std::string("Erreur dans la simulation du programme !") + kIncomplet, "Erreur", Icone::Critique);
    etat.ErreurCycle = 0;
    etat.Annulation = 1;
  }
}

void CadrageSimuTour(EtatPartage& etat, Hote& hote) {
  if (etat.Abandon == 1) return;
  EtatSimulation& s = etat.simu;
  s.XMiniSimu = s.ZMiniSimu = s.XMaxiSimu = s.ZMaxiSimu = 0;
  s.XAttenteSimu = s.ZAttenteSimu = 0;
  Etendue r, z;
  const auto points = [&] {
    // Contour X values are diameters, halved here into radii like the approach and retract X
    // below.
    for (int i = 1; i <= etat.NbPoints; ++i) {
      const PointContour& p = etat.PointsContour[static_cast<std::size_t>(i)];
      r.Elargit(p.X / 2);
      z.Elargit(p.Z);
    }
  };
  const int n = NbPositions(etat);
  for (int k = 1; k <= n; ++k) {
    ChargeCycle(etat, hote, etat.OrdreCycles[static_cast<std::size_t>(k)]);
    if (etat.ErreurCycle == 1) {
      hote.Message(std::string("Erreur dans la création d'un cycle !") + kIncomplet, "Erreur", Icone::Critique);
      etat.Annulation = 1;
      return;
    }
    const CycleCourant& c = etat.cycle;
    const int t = c.TypeCycle;
    // Cycles of these types carry a .PTF contour. Type 1 also carries a .PTB contour, whose points
    // are widened in even when its load fails.
    if (t == 1 || t == 3 || t == 7 || t == 8 || t == 13 || t == 12 || t == 41 || t == 42) {
      if (!ContourCharge(etat, hote, ".PTF")) {
        hote.Message(std::string("Erreur dans la définition d'un contour !") + kIncomplet, "Erreur",
                     Icone::Critique);
        etat.Annulation = 1;
        return;
      }
      points();
    }
    if (t == 1) {
      // Its failure has shown the loader's box; the next load or the preparation reports it.
      ContourCharge(etat, hote, ".PTB");
      points();
    }
    // Types 20 to 39 pass both tests, so they are widened by ZFin and by Profondeur. The tool
    // diameter goes in unhalved.
    const bool percage = t == 5 || t == 6 || (t >= 20 && t <= 39);
    if (percage) {
      r.Elargit(c.DiamOutil);
      z.Elargit(c.ZFin);
    }
    if (t == 9 || t == 10 || (t >= 20 && t <= 39)) {
      r.Elargit(c.DiamOutil);
      z.Elargit(c.Profondeur);
    }
    if (t == 2) z.Elargit(c.ZFin);
    if (t == 4) {
      z.Elargit(c.ZFinGorge);
      r.Elargit(c.DiamFondGorge);
    }
    r.Elargit(c.XApproche / 2);
    r.Elargit(c.XRetrait / 2);
    z.Elargit(c.ZApproche);
    z.Elargit(c.ZRetrait);
  }
  // Each minimum is kept at or below 0 and given a margin of 10. Example: Z from -50 to 20 gives
  // zMin -60, EtendueZSimu 80, zMax 180, XMaxiSimu 240 and a home point of (274.3, 205.7). The top
  // X follows from the Z extent alone.
  const float rMin = std::min(r.mini, 0.0f) - 10;
  const float zMin = std::min(z.mini, 0.0f) - 10;
  s.EtendueZSimu = std::fabs(zMin) + std::fabs(z.maxi);
  const auto zMax = static_cast<float>(s.EtendueZSimu + 1.25 * s.EtendueZSimu);
  const auto xHaut = static_cast<float>(zMax / 0.75);
  s.XAttenteSimu = xHaut + xHaut / 7;
  s.ZAttenteSimu = zMax + zMax / 7;
  s.XMaxiSimu = xHaut;
  s.ZMaxiSimu = zMax;
  s.XMiniSimu = rMin;
  s.ZMiniSimu = zMin;
}

void CadrageSimuAxeC(EtatPartage& etat, Hote& hote) {
  if (etat.Abandon == 1) return;
  EtatSimulation& s = etat.simu;
  s.XMiniSimu = s.ZMiniSimu = s.XMaxiSimu = s.ZMaxiSimu = 0;
  s.XAttenteSimu = s.ZAttenteSimu = 0;
  const int n = NbPositions(etat);
  for (int k = 1; k <= n; ++k) {
    ChargeCycle(etat, hote, etat.OrdreCycles[static_cast<std::size_t>(k)]);
    if (etat.ErreurCycle == 1) {
      hote.Message(std::string("Erreur dans la création d'un cycle !") + kIncomplet, "Erreur", Icone::Critique);
      etat.Annulation = 1;
      return;
    }
    // The contours are loaded only to prove that they can be read.
    if (etat.cycle.TypeCycle == 40 && !ContourCharge(etat, hote, ".PTF")) {
      hote.Message(std::string("Erreur dans la définition d'un contour !") + kIncomplet, "Erreur",
                   Icone::Critique);
      etat.Annulation = 1;
      return;
    }
  }
  // q comes from the last cycle loaded: its part diameter, or else its approach X. With q at 40
  // the bounds are X ±80 and Z ±60, and the home point is (96, 96).
  const float q = etat.cycle.DiamPiece != 0 ? etat.cycle.DiamPiece : etat.cycle.XApproche;
  const float deuxQ = 2 * q;
  // A view of no size cannot be scaled.
  if (q == 0 || !std::isfinite(deuxQ)) {
    hote.Message("Erreur dans la simulation\rou pas de cycle outils tournants", "Erreur", Icone::Critique);
    // This sets Abandon rather than ErreurCycle, so PrepareSimu shows no second message and the
    // runs' prologues return at once.
    etat.Abandon = 1;
    return;
  }
  s.XMaxiSimu = deuxQ;
  s.XMiniSimu = -deuxQ;
  s.ZMaxiSimu = static_cast<float>(deuxQ * 0.75);
  s.ZMiniSimu = static_cast<float>(-deuxQ * 0.75);
  s.XAttenteSimu = deuxQ + deuxQ / 5;
  s.ZAttenteSimu = deuxQ + deuxQ / 5;
}

Echelle EchelleSimu(const EtatPartage& etat) {
  const EtatSimulation& s = etat.simu;
  const double haut = s.XMaxiSimu / 2.0, bas = s.XMiniSimu / 2.0;
  // X bounds are halved into radii. Kind 2 swaps the top and bottom so that X grows downward.
  if (s.TypeSimu == 2) return {s.ZMiniSimu, bas, s.ZMaxiSimu, haut};
  return {s.ZMiniSimu, haut, s.ZMaxiSimu, bas};
}

bool ZoomSimu(EtatPartage& etat, bool plus) {
  EtatSimulation& s = etat.simu;
  // Scaling about 0 keeps the program origin fixed: with Zoom +, Z from -60 to 180 becomes about
  // -45 to 135.
  const auto change = [plus](float v) {
    return static_cast<float>(plus ? static_cast<double>(v) / 1.3333 : static_cast<double>(v) * 1.3333);
  };
  const float zMini = change(s.ZMiniSimu), zMaxi = change(s.ZMaxiSimu);
  const float xMini = change(s.XMiniSimu), xMaxi = change(s.XMaxiSimu);
  // X is checked after halving, the values EchelleSimu uses. A failed check commits nothing.
  if (!EtendueUtilisable(zMini, zMaxi) || !EtendueUtilisable(xMini / 2.0, xMaxi / 2.0)) return false;
  s.ZMiniSimu = zMini;
  s.ZMaxiSimu = zMaxi;
  s.XMiniSimu = xMini;
  s.XMaxiSimu = xMaxi;
  return true;
}

bool DecaleSimu(EtatPartage& etat, Direction direction) {
  EtatSimulation& s = etat.simu;
  float zMini = s.ZMiniSimu, zMaxi = s.ZMaxiSimu, xMini = s.XMiniSimu, xMaxi = s.XMaxiSimu;
  const float sens = s.TypeSimu == 2 ? -1.0f : 1.0f;
  switch (direction) {
    case Direction::Gauche:
      zMini += 5;
      zMaxi += 5;
      break;
    case Direction::Droite:
      zMini -= 5;
      zMaxi -= 5;
      break;
    case Direction::Haut:
      xMini -= 5 * sens;
      xMaxi -= 5 * sens;
      break;
    case Direction::Bas:
      xMini += 5 * sens;
      xMaxi += 5 * sens;
      break;
  }
  if (!EtendueUtilisable(zMini, zMaxi) || !EtendueUtilisable(xMini / 2.0, xMaxi / 2.0)) return false;
  s.ZMiniSimu = zMini;
  s.ZMaxiSimu = zMaxi;
  s.XMiniSimu = xMini;
  s.XMaxiSimu = xMaxi;
  return true;
}

TextesCurseur CurseurSimu(const EtatPartage& etat, double h, double v, char separateur) {
  // Kind 3 reads the vertical coordinate as X itself and negates h back to Y. The turning kinds
  // show 2v as a diameter.
  if (etat.simu.TypeSimu == 3) return {TexteCurseur(v, separateur), TexteCurseur(-h, separateur)};
  return {TexteCurseur(2 * v, separateur), TexteCurseur(h, separateur)};
}

std::string NomImageLibre(const std::string& dossier) {
  const std::string d = AjouteBackslash(dossier);
  // Each name tried is a file of the folder: the count ends.
  for (long long k = 1;; ++k) {
    const std::string nom = "Image" + std::to_string(k) + ".BMP";
    if (!FichierExiste(d + nom)) return nom;
  }
}

}  // namespace quelor

#pragma once
// A fresh project folder, shared state and scripted platform for one window test case.
#include <QDialog>
#include <functional>
#include <utility>

#include "contour/ui/SaisieContour.h"
#include "cycles/CreationCycle.h"
#include "modele/EtatPartage.h"
#include "modele/ui/Contexte.h"
#include "project/FichiersContour.h"
#include "support/Dossier.h"
#include "support/ui/PlateformeScriptee.h"

namespace quelor::test {

struct Banc {
  Banc() {
    etat.projet.RepProjet = dossier.Chemin();
    etat.projet.ProjetEnMemoire = 1;
    etat.projet.FichierProjet = "ESSAI.QLR";
    etat.projet.FichierConfig = "TOUR.FCT";
  }
  DossierTemporaire dossier;
  EtatPartage etat;
  PlateformeScriptee plateforme;
  Contexte ctx{etat, plateforme};
};

// Cycle 3, a paraxial roughing with the common defaults (Vc 100), approach X 80: N 398 rev/min.
inline void CycleEbauche(Banc& b) {
  CycleCourant& c = b.etat.cycle;
  c.TypeCycle = 1;
  c.NumCycle = 3;
  c.DesignationCycle = "Cycle d'ébauche paraxial";
  InitParametresCycle(c);
  c.XApproche = 80;
  b.etat.config.VitesseBrocheMaxi = 5000;
}

// The point grid of cycle 3, a manual operation with an empty contour, with `script` run on it;
// what the script types stays in the shared points.
inline void GrilleOperationManuelle(Banc& b, std::function<void(QDialog&)> script) {
  b.etat.cycle.NumCycle = 3;
  b.etat.cycle.TypeCycle = 8;
  EffacePoints(b.etat.PointsContour);
  b.etat.ExtFichier = ".PTF";
  b.plateforme.dialogues.push_back(std::move(script));
  SaisieContour(b.ctx, "fini", b.etat.ExtFichier);
}

}  // namespace quelor::test

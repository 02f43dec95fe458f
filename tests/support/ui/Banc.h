#pragma once
// A fresh project folder, shared state and scripted platform for one window test case.
#include "cycles/CreationCycle.h"
#include "modele/EtatPartage.h"
#include "modele/ui/Contexte.h"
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

}  // namespace quelor::test

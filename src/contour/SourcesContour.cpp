#include "contour/SourcesContour.h"

#include "base/Hote.h"
#include "base/Procedures.h"
#include "modele/EtatPartage.h"
#include "project/FichiersContour.h"
#include "project/FichiersCycle.h"

namespace quelor {

void PreparePoints(EtatPartage& etat, Hote& hote, const std::string& extension) {
  etat.ExtFichier = extension;
  etat.CheminFichier = CheminCycle(etat, etat.cycle.NumCycle, extension);
  // A file that cannot be read leaves no other contour's points in the grid.
  if (!FichierExiste(etat.CheminFichier) || !ChargeContour(etat, hote, extension)) EffacePoints(etat.PointsContour);
  etat.ExtFichier = extension;
}

bool CopieContour(EtatPartage& etat, Hote& hote) {
  etat.ExtFichier = ".PTF";
  const std::int16_t numCycle = etat.cycle.NumCycle;
  etat.CheminFichier = CheminCycle(etat, etat.NumCycleSource, ".PTF");
  if (!FichierExiste(etat.CheminFichier)) {
    // The cycle keeps the contour it had: nothing is cleared before the source is known.
    hote.Message("Fichier non trouvé!", "Erreur", Icone::Critique);
    return false;
  }
  etat.cycle.NumCycle = etat.NumCycleSource;
  const bool charge = ChargeContour(etat, hote, ".PTF");
  etat.cycle.NumCycle = numCycle;
  if (!charge) return false;
  // The copy keeps every record of the source file, a 51st one included.
  etat.NbPoints = static_cast<std::int16_t>(NbEnregistrementsContour(etat.PointsContour));
  return SauveContour(etat, hote, etat.NbPoints, ".PTF");
}

bool ChoixFichierDXF(EtatPartage& etat, Hote& hote, const std::string& titre) {
  DialogueFichier d;
  d.titre = titre;
  d.dossierInitial = etat.reglages.RepDXF;
  d.nomFichier.clear();
  d.filtre = kFiltreDXF;
  d.indexFiltre = 1;
  etat.FichierChoisi = hote.ChoixFichier(d);
  etat.FichierDXF = NomDe(etat.FichierChoisi);
  if (etat.FichierChoisi.empty()) {
    etat.Annulation = 1;
    return false;
  }
  etat.CheminDXF = etat.FichierChoisi.substr(0, etat.FichierChoisi.size() - etat.FichierDXF.size());
  return true;
}

void PrepareImportFini(EtatPartage& etat) {
  etat.ExtFichier = ".PTF";
  etat.XPointDepart = etat.cycle.XPremierPoint;
  etat.ZPointDepart = etat.cycle.ZPremierPoint;
}

}  // namespace quelor

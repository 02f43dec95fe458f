/*
 * Adds the DXF viewer command to the main window. The menu entry mnu_dxf runs VoirDXF, which asks
 * for a file starting in the settings' DXF folder. It stores the chosen path, name and folder in
 * the shared state, then runs the viewer dialog.
 */
#include "contour/ui/CommandesContour.h"

#include "base/Procedures.h"
#include "base/ui/Plateforme.h"
#include "contour/ui/FrmDxf.h"
#include "modele/EtatPartage.h"
#include "modele/ui/FenetrePrincipale.h"

namespace quelor {
namespace {

// "Voir un dessin .DXF": choose a drawing and show it in the viewer.
void VoirDXF(Contexte& ctx) {
  EtatPartage& etat = ctx.etat;
  Plateforme& plateforme = ctx.plateforme;
  DialogueFichier dialogue;
  dialogue.titre = "Voir un fichier dessin .DXF";
  dialogue.dossierInitial = etat.reglages.RepDXF;
  dialogue.nomFichier = "";
  dialogue.filtre = "Fichier DXF (*.DXF)|*.DXF";
  dialogue.indexFiltre = 1;
  etat.FichierChoisi = plateforme.ChoixFichier(dialogue);
  // An empty choice opens no viewer. Otherwise the name and folder are split out of the path
  // before the viewer is created.
  if (!etat.FichierChoisi.empty()) {
    etat.FichierDXF = NomDe(etat.FichierChoisi);
    etat.CheminDXF = DossierDe(etat.FichierChoisi);
    FrmDxf vue(ctx, plateforme.Parent());
    plateforme.Executer(vue);
  }
}

}  // namespace

void EnregistreCommandesContour(FenetrePrincipale& feuille) {
  // The action receives the application context when the menu entry is chosen.
  feuille.DefinitActionPrincipale("mnu_dxf", VoirDXF);
}

}  // namespace quelor

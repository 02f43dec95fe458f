#include "editor/ui/CommandesEditeur.h"

#include <filesystem>
#include <memory>

#include "base/Cp1252.h"
#include "base/Procedures.h"
#include "base/ui/Plateforme.h"
#include "editor/ui/FrmShow.h"
#include "modele/EtatPartage.h"
#include "modele/Gardes.h"
#include "modele/ui/FenetrePrincipale.h"
#include "project/FichierProjet.h"

namespace quelor {
namespace {

const char* const kEditeurAbsent = "Editeur de programme CN non trouvé !";

// The external editor on a program: its full path is the one argument, the project folder the
// working folder.
bool DemarreEditeurExterne(Contexte& ctx, const std::string& chemin) {
  const EtatPartage& etat = ctx.etat;
  if (ctx.plateforme.DemarrerProgramme(Q(etat.reglages.EditeurExterne), {Q(chemin)}, Q(etat.projet.RepProjet)))
    return true;
  ctx.plateforme.Message(kEditeurAbsent, "Erreur", Icone::Critique);
  return false;
}

bool MemeDossier(const std::string& a, const std::string& b) {
  namespace fs = std::filesystem;
  std::error_code e1, e2;
  const fs::path pa = fs::weakly_canonical(fs::path(a), e1);
  const fs::path pb = fs::weakly_canonical(fs::path(b), e2);
  if (e1 || e2) return false;
  return (pa / "").lexically_normal() == (pb / "").lexically_normal();
}

// "Ouvrir un programme": a program chosen in a dialog, opened in the external editor. The filter
// entry chosen is offered again at the next use.
void OuvreProgramme(Contexte& ctx, int& indexFiltre) {
  EtatPartage& etat = ctx.etat;
  Plateforme& plateforme = ctx.plateforme;
  DialogueFichier dialogue;
  dialogue.titre = "Ouvrir un programme CN";
  dialogue.dossierInitial = etat.projet.RepProjet;
  dialogue.nomFichier = "";
  dialogue.filtre =
      "Programme CN (*.ISO)|*.ISO|Programme CN (*.TXT)|*.TXT|Programme CN (*.CN)|*.CN|Programme CN (*.XCN)|*.XCN|"
      "Programme CN (*.XPI)|*.XPI|Programme CN (*.*)|*.*|Programme CN (*.)|*.";
  dialogue.indexFiltre = indexFiltre;
  etat.FichierChoisi = plateforme.ChoixFichierType(dialogue, indexFiltre);
  if (etat.FichierChoisi.empty()) {
    plateforme.Statut(kTexteRepos);
    return;
  }
  const std::string avant = etat.projet.FichierProg;
  etat.projet.FichierProg = Majuscules(NomDe(etat.FichierChoisi));
  if (!GardePasse(Garde::G, etat, plateforme) || !DemarreEditeurExterne(ctx, etat.FichierChoisi)) {
    etat.projet.FichierProg = avant;
    plateforme.Statut(kTexteRepos);
    return;
  }
  // The project reads its program from its own folder: a file elsewhere is only edited.
  if (MemeDossier(DossierDe(etat.FichierChoisi), etat.projet.RepProjet)) {
    SauveProjet(etat, plateforme);
  } else {
    etat.projet.FichierProg = avant;
  }
}

}  // namespace

void EditionProgramme(Contexte& ctx) {
  EtatPartage& etat = ctx.etat;
  const std::string chemin = AjouteBackslash(etat.projet.RepProjet) + etat.projet.FichierProg;
  if (etat.reglages.EditeurIntegre == 1) {
    etat.FichierEdite = chemin;
    FrmShow editeur(ctx);
    ctx.plateforme.Executer(editeur);
  } else if (etat.reglages.EditeurIntegre == 0) {
    DemarreEditeurExterne(ctx, TrouveFichier(chemin).value_or(chemin));
  }
}

void EnregistreCommandesEditeur(FenetrePrincipale& feuille) {
  feuille.DefinitActionPrincipale("edition", EditionProgramme);
  auto indexFiltre = std::make_shared<int>(1);
  feuille.DefinitActionPrincipale("ouvre_prog",
                          [indexFiltre](Contexte& ctx) { OuvreProgramme(ctx, *indexFiltre); });
}

}  // namespace quelor

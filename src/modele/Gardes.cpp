/*
 * Checks each requested guard against the project fields of the shared state; the first one that
 * fails shows its error box and makes the check return false.
 */
#include "modele/Gardes.h"

#include "base/Hote.h"
#include "modele/EtatPartage.h"

namespace quelor {

bool GardePasse(Garde garde, const EtatPartage& etat, Hote& hote) {
  const char* texte = nullptr;
  switch (garde) {
    case Garde::P:
      if (etat.projet.ProjetEnMemoire == 0) texte = "Pas de projet en mémoire !\rOuvrir ou créer un projet";
      break;
    case Garde::M:
      if (etat.projet.FichierConfig == "AUCUN.FCT")
        texte = "Pas de configuration machine en mémoire  !\rChoisir une configuration machine.";
      break;
    case Garde::G:
      // G needs both a program file name and ProgGenere equal to 1; either one missing fails it.
      if (etat.projet.FichierProg.empty() || etat.projet.ProgGenere != 1)
        texte = "Pas de programme en mémoire !\rGénérer le programme.";
      break;
  }
  if (!texte) return true;
  hote.Message(texte, "Erreur", Icone::Exclamation);
  return false;
}

bool GardesPassent(std::string_view gardes, const EtatPartage& etat, Hote& hote) {
  // A character other than P, M or G matches no case, so texte stays null and that guard passes.
  for (const char g : gardes)
    if (!GardePasse(static_cast<Garde>(g), etat, hote)) return false;
  return true;
}

}  // namespace quelor

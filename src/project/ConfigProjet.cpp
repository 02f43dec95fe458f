/*
 * Lets the user pick the open project's machine configuration in the host's file dialog and, when
 * a file is kept, opens the configuration pages on it. The project file is written before and
 * after the configuration is read, and a cancelled choice reaches the caller through `Annulation`.
 */
#include "project/ConfigProjet.h"

#include <string>

#include "base/Hote.h"
#include "base/Procedures.h"
#include "machine/FichierConfig.h"
#include "machine/GestionConfig.h"
#include "modele/EtatPartage.h"
#include "project/FichierProjet.h"

namespace quelor {

void ChoixConfigMachine(EtatPartage& etat, Hote& hote) {
  Projet& p = etat.projet;
  const std::string garde = p.FichierConfig;

  std::string chemin = hote.ChoixFichier(DialogueChoixConfig(etat));
  // A file outside the configurations' root counts as no choice at all.
  if (!chemin.empty() && !ConfigDansRacine(etat, chemin, hote)) chemin.clear();

  etat.FichierChoisi = chemin;
  p.FichierConfig = NomDe(chemin);
  p.ProjetEnMemoire = 1;
  const bool annule = chemin.empty();
  if (annule) {
    etat.Annulation = 1;
    p.FichierConfig = garde;
  }
  // Empty only when the project had no configuration before a cancel. Such a project gets the
  // placeholder name and a spindle limit of 5000.
  if (p.FichierConfig.empty()) {
    etat.config.VitesseBrocheMaxi = 5000;
    p.FichierConfig = kAucuneConfig;
  }
  SauveProjet(etat, hote);
  // A cancelled choice does not read the configuration again.
  if (!annule && p.FichierConfig != kAucuneConfig) ChargeConfigMachine(etat, hote);
  SauveProjet(etat, hote);
}

void ModifieConfigMachine(EtatPartage& etat, Hote& hote, const FenetresConfig& fenetres) {
  ChoixConfigMachine(etat, hote);
  if (etat.Annulation == 1) {
    etat.Annulation = 0;
    return;
  }
  ChainePagesConfig(etat, TitreModification(etat), fenetres);
}

}  // namespace quelor

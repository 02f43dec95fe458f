/*
 * Loads a stored cycle's .DEF file and, for types that have one, its .CYC file into the shared
 * current cycle, and reports failures through the host. Each file is parsed into a copy that
 * replaces etat.cycle only when parsing finishes. ChargeCycleAModifier keeps the cycle from before
 * the .DEF, so a bad .CYC undoes both reads.
 */
#include "cycles/ModificationCycle.h"

#include "base/FichierItems.h"
#include "base/Fichiers.h"
#include "base/Hote.h"
#include "base/Nombres.h"
#include "base/Procedures.h"
#include "modele/EtatPartage.h"
#include "project/FichiersCycle.h"

namespace quelor {
namespace {

// The number after "CYCLE" in a cycle's name; 0 when there is none.
std::int16_t NumeroDuNom(const std::string& nom) {
  // Digits start after the fifth character: "CYCLE12" gives 12. A name of five characters or
  // fewer, a tail NombreExact rejects, or a value outside 16 bits gives 0.
  const std::string chiffres = nom.size() > 5 ? nom.substr(5) : std::string();
  const auto v = chiffres.empty() ? std::nullopt : NombreExact(chiffres);
  return v ? VersEntier16(*v).value_or(0) : 0;
}

bool Illisible(Hote& hote, const std::string& chemin) {
  hote.Message("Erreur de lecture du fichier " + chemin + "\rSupprimer le cycle puis le créer de nouveau.", "Erreur",
               Icone::Critique);
  return false;
}

}  // namespace

bool ChargeDefinitionCycle(EtatPartage& etat, Hote& hote, const std::string& nom) {
  // The path is stored before reading, so it stays set even when the read fails.
  etat.CheminFichier = AjouteBackslash(etat.projet.RepProjet) + nom + ".DEF";
  const std::string& chemin = etat.CheminFichier;
  const auto octets = LitFichier(chemin);
  if (!octets) {
    // A file that exists but cannot be read is reported as unreadable, not as missing.
    if (FichierExiste(chemin)) return Illisible(hote, chemin);
    hote.Message("Fichier " + chemin + " non trouvé !", "Erreur", Icone::Critique);
    return false;
  }
  // Nothing of a file read halfway reaches the current cycle.
  CycleCourant lu = etat.cycle;
  try {
    LitCycleDEF(*octets, lu);
  } catch (const ErreurLecture&) {
    return Illisible(hote, chemin);
  }
  // A number outside 1..24, including the 0 of a name without one, keeps the NumCycle read from
  // the file.
  if (const std::int16_t n = NumeroDuNom(nom); n >= 1 && n <= 24) lu.NumCycle = n;
  etat.cycle = lu;
  return true;
}

bool ChargeCycleAModifier(EtatPartage& etat, Hote& hote, const std::string& nom) {
  // This copy is taken before ChargeDefinitionCycle replaces the cycle, so a failed .CYC read also
  // restores the state from before the .DEF.
  const CycleCourant avant = etat.cycle;
  if (!ChargeDefinitionCycle(etat, hote, nom)) return false;
  const int type = etat.cycle.TypeCycle;
  if (!TypeAvecCYC(type)) return true;
  const std::string chemin = AjouteBackslash(etat.projet.RepProjet) + nom + ".CYC";
  const auto octets = LitFichier(chemin);
  if (!octets) {
    if (FichierExiste(chemin)) {
      etat.cycle = avant;
      return Illisible(hote, chemin);
    }
    // The name follows the message text with no separator.
    if (type == 1 || type == 13)
      hote.Message("Fichier de définition du cycle non trouvé !" + nom + ".CYC", "Erreur", Icone::Aucune);
    return true;
  }
  CycleCourant lu = etat.cycle;
  try {
    LitCycleCYC(*octets, lu, type);
  } catch (const ErreurLecture&) {
    etat.cycle = avant;
    return Illisible(hote, chemin);
  }
  etat.cycle = lu;
  return true;
}

}  // namespace quelor

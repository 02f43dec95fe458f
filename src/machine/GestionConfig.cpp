/*
 * Supplies the parts of the machine-configuration commands that need no real window: the page
 * titles, the check of a typed name, the check that a chosen file lies in the data root, the file
 * dialog's settings and the creation chain. CreeConfigMachine asks for a name, may ask whether to
 * overwrite, applies a default code set, then runs ChainePagesConfig, which walks pages M, G and D
 * through the FenetresConfig callbacks. It saves FichierConfig and the record first and puts both
 * back on every exit that comes before a page wrote the file.
 */
#include "machine/GestionConfig.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "base/Cp1252.h"
#include "base/Hote.h"
#include "base/Procedures.h"
#include "machine/CodesDefaut.h"
#include "machine/FichierConfig.h"
#include "modele/EtatPartage.h"

namespace fs = std::filesystem;

namespace quelor {
namespace {

const char* const kTitreErreur = "Erreur";

// A folder as compared: no trailing separator, "." and ".." resolved.
std::string FormeDossier(const std::string& dossier) {
  // lexically_normal works on the text only, so a folder that does not exist can still be
  // compared; a folder written with "sub/.." and a trailing separator ends up equal to the folder
  // itself. The loop keeps at least one character, so a lone root survives.
  std::string s = fs::path(dossier).lexically_normal().string();
  while (s.size() > 1 && s.back() == kSeparateur) s.pop_back();
  return s;
}

}  // namespace

std::string TitreCreation(const EtatPartage& etat) {
  return "Création configuration machine : " + Majuscules(etat.projet.FichierConfig);
}

std::string TitreModification(const EtatPartage& etat) {
  return "Modification configuration machine : " + Majuscules(etat.projet.FichierConfig);
}

std::string RefusNomConfig(const std::string& nom) {
  // Names come without their extension here, so the reserved name is compared as "AUCUN". The
  // forbidden-character check runs first, so a name that fails both checks gets that message.
  if (NomInterdit(nom)) return "Nom de fichier non valable !\r    Caractère interdit.";
  // AUCUN.FCT means that a project has no configuration.
  if (nom == "AUCUN") return "Nom de fichier non valable !\r    Nom réservé.";
  return {};
}

std::string DemandeNomConfig(Hote& hote) {
  for (;;) {
    // The name is trimmed and then put in capitals, so " aucun " is refused as reserved, and an
    // accepted name is ready to take ".FCT".
    const std::string nom = Majuscules(
        Trim(hote.Saisie("Nom du de la nouvelle configuration machine", "Nouvelle configuration",
                         "Nouvelle Configuration")));
    const std::string refus = RefusNomConfig(nom);
    // The loop ends only on an accepted name; the caller treats an empty result as a cancellation.
    if (refus.empty()) return nom;
    hote.Message(refus, kTitreErreur, Icone::Critique);
  }
}

bool ConfigDansRacine(const EtatPartage& etat, const std::string& chemin, Hote& hote) {
  if (chemin.empty()) return false;
  const std::string racine = etat.reglages.RepInstallation;
  const std::string dossier = DossierDe(chemin);
  std::error_code ec;
  // The error_code overload of fs::equivalent returns false instead of throwing when a folder
  // cannot be examined. The textual comparison below then decides, so a differently spelled route
  // to the root passes only when equivalent succeeds.
  bool dedans = !racine.empty() && !dossier.empty() && fs::equivalent(dossier, racine, ec) && !ec;
  if (!dedans && !racine.empty() && !dossier.empty())
    dedans = FormeDossier(dossier) == FormeDossier(racine);
  // An empty data root, or a path with no folder part, also ends here and is refused with the box.
  if (!dedans) {
    hote.Message("La configuration machine doit se trouver dans le dossier " + racine,
                 kTitreErreur, Icone::Critique);
    return false;
  }
  // A file named as "none", or whose name the project file cannot hold, is no configuration.
  const std::string nom = NomDe(chemin);
  // Unlike in RefusNomConfig, this name keeps its extension, so it is compared whole with
  // kAucuneConfig after conversion to capitals; "aucun.fct" is refused too.
  if (Majuscules(nom) == kAucuneConfig) {
    hote.Message("Nom de fichier non valable !\r    Nom réservé.", kTitreErreur, Icone::Critique);
    return false;
  }
  if (nom.find('"') != std::string::npos) {
    hote.Message("Nom de fichier non valable !\r    Caractère interdit.", kTitreErreur, Icone::Critique);
    return false;
  }
  return true;
}

// The dialog only starts in the data root. The user can still browse elsewhere, which is why its
// result goes through ConfigDansRacine.
DialogueFichier DialogueChoixConfig(const EtatPartage& etat) {
  DialogueFichier d;
  d.titre = "Choisir une configuration machine";
  d.dossierInitial = etat.reglages.RepInstallation;
  d.filtre = "Configuration (*.FCT)|*.FCT";
  d.indexFiltre = 1;
  return d;
}

// ecrit records that some page left forward, which a page does only after writing the file, and
// cancelling returns it. Going back switches the common title to the modification title, and a
// back from M ends the chain. Trace: M forward (writes), G back, M shown with the modification
// title, then Annuler: the result is true.
bool ChainePagesConfig(EtatPartage& etat, const std::string& titre, const FenetresConfig& fenetres) {
  std::string commun = titre;
  PageConfig page = PageConfig::M;
  bool ecrit = false;
  for (;;) {
    switch (fenetres.page(page, commun)) {
      case SortiePage::Annuler:
        return ecrit;
      case SortiePage::Valider:
        return true;
      case SortiePage::Suivant:
        ecrit = true;
        if (page == PageConfig::D) return true;
        page = page == PageConfig::M ? PageConfig::G : PageConfig::D;
        break;
      case SortiePage::Precedent:
        if (page == PageConfig::M) return ecrit;
        commun = TitreModification(etat);
        page = page == PageConfig::D ? PageConfig::G : PageConfig::M;
        break;
    }
  }
}

void CreeConfigMachine(EtatPartage& etat, Hote& hote, const FenetresConfig& fenetres) {
  const std::string nom = DemandeNomConfig(hote);
  if (nom.empty()) return;

  // Until a page writes the new file, the project keeps pointing at its own configuration.
  const std::string ancienFichier = etat.projet.FichierConfig;
  const ConfigMachine ancienne = etat.config;
  auto restaure = [&] {
    etat.projet.FichierConfig = ancienFichier;
    etat.config = ancienne;
  };

  // Set before CheminConfig, which builds the path from this field, so the existence test looks at
  // the new file.
  etat.projet.FichierConfig = nom + ".FCT";
  if (FichierExiste(CheminConfig(etat)) &&
      hote.Message("Le fichier " + etat.projet.FichierConfig + "existe !\r        Le remplacer ?",
                   "Erreur fichier existant", Icone::Aucune, Boutons::OKAnnuler) != kRepOK) {
    restaure();
    return;
  }

  // The value 1 matches the option the dialog opens with, so OK without a change keeps the first
  // set.
  etat.JeuDefautFCT = 1;
  fenetres.choixJeuDefaut();
  // The defaults are applied before Annulation is read. On a cancel, restaure puts the previous
  // record back, so the defaults do not outlive the cancellation.
  AppliqueCodesDefaut(etat);
  if (etat.Annulation == 1) {
    // Cleared here so that the next command does not see a stale cancellation.
    etat.Annulation = 0;
    restaure();
    return;
  }
  // Once a page has written the file, the new name and record stay, even if the chain later ended
  // on Annuler.
  if (!ChainePagesConfig(etat, TitreCreation(etat), fenetres)) restaure();
}

}  // namespace quelor

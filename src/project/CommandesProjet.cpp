/*
 * Runs the project menu commands: creating, opening and deleting a project and quitting, plus
 * rewriting the cycles' designations and deleting one cycle's files. Each works on the shared
 * state and talks to the user through the host: status text, message boxes, file dialogs and the
 * window caption. Open and delete first save the current project name and folder in
 * AncienFichierProjet and AncienRepProjet, and put them back on cancel or refusal. CommandeProjet
 * clears the Annulation and Abandon flags and dispatches on the menu index; NouveauProjet then
 * relies on CreeDossierProjet to set Annulation or CheminFichier.
 */
#include "project/CommandesProjet.h"

#include <filesystem>
#include <system_error>

#include "base/Cp1252.h"
#include "base/Hote.h"
#include "base/Procedures.h"
#include "machine/FichierConfig.h"
#include "machine/GestionConfig.h"
#include "modele/EtatPartage.h"
#include "project/FichierProjet.h"
#include "project/FichiersCycle.h"

namespace fs = std::filesystem;

namespace quelor {
namespace {

// Appended after a line break in both the delete and the quit confirmation boxes.
const char* kConfirmez = "            Confirmez  ?";

// The entry of that name in the folder, in any case.
std::optional<std::string> EntreeExistante(const std::string& dossier, const std::string& nom) {
  // If the folder cannot be listed, ec is set and the loop runs zero times, so the result is
  // nullopt. On a match the entry's real spelling is returned, e.g. "Essai" when looking for
  // "ESSAI".
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(fs::path(dossier), ec))
    if (Minuscules(e.path().filename().string()) == Minuscules(nom)) return e.path().filename().string();
  return std::nullopt;
}

void NouveauProjet(EtatPartage& etat, Hote& hote, const ServicesProjet& services) {
  Projet& p = etat.projet;
  hote.Statut("Création d'un nouveau projet");
  // A blank name, a name already taken or a failed folder creation sets Annulation, and the
  // command stops before anything is saved.
  CreeDossierProjet(etat, hote);
  if (etat.Annulation == 1) {
    etat.Annulation = 0;
    return;
  }
  hote.Statut("Choisir une configuration machine");
  etat.FichierChoisi = hote.ChoixFichier(DialogueChoixConfig(etat));
  // A chosen file that ConfigDansRacine rejects counts as no choice.
  if (!etat.FichierChoisi.empty() && !ConfigDansRacine(etat, etat.FichierChoisi, hote))
    etat.FichierChoisi.clear();
  if (etat.FichierChoisi.empty()) hote.Statut(kTexteRepos);
  // Without a configuration the project records AUCUN.FCT, the value guard M treats as none.
  const std::string config = etat.FichierChoisi.empty() ? "AUCUN.FCT" : NomDe(etat.FichierChoisi);
  EnteteNeuve(p);
  p.FichierConfig = config;
  p.ProjetEnMemoire = 1;
  p.RepProjet = AjouteBackslash(etat.reglages.RepInstallation) + AjouteBackslash(etat.CheminFichier);
  p.FichierProjet = etat.CheminFichier + ".QLR";
  SauveProjet(etat, hote);
  if (p.FichierConfig != "AUCUN.FCT") ChargeConfigMachine(etat, hote);
  // Saved a second time so the header also holds whatever ChargeConfigMachine left in the project.
  SauveProjet(etat, hote);
  hote.Statut(kTexteRepos);
  // The materials window opens last, and only when the caller supplied one.
  if (services.fenetreMateriaux) services.fenetreMateriaux();
}

void OuvreProjetCommande(EtatPartage& etat, Hote& hote) {
  Projet& p = etat.projet;
  hote.Statut("Ouvrir un projet existant");
  etat.AncienFichierProjet = p.FichierProjet;
  etat.AncienRepProjet = p.RepProjet;
  DialogueFichier d;
  d.titre = "Ouvrir un projet";
  d.dossierInitial = etat.reglages.RepInstallation;
  d.filtre = "Projet Windows v1.x   (*.QLR)|*.QLR|Projet DOS   v 2.xx     (*.PRO)|*.PRO";
  d.indexFiltre = 1;
  etat.FichierChoisi = hote.ChoixFichier(d);
  // Cancelling puts back the saved names and leaves the open project as it was.
  if (etat.FichierChoisi.empty()) {
    p.FichierProjet = etat.AncienFichierProjet;
    p.RepProjet = etat.AncienRepProjet;
    hote.Statut(kTexteRepos);
    return;
  }
  // The name is the program's, in capitals; the folder keeps its real case.
  p.FichierProjet = Majuscules(NomDe(etat.FichierChoisi));
  p.RepProjet = DossierDe(etat.FichierChoisi);
  // Only a refused version rolls back; any other outcome marks the project open.
  if (OuvreProjet(etat, hote, p.RepProjet, p.FichierProjet) == OuvertureProjet::VersionRefusee) {
    p.FichierProjet = etat.AncienFichierProjet;
    p.RepProjet = etat.AncienRepProjet;
    hote.Statut(kTexteRepos);
    return;
  }
  p.ProjetEnMemoire = 1;
  // The material of the project open before is not this one's: without its own material file, the
  // project has none.
  etat.matiere = MatiereProjet{};
  const std::string& f = p.FichierProjet;
  // The name was uppercased above, so a file chosen as x.pro matches too; such a project has its
  // cycle designations rewritten and is saved again.
  if (f.size() >= 4 && f.compare(f.size() - 4, 4, ".PRO") == 0) {
    MAJDesignations(etat, hote);
    SauveProjet(etat, hote);
  }
  hote.Legende("QUELOR - Projet : " + p.FichierProjet);
  hote.Statut(kTexteRepos);
  // The caption names the material only when Matiere.mat is in the folder; otherwise the material
  // cleared above stays empty.
  if (FichierExiste(AjouteBackslash(p.RepProjet) + "Matiere.mat")) {
    ChargeMatiere(etat, hote);
    hote.Legende("QUELOR - Projet : " + p.FichierProjet + " - Matière : " + etat.matiere.MatType +
                 etat.matiere.MatDesignation);
  }
}

// Only a folder directly under the data root that holds the chosen project file is deleted.
bool DossierDeProjet(const EtatPartage& etat, const std::string& chemin) {
  std::error_code ec;
  // Resolving both paths makes ".." segments and links compare by where they really lead; any
  // error refuses the delete.
  const fs::path dossier = fs::weakly_canonical(fs::path(DossierDe(chemin)), ec);
  if (ec) return false;
  const fs::path racine = fs::weakly_canonical(fs::path(etat.reglages.RepInstallation), ec);
  if (ec) return false;
  const fs::path d = dossier.lexically_normal();
  const fs::path parent = (d.has_filename() ? d : d.parent_path()).parent_path();
  const fs::path r = racine.lexically_normal();
  const fs::path rn = r.has_filename() ? r : r.parent_path();
  // Only a folder directly under the root passes; the root itself and deeper folders do not.
  if (parent != rn) return false;
  if (!FichierExiste(chemin)) return false;
  const std::string ext = Majuscules(fs::path(chemin).extension().string());
  // The extension check ignores case, so .qlr and .Pro pass as well.
  return ext == ".QLR" || ext == ".PRO";
}

void SupprimeProjet(EtatPartage& etat, Hote& hote) {
  const int r = hote.Message("Supprimer le projet " + TrimGauche(etat.projet.FichierProjet) + "\r" + kConfirmez,
                             "Suppresion d'un projet", Icone::Question, Boutons::OuiNon, 2);
  etat.Reponse = static_cast<std::int16_t>(r);
  if (r != kRepOui) return;
  std::error_code ec;
  bool ok = true;
  // Only files and links directly inside are removed, so a subfolder keeps the folder from being
  // removed and leads to the error box.
  for (const auto& e : fs::directory_iterator(fs::path(etat.RepASupprimer), ec)) {
    std::error_code e2;
    if (e.is_regular_file(e2) || e.is_symlink(e2)) {
      fs::remove(e.path(), e2);
      if (e2) ok = false;
    }
  }
  if (ec) ok = false;
  // The folder is removed only when every file went; fs::remove fails on a folder that still has
  // entries.
  if (ok) {
    fs::remove(fs::path(etat.RepASupprimer), ec);
    if (ec) ok = false;
  }
  if (!ok)
    hote.Message("Erreur lors de la suppression du dossier\rOu dossier non vide !", "Erreur", Icone::Critique);
}

void SupprimeProjetCommande(EtatPartage& etat, Hote& hote) {
  Projet& p = etat.projet;
  hote.Statut("Suppression d'un projet");
  etat.AncienFichierProjet = p.FichierProjet;
  etat.AncienRepProjet = p.RepProjet;
  DialogueFichier d;
  d.titre = "Suppression d'un projet";
  d.dossierInitial = etat.reglages.RepInstallation;
  d.filtre = "Projet QLR Windows    (*.QLR)|*.QLR|Projet DOS v 2.xx        (*.PRO)|*.PRO";
  d.indexFiltre = 1;
  etat.FichierChoisi = hote.ChoixFichier(d);
  if (etat.FichierChoisi.empty()) {
    hote.Statut(kTexteRepos);
    p.FichierProjet = etat.AncienFichierProjet;
    p.RepProjet = etat.AncienRepProjet;
    return;
  }
  // FichierProjet holds the chosen name for a while, so it can be compared with the open project's
  // name below.
  p.FichierProjet = NomDe(etat.FichierChoisi);
  etat.RepASupprimer = DossierDe(etat.FichierChoisi);
  if (DossierDeProjet(etat, etat.FichierChoisi)) {
    SupprimeProjet(etat, hote);
  } else {
    hote.Message("Suppression impossible : " + etat.RepASupprimer + "\rCe dossier n'est pas un dossier de projet.",
                 "Erreur", Icone::Critique);
  }
  // Runs whether or not the folder was deleted: another project's name puts the open one back; the
  // open project's own name, compared without case, closes it.
  if (Majuscules(p.FichierProjet) != Majuscules(etat.AncienFichierProjet)) {
    p.FichierProjet = etat.AncienFichierProjet;
    p.RepProjet = etat.AncienRepProjet;
  } else {
    p.ProjetEnMemoire = 0;
    p.RepProjet.clear();
    p.FichierProjet = "AUCUN";
    hote.Legende("QUELOR - Projet : AUCUN");
  }
  hote.Statut(kTexteRepos);
}

void Quitte(EtatPartage& etat, Hote& hote, const ServicesProjet& services) {
  hote.Statut("Quitter le programme");
  const int r = hote.Message(std::string("Quitter Quelor\r") + kConfirmez, "Quitter le programme",
                             Icone::Question, Boutons::OuiNon, 2);
  etat.Reponse = static_cast<std::int16_t>(r);
  if (r != kRepOui) {
    hote.Statut(kTexteRepos);
    return;
  }
  hote.Statut("Au revoir !");
  // Leaving is left to the quitter callback; without one nothing more happens.
  if (services.quitter) services.quitter();
}

}  // namespace

void CreeDossierProjet(EtatPartage& etat, Hote& hote) {
  std::string nom;
  // Asks again after each forbidden name; an empty or blank answer cancels.
  for (;;) {
    etat.NomNouveauProjet = hote.Saisie("Nom du nouveau projet", "Nouveau Projet", "Nouveau_Projet");
    // Trimmed and uppercased, so " essai " becomes ESSAI for both the folder and the project file.
    nom = Majuscules(Trim(etat.NomNouveauProjet));
    if (nom.empty()) {
      etat.Annulation = 1;
      return;
    }
    if (!NomInterdit(nom)) break;
    hote.Message("Nom de projet non valable !\r    Caractère interdit.", "Erreur", Icone::Critique);
  }
  etat.CheminFichier = nom;
  const std::string racine = AjouteBackslash(etat.reglages.RepInstallation);
  const std::string dossier = racine + nom;
  // Names match without regard to case: "essai" is the project ESSAI.
  const auto existant = EntreeExistante(racine, nom);
  std::error_code ec;
  // Either check alone rejects: the listing finds an entry with other case, and exists() still
  // covers a listing that failed.
  if (existant || fs::exists(fs::path(dossier), ec)) {
    hote.Message("Le projet  " + (existant ? racine + *existant : dossier) + " existe ! Ouvrir le projet !",
                 "Erreur", Icone::Critique);
    etat.Annulation = 1;
    return;
  }
  // On failure Annulation is set and NouveauProjet stops.
  if (!fs::create_directory(fs::path(dossier), ec)) {
    hote.Message("Erreur lors de la création du dossier " + dossier, "Erreur", Icone::Critique);
    etat.Annulation = 1;
    return;
  }
  // A new project starts without the previous project's material or materials base.
  etat.matiere = MatiereProjet{};
  etat.BaseMateriaux.clear();
}

void CommandeProjet(EtatPartage& etat, Hote& hote, int index, const ServicesProjet& services) {
  // Cleared first, so a flag left set by an earlier command cannot stop this one.
  etat.Annulation = 0;
  etat.Abandon = 0;
  hote.Statut("Gestion des projets");
  // Only indexes 1, 2, 5 and 9 do anything; any other leaves just the status text.
  switch (index) {
    case 1: NouveauProjet(etat, hote, services); break;
    case 2: OuvreProjetCommande(etat, hote); break;
    case 5: SupprimeProjetCommande(etat, hote); break;
    case 9: Quitte(etat, hote, services); break;
    default: break;
  }
}

// Type 2 needs TypeFiletage 1 or 2. Any other pair, or an unlisted type such as 17, gives an empty
// string, and MAJDesignations then keeps the cycle's current designation.
std::string DesignationDuType(int type, int typeFiletage) {
  switch (type) {
    case 1: return "Cycle d'ébauche paraxial";
    case 2:
      if (typeFiletage == 1) return "Cycle de filetage extérieur";
      if (typeFiletage == 2) return "Cycle de filetage intérieur";
      return {};
    case 3: return "Cycle de Poche ou de Gorge";
    case 4: return "Cycle de défonçage";
    case 5: return "Cycle de perçage débourrage";
    case 6: return "Cycle de perçage brise copeaux";
    case 7: return "Cycle de contournage finition";
    case 8: return "Cycle opération manuelle";
    case 9: return "Cycle de pointage - centrage";
    case 10: return "Cycle de taraudage";
    case 11: return "Cycle de mise en butee avant";
    case 12: return "Cycle d'ébauche et de Poche";
    case 13: return "Cycle d'ébauche de forme/Suivi de profil";
    case 14: return "Cycle de tire barre";
    case 15: return "Sortie contre pointe";
    case 16: return "Rentrée contre pointe";
    case 20: return "Cycle de pointage - centrage AXIAL";
    case 21: return "Cycle de perçage débourrage AXIAL";
    case 22: return "Cycle de perçage brise copeaux AXIAL";
    case 23: return "Cycle de taraudage AXIAL";
    case 30: return "Cycle de pointage - centrage RADIAL";
    case 31: return "Cycle de perçage débourrage RADIAL";
    case 32: return "Cycle de perçage brise copeaux RADIAL";
    case 33: return "Cycle de taraudage RADIAL";
    case 40: return "Cycle de fraisage O. T. Axe C Axial";
    case 41: return "Fraisage rainure droite O. T. Radial";
    case 42: return "Fraisage rainure hélicoïdale O. T. Radial";
    default: return {};
  }
}

void MAJDesignations(EtatPartage& etat, Hote& hote) {
  // ListeCycles fills etat.liste; each listed cycle is then loaded into etat.cycle in turn,
  // replacing what it held.
  ListeCycles(etat, hote);
  const int nb = etat.liste.NbCyclesListe;
  for (int i = 1; i <= nb; ++i) {
    const std::int16_t n = etat.liste.ListeNumCycle[static_cast<std::size_t>(i)];
    // A cycle that did not load is not written back with another cycle's values.
    if (!ChargeCycle(etat, hote, n)) {
      // The flags the failed load set are cleared, so neither the next cycle nor the caller sees
      // them.
      etat.Annulation = 0;
      etat.ErreurCycle = 0;
      continue;
    }
    const std::string d = DesignationDuType(etat.cycle.TypeCycle, etat.cycle.TypeFiletage);
    if (!d.empty()) etat.cycle.DesignationCycle = d;
    // The listed number goes into the cycle before it is saved.
    etat.cycle.NumCycle = n;
    SauveCycleDEF(etat, hote);
  }
}

void SupprimeCycle(EtatPartage& etat, Hote& hote, const std::string& nomCycle) {
  const std::string nom = TrimGauche(nomCycle);
  const int r = hote.Message("Suppression du cycle " + nom + "\rdans " + etat.projet.RepProjet,
                             "Suppression d'un cycle", Icone::Aucune, Boutons::OKAnnuler, 1);
  etat.Reponse = static_cast<std::int16_t>(r);
  // Only OK deletes; Cancel or closing the box leaves the files.
  if (r != kRepOK) return;
  // Every file of that name and any extension: CYCLE3.* but never CYCLE31.*.
  const std::string souche = Minuscules(nom) + ".";
  std::error_code ec;
  std::string echecs;
  for (const auto& e : fs::directory_iterator(fs::path(etat.projet.RepProjet), ec)) {
    const std::string n = e.path().filename().string();
    if (Minuscules(n).rfind(souche, 0) != 0) continue;
    // A second dot after the stem, as in CYCLE3.DEF.BAK, skips the file.
    if (n.find('.', souche.size()) != std::string::npos) continue;
    std::error_code e2;
    if (!e.is_regular_file(e2)) continue;
    fs::remove(e.path(), e2);
    // Failures are gathered by name and shown in one box after the loop; the files already removed
    // stay removed.
    if (e2) echecs += " " + n;
  }
  if (!echecs.empty())
    hote.Message("Erreur lors de la suppression des fichiers :" + echecs, "Erreur", Icone::Critique);
}

}  // namespace quelor

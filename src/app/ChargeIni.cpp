#include "app/ChargeIni.h"

#include <filesystem>
#include <system_error>

#include "base/FichierItems.h"
#include "base/Fichiers.h"
#include "base/Procedures.h"
#include "base/ProgrammesInstalles.h"
#include "modele/EtatPartage.h"

namespace quelor {
namespace {

// The user's file, else the one shipped in the program folder.
std::optional<std::string> LitReglage(const Environnement& env, const char* nom) {
  if (auto octets = LitFichier(AjouteBackslash(env.RepConfiguration) + nom)) return octets;
  return LitFichier(AjouteBackslash(env.RepProgramme) + nom);
}

bool DossierExistant(const std::string& dossier) {
  const std::filesystem::path p(dossier);
  std::error_code ec;
  return p.is_absolute() && std::filesystem::is_directory(p, ec);
}

}  // namespace

void ReglagesParDefaut(Reglages& r, const Environnement& env) {
  r.RepInstallation = AjouteBackslash(env.RepDonnees);
  r.RepDXF = AjouteBackslash(env.RepPersonnel);
  r.ProgImages = PremierProgrammeInstalle(kEditeursImages, env.CheminsProgrammes);
  r.EditeurExterne = PremierProgrammeInstalle(kEditeursTexte, env.CheminsProgrammes);
  r.RepCAO.clear();
  r.ProgCAO.clear();
  r.VitesseSimu = 50;
  r.PasSimu = 1;
  r.DessinerOutils = 1;
  r.BarreOutils = 1;
  r.BarreCyclesTour = 1;
  r.BarreCyclesOT = 1;
  r.PetitesIcones = 0;
  r.PetitesIconesCycles = 0;
  r.TrajectoiresOutils = 1;
}

bool ChargeIni(EtatPartage& etat) {
  if (etat.projet.ProjetEnMemoire != 0) return true;
  const Environnement& env = etat.environnement;
  Reglages& r = etat.reglages;
  ReglagesParDefaut(r, env);
  const auto octets = LitReglage(env, kFichierIni);
  const std::string images = r.ProgImages;
  const std::string editeur = r.EditeurExterne;
  bool complet = true;
  if (octets) {
    // Each field takes the value read; the reading stops at the first failure and the fields after
    // it keep their defaults.
    LecteurItems l(*octets);
    try {
      r.RepInstallation = l.Texte();
      r.RepDXF = l.Texte();
      r.ProgImages = l.Texte();
      r.EditeurExterne = l.Texte();
      r.RepCAO = l.Texte();
      r.ProgCAO = l.Texte();
      r.VitesseSimu = l.Entier16();
      r.PasSimu = l.Simple();
      r.DessinerOutils = l.Entier16();
      r.BarreOutils = l.Entier16();
      r.BarreCyclesTour = l.Entier16();
      r.BarreCyclesOT = l.Entier16();
      r.PetitesIcones = l.Entier16();
      r.PetitesIconesCycles = l.Entier16();
      r.TrajectoiresOutils = l.Entier16();
    } catch (const ErreurLecture&) {
      complet = false;
    }
  }
  // A line that names no program (saved when none was installed) takes the one installed since.
  if (r.ProgImages.empty()) r.ProgImages = images;
  if (r.EditeurExterne.empty()) r.EditeurExterne = editeur;
  // A folder that does not exist here (empty, relative, or a path of another system) would leave no
  // place to create projects or open drawings in.
  if (!DossierExistant(r.RepInstallation)) r.RepInstallation = AjouteBackslash(env.RepDonnees);
  if (!DossierExistant(r.RepDXF)) r.RepDXF = AjouteBackslash(env.RepPersonnel);
  // The user's data folder is created for the first projects.
  if (r.RepInstallation == AjouteBackslash(env.RepDonnees)) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(r.RepInstallation), ec);
  }
  return complet;
}

void ChargeEditeurCfg(EtatPartage& etat) {
  Reglages& r = etat.reglages;
  const auto octets = LitReglage(etat.environnement, kFichierEditeur);
  if (!octets) {
    r.EditeurIntegre = 1;
    r.EditeurPleinEcran = 1;
    r.PoliceEditeur = "Courier New";
    return;
  }
  LecteurItems l(*octets);
  try {
    r.EditeurIntegre = l.Entier16();
    r.EditeurPleinEcran = l.Entier16();
    r.PoliceEditeur = l.Texte();
  } catch (const ErreurLecture&) {
  }
}

}  // namespace quelor

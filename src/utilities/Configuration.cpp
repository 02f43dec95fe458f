/*
 * Validates and saves the general configuration, and puts back the fields copied when the dialog
 * opened if it is cancelled. ValideConfiguration sets the order: it normalises the two folders,
 * calls SauveIni to write TexteIni's text, and only after that write succeeds sets the editor
 * fields and calls SauveEditeurCfg with TexteEditeurCfg. Both savers first try to create the
 * per-user configuration folder and ignore any error from that step, so a problem only shows up
 * when the write fails. The smaller helpers hold the rules of single fields.
 */
#include "utilities/Configuration.h"

#include <filesystem>
#include <system_error>

#include "base/Cp1252.h"
#include "base/FichierItems.h"
#include "base/Fichiers.h"
#include "base/Hote.h"
#include "base/Procedures.h"
#include "base/TexteNombre.h"
#include "modele/EtatPartage.h"

namespace quelor {

// Copies field by field rather than assigning the whole struct, so every other field of r, such as
// the three editor settings, keeps its current value.
void RestaureCopie(Reglages& r, const Reglages& copie) {
  r.RepInstallation = copie.RepInstallation;
  r.RepDXF = copie.RepDXF;
  r.VitesseSimu = copie.VitesseSimu;
  r.PasSimu = copie.PasSimu;
  r.DessinerOutils = copie.DessinerOutils;
  r.TrajectoiresOutils = copie.TrajectoiresOutils;
  r.ProgImages = copie.ProgImages;
  r.EditeurExterne = copie.EditeurExterne;
  r.RepCAO = copie.RepCAO;
  r.ProgCAO = copie.ProgCAO;
  r.BarreOutils = copie.BarreOutils;
  r.BarreCyclesTour = copie.BarreCyclesTour;
  r.BarreCyclesOT = copie.BarreCyclesOT;
  r.PetitesIcones = copie.PetitesIcones;
  r.PetitesIconesCycles = copie.PetitesIconesCycles;
}

std::string NormaliseDossier(std::string_view dossier) {
  const std::string d = Trim(dossier);
  // Trimming comes first, so a box of blanks becomes empty and gets no separator: "  " gives "",
  // while " D:\Data " gives "D:\Data" followed by the separator.
  return d.empty() ? d : AjouteBackslash(d);
}

bool TexteRelisible(std::string_view texte) {
  return texte.find(',') == std::string_view::npos && texte.find('"') == std::string_view::npos;
}

std::pair<std::string, std::string> SepareProgramme(std::string_view chemin) {
  return {DossierDe(chemin), NomDe(chemin)};
}

std::string TextePasSimu(float pas) { return TexteNombre(pas) + " mm"; }

// The order of these calls is the file's layout: six bare lines of paths, then three lines of
// three numbers each. TrajectoiresOutils ends the last line rather than sitting with
// DessinerOutils, so moving any call changes the format the reader expects.
std::string TexteIni(const Reglages& r) {
  EcrivainItems e;
  e.LigneNue(r.RepInstallation).LigneNue(r.RepDXF).LigneNue(r.ProgImages);
  e.LigneNue(r.EditeurExterne).LigneNue(r.RepCAO).LigneNue(r.ProgCAO);
  e.Nombre(r.VitesseSimu).Nombre(r.PasSimu).Nombre(r.DessinerOutils).FinLigne();
  e.Nombre(r.BarreOutils).Nombre(r.BarreCyclesTour).Nombre(r.BarreCyclesOT).FinLigne();
  e.Nombre(r.PetitesIcones).Nombre(r.PetitesIconesCycles).Nombre(r.TrajectoiresOutils).FinLigne();
  return e.Octets();
}

bool SauveIni(EtatPartage& etat, Hote& hote) {
  const std::string dossier = etat.environnement.RepConfiguration;
  std::error_code ec;
  // The error_code overload means a folder that cannot be created does not throw; the write below
  // then fails and is reported.
  std::filesystem::create_directories(std::filesystem::path(dossier), ec);
  const std::string chemin = AjouteBackslash(dossier) + kFichierIni;
  if (EcritFichierSur(chemin, TexteIni(etat.reglages))) return true;
  // The "\r" puts the failing path on its own line in the message box.
  hote.Message("Répertoire d'installation non trouvé !\r" + chemin, "Erreur", Icone::Critique);
  return false;
}

std::string TexteEditeurCfg(const Reglages& r) {
  // Each flag takes a line with a blank on both sides, so 1 gives " 1 \r\n"; the font name is
  // converted to CP1252 before it is written.
  const auto drapeau = [](std::int16_t v) { return " " + std::to_string(v) + " \r\n"; };
  return drapeau(r.EditeurIntegre) + drapeau(r.EditeurPleinEcran) + VersCp1252(r.PoliceEditeur) + "\r\n";
}

bool SauveEditeurCfg(EtatPartage& etat, Hote& hote) {
  const std::string dossier = etat.environnement.RepConfiguration;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(dossier), ec);
  return EcritFichier(hote, AjouteBackslash(dossier) + kFichierEditeur, TexteEditeurCfg(etat.reglages));
}

bool ValideConfiguration(EtatPartage& etat, Hote& hote, const Reglages& copie, const ChoixConfiguration& choix) {
  Reglages& r = etat.reglages;
  r.RepInstallation = NormaliseDossier(choix.dossier);
  r.RepDXF = NormaliseDossier(choix.dossierDXF);
  // Only RepInstallation is put back here; RepDXF already holds the newly normalised choice when
  // false is returned.
  if (r.RepInstallation.empty()) {
    r.RepInstallation = copie.RepInstallation;
    return false;
  }
  // An empty DXF box falls back to the value copied at opening, normalised again.
  if (r.RepDXF.empty()) r.RepDXF = NormaliseDossier(copie.RepDXF);
  // The settings file is written before the editor fields change, so a failed write leaves them as
  // they were, although the two folder fields stay changed in memory.
  if (!SauveIni(etat, hote)) return false;
  // The flags are stored as 1 or 0 because TexteEditeurCfg writes them as numbers.
  r.EditeurIntegre = choix.editeurIntegre ? 1 : 0;
  r.EditeurPleinEcran = choix.editeurPleinEcran ? 1 : 0;
  r.PoliceEditeur = choix.police;
  return SauveEditeurCfg(etat, hote);
}

}  // namespace quelor

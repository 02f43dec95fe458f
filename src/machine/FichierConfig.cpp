/*
 * Reads and writes the machine configuration as text. kLignes gives the layout: one inner list per
 * line, with its fields in order. EcritLignes uses it for writing and LitLignes for reading, so
 * changing it changes the file format both ways. The path joins the installation folder with the
 * bare name of the project's configuration file. Loading reports failures through the host and
 * returns false; saving returns what EcritFichier returns.
 */
#include "machine/FichierConfig.h"

#include "base/ChampsItems.h"
#include "base/FichierItems.h"
#include "base/Fichiers.h"
#include "base/Hote.h"
#include "base/Procedures.h"
#include "modele/EtatPartage.h"

namespace quelor {
namespace {

// The 81 fields in file order, line by line.
const LignesItems<ConfigMachine> kLignes = {
    {&ConfigMachine::MFinProg, &ConfigMachine::MBrocheTrigo, &ConfigMachine::MBrocheHoraire,
     &ConfigMachine::MArretBroche, &ConfigMachine::MChangeOutil, &ConfigMachine::MArrosage,
     &ConfigMachine::MArretArrosage},
    {&ConfigMachine::MValidPotentiometres, &ConfigMachine::MInhibPotentiometres},
    {&ConfigMachine::MGamme1, &ConfigMachine::MGamme2, &ConfigMachine::MGamme3, &ConfigMachine::MGamme4,
     &ConfigMachine::MGamme5},
    {&ConfigMachine::GammeMini1, &ConfigMachine::GammeMini2, &ConfigMachine::GammeMini3,
     &ConfigMachine::GammeMini4, &ConfigMachine::GammeMini5},
    {&ConfigMachine::GammeMaxi1, &ConfigMachine::GammeMaxi2, &ConfigMachine::GammeMaxi3,
     &ConfigMachine::GammeMaxi4, &ConfigMachine::GammeMaxi5},
    {&ConfigMachine::GRapide, &ConfigMachine::GTravail, &ConfigMachine::GCercleTrigo,
     &ConfigMachine::GCercleHoraire, &ConfigMachine::GAnnulCorrection, &ConfigMachine::GCorrectionGauche,
     &ConfigMachine::GCorrectionDroite, &ConfigMachine::GOrigineMachine, &ConfigMachine::GAbsolu},
    {&ConfigMachine::GLimiteBroche, &ConfigMachine::GSautAvecRetour, &ConfigMachine::GSautSansRetour,
     &ConfigMachine::GAvanceMinute, &ConfigMachine::GAvanceTour, &ConfigMachine::GVcConstante,
     &ConfigMachine::GTourMinute},
    {&ConfigMachine::GAnnulCycle, &ConfigMachine::GFiletage, &ConfigMachine::GGorgePoche,
     &ConfigMachine::GEbaucheParaxiale, &ConfigMachine::GDefoncage, &ConfigMachine::GPercageBrisCopeaux,
     &ConfigMachine::GPercageDebourrage},
    {&ConfigMachine::MAvanceContrePointe, &ConfigMachine::MReculContrePointe, &ConfigMachine::MIndexBroche,
     &ConfigMachine::MSerrageMandrin, &ConfigMachine::MDesserrageMandrin, &ConfigMachine::MGammeFraisage},
    {&ConfigMachine::MMoteurTournage, &ConfigMachine::MMoteurFraisage, &ConfigMachine::MFraisageHoraire,
     &ConfigMachine::MFraisageTrigo, &ConfigMachine::MArretFraisage},
    {&ConfigMachine::GOrientationAxe, &ConfigMachine::GPolaire, &ConfigMachine::GCartesien,
     &ConfigMachine::GCylindrique, &ConfigMachine::GPointage},
    {&ConfigMachine::LigneInit1, &ConfigMachine::XChangeOutil, &ConfigMachine::ZChangeOutil,
     &ConfigMachine::VitesseBrocheMaxi, &ConfigMachine::MArretOptionnel},
    {&ConfigMachine::DepartArrosage, &ConfigMachine::GTempo, &ConfigMachine::GEbaucheTransversale,
     &ConfigMachine::GTaraudage, &ConfigMachine::LigneInit2, &ConfigMachine::GDecalageOrigine},
    {&ConfigMachine::GEbauchePoche, &ConfigMachine::GEbaucheForme},
    {&ConfigMachine::Question1, &ConfigMachine::Question2, &ConfigMachine::Question3},
    {&ConfigMachine::Question4, &ConfigMachine::Question5},
};

// Start of every error title; the configuration file's name is appended.
const std::string kTitre = "Erreur en ouverture du fichier ";

}  // namespace

std::string CheminConfig(const EtatPartage& etat) {
  // The name read from a project file never reaches outside the data root.
  return AjouteBackslash(etat.reglages.RepInstallation) + NomDe(etat.projet.FichierConfig);
}

// Text form of the whole record, laid out by kLignes.
std::string TexteConfigMachine(const ConfigMachine& c) { return EcritLignes(c, kLignes); }

// Fills c from text in the kLignes layout; a malformed text can end in ErreurLecture, which
// LitConfigMachineFichier catches.
void LitConfigMachine(const std::string& octets, ConfigMachine& c) { LitLignes(octets, c, kLignes); }

// Parses into a local record, so the previous configuration stays until the outcome is known.
// Missing file: the record is reset to defaults. Parse error: the record takes whatever the local
// copy held when the exception was thrown, the user is told to edit the file, and the result is
// false. Success: the record is replaced and true is returned.
bool LitConfigMachineFichier(const std::string& chemin, const std::string& fichierConfig, ConfigMachine& config,
                             Hote& hote) {
  const std::string titre = kTitre + fichierConfig;
  const auto octets = LitFichier(chemin);
  if (!octets) {
    // Generating with the previous machine's codes would be worse than with none.
    config = ConfigMachine{};
    hote.Message("Fichier de configuration machine non trouvé !\rChoisir une configuration machine pour le projet.",
                 titre, Icone::Critique);
    return false;
  }
  ConfigMachine lu;
  try {
    LitConfigMachine(*octets, lu);
  } catch (const ErreurLecture&) {
    config = lu;
    hote.Message("Erreur en ouverture du fichier de configuration machine !\rModifier le fichier de configuration !",
                 titre, Icone::Critique);
    return false;
  }
  config = lu;
  return true;
}

// Loads the project's configuration into the shared record.
bool ChargeConfigMachine(EtatPartage& etat, Hote& hote) {
  return LitConfigMachineFichier(CheminConfig(etat), etat.projet.FichierConfig, etat.config, hote);
}

// Writes the shared record to the same path the load reads.
bool SauveConfigMachine(EtatPartage& etat, Hote& hote) {
  return EcritFichier(hote, CheminConfig(etat), TexteConfigMachine(etat.config));
}

}  // namespace quelor

#include "project/FichierProjet.h"

#include "base/FichierItems.h"
#include "base/Fichiers.h"
#include "base/Hote.h"
#include "base/Procedures.h"
#include "machine/FichierConfig.h"
#include "modele/EtatPartage.h"

namespace quelor {
namespace {

// The name without its last four characters (its extension).
std::string SansExtension(const std::string& nom) {
  return nom.size() >= 4 ? nom.substr(0, nom.size() - 4) : std::string();
}

}  // namespace

void EnteteNeuve(Projet& p) {
  p.ProgGenere = 0;
  p.NbCyclesOrdre = 0;
  p.CommentaireProg.clear();
  p.NumProg = 100;
  p.FichierConfig = "AUCUN.FCT";
  p.FichierProg.clear();
  p.ReponseQuestion1.clear();
  p.ReponseQuestion2.clear();
  p.ReponseQuestion3.clear();
  p.ReponseQuestion4.clear();
  p.ReponseQuestion5.clear();
  p.DecalageZ = 100;
}

namespace {

void LitEntete(LecteurItems& l, Projet& p) {
  p.ProgGenere = l.Entier16();
  // The order holds at most 24 cycles: any other count is a damaged file, never an index.
  const std::int16_t nbCyclesOrdre = l.Entier16();
  if (nbCyclesOrdre < 0 || nbCyclesOrdre > 24) throw ErreurLecture("ordre hors bornes");
  p.NbCyclesOrdre = nbCyclesOrdre;
  p.CommentaireProg = l.Texte();
  p.NumProg = l.Double();
  // A file name read from a file never reaches outside its folder.
  p.FichierConfig = NomDe(l.Texte());
  p.FichierProg = NomDe(l.Texte());
  p.ReponseQuestion1 = l.Texte();
  p.ReponseQuestion2 = l.Texte();
  p.ReponseQuestion3 = l.Texte();
  p.ReponseQuestion4 = l.Texte();
  p.ReponseQuestion5 = l.Texte();
  p.DecalageZ = l.Simple();
  p.TypeCN = l.Entier16();
}

}  // namespace

void LitFichierProjet(const std::string& octets, Projet& p) {
  LecteurItems l(octets);
  p.VersionProjet = l.Simple();
  LitEntete(l, p);
}

void LitOrdreCycles(const std::string& octets, int nb, std::array<std::int16_t, 26>& ordre) {
  // No position of another project's order stays behind a short file.
  ordre.fill(0);
  if (nb < 0 || nb > 24) throw ErreurLecture("ordre hors bornes");
  LecteurItems lo(octets);
  for (int k = 1; k <= nb; ++k) ordre[static_cast<std::size_t>(k)] = lo.Entier16();
}

std::string LegendeProjet(const EtatPartage& etat) {
  std::string t = "QUELOR - Projet : " + etat.projet.FichierProjet;
  if (!etat.matiere.MatType.empty())
    t += " - Matière : " + etat.matiere.MatType + etat.matiere.MatDesignation;
  return t;
}

bool SauveProjet(EtatPartage& etat, Hote& hote) {
  Projet& p = etat.projet;
  p.VersionProjet = 2;
  p.FichierProjet = SansExtension(p.FichierProjet) + ".QLR";
  etat.CheminFichier = AjouteBackslash(p.RepProjet) + p.FichierProjet;
  EcrivainItems e;
  e.Nombre(p.VersionProjet).FinLigne();
  e.Nombre(static_cast<int>(p.ProgGenere)).Nombre(static_cast<int>(p.NbCyclesOrdre)).Texte(p.CommentaireProg);
  e.Nombre(p.NumProg).Texte(p.FichierConfig).Texte(p.FichierProg).FinLigne();
  e.Texte(p.ReponseQuestion1).Texte(p.ReponseQuestion2).Texte(p.ReponseQuestion3);
  e.Texte(p.ReponseQuestion4).Texte(p.ReponseQuestion5).Nombre(p.DecalageZ).FinLigne();
  e.Nombre(static_cast<int>(p.TypeCN)).FinLigne();
  const bool ecrit = EcritFichier(hote, etat.CheminFichier, e.Octets());
  hote.Legende(LegendeProjet(etat));
  return ecrit;
}

OuvertureProjet OuvreProjet(EtatPartage& etat, Hote& hote, const std::string& dossier,
                            const std::string& fichier) {
  etat.CheminFichier = dossier + fichier;
  const auto octets = LitFichier(etat.CheminFichier);
  LecteurItems l(octets.value_or(std::string()));
  // What cannot be read takes a new project's values: nothing of the project open before stays.
  Projet lu = etat.projet;
  EnteteNeuve(lu);
  bool echec = !octets;
  if (!echec) {
    try {
      lu.VersionProjet = l.Simple();
    } catch (const ErreurLecture&) {
      echec = true;
    }
  }
  if (!echec) {
    const float v = lu.VersionProjet;
    if (v != 1.8f && v != 1.9f && v != 2.f) {
      hote.Message("Ce projet n'est pas un projet de QLR version 2.03|Convertir le projet avec VELDRAN.EXE !",
                   "Quelor", Icone::Aucune, Boutons::AbandonReessayerIgnorer);
      return OuvertureProjet::VersionRefusee;
    }
    try {
      LitEntete(l, lu);
    } catch (const ErreurLecture&) {
      echec = true;
    }
  }
  etat.projet = lu;
  // No position of another project's order stays, whether this one's is read or not.
  etat.OrdreCycles.fill(0);
  // True once the project file itself was read whole (a later failure is the order's).
  const bool lecture = !echec;
  if (!echec) {
    ChargeConfigMachine(etat, hote);
    Projet& p = etat.projet;
    if (p.ProgGenere == 1) {
      etat.FichierOrdre = dossier + SansExtension(fichier) + ".ORD";
      const auto ordre = LitFichier(etat.FichierOrdre);
      if (ordre && p.NbCyclesOrdre > 0) {
        try {
          LitOrdreCycles(*ordre, p.NbCyclesOrdre, etat.OrdreCycles);
        } catch (const ErreurLecture&) {
          echec = true;
        }
      }
      if (!echec) p.NomProg = p.FichierProg;
    }
  }
  if (echec) {
    hote.Message(
        "Erreur lors d'une tentative d'ouverture de fichier\rOu absence de fichier de configuration machine\r"
        "Ou version du projet inférieure à la version 1.2 !\rLe projet sera convertit en version 1.2.",
        "Erreur ouverture de fichier", Icone::Exclamation);
    etat.projet.TypeCN = 1;
    // The machine of the project open before must not be taken for this one's; the configuration
    // the file names, when it could be read, is this project's.
    if (!lecture && etat.projet.FichierConfig != "AUCUN.FCT")
      ChargeConfigMachine(etat, hote);
    else if (!lecture)
      etat.config = ConfigMachine{};
    // A file that is there but cannot be read is not replaced by what little was read of it.
    if (octets || !FichierExiste(etat.CheminFichier)) SauveProjet(etat, hote);
  }
  return OuvertureProjet::Ouvert;
}

bool ChargeMatiere(EtatPartage& etat, Hote& hote) {
  const std::string chemin = AjouteBackslash(etat.projet.RepProjet) + "Matiere.MAT";
  const auto octets = LitFichier(chemin);
  MatiereProjet m;
  bool lu = false;
  if (octets) {
    LecteurItems l(*octets);
    try {
      m.MatType = l.Texte();
      m.MatDesignation = l.Texte();
      m.MatVcEbauche = l.Double();
      m.MatFEbauche = l.Simple();
      m.MatVcFinition = l.Double();
      m.MatFFinition = l.Simple();
      m.MatVcOPmanu = l.Double();
      m.MatFOPmanu = l.Simple();
      m.MatVcPointage = l.Double();
      m.MatFPointage = l.Simple();
      m.MatVcPercage = l.Double();
      m.MatFPercage = l.Simple();
      m.MatVcFiletage = l.Double();
      m.MatVcTaraudage = l.Double();
      lu = true;
    } catch (const ErreurLecture&) {
    }
  }
  if (lu) {
    etat.matiere = m;
    return true;
  }
  // Cutting data of another material must not reach new cycles.
  etat.matiere = MatiereProjet{};
  SignaleMatiereIllisible(hote, chemin);
  return false;
}

void SignaleMatiereIllisible(Hote& hote, const std::string& chemin) {
  hote.Message("Erreur de lecture du fichier " + chemin + "\rAppliquer de nouveau un matériau au projet.",
               "Erreur", Icone::Critique);
}

}  // namespace quelor

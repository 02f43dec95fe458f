/*
 * Carries the generate button from the dialog to the controller's post-processor, working on the
 * shared state. GenereLeProgramme saves the project, names the program file and saves again. It
 * then loads the machine configuration and re-reads the header and machining order through
 * RelitProjetOrdre. A copy of all of these goes to GenereProgramme, and only a complete run marks
 * the project as generated. The name helpers derive the program file's name and extension from the
 * controller type; type kTypeNumTPlus names its file from the program number.
 */
#include "generation/Generation.h"

#include "base/Cp1252.h"
#include "base/FichierItems.h"
#include "base/Fichiers.h"
#include "base/Hote.h"
#include "base/Nombres.h"
#include "base/Procedures.h"
#include "generation/cadre/TexteNC.h"
#include "machine/FichierConfig.h"
#include "modele/EtatPartage.h"
#include "project/FichierProjet.h"

namespace quelor {
namespace {

constexpr int kTypeNumTPlus = 3;

std::string SansExtension(const std::string& nom) {
  // The last four characters are dropped whatever they are: "PIECE.ISO" gives "PIECE", while a
  // name of four characters or fewer, such as "A.B", gives an empty string.
  return nom.size() > 4 ? nom.substr(0, nom.size() - 4) : std::string();
}

}  // namespace

std::string NomProgInitial(const Projet& projet) {
  const std::string prog = SansExtension(projet.FichierProg);
  // An empty program name means no usable program file yet, so the project file's name stands in.
  return prog.empty() ? SansExtension(projet.FichierProjet) : prog;
}

std::string ExtensionProg(int typeCN) { return typeCN == kTypeNumTPlus ? ".XPI" : ".ISO"; }

std::string NomFichierProg(int typeCN, const std::string& nomProg, double numProg) {
  // Here the program number times ten names the file, so number 12 gives "120.XPI"; only the other
  // controllers use the name, upper-cased together with its extension.
  if (typeCN == kTypeNumTPlus) return TexteNC(numProg * 10.0) + ".XPI";
  return Majuscules(nomProg + ".ISO");
}

double NumProgCorrige(const std::string& texte) {
  // The four characters are counted as code points, so an accented character is never cut in half;
  // a text that yields zero or no number falls back to 1.
  const double v = ValeurTexte(VersUtf8(VersU32(texte).substr(0, 4)));
  return v == 0 ? 1 : v;
}

void ModifieNomProg(EtatPartage& etat, Hote& hote, int typeCN) {
  Projet& p = etat.projet;
  const std::string ancien = p.NomProg;
  for (;;) {
    // The loop repeats only after a forbidden-character box; every other answer ends it.
    const std::string nom =
        Majuscules(Trim(hote.Saisie("Nom du programme\r(Sans extension)", "Modifier le nom du programme", ancien)));
    if (NomInterdit(nom)) {
      hote.Message("Nom de fichier non valable !\r    Caractère interdit.", "Erreur", Icone::Critique);
      continue;
    }
    // The forbidden-character test runs first, so an empty answer reaches here and leaves NomProg
    // as it was.
    if (nom.empty()) return;
    p.NomProg = nom;
    const std::string fichier = nom + ExtensionProg(typeCN);
    // The new name is already stored, so an existing file only raises a warning and nothing is
    // refused.
    if (FichierExiste(AjouteBackslash(p.RepProjet) + fichier))
      hote.Message("Attention le fichier " + Trim(fichier) + " existe !", "Avertissement fichier existant",
                   Icone::Information);
    return;
  }
}

bool RelitProjetOrdre(EtatPartage& etat, Hote& hote) {
  Projet& p = etat.projet;
  const auto echec = [&] {
    hote.Message("    Erreur en ouverture du projet !Ou projet inférieur à la version 1.2", "Erreur", Icone::Critique);
    return false;
  };
  etat.CheminFichier = AjouteBackslash(p.RepProjet) + p.FichierProjet;
  if (FichierExiste(etat.CheminFichier)) {
    const auto octets = LitFichier(etat.CheminFichier);
    if (!octets) return echec();
    // Parsing into a copy leaves the project in memory untouched when the file is malformed.
    Projet lu = p;
    try {
      LitFichierProjet(*octets, lu);
    } catch (const ErreurLecture&) {
      return echec();
    }
    // The controller chosen in the dialog wins over the one stored in the file.
    lu.TypeCN = p.TypeCN;
    p = lu;
  }
  // The bounds are checked even when no project file was read, which keeps later order indexing
  // inside the 26-entry array.
  if (p.NbCyclesOrdre < 0 || p.NbCyclesOrdre > 24) return echec();
  etat.FichierOrdre = AjouteBackslash(p.RepProjet) + SansExtension(p.FichierProjet) + ".ORD";
  // With a count of zero or no order file, OrdreCycles keeps what it held before.
  if (p.NbCyclesOrdre > 0 && FichierExiste(etat.FichierOrdre)) {
    const auto ordre = LitFichier(etat.FichierOrdre);
    if (!ordre) return echec();
    std::array<std::int16_t, 26> lu{};
    try {
      LitOrdreCycles(*ordre, p.NbCyclesOrdre, lu);
    } catch (const ErreurLecture&) {
      return echec();
    }
    etat.OrdreCycles = lu;
  }
  return true;
}

IssueGeneration GenereLeProgramme(EtatPartage& etat, Hote& hote, const std::string& date) {
  Projet& p = etat.projet;
  // The controller of this moment, whatever the project file says when it is read again.
  const int typeCN = p.TypeCN;
  // The first save stores the dialog's state; the second, after FichierProg is set, records the
  // program file name.
  if (!SauveProjet(etat, hote)) return IssueGeneration::EchecEcriture;
  p.FichierProg = NomFichierProg(typeCN, p.NomProg, p.NumProg);
  if (!SauveProjet(etat, hote)) return IssueGeneration::EchecEcriture;
  // Configuration and re-read failures have shown their own box and count as a stop, not a write
  // failure.
  if (!ChargeConfigMachine(etat, hote)) return IssueGeneration::Arretee;
  if (!RelitProjetOrdre(etat, hote)) return IssueGeneration::Arretee;
  EntreeGeneration entree;
  entree.repProjet = AjouteBackslash(p.RepProjet);
  // EntreeGeneration holds its own Projet, so the run works on a snapshot of the re-read project.
  entree.projet = p;
  entree.ordre = etat.OrdreCycles;
  entree.config = etat.config;
  entree.date = date;
  const IssueGeneration issue = GenereProgramme(typeCN, entree, hote);
  if (issue != IssueGeneration::Complete) return issue;
  p.ProgGenere = 1;
  // The result of this last save is ignored, so the outcome stays Complete even if it fails.
  SauveProjet(etat, hote);
  return issue;
}

}  // namespace quelor

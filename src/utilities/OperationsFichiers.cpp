/*
 * Lists, copies, deletes and renames the selected files of a folder, and creates or removes
 * folders, asking the user through Hote and the SuiviFichiers callbacks. FichiersDossier filters
 * names with CorrespondMotif, which splits the pattern list with Motifs and tests each pattern
 * with Joker on lower-cased code points. The copy and deletion runs keep their state in
 * EtatPartage: ModeCopie or ModeSuppression is 1 while a run is in progress, and Reponse holds the
 * last confirmation answer, 1 to 4, which decides whether later files are asked about. Every exit
 * from these runs sets its mode flag back to 0.
 */
#include "utilities/OperationsFichiers.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "base/Cp1252.h"
#include "base/Fichiers.h"
#include "base/Hote.h"
#include "base/Procedures.h"
#include "modele/EtatPartage.h"

namespace fs = std::filesystem;

namespace quelor {
namespace {

// '?' matches one character and '*' matches any run, including none. After a mismatch the last
// star absorbs one more character and matching resumes just after it. For "ab.txt" against
// "*.txt", the star takes "a", then "ab", and then ".txt" matches. An empty pattern matches only
// an empty name.
bool Joker(std::u32string_view nom, std::u32string_view motif) {
  // Iterative matching with one back-tracking point: the last star met.
  std::size_t n = 0, m = 0, etoile = std::u32string_view::npos, reprise = 0;
  while (n < nom.size()) {
    if (m < motif.size() && (motif[m] == U'?' || motif[m] == nom[n])) {
      ++n;
      ++m;
    } else if (m < motif.size() && motif[m] == U'*') {
      etoile = m++;
      reprise = n;
    } else if (etoile != std::u32string_view::npos) {
      m = etoile + 1;
      n = ++reprise;
    } else {
      return false;
    }
  }
  while (m < motif.size() && motif[m] == U'*') ++m;
  return m == motif.size();
}

std::vector<std::string> Motifs(std::string_view motifs) {
  std::vector<std::string> liste;
  std::size_t debut = 0;
  // Using <= reads the piece after the last ';' too, since find's npos is clamped to the size.
  // "*.ISO;;*.TXT" gives two patterns, empty pieces are dropped, and a blank list becomes "*".
  while (debut <= motifs.size()) {
    const std::size_t fin = std::min(motifs.find(';', debut), motifs.size());
    const std::string m = Trim(motifs.substr(debut, fin - debut));
    if (!m.empty()) liste.push_back(m);
    debut = fin + 1;
  }
  if (liste.empty()) liste.push_back("*");
  return liste;
}

const char* const kCopieRatee = "Les fichiers n'ont pas pu être copiés correctement !";

// Reads the whole source into memory; a failed read or a failed write both give false.
bool CopieFichierSur(const std::string& source, const std::string& cible) {
  const auto octets = LitFichier(source);
  return octets && EcritFichierSur(cible, *octets);
}

bool MemeFichier(const std::string& a, const std::string& b) {
  std::error_code ec;
  // b goes through CheminEcriture first, and any error reported counts as not the same file.
  return fs::equivalent(fs::path(a), fs::path(CheminEcriture(b)), ec) && !ec;
}

// A new name for a file of `dossier`, or false: an empty name, a name that leaves the folder, or a
// name another file or folder already has.
bool Renomme(const std::string& dossier, const std::string& nom, const std::string& nouveau) {
  // Refusing separators, "." and ".." keeps the new name inside dossier.
  if (nouveau.empty() || nouveau == "." || nouveau == ".." || nouveau.find(kSeparateur) != std::string::npos)
    return false;
  for (const char32_t c : VersU32(nouveau))
    if (c < 0x20 || c == 0x7F) return false;
  const std::string ancien = AjouteBackslash(dossier) + nom;
  const std::string cible = AjouteBackslash(dossier) + nouveau;
  std::error_code ec;
  // The same file in another letter case is the file itself.
  if (const auto existant = TrouveFichier(cible); existant && !MemeFichier(ancien, *existant)) return false;
  // Checks the exact path as well, including a link whose target is missing, because
  // symlink_status does not follow it.
  if (fs::exists(fs::symlink_status(fs::path(cible), ec)) && !MemeFichier(ancien, cible)) return false;
  fs::rename(fs::path(ancien), fs::path(cible), ec);
  return !ec;
}

}  // namespace

bool CorrespondMotif(std::string_view nom, std::string_view motifs) {
  // Converting to code points makes '?' stand for one character rather than one byte of a
  // multi-byte one.
  const std::u32string n = VersU32(Minuscules(nom));
  for (const std::string& m : Motifs(motifs)) {
    // "*.*" is accepted outright, so a name without a dot also matches it.
    if (m == "*.*" || Joker(n, VersU32(Minuscules(m)))) return true;
  }
  return false;
}

bool MotifValable(std::string_view motifs) {
  for (const char32_t c : VersU32(motifs))
    if (c == static_cast<char32_t>(kSeparateur) || c < 0x20 || c == 0x7F) return false;
  return true;
}

std::vector<std::string> FichiersDossier(const std::string& dossier, std::string_view motifs) {
  std::vector<std::string> noms;
  std::error_code ec;
  // An empty folder name means the current directory; a folder that cannot be opened gives an
  // empty list.
  fs::directory_iterator it(fs::path(dossier.empty() ? std::string(".") : dossier), ec);
  if (ec) return noms;
  for (const auto& entree : it) {
    std::error_code e2;
    if (!entree.is_regular_file(e2)) continue;
    const std::string nom = entree.path().filename().string();
    // Names starting with '.' are skipped as hidden.
    if (nom.empty() || nom.front() == '.') continue;
    if (CorrespondMotif(nom, motifs)) noms.push_back(nom);
  }
  // Names are sorted by their lower-cased form, and ties fall back to exact order, so "A.txt"
  // comes before "a.txt" every time.
  std::sort(noms.begin(), noms.end(), [](const std::string& a, const std::string& b) {
    const std::string ma = Minuscules(a), mb = Minuscules(b);
    return ma != mb ? ma < mb : a < b;
  });
  return noms;
}

bool EstImage(std::string_view nom) {
  // Only the last three characters are compared, so "xbmp" counts as well as "x.bmp"; a name
  // shorter than three characters is never an image.
  static constexpr std::array<std::string_view, 8> kTypes{"WMF", "BMP", "GIF", "JPG", "ICO", "CUR", "EMF", "RLE"};
  if (nom.size() < 3) return false;
  const std::string type = Majuscules(nom.substr(nom.size() - 3));
  return std::find(kTypes.begin(), kTypes.end(), type) != kTypes.end();
}

void CopieFichiers(EtatPartage& etat, Hote& hote, const std::string& source, const std::string& cible,
                   const std::vector<std::string>& noms, int selection, const SuiviFichiers& suivi) {
  etat.ModeCopie = 1;
  // Reponse starts at 1 so the first existing target is asked about. An answer of 2 stops further
  // questions and replaces the rest, 3 skips this file, and 4 ends the run.
  etat.Reponse = 1;
  if (selection == 0) {
    hote.Message("Veuillez sélectionner les  fichiers à copier !", "Erreur", Icone::Exclamation);
    etat.ModeCopie = 0;
    return;
  }
  int copies = 0;
  for (const std::string& nom : noms) {
    const std::string depart = AjouteBackslash(source) + nom;
    const std::string arrivee = AjouteBackslash(cible) + nom;
    // This check runs before each copy, so a target folder that resolves to the source stops the
    // run at its first existing file.
    if (MemeFichier(depart, arrivee)) {
      hote.Message("Le répertoire de destination est identique à celui d'origine!\r Interruption de l'opération de copie !",
                   "Erreur", Icone::Question);
      etat.ModeCopie = 0;
      return;
    }
    if (etat.Reponse != 2 && FichierExiste(arrivee)) {
      etat.Reponse = static_cast<std::int16_t>(
          suivi.confirme("Le fichier destination  " + Majuscules(nom) + " existe\rLe remplacer ?   Confirmez ?"));
      if (etat.Reponse == 4) break;
      if (etat.Reponse == 3) continue;
    }
    // The run stops at the first failed copy, and the counter keeps the number already copied.
    if (!CopieFichierSur(depart, arrivee)) {
      hote.Message(kCopieRatee, "Erreur", Icone::Critique);
      etat.ModeCopie = 0;
      return;
    }
    suivi.compteur(++copies);
    suivi.rafraichit();
  }
  // The closing message follows the last answer kept in Reponse, not the number of files copied;
  // values outside 1 to 4 show nothing.
  switch (etat.Reponse) {
    case 1:
    case 2: hote.Message("Les fichiers ont été correctement copiés !", "Message", Icone::Information); break;
    case 4: hote.Message("Opération annulée", "Message", Icone::Information); break;
    case 3: hote.Message(kCopieRatee, "Erreur", Icone::Critique); break;
    default: break;
  }
  etat.ModeCopie = 0;
}

void SupprimeFichiers(EtatPartage& etat, Hote& hote, const std::string& source,
                      const std::vector<std::string>& noms, int selection, const SuiviFichiers& suivi) {
  // The question is asked while Reponse is 1 or 3. An answer of 2 deletes the remaining files
  // without asking, 3 skips this file and asks again at the next, and 4 ends the run.
  etat.Reponse = 1;
  etat.ModeSuppression = 1;
  // fin runs on every exit, so the mode flag is cleared and the lists are refreshed even after an
  // error.
  const auto fin = [&] {
    etat.ModeSuppression = 0;
    suivi.rafraichit();
  };
  if (selection == 0) {
    hote.Message("Veuillez sélectionner les  fichiers à supprimer !", "Erreur", Icone::Exclamation);
    return fin();
  }
  int supprimes = 0;
  for (const std::string& nom : noms) {
    const std::string chemin = AjouteBackslash(source) + nom;
    if (etat.Reponse == 1 || etat.Reponse == 3)
      etat.Reponse = static_cast<std::int16_t>(suivi.confirme("Supprimer le fichier \r" + chemin + " ?"));
    if (etat.Reponse == 4) break;
    if (etat.Reponse != 1 && etat.Reponse != 2) continue;
    std::error_code ec;
    fs::remove(fs::path(chemin), ec);
    // A failed removal resets the counter to 0 and ends the run.
    if (ec) {
      hote.Message("Les fichiers n'ont pas pu être  supprimés correctement !", "Erreur", Icone::Critique);
      suivi.compteur(0);
      return fin();
    }
    suivi.compteur(++supprimes);
    suivi.rafraichit();
  }
  switch (etat.Reponse) {
    case 1:
    case 2: hote.Message("Les fichiers ont été supprimés !", "Message", Icone::Information); break;
    case 4: hote.Message("Opération annulée", "Message", Icone::Information); break;
    default: break;
  }
  fin();
}

void RenommeFichiers(Hote& hote, const std::string& dossier, const std::vector<std::string>& noms, int selection) {
  if (selection == 0) {
    hote.Message("Sélectionner d'abord le fichier  à renommer !", "Erreur", Icone::Exclamation);
    return;
  }
  for (const std::string& nom : noms) {
    // The prompt is prefilled with the current name.
    const std::string nouveau =
        hote.Saisie("Indiquez le nouveau nom pour le fichier " + nom + ".", "Nouveau nom de fichier", nom);
    // Abandon ends the whole run, Ignore moves on to the next file, and any other answer calls
    // Renomme again with the same new name.
    while (!Renomme(dossier, nom, nouveau)) {
      const int r = hote.Message("Le fichier " + nom + " n'a pu être renommé ! ", "Erreur", Icone::Question,
                                 Boutons::AbandonReessayerIgnorer);
      if (r == kRepAbandon) return;
      if (r == kRepIgnorer) break;
    }
  }
}

bool CreeDossier(Hote& hote, const std::string& parent) {
  for (;;) {
    const std::string reponse = hote.Saisie("Nom du dossier à créer", "Création d'un dossier", "Nouveau dossier");
    // The check uses the trimmed, upper-cased text, while the folder is created under the reply as
    // typed. An invalid name asks again, and an empty one gives false without creating anything.
    const std::string nom = Majuscules(Trim(reponse));
    if (NomInterdit(nom)) {
      hote.Message("Nom de répertoire non valable !\r    Caractère interdit.", "Erreur", Icone::Critique);
      continue;
    }
    if (nom.empty()) return false;
    std::error_code ec;
    // Any failure to create, not only an existing folder, leads to the "already exists" message.
    if (fs::create_directory(fs::path(AjouteBackslash(parent) + reponse), ec) && !ec) return true;
    hote.Message("Le répertoire existe déja", "Erreur", Icone::Critique);
    return false;
  }
}

bool SupprimeDossier(EtatPartage& etat, Hote& hote, const std::string& dossier) {
  // An empty path or one ending with the separator is treated as the root and refused before the
  // question.
  if (dossier.empty() || dossier.back() == kSeparateur) {
    hote.Message("Vous vous trouvez dans le dossier racine ! Ce dossier ne peut pas être supprimé !", "Attention",
                 Icone::Critique);
    return false;
  }
  etat.Reponse = static_cast<std::int16_t>(hote.Message("Voulez-vous vraiment supprimer le dossier " + dossier + " ?",
                                                        "Supprimer le dossier", Icone::Question, Boutons::OuiNon, 1));
  if (etat.Reponse != kRepOui) return false;
  std::error_code ec;
  // Removes only an empty folder.
  const bool supprime = fs::remove(fs::path(dossier), ec);
  if (!supprime || ec)
    hote.Message("Le dossier " + dossier + " n'est pas vide et n'a pas pu être supprimé !", "Erreur", Icone::Critique);
  return true;
}

std::string TexteInfoUtilitaire() {
  return "COPIER - SUPPRIMER - RENOMMER :\r"
         "Cet utilitaire permet de copier, supprimer, renommer un ou plusieurs fichiers d'un dossier vers un autre "
         "dossier sur le lecteur de votre choix. \n\r"
         "DOSSIERS :\r"
         "Permet également de créer ou supprimer un dossier sur le lecteur cible.\n\r"
         "SELECTION DES FICHIERS :\r"
         "La sélection multiple des fichiers se fait avec la combinaison des touches MAJ ou CTRL et la souris ou les "
         "fléches";
}

}  // namespace quelor

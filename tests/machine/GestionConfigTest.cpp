/*
 * Checks how a machine configuration is created without a real window. A scripted host answers the
 * name prompt and the replace question. The fixture's fields choose the default set, whether its
 * dialog is cancelled, and the exits taken from each page. Each test then inspects the shared
 * state, the host's recorded messages and the files left under the temporary root. The name test
 * and the folder test call a single step directly, while the other tests drive the whole chain
 * through CreeConfigMachine.
 */
#include "machine/GestionConfig.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "machine/CodesDefaut.h"
#include "machine/FichierConfig.h"
#include "modele/EtatPartage.h"
#include "support/Dossier.h"
#include "support/HoteScripte.h"
#include "support/ProjetSurConfig.h"

namespace fs = std::filesystem;

namespace quelor {
namespace {

// Two records count as equal when they serialize to the same file text, so the comparison covers
// exactly the fields TexteConfigMachine writes.
bool operator==(const ConfigMachine& a, const ConfigMachine& b) {
  return TexteConfigMachine(a) == TexteConfigMachine(b);
}

// Empty subclass that only gives the tests their group name; every field they use comes from
// ProjetSurConfig.
class GestionConfig : public test::ProjetSurConfig {};

// Each case feeds successive answers to the name prompt. The result is the first acceptable
// answer, trimmed and uppercased, and every refused answer leaves one message: "tour-1" and "a.b"
// each give the forbidden-character message before "tour 1" yields "TOUR 1".
TEST_F(GestionConfig, NomDeLaNouvelleConfiguration) {
  const std::string interdit = "Nom de fichier non valable !\r    Caractère interdit.";
  const std::string reserve = "Nom de fichier non valable !\r    Nom réservé.";
  struct Cas {
    std::vector<std::string> saisies;
    std::string nom;
    std::vector<std::string> messages;
  };
  // "aucun" is refused as reserved, but "Aucun bis" passes. A blank answer and an empty script
  // both end with an empty name and no message.
  const Cas cas[] = {
      {{"essai"}, "ESSAI", {}},
      {{"  Essai 2  "}, "ESSAI 2", {}},
      {{"Nouvelle Configuration"}, "NOUVELLE CONFIGURATION", {}},
      {{"tour-1", "a.b", "tour 1"}, "TOUR 1", {interdit, interdit}},
      {{"aucun", "Aucun bis"}, "AUCUN BIS", {reserve}},
      {{"dit \"x\"", "tab\there", "x"}, "X", {interdit, interdit}},
      {{"   "}, "", {}},
      {{}, "", {}},
  };
  for (const Cas& c : cas) {
    test::HoteScripte h;
    h.saisies.assign(c.saisies.begin(), c.saisies.end());
    EXPECT_EQ(DemandeNomConfig(h), c.nom);
    EXPECT_EQ(h.Textes(), c.messages) << c.nom;
    for (const auto& m : h.messages) {
      EXPECT_EQ(m.titre, "Erreur");
      EXPECT_EQ(m.icone, Icone::Critique);
    }
    // One invite is shown per scripted answer consumed, and still one when the script holds none.
    EXPECT_EQ(h.invites.size(), std::max<std::size_t>(1, c.saisies.size()));
    EXPECT_EQ(h.invites.front(), "Nom du de la nouvelle configuration machine");
  }
}

// Every way out of a creation, with what it leaves in memory and on disk.
TEST_F(GestionConfig, CreationAnnulee) {
  // Absent means no ESSAI.FCT exists, Ancien means the preexisting file kept its old bytes, and
  // Ecrit means the file holds the new record's text.
  enum class Fichier { Absent, Ancien, Ecrit };
  struct Cas {
    const char* nom;
    std::vector<std::string> saisies;
    bool existeDeja;
    int reponseRemplacer;
    int jeu;
    bool annuleJeu;
    std::deque<SortiePage> sorties;
    // Expected:
    int dialoguesJeu;
    std::size_t pages;
    bool nouvelleConfig;  // FichierConfig ESSAI.FCT and the record from the set
    Fichier fichier;
  };
  // Leaving page M by Suivant is what commits. "page M annulée" keeps the old record and writes
  // nothing, while "page G annulée" keeps the new record and its file.
  const Cas cas[] = {
      {"nom annulé", {}, false, 0, 0, false, {}, 0, 0, false, Fichier::Absent},
      {"remplacement refusé", {"essai"}, true, kRepAnnuler, 0, false, {}, 0, 0, false, Fichier::Ancien},
      {"jeu annulé", {"essai"}, false, 0, 5, true, {}, 1, 0, false, Fichier::Absent},
      {"page M annulée", {"essai"}, false, 0, 4, false, {SortiePage::Annuler}, 1, 1, false, Fichier::Absent},
      {"remplacé puis page M annulée", {"essai"}, true, kRepOK, 2, false, {SortiePage::Annuler}, 1, 1, false,
       Fichier::Ancien},
      {"page G annulée", {"essai"}, false, 0, 3, false, {SortiePage::Suivant, SortiePage::Annuler}, 1, 2, true,
       Fichier::Ecrit},
      {"retour à M puis annulé", {"essai"}, false, 0, 1, false,
       {SortiePage::Suivant, SortiePage::Precedent, SortiePage::Annuler}, 1, 3, true, Fichier::Ecrit},
      {"validé sur M", {"essai"}, true, kRepOK, 5, false, {SortiePage::Valider}, 1, 1, true, Fichier::Ecrit},
  };
  const std::string contenuAncien = "ancien contenu\r\n";
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The fixture is reset per case, and both spellings of the file are removed so no case sees a
    // file left by another.
    SetUp();
    fs::remove(racine / "ESSAI.FCT");
    fs::remove(racine / "essai.fct");
    if (c.existeDeja) test::Ecrit(racine / "essai.fct", contenuAncien);
    // Cleared so each case counts only its own messages and replies.
    hote = {};
    hote.saisies.assign(c.saisies.begin(), c.saisies.end());
    if (c.reponseRemplacer) hote.reponses = {c.reponseRemplacer};
    jeuChoisi = c.jeu;
    annuleJeu = c.annuleJeu;
    dialoguesJeu = 0;
    sorties = c.sorties;
    pagesVues.clear();

    CreeConfigMachine(etat, hote, fenetres);

    EXPECT_EQ(etat.Annulation, 0);
    EXPECT_EQ(dialoguesJeu, c.dialoguesJeu);
    EXPECT_EQ(pagesVues.size(), c.pages);
    if (c.nouvelleConfig) {
      EXPECT_EQ(etat.projet.FichierConfig, "ESSAI.FCT");
      ConfigMachine attendu = AvecJeu(c.jeu);
      attendu.MFinProg = "m02 ";
      EXPECT_TRUE(etat.config == attendu);
    } else {
      EXPECT_EQ(etat.projet.FichierConfig, "ANCIEN.FCT");
      EXPECT_TRUE(etat.config == ancienne);
    }
    // When essai.fct already existed, the write goes to that existing name, so the content is read
    // there rather than from ESSAI.FCT.
    const std::string ecrit = test::Lit(c.existeDeja ? racine / "essai.fct" : racine / "ESSAI.FCT");
    switch (c.fichier) {
      case Fichier::Absent: EXPECT_FALSE(fs::exists(racine / "ESSAI.FCT")); break;
      case Fichier::Ancien: EXPECT_EQ(ecrit, contenuAncien); break;
      case Fichier::Ecrit: EXPECT_EQ(ecrit, TexteConfigMachine(etat.config)); break;
    }
    // The name of a file written over in another case is kept: no twin.
    if (c.existeDeja) {
      EXPECT_FALSE(fs::exists(racine / "ESSAI.FCT"));
    }
    // The previously loaded configuration's file is left as it was in every case.
    EXPECT_EQ(test::Lit(racine / "ANCIEN.FCT"), TexteConfigMachine(ancienne));
    // Creating does not write the project file.
    EXPECT_FALSE(fs::exists(racine / "ESSAI/ESSAI.QLR"));
  }
}

// Cancelling the replace question is the only message shown; it has no icon and offers OK and
// Cancel.
TEST_F(GestionConfig, QuestionDeRemplacement) {
  test::Ecrit(racine / "ESSAI.FCT", "x");
  hote.saisies = {"essai"};
  hote.reponses = {kRepAnnuler};
  CreeConfigMachine(etat, hote, fenetres);
  ASSERT_EQ(hote.messages.size(), 1u);
  EXPECT_EQ(hote.messages[0].texte, "Le fichier ESSAI.FCTexiste !\r        Le remplacer ?");
  EXPECT_EQ(hote.messages[0].titre, "Erreur fichier existant");
  EXPECT_EQ(hote.messages[0].icone, Icone::Aucune);
  EXPECT_EQ(hote.messages[0].boutons, Boutons::OKAnnuler);
}

// The exits visit M, G, D, G, M and G. The title reads creation until the first step back and
// modification from then on, even after moving forward again.
TEST_F(GestionConfig, TitresDeLaChaine) {
  hote.saisies = {"essai"};
  jeuChoisi = 1;
  sorties = {SortiePage::Suivant, SortiePage::Suivant, SortiePage::Precedent, SortiePage::Precedent,
             SortiePage::Suivant, SortiePage::Valider};
  CreeConfigMachine(etat, hote, fenetres);
  const std::string creation = "Création configuration machine : ESSAI.FCT";
  const std::string modification = "Modification configuration machine : ESSAI.FCT";
  const std::vector<std::pair<PageConfig, std::string>> attendu = {
      {PageConfig::M, creation},     {PageConfig::G, creation},     {PageConfig::D, creation},
      {PageConfig::G, modification}, {PageConfig::M, modification}, {PageConfig::G, modification}};
  EXPECT_EQ(pagesVues, attendu);
  EXPECT_EQ(etat.projet.FichierConfig, "ESSAI.FCT");
}

// A path is accepted only when its folder is the install folder itself, with or without a final
// separator, after resolving ".." and the symlink. A subfolder, a relative path, the reserved name
// or a name containing a quote is refused.
TEST_F(GestionConfig, DossierDeLaConfiguration) {
  test::Ecrit(racine / "sous/X.FCT", "");
  fs::create_directory_symlink(racine.Chemin(), racine / "lien");
  // The root path ends with a separator, so dropping its last character names the same folder
  // without one.
  const std::string sansSeparateur = racine.Chemin().substr(0, racine.Chemin().size() - 1);
  struct Cas {
    std::string racine;
    std::string chemin;
    bool accepte;
  };
  const Cas cas[] = {
      {racine.Chemin(), racine / "X.FCT", true},
      {sansSeparateur, racine / "X.FCT", true},
      {racine.Chemin(), racine / "sous/../X.FCT", true},
      {racine.Chemin(), racine / "lien/X.FCT", true},
      {racine.Chemin(), racine / "sous/X.FCT", false},
      {racine / "sous", racine / "X.FCT", false},
      {racine.Chemin(), "X.FCT", false},
      {racine.Chemin(), "", false},
      {racine.Chemin(), racine / "aucun.fct", false},  // the name that means "none"
      {racine.Chemin(), racine / "A\"B.FCT", false},   // a name the project file cannot hold
      {racine.Chemin(), racine / "TOUR-1 (NUM).FCT", true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.chemin + " dans " + c.racine);
    etat.reglages.RepInstallation = c.racine;
    hote = {};
    EXPECT_EQ(ConfigDansRacine(etat, c.chemin, hote), c.accepte);
    // Every refusal gives one message, except for the empty path, which is refused silently.
    EXPECT_EQ(hote.messages.size(), c.accepte || c.chemin.empty() ? 0u : 1u);
  }
}

}  // namespace
}  // namespace quelor

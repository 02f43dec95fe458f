#include "machine/GestionConfig.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/EtatPartage.h"
#include "machine/CodesDefaut.h"
#include "machine/FichierConfig.h"
#include "support/Dossier.h"
#include "support/HoteScripte.h"

namespace fs = std::filesystem;

namespace quelor {
namespace {

bool operator==(const ConfigMachine& a, const ConfigMachine& b) {
  return TexteConfigMachine(a) == TexteConfigMachine(b);
}

// A project ESSAI open on the configuration ANCIEN.FCT of the data root, read into memory; the
// windows answered by scripts.
class GestionConfig : public ::testing::Test {
 protected:
  void SetUp() override {
    etat.reglages.RepInstallation = racine.Chemin();
    etat.projet.RepProjet = racine / "ESSAI/";
    etat.projet.FichierProjet = "ESSAI.QLR";
    etat.projet.ProjetEnMemoire = 1;
    fs::create_directories(racine / "ESSAI");
    ancienne.MFinProg = "M30";
    ancienne.MAvanceContrePointe = "M17";
    ancienne.VitesseBrocheMaxi = 2500;
    ancienne.DepartArrosage = 2;
    ancienne.Question1 = "Client";
    test::Ecrit(racine / "ANCIEN.FCT", TexteConfigMachine(ancienne));
    etat.projet.FichierConfig = "ANCIEN.FCT";
    etat.config = ancienne;

    fenetres.choixJeuDefaut = [this] {
      ++dialoguesJeu;
      if (jeuChoisi) etat.JeuDefautFCT = static_cast<std::int16_t>(jeuChoisi);
      if (annuleJeu) etat.Annulation = 1;
    };
    fenetres.page = [this](PageConfig page, const std::string& titre) {
      pagesVues.push_back({page, titre});
      if (sorties.empty()) return SortiePage::Annuler;
      const SortiePage s = sorties.front();
      sorties.pop_front();
      // As the pages do: forward and "&Valider" store the page, then write the file.
      if (s == SortiePage::Suivant || s == SortiePage::Valider) {
        if (page == PageConfig::M) etat.config.MFinProg = "m02 ";
        SauveConfigMachine(etat, hote);
      }
      return s;
    };
  }

  ConfigMachine AvecJeu(int jeu) const {
    ConfigMachine c = ancienne;
    AppliqueCodesDefaut(c, jeu);
    return c;
  }
  std::string ProjetEcrit() const { return test::Lit(racine / "ESSAI/ESSAI.QLR"); }

  test::DossierTemporaire racine;
  EtatPartage etat;
  test::HoteScripte hote;
  ConfigMachine ancienne;
  FenetresConfig fenetres;
  int jeuChoisi = 0;
  bool annuleJeu = false;
  int dialoguesJeu = 0;
  std::deque<SortiePage> sorties;
  std::vector<std::pair<PageConfig, std::string>> pagesVues;
};

TEST_F(GestionConfig, NomDeLaNouvelleConfiguration) {
  const std::string interdit = "Nom de fichier non valable !\r    Caractère interdit.";
  const std::string reserve = "Nom de fichier non valable !\r    Nom réservé.";
  struct Cas {
    std::vector<std::string> saisies;
    std::string nom;
    std::vector<std::string> messages;
  };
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
    EXPECT_EQ(h.invites.size(), std::max<std::size_t>(1, c.saisies.size()));
    EXPECT_EQ(h.invites.front(), "Nom du de la nouvelle configuration machine");
  }
}

// Every way out of a creation, with what it leaves in memory and on disk.
TEST_F(GestionConfig, CreationAnnulee) {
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
    SetUp();
    fs::remove(racine / "ESSAI.FCT");
    fs::remove(racine / "essai.fct");
    if (c.existeDeja) test::Ecrit(racine / "essai.fct", contenuAncien);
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
    EXPECT_EQ(test::Lit(racine / "ANCIEN.FCT"), TexteConfigMachine(ancienne));
    // Creating does not write the project file.
    EXPECT_FALSE(fs::exists(racine / "ESSAI/ESSAI.QLR"));
  }
}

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

TEST_F(GestionConfig, ChoixDansLaRacine) {
  ConfigMachine autre;
  autre.MFinProg = "M99";
  test::Ecrit(racine / "tour b.fct", TexteConfigMachine(autre));
  hote.fichiers = {racine / "tour b.fct"};
  ChoixConfigMachine(etat, hote);
  ASSERT_EQ(hote.dialogues.size(), 1u);
  EXPECT_EQ(hote.dialogues[0].titre, "Choisir une configuration machine");
  EXPECT_EQ(hote.dialogues[0].dossierInitial, racine.Chemin());
  EXPECT_EQ(hote.dialogues[0].nomFichier, "");
  EXPECT_EQ(hote.dialogues[0].filtre, "Configuration (*.FCT)|*.FCT");
  EXPECT_EQ(hote.dialogues[0].indexFiltre, 1);
  EXPECT_EQ(etat.projet.FichierConfig, "tour b.fct");
  EXPECT_EQ(etat.FichierChoisi, racine / "tour b.fct");
  EXPECT_EQ(etat.Annulation, 0);
  EXPECT_EQ(etat.config.MFinProg, "M99");
  EXPECT_NE(ProjetEcrit().find("\"tour b.fct\""), std::string::npos);
  EXPECT_TRUE(hote.messages.empty());
}

TEST_F(GestionConfig, ChoixAnnuleOuRefuse) {
  // The other folder holds a file of the same name as one of the data root: reading by name
  // would load the wrong machine.
  ConfigMachine ailleurs;
  ailleurs.MFinProg = "M77";
  test::Ecrit(racine / "autre/TOUR.FCT", TexteConfigMachine(ailleurs));
  test::Ecrit(racine / "TOUR.FCT", TexteConfigMachine(ConfigMachine{}));
  struct Cas {
    const char* nom;
    std::string avant;
    std::string chemin;
    std::string apres;
    std::int16_t vitesse;
    std::vector<std::string> messages;
  };
  const std::string refus = "La configuration machine doit se trouver dans le dossier " + racine.Chemin();
  const Cas cas[] = {
      {"annulé", "ANCIEN.FCT", "", "ANCIEN.FCT", 2500, {}},
      {"annulé sans configuration", "AUCUN.FCT", "", "AUCUN.FCT", 2500, {}},
      {"annulé, nom vide", "", "", "AUCUN.FCT", 5000, {}},
      {"autre dossier", "ANCIEN.FCT", racine / "autre/TOUR.FCT", "ANCIEN.FCT", 2500, {refus}},
      {"autre dossier, nom vide", "", racine / "autre/TOUR.FCT", "AUCUN.FCT", 5000, {refus}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    hote = {};
    if (!c.chemin.empty()) hote.fichiers = {c.chemin};
    etat.projet.FichierConfig = c.avant;
    etat.config = ancienne;
    etat.config.MAvanceContrePointe = "en mémoire";
    etat.Annulation = 0;
    fs::remove(racine / "ESSAI/ESSAI.QLR");

    ChoixConfigMachine(etat, hote);

    EXPECT_EQ(etat.Annulation, 1);
    EXPECT_EQ(etat.FichierChoisi, "");
    EXPECT_EQ(etat.projet.FichierConfig, c.apres);
    EXPECT_EQ(etat.config.VitesseBrocheMaxi, c.vitesse);
    // Not read again.
    EXPECT_EQ(etat.config.MAvanceContrePointe, "en mémoire");
    EXPECT_EQ(etat.config.MFinProg, "M30");
    EXPECT_EQ(hote.Textes(), c.messages);
    for (const auto& m : hote.messages) {
      EXPECT_EQ(m.titre, "Erreur");
      EXPECT_EQ(m.icone, Icone::Critique);
    }
    // The project file is still written, with the name kept.
    EXPECT_NE(ProjetEcrit().find("\"" + c.apres + "\""), std::string::npos);
  }
}

TEST_F(GestionConfig, DossierDeLaConfiguration) {
  test::Ecrit(racine / "sous/X.FCT", "");
  fs::create_directory_symlink(racine.Chemin(), racine / "lien");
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
    EXPECT_EQ(hote.messages.size(), c.accepte || c.chemin.empty() ? 0u : 1u);
  }
}

TEST_F(GestionConfig, ModificationAnnuleeOuvreAucunePage) {
  ModifieConfigMachine(etat, hote, fenetres);
  EXPECT_TRUE(pagesVues.empty());
  EXPECT_EQ(etat.Annulation, 0);
  EXPECT_EQ(etat.projet.FichierConfig, "ANCIEN.FCT");
}

TEST_F(GestionConfig, ModificationDUnFichierIllisible) {
  test::Ecrit(racine / "casse.fct", "\"M02\"\r\n");
  hote.fichiers = {racine / "casse.fct"};
  sorties = {SortiePage::Valider};
  ModifieConfigMachine(etat, hote, fenetres);
  // The read error is shown, and the pages still open on the record as it stands.
  ASSERT_EQ(hote.messages.size(), 1u);
  EXPECT_EQ(hote.messages[0].titre, "Erreur en ouverture du fichier casse.fct");
  ASSERT_EQ(pagesVues.size(), 1u);
  EXPECT_EQ(pagesVues[0].second, "Modification configuration machine : CASSE.FCT");
  EXPECT_EQ(test::Lit(racine / "casse.fct"), TexteConfigMachine(etat.config));
}

}  // namespace
}  // namespace quelor

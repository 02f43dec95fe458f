#pragma once
// A project ESSAI open on a machine configuration of the data root, for the tests of choosing,
// creating and editing configurations.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "machine/CodesDefaut.h"
#include "machine/FichierConfig.h"
#include "machine/GestionConfig.h"
#include "modele/EtatPartage.h"
#include "support/Dossier.h"
#include "support/HoteScripte.h"

namespace quelor::test {

// A project ESSAI open on the configuration ANCIEN.FCT of the data root, read into memory; the
// windows answered by scripts.
class ProjetSurConfig : public ::testing::Test {
 protected:
  void SetUp() override {
    etat.reglages.RepInstallation = racine.Chemin();
    etat.projet.RepProjet = racine / "ESSAI/";
    etat.projet.FichierProjet = "ESSAI.QLR";
    etat.projet.ProjetEnMemoire = 1;
    std::filesystem::create_directories(racine / "ESSAI");
    ancienne.MFinProg = "M30";
    ancienne.MAvanceContrePointe = "M17";
    ancienne.VitesseBrocheMaxi = 2500;
    ancienne.DepartArrosage = 2;
    ancienne.Question1 = "Client";
    Ecrit(racine / "ANCIEN.FCT", TexteConfigMachine(ancienne));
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
  std::string ProjetEcrit() const { return Lit(racine / "ESSAI/ESSAI.QLR"); }

  DossierTemporaire racine;
  EtatPartage etat;
  HoteScripte hote;
  ConfigMachine ancienne;
  FenetresConfig fenetres;
  int jeuChoisi = 0;
  bool annuleJeu = false;
  int dialoguesJeu = 0;
  std::deque<SortiePage> sorties;
  std::vector<std::pair<PageConfig, std::string>> pagesVues;
};

}  // namespace quelor::test

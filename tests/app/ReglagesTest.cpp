#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/ChargeIni.h"
#include "base/Fichiers.h"
#include "base/Procedures.h"
#include "modele/EtatPartage.h"
#include "support/Dossier.h"
#include "support/HoteScripte.h"
#include "utilities/Configuration.h"

namespace quelor {
namespace {

class Reglage : public ::testing::Test {
 protected:
  void SetUp() override {
    etat.environnement.RepProgramme = dossier / "prog";
    etat.environnement.RepConfiguration = dossier / "config";
    etat.environnement.RepDonnees = dossier / "donnees";
    etat.environnement.RepPersonnel = dossier / "perso";
    for (const char* d : {"perso", "srv", "dxf", "u"}) std::filesystem::create_directories(dossier / d);
  }
  // The nine lines of a settings file with these two folders.
  static std::string Ini(const std::string& racine, const std::string& dxf) {
    return racine + "\r\n" + dxf + "\r\na\r\nb\r\nc/\r\nd\r\n1,2,0\r\n0,1,0\r\n1,1,0\r\n";
  }
  test::DossierTemporaire dossier;
  EtatPartage etat;
  test::HoteScripte hote;
};

TEST_F(Reglage, SansFichierLesValeursParDefaut) {
  EXPECT_TRUE(ChargeIni(etat));
  const Reglages& r = etat.reglages;
  EXPECT_EQ(r.RepInstallation, dossier / "donnees/");
  EXPECT_EQ(r.RepDXF, dossier / "perso/");  // the home folder, not the program's
  EXPECT_EQ(r.ProgImages, "");  // no program installed on an empty search path
  EXPECT_EQ(r.EditeurExterne, "");
  EXPECT_EQ(r.VitesseSimu, 50);
  EXPECT_EQ(r.PasSimu, 1.f);
  EXPECT_EQ(r.BarreOutils + r.BarreCyclesTour + r.BarreCyclesOT, 3);
  EXPECT_EQ(r.PetitesIcones, 0);
  EXPECT_EQ(r.TrajectoiresOutils, 1);
  // No file is created by reading, but the data root exists for new projects.
  EXPECT_FALSE(FichierExiste(dossier / "config/QUELOR.INI"));
  EXPECT_TRUE(std::filesystem::is_directory(dossier / "donnees"));
}

TEST_F(Reglage, NeufLignesAvecLesValeursParDefaut) {
  ChargeIni(etat);
  etat.reglages.PasSimu = 0.5f;
  ASSERT_TRUE(SauveIni(etat, hote));
  const std::string attendu = dossier / "donnees/\r\n" + dossier / "perso/\r\n" +
                              "\r\n\r\n\r\n\r\n50,.5,1\r\n1,1,1\r\n0,0,1\r\n";
  EXPECT_EQ(test::Lit(dossier / "config/QUELOR.INI"), attendu);
}

// With no settings, the image program and the external editor are the first of their lists found
// on the search path, by their full path.
TEST_F(Reglage, ProgrammesParDefautSurLeChemin) {
  struct Programme {
    const char* chemin;  // in the scratch folder
    bool executable;
  };
  struct Cas {
    const char* nom;
    std::vector<Programme> installes;
    std::string chemins;  // the search path, folders of the scratch folder
    const char* editeur;
    const char* images;
  };
  const Cas cas[] = {
      {"aucun", {}, "a:b", "", ""},
      {"le premier de la liste", {{"a/mousepad", true}, {"b/gedit", true}, {"a/pinta", true}, {"b/gimp", true}},
       "a:b", "b/gedit", "b/gimp"},
      {"le premier dossier du chemin", {{"b/kate", true}, {"a/kate", true}, {"b/krita", true}}, "a:b", "a/kate",
       "b/krita"},
      {"un fichier non exécutable", {{"a/gedit", false}, {"b/kwrite", true}, {"a/gimp", false}}, "a:b",
       "b/kwrite", ""},
      // Empty entries of PATH name the current folder: no program is taken from it.
      {"le dossier courant", {{"c/gedit", true}, {"c/gimp", true}, {"a/leafpad", true}}, ":a::", "a/leafpad", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    test::DossierTemporaire d;
    for (const char* sous : {"a", "b", "c"}) std::filesystem::create_directories(d / sous);
    for (const Programme& p : c.installes) {
      test::Ecrit(d / p.chemin, "#!/bin/sh\n");
      using std::filesystem::perms;
      std::filesystem::permissions(d / p.chemin,
                                   p.executable ? perms::owner_all : perms::owner_read | perms::owner_write);
    }
    std::string chemins;
    for (char l : c.chemins) chemins += l == ':' ? std::string(":") : d / std::string(1, l);
    etat.environnement.CheminsProgrammes = chemins;
    const auto avant = std::filesystem::current_path();
    std::filesystem::current_path(d / "c");
    EXPECT_TRUE(ChargeIni(etat));
    std::filesystem::current_path(avant);
    EXPECT_EQ(etat.reglages.EditeurExterne, *c.editeur ? d / c.editeur : "");
    EXPECT_EQ(etat.reglages.ProgImages, *c.images ? d / c.images : "");
  }
}

// A folder or a link on the search path: a folder of the program's name is no program, a link to
// one is named as found.
TEST_F(Reglage, ProgrammeParDefautDossierOuLien) {
  std::filesystem::create_directories(dossier / "a/gedit");
  std::filesystem::create_directories(dossier / "b");
  test::Ecrit(dossier / "b/gimp-2.10", "#!/bin/sh\n");
  std::filesystem::permissions(dossier / "b/gimp-2.10", std::filesystem::perms::owner_all);
  std::filesystem::create_symlink("gimp-2.10", dossier / "b/gimp");
  etat.environnement.CheminsProgrammes = dossier / "a:" + dossier / "b";
  ChargeIni(etat);
  EXPECT_EQ(etat.reglages.EditeurExterne, "");
  EXPECT_EQ(etat.reglages.ProgImages, dossier / "b/gimp");
}

// A settings file that names a program keeps it, installed or not; a line left empty (saved when
// none was installed) takes the one installed since.
TEST_F(Reglage, ProgrammesDuFichierGardes) {
  std::filesystem::create_directories(dossier / "a");
  for (const char* p : {"a/gedit", "a/gimp"}) {
    test::Ecrit(dossier / p, "#!/bin/sh\n");
    std::filesystem::permissions(dossier / p, std::filesystem::perms::owner_all);
  }
  etat.environnement.CheminsProgrammes = dossier / "a";
  const auto fichier = [this](const std::string& images, const std::string& editeur) {
    return dossier / "srv/\r\n" + dossier / "dxf/\r\n" + images + "\r\n" + editeur +
           "\r\n\r\n\r\n50,1,1\r\n1,1,1\r\n0,0,1\r\n";
  };
  test::Ecrit(dossier / "config/QUELOR.INI",
              fichier("C:\\Program Files\\Accessoires\\Mspaint.exe", "C:\\Windows\\Notepad.exe"));
  ChargeIni(etat);
  EXPECT_EQ(etat.reglages.ProgImages, "C:\\Program Files\\Accessoires\\Mspaint.exe");
  EXPECT_EQ(etat.reglages.EditeurExterne, "C:\\Windows\\Notepad.exe");
  test::Ecrit(dossier / "config/QUELOR.INI", fichier("/opt/retouche", ""));
  ChargeIni(etat);
  EXPECT_EQ(etat.reglages.ProgImages, "/opt/retouche");
  EXPECT_EQ(etat.reglages.EditeurExterne, dossier / "a/gedit");
}

TEST_F(Reglage, AllerRetour) {
  ChargeIni(etat);
  Reglages& r = etat.reglages;
  r.RepInstallation = dossier / "srv/";
  r.RepDXF = dossier / "dxf/";
  r.EditeurExterne = "/usr/bin/gedit";
  r.RepCAO = "/opt/cao/";
  r.ProgCAO = "dessin";
  r.VitesseSimu = 200;
  r.PasSimu = 0.25f;
  r.DessinerOutils = 0;
  r.BarreCyclesOT = 0;
  r.PetitesIcones = 1;
  r.PetitesIconesCycles = 2;
  r.TrajectoiresOutils = 0;
  const Reglages avant = r;
  ASSERT_TRUE(SauveIni(etat, hote));
  r = Reglages{};
  ASSERT_TRUE(ChargeIni(etat));
  EXPECT_EQ(r.RepInstallation, avant.RepInstallation);
  EXPECT_EQ(r.RepDXF, avant.RepDXF);
  EXPECT_EQ(r.EditeurExterne, avant.EditeurExterne);
  EXPECT_EQ(r.RepCAO, avant.RepCAO);
  EXPECT_EQ(r.ProgCAO, avant.ProgCAO);
  EXPECT_EQ(r.VitesseSimu, 200);
  EXPECT_EQ(r.PasSimu, 0.25f);
  EXPECT_EQ(r.DessinerOutils, 0);
  EXPECT_EQ(r.BarreCyclesOT, 0);
  EXPECT_EQ(r.PetitesIcones, 1);
  EXPECT_EQ(r.PetitesIconesCycles, 2);
  EXPECT_EQ(r.TrajectoiresOutils, 0);
}

TEST_F(Reglage, FichierCourtGardeLesDefautsNonLus) {
  test::Ecrit(dossier / "config/quelor.ini",
              dossier / "srv/\r\n" + dossier / "dxf/\r\nimg\r\ned\r\n\r\n\r\n10,abc,0\r\n");
  EXPECT_FALSE(ChargeIni(etat));
  const Reglages& r = etat.reglages;
  EXPECT_EQ(r.RepInstallation, dossier / "srv/");
  EXPECT_EQ(r.RepDXF, dossier / "dxf/");
  EXPECT_EQ(r.VitesseSimu, 10);
  EXPECT_EQ(r.PasSimu, 1.f);  // unreadable: the default
  EXPECT_EQ(r.DessinerOutils, 1);
  EXPECT_EQ(r.BarreOutils, 1);
  EXPECT_EQ(r.TrajectoiresOutils, 1);
}

TEST_F(Reglage, LuDuDossierDuProgrammeQuandLUtilisateurNEnAPas) {
  test::Ecrit(dossier / "prog/QUELOR.INI", Ini(dossier / "srv/", dossier / "dxf/"));
  ChargeIni(etat);
  EXPECT_EQ(etat.reglages.RepInstallation, dossier / "srv/");
  EXPECT_EQ(etat.reglages.PasSimu, 2.f);
  EXPECT_EQ(etat.reglages.BarreOutils, 0);
  // The user's own file wins once it exists.
  test::Ecrit(dossier / "config/QUELOR.INI", Ini(dossier / "u/", dossier / "dxf/"));
  ChargeIni(etat);
  EXPECT_EQ(etat.reglages.RepInstallation, dossier / "u/");
}

TEST_F(Reglage, DossiersAbsentsRemplacesPourCetteSeance) {
  // Folders that do not exist here (empty, a Windows path, relative, removed) take the defaults, so
  // projects can still be created; the file keeps its lines and nothing is created for them.
  const std::pair<std::string, std::string> cas[] = {
      {"", ""},
      {"C:\\QUELOR\\", "C:\\DXF\\"},
      {"srv/", "dxf/"},
      {dossier / "parti/", dossier / "parti/dxf/"},
  };
  for (const auto& [racine, dxf] : cas) {
    SCOPED_TRACE(racine);
    test::Ecrit(dossier / "config/QUELOR.INI", Ini(racine, dxf));
    const auto avant = std::filesystem::current_path();
    std::filesystem::current_path(dossier.Chemin());
    EXPECT_TRUE(ChargeIni(etat));
    std::filesystem::current_path(avant);
    EXPECT_EQ(etat.reglages.RepInstallation, dossier / "donnees/");
    EXPECT_EQ(etat.reglages.RepDXF, dossier / "perso/");
    EXPECT_EQ(etat.reglages.PasSimu, 2.f);  // the rest of the file is read
    EXPECT_TRUE(std::filesystem::is_directory(dossier / "donnees"));
    EXPECT_EQ(test::Lit(dossier / "config/QUELOR.INI"), Ini(racine, dxf));
    EXPECT_FALSE(std::filesystem::exists(dossier / "C:\\QUELOR\\"));
    EXPECT_FALSE(std::filesystem::exists(dossier / "parti"));
  }
}

TEST_F(Reglage, RienPendantQuUnProjetEstOuvert) {
  etat.projet.ProjetEnMemoire = 1;
  etat.reglages.VitesseSimu = 7;
  ChargeIni(etat);
  EXPECT_EQ(etat.reglages.VitesseSimu, 7);
}

TEST_F(Reglage, EchecDEcritureSignale) {
  ChargeIni(etat);
  test::Ecrit(dossier / "fichier", "x");
  etat.environnement.RepConfiguration = dossier / "fichier";  // a file, not a folder
  EXPECT_FALSE(SauveIni(etat, hote));
  ASSERT_EQ(hote.messages.size(), 1u);
  EXPECT_EQ(hote.messages[0].titre, "Erreur");
  EXPECT_EQ(hote.messages[0].icone, Icone::Critique);
  EXPECT_EQ(hote.messages[0].texte.rfind("Répertoire d'installation non trouvé !\r", 0), 0u);
}

TEST_F(Reglage, ReglagesEditeur) {
  etat.reglages.EditeurIntegre = 5;
  ChargeEditeurCfg(etat);
  EXPECT_EQ(etat.reglages.EditeurIntegre, 1);
  EXPECT_EQ(etat.reglages.EditeurPleinEcran, 1);
  EXPECT_EQ(etat.reglages.PoliceEditeur, "Courier New");

  EtatPartage autre;
  autre.environnement = etat.environnement;
  test::Ecrit(dossier / "config/Editeur.cfg", " 0 \r\n 0 \r\nDejaVu Sans Mono\r\n");
  ChargeEditeurCfg(autre);
  EXPECT_EQ(autre.reglages.EditeurIntegre, 0);
  EXPECT_EQ(autre.reglages.EditeurPleinEcran, 0);
  EXPECT_EQ(autre.reglages.PoliceEditeur, "DejaVu Sans Mono");

  // Only the first line: the rest keeps what it held (0 and empty at start-up).
  EtatPartage court;
  court.environnement = etat.environnement;
  test::Ecrit(dossier / "config/Editeur.cfg", " 1 \r\n");
  ChargeEditeurCfg(court);
  EXPECT_EQ(court.reglages.EditeurIntegre, 1);
  EXPECT_EQ(court.reglages.EditeurPleinEcran, 0);
  EXPECT_EQ(court.reglages.PoliceEditeur, "");
}

}  // namespace
}  // namespace quelor

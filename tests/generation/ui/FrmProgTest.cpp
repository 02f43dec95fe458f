/*
 * Drives the program-generation command through the main form the way a user would. Each test
 * writes a project into a temporary folder and loads it into the shared state as the open command
 * does. It then queues scripted handlers for the dialogs the platform will show and runs
 * "gen_prog". Each handler runs while its dialog is open, reading fields, editing them and
 * clicking buttons. Afterwards the tests check the written program, the project file read back
 * from disk, the dialogs seen, and the host's messages and statuses.
 */
#include "generation/ui/FrmProg.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/ui/Feuille1.h"
#include "base/Procedures.h"
#include "cycles/ui/AppuiCycles.h"
#include "modele/EtatPartage.h"
#include "project/FichierProjet.h"
#include "support/ProjetsGeneration.h"

namespace quelor {
namespace {

using test::Champ;
using test::Clique;
using test::Remplace;
using test::W;

class GenerationUi : public ::testing::Test {
 protected:
  // The starting project is a FANUC machine on controller type 4 with one axial roughing of pass
  // depth 2 over a two-element contour, ordered alone. Tests change this before calling Ouvre,
  // which writes it to disk.
  void SetUp() override {
    projet.config = test::ConfigFanuc();
    projet.projet = test::ProjetArbre(4);
    CycleCourant c = test::CycleDe(1, 1, 1, "EBAUCHE");
    c.TypeEbauche = "A";
    c.ProfondeurPasse = 2;
    projet.cycles = {{c, {test::Ligne(20, -20), test::Ligne(50, -25)}, true, true}};
    projet.ordre = {1};
  }
  // The project as the open command leaves it.
  void Ouvre() {
    // The project goes to disk first and the state is then filled from the .QLR and .ORD files.
    // This way the command sees what the files hold, as after a real open, and not the fixture's
    // in-memory values.
    test::EcritProjet(projet, racine.Chemin());
    etat.reglages.RepInstallation = racine.Chemin();
    etat.projet.RepProjet = Dossier();
    etat.projet.FichierProjet = "ARBRE.QLR";
    LitFichierProjet(test::Lit(Dossier() + "ARBRE.QLR"), etat.projet);
    LitOrdreCycles(test::Lit(Dossier() + "ARBRE.ORD"), etat.projet.NbCyclesOrdre, etat.OrdreCycles);
    etat.config = projet.config;
    // The command refuses to run without this flag; SansOrdreNiProjet clears it to get the "no
    // project" message.
    etat.projet.ProjetEnMemoire = 1;
  }
  std::string Dossier() const { return racine / "projet/"; }
  void Puis(std::function<void(QDialog&)> f) { plateforme.dialogues.push_back(std::move(f)); }
  // The command, its order grid validated as it opens (on the order of the project's files).
  void Commande(bool valideOrdre = true) {
    // Pushed to the front so the order grid, which opens first, is validated before any handler
    // queued with Puis reaches the generation dialog. With false, the order dialog takes the first
    // queued handler or none at all.
    if (valideOrdre) plateforme.dialogues.push_front([](QDialog& d) { Clique(d, "Commande1"); });
    // A fresh form on each call, but on the same state and platform, so messages, seen dialogs and
    // project changes add up across several calls in one test.
    Feuille1 f(etat, plateforme);
    f.ExecuteCommande(QStringLiteral("gen_prog"));
  }

  test::DossierTemporaire racine;
  test::ProjetGeneration projet;
  EtatPartage etat;
  test::PlateformeScriptee plateforme;
  Contexte ctx{etat, plateforme};
};

TEST_F(GenerationUi, GenererDepuisLeMenu) {
  Ouvre();
  // Set after loading, yet the dialog proposes 100 below, because no program has been generated
  // yet.
  etat.projet.DecalageZ = 25;
  QStringList legendes;
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Paramètres pour la génération du programme");
    EXPECT_EQ(test::Texte(d, "Etiquette2"), "FANUC.FCT");
    EXPECT_EQ(test::Texte(d, "Label2"), "ARBRE");
    EXPECT_EQ(test::Texte(d, "Texte2"), "100");
    EXPECT_EQ(test::Texte(d, "Texte3"), "ARBRE");
    EXPECT_EQ(test::Texte(d, "Texte4"), "100") << "no program generated yet: the offset 100 is proposed";
    EXPECT_EQ(test::Texte(d, "Etiquette7"), "Nom Programme ISO :");
    EXPECT_EQ(test::Texte(d, "Texte5"), "P100");
    EXPECT_TRUE(test::Choisi(d, "Option4"));
    // Captures the twelve controller captions in option order; their position is the type number
    // stored, for example Option10 gives SIEMENS 820T, type 10.
    for (int n = 1; n <= 12; ++n)
      legendes << W<QRadioButton>(d, QStringLiteral("Option%1").arg(n).toLatin1().constData())->text();
    // No button is default or auto-default, so Enter in a field cannot press one.
    for (QPushButton* b : d.findChildren<QPushButton*>()) {
      EXPECT_FALSE(b->isDefault()) << b->objectName().toStdString();
      EXPECT_FALSE(b->autoDefault()) << b->objectName().toStdString();
    }
    // The parentheses come back as brackets in the program's first block: "Arbre (lot 2)" gives
    // "O100(Arbre [lot 2])", since the comment itself sits in parentheses.
    Remplace(d, "Texte3", QStringLiteral("Arbre (lot 2)"));
    // The typed offset reaches the program unchanged as the line "G50 Z-12.5".
    Remplace(d, "Texte4", QStringLiteral("-12.5"));
    Clique(d, "Commande1");
    EXPECT_FALSE(d.isVisible()) << "a complete generation closes the dialog";
  });
  Commande();
  // The order grid opens first, then the generation parameters.
  EXPECT_EQ(plateforme.dialoguesVus, (std::vector<QString>{"frmord", "frmprog"}));
  EXPECT_EQ(legendes, QStringList({"CNC NUM 720 TR - 750 TR - 760 TR", "CNC NUM 1020-1040-1060  Axe C",
                                   "CNC NUM TPlus Light ISO", "CNC FANUC Série 0T -1T", "CNC FANUC Série 10T-11T-15T",
                                   "CNC GEFANUC Série 20TA (1)", "CNC FAGOR Conventional Plus",
                                   "CNC GEFANUC Série 20TA (2)", "CNC MATRA  MANURHIN", "CNC SIEMENS 820T",
                                   "CNC FANUC Série 0TD", "CNC GEFANUC Série 21i-T"}));
  const std::string programme = test::Lit(Dossier() + "ARBRE.ISO");
  // Twenty characters cover the whole first block up to and including its "\r".
  EXPECT_EQ(programme.substr(0, 20), "O100(Arbre [lot 2])\r");
  EXPECT_NE(programme.find("\r\nG50 Z-12.5\r\n"), std::string::npos);
  EXPECT_EQ(etat.projet.ProgGenere, 1);
  EXPECT_EQ(etat.projet.FichierProg, "ARBRE.ISO");
  EXPECT_TRUE(plateforme.hote.messages.empty());
  // The status line shows the generation while it runs and is back to the idle text afterwards.
  EXPECT_EQ(plateforme.hote.statuts.front(), "Création du programme Commande Numérique");
  EXPECT_EQ(plateforme.hote.statuts.back(), kTexteRepos);
}

// The project already has a generated program, ANCIEN.ISO, with offset 25 and a stored type 0. The
// dialog then keeps the file name and the offset instead of proposing 100, and it warns about the
// existing file before it shows.
TEST_F(GenerationUi, ProgrammeExistantRemplaceParSiemens) {
  projet.projet.FichierProg = "ANCIEN.ISO";
  projet.projet.ProgGenere = 1;
  projet.projet.DecalageZ = 25;
  projet.projet.TypeCN = 0;
  Ouvre();
  test::Ecrit(Dossier() + "ANCIEN.ISO", "ancien");
  bool ouvert = true;
  Puis([&](QDialog& d) {
    // The warning came before the dialog showed.
    ASSERT_EQ(plateforme.hote.messages.size(), 1u);
    EXPECT_EQ(plateforme.hote.messages[0].texte, "Attention le programme ANCIEN.ISO existe !");
    EXPECT_EQ(plateforme.hote.messages[0].titre, "Avertissement");
    EXPECT_EQ(test::Texte(d, "Label2"), "ANCIEN");
    EXPECT_EQ(test::Texte(d, "Texte4"), "25");
    // A stored type 0 is out of range: the dialog selects the first option and also corrects the
    // state's type to 1.
    EXPECT_TRUE(test::Choisi(d, "Option1")) << "a stored type 0 shows the first option";
    EXPECT_EQ(etat.projet.TypeCN, 1);
    // Option10 is the SIEMENS 820T, so ANCIEN.ISO is overwritten with a SIEMENS header and the
    // type saved becomes 10.
    Clique(d, "Option10");
    Clique(d, "Commande1");
    ouvert = d.isVisible();
  });
  Commande();
  EXPECT_FALSE(ouvert);
  EXPECT_EQ(test::Lit(Dossier() + "ANCIEN.ISO").rfind("%100(ARBRE)\r\n(DATE : ", 0), 0u);
  // The roughing's contour went into its subprogram, announced once it was on disk.
  EXPECT_EQ(test::Lit(Dossier() + "SPF101.ISO").rfind("%SPF 101\r\nN10 G01 X20 Z0\r\n", 0), 0u);
  // Two messages in all: the warning about the existing file and the announcement of subprogram
  // 101.
  ASSERT_EQ(plateforme.hote.messages.size(), 2u);
  EXPECT_EQ(plateforme.hote.messages[1].texte, "Fichier Profil du cycle N° 1 enregistré dans le fichier : SPF101.ISO");
  EXPECT_EQ(plateforme.hote.messages[1].titre, "Sauvegarde du profil 101");
  EXPECT_EQ(etat.projet.TypeCN, 10);
  Projet relu;
  LitFichierProjet(test::Lit(Dossier() + "ARBRE.QLR"), relu);
  EXPECT_EQ(relu.TypeCN, 10);
  EXPECT_EQ(relu.ProgGenere, 1);
}

// Option7 is the FAGOR Conventional Plus; its header is "%100(ARBRE) " with a trailing blank, then
// N10 with the date. No message is shown.
TEST_F(GenerationUi, FagorDepuisLeDialogue) {
  Ouvre();
  Puis([&](QDialog& d) {
    Clique(d, "Option7");
    Clique(d, "Commande1");
    EXPECT_FALSE(d.isVisible());
  });
  Commande();
  EXPECT_EQ(test::Lit(Dossier() + "ARBRE.ISO").rfind("%100(ARBRE) \r\nN10 (DATE : ", 0), 0u);
  EXPECT_TRUE(plateforme.hote.messages.empty());
  Projet relu;
  LitFichierProjet(test::Lit(Dossier() + "ARBRE.QLR"), relu);
  EXPECT_EQ(relu.TypeCN, 7);
  EXPECT_EQ(relu.ProgGenere, 1);
}

TEST_F(GenerationUi, NumeroNomEtBoutons) {
  Ouvre();
  Puis([&](QDialog& d) {
    // Each edit is normalised at once: empty or 0 becomes 1, and 12345 keeps its first four
    // digits, 1234. The value goes straight into the project in memory.
    Remplace(d, "Texte2", QString());
    EXPECT_EQ(test::Texte(d, "Texte2"), "1") << "an empty number becomes 1";
    Remplace(d, "Texte2", QStringLiteral("0"));
    EXPECT_EQ(test::Texte(d, "Texte2"), "1");
    Remplace(d, "Texte2", QStringLiteral("12345"));
    EXPECT_EQ(test::Texte(d, "Texte2"), "1234") << "four digits at most";
    EXPECT_EQ(etat.projet.NumProg, 1234);
    // A lone minus sign reads as an offset of 0.
    Remplace(d, "Texte4", QStringLiteral("-"));
    EXPECT_EQ(etat.projet.DecalageZ, 0);

    // The scripted answer feeds the input box opened by Command1; the name comes back upper-cased,
    // "essai 2" giving "ESSAI 2". Command3 then copies it into the first question's field and
    // answer.
    plateforme.hote.saisies = {"essai 2"};
    Clique(d, "Command1");
    EXPECT_EQ(test::Texte(d, "Label2"), "ESSAI 2");
    Clique(d, "Command3");
    EXPECT_EQ(test::Texte(d, "Texte5"), "ESSAI 2");
    EXPECT_EQ(etat.projet.ReponseQuestion1, "ESSAI 2");
    EXPECT_FALSE(W<QPushButton>(d, "Command2")->isEnabled()) << "no material";

    // The arrow keys move focus through the fields in a ring: Up from Texte2 wraps to Texte9 and
    // Down from Texte9 wraps to Texte2.
    EXPECT_EQ(test::Apres(d, "Texte5", Qt::Key_Up), "Texte4");
    EXPECT_EQ(test::Apres(d, "Texte9", Qt::Key_Down), "Texte2");
    EXPECT_EQ(test::Apres(d, "Texte2", Qt::Key_Up), "Texte9");
    // Commande2 cancels; nothing is generated, but the edits made above stay in the project in
    // memory.
    Clique(d, "Commande2");
  });
  Commande();
  const auto textes = plateforme.hote.Textes();
  ASSERT_EQ(textes.size(), 2u);
  // The range warning raised by the out-of-range number entries comes first among the two
  // messages.
  EXPECT_EQ(textes[0], "Le numéro de programme doit-être compris entre 1 et 9999 !");
  EXPECT_FALSE(FichierExiste(Dossier() + "ESSAI 2.ISO"));
  EXPECT_EQ(etat.projet.NomProg, "ESSAI 2") << "cancelled: what was edited stays in memory";
}

TEST_F(GenerationUi, SansOrdreNiProjet) {
  // With no cycle ordered the command stops after the order grid, silently.
  projet.ordre.clear();
  Ouvre();
  Commande();
  EXPECT_EQ(plateforme.dialoguesVus, std::vector<QString>{"frmord"}) << "no cycle ordered: no dialog, no message";
  EXPECT_TRUE(plateforme.hote.messages.empty());

  // Forcing one ordered cycle gets past that check. Without auto-validation, the queued handler
  // then cancels the order grid with Commande2, so the generation dialog never opens and only a
  // second "frmord" is seen.
  etat.projet.NbCyclesOrdre = 1;
  Puis([](QDialog& d) { Clique(d, "Commande2"); });
  Commande(false);
  EXPECT_EQ(plateforme.dialoguesVus.size(), 2u) << "the order was cancelled";
  // The cancellation flag is cleared again after the command returns.
  EXPECT_EQ(etat.Annulation, 0);

  // With no project in memory the command only shows the message and opens no dialog.
  etat.projet.ProjetEnMemoire = 0;
  Commande(false);
  EXPECT_EQ(plateforme.hote.Textes(), std::vector<std::string>{"Pas de projet en mémoire !\rOuvrir ou créer un projet"});
}

TEST_F(GenerationUi, ArretSurUnCycleIncomplet) {
  // Without this flag the cycle is incomplete; generation is refused and the previous program file
  // is left as it was.
  projet.cycles[0].avecPTF = false;
  Ouvre();
  test::Ecrit(Dossier() + "ARBRE.ISO", "ancien");
  bool ouvert = false;
  Puis([&](QDialog& d) {
    // Cleared so the last message checked below is the generation error itself.
    plateforme.hote.messages.clear();
    Clique(d, "Commande1");
    // A refused generation leaves the dialog open so the user can change the choice.
    ouvert = d.isVisible();
  });
  Commande();
  EXPECT_TRUE(ouvert);
  EXPECT_EQ(plateforme.hote.Textes().back(), "Erreur dans la génération du programme !\rModifier le cycle incomplet");
  EXPECT_EQ(test::Lit(Dossier() + "ARBRE.ISO"), "ancien");
  EXPECT_EQ(etat.projet.ProgGenere, 0);
}

TEST_F(GenerationUi, GEFanuc20TAEtMatraDepuisLeDialogue) {
  const struct {
    const char* option;
    int typeCN;
    const char* debut;
  } cas[] = {
      {"Option6", 6, "%\r\n:100(ARBRE)\r\n"},
      {"Option8", 8, "%\r\n:100(ARBRE)\r\n"},
      {"Option9", 9, "%\r\nN10 M06 T101\r\n"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.option);
    // Gives the MATRA header its tool-change word, "N10 M06 T101". The project is written and
    // opened again on each pass, so passes do not feed one another.
    projet.config.MChangeOutil = "M06";
    Ouvre();
    plateforme.hote.messages.clear();
    Puis([&](QDialog& d) {
      Clique(d, c.option);
      Clique(d, "Commande1");
      EXPECT_FALSE(d.isVisible());
    });
    Commande();
    EXPECT_EQ(test::Lit(Dossier() + "ARBRE.ISO").rfind(c.debut, 0), 0u);
    EXPECT_EQ(etat.projet.ProgGenere, 1);
    Projet relu;
    LitFichierProjet(test::Lit(Dossier() + "ARBRE.QLR"), relu);
    EXPECT_EQ(relu.TypeCN, c.typeCN);
    EXPECT_EQ(relu.ProgGenere, 1);
    // MATRA writes the paraxial roughing into a profile file. The two GE FANUC 20TA types refuse
    // that cycle with a message, yet the program is still marked as generated.
    if (c.typeCN == 9) {
      // The paraxial roughing goes into its profile file, with its box.
      EXPECT_EQ(test::Lit(Dossier() + "Profil1.ISO").rfind("%\r\nN10 M96 P1\r\n", 0), 0u);
      EXPECT_EQ(plateforme.hote.Textes().back(),
                "Fichier Profil du cycle N° 1 enregistré dans le fichier : Profil1.ISO");
    } else {
      EXPECT_EQ(plateforme.hote.Textes().back(), "Cycle d'ébauche paraxial non disponible sur GE FANUC Série 20 TA");
    }
  }
}

}  // namespace
}  // namespace quelor

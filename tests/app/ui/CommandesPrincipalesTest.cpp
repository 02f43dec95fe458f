#include "app/ui/Feuille1.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>

#include "app/CommandesPrincipales.h"
#include "modele/EtatPartage.h"
#include "support/Dossier.h"
#include "support/ui/PlateformeScriptee.h"

namespace quelor {
namespace {

class CommandesTable : public ::testing::Test {
 protected:
  void SetUp() override {
    etat.environnement.RepProgramme = dossier / "prog";
    etat.environnement.RepConfiguration = dossier / "config";
    etat.environnement.RepDonnees = dossier / "donnees";
  }
  test::DossierTemporaire dossier;
  EtatPartage etat;
  test::PlateformeScriptee plateforme;
};

// Every row run from its menu item with no project open: a guarded row shows the project message
// and never reaches its action; the others run it. Flags, hint and closing text as the row says.
TEST_F(CommandesTable, SansProjetChaqueLigneSuitSaTable) {
  Feuille1 f(etat, plateforme);
  for (const CommandePrincipale& c : CommandesPrincipales()) {
    SCOPED_TRACE(c.nom);
    int appels = 0;
    std::string statutPendant;
    f.DefinitActionPrincipale(c.nom, [&](Contexte&) {
      ++appels;
      statutPendant = S(f.Panneau(1)->text());
      plateforme.Statut("dans l'action");
    });
    QAction* a = f.Action(QString::fromUtf8(c.nom));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), QString::fromUtf8(c.legende));
    plateforme.hote.messages.clear();
    etat.Annulation = 1;
    etat.Abandon = 1;
    a->trigger();
    const bool garde = std::string_view(c.gardes).find('P') != std::string_view::npos;
    EXPECT_EQ(etat.Annulation, c.effaceDrapeaux ? 0 : 1);
    EXPECT_EQ(etat.Abandon, c.effaceDrapeaux ? 0 : 1);
    if (garde) {
      EXPECT_EQ(appels, 0);
      ASSERT_EQ(plateforme.hote.Textes().size(), 1u);
      EXPECT_EQ(plateforme.hote.Textes()[0], "Pas de projet en mémoire !\rOuvrir ou créer un projet");
      EXPECT_EQ(f.Panneau(1)->text(), Feuille1::TexteRepos());
    } else {
      EXPECT_EQ(appels, 1);
      EXPECT_TRUE(plateforme.hote.Textes().empty());
      if (c.aide) {
        EXPECT_EQ(statutPendant, c.aide);
      }
      EXPECT_EQ(S(f.Panneau(1)->text()), c.apres == Apres::Repos ? S(Feuille1::TexteRepos()) : "dans l'action");
    }
  }
}

// Every row with a project open, in the three states its guards tell apart: the first guard that
// fails shows its box and the action never runs; with every guard passing the action runs.
TEST_F(CommandesTable, AvecProjetChaqueGardeSuitSaTable) {
  Feuille1 f(etat, plateforme);
  struct Etat {
    const char* config;
    std::int16_t progGenere;
    char echoue;  // the guard that fails in this state; 0: none
  };
  const Etat etats[] = {{"AUCUN.FCT", 1, 'M'}, {"TOUR.FCT", 0, 'G'}, {"TOUR.FCT", 1, 0}};
  const std::string textes[] = {"Pas de configuration machine en mémoire  !\rChoisir une configuration machine.",
                                "Pas de programme en mémoire !\rGénérer le programme."};
  etat.projet.ProjetEnMemoire = 1;
  etat.projet.FichierProg = "P.ISO";
  for (const CommandePrincipale& c : CommandesPrincipales()) {
    int appels = 0;
    f.DefinitActionPrincipale(c.nom, [&](Contexte&) { ++appels; });
    for (const Etat& e : etats) {
      SCOPED_TRACE(std::string(c.nom) + " " + e.config + " " + std::to_string(e.progGenere));
      etat.projet.FichierConfig = e.config;
      etat.projet.ProgGenere = e.progGenere;
      plateforme.hote.messages.clear();
      appels = 0;
      f.Action(QString::fromUtf8(c.nom))->trigger();
      const bool bloque = e.echoue && std::string_view(c.gardes).find(e.echoue) != std::string_view::npos;
      EXPECT_EQ(appels, bloque ? 0 : 1);
      if (bloque) {
        ASSERT_EQ(plateforme.hote.Textes().size(), 1u);
        EXPECT_EQ(plateforme.hote.Textes()[0], textes[e.echoue == 'M' ? 0 : 1]);
        EXPECT_EQ(f.Panneau(1)->text(), Feuille1::TexteRepos());
      } else {
        EXPECT_TRUE(plateforme.hote.Textes().empty());
      }
    }
  }
}

// The generation hint is written only once its guards pass.
TEST_F(CommandesTable, GenerationEcritSonAideApresLesGardes) {
  Feuille1 f(etat, plateforme);
  std::string statutPendant;
  f.DefinitActionPrincipale("gen_prog", [&](Contexte&) { statutPendant = S(f.Panneau(1)->text()); });
  etat.projet.ProjetEnMemoire = 1;
  etat.projet.FichierConfig = "AUCUN.FCT";
  plateforme.hote.statuts.clear();
  f.Action(QStringLiteral("gen_prog"))->trigger();
  EXPECT_EQ(plateforme.hote.statuts, (std::vector<std::string>{kTexteRepos}));
  EXPECT_EQ(plateforme.hote.Textes().back(),
            "Pas de configuration machine en mémoire  !\rChoisir une configuration machine.");
  etat.projet.FichierConfig = "TOUR.FCT";
  f.Action(QStringLiteral("gen_prog"))->trigger();
  EXPECT_EQ(statutPendant, "Création du programme Commande Numérique");
}

}  // namespace
}  // namespace quelor

#include <filesystem>

#include "cycles/ui/AppuiCycles.h"
#include "cycles/ui/CommandesCycles.h"
#include "cycles/ui/SaisieFiletage.h"

namespace quelor {
namespace {

using test::Apres;
using test::Champ;
using test::Choisi;
using test::Clique;
using test::Remplace;
using test::Texte;
using test::Textes;

class DialoguesFiletage : public test::CycleUi {
 protected:
  void Commande() { ExecuteCommandeCycle(ctx, "cyc_filet"); }
  // A stored exterior thread, cycle 2, as the modification would load it.
  void Stocke(float pas, float profondeur) {
    CycleCourant& c = etat.cycle;
    c.TypeCycle = 2;
    c.NumCycle = 2;
    c.DesignationCycle = "Cycle de filetage extérieur";
    c.TypeFiletage = 1;
    c.XFin = 16;
    c.ZFin = -25;
    c.PasFiletage = pas;
    c.Profondeur = profondeur;
    c.DernierePasse = 0.05f;
    c.NbFilets = 1;
    c.NbPasses = 9;
  }
};

TEST_F(DialoguesFiletage, ExterieurM20DeLaCommandeAuFichier) {
  Cycles({2});
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmfilet1");
    EXPECT_EQ(d.windowTitle(), "Paramètres du cycle de filetage");
    EXPECT_EQ(Texte(d, "Texte1"), "20");
    EXPECT_TRUE(Choisi(d, "Option1"));
    Remplace(d, "Texte1", "123456789");
    EXPECT_EQ(Texte(d, "Texte1"), "12345678");
    // No ring in the form: Enter stays in the box.
    EXPECT_EQ(Apres(d, "Texte1", Qt::Key_Return), "Texte1");
    EXPECT_TRUE(d.isVisible());
    Remplace(d, "Texte1", "20");
    Clique(d, "Commande1");
  });
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Saisie des paramètres : Cycle de filetage extérieur");
    // Approach and retract diameters from the thread form; the pitch as the feed.
    EXPECT_EQ(Texte(d, "Texte4"), "25");
    EXPECT_EQ(Texte(d, "Texte6"), "27.5");
    EXPECT_EQ(Texte(d, "Texte11"), "2.5");
    EXPECT_EQ(Texte(d, "Texte10"), "80");
    Remplace(d, "Texte5", "5");
    Clique(d, "Commande1");
  });
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmfilet2");
    EXPECT_EQ(d.windowTitle(), "Paramètres Cycle de filetage extérieur");
    EXPECT_EQ(Texte(d, "Etiquette11"), "Fichier : CYCLE1.CYC");
    EXPECT_EQ(Textes(d, "Texte", 10), (QStringList{"20", "0", "2.5", "0", "0", "0", "1.533", "0", "1", "11"}));
    EXPECT_TRUE(Choisi(d, "Option1"));
    EXPECT_TRUE(Choisi(d, "Option4"));
    // Both automatic: the pitch gives the depth, the depth the passes.
    Clique(d, "Option3");
    Remplace(d, "Texte3", "1.75");
    EXPECT_EQ(Texte(d, "Texte7"), "1.073");
    EXPECT_EQ(Texte(d, "Texte10"), "8");
    Remplace(d, "Texte2", "-30");
    Remplace(d, "Texte6", "2");
    Remplace(d, "Texte8", ".05");
    Clique(d, "Commande1");
  });
  Commande();
  EXPECT_EQ(Vus(), (std::vector<QString>{"frmfilet1", "frmparam", "frmfilet2"}));
  EXPECT_TRUE(plateforme.hote.messages.empty());
  // N = 80000 / (25 x 3.14) = 1019; Vf = 2.5 x 1019 = 2547.5, to the even 2548.
  EXPECT_EQ(Fichier("CYCLE1.DEF"),
            "\"Cycle de filetage ext\xE9rieur\",1\r\n"
            "2,\"Outil a fileter\",1,1,\"Filetage\",25,5,27.5,0,0,0\r\n"
            "80,1019,\"N\",2.5,2548,\"T\",\"O\",\"H\",\"N\",\"G\"\r\n"
            "6,25,2.5,4\r\n");
  EXPECT_EQ(Fichier("CYCLE1.CYC"), "20,-30,1.75,0,0,1\r\n2,1.073,.05,1,8\r\n");
  EXPECT_EQ(plateforme.hote.statuts.back(), kTexteRepos);
}

TEST_F(DialoguesFiletage, InterieurM20) {
  Puis([&](QDialog& d) {
    Clique(d, "Option2");
    Clique(d, "Commande1");
  });
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Saisie des paramètres : Cycle de filetage intérieur");
    EXPECT_EQ(Texte(d, "Texte4"), "12.5");
    EXPECT_EQ(Texte(d, "Texte6"), "10");
    Clique(d, "Commande1");
  });
  Puis([&](QDialog& d) {
    EXPECT_EQ(Textes(d, "Texte", 10), (QStringList{"17.5", "0", "2.5", "0", "0", "0", "1.442", "0", "1", "11"}));
    Clique(d, "Commande1");
  });
  Commande();
  EXPECT_EQ(Fichier("CYCLE1.CYC"), "17.5,0,2.5,0,0,2\r\n0,1.442,0,1,11\r\n");
  EXPECT_EQ(Fichier("CYCLE1.DEF").substr(Fichier("CYCLE1.DEF").size() - 12), "7,25,2.5,4\r\n");
}

TEST_F(DialoguesFiletage, DiametreNonNormalise) {
  Puis([&](QDialog& d) {
    Remplace(d, "Texte1", "3.5");
    EXPECT_EQ(etat.cycle.DiamOutil, 3.5f);
    Clique(d, "Commande1");
    // The form closes with the fall-back pitch.
    EXPECT_FALSE(d.isVisible());
  });
  Puis([&](QDialog& d) {
    EXPECT_EQ(Texte(d, "Texte11"), "1");
    EXPECT_EQ(Texte(d, "Texte4"), "5.5");
    Clique(d, "Commande2");
  });
  Commande();
  EXPECT_EQ(plateforme.hote.Textes(),
            std::vector<std::string>{"        Pas non trouvé ! - Diamètre nominal non standard."});
  EXPECT_EQ(Vus(), (std::vector<QString>{"frmfilet1", "frmparam"}));
  EXPECT_TRUE(std::filesystem::is_empty(dossier.Chemin()));
  EXPECT_EQ(etat.Annulation, 0);
}

TEST_F(DialoguesFiletage, FormeAnnuleeOuFermeeNeCreeRien) {
  Puis([&](QDialog& d) { Clique(d, "Commande2"); });
  Commande();
  // Closed by its close box: no thread was defined either.
  Commande();
  EXPECT_EQ(Vus(), (std::vector<QString>{"frmfilet1", "frmfilet1"}));
  EXPECT_EQ(etat.Annulation, 0);
  EXPECT_TRUE(std::filesystem::is_empty(dossier.Chemin()));
  EXPECT_EQ(plateforme.hote.statuts.back(), kTexteRepos);
}

TEST_F(DialoguesFiletage, OuvertureRecalculeLaProfondeur) {
  Stocke(2, 1.2f);
  Puis([&](QDialog& d) {
    EXPECT_EQ(Texte(d, "Texte7"), "1.226");
    // The passes are not recomputed at opening.
    EXPECT_EQ(Texte(d, "Texte10"), "9");
    Clique(d, "Commande1");
  });
  SaisieFiletage(ctx);
  EXPECT_EQ(Fichier("CYCLE2.CYC"), "16,-25,2,0,0,1\r\n0,1.226,.05,1,9\r\n");
}

TEST_F(DialoguesFiletage, ChoixAutomatiques) {
  Stocke(2, 1.226f);
  Puis([&](QDialog& d) {
    // Passes on "Non": the depth leaves them alone.
    Remplace(d, "Texte7", "1.5");
    EXPECT_EQ(Texte(d, "Texte10"), "9");
    // "Oui" changes nothing until the depth changes next.
    Clique(d, "Option3");
    EXPECT_EQ(Texte(d, "Texte10"), "9");
    Remplace(d, "Texte7", "1.5");
    EXPECT_EQ(Texte(d, "Texte10"), "11");
    // Depth on "Non": a new pitch keeps the depth, the passes follow the depth.
    Clique(d, "Option2");
    Remplace(d, "Texte3", "3");
    EXPECT_EQ(Texte(d, "Texte7"), "1.5");
    EXPECT_EQ(etat.cycle.Profondeur, 1.5f);
    EXPECT_EQ(Texte(d, "Texte10"), "11");
    // A pitch of 0 with both on: depth 0, one pass.
    Clique(d, "Option1");
    Remplace(d, "Texte3", "0");
    EXPECT_EQ(Texte(d, "Texte7"), "0");
    EXPECT_EQ(Texte(d, "Texte10"), "1");
    Clique(d, "Commande1");
  });
  SaisieFiletage(ctx);
  EXPECT_EQ(Fichier("CYCLE2.CYC"), "16,-25,0,0,0,1\r\n0,0,.05,1,1\r\n");
}

TEST_F(DialoguesFiletage, ComptesBornesEtTouches) {
  Stocke(2, 1.226f);
  Puis([&](QDialog& d) {
    EXPECT_EQ(Apres(d, "Texte10", Qt::Key_Return), "Texte1");
    EXPECT_EQ(Apres(d, "Texte1", Qt::Key_Up), "Texte10");
    EXPECT_EQ(Apres(d, "Texte3", Qt::Key_Down), "Texte4");
    // Digits only in the counts, one digit for the starts.
    Remplace(d, "Texte9", "-3");
    EXPECT_EQ(Texte(d, "Texte9"), "3");
    Remplace(d, "Texte9", "0");
    EXPECT_EQ(etat.cycle.NbFilets, 0);
    Remplace(d, "Texte10", "12345");
    EXPECT_EQ(Texte(d, "Texte10"), "1234");
    // The count stored is the one the box shows, zero and an emptied box included.
    Remplace(d, "Texte10", "0");
    EXPECT_EQ(etat.cycle.NbPasses, 0);
    Remplace(d, "Texte10", "7");
    Remplace(d, "Texte10", "");
    EXPECT_EQ(etat.cycle.NbPasses, 0);
    Remplace(d, "Texte1", "-20.5");
    EXPECT_EQ(etat.cycle.XFin, -20.5f);
    Clique(d, "Command1");
    EXPECT_TRUE(d.isVisible());
    Clique(d, "Commande2");
  });
  SaisieFiletage(ctx);
  EXPECT_EQ(plateforme.demarrages.size(), 1u);
  // "&Annuler" writes nothing and the chain ends there.
  EXPECT_FALSE(Present("CYCLE2.CYC"));
  EXPECT_EQ(etat.Annulation, 0);
}

TEST_F(DialoguesFiletage, NombreDeFiletsLuHorsLimites) {
  Stocke(2, 1.226f);
  etat.cycle.NbFilets = 25;
  etat.cycle.NbPasses = 0;
  Puis([&](QDialog& d) { Clique(d, "Commande1"); });
  SaisieFiletage(ctx);
  EXPECT_EQ(Fichier("CYCLE2.CYC"), "16,-25,2,0,0,1\r\n0,1.226,.05,9,0\r\n");
}

}  // namespace
}  // namespace quelor

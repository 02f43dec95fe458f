/*
 * Tests the dialog for bar-stop cycles (type 11, command cyc_mise_butee) and bar-puller cycles
 * (type 14, command cyc_tirebarre). Each test scripts the fields inside Puis, runs the command or
 * calls SaisieButee directly, and then checks CYCLE<n>.DEF, CYCLE<n>.CYC, the messages shown and
 * etat.cycle. The cycle number is the first free one, as shown on Label2 and in the file name. The
 * bar puller alone shows Frame1 with Text11 and Text12, and only it writes a .CYC file holding
 * those two values.
 */
#include <QGroupBox>
#include <filesystem>

#include "cycles/ButeeTireBarre.h"
#include "cycles/ui/AppuiCycles.h"
#include "cycles/ui/CommandesCycles.h"
#include "cycles/ui/SaisieButee.h"

namespace quelor {
namespace {

using test::Apres;
using test::Clique;
using test::Montre;
using test::Remplace;
using test::Texte;
using test::W;

class Butee : public test::CycleUi {
 protected:
  // Reads the fields in the order of the second .DEF line, where the comment Text10 follows Text3:
  // "Butee T5",5,15,"Butee a 2 mm",60,5,80,10,0,-2.5.
  QStringList Champs(QDialog& d) {
    QStringList textes;
    for (int n : {1, 2, 3, 10, 4, 5, 6, 7, 8, 9})
      textes << Texte(d, QStringLiteral("Text%1").arg(n).toLatin1().constData());
    return textes;
  }
};

TEST_F(Butee, MiseEnButeeDeLaCommandeAuFichier) {
  // Numbers 1, 2 and 4 are taken, so the new cycle is number 3 and goes to CYCLE3.DEF.
  Cycles({1, 2, 4});
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmbute");
    EXPECT_EQ(d.windowTitle(), "Paramètre du Cycle de mise en butee avant");
    EXPECT_EQ(Texte(d, "Label18"), "< Le cycle sera sauvegardé dans le fichier : CYCLE3.DEF >");
    EXPECT_EQ(Texte(d, "Label2"), "3");
    EXPECT_EQ(Texte(d, "Label4"), "CYCLE3.DEF");
    EXPECT_EQ(Texte(d, "Label10"), "Point de mise en butée");
    EXPECT_FALSE(Montre(d, "Frame1"));
    EXPECT_EQ(Champs(d), (QStringList{"Butee", "3", "3", "Mise piece en butee", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(W<QPushButton>(d, "Command3")->toolTip(), "Exemple de points d'aproche et de retrait");
    Remplace(d, "Text1", "Butee T5");
    Remplace(d, "Text2", "5");
    Remplace(d, "Text3", "15");
    Remplace(d, "Text10", "Butee a 2 mm");
    Remplace(d, "Text4", "60");
    Remplace(d, "Text5", "5");
    Remplace(d, "Text6", "80");
    Remplace(d, "Text7", "10");
    Remplace(d, "Text8", "0");
    Remplace(d, "Text9", "-2.5");
    // The point help leaves the dialog as it was.
    Clique(d, "Command3");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(Texte(d, "Text9"), "-2.5");
    Clique(d, "Command1");
  });
  Commande("cyc_mise_butee");
  // Command3 opened the point help "HelpPt" on top of the dialog before OK closed it.
  EXPECT_EQ(Vus(), (std::vector<QString>{"frmbute", "HelpPt"}));
  EXPECT_TRUE(plateforme.hote.messages.empty());
  // The header holds the designation and the number; the second line starts with the type 11 and
  // then lists the fields in the order of Champs.
  EXPECT_EQ(Fichier("CYCLE3.DEF"),
            "\"Cycle de mise en butee avant\",3\r\n"
            "11,\"Butee T5\",5,15,\"Butee a 2 mm\",60,5,80,10,0,-2.5\r\n"
            "0,0,\"T\",0,0,\"T\",\"N\",\"H\",\"N\",\"G\"\r\n"
            "15,10,0,4\r\n");
  // A bar stop has no parameter file.
  EXPECT_FALSE(Present("CYCLE3.CYC"));
  EXPECT_EQ(etat.cycle.XRetraitTireBarre, 0);
  // Once the command ends, the status bar shows the idle text again.
  EXPECT_EQ(plateforme.hote.statuts.back(), kTexteRepos);
}

TEST_F(Butee, TireBarreDeLaCommandeAuFichier) {
  // Set before the command, this value appears in Text11 when the dialog opens.
  etat.cycle.XRetraitTireBarre = 42;
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Paramètre du Cycle de tire barre");
    EXPECT_TRUE(Montre(d, "Frame1"));
    EXPECT_EQ(Texte(d, "Label10"), "Point d'accrochage barre");
    EXPECT_EQ(Champs(d), (QStringList{"Tire barre", "1", "1", "Operation tire barre", "0", "0", "0", "0", "0", "0"}));
    // The puller's retract point is the one the record held.
    EXPECT_EQ(Texte(d, "Text11"), "42");
    EXPECT_EQ(Texte(d, "Text12"), "0");
    Remplace(d, "Text8", "40");
    Remplace(d, "Text9", "-1");
    Remplace(d, "Text11", "40");
    Remplace(d, "Text12", "-80.25");
    Clique(d, "Command1");
  });
  Commande("cyc_tirebarre");
  EXPECT_EQ(Fichier("CYCLE1.DEF"),
            "\"Cycle de tire barre\",1\r\n"
            "14,\"Tire barre\",1,1,\"Operation tire barre\",0,0,0,0,40,-1\r\n"
            "0,0,\"T\",0,0,\"T\",\"N\",\"H\",\"N\",\"G\"\r\n"
            "8,20,2,4\r\n");
  // The puller's .CYC line holds Text11 then Text12.
  EXPECT_EQ(Fichier("CYCLE1.CYC"), "40,-80.25\r\n");
}

TEST_F(Butee, AnneauDesTouches) {
  // Runs the same key checks for the stop (11) and the puller (14); the field order comes from
  // ChampSuivantButee and ChampPrecedentButee for each type.
  for (std::int16_t type : {11, 14}) {
    SCOPED_TRACE(type);
    const char* commande = type == 11 ? "cyc_mise_butee" : "cyc_tirebarre";
    Puis([&](QDialog& d) {
      const auto nom = [](int n) { return QStringLiteral("Text%1").arg(n); };
      for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
        // The puller's fields are out of the bar stop's reach.
        if (type == 11 && n > 10) continue;
        SCOPED_TRACE(n);
        const QByteArray champ = nom(n).toLatin1();
        EXPECT_EQ(Apres(d, champ.constData(), Qt::Key_Return), nom(ChampSuivantButee(n, type)));
        EXPECT_EQ(Apres(d, champ.constData(), Qt::Key_Down), nom(ChampSuivantButee(n, type)));
        EXPECT_EQ(Apres(d, champ.constData(), Qt::Key_Up), nom(ChampPrecedentButee(n, type)));
      }
      // As the table says: the stop's Z goes back to the tool, the puller's to its retract X; Up
      // from the approach X skips the comment.
      EXPECT_EQ(Apres(d, "Text9", Qt::Key_Return), type == 11 ? "Text1" : "Text11");
      EXPECT_EQ(Apres(d, "Text4", Qt::Key_Up), "Text3");
      EXPECT_TRUE(d.isVisible());
      // Command2 cancels; the empty folder checked after the loop shows that neither type wrote a
      // file.
      Clique(d, "Command2");
    });
    Commande(commande);
  }
  EXPECT_TRUE(std::filesystem::is_empty(dossier.Chemin()));
}

TEST_F(Butee, NumerosHorsLimitesEtAnnuler) {
  Puis([&](QDialog& d) {
    Remplace(d, "Text2", "45");
    Remplace(d, "Text3", "33");
    // Digits only: a point is refused with what follows it; the coordinates take a sign and a point.
    Remplace(d, "Text2", "45.6");
    EXPECT_EQ(Texte(d, "Text2"), "45");
    Remplace(d, "Text4", "-12.5x");
    EXPECT_EQ(Texte(d, "Text4"), "-12.5");
    // Double quotes are dropped as they are typed, so the name stays a single quoted field in the
    // .DEF line.
    Remplace(d, "Text1", "Outil \"5\"");
    EXPECT_EQ(Texte(d, "Text1"), "Outil 5");
    Clique(d, "Command2");
  });
  Commande("cyc_mise_butee");
  // The warning comes after the second digit and blocks nothing.
  EXPECT_EQ(plateforme.hote.Textes(), (std::vector<std::string>{"Numéro d'outil inférieur ou égal à 32",
                                                                "Numéro de correcteur inférieur ou égal à 32",
                                                                "Numéro d'outil inférieur ou égal à 32"}));
  EXPECT_EQ(plateforme.hote.messages[0].icone, Icone::Critique);
  EXPECT_EQ(plateforme.hote.messages[0].titre, "Erreur");
  // Cancelled: no file, the numbers typed stay in memory.
  EXPECT_TRUE(std::filesystem::is_empty(dossier.Chemin()));
  // After the cancel, etat.cycle still holds 45 and 33, while Annulation stays 0.
  EXPECT_EQ(etat.cycle.NumOutil, 45);
  EXPECT_EQ(etat.cycle.NumCorrecteur, 33);
  EXPECT_EQ(etat.Annulation, 0);

  // OK stores a number above 32 as typed.
  plateforme.hote.messages.clear();
  // The first run was cancelled, so number 1 is still free, and the tool number 45 reaches the
  // file without a check.
  Puis([&](QDialog& d) {
    Remplace(d, "Text2", "45");
    Clique(d, "Command1");
  });
  Commande("cyc_mise_butee");
  EXPECT_TRUE(Fichier("CYCLE1.DEF").starts_with("\"Cycle de mise en butee avant\",1\r\n11,\"Butee\",45,1,"));
}

TEST_F(Butee, ModificationAnnuleeGardeLesFichiers) {
  // Cycles({1}) leaves CYCLE1.DEF holding "x"; the cancelled edit must leave it and the .CYC file
  // as they are.
  Cycles({1});
  test::Ecrit(dossier / "CYCLE1.CYC", "40,-80\r\n");
  CycleCourant& c = etat.cycle;
  c.TypeCycle = 14;
  c.NumCycle = 1;
  c.DesignationCycle = "Cycle de tire barre";
  c.XRetraitTireBarre = 40;
  c.ZRetraitTireBarre = -80;
  Puis([&](QDialog& d) {
    EXPECT_EQ(Texte(d, "Text12"), "-80");
    Remplace(d, "Text12", "-90");
    Clique(d, "Command2");
  });
  // Called directly on the current cycle 1, with no command to pick a new number.
  SaisieButee(ctx);
  EXPECT_EQ(Fichier("CYCLE1.DEF"), "x");
  EXPECT_EQ(Fichier("CYCLE1.CYC"), "40,-80\r\n");
  // Nothing is stored from the coordinates.
  EXPECT_EQ(c.ZRetraitTireBarre, -80);
}

TEST_F(Butee, PlusDeNumeroLibre) {
  // All 24 numbers are taken, so each command only shows the plain "Quelor" message with OK, opens
  // no dialog and creates no CYCLE25 file.
  for (int n = 1; n <= 24; ++n) Cycles({n});
  for (const char* commande : {"cyc_mise_butee", "cyc_tirebarre"}) {
    SCOPED_TRACE(commande);
    plateforme.hote.messages.clear();
    Commande(commande);
    ASSERT_EQ(plateforme.hote.messages.size(), 1u);
    EXPECT_EQ(plateforme.hote.messages[0].texte, "Nombre maximum de cycles atteint !");
    EXPECT_EQ(plateforme.hote.messages[0].titre, "Quelor");
    EXPECT_EQ(plateforme.hote.messages[0].icone, Icone::Aucune);
    EXPECT_EQ(plateforme.hote.messages[0].boutons, Boutons::OK);
  }
  EXPECT_TRUE(Vus().empty());
  EXPECT_FALSE(Present("CYCLE25.DEF"));
  EXPECT_FALSE(Present("CYCLE25.CYC"));
}

}  // namespace
}  // namespace quelor

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <filesystem>
#include <map>

#include "app/ui/Feuille1.h"
#include "base/ui/Champs.h"
#include "materials/TableMateriaux.h"
#include "materials/ui/FrmMateriaux.h"
#include "materials/ui/Materiaux.h"
#include "modele/EtatPartage.h"
#include "support/Dossier.h"
#include "support/ui/Clavier.h"
#include "support/ui/PlateformeScriptee.h"

// Readable texts in the failures.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace quelor {
namespace {

template <class T>
T* Enfant(QWidget& d, const QString& nom) {
  T* w = d.findChild<T*>(nom);
  EXPECT_NE(w, nullptr) << S(nom);
  return w;
}

ChampTexte* Champ(QWidget& d, int i) { return Enfant<ChampTexte>(d, QStringLiteral("txtFields(%1)").arg(i)); }
QListWidget* Liste(QWidget& d) { return Enfant<QListWidget>(d, QStringLiteral("List1")); }
QPushButton* Bouton(QWidget& d, const char* nom) { return Enfant<QPushButton>(d, QString::fromLatin1(nom)); }

// A click as the mouse gives it: the button takes the focus first.
void Clique(QWidget& d, const char* nom) {
  QTest::mouseClick(Bouton(d, nom), Qt::LeftButton);
  QApplication::processEvents();
}

void Commande(QWidget& d, const char* action) {
  Enfant<QAction>(d, QString::fromLatin1(action))->trigger();
  QApplication::processEvents();
}

// Types the texts from the field that has the focus on, Enter after each.
void TapeFiche(std::initializer_list<const char*> textes) {
  for (const char* t : textes) {
    QWidget* champ = QApplication::focusWidget();
    ASSERT_NE(champ, nullptr);
    test::Tape(champ, QString::fromUtf8(t));
    QTest::keyClick(champ, Qt::Key_Return);
  }
  QApplication::processEvents();
}

QStringList Items(QWidget& d) {
  QStringList t;
  for (int i = 0; i < Liste(d)->count(); ++i) t << Liste(d)->item(i)->text();
  return t;
}

FicheMateriau Fiche(std::initializer_list<const char*> textes) {
  FicheMateriau f{};
  std::size_t i = 0;
  for (const char* t : textes) f[i++] = t;
  return f;
}

class Materiaux : public ::testing::Test {
 protected:
  void SetUp() override {
    etat.environnement = {dossier / "prog", dossier / "config", dossier / "donnees", dossier / "perso"};
    std::filesystem::create_directories(dossier / "prog");
    std::filesystem::create_directories(dossier / "donnees");
    std::filesystem::create_directories(dossier / "ESSAI");
    ASSERT_TRUE(CreeBaseMateriaux(dossier / "prog/Materiaux.mdb"));
    etat.projet.RepProjet = dossier / "ESSAI/";
    etat.projet.FichierProjet = "ESSAI.QLR";
    etat.projet.ProjetEnMemoire = 1;
  }
  // Shows the window and runs the script in it.
  void Fenetre(std::function<void(QDialog&)> script) {
    plateforme.dialogues.push_back(std::move(script));
    AfficheMateriaux(ctx);
    ASSERT_EQ(plateforme.dialoguesVus.back(), "frmMateriaux");
  }
  test::DossierTemporaire dossier;
  EtatPartage etat;
  test::PlateformeScriptee plateforme;
  Contexte ctx{etat, plateforme};
};

// One session as a machinist would run it: a new base, three materials typed, a search, a copy
// pasted, a deletion, and the material applied to the project.
TEST_F(Materiaux, ParcoursComplet) {
  const std::string base = dossier / "donnees/Tournage.adb";
  Fenetre([&](QDialog& d) {
    // No working base yet: only the menus, the tool bar, the apply button and the navigation bar.
    EXPECT_EQ(d.windowTitle(), "Materiaux");
    EXPECT_TRUE(Liste(d)->isHidden());
    EXPECT_TRUE(Enfant<QGroupBox>(d, QStringLiteral("Frame1"))->isHidden());
    EXPECT_FALSE(Enfant<QAction>(d, QStringLiteral("Bouton6"))->isEnabled());
    EXPECT_FALSE(Enfant<QAction>(d, QStringLiteral("Bouton9"))->isEnabled());
    // With no base shown there is nothing to apply.
    EXPECT_FALSE(Bouton(d, "Command1")->isEnabled());
    Clique(d, "Command1");
    EXPECT_FALSE(std::filesystem::exists(dossier / "ESSAI/Matiere.MAT"));

    plateforme.hote.fichiers = {base, base};
    Commande(d, "Mnu_Nouveau");
    ASSERT_EQ(plateforme.hote.dialogues.size(), 2u);
    const DialogueFichier& nouveau = plateforme.hote.dialogues[0];
    EXPECT_EQ(nouveau.titre, "Créer un fichier d'adresses");
    EXPECT_EQ(nouveau.nomFichier, "Nouveau.adb");
    EXPECT_EQ(nouveau.filtre, "Materiaux (*.adb)|*.adb");
    EXPECT_EQ(nouveau.dossierInitial, etat.environnement.RepDonnees);
    EXPECT_TRUE(nouveau.enregistrer);
    EXPECT_FALSE(nouveau.confirmeRemplacement);  // the window's own box answers an existing name
    EXPECT_EQ(plateforme.hote.dialogues[1].titre, "Ouvrir le fichier");
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Matériaux ") + Q(base));
    EXPECT_EQ(etat.BaseMateriaux, base);

    // The new base holds one empty record, shown in the modify mode with the focus in Type.
    EXPECT_TRUE(Enfant<QGroupBox>(d, QStringLiteral("Frame2"))->isEnabled());
    EXPECT_TRUE(Bouton(d, "CmdAnnul")->isVisible());
    EXPECT_TRUE(Champ(d, 0)->hasFocus());
    EXPECT_EQ(Items(d), QStringList{QStringLiteral(" ")});
    TapeFiche({"ACIER", "XC 38", "180", "0.3", "220", "0.1"});
    EXPECT_FALSE(Bouton(d, "CmdAnnul")->isVisible());  // gone at the first change
    Clique(d, "cmdRefresh");
    EXPECT_FALSE(Enfant<QGroupBox>(d, QStringLiteral("Frame2"))->isEnabled());

    Clique(d, "cmdAdd");
    EXPECT_TRUE(Champ(d, 0)->hasFocus());
    TapeFiche({"INOX", "304", "95", "0.25"});
    Clique(d, "cmdRefresh");
    Clique(d, "cmdAdd");
    TapeFiche({"ALU", "2017"});
    Clique(d, "cmdRefresh");
    EXPECT_EQ(Items(d), (QStringList{"ACIER XC 38", "ALU 2017", "INOX 304"}));

    // Group and designation are searched joined: "rx" finds ACIER XC 38.
    Liste(d)->setCurrentRow(2);
    plateforme.hote.saisies = {"RX"};
    Commande(d, "Mnu_Rechercher");
    EXPECT_EQ(Liste(d)->currentRow(), 0);
    EXPECT_EQ(Champ(d, 1)->text(), "XC 38");
    EXPECT_EQ(etat.materiaux.Chaine, "rx");
    EXPECT_TRUE(Enfant<QAction>(d, QStringLiteral("Bouton9"))->isEnabled());
    EXPECT_EQ(Enfant<QLabel>(d, QStringLiteral("Panel1"))->text(), "ACIER XC 38 ");
    Commande(d, "Mnu_Suivant");
    ASSERT_EQ(plateforme.hote.messages.size(), 1u);
    EXPECT_EQ(plateforme.hote.messages[0].texte, "Chaîne < rx > non trouvée");
    EXPECT_EQ(plateforme.hote.messages[0].titre, "Rechercher suivant");

    // Copied, then pasted as a new record.
    Liste(d)->setCurrentRow(0);
    Commande(d, "Mnu_CopieFiche");
    EXPECT_TRUE(Enfant<QAction>(d, QStringLiteral("Bouton6"))->isEnabled());
    Commande(d, "Mnu_CollerFiche");
    EXPECT_EQ(Items(d), (QStringList{"ACIER XC 38", "ACIER XC 38", "ALU 2017", "INOX 304"}));

    Liste(d)->setCurrentRow(2);
    plateforme.hote.reponses = {kRepOui};
    Clique(d, "cmdDelete");
    ASSERT_EQ(plateforme.hote.messages.size(), 2u);
    EXPECT_EQ(plateforme.hote.messages[1].texte, "Voulez-vous vraiment supprimer la fiche ?\rALU 2017");
    EXPECT_EQ(plateforme.hote.messages[1].titre, "Supprimer la fiche");
    EXPECT_EQ(plateforme.hote.messages[1].boutons, Boutons::OuiNon);
    EXPECT_EQ(plateforme.hote.messages[1].defaut, 1);
    EXPECT_EQ(Items(d), (QStringList{"ACIER XC 38", "ACIER XC 38", "INOX 304"}));

    Liste(d)->setCurrentRow(2);
    EXPECT_TRUE(Bouton(d, "Command1")->isEnabled());
    Clique(d, "Command1");
    EXPECT_TRUE(d.isVisible());  // the window stays open
  });
  EXPECT_EQ(test::Lit(dossier / "ESSAI/Matiere.MAT"), "\"INOX\",\"304\"\r\n95,.25,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n");
  EXPECT_EQ(etat.matiere.MatType, "INOX");
  EXPECT_EQ(etat.matiere.MatVcEbauche, 95.0);
  EXPECT_EQ(plateforme.hote.legendes.back(), "QUELOR - Projet : ESSAI.QLR - Matière : INOX304");
  EXPECT_EQ(plateforme.hote.messages.size(), 2u);

  // The base as the engine holds it, in the order the records were added.
  auto t = TableMateriaux::Ouvre(base);
  ASSERT_TRUE(t);
  ASSERT_EQ(t->Nombre(), 3);
  EXPECT_EQ(t->Fiche(0), Fiche({"ACIER", "XC 38", "180", "0.3", "220", "0.1", " "}));
  EXPECT_EQ(t->Fiche(1), Fiche({"INOX", "304", "95", "0.25", " "}));
  EXPECT_EQ(t->Fiche(2), Fiche({"ACIER", "XC 38", "180", "0.3", "220", "0.1", " "}));

  // The copy is kept for the run: a new window pastes it again, here into the working base.
  std::filesystem::rename(base, dossier / "donnees/Materiaux.adb");
  Fenetre([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Materiaux " + Q(dossier / "donnees/Materiaux.adb"));
    Commande(d, "Mnu_CollerFiche");
    EXPECT_EQ(Items(d).size(), 4);
  });
}

TEST_F(Materiaux, MessagesDesBases) {
  const std::string texte = dossier / "donnees/texte.adb";
  test::Ecrit(texte, "pas une base");
  Fenetre([&](QDialog& d) {
    plateforme.hote.fichiers = {texte};
    Commande(d, "Mnu_Nouveau");
    plateforme.hote.fichiers = {dossier / "donnees/absente.adb"};
    Commande(d, "Mnu_Ouvrir");
    // A file that is no base ends the command silently, with nothing to apply.
    plateforme.hote.fichiers = {texte};
    Commande(d, "Mnu_Ouvrir");
    EXPECT_TRUE(Liste(d)->isHidden());
    EXPECT_FALSE(Bouton(d, "Command1")->isEnabled());
    Commande(d, "Mnu_Apropos");
  });
  EXPECT_EQ(test::Lit(texte), "pas une base");
  EXPECT_FALSE(std::filesystem::exists(dossier / "donnees/absente.adb"));
  const auto& m = plateforme.hote.messages;
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].texte, "Le fichier " + texte + " existe !\r                     Ouvir le fichier.");
  EXPECT_EQ(m[0].titre, "Avertissement");
  EXPECT_EQ(m[0].icone, Icone::Exclamation);
  EXPECT_EQ(m[1].texte, "Fichier " + dossier / "donnees/absente.adb" + " introuvable !");
  EXPECT_EQ(m[1].titre, "Erreur");
  EXPECT_EQ(m[2].texte, "Materiaux : Version 1.6.0\r\rBase de donnée pour materiaux en tournage\rpour Quelor");
  EXPECT_EQ(m[2].titre, "A propos");

  std::filesystem::remove(dossier / "prog/Materiaux.mdb");
  Fenetre([](QDialog&) {});
  ASSERT_EQ(m.size(), 4u);
  EXPECT_EQ(m[3].texte, "Fichier Materiaux.mdb non trouvé !\rRéinstaller Materiaux.");
  EXPECT_EQ(m[3].icone, Icone::Critique);
}

// The working base opens by itself; the only record cannot be deleted; a record with the text of
// another shows the first of them.
TEST_F(Materiaux, BaseDeTravail) {
  const std::string travail = dossier / "donnees/Materiaux.adb";
  ASSERT_TRUE(CreeBaseMateriaux(travail, {Fiche({"ACIER", "C45", "200"}), Fiche({"ACIER", "C45", "150"})}));
  etat.projet.ProjetEnMemoire = 0;
  Fenetre([&](QDialog& d) {
    EXPECT_EQ(Items(d), (QStringList{"ACIER C45", "ACIER C45"}));
    EXPECT_FALSE(Bouton(d, "Command1")->isEnabled());  // no project open
    Liste(d)->setCurrentRow(1);
    EXPECT_EQ(Champ(d, 2)->text(), "200");
    EXPECT_EQ(etat.materiaux.IndexRecherche, 0);
    // Moving with the navigation bar leaves the list where it is.
    QTest::mouseClick(Enfant<QWidget>(d, QStringLiteral("Data1Suivant")), Qt::LeftButton);
    EXPECT_EQ(Champ(d, 2)->text(), "150");
    plateforme.hote.reponses = {kRepOui};
    Clique(d, "cmdDelete");
    Clique(d, "cmdDelete");
  });
  const auto& m = plateforme.hote.messages;
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[1].texte, "La première fiche ne peut pas être supprimée !\r         Vous ne pouvez que la modifier .");
  EXPECT_EQ(m[1].icone, Icone::Information);
  auto t = TableMateriaux::Ouvre(travail);
  ASSERT_TRUE(t);
  ASSERT_EQ(t->Nombre(), 1);
  EXPECT_EQ(t->Fiche(0)[2], "200");
}

// Type is required: one box for each leaving, and the click that took the focus does nothing.
TEST_F(Materiaux, TypeObligatoireEtChamps) {
  const std::string travail = dossier / "donnees/Materiaux.adb";
  ASSERT_TRUE(CreeBaseMateriaux(travail, {Fiche({"ACIER", "C45"})}));
  Fenetre([&](QDialog& d) {
    Clique(d, "cmdAdd");
    ASSERT_TRUE(Champ(d, 0)->hasFocus());
    Clique(d, "cmdRefresh");
    ASSERT_EQ(plateforme.hote.Textes(), std::vector<std::string>{"Saisie obligatoire pour le Type !"});
    EXPECT_TRUE(Champ(d, 0)->hasFocus());
    EXPECT_TRUE(Enfant<QGroupBox>(d, QStringLiteral("Frame2"))->isEnabled());  // nothing stored
    QTest::keyClick(Champ(d, 0), Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(plateforme.hote.messages.size(), 2u);
    EXPECT_TRUE(Champ(d, 0)->hasFocus());

    // Keys: only digits in a speed, digits and the point in a feed, no double quote in a text; five
    // characters typed at most; Enter from the last field goes back to Type.
    TapeFiche({"LAI\"TON", "CuZn39", "25a0", "0.1.5", "123456"});
    EXPECT_EQ(Champ(d, 0)->text(), "LAITON");
    EXPECT_EQ(Champ(d, 2)->text(), "250");
    EXPECT_EQ(Champ(d, 3)->text(), "0.1.5");
    EXPECT_EQ(Champ(d, 4)->text(), "12345");
    Champ(d, 13)->setFocus();
    QTest::keyClick(Champ(d, 13), Qt::Key_Return);
    EXPECT_TRUE(Champ(d, 0)->hasFocus());
    EXPECT_EQ(Champ(d, 13)->text(), " ");  // left empty
    Champ(d, 13)->setFocus();
    EXPECT_EQ(Champ(d, 13)->text(), "");
    Clique(d, "cmdRefresh");
    EXPECT_EQ(plateforme.hote.messages.size(), 2u);
  });
  auto t = TableMateriaux::Ouvre(travail);
  ASSERT_TRUE(t);
  ASSERT_EQ(t->Nombre(), 2);
  EXPECT_EQ(t->Fiche(1)[0], "LAITON");
  EXPECT_EQ(t->Fiche(1)[13], " ");
}

// A new record is stored by "A&ctualiser" alone: closing the window by each of its ways out with a
// new record, empty or typed but never validated, stores nothing and shows no box.
TEST_F(Materiaux, FermetureAvecUneFicheNonValidee) {
  const std::string travail = dossier / "donnees/Materiaux.adb";
  struct Cas {
    const char* nom;
    std::function<void(QDialog&)> ferme;
  };
  const Cas cas[] = {
      {"menu Fermer", [](QDialog& d) { Commande(d, "Mnu_Fermer"); }},
      {"Ctrl+F4", [](QDialog&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier); }},
      {"bouton de la barre",
       [](QDialog& d) {
         QWidget* bouton = Enfant<QToolBar>(d, QStringLiteral("Toolbar1"))
                               ->widgetForAction(Enfant<QAction>(d, QStringLiteral("Bouton3")));
         ASSERT_NE(bouton, nullptr);
         QTest::mouseClick(bouton, Qt::LeftButton);
       }},
      {"case de fermeture", [](QDialog& d) { d.close(); }},
  };
  for (const Cas& c : cas) {
    for (const bool tapee : {false, true}) {
      SCOPED_TRACE(std::string(c.nom) + (tapee ? ", fiche tapée" : ", fiche vide"));
      std::filesystem::remove(travail);
      ASSERT_TRUE(CreeBaseMateriaux(travail, {Fiche({"ACIER", "C45"})}));
      plateforme.hote = {};
      Fenetre([&](QDialog& d) {
        Clique(d, "cmdAdd");
        ASSERT_TRUE(Champ(d, 0)->hasFocus());
        EXPECT_FALSE(Bouton(d, "cmdClose")->isEnabled());
        // Moving to another record would leave the new one too.
        EXPECT_FALSE(Enfant<QWidget>(d, QStringLiteral("Data1Suivant"))->isEnabled());
        if (tapee) TapeFiche({"INOX", "304", "95"});
        c.ferme(d);
        QApplication::processEvents();
        EXPECT_FALSE(d.isVisible());
      });
      EXPECT_EQ(plateforme.hote.Textes(), std::vector<std::string>{});
      auto t = TableMateriaux::Ouvre(travail);
      ASSERT_TRUE(t);
      EXPECT_EQ(t->Nombre(), 1);
      t.reset();
      Fenetre([&](QDialog& d) { EXPECT_EQ(Items(d), QStringList{QStringLiteral("ACIER C45")}); });
    }
  }
}

// "A&ctualiser" reached without leaving Type (its shortcut), or after pasting a record that has no
// Type, still holds to the Type rule: the box, nothing stored, the new record kept on screen.
TEST_F(Materiaux, ActualiserSansType) {
  const std::string travail = dossier / "donnees/Materiaux.adb";
  // An old base may hold a record without Type.
  ASSERT_TRUE(CreeBaseMateriaux(travail, {Fiche({"ACIER", "C45"}), Fiche({"", "ANCIENNE", "80"})}));
  // As the button's shortcut Alt+C presses it: the focus stays where it is.
  const auto actualiseAuClavier = [](QDialog& d) {
    Bouton(d, "cmdRefresh")->click();
    QApplication::processEvents();
  };
  Fenetre([&](QDialog& d) {
    Clique(d, "cmdAdd");
    actualiseAuClavier(d);
    ASSERT_EQ(plateforme.hote.Textes(), std::vector<std::string>{"Saisie obligatoire pour le Type !"});
    EXPECT_EQ(plateforme.hote.messages[0].titre, "Erreur");
    EXPECT_EQ(plateforme.hote.messages[0].icone, Icone::Critique);
    EXPECT_TRUE(Champ(d, 0)->hasFocus());
    EXPECT_TRUE(Enfant<QGroupBox>(d, QStringLiteral("Frame2"))->isEnabled());
    test::Tape(Champ(d, 0), QStringLiteral("LAITON"));
    actualiseAuClavier(d);
    EXPECT_EQ(Items(d), (QStringList{" ANCIENNE", "ACIER C45", "LAITON "}));

    Liste(d)->setCurrentRow(0);
    Commande(d, "Mnu_CopieFiche");
    Commande(d, "Mnu_CollerFiche");
    EXPECT_EQ(plateforme.hote.messages.size(), 2u);
    EXPECT_TRUE(Enfant<QGroupBox>(d, QStringLiteral("Frame2"))->isEnabled());
    EXPECT_EQ(Champ(d, 1)->text(), "ANCIENNE");
    EXPECT_TRUE(Champ(d, 0)->hasFocus());
    test::Tape(Champ(d, 0), QStringLiteral("BRONZE"));
    Clique(d, "cmdRefresh");
  });
  EXPECT_EQ(plateforme.hote.messages.size(), 2u);
  auto t = TableMateriaux::Ouvre(travail);
  ASSERT_TRUE(t);
  ASSERT_EQ(t->Nombre(), 4);
  EXPECT_EQ(t->Fiche(2)[0], "LAITON");
  EXPECT_EQ(t->Fiche(3), Fiche({"BRONZE", "ANCIENNE", "80"}));
}

// A button pressed with an empty Type, the mouse released off it: the box, and the button does
// not act. Once the user has typed into Type, by keys or as a composed text, the next button acts
// (here by its shortcut, which leaves the focus in Type).
TEST_F(Materiaux, UnTypeComposeApresLeRefusLeve) {
  const std::string travail = dossier / "donnees/Materiaux.adb";
  for (const bool compose : {false, true}) {
    SCOPED_TRACE(compose ? "composé" : "tapé");
    std::filesystem::remove(travail);
    ASSERT_TRUE(CreeBaseMateriaux(travail, {Fiche({"ACIER", "C45"})}));
    plateforme.hote = {};
    Fenetre([&](QDialog& d) {
      Clique(d, "cmdAdd");
      QPushButton* actualiser = Bouton(d, "cmdRefresh");
      QTest::mousePress(actualiser, Qt::LeftButton);
      QTest::mouseRelease(actualiser, Qt::LeftButton, {}, QPoint(-20, -20));
      QApplication::processEvents();
      ASSERT_EQ(plateforme.hote.Textes(), std::vector<std::string>{"Saisie obligatoire pour le Type !"});
      ASSERT_TRUE(Champ(d, 0)->hasFocus());
      if (compose)
        test::Compose(Champ(d, 0), QStringLiteral("ÉTAIN"));
      else
        test::Tape(Champ(d, 0), QStringLiteral("ÉTAIN"));
      actualiser->click();
      QApplication::processEvents();
      EXPECT_FALSE(Enfant<QGroupBox>(d, QStringLiteral("Frame2"))->isEnabled());  // stored
    });
    EXPECT_EQ(plateforme.hote.messages.size(), 1u);
    auto t = TableMateriaux::Ouvre(travail);
    ASSERT_TRUE(t);
    ASSERT_EQ(t->Nombre(), 2);
    EXPECT_EQ(t->Fiche(1)[0], "ÉTAIN");
  }
}

// Without a base most of the window is hidden: the navigation bar's label stays one line high.
TEST_F(Materiaux, LegendeDeNavigationSurUneLigne) {
  Fenetre([&](QDialog& d) {
    ASSERT_TRUE(Liste(d)->isHidden());
    const QLabel* legende = Enfant<QLabel>(d, QStringLiteral("Data1Legende"));
    EXPECT_LT(legende->height(), 2 * legende->fontMetrics().lineSpacing());
  });
}

// Where each control of the window stands, in window coordinates; hidden ones are left out.
std::map<QString, QRect> Places(QWidget& d) {
  std::map<QString, QRect> places;
  for (QWidget* w : d.findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || !w->isVisibleTo(&d)) continue;
    places[w->objectName()] = QRect(w->mapTo(&d, QPoint(0, 0)), w->size());
  }
  return places;
}

// The controls of `avant` that moved, were resized or went away, each with where it went.
std::vector<std::string> Deplaces(const std::map<QString, QRect>& avant, const std::map<QString, QRect>& apres) {
  std::vector<std::string> deplaces;
  const auto texte = [](const QRect& r) {
    return std::to_string(r.x()) + ',' + std::to_string(r.y()) + ' ' + std::to_string(r.width()) + 'x' +
           std::to_string(r.height());
  };
  for (const auto& [nom, place] : avant) {
    const auto i = apres.find(nom);
    if (i == apres.end())
      deplaces.push_back(S(nom) + " caché");
    else if (i->second != place)
      deplaces.push_back(S(nom) + ' ' + texte(place) + " -> " + texte(i->second));
  }
  return deplaces;
}

// Showing or hiding a button moves nothing: through every mode the fields, the list and the
// buttons keep their places, and a click at a field's place after "&Annuler" went away lands in
// that field.
TEST_F(Materiaux, ChampsALeurPlace) {
  const std::string travail = dossier / "donnees/Materiaux.adb";
  ASSERT_TRUE(CreeBaseMateriaux(travail, {Fiche({"ACIER", "C45", "200"}), Fiche({"INOX", "304", "95"})}));
  Fenetre([&](QDialog& d) {
    const auto places = Places(d);
    for (int i = 0; i < kNbChampsMateriau; ++i) ASSERT_EQ(places.count(QStringLiteral("txtFields(%1)").arg(i)), 1u);
    ASSERT_EQ(places.count(QStringLiteral("cmdUpdate")), 1u);
    ASSERT_EQ(places.count(QStringLiteral("Command1")), 1u);
    // Each step, then what stands where it stood in the browse mode; CmdAnnul only when shown.
    const struct {
      const char* etape;
      std::function<void()> fait;
      bool annuler;
    } etapes[] = {
        {"Modifier", [&] { Clique(d, "cmdUpdate"); }, true},
        {"première touche",
         [&] {
           QTest::keyClick(Champ(d, 2), Qt::Key_5);
           QApplication::processEvents();
         },
         false},
        {"Actualiser", [&] { Clique(d, "cmdRefresh"); }, false},
        {"Modifier encore", [&] { Clique(d, "cmdUpdate"); }, true},
        {"Annuler", [&] { Clique(d, "CmdAnnul"); }, false},
        {"Ajouter", [&] { Clique(d, "cmdAdd"); }, false},
        {"Actualiser l'ajout",
         [&] {
           test::Tape(Champ(d, 0), QStringLiteral("LAITON"));
           Clique(d, "cmdRefresh");
         },
         false},
    };
    for (const auto& e : etapes) {
      SCOPED_TRACE(e.etape);
      e.fait();
      auto apres = Places(d);
      EXPECT_EQ(apres.erase(QStringLiteral("CmdAnnul")), e.annuler ? 1u : 0u);
      EXPECT_EQ(Deplaces(places, apres), std::vector<std::string>{});
    }

    // The first key hides "&Annuler"; the next click, aimed where the user saw Vc Finition before
    // typing, goes there.
    Clique(d, "cmdUpdate");
    const QPoint centre = Places(d).at(QStringLiteral("txtFields(4)")).center();
    QTest::keyClick(Champ(d, 0), Qt::Key_S);
    QApplication::processEvents();
    ASSERT_FALSE(Bouton(d, "CmdAnnul")->isVisible());
    QWidget* vise = d.childAt(centre);
    ASSERT_NE(vise, nullptr);
    ASSERT_EQ(vise->objectName(), "txtFields(4)");
    QTest::mouseClick(vise, Qt::LeftButton, {}, vise->mapFrom(&d, centre));
    EXPECT_TRUE(Champ(d, 4)->hasFocus());
  });
}

// Without a base the list, the form and the buttons are hidden; opening one moves none of the
// controls that stayed.
TEST_F(Materiaux, OuvrirUneBaseNeDeplaceRien) {
  const std::string base = dossier / "donnees/Tournage.adb";
  ASSERT_TRUE(CreeBaseMateriaux(base, {Fiche({"ACIER", "C45"})}));
  Fenetre([&](QDialog& d) {
    ASSERT_TRUE(Liste(d)->isHidden());
    const auto avant = Places(d);
    ASSERT_EQ(avant.count(QStringLiteral("Command1")), 1u);
    ASSERT_EQ(avant.count(QStringLiteral("Data1Suivant")), 1u);
    plateforme.hote.fichiers = {base};
    Commande(d, "Mnu_Ouvrir");
    ASSERT_FALSE(Liste(d)->isHidden());
    EXPECT_EQ(Deplaces(avant, Places(d)), std::vector<std::string>{});
  });
}

// A stored value longer than what may be typed is shown and stored whole; editing it may shorten
// it, never lengthen it.
TEST_F(Materiaux, ValeurLongueEntiere) {
  const std::string travail = dossier / "donnees/Materiaux.adb";
  ASSERT_TRUE(CreeBaseMateriaux(travail, {Fiche({"ACIER", "C45", "1234567", "0.12345678"})}));
  Fenetre([&](QDialog& d) {
    EXPECT_EQ(Champ(d, 2)->text(), "1234567");
    EXPECT_EQ(Champ(d, 3)->text(), "0.12345678");
    Clique(d, "cmdUpdate");
    Champ(d, 2)->setFocus();
    QTest::keyClick(Champ(d, 2), Qt::Key_End);
    QTest::keyClick(Champ(d, 2), Qt::Key_Backspace);
    QTest::keyClicks(Champ(d, 2), "89");
    EXPECT_EQ(Champ(d, 2)->text(), "123456");
    Clique(d, "cmdRefresh");
  });
  auto t = TableMateriaux::Ouvre(travail);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Fiche(0)[2], "123456");
  EXPECT_EQ(t->Fiche(0)[3], "0.12345678");
}

// An Access base is read by mdb-export and its records go into a new base of ours.
TEST_F(Materiaux, ImportAccess) {
  const std::string access = dossier / "donnees/Ancienne.mdb";
  test::Ecrit(access, std::string("\x00\x01\x00\x00", 4) + "Standard Jet DB" + std::string(200, '\0'));
  const std::string importee = dossier / "donnees/Importee.adb";
  SortieProgramme export1;
  export1.demarre = true;
  export1.termine = true;
  export1.code = 0;
  export1.sortie = QByteArray::fromStdString(test::Lit(test::Fixture("materials/export.csv")));
  Fenetre([&](QDialog& d) {
    plateforme.hote.fichiers = {access};
    Commande(d, "Mnu_Ouvrir");
    ASSERT_EQ(plateforme.hote.Textes(),
              std::vector<std::string>{"Base au format Access : installer mdbtools pour l'importer."});
    EXPECT_EQ(plateforme.hote.messages[0].titre, "Erreur");
    EXPECT_EQ(plateforme.hote.messages[0].icone, Icone::Critique);

    plateforme.sortiesProgrammes = {export1};
    plateforme.hote.fichiers = {access, importee};
    Commande(d, "Mnu_Ouvrir");
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Matériaux ") + Q(importee));
    EXPECT_EQ(Items(d), (QStringList{"ACIER XC 38", "FONTE Ft 25\ngrise, lamellaire", "INOX 304 \"L\""}));
  });
  ASSERT_EQ(plateforme.executions.size(), 2u);
  EXPECT_EQ(plateforme.executions[1].programme, "mdb-export");
  EXPECT_EQ(plateforme.executions[1].arguments, (QStringList{Q(access), "Materiaux"}));
  EXPECT_EQ(plateforme.executions[1].delaiMs, 30000);
  EXPECT_EQ(plateforme.hote.dialogues.back().titre, "Créer un fichier d'adresses");
  EXPECT_EQ(test::Lit(access).substr(4, 15), "Standard Jet DB");
  auto t = TableMateriaux::Ouvre(importee);
  ASSERT_TRUE(t);
  ASSERT_EQ(t->Nombre(), 3);
  EXPECT_EQ(t->Fiche(0)[0], "ACIER");
  EXPECT_EQ(t->Fiche(1)[1], "304 \"L\"");
  EXPECT_EQ(t->Fiche(2)[13], "6");
}

// The main window's menu item and the end of a new project open the window, the latter with the
// base path emptied and the project already saved.
TEST_F(Materiaux, OuvertureDepuisLaFenetrePrincipale) {
  etat.projet = Projet{};
  Feuille1 f(etat, plateforme);
  f.Charge();
  etat.BaseMateriaux = "ancienne.adb";
  plateforme.hote.saisies = {"essai"};
  plateforme.dialogues.push_back([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmMateriaux");
    EXPECT_EQ(etat.BaseMateriaux, "");
    EXPECT_EQ(f.windowTitle(), "QUELOR - Projet : ESSAI.QLR");
    EXPECT_TRUE(Bouton(d, "Command1") != nullptr);
  });
  f.Action(QStringLiteral("menuFileItem(1)"))->trigger();
  EXPECT_EQ(plateforme.dialoguesVus, std::vector<QString>{"frmMateriaux"});
  f.Action(QString::fromUtf8("Mnu_Matériaux"))->trigger();
  EXPECT_EQ(plateforme.dialoguesVus.size(), 2u);
  EXPECT_EQ(plateforme.dialoguesVus.back(), "frmMateriaux");
}

}  // namespace
}  // namespace quelor

/*
 * Runs each utility, configuration, about and help command through the main window against a
 * scripted platform, then checks what the platform recorded: status texts, dialogs shown, programs
 * started, documents and addresses opened, and messages with their title and icon. For every row,
 * the table test rebuilds the shared state, the scratch folders and the platform logs. It applies
 * the row's preparation only after the window is loaded, so the command sees those settings.
 * Dialog scripts queued with Puis are handed out in the order the dialogs appear.
 */
#include "utilities/ui/CommandesUtilitaires.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QTextBrowser>

#include "base/ui/Champs.h"
#include "utilities/ui/Appui.h"

namespace quelor {
namespace {

using test::Appuie;
using test::W;

class CommandesUtilitaires : public test::Utilitaires {
 protected:
  // Copies the help page shipped with the program into the scratch program folder.
  void AideLivree() {
    // The help file comes from the share folder beside the fixtures and is written into prog. The
    // help rows with and without it show that the commands look for it there.
    test::Ecrit(dossier / "prog/QUELOR.HLP", test::Lit(std::string(QUELOR_FIXTURES) + "/../../share/QUELOR.HLP"));
  }
  // The link file as shipped: empty.
  void LiensLivres() {
    // The shipped link file has no help address, so with it Nnu_AideInternet still reports the
    // address as undefined.
    test::Ecrit(dossier / "prog/Liens.cfg", test::Lit(std::string(QUELOR_FIXTURES) + "/../../share/Liens.cfg"));
  }
};

// Each row of the utility, configuration, about and help commands, as its menu item runs it: flags,
// hint, what it opens or starts, its message and the closing text.
TEST_F(CommandesUtilitaires, ChaqueLigne) {
  // Each expected list is compared whole, so an empty list means nothing of that kind may happen
  // for the row.
  struct Cas {
    const char* nom;
    std::function<void()> prepare;  // nothing: the default settings
    bool effaceDrapeaux;
    std::vector<std::string> statuts;
    std::vector<QString> dialogues;
    std::vector<QString> programmes;
    std::vector<QString> documents;
    std::vector<QString> adresses;
    std::vector<std::string> messages;
    // These defaults fit the error rows; the online help rows give their own title and the
    // information icon.
    const char* titre = "Erreur";  // of every message of the row
    Icone icone = Icone::Critique;
  };
  const std::string repos = kTexteRepos;
  const QString donnees = QString::fromStdString(dossier / "donnees/");
  // effaceDrapeaux records which commands reset Annulation and Abandon to 0. Mnu_Explore and
  // CAlcul leave both flags set.
  const Cas cas[] = {
      {"mnu_sauver", nullptr, true, {"Sauvegarde / Restauration d'un projet", repos}, {"frmCopy"}, {}, {}, {}, {}},
      {"conf_gene", nullptr, true, {"Configuration de Quelor", repos}, {"frmcfg"}, {}, {}, {}, {}},
      {"apropos", nullptr, true, {"A propos", repos}, {"frmAbout"}, {}, {}, {}, {}},
      {"Mnu_Apropos2", nullptr, true, {"A propos", repos}, {"frmAbout"}, {}, {}, {}, {}},
      // Empty CAD settings: two blanks between the parts of the message.
      {"mnu_cao", nullptr, true, {"Appel du logiciel de C.A.O.", repos}, {}, {}, {}, {},
       {"Logiciel de C.A.O.  non trouvé !"}},
      {"mnu_cao",
       [this] {
         // Folder and program are joined as they stand, giving /opt/Cao/Dessin; the folder keeps
         // its trailing slash.
         etat.reglages.RepCAO = "/opt/Cao/";
         etat.reglages.ProgCAO = "Dessin";
       },
       true, {"Appel du logiciel de C.A.O.", repos}, {}, {"/opt/Cao/Dessin"}, {}, {}, {}},
      {"mnu_cao",
       [this] {
         etat.reglages.RepCAO = "/opt/Cao/";
         etat.reglages.ProgCAO = "Dessin";
         // The start is made to fail, so the message carries the full path that could not be
         // launched.
         plateforme.demarrageReussi = false;
       },
       true, {"Appel du logiciel de C.A.O.", repos}, {}, {"/opt/Cao/Dessin"}, {}, {},
       {"Logiciel de C.A.O. /opt/Cao/Dessin non trouvé !"}},
      {"Mnu_Explore", nullptr, false, {}, {}, {}, {donnees}, {}, {}},
      {"Mnu_Explore", [this] { etat.projet.RepProjet = "/projets/PIECE/"; }, false, {}, {}, {},
       {"/projets/PIECE/"}, {}, {}},
      {"Mnu_Explore", [this] { plateforme.ouvertureReussie = false; }, false, {}, {}, {},
       {donnees}, {}, {"Gestionnaire de fichiers non trouvé !"}},
      {"CAlcul", nullptr, false, {"Calculatrice", repos}, {}, {"gnome-calculator"}, {}, {}, {}},
      {"Somaide", nullptr, true, {"Sommaire de l'aide", repos}, {}, {}, {}, {},
       {"Fichier d'aide QUELOR.HLP non trouvé !"}},
      {"Somaide", [this] { AideLivree(); }, true, {"Sommaire de l'aide", repos}, {"FenetreAide"},
       {}, {}, {}, {}},
      {"IndexAide", [this] { AideLivree(); }, true, {"Index de l'aide", repos}, {"RechercheAide"},
       {}, {}, {}, {}},
      // No help server (no link file, the shipped empty one, an address that is no web page): nothing
      // to open, and the box says where the address belongs.
      {"Nnu_AideInternet", nullptr, false, {}, {}, {}, {}, {},
       {"Adresse de l'aide en ligne non définie (Liens.cfg) !"}, "Aide en ligne", Icone::Information},
      {"Nnu_AideInternet", [this] { LiensLivres(); }, false, {}, {}, {}, {}, {},
       {"Adresse de l'aide en ligne non définie (Liens.cfg) !"}, "Aide en ligne", Icone::Information},
      {"Nnu_AideInternet", [this] { test::Ecrit(dossier / "prog/Liens.cfg", "\r\n\r\n\r\nftp://aide.example\r\n"); },
       false, {}, {}, {}, {}, {}, {"Adresse de l'aide en ligne non définie (Liens.cfg) !"}, "Aide en ligne",
       Icone::Information},
      {"Nnu_AideInternet",
       [this] { test::Ecrit(dossier / "prog/Liens.cfg", "\r\n\r\n\r\nhttps://aide.example/\r\n"); },
       false, {}, {}, {}, {}, {"https://aide.example/QueLor/Menu_QueLor.htm"}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Each row starts from fresh state and an emptied prog folder. SetUp runs again to restore the
    // folder paths and recreate prog after the removal.
    etat = EtatPartage{};
    std::filesystem::remove_all(dossier / "prog");
    SetUp();
    // Dropping the old window makes Fenetre build and load a new one on the fresh state.
    feuille.reset();
    // The platform outlives the rows, so its logs and success switches are reset by hand; a switch
    // set to false would otherwise carry into the next row.
    plateforme.demarrages.clear();
    plateforme.demarrageReussi = true;
    plateforme.documentsOuverts.clear();
    plateforme.adressesOuvertes.clear();
    plateforme.ouvertureReussie = true;
    plateforme.dialoguesVus.clear();
    Feuille1& f = Fenetre();
    if (c.prepare) c.prepare();
    // The data root is taken after preparation, so the final check compares it with what the
    // command itself saw.
    const std::string racine = etat.reglages.RepInstallation;
    // The host log is emptied after start-up, so only the command's own statuses and messages are
    // compared.
    plateforme.hote = {};
    // Both flags start at 1, which tells a command that clears them from one that leaves them.
    etat.Annulation = 1;
    etat.Abandon = 1;
    // The command is found by its object name and triggered as its menu item would be.
    f.Action(QString::fromUtf8(c.nom))->trigger();
    EXPECT_EQ(etat.Annulation, c.effaceDrapeaux ? 0 : 1);
    EXPECT_EQ(etat.Abandon, c.effaceDrapeaux ? 0 : 1);
    EXPECT_EQ(plateforme.hote.statuts, c.statuts);
    EXPECT_EQ(plateforme.dialoguesVus, c.dialogues);
    std::vector<QString> programmes;
    for (const auto& d : plateforme.demarrages) programmes.push_back(d.programme);
    EXPECT_EQ(programmes, c.programmes);
    EXPECT_EQ(plateforme.documentsOuverts, c.documents);
    EXPECT_EQ(plateforme.adressesOuvertes, c.adresses);
    EXPECT_EQ(plateforme.hote.Textes(), c.messages);
    // Every message of the row must carry the row's title and icon. A row with no message makes
    // this loop check nothing.
    for (const auto& m : plateforme.hote.messages) {
      EXPECT_EQ(m.titre, c.titre);
      EXPECT_EQ(m.icone, c.icone);
    }
    // No command changes the data root.
    EXPECT_EQ(etat.reglages.RepInstallation, racine);
  }
}

TEST_F(CommandesUtilitaires, LeCAOEstLanceDansSonDossier) {
  Feuille1& f = Fenetre();
  etat.reglages.RepCAO = "/opt/Cao/";
  etat.reglages.ProgCAO = "Dessin";
  // The cao tool button runs the CAD program with no arguments and with the CAD folder as its
  // working folder.
  f.BoutonClique(1, QStringLiteral("cao"));
  ASSERT_EQ(plateforme.demarrages.size(), 1u);
  EXPECT_TRUE(plateforme.demarrages[0].arguments.isEmpty());
  EXPECT_EQ(plateforme.demarrages[0].dossier, "/opt/Cao/");
}

TEST_F(CommandesUtilitaires, RechercheDansLAide) {
  AideLivree();
  QString ancre;
  // Typing imp is expected to list two topics. The second is chosen and Command1 opens it in the
  // help window scripted next.
  Puis([&](QDialog& d) {
    test::Tape(W<ChampTexte>(d, "Text1"), QStringLiteral("imp"));
    auto* liste = W<QListWidget>(d, "List1");
    ASSERT_EQ(liste->count(), 2);
    EXPECT_EQ(liste->item(0)->text(), "Impression d'une image");
    EXPECT_EQ(liste->item(1)->text(), "Imprimante");
    liste->setCurrentRow(1);
    Appuie(d, "Command1");
  });
  Puis([&](QDialog& d) {
    EXPECT_FALSE(W<QTextBrowser>(d, "Page")->toPlainText().isEmpty());
  });
  Fenetre().ExecuteCommande(QStringLiteral("IndexAide"));
  // Both dialogs, in this order, show that the search led to the help page.
  EXPECT_EQ(plateforme.dialoguesVus, (std::vector<QString>{"RechercheAide", "FenetreAide"}));
}

TEST_F(CommandesUtilitaires, APropos) {
  // Without addresses the link rows are hidden.
  Puis([&](QDialog& d) {
    // With no Liens.cfg, the box has no lblURL row, cmdAbout is its default button, and Escape
    // closes it.
    EXPECT_EQ(d.windowTitle(), "A propos");
    EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("lblURL")), nullptr);
    auto* ok = W<QPushButton>(d, "cmdAbout");
    EXPECT_TRUE(ok->isDefault());
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
  });
  Fenetre().ExecuteCommande(QStringLiteral("apropos"));

  // The web address shows in lblURL. With a file: address on the second line the test expects no
  // lblDidacticiel row, and the mail address gets a mail link.
  test::Ecrit(dossier / "prog/Liens.cfg", "https://quelor.example\r\nfile:///etc/passwd\r\natelier@quelor.example\r\n");
  // Opening addresses is made to fail, to check that a failed mail link adds no message and keeps
  // the box open.
  plateforme.ouvertureReussie = false;
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("lblDidacticiel")), nullptr);
    auto* mail = W<QLabel>(d, "lblMail");
    emit mail->linkActivated(QStringLiteral("mailto:atelier@quelor.example"));
    // Nothing is said, the box stays.
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(W<QLabel>(d, "lblURL")->text().contains(QStringLiteral("https://quelor.example")));
    Appuie(d, "cmdAbout");
  });
  Fenetre().ExecuteCommande(QStringLiteral("Mnu_Apropos2"));
  // The mail address is logged as opened even though the opening failed.
  EXPECT_EQ(plateforme.adressesOuvertes, std::vector<QString>{"mailto:atelier@quelor.example"});
  EXPECT_TRUE(plateforme.hote.messages.empty());
}

}  // namespace
}  // namespace quelor

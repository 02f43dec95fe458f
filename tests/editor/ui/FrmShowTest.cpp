/*
 * Tests for FrmShow, the program editor window, run against a scripted platform that records every
 * message box, file dialog, program start and printer choice. It also supplies queued answers,
 * chosen files, file types and dialog handlers. SetUp writes a CRLF program into a temporary
 * folder and makes it the edited file in the shared state. Ouvre builds the window from that
 * state, so any change to the state must come before it. Each test then triggers menu actions by
 * object name, clicks the numbered buttons or types keys, and checks the text, the bytes on disk,
 * the title and the recorded messages. Scripted answers must be queued before the action that uses
 * them.
 */
#include "editor/ui/FrmShow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "base/ui/Champs.h"
#include "editor/ui/FrmRecherche.h"
#include "editor/ui/ZoneEditeur.h"
#include "modele/EtatPartage.h"
#include "support/Dossier.h"
#include "support/ui/Clavier.h"
#include "support/ui/PlateformeScriptee.h"

namespace quelor {
namespace {

// The program as it sits on disk, with CRLF line ends and one byte outside ASCII in the title
// comment. An untouched load followed by a save must give back exactly these bytes, and its size
// is the byte count the length label shows.
const std::string kProgramme = "%\r\nO0012 (\xC9" "BAUCHE)\r\nN10 G0 X10. Z2.\r\nN20 G1 X10 F.2\r\nM30\r\n";

class Editeur : public ::testing::Test {
 protected:
  // Every test starts on PROG.ISO, not maximised. A test that wants another file or full screen
  // changes etat before calling Ouvre.
  void SetUp() override {
    etat.reglages.PoliceEditeur = "Courier New";
    etat.reglages.EditeurPleinEcran = 0;
    chemin = dossier / "PROG.ISO";
    test::Ecrit(chemin, kProgramme);
    etat.FichierEdite = chemin;
  }

  // The window reads etat when it is constructed. processEvents lets the work queued by show()
  // run, such as loading and maximising, before the caller checks anything.
  std::unique_ptr<FrmShow> Ouvre() {
    auto f = std::make_unique<FrmShow>(ctx);
    f->show();
    QApplication::processEvents();
    return f;
  }

  // ASSERT_NE in a void helper returns only from the helper, so a missing action logs a failure
  // while the test goes on.
  static void Clique(FrmShow& f, const char* action) {
    QAction* a = f.Action(QString::fromLatin1(action));
    ASSERT_NE(a, nullptr) << action;
    a->trigger();
  }

  static QString Texte(const FrmShow& f) { return f.Texte1()->TexteBrut(); }

  // The anchor is placed at debut and the cursor at debut + longueur. A length of 0 therefore
  // clears the selection and leaves the cursor at debut.
  static void Selectionne(FrmShow& f, int debut, int longueur) {
    QTextCursor c = f.Texte1()->textCursor();
    c.setPosition(debut);
    c.setPosition(debut + longueur, QTextCursor::KeepAnchor);
    f.Texte1()->setTextCursor(c);
  }

  // Types at the end of the text.
  static void TapeALaFin(FrmShow& f, const QString& texte) {
    // Typing goes in at the cursor, so the cursor is moved to the end first, after the final line
    // break of the loaded text.
    f.Texte1()->moveCursor(QTextCursor::End);
    test::Tape(f.Texte1(), texte);
  }

  test::DossierTemporaire dossier;
  EtatPartage etat;
  test::PlateformeScriptee plateforme;
  // ctx is initialised from etat and plateforme, so it must stay declared after them, because
  // members are built in declaration order.
  Contexte ctx{etat, plateforme};
  std::string chemin;
};

TEST_F(Editeur, OuvreTapeEtEnregistreOctetPourOctet) {
  auto f = Ouvre();
  EXPECT_EQ(f->objectName(), QStringLiteral("frmShow"));
  EXPECT_EQ(S(f->windowTitle()), chemin);
  EXPECT_FALSE(f->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(S(Texte(*f)), "%\nO0012 (ÉBAUCHE)\nN10 G0 X10. Z2.\nN20 G1 X10 F.2\nM30\n");
  // A line break counts two, as in the file.
  EXPECT_EQ(S(f->LbFileLen()->text()), " " + std::to_string(kProgramme.size()) + " Octets");
  EXPECT_FALSE(f->TexteModifie());
  EXPECT_TRUE(f->Commande(1)->isEnabled());  // the load counts as a change
  EXPECT_FALSE(f->Action(QStringLiteral("Mnu_annuler"))->isEnabled());
  EXPECT_TRUE(plateforme.hote.messages.empty());

  // Opened and saved untouched: the same bytes.
  f->Commande(1)->click();
  EXPECT_EQ(test::Lit(chemin), kProgramme);
  EXPECT_FALSE(f->Commande(1)->isEnabled());

  // Typing: the euro sign is in the code page, the check mark is refused; Tab types a tab.
  TapeALaFin(*f, QStringLiteral("M5 \u20AC\u2713"));
  QTest::keyClick(f->Texte1(), Qt::Key_Tab);
  QTest::keyClick(f->Texte1(), Qt::Key_Return);
  EXPECT_TRUE(f->TexteModifie());
  EXPECT_TRUE(f->Action(QStringLiteral("Mnu_annuler"))->isEnabled());
  // Seven bytes were added: "M5 " is 3, the euro 1, the tab 1 and the Return as CRLF 2. The
  // refused check mark adds nothing.
  EXPECT_EQ(S(f->LbFileLen()->text()), " " + std::to_string(kProgramme.size() + 7) + " Octets");
  f->Commande(1)->click();
  // The euro is written as a single byte, and the typed Return as CRLF.
  EXPECT_EQ(test::Lit(chemin), kProgramme + "M5 \x80\t\r\n");
  EXPECT_FALSE(f->TexteModifie());
  EXPECT_TRUE(plateforme.hote.messages.empty());
}

// What dead keys or an input method compose is typed as a key's character is: refused whole with
// a beep when cp1252 cannot hold it (the text and its file stay as they were), else typed, which
// enables "&Annuler".
TEST_F(Editeur, CaracteresComposes) {
  auto f = Ouvre();
  const QString charge = Texte(*f);
  f->Texte1()->moveCursor(QTextCursor::End);
  test::Compose(f->Texte1(), QStringLiteral("ŵ"), QStringLiteral("^"));
  test::Compose(f->Texte1(), QStringLiteral("ẑ€"));
  // "ẑ€" is refused whole even though the euro alone would fit, so neither composition changed the
  // text or enabled undo.
  EXPECT_EQ(Texte(*f), charge);
  EXPECT_FALSE(f->Action(QStringLiteral("Mnu_annuler"))->isEnabled());
  test::Compose(f->Texte1(), QStringLiteral("ê"), QStringLiteral("^"));
  EXPECT_EQ(Texte(*f), charge + QStringLiteral("ê"));
  EXPECT_TRUE(f->TexteModifie());
  EXPECT_TRUE(f->Action(QStringLiteral("Mnu_annuler"))->isEnabled());
  f->Commande(1)->click();
  // The composed character is written as one byte. The save ends the last line with CRLF although
  // no Return was typed.
  EXPECT_EQ(test::Lit(chemin), kProgramme + "\xEA\r\n");
}

TEST_F(Editeur, OuvertureManqueeEtPleinEcran) {
  // The file does not exist. The error is reported while the window opens, the title still names
  // the file, and the text stays empty.
  etat.FichierEdite = dossier / "ABSENT.ISO";
  etat.reglages.EditeurPleinEcran = 1;
  auto f = Ouvre();
  ASSERT_EQ(plateforme.hote.messages.size(), 1u);
  EXPECT_EQ(plateforme.hote.messages[0].texte, "Erreur lors de l'ouverture du fichier !");
  EXPECT_EQ(plateforme.hote.messages[0].titre, "Erreur");
  EXPECT_EQ(plateforme.hote.messages[0].icone, Icone::Exclamation);
  EXPECT_EQ(S(f->windowTitle()), etat.FichierEdite);
  EXPECT_TRUE(Texte(*f).isEmpty());

  // The second window is built after the full-screen setting was set to 1, and it must open
  // maximised.
  etat.FichierEdite = chemin;
  auto g = Ouvre();
  EXPECT_TRUE(g->windowState() & Qt::WindowMaximized);
}

// Every road of the save question: "&Fermer" and the close box, "&Nouveau", "&Ouvrir".
TEST_F(Editeur, QuestionEnregistrement) {
  // Inside a message, \r is the line break.
  const std::string question = "Fichier PROG.ISO modifié !\rEnregistrer les modifications ?";
  {
    SCOPED_TRACE("Non: fermé sans enregistrer");
    auto f = Ouvre();
    TapeALaFin(*f, QStringLiteral("X"));
    // One No answers the save question. The window closes and the file keeps its original bytes.
    plateforme.hote.reponses = {kRepNon};
    f->Commande(3)->click();
    EXPECT_FALSE(f->isVisible());
    ASSERT_EQ(plateforme.hote.messages.size(), 1u);
    const test::MessageVu& m = plateforme.hote.messages[0];
    EXPECT_EQ(m.texte, question);
    EXPECT_EQ(m.titre, "Avertissement");
    EXPECT_EQ(m.icone, Icone::Information);
    EXPECT_EQ(m.boutons, Boutons::OuiNon);
    // defaut 2 makes the second button of the Oui/Non pair the default.
    EXPECT_EQ(m.defaut, 2);
    EXPECT_EQ(test::Lit(chemin), kProgramme);
  }
  plateforme.hote.messages.clear();
  {
    SCOPED_TRACE("Oui par la case de fermeture: enregistré puis fermé");
    auto f = Ouvre();
    TapeALaFin(*f, QStringLiteral("X"));
    plateforme.hote.reponses = {kRepOui};
    f->close();
    EXPECT_FALSE(f->isVisible());
    // Yes through the close box saves first, with the last line ended by CRLF, and then closes.
    EXPECT_EQ(test::Lit(chemin), kProgramme + "X\r\n");
  }
  plateforme.hote.messages.clear();
  {
    SCOPED_TRACE("Oui mais l'enregistrement échoue: rien n'est fermé ni perdu");
    // The folder does not exist, so both loading and saving fail. The load error is cleared right
    // after opening so that only the messages of each attempt get counted.
    etat.FichierEdite = dossier / "absent/P.ISO";
    auto f = Ouvre();
    plateforme.hote.messages.clear();
    TapeALaFin(*f, QStringLiteral("X"));
    // Each of the four ways asks the save question, gets Yes, and then fails to save. The window
    // must stay open with its modified text, show exactly two messages (the question, then the
    // critical save error), and open no further dialog.
    for (const char* road : {"Mnu_Fermer", "close", "Mnu_Nouveau", "Mnu_Ouvrir"}) {
      SCOPED_TRACE(road);
      plateforme.hote.reponses = {kRepOui};
      plateforme.hote.messages.clear();
      plateforme.hote.dialogues.clear();
      if (std::string(road) == "close") {
        f->close();
      } else {
        Clique(*f, road);
      }
      EXPECT_TRUE(f->isVisible());
      EXPECT_TRUE(f->TexteModifie());
      // The text is just "X" because the failed load left it empty.
      EXPECT_EQ(S(Texte(*f)), "X");
      ASSERT_EQ(plateforme.hote.messages.size(), 2u);
      EXPECT_EQ(plateforme.hote.messages[1].texte, "Erreur lors de la sauvegarde du fichier :" + etat.FichierEdite);
      EXPECT_EQ(plateforme.hote.messages[1].icone, Icone::Critique);
      EXPECT_TRUE(plateforme.hote.dialogues.empty());
    }
  }
}

TEST_F(Editeur, Nouveau) {
  auto f = Ouvre();
  TapeALaFin(*f, QStringLiteral("X"));
  // Not confirmed: the text and its modification stay.
  plateforme.hote.reponses = {kRepNon, kRepNon};
  Clique(*f, "Mnu_Nouveau");
  ASSERT_EQ(plateforme.hote.messages.size(), 2u);
  EXPECT_EQ(plateforme.hote.messages[1].texte, "Nouveau fichier \rConfirmez");
  EXPECT_EQ(plateforme.hote.messages[1].titre, "Avertissement");
  EXPECT_EQ(plateforme.hote.messages[1].icone, Icone::Information);
  EXPECT_EQ(plateforme.hote.messages[1].defaut, 2);
  EXPECT_TRUE(f->TexteModifie());
  EXPECT_TRUE(Texte(*f).endsWith(QLatin1Char('X')));

  // No to saving and Yes to the confirmation clear the text, the undo copy, the title and the
  // saved state. PROG.ISO is never written.
  plateforme.hote.reponses = {kRepNon, kRepOui};
  Clique(*f, "Mnu_Nouveau");
  EXPECT_TRUE(Texte(*f).isEmpty());
  EXPECT_TRUE(f->TexteAnnuler().isEmpty());
  EXPECT_FALSE(f->TexteModifie());
  EXPECT_TRUE(f->windowTitle().isEmpty());
  EXPECT_FALSE(f->Commande(1)->isEnabled());
  EXPECT_FALSE(f->Action(QStringLiteral("Mnu_Enregister"))->isEnabled());
  EXPECT_EQ(test::Lit(chemin), kProgramme);

  // Closing asks nothing; a new text saved goes through "Enregistrer Sous".
  TapeALaFin(*f, QStringLiteral("N1"));
  plateforme.hote.messages.clear();
  // The chosen name ends in .txt, but file type 4 replaces the extension with .CN. A new text has
  // no name, so the Save button goes through the save-as dialog.
  plateforme.hote.fichiers = {dossier / "neuf.txt"};
  plateforme.hote.typesFichier = {4};
  f->Commande(1)->click();
  ASSERT_EQ(plateforme.hote.dialogues.size(), 1u);
  EXPECT_EQ(plateforme.hote.dialogues[0].titre, "Enregistrer Sous...");
  EXPECT_EQ(plateforme.hote.dialogues[0].indexFiltre, 1);
  EXPECT_TRUE(plateforme.hote.dialogues[0].enregistrer);
  EXPECT_EQ(test::Lit(dossier / "neuf.CN"), "N1\r\n");
  EXPECT_EQ(S(f->windowTitle()), dossier / "neuf.CN");
  // The text was just saved, so closing asks nothing.
  f->close();
  EXPECT_TRUE(plateforme.hote.messages.empty());
}

TEST_F(Editeur, OuvrirUnAutreFichier) {
  auto f = Ouvre();
  test::Ecrit(dossier / "autre.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\b N10\\b0\\tab G0\\par N20}");
  // Two files are queued: the missing one for this Ouvrir, and the RTF for the next one.
  plateforme.hote.fichiers = {dossier / "absent.iso", dossier / "autre.rtf"};
  // A file that cannot be read: name and text stay.
  Clique(*f, "Mnu_Ouvrir");
  ASSERT_EQ(plateforme.hote.dialogues.size(), 1u);
  const DialogueFichier& d = plateforme.hote.dialogues[0];
  EXPECT_EQ(d.titre, "Ouvrir un fichier texte");
  // The open dialog starts with an empty name and the first filter.
  EXPECT_EQ(d.nomFichier, "");
  EXPECT_EQ(d.filtre,
            "Fichiers ISO (*.iso)|*.iso|Fichiers texte  (*.TXT)|*.TXT|Fichier RTF (*.RTF)|*.rtf|Tous les fichiers  "
            "(*.*)|*.*");
  EXPECT_EQ(d.indexFiltre, 1);
  EXPECT_EQ(S(f->windowTitle()), chemin);
  EXPECT_TRUE(Texte(*f).startsWith(QStringLiteral("%\nO0012")));

  // Rich text comes in as text; the undo copy is the new file's text.
  TapeALaFin(*f, QStringLiteral("Z"));
  // The typed "Z" triggers the save question first. No discards it, which is why PROG.ISO is
  // unchanged below.
  plateforme.hote.reponses = {kRepNon};
  Clique(*f, "Mnu_Ouvrir");
  EXPECT_EQ(S(f->windowTitle()), dossier / "autre.rtf");
  EXPECT_EQ(S(Texte(*f)), "N10\tG0\nN20");
  EXPECT_EQ(S(f->TexteAnnuler()), "N10\tG0\nN20");
  EXPECT_FALSE(f->TexteModifie());
  EXPECT_FALSE(f->Commande(1)->isEnabled());
  EXPECT_TRUE(f->Action(QStringLiteral("Mnu_Enregister"))->isEnabled());
  EXPECT_EQ(test::Lit(chemin), kProgramme);

  // Saved in place as rich text, and read back the same.
  TapeALaFin(*f, QStringLiteral("\u00E9"));
  Clique(*f, "Mnu_Enregister");
  const std::string rtf = test::Lit(dossier / "autre.rtf");
  // rfind with position 0 checks for a prefix: the file must start with the RTF header.
  EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
  // Saving in place keeps the RTF form. The tab becomes \tab, the paragraph break \par followed by
  // CRLF, and the typed é an RTF hex escape.
  EXPECT_NE(rtf.find("N10\\tab G0\\par\r\nN20\\'e9"), std::string::npos);
}

TEST_F(Editeur, EnregistrerSousSelonLeType) {
  struct Cas {
    const char* choisi;
    int type;
    const char* ecrit;
    std::string octets;
  };
  // Each case saves this two-line text under a chosen name and file type. The type fixes the
  // extension written and the line ends. Type 6 is the only one whose last line gets no CRLF.
  const std::string texte = "N1\nN2";
  const Cas cas[] = {
      {"essai.cn", 4, "essai.CN", "N1\r\nN2\r\n"},
      {"essai.txt", 1, "essai.ISO", "N1\r\nN2\r\n"},
      {"PROG2", 2, "PROG2.RUB", "N1\r\nN2\r\n"},
      {"brut.txt", 6, "brut.TXT", "N1\r\nN2"},
      {"ligne.txt", 7, "ligne.TXT", "N1\r\nN2\r\n"},
  };
  auto f = Ouvre();
  f->Texte1()->setPlainText(Q(texte));
  // The save-as dialog opens on the filter used by the previous save, starting at 1.
  int typePrecedent = 1;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.choisi);
    plateforme.hote.dialogues.clear();
    plateforme.hote.fichiers = {dossier / c.choisi};
    plateforme.hote.typesFichier = {c.type};
    Clique(*f, "Mnu_EnregSous");
    ASSERT_EQ(plateforme.hote.dialogues.size(), 1u);
    EXPECT_EQ(plateforme.hote.dialogues[0].indexFiltre, typePrecedent);
    EXPECT_EQ(plateforme.hote.dialogues[0].filtre,
              "Fichiers ISO|*.iso|Fichier RUB|*.rub|Fichier CNC|*.cnc|Fichier CN|*.cn|Fichier Format RTF "
              "(*.RTF)|*.rtf|Texte ASCII formaté   (*.TXT)|*.txt|Texte ASCII non formaté (*.TXT)|*.TXT");
    EXPECT_EQ(test::Lit(dossier / c.ecrit), c.octets);
    EXPECT_EQ(S(f->windowTitle()), dossier / c.ecrit);
    EXPECT_FALSE(f->TexteModifie());
    typePrecedent = c.type;
  }
  EXPECT_TRUE(plateforme.hote.messages.empty());

  // Another name than the one chosen, that exists: asked about; No writes nothing.
  test::Ecrit(dossier / "a.ISO", "ancien");
  plateforme.hote.fichiers = {dossier / "a.txt"};
  plateforme.hote.typesFichier = {1};
  plateforme.hote.reponses = {kRepNon};
  Clique(*f, "Mnu_EnregSous");
  ASSERT_EQ(plateforme.hote.messages.size(), 1u);
  EXPECT_EQ(plateforme.hote.messages[0].texte, "a.ISO existe déjà.\rVoulez-vous le remplacer ?");
  EXPECT_EQ(plateforme.hote.messages[0].defaut, 2);
  EXPECT_EQ(test::Lit(dossier / "a.ISO"), "ancien");
  EXPECT_EQ(S(f->windowTitle()), dossier / "ligne.TXT");
  plateforme.hote.fichiers = {dossier / "a.txt"};
  plateforme.hote.typesFichier = {1};
  plateforme.hote.reponses = {kRepOui};
  Clique(*f, "Mnu_EnregSous");
  EXPECT_EQ(test::Lit(dossier / "a.ISO"), "N1\r\nN2\r\n");
  // Yes overwrites a.ISO, and the name that was chosen is never created.
  EXPECT_FALSE(std::filesystem::exists(dossier / "a.txt"));

  // Cancelled: nothing changes.
  TapeALaFin(*f, QStringLiteral("3"));
  Clique(*f, "Mnu_EnregSous");
  EXPECT_TRUE(f->TexteModifie());
  EXPECT_EQ(S(f->windowTitle()), dossier / "a.ISO");
}

TEST_F(Editeur, PressePapierAnnulerEtCasse) {
  auto f = Ouvre();
  QClipboard* pp = QGuiApplication::clipboard();
  // The clipboard is filled beforehand, so an unchanged value proves the empty copy wrote nothing.
  pp->setText(QStringLiteral("avant"));
  // A copy with nothing selected leaves the clipboard, yet marks the text as typed.
  Clique(*f, "Mnu_Copier");
  EXPECT_EQ(pp->text(), QStringLiteral("avant"));
  EXPECT_TRUE(f->TexteModifie());
  EXPECT_TRUE(f->Action(QStringLiteral("Mnu_annuler"))->isEnabled());

  // Copied as rich text, pasted back as text.
  Selectionne(*f, 2, 5);  // "O0012"
  Clique(*f, "Mnu_Copier");
  EXPECT_TRUE(pp->text().startsWith(QStringLiteral("{\\rtf1")));
  f->Texte1()->moveCursor(QTextCursor::End);
  Clique(*f, "Mnu_Coller");
  EXPECT_TRUE(Texte(*f).endsWith(QStringLiteral("M30\nO0012")));
  // Pasted text loses what the code page cannot hold.
  pp->setText(QStringLiteral("a\u4E00b\r\nc"));
  Clique(*f, "Mnu_Coller");
  EXPECT_TRUE(Texte(*f).endsWith(QStringLiteral("O0012ab\nc")));

  // The edit menu follows the clipboard and the selection.
  Selectionne(*f, 0, 0);
  // Emitting aboutToShow runs the menu's refresh without opening it. Paste follows the clipboard
  // and Cut follows the selection.
  emit f->Menu(QStringLiteral("Mnu_Edit"))->aboutToShow();
  EXPECT_TRUE(f->Action(QStringLiteral("Mnu_Coller"))->isEnabled());
  EXPECT_FALSE(f->Action(QStringLiteral("Mnu_Couper"))->isEnabled());
  Clique(*f, "Mnu_VidePresPap");
  EXPECT_TRUE(pp->text().isEmpty());
  EXPECT_FALSE(f->Action(QStringLiteral("Mnu_Coller"))->isEnabled());

  // Case: the selection only, else the whole text.
  Selectionne(*f, 9, 7);  // "ÉBAUCHE"
  Clique(*f, "Mnu_TextMIN");
  EXPECT_TRUE(Texte(*f).startsWith(QStringLiteral("%\nO0012 (ébauche)\nN10")));
  Selectionne(*f, 0, 0);
  Clique(*f, "Mnu_TextMIN");
  EXPECT_TRUE(Texte(*f).startsWith(QStringLiteral("%\no0012 (ébauche)\nn10 g0")));
  // This copy is what MAJ takes as its undo copy, so undo must bring it back.
  const QString avantMaj = Texte(*f);
  Clique(*f, "Mnu_TextMAJ");
  EXPECT_TRUE(Texte(*f).endsWith(QStringLiteral("M30\nO0012AB\nC")));

  // "&Annuler" puts back the copy the last edit command took.
  TapeALaFin(*f, QStringLiteral("Q"));
  Clique(*f, "Mnu_annuler");
  EXPECT_EQ(Texte(*f), avantMaj);
  EXPECT_FALSE(f->Action(QStringLiteral("Mnu_annuler"))->isEnabled());
  EXPECT_TRUE(f->TexteModifie());
}

TEST_F(Editeur, AnnulerSansCommandeRendLeTexteCharge) {
  auto f = Ouvre();
  // With no edit command run yet, the undo copy is the loaded text, so the "X" typed over "%" is
  // undone too.
  Selectionne(*f, 0, 1);
  test::Tape(f->Texte1(), QStringLiteral("X"));
  Clique(*f, "Mnu_annuler");
  EXPECT_EQ(S(Texte(*f)), "%\nO0012 (ÉBAUCHE)\nN10 G0 X10. Z2.\nN20 G1 X10 F.2\nM30\n");
}

TEST_F(Editeur, InsererUnFichierEtDates) {
  auto f = Ouvre();
  test::Ecrit(dossier / "bloc.txt", "G28 U0\r\nT0101\r\n");
  // The "%" is selected, so the inserted block replaces it. What follows it becomes "\nO0012",
  // which gives the blank line in the expected text.
  Selectionne(*f, 0, 1);
  plateforme.hote.fichiers = {dossier / "bloc.txt"};
  Clique(*f, "Mnu_InserFichier");
  ASSERT_EQ(plateforme.hote.dialogues.size(), 1u);
  EXPECT_EQ(plateforme.hote.dialogues[0].titre, "Insérer un fichier");
  EXPECT_EQ(plateforme.hote.dialogues[0].filtre, "");
  EXPECT_TRUE(Texte(*f).startsWith(QStringLiteral("G28 U0\nT0101\n\nO0012")));
  EXPECT_TRUE(f->TexteModifie());
  EXPECT_TRUE(f->Commande(1)->isEnabled());
  EXPECT_TRUE(f->Action(QStringLiteral("Mnu_annuler"))->isEnabled());

  // The date items show what each would write.
  const QDateTime moment(QDate(2024, 3, 5), QTime(7, 8, 9));
  EXPECT_EQ(FrmShow::TexteDate(3, moment), QStringLiteral("07:08:09"));
  EXPECT_TRUE(FrmShow::TexteDate(5, moment).startsWith(QStringLiteral("5.")));
  EXPECT_TRUE(FrmShow::TexteDate(5, moment).endsWith(QStringLiteral(" 2024")));
  emit f->Menu(QStringLiteral("Mnu_DateHeure"))->aboutToShow();
  // After the refresh, the item shows what it would insert instead of its plain name.
  EXPECT_NE(f->Action(QStringLiteral("Mnu_Date2"))->text(), QStringLiteral("Date2"));
  f->Texte1()->moveCursor(QTextCursor::End);
  Clique(*f, "Mnu_Date3");
  EXPECT_TRUE(Texte(*f).contains(QRegularExpression(QStringLiteral("M30\n\\d\\d:\\d\\d:\\d\\d$"))));
}

TEST_F(Editeur, MenusBoutonDroitEtTouches) {
  auto f = Ouvre();
  EXPECT_EQ(f->Action(QStringLiteral("Mnu_Cherche"))->shortcut(), QKeySequence(Qt::Key_F2));
  EXPECT_EQ(f->Action(QStringLiteral("Mnu_Remplacer"))->shortcut(), QKeySequence(Qt::Key_F3));
  for (const char* b : {"Command1", "Command2", "Command3"}) {
    auto* bouton = f->findChild<QPushButton*>(QString::fromLatin1(b));
    // None of the three buttons is default or autoDefault.
    EXPECT_FALSE(bouton->autoDefault()) << b;
    EXPECT_FALSE(bouton->isDefault()) << b;
  }
  // The right button opens the edit menu at the pointer.
  QString ouvert;
  // The check must run while the context menu is open, because emit returns only after the menu
  // has closed. It is therefore queued first; it records the open popup's name and closes it.
  QTimer::singleShot(0, [&ouvert] {
    if (QWidget* menu = QApplication::activePopupWidget()) {
      ouvert = menu->objectName();
      menu->close();
    }
  });
  emit f->Texte1()->customContextMenuRequested(QPoint(5, 5));
  EXPECT_EQ(ouvert, QStringLiteral("Mnu_Edit"));
}

TEST_F(Editeur, CaracteresSpeciaux) {
  // PATH is saved here and restored after the second click.
  const char* ancien = std::getenv("PATH");
  const std::string garde = ancien ? ancien : "";
  auto f = Ouvre();
  // With PATH reduced to the empty temporary folder, the character table program cannot be found,
  // and a critical error is reported.
  setenv("PATH", dossier.Chemin().c_str(), 1);
  Clique(*f, "Mnu_CaracSpeciaux");
  ASSERT_EQ(plateforme.hote.messages.size(), 1u);
  EXPECT_EQ(plateforme.hote.messages[0].texte, "Table des caractères non trouvée !");
  EXPECT_EQ(plateforme.hote.messages[0].icone, Icone::Critique);
  EXPECT_EQ(plateforme.hote.messages[0].titre, "Erreur");

  const std::string table = dossier / "kcharselect";
  // An executable script with the searched name is put on PATH. The second click must find it,
  // start it with no arguments and show no new message.
  test::Ecrit(table, "#!/bin/sh\n");
  std::filesystem::permissions(table, std::filesystem::perms::owner_all);
  Clique(*f, "Mnu_CaracSpeciaux");
  setenv("PATH", garde.c_str(), 1);
  ASSERT_EQ(plateforme.demarrages.size(), 1u);
  EXPECT_EQ(S(plateforme.demarrages[0].programme), table);
  EXPECT_TRUE(plateforme.demarrages[0].arguments.isEmpty());
  EXPECT_EQ(plateforme.hote.messages.size(), 1u);
}

// The find and replace dialogs as the user fills them.
TEST_F(Editeur, ChercherEtRemplacerParLesDialogues) {
  auto f = Ouvre();
  f->Texte1()->setPlainText(QStringLiteral("X1X1\nx1"));
  Selectionne(*f, 0, 2);
  // The handler runs when the platform shows the next dialog. The replace dialog opens filled with
  // the selection, "X1", and with its options unticked.
  plateforme.dialogues.push_back([](QDialog& d) {
    auto& r = static_cast<FrmRecherche&>(d);
    EXPECT_EQ(d.objectName(), QStringLiteral("frmReplace"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Remplacer"));
    // Filled from the selection, options unticked.
    EXPECT_EQ(r.Texte1()->text(), QStringLiteral("X1"));
    EXPECT_TRUE(r.Texte2()->text().isEmpty());
    EXPECT_FALSE(r.ChMajMin()->isChecked());
    EXPECT_FALSE(r.ChMot()->isChecked());
    EXPECT_EQ(r.Bouton(1)->text(), QStringLiteral("Remplacer tout"));
    test::Tape(r.Texte2(), QStringLiteral("X2"));
    r.ChMajMin()->setChecked(true);
    r.Bouton(1)->click();
  });
  Clique(*f, "Mnu_Remplacer");
  // With case matching ticked, only the two uppercase "X1" are replaced, and "x1" stays.
  EXPECT_EQ(Texte(*f), QStringLiteral("X2X2\nx1"));
  ASSERT_EQ(plateforme.hote.Textes().size(), 1u);
  EXPECT_TRUE(plateforme.hote.Textes()[0].ends_with("trouvée 2 fois et remplacée  2 fois."));
  // The undo copy is the text from before the replace.
  EXPECT_EQ(S(f->TexteAnnuler()), "X1X1\nx1");
  EXPECT_TRUE(f->Action(QStringLiteral("Mnu_annuler"))->isEnabled());
  EXPECT_TRUE(f->TexteModifie());

  // The find: the close box counts as "&Annuler"; then "&OK" finds in the text as it stands.
  plateforme.hote.messages.clear();
  Selectionne(*f, 0, 0);
  // This handler types but clicks nothing, so the dialog closes as cancelled and nothing is
  // searched or reported.
  plateforme.dialogues.push_back([](QDialog& d) {
    EXPECT_EQ(d.objectName(), QStringLiteral("frmFindTexte"));
    auto& r = static_cast<FrmRecherche&>(d);
    EXPECT_TRUE(r.Texte1()->text().isEmpty());
    test::Tape(r.Texte1(), QStringLiteral("x1"));
  });
  Clique(*f, "Mnu_Cherche");
  EXPECT_TRUE(plateforme.hote.messages.empty());
  plateforme.dialogues.push_back([](QDialog& d) {
    auto& r = static_cast<FrmRecherche&>(d);
    test::Tape(r.Texte1(), QStringLiteral("x1"));
    r.Bouton(0)->click();
  });
  // No answers "Poursuivre la recherche ?" and ends the search, leaving the match selected.
  plateforme.hote.reponses = {kRepNon};
  Clique(*f, "Mnu_Cherche");
  EXPECT_EQ(plateforme.hote.Textes(),
            (std::vector<std::string>{"La chaîne a été trouvée en position 7. Poursuivre la recherche ?"}));
  EXPECT_EQ(f->Texte1()->TexteSelectionne(), QStringLiteral("x1"));
}

// The dialog's page count for the text printed; copies into one file follow each other.
int Pages(const std::string& chemin) {
  // Reading the bytes as Latin-1 gives one character per byte, so the binary parts of the PDF
  // cannot break the search.
  const QString pdf = QString::fromLatin1(QByteArray::fromStdString(test::Lit(chemin)));
  if (!pdf.startsWith(QStringLiteral("%PDF"))) return -1;
  // Page objects are "/Type /Page" followed by anything but "s", which leaves out the "/Pages"
  // tree node.
  return static_cast<int>(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

TEST_F(Editeur, ImpressionDansUnFichierPDF) {
  auto f = Ouvre();
  QString long_;
  // 200 lines, so the whole text needs more than two pages.
  for (int i = 1; i <= 200; ++i) long_ += QStringLiteral("N%1 G1 X10 Z-%1\n").arg(i * 10);
  f->Texte1()->setPlainText(long_);
  const std::string pdf = dossier / "texte.pdf";

  // Cancelled: nothing printed.
  Clique(*f, "Mnu_Imprimer");
  // The print dialog was shown once, and without an output file nothing is written.
  EXPECT_EQ(plateforme.choixImprimante, 1);
  EXPECT_FALSE(std::filesystem::exists(pdf));

  plateforme.fichierImpression = QString::fromStdString(pdf);
  f->Commande(2)->click();
  const int tout = Pages(pdf);
  EXPECT_GT(tout, 2);

  // The selection only, two copies.
  Selectionne(*f, 0, 20);
  plateforme.copiesImpression = 2;
  f->Commande(2)->click();
  EXPECT_EQ(Pages(pdf), 2);
  EXPECT_TRUE(f->Texte1()->textCursor().hasSelection());
  // The range put back on "all": the whole text, and the selection cleared.
  plateforme.selectionImpression = false;
  plateforme.copiesImpression = 1;
  f->Commande(2)->click();
  EXPECT_EQ(Pages(pdf), tout);
  EXPECT_FALSE(f->Texte1()->textCursor().hasSelection());
  // The copy count is back to 1 on the shared printer, so a previous print's copies do not carry
  // over.
  EXPECT_EQ(plateforme.Imprimante().copyCount(), 1);

  const int choix = plateforme.choixImprimante;
  Clique(*f, "Mnu_ConfigIMP");
  // The printer setup item opens the printer choice once more, with no message.
  EXPECT_EQ(plateforme.choixImprimante, choix + 1);
  EXPECT_TRUE(plateforme.hote.messages.empty());
}

TEST_F(Editeur, OrientationDeLImprimante) {
  auto f = Ouvre();
  QPrinter& imprimante = plateforme.Imprimante();
  QAction* portrait = f->Action(QStringLiteral("Mnu_ImpPort"));
  QAction* paysage = f->Action(QStringLiteral("Mnu_ImpPays"));
  // Only a native output format counts as a printer. Without one, the landscape item changes
  // nothing, ticks nothing and says nothing.
  const bool sansImprimante = imprimante.outputFormat() != QPrinter::NativeFormat;
  if (sansImprimante) {
    // No printer: nothing changes, nothing ticked, nothing said.
    Clique(*f, "Mnu_ImpPays");
    EXPECT_EQ(imprimante.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_FALSE(portrait->isChecked());
    EXPECT_FALSE(paysage->isChecked());
    EXPECT_TRUE(plateforme.hote.messages.empty());
  }
  // PDF output gives a printer to act on. Long-side duplex is set so the check can show that
  // landscape turns duplex off.
  imprimante.setOutputFormat(QPrinter::PdfFormat);
  imprimante.setOutputFileName(QString::fromStdString(dossier / "o.pdf"));
  imprimante.setDuplex(QPrinter::DuplexLongSide);
  Clique(*f, "Mnu_ImpPays");
  EXPECT_EQ(imprimante.pageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_EQ(imprimante.duplex(), QPrinter::DuplexNone);
  EXPECT_TRUE(paysage->isChecked());
  EXPECT_FALSE(portrait->isChecked());
  Clique(*f, "Mnu_ImpPort");
  EXPECT_EQ(imprimante.pageLayout().orientation(), QPageLayout::Portrait);
  EXPECT_TRUE(portrait->isChecked());
  EXPECT_FALSE(paysage->isChecked());
  // Opening the file menu reads the printer again.
  imprimante.setPageOrientation(QPageLayout::Landscape);
  emit f->Menu(QStringLiteral("Mnu_Fichier"))->aboutToShow();
  EXPECT_TRUE(paysage->isChecked());
}

// A selection longer than what may be typed in the search box is shown whole; typing cannot
// lengthen it.
TEST(Recherche, SelectionLongueEntiere) {
  // 300 characters, longer than the search box lets the user type.
  const QString selection(300, QLatin1Char('G'));
  FrmRecherche dialogue(nullptr, false, selection);
  EXPECT_EQ(dialogue.Texte1()->text(), selection);
  dialogue.Texte1()->setFocus();
  // After End, the typed "X" is refused, so the preset text stays exactly as given.
  QTest::keyClick(dialogue.Texte1(), Qt::Key_End);
  QTest::keyClicks(dialogue.Texte1(), "X");
  EXPECT_EQ(dialogue.Texte1()->text(), selection);
}

}  // namespace
}  // namespace quelor

/*
 * Exercises the file utility opened by mnu_sauver on a scratch project: listing by pattern,
 * copying into a folder where one file already exists, deleting, previewing a picture, making and
 * removing folders, and editing a file. The fixture seeds the project with three small files, a
 * SAUVE folder holding an older CYCLE1.DEF, and a 40 by 20 bitmap, then marks the project as
 * loaded. The helpers select list entries, open folders by double-click and read list texts.
 * Nested Puis scripts answer the questions in the order they appear.
 */
#include "utilities/ui/FrmCopy.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QListWidget>

#include "base/ui/Champs.h"
#include "utilities/ui/Appui.h"

namespace quelor {
namespace {

using test::Appuie;
using test::Etiquette;
using test::W;

class UtilitaireFichiers : public test::Utilitaires {
 protected:
  void SetUp() override {
    Utilitaires::SetUp();
    projet = dossier / "donnees/PIECE";
    // Each file holds its own name, so a copied file can be told from the older one by its
    // content.
    for (const char* nom : {"PIECE.QLR", "CYCLE1.DEF", "CYCLE2.DEF"}) test::Ecrit(projet + "/" + nom, nom);
    std::filesystem::create_directories(projet + "/SAUVE");
    // This older CYCLE1.DEF in SAUVE is what makes the copy ask about replacing.
    test::Ecrit(projet + "/SAUVE/CYCLE1.DEF", "ancien");
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(QString::fromStdString(projet + "/Image1.bmp"), "BMP");
    etat.projet.RepProjet = projet + "/";
    etat.projet.ProjetEnMemoire = 1;
  }
  static void Selectionne(QDialog& d, const QStringList& noms) {
    auto* liste = W<QListWidget>(d, "Fichier1");
    liste->clearSelection();
    for (const QString& n : noms) {
      // Only the first exact match is taken, and each item is added to the selection without
      // clearing the others.
      QListWidgetItem* e = liste->findItems(n, Qt::MatchExactly).value(0);
      ASSERT_NE(e, nullptr) << n.toStdString();
      liste->setCurrentItem(e, QItemSelectionModel::Select);
    }
  }
  static void Ouvre(QDialog& d, const char* liste, const QString& dossier) {
    auto* l = W<QListWidget>(d, liste);
    // Folders are matched by the end of their text, so the last name is enough whatever else the
    // entry shows.
    QListWidgetItem* e = l->findItems(dossier, Qt::MatchEndsWith).value(0);
    ASSERT_NE(e, nullptr) << dossier.toStdString();
    emit l->itemDoubleClicked(e);
  }
  static QStringList Noms(QDialog& d, const char* liste) {
    QStringList noms;
    auto* l = W<QListWidget>(d, liste);
    for (int i = 0; i < l->count(); ++i) noms << l->item(i)->text();
    return noms;
  }
  std::string projet;
};

// Three files, the second already in the target folder: replaced or skipped as answered, the
// counters as the utility shows them.
TEST_F(UtilitaireFichiers, CopieScriptee) {
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Utilitaire");
    EXPECT_EQ(W<ChampTexte>(d, "Text1")->text(), "*.*");
    EXPECT_EQ(Noms(d, "Fichier1"), (QStringList{"CYCLE1.DEF", "CYCLE2.DEF", "Image1.bmp", "PIECE.QLR"}));
    EXPECT_FALSE(W<QListWidget>(d, "Fichier2")->isEnabled());
    // Opening SAUVE in the target pane enables its file list, which shows the old CYCLE1.DEF.
    Ouvre(d, "Repertoire2", QStringLiteral("SAUVE"));
    EXPECT_EQ(Noms(d, "Fichier2"), QStringList{"CYCLE1.DEF"});
    Selectionne(d, {"CYCLE1.DEF", "CYCLE2.DEF", "PIECE.QLR"});
    EXPECT_EQ(Etiquette(d, "etiSelection"), "3");
    // The question for CYCLE1.DEF is answered with Command3. The other two files are still copied
    // and the old CYCLE1.DEF keeps its content, as checked after closing.
    Puis([&](QDialog& question) {
      EXPECT_EQ(question.windowTitle(), "Copie de fichiers");
      // The question's line break shows as one.
      EXPECT_EQ(Etiquette(question, "Label1"), "Le fichier destination  CYCLE1.DEF existe\nLe remplacer ?   Confirmez ?");
      EXPECT_EQ(W<QPushButton>(question, "Command2")->text(), "&Tout remplacer");
      Appuie(question, "Command3");
    });
    Appuie(d, "btcCopy");
    // Because one file was left out, the copy is reported as not fully done.
    EXPECT_EQ(plateforme.hote.Textes(), std::vector<std::string>{"Les fichiers n'ont pas pu être copiés correctement !"});
    EXPECT_EQ(Noms(d, "Fichier2"), (QStringList{"CYCLE1.DEF", "CYCLE2.DEF", "PIECE.QLR"}));
    // The entries stay selected, the counter reads 0: a second copy is refused.
    EXPECT_EQ(Etiquette(d, "etiSelection"), "0");
    EXPECT_EQ(Etiquette(d, "etiCopies"), "0");
    Appuie(d, "btcCopy");
    EXPECT_EQ(plateforme.hote.Textes().back(), "Veuillez sélectionner les  fichiers à copier !");
    // The close box of the question cancels.
    Selectionne(d, {"CYCLE1.DEF"});
    Appuie(d, "btcCopy");
    EXPECT_EQ(plateforme.hote.Textes().back(), "Opération annulée");
    Appuie(d, "btcCancel");
  });
  Fenetre().ExecuteCommande(QStringLiteral("mnu_sauver"));
  // Two vbcopym questions are shown, one for each copy that met an existing file; the refused copy
  // asked nothing.
  EXPECT_EQ(plateforme.dialoguesVus, (std::vector<QString>{"frmCopy", "vbcopym", "vbcopym"}));
  EXPECT_EQ(test::Lit(projet + "/SAUVE/CYCLE1.DEF"), "ancien");
  EXPECT_EQ(test::Lit(projet + "/SAUVE/PIECE.QLR"), "PIECE.QLR");
  EXPECT_EQ(plateforme.hote.statuts.front(), "Sauvegarde / Restauration d'un projet");
  EXPECT_EQ(plateforme.hote.statuts.back(), kTexteRepos);
}

TEST_F(UtilitaireFichiers, SuppressionFiltreApercuEtDossiers) {
  Puis([&](QDialog& d) {
    // A bad pattern is refused and "*.*" comes back.
    test::Tape(W<ChampTexte>(d, "Text1"), QStringLiteral("/"));
    EXPECT_EQ(plateforme.hote.Textes(), std::vector<std::string>{"Filtre incorrect !"});
    EXPECT_EQ(W<ChampTexte>(d, "Text1")->text(), "*.*");
    // It comes back selected: what is typed next replaces it.
    test::Tape(W<ChampTexte>(d, "Text1"), QStringLiteral("*.def"));
    EXPECT_EQ(W<ChampTexte>(d, "Text1")->text(), "*.def");
    // The pattern *.def lists the upper-case DEF files, so the matching ignores case.
    EXPECT_EQ(Noms(d, "Fichier1"), (QStringList{"CYCLE1.DEF", "CYCLE2.DEF"}));
    W<ChampTexte>(d, "Text1")->setText(QStringLiteral("*.*"));

    // A picture is previewed; a double click puts it on the clipboard.
    Selectionne(d, {"Image1.bmp"});
    EXPECT_FALSE(W<QLabel>(d, "Image1")->isHidden());
    EXPECT_FALSE(W<QPushButton>(d, "Command3")->isHidden());
    QTest::mouseDClick(W<QLabel>(d, "Image1"), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(40, 20));
    // Command3 opens the picture in a PlEcr view, which one click closes.
    Puis([&](QDialog& vue) {
      EXPECT_EQ(vue.objectName(), "PlEcr");
      QTest::mouseClick(&vue, Qt::LeftButton);
    });
    Appuie(d, "Command3");
    Selectionne(d, {"CYCLE2.DEF"});
    // Selecting a file that is not a picture hides the preview.
    EXPECT_TRUE(W<QLabel>(d, "Image1")->isHidden());

    Puis([&](QDialog& question) {
      EXPECT_EQ(question.windowTitle(), "Suppression de fichiers");
      EXPECT_EQ(W<QPushButton>(question, "Command1")->text(), "&Supprimer");
      EXPECT_EQ(Etiquette(question, "Label1"), QString::fromStdString("Supprimer le fichier \n" + projet + "/CYCLE2.DEF ?"));
      Appuie(question, "Command1");
    });
    Appuie(d, "Command1");
    EXPECT_EQ(plateforme.hote.Textes().back(), "Les fichiers ont été supprimés !");
    EXPECT_FALSE(Noms(d, "Fichier1").contains(QStringLiteral("CYCLE2.DEF")));

    // A folder in the target pane, then removed: the pane goes back to its parent.
    plateforme.hote.saisies = {"ARCHIVE"};
    Appuie(d, "Commande1");
    Ouvre(d, "Repertoire2", QStringLiteral("ARCHIVE"));
    Appuie(d, "Command4");
    EXPECT_FALSE(std::filesystem::exists(projet + "/ARCHIVE"));
    // After the open folder is removed, the target pane's current entry holds the project path in
    // UserRole, without a trailing slash.
    EXPECT_EQ(W<QListWidget>(d, "Repertoire2")->currentItem()->data(Qt::UserRole).toString(),
              QString::fromStdString(projet));

    // "&Modifier texte" opens the file in the first text editor found.
    Selectionne(d, {"PIECE.QLR"});
    Appuie(d, "Command5");
    ASSERT_EQ(plateforme.demarrages.size(), 1u);
    // The editor gets the full file path as its only argument, and the selection counter drops to
    // 0.
    EXPECT_EQ(plateforme.demarrages[0].arguments, QStringList{QString::fromStdString(projet + "/PIECE.QLR")});
    EXPECT_EQ(Etiquette(d, "etiSelection"), "0");
    Appuie(d, "Command5");
    // With the counter at 0, a second edit is refused.
    EXPECT_EQ(plateforme.hote.Textes().back(), "Pas de fichier sélectionné !");
    plateforme.demarrageReussi = false;
    Selectionne(d, {"PIECE.QLR"});
    Appuie(d, "Command5");
    // A failed start gives the editor-not-found message.
    EXPECT_EQ(plateforme.hote.Textes().back(), "Editeur de texte non trouvé !");
  });
  Fenetre().ExecuteCommande(QStringLiteral("mnu_sauver"));
  // The deletion confirmed in the script has reached the disk.
  EXPECT_FALSE(std::filesystem::exists(projet + "/CYCLE2.DEF"));
}

}  // namespace
}  // namespace quelor

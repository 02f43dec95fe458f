// The standard boxes and dialogs that Qt draws speak French, as the rest of the program.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QTreeView>

#include "app/ui/Plateforme.h"

namespace quelor {
namespace {

// Runs `regarde` on the modal window that the next call opens, then closes it.
void AuProchainDialogue(std::function<void(QDialog&)> regarde) {
  // A zero-delay single shot runs once the event loop turns, which is inside the modal loop of the
  // next call. By then activeModalWidget is that dialog.
  QTimer::singleShot(0, [regarde = std::move(regarde)] {
    auto* dialogue = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // If the active modal widget is not a QDialog, regarde is never called, and the checks it
    // would fill stay empty and fail.
    if (!dialogue) return;
    regarde(*dialogue);
    // The dialog is rejected only if regarde left it open. In the message-box test the click on No
    // has already closed it.
    if (dialogue->isVisible()) dialogue->reject();
  });
}

TEST(DialoguesStandard, BoutonsDesBoitesEnFrancais) {
  Plateforme plateforme;
  QStringList textes;
  AuProchainDialogue([&](QDialog& d) {
    // A dynamic_cast to a reference throws std::bad_cast if the modal window is not a QMessageBox.
    auto& boite = dynamic_cast<QMessageBox&>(d);
    // The & mnemonic markers are stripped, so "&Oui" is compared as "Oui".
    for (QAbstractButton* b : boite.buttons()) textes << b->text().remove(QLatin1Char('&'));
    // Clicking No ends the box, and Message must then return kRepNon.
    boite.button(QMessageBox::No)->click();
  });
  EXPECT_EQ(plateforme.Message("Enregistrer ?", "Fin", Icone::Question, Boutons::OuiNonAnnuler, 2), kRepNon);
  // Sorting makes the check independent of the order buttons() returns.
  textes.sort();
  EXPECT_EQ(textes, (QStringList{"Annuler", "Non", "Oui"}));
}

TEST(DialoguesStandard, DialogueFichierEnFrancaisEtColonnesLisibles) {
  Plateforme plateforme;
  QStringList libelles;
  std::vector<std::pair<QString, int>> colonnes;  // heading, width short of its text (0 when none)
  AuProchainDialogue([&](QDialog& d) {
    for (const char* nom : {"lookInLabel", "fileNameLabel"})
      if (auto* l = d.findChild<QLabel*>(QLatin1String(nom))) libelles << l->text().remove(QLatin1Char('&'));
    auto* vue = d.findChild<QTreeView*>();
    // ASSERT inside the lambda only returns from the lambda. The dialog is still rejected, and the
    // size check on colonnes then fails.
    ASSERT_NE(vue, nullptr);
    QHeaderView* entete = vue->header();
    for (int i = 0; i < entete->count(); ++i)
      colonnes.emplace_back(entete->model()->headerData(i, Qt::Horizontal).toString(),
                            std::max(0, entete->sectionSizeHint(i) - entete->sectionSize(i)));
  });
  DialogueFichier d;
  d.titre = "Ouvrir un fichier .DXF";
  d.filtre = "Fichiers (*.DXF)|*.DXF";
  // The dialog is rejected without a choice, so ChoixFichier returns an empty string.
  EXPECT_EQ(plateforme.ChoixFichier(d), "");
  EXPECT_EQ(libelles.join(QLatin1Char('|')).toStdString(), "Voir dans :|Nom de fichier :");
  ASSERT_EQ(colonnes.size(), 4u);
  EXPECT_EQ(colonnes[0].first.toStdString(), "Nom");
  EXPECT_EQ(colonnes[3].first.toStdString(), "Dernière modification");
  // Every column must be at least as wide as its text needs; a failure names the heading that is
  // cut.
  for (const auto& [titre, manque] : colonnes) EXPECT_EQ(manque, 0) << titre.toStdString();
}

}  // namespace
}  // namespace quelor

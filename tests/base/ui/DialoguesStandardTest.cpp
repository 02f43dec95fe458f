// The standard boxes and dialogs that Qt draws speak French, as the rest of the program.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <filesystem>
#include <map>

#include "base/ui/Plateforme.h"
#include "support/Dossier.h"

namespace quelor {
namespace {

// Runs `regarde` on the modal window that the next call opens, then closes it.
void AuProchainDialogue(std::function<void(QDialog&)> regarde) {
  QTimer::singleShot(0, [regarde = std::move(regarde)] {
    auto* dialogue = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialogue) return;
    regarde(*dialogue);
    if (dialogue->isVisible()) dialogue->reject();
  });
}

TEST(DialoguesStandard, BoutonsDesBoitesEnFrancais) {
  Plateforme plateforme;
  QStringList textes;
  AuProchainDialogue([&](QDialog& d) {
    auto& boite = dynamic_cast<QMessageBox&>(d);
    for (QAbstractButton* b : boite.buttons()) textes << b->text().remove(QLatin1Char('&'));
    boite.button(QMessageBox::No)->click();
  });
  EXPECT_EQ(plateforme.Message("Enregistrer ?", "Fin", Icone::Question, Boutons::OuiNonAnnuler, 2), kRepNon);
  textes.sort();
  EXPECT_EQ(textes, (QStringList{"Annuler", "Non", "Oui"}));
}

// The words Qt's French catalogue lacks come from the program's own.
TEST(DialoguesStandard, MotsQueQtNeTraduitPas) {
  const struct {
    const char* source;
    const char* disambiguation;
    const char* francais;
  } cas[] = {
      {"Folder", "All other platforms", "Dossier"},  // the type of every folder in the file dialogs
      {"Drive", nullptr, "Lecteur"},
      {"File", nullptr, "Fichier"},
      {"Shortcut", "All other platforms", "Raccourci"},  // a link to nothing
      {"Unknown", nullptr, "Inconnu"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", c.source, c.disambiguation).toStdString(),
              c.francais);
  // Qt's own catalogue still answers everything else.
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:").toStdString(), "Voir dans :");
}

// Headings whole, and the size and type of each entry whole in its column once the folder is read.
TEST(DialoguesStandard, DialogueFichierEnFrancaisEtColonnesLisibles) {
  test::DossierTemporaire dossier;
  std::filesystem::create_directories(dossier / "SOUS-DOSSIER");
  test::Ecrit(dossier / "PIECE.QLR", std::string(435, 'x'));
  Plateforme plateforme;
  QStringList libelles;
  std::vector<std::pair<QString, int>> colonnes;  // heading, width short of its text (0 when none)
  std::map<std::string, QStringList> lignes;      // the texts of each entry by its name, column by column
  std::vector<std::string> coupes;                // the texts that do not fit their column
  AuProchainDialogue([&](QDialog& d) {
    for (const char* nom : {"lookInLabel", "fileNameLabel"})
      if (auto* l = d.findChild<QLabel*>(QLatin1String(nom))) libelles << l->text().remove(QLatin1Char('&'));
    auto* vue = d.findChild<QTreeView*>();
    ASSERT_NE(vue, nullptr);
    QHeaderView* entete = vue->header();
    QAbstractItemModel* modele = vue->model();
    const auto coupe = [&](int ligne, int colonne) {
      const QModelIndex i = modele->index(ligne, colonne, vue->rootIndex());
      return vue->sizeHintForIndex(i).width() > entete->sectionSize(colonne);
    };
    // Qt reads the folder in the background: the entries come, and then their columns fit.
    EXPECT_TRUE(QTest::qWaitFor([&] {
      const int n = modele->rowCount(vue->rootIndex());
      if (n != 2) return false;
      for (int ligne = 0; ligne < n; ++ligne) {
        if (modele->index(ligne, 2, vue->rootIndex()).data().toString().isEmpty()) return false;
        for (int colonne = 1; colonne < entete->count(); ++colonne)
          if (coupe(ligne, colonne)) return false;
      }
      return true;
    }));
    for (int i = 0; i < entete->count(); ++i)
      colonnes.emplace_back(entete->model()->headerData(i, Qt::Horizontal).toString(),
                            std::max(0, entete->sectionSizeHint(i) - entete->sectionSize(i)));
    for (int ligne = 0; ligne < modele->rowCount(vue->rootIndex()); ++ligne) {
      QStringList textes;
      for (int colonne = 0; colonne < entete->count(); ++colonne) {
        textes << modele->index(ligne, colonne, vue->rootIndex()).data().toString();
        if (colonne > 0 && coupe(ligne, colonne)) coupes.push_back(textes.back().toStdString());
      }
      lignes[textes.value(0).toStdString()] = textes;
    }
  });
  DialogueFichier d;
  d.titre = "Ouvrir un projet";
  d.dossierInitial = dossier.Chemin();
  d.filtre = "Tous les fichiers (*.*)|*.*";
  EXPECT_EQ(plateforme.ChoixFichier(d), "");
  EXPECT_EQ(libelles.join(QLatin1Char('|')).toStdString(), "Voir dans :|Nom de fichier :");
  ASSERT_EQ(colonnes.size(), 4u);
  EXPECT_EQ(colonnes[0].first.toStdString(), "Nom");
  EXPECT_EQ(colonnes[3].first.toStdString(), "Dernière modification");
  for (const auto& [titre, manque] : colonnes) EXPECT_EQ(manque, 0) << titre.toStdString();
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes["SOUS-DOSSIER"].value(2).toStdString(), "Dossier");
  EXPECT_TRUE(lignes["PIECE.QLR"].value(1).startsWith(QStringLiteral("435 "))) << lignes["PIECE.QLR"].value(1).toStdString();
  EXPECT_EQ(coupes, std::vector<std::string>{});
}

}  // namespace
}  // namespace quelor

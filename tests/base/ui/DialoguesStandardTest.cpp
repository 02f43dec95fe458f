// The standard boxes and dialogs that Qt draws speak French, as the rest of the program.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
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

// What the detail view of an open-file dialog shows once Qt has read its folder.
struct VueDossier {
  QSize taille;                            // the dialog's
  QStringList entetes;
  std::map<std::string, QStringList> lignes;  // the texts of each entry by its name, column by column
  std::vector<std::string> illisibles;     // headings and texts wider than their column
  int horsVue = 0;                         // how far the columns reach past the view's right edge
};

// Opens the dialog on `dossier` with `filtre` and reads its view when the folder is read; with
// `typeSuivant` the user first takes the next file type, which shows more of the folder already read.
VueDossier LitDialogue(const std::string& dossier, const std::string& filtre = "Tous les fichiers (*.*)|*.*",
                       bool typeSuivant = false) {
  Plateforme plateforme;
  VueDossier v;
  AuProchainDialogue([&](QDialog& d) {
    auto* vue = d.findChild<QTreeView*>();
    auto* modele = d.findChild<QFileSystemModel*>();
    ASSERT_NE(vue, nullptr);
    ASSERT_NE(modele, nullptr);
    // Qt reads the folder in the background and says when it is done; the dialog fits its columns
    // then, as the user would see it.
    bool lu = false;
    QObject::connect(modele, &QFileSystemModel::directoryLoaded, &d, [&](const QString& chemin) {
      lu = lu || QDir(chemin) == QDir(Q(dossier));
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return lu; }));
    QApplication::processEvents();
    if (typeSuivant) {
      auto* types = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      ASSERT_NE(types, nullptr);
      const int avant = vue->model()->rowCount(vue->rootIndex());
      QTest::keyClick(types, Qt::Key_Down);
      ASSERT_TRUE(QTest::qWaitFor([&] { return vue->model()->rowCount(vue->rootIndex()) > avant; }));
      QApplication::processEvents();
    }
    v.taille = d.size();
    QHeaderView* entete = vue->header();
    QAbstractItemModel* m = vue->model();
    for (int c = 0; c < entete->count(); ++c) {
      v.entetes << m->headerData(c, Qt::Horizontal).toString();
      if (entete->sectionSizeHint(c) > entete->sectionSize(c)) v.illisibles.push_back(S(v.entetes.back()));
    }
    for (int ligne = 0; ligne < m->rowCount(vue->rootIndex()); ++ligne) {
      QStringList textes;
      for (int c = 0; c < entete->count(); ++c) {
        const QModelIndex i = m->index(ligne, c, vue->rootIndex());
        textes << i.data().toString();
        if (vue->sizeHintForIndex(i).width() > entete->sectionSize(c)) v.illisibles.push_back(S(textes.back()));
      }
      v.lignes[S(textes.value(0))] = textes;
    }
    v.horsVue = entete->length() - vue->viewport()->width();
  });
  DialogueFichier d;
  d.titre = "Ouvrir un programme";
  d.dossierInitial = dossier;
  d.filtre = filtre;
  EXPECT_EQ(plateforme.ChoixFichier(d), "");
  return v;
}

// Every heading and every text whole in its column, every column in view, at the size the dialog
// opens at; folders in French.
TEST(DialoguesStandard, DialogueFichierEnFrancaisEtColonnesLisibles) {
  test::DossierTemporaire dossier;
  std::filesystem::create_directories(dossier / "SOUS-DOSSIER");
  test::Ecrit(dossier / "PIECE.QLR", std::string(435, 'x'));
  test::Ecrit(dossier / "TOUR.FCT", "x");  // the longest kind of the program's files
  Plateforme plateforme;
  QStringList libelles;
  AuProchainDialogue([&](QDialog& d) {
    for (const char* nom : {"lookInLabel", "fileNameLabel"})
      if (auto* l = d.findChild<QLabel*>(QLatin1String(nom))) libelles << l->text().remove(QLatin1Char('&'));
  });
  DialogueFichier d;
  d.titre = "Ouvrir un projet";
  d.dossierInitial = dossier.Chemin();
  d.filtre = "Tous les fichiers (*.*)|*.*";
  EXPECT_EQ(plateforme.ChoixFichier(d), "");
  EXPECT_EQ(libelles.join(QLatin1Char('|')).toStdString(), "Voir dans :|Nom de fichier :");

  const VueDossier v = LitDialogue(dossier.Chemin());
  EXPECT_EQ(v.entetes, (QStringList{"Nom", "Taille", "Type", "Dernière modification"}));
  EXPECT_EQ(v.illisibles, std::vector<std::string>{});
  EXPECT_LE(v.horsVue, 0) << "dialogue " << v.taille.width() << " x " << v.taille.height();
  ASSERT_EQ(v.lignes.size(), 3u);
  EXPECT_EQ(v.lignes.at("SOUS-DOSSIER").value(2).toStdString(), "Dossier");
  EXPECT_TRUE(v.lignes.at("PIECE.QLR").value(1).startsWith(QStringLiteral("435 ")))
      << v.lignes.at("PIECE.QLR").value(1).toStdString();
}

// The editor opens on its programs; "Tous les fichiers" then shows the project's other files, whose
// sizes and kinds are longer: they show whole too, though Qt reads no folder again.
TEST(DialoguesStandard, ColonnesLisiblesApresChangementDeType) {
  test::DossierTemporaire dossier;
  test::Ecrit(dossier / "ARBRE.ISO", std::string(2115, 'x'));
  for (const char* nom : {"ARBRE.ORD", "CYCLE1.DEF", "CYCLE2.CYC", "CYCLE2.PTF", "Matiere.MAT", "SEQUENCE.ORD"})
    test::Ecrit(dossier / nom, std::string(134, 'x'));
  const VueDossier v =
      LitDialogue(dossier.Chemin(), "Fichiers ISO (*.iso)|*.iso|Tous les fichiers (*.*)|*.*", true);
  EXPECT_EQ(v.lignes.size(), 7u);
  EXPECT_EQ(v.illisibles, std::vector<std::string>{});
  EXPECT_LE(v.horsVue, 0) << "dialogue " << v.taille.width() << " x " << v.taille.height();
}

// The program's own files by their kind, whatever the case of their extension; others keep the
// desktop's name for them.
TEST(DialoguesStandard, TypesDesFichiersDuProgramme) {
  const struct {
    const char* nom;
    const char* type;  // nullptr: the desktop's
  } cas[] = {
      {"PIECE.QLR", "Projet Quelor"},
      {"ANCIEN.PRO", "Projet Quelor DOS"},
      {"ARBRE.ISO", "Programme CN"},  // not a CD image
      {"arbre2.iso", "Programme CN"},
      {"SPF1.Iso", "Programme CN"},
      {"TOUR.XPI", "Programme CN"},
      {"TOUR.XCN", "Programme CN"},
      {"TOUR.CNC", "Programme CN"},
      {"TOUR.CN", "Programme CN"},
      {"TOUR.rub", "Programme CN"},
      {"TOUR.FCT", "Configuration machine"},
      {"Materiaux.adb", "Base de matériaux"},  // not Ada source
      {"Materiaux.mdb", "Base de matériaux"},
      {"PLAN.dxf", "Dessin DXF"},
      {"Image1.BMP", "Image BMP"},
      {"CYCLE3.DEF", "Définition de cycle"},
      {"CYCLE3.CYC", "Paramètres de cycle"},
      {"CYCLE3.PTF", "Contour fini"},
      {"CYCLE3.PTB", "Contour brut"},
      {"SEQUENCE.ORD", "Ordre d'usinage"},
      {"Matiere.MAT", "Matière du projet"},
      {"QUELOR.INI", "Paramètres"},
      {"Editeur.cfg", "Paramètres"},
      {"NOTES.TXT", nullptr},
      {"PHOTO.png", nullptr},
      {"ISO", nullptr},  // no extension
  };
  test::DossierTemporaire dossier;
  std::filesystem::create_directories(dossier / "PROJET.ISO");  // a folder stays a folder
  for (const auto& c : cas) test::Ecrit(dossier / c.nom, "%\r\nO0001\r\n");
  const VueDossier v = LitDialogue(dossier.Chemin());
  std::map<std::string, std::string> vus, attendus;
  for (const auto& [nom, textes] : v.lignes) vus[nom] = S(textes.value(2));
  const QFileIconProvider bureau;
  for (const auto& c : cas)
    attendus[c.nom] = c.type ? c.type : S(bureau.type(QFileInfo(Q(dossier / c.nom))));
  attendus["PROJET.ISO"] = "Dossier";
  EXPECT_EQ(vus, attendus);
  EXPECT_EQ(v.illisibles, std::vector<std::string>{});
  EXPECT_LE(v.horsVue, 0) << "dialogue " << v.taille.width() << " x " << v.taille.height();
}

}  // namespace
}  // namespace quelor

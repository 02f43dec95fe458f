#include "utilities/ui/Images.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QRadioButton>
#include <deque>
#include <optional>
#include <set>

#include "base/ui/Champs.h"
#include "editor/ui/FrmShow.h"
#include "utilities/ImpressionImage.h"
#include "utilities/ui/Appui.h"

namespace quelor {
namespace {

using test::Appuie;
using test::Etiquette;
using test::MessageVu;
using test::W;

class ImagesSimulation : public test::Utilitaires {
 protected:
  void SetUp() override {
    Utilitaires::SetUp();
    projet = dossier / "donnees/PIECE/";
    std::filesystem::create_directories(projet);
    etat.projet.RepProjet = projet;
    etat.projet.FichierProjet = "PIECE.QLR";
    // 378 x 189 pixels at 96 dots per inch: 5670 x 2835 twips, 100 x 50 mm.
    QImage image(378, 189, QImage::Format_RGB32);
    image.fill(Qt::blue);
    image.save(QString::fromStdString(projet + "Image1.BMP"), "BMP");
    test::Ecrit(projet + "Image2.bmp", "pas une image");
    test::Ecrit(projet + "notes.txt", "x");
  }
  static void Choisit(QDialog& d, const QString& nom) {
    auto* liste = W<QListWidget>(d, "File1");
    liste->setCurrentItem(liste->findItems(nom, Qt::MatchExactly).value(0));
  }
  static QString Champ(QDialog& d, const char* nom) { return W<ChampTexte>(d, nom)->text(); }
  std::string projet;
};

TEST_F(ImagesSimulation, ImpressionPDF) {
  const std::string pdf = dossier / "image.pdf";
  plateforme.fichierImpression = QString::fromStdString(pdf);
  Puis([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Visualisation - Impression des images");
    EXPECT_EQ(Etiquette(d, "Label3"), "Aucun séléctionné");
    EXPECT_EQ(Etiquette(d, "Label4"), QString::fromStdString(projet + "PIECE.QLR"));
    EXPECT_FALSE(W<QPushButton>(d, "Command2")->isEnabled());
    auto* liste = W<QListWidget>(d, "File1");
    ASSERT_EQ(liste->count(), 2);
    EXPECT_EQ(liste->item(0)->text(), "Image1.BMP");
    Choisit(d, QStringLiteral("Image1.BMP"));
    EXPECT_TRUE(W<QPushButton>(d, "Command2")->isEnabled());
    Appuie(d, "Command4");
    EXPECT_EQ(plateforme.choixImprimante, 1);
    EXPECT_EQ(plateforme.hote.statuts,
              (std::vector<std::string>{"Configuration de l'imprimante", std::string(kTexteRepos)}));
    Puis([&](QDialog& imp) {
      EXPECT_EQ(imp.windowTitle(), "Impression d''une image graphique");
      EXPECT_EQ(Etiquette(imp, "Label1"), "Confirmer l'impression du fichier \nImage1.BMP");
      EXPECT_TRUE(W<QRadioButton>(imp, "Option1")->isChecked());
      EXPECT_TRUE(W<QWidget>(imp, "Frame2")->isHidden());
      EXPECT_EQ(Champ(imp, "Text1"), "100");
      EXPECT_EQ(Champ(imp, "Text2"), "50");
      EXPECT_EQ(Champ(imp, "Text3"), "0");
      QTest::mouseClick(W<QRadioButton>(imp, "Option2"), Qt::LeftButton, {}, QPoint(5, 5));
      EXPECT_EQ(Champ(imp, "Text1"), "50");
      EXPECT_EQ(Champ(imp, "Text2"), "25");
      QTest::mouseClick(W<QRadioButton>(imp, "Option3"), Qt::LeftButton, {}, QPoint(5, 5));
      EXPECT_FALSE(W<QWidget>(imp, "Frame2")->isHidden());
      // The width gives the height while the proportion is kept; the height alone changes nothing else.
      auto* largeur = W<ChampTexte>(imp, "Text1");
      largeur->selectAll();
      test::Tape(largeur, QStringLiteral("120"));
      EXPECT_EQ(Champ(imp, "Text2"), "60");
      auto* hauteur = W<ChampTexte>(imp, "Text2");
      hauteur->selectAll();
      test::Tape(hauteur, QStringLiteral("70a"));
      EXPECT_EQ(Champ(imp, "Text2"), "70");
      EXPECT_EQ(Champ(imp, "Text1"), "120");
      W<ChampTexte>(imp, "Text3")->setText(QStringLiteral("10"));
      W<ChampTexte>(imp, "Text4")->setText(QStringLiteral("20"));
      Appuie(imp, "Command1");
    });
    Appuie(d, "Command2");
    Appuie(d, "Command1");
  });
  AfficheImages(ctx, projet);
  EXPECT_EQ(plateforme.dialoguesVus, (std::vector<QString>{"frmbmp", "ImpIMG"}));
  EXPECT_EQ(plateforme.hote.Textes(), std::vector<std::string>{"Fichier Image1.BMP imprimé dans le fichier : " + pdf});
  EXPECT_EQ(etat.LargeurImp, 120);
  EXPECT_EQ(etat.HauteurImp, 70);
  EXPECT_EQ(test::Lit(pdf).substr(0, 4), "%PDF");

  // The margins are proposed again at the next print.
  Puis([&](QDialog& d) {
    Choisit(d, QStringLiteral("Image1.BMP"));
    Puis([&](QDialog& imp) {
      EXPECT_EQ(Champ(imp, "Text3"), "10");
      EXPECT_EQ(Champ(imp, "Text4"), "20");
      EXPECT_EQ(Champ(imp, "Text1"), "100");
    });
    Appuie(d, "Command2");
  });
  AfficheImages(ctx, projet);
}

// The printed sizes are whole millimetres: a comma enters the point (three characters at most) and
// the size is the nearest whole millimetre, never the digits joined; the height follows it. Once
// the box is left it shows the size it gives.
TEST_F(ImagesSimulation, TaillesEnMillimetresEntiers) {
  const std::string pdf = dossier / "image.pdf";
  plateforme.fichierImpression = QString::fromStdString(pdf);
  Puis([&](QDialog& d) {
    Choisit(d, QStringLiteral("Image1.BMP"));
    Appuie(d, "Command4");  // the printer prints into the file
    Puis([&](QDialog& imp) {
      QApplication::setActiveWindow(&imp);
      QTest::mouseClick(W<QRadioButton>(imp, "Option3"), Qt::LeftButton, {}, QPoint(5, 5));
      auto* largeur = W<ChampTexte>(imp, "Text1");
      auto* hauteur = W<ChampTexte>(imp, "Text2");
      const struct {
        const char* frappe;
        const char* texte;
        double largeur;
        const char* hauteur;
        const char* quitte;  // shown once left
      } cas[] = {
          {"7,5", "7.5", 8, "4", "8"},      // 7.5 is a tie: to the even 8; 8 / 2
          {"12,7", "12.", 12, "6", "12"},   // the fourth character does not fit
          {"99.5", "99.", 99, "50", "99"},  // 99 / 2 is 49.5: to the even 50
          {",4", ".4", 0, "0", "0"},
          {"35", "35", 35, "18", "35"},     // 17.5: to the even 18
      };
      for (const auto& k : cas) {
        SCOPED_TRACE(k.frappe);
        largeur->setFocus();
        largeur->selectAll();
        test::Tape(largeur, QString::fromLatin1(k.frappe));
        EXPECT_EQ(largeur->text(), k.texte);
        EXPECT_EQ(etat.LargeurImp, k.largeur);
        EXPECT_EQ(Champ(imp, "Text2"), k.hauteur);
        QTest::keyClick(largeur, Qt::Key_Down);
        EXPECT_TRUE(hauteur->hasFocus());
        EXPECT_EQ(largeur->text(), k.quitte);
        EXPECT_EQ(etat.LargeurImp, k.largeur);
        EXPECT_EQ(Champ(imp, "Text2"), k.hauteur);
      }
      // "&OK" by its access key, the focus still in the box: it shows the height printed.
      hauteur->setFocus();
      hauteur->selectAll();
      test::Tape(hauteur, QStringLiteral("2,5"));
      EXPECT_EQ(hauteur->text(), "2.5");
      QTest::keyClick(hauteur, Qt::Key_O, Qt::AltModifier);
      // The access key clicks the button a moment later, as a click shows it.
      EXPECT_TRUE(QTest::qWaitFor([&imp] { return imp.result() == QDialog::Accepted; }));
      EXPECT_EQ(hauteur->text(), "2");
      EXPECT_EQ(etat.HauteurImp, 2);
    });
    Appuie(d, "Command2");
  });
  AfficheImages(ctx, projet);
  EXPECT_EQ(plateforme.dialoguesVus, (std::vector<QString>{"frmbmp", "ImpIMG"}));
  EXPECT_EQ(plateforme.hote.Textes(), std::vector<std::string>{"Fichier Image1.BMP imprimé dans le fichier : " + pdf});
}

TEST_F(ImagesSimulation, ImageIllisibleSuppressionEtOuverture) {
  Puis([&](QDialog& d) {
    Choisit(d, QStringLiteral("Image2.bmp"));
    EXPECT_EQ(plateforme.hote.Textes(), std::vector<std::string>{"Format d'image incorrect"});
    EXPECT_FALSE(W<QPushButton>(d, "Command2")->isEnabled());
    Choisit(d, QStringLiteral("Image1.BMP"));
    Appuie(d, "Command3");
    EXPECT_EQ(plateforme.documentsOuverts, std::vector<QString>{QString::fromStdString(projet + "Image1.BMP")});
    plateforme.ouvertureReussie = false;
    Appuie(d, "Command3");
    EXPECT_EQ(plateforme.hote.Textes().back(),
              "Programme de gestion d'image non trouvé ! Ouverture avec logiciel à défaut !");
    // Deleting: asked first, then gone from the list and nothing chosen.
    Appuie(d, "Command5");
    EXPECT_EQ(plateforme.hote.messages.back().texte, "Confirmer la suppression du fichier Image1.BMP");
    EXPECT_EQ(plateforme.hote.messages.back().titre, "Suppression d'un fichier graphique");
    EXPECT_EQ(Etiquette(d, "Label3"), "Aucun séléctionné");
    EXPECT_FALSE(W<QPushButton>(d, "Command2")->isEnabled());
    EXPECT_EQ(W<QListWidget>(d, "File1")->count(), 1);
  });
  AfficheImages(ctx, projet);
  EXPECT_FALSE(std::filesystem::exists(projet + "Image1.BMP"));
}

// One run of the program, with its own printer.
struct Poste {
  explicit Poste(EtatPartage& etat) : ctx{etat, plateforme} {}

  // Image1.BMP printed from the images window; with `fichier`, the printer chosen first ("&Configuration
  // de l'imprimante") prints into that file.
  void ImprimeImage(const std::string& dossier, const std::optional<std::string>& fichier = std::nullopt) {
    plateforme.dialogues.push_back([this, fichier](QDialog& d) {
      auto* liste = W<QListWidget>(d, "File1");
      liste->setCurrentItem(liste->findItems(QStringLiteral("Image1.BMP"), Qt::MatchExactly).value(0));
      if (fichier) {
        plateforme.fichierImpression = QString::fromStdString(*fichier);
        Appuie(d, "Command4");
      }
      plateforme.dialogues.push_back([](QDialog& imp) { Appuie(imp, "Command1"); });
      Appuie(d, "Command2");
      Appuie(d, "Command1");
    });
    AfficheImages(ctx, dossier);
  }
  // The editor's text printed, its printer dialog answered with `fichier` (empty: cancelled).
  void ImprimeTexte(const std::string& fichier) {
    FrmShow editeur(ctx);
    editeur.show();
    plateforme.fichierImpression = QString::fromStdString(fichier);
    editeur.Commande(2)->click();
  }

  test::PlateformeScriptee plateforme;
  Contexte ctx;
};

// Whatever made a print fail, the next ones from the images window and from the editor write their
// files, and only the failed image print said so (the image print then tells its file).
TEST_F(ImagesSimulation, ImpressionApresUnEchec) {
  test::Ecrit(projet + "PROG.ISO", "%\r\nN10 G0 X10. Z2.\r\nM30\r\n");
  etat.FichierEdite = projet + "PROG.ISO";
  etat.reglages.PoliceEditeur = "Courier New";
  etat.reglages.EditeurPleinEcran = 0;
  const std::string absent = dossier / "absent/sortie.pdf";
  const std::vector<std::string> erreur{"Erreur sur l'imprimante"};
  const struct {
    const char* nom;
    std::function<void(Poste&)> echec;
    std::vector<std::string> messages;
  } cas[] = {
      // What a run starts with where no printer is installed.
      {"sans-destination",
       [&](Poste& p) {
         p.plateforme.Imprimante().setOutputFormat(QPrinter::PdfFormat);
         p.ImprimeImage(projet);
       },
       erreur},
      {"image-dossier-absent", [&](Poste& p) { p.ImprimeImage(projet, absent); }, erreur},
      {"editeur-dossier-absent", [&](Poste& p) { p.ImprimeTexte(absent); }, {}},
      {"editeur-annule", [&](Poste& p) { p.ImprimeTexte(""); }, {}},
      // Qt starts a job with nowhere to print and keeps the printer active for good.
      {"laissee-active",
       [&](Poste& p) {
         QPrinter& imprimante = p.plateforme.Imprimante();
         imprimante.setOutputFormat(QPrinter::PdfFormat);
         QPainter peintre;
         EXPECT_FALSE(peintre.begin(&imprimante));
         EXPECT_EQ(imprimante.printerState(), QPrinter::Active);
       },
       {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Poste poste(etat);
    c.echec(poste);
    EXPECT_EQ(poste.plateforme.hote.Textes(), c.messages);
    const std::string image = dossier / (std::string(c.nom) + "-image.pdf");
    const std::string texte = dossier / (std::string(c.nom) + "-texte.pdf");
    poste.ImprimeImage(projet, image);
    poste.ImprimeTexte(texte);
    EXPECT_EQ(test::Lit(image).substr(0, 4), "%PDF");
    EXPECT_EQ(test::Lit(texte).substr(0, 4), "%PDF");
    std::vector<std::string> messages = c.messages;
    messages.push_back("Fichier Image1.BMP imprimé dans le fichier : " + image);
    EXPECT_EQ(poste.plateforme.hote.Textes(), messages);
    EXPECT_FALSE(std::filesystem::exists(absent));
  }
}

// The files of a folder and below, for "nothing written".
std::set<std::string> Fichiers(const std::string& dossier) {
  std::set<std::string> noms;
  for (const auto& f : std::filesystem::recursive_directory_iterator(dossier)) noms.insert(f.path().string());
  return noms;
}

// The image print has no printer dialog: into the file an earlier print chose (here the editor's
// printout, a minute before), it asks the question that dialog asks before replacing it; No
// changes nothing; once printed it tells the file. A file not there yet is only told.
TEST_F(ImagesSimulation, ImpressionDansLeFichierDUneImpressionPrecedente) {
  test::Ecrit(projet + "PROG.ISO", "%\r\nN10 G0 X10. Z2.\r\nM30\r\n");
  etat.FichierEdite = projet + "PROG.ISO";
  etat.reglages.PoliceEditeur = "Courier New";
  etat.reglages.EditeurPleinEcran = 0;
  const struct {
    const char* nom;
    bool existe;
    std::deque<int> reponses;
    bool imprime;
  } cas[] = {
      {"non", true, {kRepNon}, false},
      {"sans_reponse", true, {}, false},  // the box closed: its default, No
      {"oui", true, {kRepOui}, true},
      {"fichier_nouveau", false, {}, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Poste poste(etat);
    const std::string pdf = dossier / (std::string(c.nom) + ".pdf");
    poste.ImprimeTexte(pdf);
    const std::string texte = test::Lit(pdf);
    ASSERT_EQ(texte.substr(0, 4), "%PDF");
    if (!c.existe) std::filesystem::remove(pdf);
    const std::set<std::string> avant = Fichiers(dossier.Chemin());
    poste.plateforme.hote.reponses = c.reponses;
    poste.ImprimeImage(projet);

    std::vector<MessageVu> attendus;
    if (c.existe)
      attendus.push_back(
          {pdf + " existe.\rVoulez-vous l'écraser\u00A0?", "Imprimer", Icone::Question, Boutons::OuiNon, 2});
    if (c.imprime)
      attendus.push_back({"Fichier Image1.BMP imprimé dans le fichier : " + pdf, "Avertissement", Icone::Information,
                          Boutons::OK, 1});
    const std::vector<MessageVu>& vus = poste.plateforme.hote.messages;
    ASSERT_EQ(vus.size(), attendus.size());
    for (std::size_t i = 0; i < vus.size(); ++i) {
      EXPECT_EQ(vus[i].texte, attendus[i].texte);
      EXPECT_EQ(vus[i].titre, attendus[i].titre);
      EXPECT_EQ(vus[i].icone, attendus[i].icone);
      EXPECT_EQ(vus[i].boutons, attendus[i].boutons);
      EXPECT_EQ(vus[i].defaut, attendus[i].defaut);
    }
    EXPECT_EQ(poste.plateforme.dialoguesVus, (std::vector<QString>{"frmbmp", "ImpIMG"}));
    if (c.imprime) {
      // The image replaced the editor's text.
      const std::string image = test::Lit(pdf);
      EXPECT_EQ(image.substr(0, 4), "%PDF");
      EXPECT_NE(image, texte);
      EXPECT_NE(image.find("/Subtype /Image"), std::string::npos);
      EXPECT_EQ(texte.find("/Subtype /Image"), std::string::npos);
    } else {
      EXPECT_EQ(test::Lit(pdf), texte);
      EXPECT_EQ(Fichiers(dossier.Chemin()), avant);
    }
  }
}

// Margins of 10 and 20 mm put the image 10 mm from the top and 20 mm from the left, at its size.
TEST(DessinImage, PlaceEtTaille) {
  QImage feuille(200, 200, QImage::Format_RGB32);
  feuille.fill(Qt::white);
  QImage image(30, 10, QImage::Format_RGB32);
  image.fill(Qt::blue);
  {
    QPainter p(&feuille);
    DessineImage(p, image, RectangleImpression(60, 20, "10", "20"), 2.0);
  }
  EXPECT_EQ(feuille.pixelColor(41, 21), QColor(Qt::blue));
  EXPECT_EQ(feuille.pixelColor(158, 58), QColor(Qt::blue));
  EXPECT_EQ(feuille.pixelColor(38, 30), QColor(Qt::white));
  EXPECT_EQ(feuille.pixelColor(100, 18), QColor(Qt::white));
  EXPECT_EQ(feuille.pixelColor(162, 30), QColor(Qt::white));
  EXPECT_EQ(feuille.pixelColor(100, 62), QColor(Qt::white));
}

}  // namespace
}  // namespace quelor

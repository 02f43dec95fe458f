/*
 * Drives the help dialog on approach points through the scripted platform. Each Puis step answers
 * the next dialog shown, in order, and dialoguesVus records the names of the dialogs shown. The
 * tests walk the three pages with their buttons, look for the drawn colours in each picture and
 * open the help from the common parameter dialog.
 */
#include "cycles/ui/AidePoints.h"

#include <QGroupBox>
#include <QImage>
#include <QPixmap>

#include "cycles/ui/AppuiCycles.h"
#include "cycles/ui/SaisieParametres.h"

namespace quelor {
namespace {

using test::Clique;

class Aide : public test::CycleUi {
 protected:
  // The buttons a page shows, by name and caption.
  static std::vector<std::pair<QString, QString>> Boutons(QDialog& d) {
    std::vector<std::pair<QString, QString>> b;
    for (auto* bouton : d.findChildren<QPushButton*>()) b.emplace_back(bouton->objectName(), bouton->text());
    // Sorting by object name makes the comparison independent of the order in which findChildren
    // returns the buttons.
    std::sort(b.begin(), b.end());
    return b;
  }
  // Whether some pixel of the picture has that colour, near enough.
  static bool Couleur(QDialog& d, const char* image, QColor c) {
    const QImage img = test::W<QLabel>(d, image)->pixmap().toImage();
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QColor p = img.pixelColor(x, y);
        // Each channel must lie within 39 of the wanted value, so blended pixels near a pure
        // colour still count as that colour.
        if (std::abs(p.red() - c.red()) < 40 && std::abs(p.green() - c.green()) < 40 && std::abs(p.blue() - c.blue()) < 40)
          return true;
      }
    return false;
  }
};

// Next, next, previous, quit: pages 1, 2, 3, 2, one at a time.
TEST_F(Aide, Navigation) {
  Puis([](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Aide sur les points d'approche - de retrait - 1er point du contour 1/3");
    EXPECT_EQ(Boutons(d), (std::vector<std::pair<QString, QString>>{{"Command1", "&Quitter"},
                                                                    {"Command2", "&Suivant... >"}}));
    EXPECT_EQ(test::Texte(d, "Titre1"), "Ebauche paraxiale extérieure");
    EXPECT_EQ(test::Texte(d, "Legende2"), "Point d'approche");
    EXPECT_EQ(test::W<QGroupBox>(d, "Cadre1")->title(), "Légende");
    Clique(d, "Command2");
  });
  Puis([](QDialog& d) {
    EXPECT_EQ(Boutons(d), (std::vector<std::pair<QString, QString>>{{"Command1", "&Quitter"},
                                                                    {"Command2", "&Suivant... >"},
                                                                    {"Command3", "<  &Précédent..."}}));
    Clique(d, "Command2");
  });
  Puis([](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Aide sur les points d'approche - de retrait - 1er point du contour 3/3");
    // On the last page Command2 is the previous button, so the same click that went forward before
    // now goes back to HelpPt1.
    EXPECT_EQ(Boutons(d), (std::vector<std::pair<QString, QString>>{{"Command1", "&Quitter"},
                                                                    {"Command2", "<  &Précédent..."}}));
    Clique(d, "Command2");
  });
  Puis([](QDialog& d) { Clique(d, "Command1"); });
  AideSurLesPoints(ctx);
  EXPECT_EQ(plateforme.dialoguesVus, (std::vector<QString>{"HelpPt", "HelpPt1", "HelpPt2", "HelpPt1"}));
  // An empty script shows that a shown dialog consumed every scripted step.
  EXPECT_TRUE(plateforme.dialogues.empty());
}

// The pictures are drawn: the part's grey, the contour's green, the approach red and the retract blue.
TEST_F(Aide, ImagesDessinees) {
  Puis([](QDialog& d) {
    for (const char* image : {"Image1", "Image2", "Image3", "Image4", "Image5"}) {
      SCOPED_TRACE(image);
      EXPECT_FALSE(test::W<QLabel>(d, image)->pixmap().isNull());
      EXPECT_TRUE(Couleur(d, image, QColor(0, 160, 0)));
      EXPECT_TRUE(Couleur(d, image, QColor(255, 0, 0)));
      EXPECT_TRUE(Couleur(d, image, QColor(0, 0, 255)));
      EXPECT_TRUE(Couleur(d, image, QColor(150, 150, 150)));
    }
  });
  AideSurLesPoints(ctx);
}

// From the common parameter dialog; quitting gives it back with its fields as they were.
TEST_F(Aide, DepuisLeDialogueCommun) {
  etat.cycle.NumCycle = 1;
  etat.cycle.TypeCycle = 7;
  etat.cycle.XApproche = 61.5f;
  Puis([&](QDialog& d) {
    // Command1 of the common dialog opens the help. The next Puis step, which quits the help, runs
    // inside this click, so the checks below see the common dialog after the help has closed.
    Clique(d, "Command1");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(test::Texte(d, "Texte4"), "61.5");
  });
  Puis([](QDialog& d) { Clique(d, "Command1"); });
  SaisieParametres(ctx, 7);
  // Only the common dialog and the first help page are shown, since quitting from page 1 leaves no
  // other page to open.
  EXPECT_EQ(plateforme.dialoguesVus, (std::vector<QString>{"frmparam", "HelpPt"}));
}

}  // namespace
}  // namespace quelor

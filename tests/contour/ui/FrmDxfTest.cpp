/*
 * Exercises the DXF viewer window. Each test points EtatPartage at a folder and file name, builds
 * FrmDxf, and reads the drawing back from pixels of its surface image at the screen points
 * VersEcran gives for drawing coordinates. Buttons, found by object name, zoom and shift the view
 * window that Fenetre exposes, and mouse moves over Picture1 update the coordinate labels. Small
 * DXF files written into the temporary folder cover arcs, full circles, tilted arcs, and files
 * with too many points or too many lines. Errors are checked through the messages the scripted
 * host recorded.
 */
#include "contour/ui/FrmDxf.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "modele/EtatPartage.h"
#include "support/Dossier.h"
#include "support/ui/PlateformeScriptee.h"

namespace quelor {
namespace {

class Visionneuse : public ::testing::Test {
 protected:
  std::unique_ptr<FrmDxf> Ouvre(const std::string& dossier, const std::string& fichier) {
    // Both are set before construction, since the tests find the file already drawn as soon as
    // FrmDxf exists.
    etat.CheminDXF = dossier;
    etat.FichierDXF = fichier;
    return std::make_unique<FrmDxf>(ctx);
  }

  // Whether the drawing has that colour at the pixel of a drawing point, or right beside it.
  static bool Couleur(const FrmDxf& f, double x, double y, QColor couleur) {
    const QImage& image = f.Surface().Image();
    const QPointF p = f.VersEcran(x, y);
    // A 3x3 neighbourhood around the floored point absorbs rounding; pixels outside the image are
    // skipped.
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const QPoint q(static_cast<int>(std::floor(p.x())) + dx, static_cast<int>(std::floor(p.y())) + dy);
        if (image.rect().contains(q) && image.pixelColor(q) == couleur) return true;
      }
    return false;
  }

  static void Clique(FrmDxf& f, const char* bouton) {
    QPushButton* b = f.findChild<QPushButton*>(QString::fromLatin1(bouton));
    // In a void helper ASSERT only leaves the helper; the test goes on with the failure recorded.
    ASSERT_NE(b, nullptr) << bouton;
    b->click();
  }

  static QString Texte(const FrmDxf& f, const char* label) {
    return f.findChild<QLabel*>(QString::fromLatin1(label))->text();
  }

  static void Survole(FrmDxf& f, QPointF pixel) {
    QWidget* surface = f.findChild<QWidget*>(QStringLiteral("Picture1"));
    // A plain move with no button, at a pixel local to Picture1, with its global position worked
    // out from it.
    QMouseEvent e(QEvent::MouseMove, pixel, surface->mapToGlobal(pixel), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &e);
  }

  EtatPartage etat;
  test::PlateformeScriptee plateforme;
  Contexte ctx{etat, plateforme};
  test::DossierTemporaire dossier;
};

TEST_F(Visionneuse, DessineLeFichierSurFondNoir) {
  const auto f = Ouvre(test::Fixture("dxf/"), "exemple_2018.dxf");
  EXPECT_EQ(f->objectName(), "frmdxf");
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Visualisation du fichier : ") +
                                  QString::fromStdString(test::Fixture("dxf/exemple_2018.dxf")));
  EXPECT_TRUE(plateforme.hote.messages.empty());
  ASSERT_EQ(f->Elements().NbEntites, 2);

  // The first window is centred on the origin, whatever the drawing.
  const FenetreVue& v = f->Fenetre();
  // The bounds are symmetric: X1 = -X2 and Y1 = -Y2.
  EXPECT_FLOAT_EQ(v.VueX1, -v.VueX2);
  EXPECT_FLOAT_EQ(v.VueY1, -v.VueY2);
  EXPECT_GT(v.VueX2, 35);
  EXPECT_GT(v.VueY1, 25);

  EXPECT_TRUE(Couleur(*f, -15, 20, Qt::yellow));
  // The arc drawn about -Z, at 135 degrees round (-30, 15).
  EXPECT_TRUE(Couleur(*f, -30 - 5 * std::sqrt(0.5), 15 + 5 * std::sqrt(0.5), Qt::yellow));
  EXPECT_FALSE(Couleur(*f, -30 + 5 * std::sqrt(0.5), 15 - 5 * std::sqrt(0.5), Qt::yellow));
  // White at (5, 0) and (0, 5), and black at (20, -20) where nothing is drawn.
  EXPECT_TRUE(Couleur(*f, 5, 0, Qt::white));
  EXPECT_TRUE(Couleur(*f, 0, 5, Qt::white));
  EXPECT_TRUE(Couleur(*f, 20, -20, Qt::black));
  // The axis letters stand at fixed drawing points.
  const QPointF x = f->VersEcran(11, 2);
  // Label1 sits at the truncated screen point of drawing point (11, 2).
  EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label1"))->pos(), QPoint(static_cast<int>(x.x()), static_cast<int>(x.y())));
}

TEST_F(Visionneuse, ZoomDecalagesEtCurseur) {
  const auto f = Ouvre(test::Fixture("dxf/"), "exemple_r12.dxf");
  const FenetreVue depart = f->Fenetre();
  Clique(*f, "Command2");
  // Command2 divides the bounds by 1.333, so -40 becomes about -30.008; Command3 multiplies back
  // to within 1e-3.
  EXPECT_FLOAT_EQ(f->Fenetre().VueX1, static_cast<float>(depart.VueX1 / 1.333));
  EXPECT_FLOAT_EQ(f->Fenetre().VueY1, static_cast<float>(depart.VueY1 / 1.333));
  EXPECT_TRUE(Couleur(*f, -15, 20, Qt::yellow));
  const QPointF x = f->VersEcran(11, 2);
  EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label1"))->pos(), QPoint(static_cast<int>(x.x()), static_cast<int>(x.y())));
  Clique(*f, "Command3");
  EXPECT_NEAR(f->Fenetre().VueX1, depart.VueX1, 1e-3);

  const FenetreVue avant = f->Fenetre();
  Clique(*f, "Command4");
  // Command4 adds 5 to X and Command5 takes 5 off, so two Command5 after one Command4 leave X2 at
  // -5. Command6 and Command7 do the same on Y with opposite signs.
  EXPECT_FLOAT_EQ(f->Fenetre().VueX1, avant.VueX1 + 5);
  Clique(*f, "Command5");
  Clique(*f, "Command5");
  EXPECT_FLOAT_EQ(f->Fenetre().VueX2, avant.VueX2 - 5);
  Clique(*f, "Command6");
  EXPECT_FLOAT_EQ(f->Fenetre().VueY1, avant.VueY1 - 5);
  Clique(*f, "Command7");
  Clique(*f, "Command7");
  EXPECT_FLOAT_EQ(f->Fenetre().VueY2, avant.VueY2 + 5);
  EXPECT_TRUE(Couleur(*f, -15, 20, Qt::yellow));

  // The pointer over the drawing point (-12.5, 7.25).
  Survole(*f, f->VersEcran(-12.5, 7.25));
  // The labels may use a comma as decimal separator, so it is replaced before parsing.
  EXPECT_NEAR(Texte(*f, "LblX").replace(',', '.').toDouble(), -12.5, 0.015);
  EXPECT_NEAR(Texte(*f, "LblY").replace(',', '.').toDouble(), 7.25, 0.015);
  // Far out, the coordinates still show.
  for (int i = 0; i < 12; ++i) Clique(*f, "Command3");
  Survole(*f, QPointF(0, 0));
  EXPECT_LT(Texte(*f, "LblX").replace(',', '.').toDouble(), -1000);
  EXPECT_GT(Texte(*f, "LblY").replace(',', '.').toDouble(), 1000);
  // Zooming in without end never breaks the drawing.
  for (int i = 0; i < 400; ++i) Clique(*f, "Command2");
  Survole(*f, QPointF(10, 10));
  EXPECT_TRUE(plateforme.hote.messages.empty());

  Clique(*f, "Command1");
  EXPECT_FALSE(f->isVisible());
}

TEST_F(Visionneuse, ArcAngleNegatifEtMotSuiviDUnBlanc) {
  // Centre (0, 0), radius 10, from -90 to 0 degrees, and the entity name carries a trailing blank.
  // The point at -45 degrees is lit and the one at 135 is not.
  test::Ecrit(dossier / "arc.dxf",
              "  0\nARC \n 10\n0\n 20\n0\n 40\n10\n 50\n-90\n 51\n0\n  0\nENDSEC\n");
  const auto f = Ouvre(dossier.Chemin(), "arc.dxf");
  ASSERT_EQ(f->Elements().NbEntites, 1);
  EXPECT_FLOAT_EQ(f->Elements().entites[1].X2, -90);
  EXPECT_TRUE(Couleur(*f, 10 * std::sqrt(0.5), -10 * std::sqrt(0.5), Qt::yellow));
  EXPECT_FALSE(Couleur(*f, -10 * std::sqrt(0.5), 10 * std::sqrt(0.5), Qt::yellow));
}

TEST_F(Visionneuse, ArcDeZeroATroisCentSoixanteEstUnCercle) {
  // From 0 to 360 degrees, every quadrant is drawn.
  test::Ecrit(dossier / "cercle.dxf", "  0\nARC\n 10\n0\n 20\n0\n 40\n10\n 50\n0\n 51\n360\n  0\nENDSEC\n");
  const auto f = Ouvre(dossier.Chemin(), "cercle.dxf");
  for (double a : {45.0, 135.0, 225.0, 315.0})
    EXPECT_TRUE(Couleur(*f, 10 * std::cos(a * M_PI / 180), 10 * std::sin(a * M_PI / 180), Qt::yellow)) << a;
}

TEST_F(Visionneuse, Messages) {
  {
    const auto f = Ouvre(dossier.Chemin(), "absent.dxf");
    ASSERT_EQ(plateforme.hote.messages.size(), 1u);
    // The full path follows a carriage return; the window still opens and draws its axes.
    EXPECT_EQ(plateforme.hote.messages[0].texte, "Erreur d'ouverture du fichier DXF !\r" + dossier / "absent.dxf");
    EXPECT_EQ(plateforme.hote.messages[0].icone, Icone::Critique);
    EXPECT_TRUE(Couleur(*f, 5, 0, Qt::white));
  }
  {
    const auto f = Ouvre(test::Fixture("dxf/"), "limite_51.dxf");
    ASSERT_EQ(plateforme.hote.messages.size(), 2u);
    EXPECT_EQ(plateforme.hote.messages[1].texte, "* CONTOUR LIMITE A 50 POINTS MAXI *");
    EXPECT_EQ(plateforme.hote.messages[1].titre, "Erreur");
    EXPECT_EQ(plateforme.hote.messages[1].icone, Icone::Critique);
    // A file of 51 entities keeps the first 50.
    EXPECT_EQ(f->Elements().NbEntites, 50);
  }
  {
    // An arc out of the drawing plane cannot be drawn: what comes before it is, at each drawing.
    test::Ecrit(dossier / "incline.dxf",
                "  0\nLINE\n 10\n0\n 20\n20\n 11\n-30\n 21\n20\n  0\nARC\n 10\n0\n 20\n0\n 40\n5\n 50\n0\n 51\n90\n"
                "210\n1\n220\n0\n230\n0\n  0\nENDSEC\n");
    const auto f = Ouvre(dossier.Chemin(), "incline.dxf");
    ASSERT_EQ(plateforme.hote.messages.size(), 3u);
    EXPECT_EQ(plateforme.hote.messages[2].texte, "Erreur dans le fichier DXF !");
    EXPECT_EQ(plateforme.hote.messages[2].titre, "Fichier non compatible ou trop de points");
    EXPECT_EQ(plateforme.hote.messages[2].icone, Icone::Critique);
    EXPECT_TRUE(Couleur(*f, -15, 20, Qt::yellow));
    // Each redraw reports the tilted arc again, hence a fourth message.
    Clique(*f, "Command2");
    EXPECT_EQ(plateforme.hote.messages.size(), 4u);
  }
  {
    std::string t = "  0\nSECTION\n  2\nENTITIES\n";
    // 1100 comment pairs (group code 999) make the file too long to read.
    for (int i = 0; i < 1100; ++i) t += "999\nremarque\n";
    test::Ecrit(dossier / "long.dxf", t);
    plateforme.hote.messages.clear();
    Ouvre(dossier.Chemin(), "long.dxf");
    ASSERT_EQ(plateforme.hote.messages.size(), 1u);
    EXPECT_EQ(plateforme.hote.messages[0].texte, "Erreur dans le fichier DXF ! Trop de points.");
    EXPECT_EQ(plateforme.hote.messages[0].icone, Icone::Exclamation);
  }
}

}  // namespace
}  // namespace quelor

/*
 * Checks printing of the points table. ImprimeTablePoints asks for confirmation, then for a
 * printer, and either prints or reports a printer error, all through the scripted platform. The
 * page layout from MiseEnPageTablePoints is checked apart, by drawing it with DessinePage into an
 * image.
 */
#include "contour/ui/ImpressionPoints.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include "base/ui/Impression.h"
#include "contour/TablePoints.h"
#include "modele/EtatPartage.h"
#include "support/Dossier.h"
#include "support/ui/PlateformeScriptee.h"

namespace quelor {
namespace {

class Impression : public ::testing::Test {
 protected:
  void SetUp() override {
    etat.cycle.NumCycle = 2;
    etat.cycle.TypeCycle = 7;
    etat.cycle.DesignationCycle = "Contournage finition";
    etat.cycle.XPremierPoint = 20;
    for (int k = 1; k <= 12; ++k) {
      etat.PointsContour[static_cast<std::size_t>(k)] = {static_cast<std::int16_t>(k), 20.0f + k, -2.0f * k, 'L', 0, 0};
    }
    // 99 is far from the 12 points filled, so a test can tell whether printing recounted them.
    etat.NbPoints = 99;
  }

  // The number of pages of a PDF file Qt wrote.
  static int Pages(const std::string& chemin) {
    const QString pdf = QString::fromLatin1(QByteArray::fromStdString(test::Lit(chemin)));
    if (!pdf.startsWith(QStringLiteral("%PDF"))) return -1;
    // "/Page" followed by anything but "s" counts each page object and skips the "/Pages" tree
    // node.
    return static_cast<int>(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
  }

  EtatPartage etat;
  test::PlateformeScriptee plateforme;
  Contexte ctx{etat, plateforme};
  test::DossierTemporaire dossier;
};

TEST_F(Impression, NonALaConfirmation) {
  plateforme.hote.reponses = {kRepNon};
  ImprimeTablePoints(ctx);
  ASSERT_EQ(plateforme.hote.messages.size(), 1u);
  const test::MessageVu& m = plateforme.hote.messages[0];
  EXPECT_EQ(m.texte, "Confirmer l'impression du tableau de point du Contournage finition");
  EXPECT_EQ(m.titre, "Impression d'un tableau de points");
  EXPECT_EQ(m.icone, Icone::Question);
  EXPECT_EQ(m.boutons, Boutons::OuiNon);
  EXPECT_EQ(m.defaut, 1);
  EXPECT_EQ(etat.Reponse, kRepNon);
  // Refusing leaves NbPoints at 99 and never opens the printer choice.
  EXPECT_EQ(etat.NbPoints, 99);
  EXPECT_EQ(plateforme.choixImprimante, 0);
}

TEST_F(Impression, ImprimanteAnnuleeOuEnErreur) {
  // With no answer queued the confirmation is accepted. NbPoints is recounted to 12, and with no
  // print file set the print ends in the error message.
  ImprimeTablePoints(ctx);
  ASSERT_EQ(plateforme.hote.messages.size(), 2u);
  EXPECT_EQ(plateforme.choixImprimante, 1);
  EXPECT_EQ(etat.Reponse, kRepOui);
  EXPECT_EQ(etat.NbPoints, 12);
  const test::MessageVu& m = plateforme.hote.messages[1];
  EXPECT_EQ(m.texte, "Impression annulée ou Erreur imprimante");
  EXPECT_EQ(m.titre, "Erreur imprimante");
  EXPECT_EQ(m.icone, Icone::Critique);
  EXPECT_EQ(m.boutons, Boutons::OK);

  // A file that cannot be written is a printer failure too.
  plateforme.fichierImpression = QString::fromStdString(dossier / "absent/table.pdf");
  ImprimeTablePoints(ctx);
  ASSERT_EQ(plateforme.hote.messages.size(), 4u);
  EXPECT_EQ(plateforme.hote.messages[3].texte, "Impression annulée ou Erreur imprimante");
}

TEST_F(Impression, DansUnFichierPDF) {
  const std::string pdf = dossier / "table.pdf";
  plateforme.fichierImpression = QString::fromStdString(pdf);
  // Zero copies still print one page; three copies print three pages.
  for (const auto& [copies, pages] : {std::pair{1, 1}, std::pair{0, 1}, std::pair{3, 3}}) {
    plateforme.copiesImpression = copies;
    ImprimeTablePoints(ctx);
    EXPECT_EQ(Pages(pdf), pages) << copies;
  }
  // Only the three confirmations: no failure.
  EXPECT_EQ(plateforme.hote.messages.size(), 3u);
}

// The page drawn at 4 dots to the millimetre: the rules stand where the layout puts them.
TEST_F(Impression, DessinDeLaPage) {
  for (int k = 1; k <= 50; ++k) etat.PointsContour[static_cast<std::size_t>(k)].LigneArc = 'L';
  const PageTablePoints page = MiseEnPageTablePoints(etat.cycle, etat.PointsContour, 50);
  // 200 by 290 millimetres at 4 pixels to the millimetre.
  QImage image(200 * 4, 290 * 4, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    DessinePage(p, page, 4);
  }
  const auto noir = [&image](double x, double y) {
    // Any pixel that is not white counts as inked, at millimetre coordinates scaled by 4.
    return image.pixelColor(static_cast<int>(x * 4), static_cast<int>(y * 4)) != QColor(Qt::white);
  };
  EXPECT_TRUE(noir(10, 150));
  EXPECT_TRUE(noir(190, 274));
  EXPECT_FALSE(noir(190, 277));
  EXPECT_TRUE(noir(100, 275));
  EXPECT_FALSE(noir(100, 276));
  EXPECT_TRUE(noir(50, 10));
  EXPECT_FALSE(noir(50, 8));
  // Something is written in the title band and in row 0.
  bool titre = false;
  // 40 to 400 pixels across and 20 to 40 down: 10 to 100 mm by 5 to 10 mm.
  for (int x = 40; x < 400 && !titre; ++x)
    for (int y = 20; y < 40 && !titre; ++y) titre = image.pixelColor(x, y) != QColor(Qt::white);
  EXPECT_TRUE(titre);
}

}  // namespace
}  // namespace quelor

#include "utilities/ImpressionImage.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/Dossier.h"

namespace quelor {
namespace {

TEST(ImpressionImage, TaillesAffichees) {
  // 378 pixels at 96 dots per inch are 5670 twips: 100 mm, 50 mm at half scale.
  EXPECT_DOUBLE_EQ(TwipsDePixels(378, 96), 5670);
  EXPECT_EQ(MmAffichage(5670), 100);
  EXPECT_EQ(MmAffichage(5670, 2), 50);
  // 2835 twips are exactly 50 mm, half of it 25 mm; 2.5 mm rounds to the even 2.
  EXPECT_EQ(MmAffichage(2835, 2), 25);
  EXPECT_EQ(MmAffichage(141.75), 2);
  EXPECT_EQ(MmAffichage(0), 0);
}

TEST(ImpressionImage, Proportion) {
  EXPECT_EQ(HauteurProportionnelle(100, 2.0f), 50);
  EXPECT_EQ(HauteurProportionnelle(80, 100.0f / 30.0f), 24);
  // A displayed width or height of 0 mm turns the rule off.
  EXPECT_FALSE(HauteurProportionnelle(100, 0.0f));
  EXPECT_FALSE(HauteurProportionnelle(100, std::numeric_limits<float>::infinity()));
  EXPECT_FALSE(HauteurProportionnelle(100, std::numeric_limits<float>::quiet_NaN()));
}

TEST(ImpressionImage, MargesEtRectangle) {
  const RectangleMm r = RectangleImpression(100, 50, "10", "20");
  EXPECT_EQ(r.x, 20);
  EXPECT_EQ(r.y, 10);
  EXPECT_EQ(r.largeur, 100);
  EXPECT_EQ(r.hauteur, 50);
  // An empty margin is 0.
  const RectangleMm vide = RectangleImpression(10, 10, "", "");
  EXPECT_EQ(vide.x, 0);
  EXPECT_EQ(vide.y, 0);
  // A margin prints where its box reads, decimals included (once cut to whole millimetres).
  const RectangleMm decimales = RectangleImpression(100, 50, "10.5", "2.25");
  EXPECT_EQ(decimales.x, 2.25);
  EXPECT_EQ(decimales.y, 10.5);
  EXPECT_EQ(RectangleImpression(100, 50, ".4", "1.5.2").x, 1.5f);
  EXPECT_EQ(RectangleImpression(100, 50, ".4", "1.5.2").y, 0.4f);
}

TEST(ImpressionImage, ImagesDuDossier) {
  test::DossierTemporaire d;
  for (const char* nom : {"Image2.BMP", "image1.bmp", "Image3.Bmp", "notes.txt", "Image4.BMP.old", ".cache.bmp"})
    test::Ecrit(d / nom, "x");
  EXPECT_EQ(ImagesBmp(d.Chemin()), (std::vector<std::string>{"image1.bmp", "Image2.BMP", "Image3.Bmp"}));
}

}  // namespace
}  // namespace quelor

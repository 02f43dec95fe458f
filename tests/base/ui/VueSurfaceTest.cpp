#include "base/ui/VueSurface.h"

#include <gtest/gtest.h>

namespace quelor {
namespace {

// The window's surface prints texts: top-left corner at the point, on the background when opaque.
TEST(VueSurface, TextesOpaquesOuTransparents) {
  VueSurface vue;
  vue.Place(QRect(0, 0, 200, 100));
  SurfaceQt& s = vue.Dessin();
  s.DefinitEchelle({0, 50, 100, 0});  // 2 pixels per mm, radius upward
  s.DefinitFond(kNoir);
  s.Efface();
  s.Ligne(0, 45, 100, 45, kRouge);  // under the text's first line
  const double h = s.HauteurTexte("Ebauche");
  EXPECT_GT(h, 4);  // more than 8 pixels: a positive length in millimetres
  EXPECT_LT(h, 20);
  s.Texte(10, 48, "Ebauche     Face", kBlanc, true);
  int blancs = 0, rougesSousLeTexte = 0;
  for (int x = 20; x < 60; ++x)
    for (int y = 4; y < 4 + static_cast<int>(h * 2); ++y) {
      blancs += s.PixelEn(x, y) == PixelDe(kBlanc);
      rougesSousLeTexte += s.PixelEn(x, y) == PixelDe(kRouge);
    }
  EXPECT_GT(blancs, 10);
  EXPECT_EQ(rougesSousLeTexte, 0);  // the opaque background covers the line
  EXPECT_EQ(s.PixelEn(150, 10), PixelDe(kRouge));
  // Transparent, the line stays between the letters.
  s.Ligne(0, 20, 100, 20, kRouge);
  s.Texte(10, 22, "Ebauche", kVert, false);
  int rouges = 0, verts = 0;
  for (int x = 20; x < 60; ++x) {
    rouges += s.PixelEn(x, 60) == PixelDe(kRouge);
    for (int y = 56; y < 70; ++y) verts += s.PixelEn(x, y) == PixelDe(kVert);
  }
  EXPECT_GT(rouges, 10);
  EXPECT_GT(verts, 10);
  // Far out of the picture, nothing is printed.
  const std::vector<Pixel> avant = s.Pixels();
  s.Texte(1e12, 10, "loin", kVert, true);
  EXPECT_EQ(s.Pixels(), avant);
}

}  // namespace
}  // namespace quelor

#include "base/SurfaceImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>

namespace quelor {
namespace {

// 5 pixels per millimetre across, Z from -10 to 30, radius 20 (top) down to -20.
SurfaceImage Surface200() {
  SurfaceImage s(200, 200);
  s.DefinitEchelle({-10, 20, 30, -20});
  return s;
}

int Compte(const std::vector<Pixel>& pixels, Couleur c) {
  int n = 0;
  for (Pixel p : pixels) n += p == PixelDe(c);
  return n;
}

TEST(SurfaceImage, EchelleUtilisateurVersPixels) {
  SurfaceImage s = Surface200();
  EXPECT_DOUBLE_EQ(s.PixelX(-10), 0);
  EXPECT_DOUBLE_EQ(s.PixelX(30), 200);
  EXPECT_DOUBLE_EQ(s.PixelY(20), 0);
  EXPECT_DOUBLE_EQ(s.PixelY(-20), 200);
  EXPECT_DOUBLE_EQ(s.PixelY(10), 50);  // the radius grows upward
  EXPECT_DOUBLE_EQ(s.UtilisateurH(100), 10);
  EXPECT_DOUBLE_EQ(s.UtilisateurV(150), -10);
  // The front turret's scale turns the vertical axis over.
  s.DefinitEchelle({-10, -20, 30, 20});
  EXPECT_DOUBLE_EQ(s.PixelY(10), 150);
  EXPECT_EQ(PixelDe(kRouge), 0xFFFF0000u);
  EXPECT_EQ(PixelDe(kJaune), 0xFFFFFF00u);
}

TEST(SurfaceImage, LignesDUnPixelSansLissage) {
  SurfaceImage s = Surface200();
  s.Ligne(0, 0, 10, 0, kRouge);
  // From pixel 50 to 100 of row 100, nothing else: one pixel wide, one colour.
  EXPECT_EQ(Compte(s.Pixels(), kRouge), 51);
  for (int x = 50; x <= 100; ++x) EXPECT_EQ(s.PixelEn(x, 100), PixelDe(kRouge)) << x;
  std::set<Pixel> couleurs(s.Pixels().begin(), s.Pixels().end());
  EXPECT_EQ(couleurs.size(), 2u);

  // A diagonal stays connected pixel to pixel.
  s.Efface();
  s.Ligne(-10, 20, 30, -20, kVert);
  EXPECT_EQ(Compte(s.Pixels(), kVert), 200);
  EXPECT_EQ(s.PixelEn(0, 0), PixelDe(kVert));
  EXPECT_EQ(s.PixelEn(199, 199), PixelDe(kVert));
}

TEST(SurfaceImage, CoupeEnDoublePrecisionEtIgnoreLeNonFini) {
  SurfaceImage s = Surface200();
  // An end far beyond any integer still gives its visible part.
  s.Ligne(0, 0, 1e300, 0, kBleu);
  EXPECT_EQ(s.PixelEn(50, 100), PixelDe(kBleu));
  EXPECT_EQ(s.PixelEn(199, 100), PixelDe(kBleu));
  EXPECT_EQ(s.PixelEn(49, 100), PixelDe(kNoir));
  s.Efface();
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  s.Ligne(0, 0, inf, 0, kBleu);
  s.Ligne(nan, 0, 10, 10, kBleu);
  s.Cercle(0, nan, 3, kBleu);
  s.Cercle(0, 0, inf, kBleu);
  // A scale with no extent draws nothing.
  s.DefinitEchelle({5, 0, 5, 0});
  s.Ligne(0, 0, 10, 10, kBleu);
  EXPECT_EQ(Compte(s.Pixels(), kBleu), 0);
}

TEST(SurfaceImage, CerclesRondsRayonSurLEchelleHorizontale) {
  // 5 pixels per mm across, 2.5 down: the circle stays round, its radius counted across.
  SurfaceImage s(200, 100);
  s.DefinitEchelle({-20, 20, 20, -20});
  s.Cercle(0, 0, 10, kCyan);
  // The circle touches the top and bottom rows: their neighbours outside the picture do not count.
  const auto allume = [&](int x, int y) {
    for (int py = std::max(y - 1, 0); py <= std::min(y + 1, s.Hauteur() - 1); ++py)
      for (int px = std::max(x - 1, 0); px <= std::min(x + 1, s.Largeur() - 1); ++px)
        if (s.PixelEn(px, py) == PixelDe(kCyan)) return true;
    return false;
  };
  EXPECT_TRUE(allume(150, 50));
  EXPECT_TRUE(allume(50, 50));
  EXPECT_TRUE(allume(100, 0));
  EXPECT_TRUE(allume(100, 99));
  EXPECT_TRUE(allume(100 + 35, 50 - 35));
  EXPECT_FALSE(allume(100, 50));
  // A negative radius draws its magnitude.
  SurfaceImage n(200, 100);
  n.DefinitEchelle({-20, 20, 20, -20});
  n.Cercle(0, 0, -10, kCyan);
  EXPECT_EQ(n.Pixels(), s.Pixels());
}

TEST(SurfaceImage, GrandsCerclesSelonLImage) {
  SurfaceImage s = Surface200();
  // A circle holding the whole picture, and one far outside it, draw nothing.
  s.Cercle(10, 0, 1e9, kRouge);
  s.Cercle(1e6, 0, 5, kRouge);
  EXPECT_EQ(Compte(s.Pixels(), kRouge), 0);
  // One that crosses it draws its arc, however large.
  s.Cercle(10 + 1e7, 0, 1e7, kRouge);
  EXPECT_EQ(s.PixelEn(100, 100), PixelDe(kRouge));
  EXPECT_GE(Compte(s.Pixels(), kRouge), 200);
  // Smaller than a pixel: its centre.
  s.Efface();
  s.Cercle(0, 0, 0.01, kRouge);
  EXPECT_EQ(Compte(s.Pixels(), kRouge), 1);
}

TEST(SurfaceImage, LeCalqueNeMasqueJamaisLeDessin) {
  SurfaceImage s = Surface200();
  s.Ligne(-10, 0, 30, 0, kRouge);
  Figure outil;
  outil.segments = {{0, -10, 0, 10}};
  outil.couleur = kJaune;
  s.AfficheImage(outil);
  EXPECT_EQ(Compte(s.Pixels(), kJaune), 0);
  std::vector<Pixel> vue = s.Composee();
  EXPECT_EQ(vue[100 * 200 + 50], PixelDe(kJaune));
  EXPECT_EQ(vue[100 * 200 + 60], PixelDe(kRouge));

  // Taken away by its lines, whatever the colour asked: the red line is whole again.
  Figure meme = outil;
  meme.couleur = kNoir;
  s.RetireImage(meme);
  EXPECT_TRUE(s.Calque().empty());
  vue = s.Composee();
  EXPECT_EQ(vue, s.Pixels());
  EXPECT_EQ(Compte(vue, kRouge), 200);

  s.AfficheImage(outil);
  s.DefinitFond(kBlanc);
  s.Efface();
  EXPECT_TRUE(s.Calque().empty());
  EXPECT_EQ(Compte(s.Pixels(), kBlanc), 200 * 200);
}

TEST(SurfaceImage, BitmapVingtQuatreBits) {
  SurfaceImage s(3, 2);
  s.DefinitEchelle({0, 2, 3, 0});
  s.Ligne(0.5, 0.5, 0.5, 0.5, kRouge);  // bottom-left pixel
  s.Ligne(2.5, 1.5, 2.5, 1.5, kBleu);   // top-right pixel
  const std::string o = OctetsBMP(s.Largeur(), s.Hauteur(), s.Pixels());
  const auto u32 = [&o](std::size_t i) {
    std::uint32_t v;
    std::memcpy(&v, o.data() + i, 4);
    return v;
  };
  const auto u16 = [&o](std::size_t i) {
    std::uint16_t v;
    std::memcpy(&v, o.data() + i, 2);
    return v;
  };
  // Rows of 9 bytes padded to 12.
  ASSERT_EQ(o.size(), 54u + 24u);
  EXPECT_EQ(o.substr(0, 2), "BM");
  EXPECT_EQ(u32(2), 78u);
  EXPECT_EQ(u32(10), 54u);
  EXPECT_EQ(u32(14), 40u);
  EXPECT_EQ(u32(18), 3u);
  EXPECT_EQ(u32(22), 2u);
  EXPECT_EQ(u16(26), 1u);
  EXPECT_EQ(u16(28), 24u);
  EXPECT_EQ(u32(30), 0u);
  EXPECT_EQ(u32(34), 24u);
  EXPECT_EQ(u32(38), 3780u);  // 96 dots per inch
  EXPECT_EQ(u32(42), 3780u);
  // The bottom row first, blue, green, red.
  EXPECT_EQ(o.substr(54, 12), std::string("\x00\x00\xFF\x00\x00\x00\x00\x00\x00\x00\x00\x00", 12));
  EXPECT_EQ(o.substr(66, 12), std::string("\x00\x00\x00\x00\x00\x00\xFF\x00\x00\x00\x00\x00", 12));
}

}  // namespace
}  // namespace quelor

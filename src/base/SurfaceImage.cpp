/*
 * Implements the drawing surface as an in-memory ARGB pixel image, and encodes such an image as a
 * BMP. Ligne and Cercle map user coordinates to pixels through PixelX and PixelY and write
 * straight into pixels_, while overlay images only sit in calque_ and are drawn onto a copy by
 * Composee, so taking one away never needs the drawing redrawn. Lines are clipped before
 * rasterising; circles are traced only over the rows and columns of the image they cross.
 */
#include "base/SurfaceImage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quelor {
namespace {

// Cuts the segment to the rectangle (Liang-Barsky); false when nothing of it is inside.
bool Coupe(double& x1, double& y1, double& x2, double& y2, double gauche, double haut, double droite,
           double bas) {
  // t0 and t1 bound the part of the segment inside every edge, as fractions of its length; p[i] <
  // 0 means it enters through edge i, p[i] > 0 that it leaves. Example: (-5, 0) to (5, 0) in the
  // rectangle 0..10 gives t0 = 0.5, so the result starts at (0, 0).
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - gauche, droite - x1, y1 - haut, bas - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      // Parallel to this edge and outside it: nothing of the segment is inside.
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  // Both ends are computed from the original start, since x1 and y1 are overwritten first.
  const double ax = x1, ay = y1;
  x1 = ax + t0 * dx;
  y1 = ay + t0 * dy;
  x2 = ax + t1 * dx;
  y2 = ay + t1 * dy;
  return true;
}

bool Fini(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

}  // namespace

Pixel PixelDe(Couleur c) {
  const Pixel r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  // Stored colours keep red in the lowest byte; pixels are opaque 0xAARRGGBB, so kRouge 0x0000FF
  // becomes 0xFFFF0000.
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

SurfaceImage::SurfaceImage(int largeur, int hauteur) { SurfaceImage::Redimensionne(largeur, hauteur); }

void SurfaceImage::Redimensionne(int largeur, int hauteur) {
  // Negative sizes give an empty image; the new pixels take the background and the overlay is
  // emptied.
  largeur_ = std::max(0, largeur);
  hauteur_ = std::max(0, hauteur);
  pixels_.assign(static_cast<std::size_t>(largeur_) * static_cast<std::size_t>(hauteur_), PixelDe(fond_));
  calque_.clear();
}

double SurfaceImage::PixelX(double h) const {
  // A scale with droite equal to gauche gives infinite or NaN coordinates, which the tracing
  // functions then refuse to draw.
  return (h - echelle_.gauche) * largeur_ / (echelle_.droite - echelle_.gauche);
}

double SurfaceImage::PixelY(double v) const {
  return (v - echelle_.haut) * hauteur_ / (echelle_.bas - echelle_.haut);
}

double SurfaceImage::UtilisateurH(double x) const {
  // Inverse of PixelX: a pixel column back to user units.
  return echelle_.gauche + x / largeur_ * (echelle_.droite - echelle_.gauche);
}

double SurfaceImage::UtilisateurV(double y) const {
  return echelle_.haut + y / hauteur_ * (echelle_.bas - echelle_.haut);
}

void SurfaceImage::Efface() {
  std::fill(pixels_.begin(), pixels_.end(), PixelDe(fond_));
  calque_.clear();
}

void SurfaceImage::TraceLigne(Pixel* cible, double h1, double v1, double h2, double v2, Pixel p) const {
  double x1 = PixelX(h1), y1 = PixelY(v1), x2 = PixelX(h2), y2 = PixelY(v2);
  // Non-finite ends and an empty image draw nothing.
  if (!Fini(x1, y1) || !Fini(x2, y2) || largeur_ == 0 || hauteur_ == 0) return;
  // Clipping to one pixel beyond each side brings far-off ends within int range before the casts,
  // while a line along the border keeps its edge pixels.
  if (!Coupe(x1, y1, x2, y2, -1, -1, largeur_ + 1, hauteur_ + 1)) return;
  int x = static_cast<int>(std::floor(x1)), y = static_cast<int>(std::floor(y1));
  const int xf = static_cast<int>(std::floor(x2)), yf = static_cast<int>(std::floor(y2));
  const int dx = std::abs(xf - x), dy = -std::abs(yf - y);
  const int sx = x < xf ? 1 : -1, sy = y < yf ? 1 : -1;
  // Integer Bresenham with dy kept negative: each step moves x, y or both toward the far end, and
  // the loop stops exactly on it.
  int erreur = dx + dy;
  for (;;) {
    // The clip rectangle reaches past the image, so each pixel is still bounds-checked.
    if (x >= 0 && x < largeur_ && y >= 0 && y < hauteur_) cible[static_cast<std::size_t>(y) * largeur_ + x] = p;
    if (x == xf && y == yf) break;
    const int e2 = 2 * erreur;
    if (e2 >= dy) {
      erreur += dy;
      x += sx;
    }
    if (e2 <= dx) {
      erreur += dx;
      y += sy;
    }
  }
}

void SurfaceImage::TraceCercle(Pixel* cible, double h, double v, double rayon, Pixel p) const {
  const double cx = PixelX(h), cy = PixelY(v);
  // The radius counts in horizontal pixels whatever the vertical scale; a negative radius draws as
  // its absolute value.
  const double r = std::fabs(rayon * largeur_ / (echelle_.droite - echelle_.gauche));
  if (!Fini(cx, cy) || !std::isfinite(r) || largeur_ == 0 || hauteur_ == 0) return;
  const auto point = [&](double x, double y) {
    if (x < 0 || y < 0 || x >= largeur_ || y >= hauteur_) return;
    cible[static_cast<std::size_t>(y) * largeur_ + static_cast<std::size_t>(x)] = p;
  };
  // Under half a pixel the circle is a single dot at the centre's pixel.
  if (r < 0.5) {
    point(std::floor(cx), std::floor(cy));
    return;
  }
  // Nothing to draw when the circle misses the image or holds it whole.
  if (cx + r < 0 || cx - r > largeur_ || cy + r < 0 || cy - r > hauteur_) return;
  const double coinLoin = std::max(std::hypot(cx, cy), std::max(std::hypot(cx - largeur_, cy),
                                   std::max(std::hypot(cx, cy - hauteur_), std::hypot(cx - largeur_, cy - hauteur_))));
  if (coinLoin < r - 1) return;
  // One point per column and one per row, through the pixels' centres: the outline stays closed
  // at any size, and the work follows the image, not the radius.
  const double c0 = std::max(0.0, std::ceil(cx - r - 0.5)), c1 = std::min<double>(largeur_ - 1, std::floor(cx + r - 0.5));
  // Example: centre (50, 50) and r = 10 give columns 40 to 59; for column 40 the offset from the
  // centre is -9.5, d = sqrt(100 - 90.25) ≈ 3.12, lighting rows 46 and 53.
  for (double i = c0; i <= c1; ++i) {
    const double d = std::sqrt(std::max(0.0, r * r - (i + 0.5 - cx) * (i + 0.5 - cx)));
    point(i, std::floor(cy - d));
    point(i, std::floor(cy + d));
  }
  const double l0 = std::max(0.0, std::ceil(cy - r - 0.5)), l1 = std::min<double>(hauteur_ - 1, std::floor(cy + r - 0.5));
  for (double j = l0; j <= l1; ++j) {
    const double d = std::sqrt(std::max(0.0, r * r - (j + 0.5 - cy) * (j + 0.5 - cy)));
    point(std::floor(cx - d), j);
    point(std::floor(cx + d), j);
  }
}

void SurfaceImage::TraceFigure(Pixel* cible, const Figure& f) const {
  const Pixel p = PixelDe(f.couleur);
  for (const Segment& s : f.segments) TraceLigne(cible, s.h1, s.v1, s.h2, s.v2, p);
  for (const Rond& r : f.ronds) TraceCercle(cible, r.h, r.v, r.rayon, p);
}

void SurfaceImage::Ligne(double h1, double v1, double h2, double v2, Couleur couleur) {
  TraceLigne(pixels_.data(), h1, v1, h2, v2, PixelDe(couleur));
}

void SurfaceImage::Cercle(double h, double v, double rayon, Couleur couleur) {
  TraceCercle(pixels_.data(), h, v, rayon, PixelDe(couleur));
}

// Text is not rasterised on this surface: the call draws nothing.
void SurfaceImage::Texte(double, double, const std::string&, Couleur, bool) {}

// Every text gets a fixed line height of 13 pixels.
double SurfaceImage::HauteurTextePixels(const std::string&) const { return 13; }

double SurfaceImage::HauteurTexte(const std::string& texte) const {
  if (hauteur_ == 0) return 0;
  // Pixels to user units on the vertical scale, made positive: 13 px on a 200-pixel-high image
  // with haut 100 and bas 0 gives 6.5. An image with no height gives 0 above instead of dividing
  // by zero.
  return std::fabs(HauteurTextePixels(texte) * (echelle_.bas - echelle_.haut) / hauteur_);
}

void SurfaceImage::AfficheImage(const Figure& image) { calque_.push_back(image); }

void SurfaceImage::RetireImage(const Figure& image) {
  // Colour is ignored: every image with the same lines and circles goes, duplicates included.
  std::erase_if(calque_, [&](const Figure& f) { return f.MemesTraits(image); });
}

void SurfaceImage::DessineCalque(Pixel* pixels) const {
  for (const Figure& f : calque_) TraceFigure(pixels, f);
}

std::vector<Pixel> SurfaceImage::Composee() const {
  // The overlay is drawn on a copy, so pixels_ holds only the drawing and a removed image leaves
  // no trace.
  std::vector<Pixel> image = pixels_;
  DessineCalque(image.data());
  return image;
}

std::string OctetsBMP(int largeur, int hauteur, const std::vector<Pixel>& pixels) {
  // BMP rows are padded to a multiple of 4 bytes: a width of 5 gives 15 bytes, rounded up to 16.
  const std::uint32_t ligne = (static_cast<std::uint32_t>(largeur) * 3 + 3) & ~3u;
  const std::uint32_t taille = ligne * static_cast<std::uint32_t>(hauteur);
  std::string o;
  // 54 is the 14-byte file header plus the 40-byte info header.
  o.reserve(54 + taille);
  const auto mot16 = [&o](std::uint32_t v) {
    o += static_cast<char>(v & 0xFF);
    o += static_cast<char>((v >> 8) & 0xFF);
  };
  const auto mot32 = [&](std::uint32_t v) {
    mot16(v & 0xFFFF);
    mot16(v >> 16);
  };
  o += "BM";
  mot32(54 + taille);
  mot32(0);
  mot32(54);
  mot32(40);
  mot32(static_cast<std::uint32_t>(largeur));
  mot32(static_cast<std::uint32_t>(hauteur));
  mot16(1);
  mot16(24);
  mot32(0);
  mot32(taille);
  mot32(3780);  // 96 dots per inch
  mot32(3780);
  mot32(0);
  mot32(0);
  // A positive height means rows are stored bottom-up, hence the loop from the last row.
  for (int y = hauteur - 1; y >= 0; --y) {
    const std::size_t debut = o.size();
    for (int x = 0; x < largeur; ++x) {
      // pixels must hold at least largeur × hauteur entries, top row first.
      const Pixel p = pixels[static_cast<std::size_t>(y) * largeur + x];
      // Blue, green, red, the BMP byte order, taken from the low bytes of the ARGB pixel; alpha is
      // dropped.
      o += static_cast<char>(p & 0xFF);
      o += static_cast<char>((p >> 8) & 0xFF);
      o += static_cast<char>((p >> 16) & 0xFF);
    }
    // Zero bytes fill the row to its padded length.
    o.append(ligne - (o.size() - debut), '\0');
  }
  return o;
}

}  // namespace quelor

#pragma once
// A surface that is an image in memory: the offscreen picture a window shows and saves. Lines and
// circles are rasterised here, one pixel wide and without smoothing, clipped in double precision,
// so the window, the saved image and the tests see the same pixels.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Surface.h"

namespace quelor {

// A pixel of the image: 0xFFRRGGBB.
using Pixel = std::uint32_t;
Pixel PixelDe(Couleur couleur);

class SurfaceImage : public Surface {
 public:
  SurfaceImage(int largeur = 0, int hauteur = 0);

  // A new size clears the drawing and the overlay.
  virtual void Redimensionne(int largeur, int hauteur);
  int Largeur() const { return largeur_; }
  int Hauteur() const { return hauteur_; }

  // The drawing, row by row from the top.
  const std::vector<Pixel>& Pixels() const { return pixels_; }
  Pixel PixelEn(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * largeur_ + x]; }
  // The picture as shown: the drawing with the overlay's images on it.
  std::vector<Pixel> Composee() const;
  // Draws the overlay's images into an image of the same size.
  void DessineCalque(Pixel* pixels) const;
  const std::vector<Figure>& Calque() const { return calque_; }

  // Between user coordinates and pixels (not finite when the scale has no extent).
  double PixelX(double h) const;
  double PixelY(double v) const;
  double UtilisateurH(double x) const;
  double UtilisateurV(double y) const;

  void DefinitEchelle(const Echelle& echelle) override { echelle_ = echelle; }
  Echelle EchelleActuelle() const override { return echelle_; }
  void DefinitFond(Couleur fond) override { fond_ = fond; }
  Couleur Fond() const override { return fond_; }
  void Efface() override;
  void Ligne(double h1, double v1, double h2, double v2, Couleur couleur) override;
  void Cercle(double h, double v, double rayon, Couleur couleur) override;
  // The core has no glyphs: a window's surface prints the text; here a line is 13 pixels high.
  void Texte(double h, double v, const std::string& texte, Couleur couleur, bool opaque) override;
  double HauteurTexte(const std::string& texte) const override;
  void AfficheImage(const Figure& image) override;
  void RetireImage(const Figure& image) override;

 protected:
  Pixel* Donnees() { return pixels_.data(); }
  // Height of a line of text in pixels.
  virtual double HauteurTextePixels(const std::string& texte) const;

 private:
  void TraceLigne(Pixel* cible, double h1, double v1, double h2, double v2, Pixel p) const;
  void TraceCercle(Pixel* cible, double h, double v, double rayon, Pixel p) const;
  void TraceFigure(Pixel* cible, const Figure& f) const;

  int largeur_ = 0;
  int hauteur_ = 0;
  std::vector<Pixel> pixels_;
  Echelle echelle_;
  Couleur fond_ = kNoir;
  std::vector<Figure> calque_;
};

// A 24-bit Windows bitmap of the image, 96 dots per inch, rows from the bottom.
std::string OctetsBMP(int largeur, int hauteur, const std::vector<Pixel>& pixels);

}  // namespace quelor

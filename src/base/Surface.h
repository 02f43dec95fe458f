#pragma once
// A drawing surface in user coordinates: the picture areas of the simulation and of the DXF viewer.
// The core draws on it; a window shows it. Besides its drawing, which stays until it is cleared, it
// holds an overlay of images (tool images) that lie above the drawing and never blank it.
#include <cstdint>
#include <string>
#include <vector>

namespace quelor {

// A colour as the program stores it: &H00BBGGRR, red in the lowest byte.
using Couleur = std::uint32_t;
inline constexpr Couleur kNoir = 0x000000;
inline constexpr Couleur kBlanc = 0xFFFFFF;
inline constexpr Couleur kRouge = 0x0000FF;
inline constexpr Couleur kVert = 0x00FF00;
inline constexpr Couleur kBleu = 0xFF0000;
inline constexpr Couleur kJaune = 0x00FFFF;
inline constexpr Couleur kMagenta = 0xFF00FF;
inline constexpr Couleur kCyan = 0xFFFF00;

// The user scale: the top-left corner of the surface is (gauche, haut), its bottom-right corner
// (droite, bas). A point (h, v) lands at x = (h - gauche) * L / (droite - gauche) and
// y = (v - haut) * H / (bas - haut) pixels, so v grows upward when haut > bas.
struct Echelle {
  double gauche = 0;
  double haut = 0;
  double droite = 1;
  double bas = 1;
  bool operator==(const Echelle&) const = default;
};

struct Segment {
  double h1 = 0, v1 = 0, h2 = 0, v2 = 0;
  bool operator==(const Segment&) const = default;
};

struct Rond {
  double h = 0, v = 0, rayon = 0;
  bool operator==(const Rond&) const = default;
};

// An image of the overlay: lines and circles in one colour. Two images with the same lines and
// circles are the same image, whatever their colours.
struct Figure {
  std::vector<Segment> segments;
  std::vector<Rond> ronds;
  Couleur couleur = 0;
  bool MemesTraits(const Figure& autre) const { return segments == autre.segments && ronds == autre.ronds; }
};

class Surface {
 public:
  virtual ~Surface() = default;

  virtual void DefinitEchelle(const Echelle& echelle) = 0;
  virtual Echelle EchelleActuelle() const = 0;
  virtual void DefinitFond(Couleur fond) = 0;
  virtual Couleur Fond() const = 0;

  // The drawing becomes the background colour and the overlay is emptied.
  virtual void Efface() = 0;

  // One-pixel lines and circles, kept in the drawing. A circle's radius counts on the horizontal
  // scale; a point that is not finite is never drawn.
  virtual void Ligne(double h1, double v1, double h2, double v2, Couleur couleur) = 0;
  virtual void Cercle(double h, double v, double rayon, Couleur couleur) = 0;

  // One line of text whose top-left corner is at (h, v); opaque, it stands on the background colour.
  // The next line's top is one HauteurTexte lower on the screen.
  virtual void Texte(double h, double v, const std::string& texte, Couleur couleur, bool opaque) = 0;
  // The height of a line of that text in user units, as a positive length on the vertical scale.
  virtual double HauteurTexte(const std::string& texte) const = 0;

  // The overlay: an image shown above the drawing until it is taken away, or the surface cleared.
  virtual void AfficheImage(const Figure& image) = 0;
  // Takes away every image of the overlay drawn with the same lines and circles.
  virtual void RetireImage(const Figure& image) = 0;
};

}  // namespace quelor

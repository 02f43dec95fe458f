#pragma once
// A surface that keeps what is drawn on it, in order, for tests of what a run draws: lines, circles,
// texts and clears, and the overlay's images as they stand.
#include <string>
#include <vector>

#include "base/Surface.h"

namespace quelor::test {

class SurfaceEnregistree : public Surface {
 public:
  struct Trace {
    enum class Genre { Ligne, Cercle, Texte, Efface } genre;
    double h1 = 0, v1 = 0, h2 = 0, v2 = 0;  // a circle: centre (h1, v1), radius h2
    Couleur couleur = 0;
    std::string texte;
    bool opaque = false;
  };
  std::vector<Trace> traces;
  std::vector<Figure> calque;   // the overlay's images now
  std::vector<Figure> montrees;  // every image shown, in order
  Echelle echelle;
  Couleur fond = kNoir;
  double hauteurTexte = 2;

  void DefinitEchelle(const Echelle& e) override { echelle = e; }
  Echelle EchelleActuelle() const override { return echelle; }
  void DefinitFond(Couleur f) override { fond = f; }
  Couleur Fond() const override { return fond; }
  void Efface() override {
    traces.push_back({Trace::Genre::Efface, 0, 0, 0, 0, 0, {}, false});
    calque.clear();
  }
  void Ligne(double h1, double v1, double h2, double v2, Couleur c) override {
    traces.push_back({Trace::Genre::Ligne, h1, v1, h2, v2, c, {}, false});
  }
  void Cercle(double h, double v, double rayon, Couleur c) override {
    traces.push_back({Trace::Genre::Cercle, h, v, rayon, 0, c, {}, false});
  }
  void Texte(double h, double v, const std::string& t, Couleur c, bool opaque) override {
    traces.push_back({Trace::Genre::Texte, h, v, 0, 0, c, t, opaque});
  }
  double HauteurTexte(const std::string&) const override { return hauteurTexte; }
  void AfficheImage(const Figure& f) override {
    calque.push_back(f);
    montrees.push_back(f);
  }
  void RetireImage(const Figure& f) override {
    std::erase_if(calque, [&](const Figure& g) { return g.MemesTraits(f); });
  }

  std::vector<Trace> Lignes() const {
    std::vector<Trace> l;
    for (const Trace& t : traces)
      if (t.genre == Trace::Genre::Ligne) l.push_back(t);
    return l;
  }
};

}  // namespace quelor::test

#pragma once
// A project folder of simulation cycles and a run of a view on it: the cycles and contours written
// with the program's own writers, the run driven by a clock of the test's, "Cycle suivant" answered
// on request.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/SurfaceImage.h"
#include "modele/EtatPartage.h"
#include "project/FichiersContour.h"
#include "project/FichiersCycle.h"
#include "simulation/Cadrage.h"
#include "simulation/PanneauSimu.h"
#include "support/Dossier.h"
#include "support/HorlogeFactice.h"
#include "support/HoteScripte.h"
#include "support/SurfaceEnregistree.h"

namespace quelor::test {

struct Pt {
  float X, Z;
  char marque = 'L';
  char sens = 0;
};

class VueSimu : public ::testing::Test {
 protected:
  void SetUp() override {
    etat.projet.RepProjet = dossier.Chemin();
    etat.projet.FichierProjet = "PIECE.QLR";
    etat.ModeSimu = 1;
    etat.simu.TypeSimu = 1;
    etat.reglages.TrajectoiresOutils = 1;
    etat.reglages.DessinerOutils = 1;
    etat.reglages.PasSimu = 1;
    etat.reglages.VitesseSimu = 10;
    panneau.Check1 = false;
  }

  static CycleCourant Cycle(int type, float xa, float za, float xr, float zr) {
    CycleCourant c;
    c.DesignationCycle = "Cycle " + std::to_string(type);
    c.NomOutil = "OUTIL";
    c.TypeCycle = static_cast<std::int16_t>(type);
    c.XApproche = xa;
    c.ZApproche = za;
    c.XRetrait = xr;
    c.ZRetrait = zr;
    c.TypeEbauche = "A";
    c.TypeOutil = 1;
    c.DimOutil = 4;
    return c;
  }
  static std::string Contour(const std::vector<Pt>& points) {
    TableauPoints t{};
    for (std::size_t i = 0; i < points.size(); ++i)
      t[i + 1] = {static_cast<std::int16_t>(i + 1), points[i].X, points[i].Z, points[i].marque, 0, points[i].sens};
    return OctetsContour(t, static_cast<int>(points.size()));
  }
  // Cycle n, with its finished contour and raw stock when given (an empty list: no file).
  void Ecrit(int n, CycleCourant c, const std::vector<Pt>& fini = {}, const std::vector<Pt>& brut = {}) {
    c.NumCycle = static_cast<std::int16_t>(n);
    const std::string base = dossier / ("CYCLE" + std::to_string(n));
    test::Ecrit(base + ".DEF", TexteCycleDEF(c));
    if (TypeAvecCYC(c.TypeCycle)) test::Ecrit(base + ".CYC", TexteCycleCYC(c, c.TypeCycle));
    if (!fini.empty()) test::Ecrit(base + ".PTF", Contour(fini));
    if (!brut.empty()) test::Ecrit(base + ".PTB", Contour(brut));
  }
  void Ordre(const std::vector<int>& numeros) {
    etat.projet.NbCyclesOrdre = static_cast<std::int16_t>(numeros.size());
    for (std::size_t k = 0; k < numeros.size(); ++k) etat.OrdreCycles[k + 1] = static_cast<std::int16_t>(numeros[k]);
  }
  // Frames as the window does and gives the image 5 pixels per millimetre of the picture.
  void Cadre() {
    PrepareSimu(etat, hote);
    const EtatSimulation& s = etat.simu;
    image.Redimensionne(static_cast<int>(std::lround((s.ZMaxiSimu - s.ZMiniSimu) * 5)),
                        static_cast<int>(std::lround(std::fabs(s.XMaxiSimu - s.XMiniSimu) / 2 * 5)));
    image.DefinitEchelle(EchelleSimu(etat));
    image.DefinitFond(kNoir);
    image.Efface();
  }

  // Runs a view to its end, answering each wait for "Cycle suivant" when `suite` says so; returns
  // the number of waits met.
  int Deroule(Tache run, bool suite = true) {
    moteur.Lance(std::move(run));
    int attentes = 0;
    for (int garde = 0; moteur.EnCours() && garde < 1000000; ++garde) {
      if (!moteur.Delai()) {
        if (!suite) return attentes;
        ++attentes;
        etat.simu.SuiteSimu = true;
      }
      horloge.Avance(100000);
      moteur.Tick();
    }
    return attentes;
  }

  // The colour of the image within one pixel of the point (h, v) of the picture.
  bool CouleurPres(double h, double v, Couleur couleur) const {
    const int x = static_cast<int>(std::floor(image.PixelX(h))), y = static_cast<int>(std::floor(image.PixelY(v)));
    for (int j = y - 1; j <= y + 1; ++j)
      for (int i = x - 1; i <= x + 1; ++i)
        if (i >= 0 && j >= 0 && i < image.Largeur() && j < image.Hauteur() && image.PixelEn(i, j) == PixelDe(couleur))
          return true;
    return false;
  }

  DossierTemporaire dossier;
  EtatPartage etat;
  HoteScripte hote;
  SurfaceImage image;
  SurfaceEnregistree traces;
  PanneauSimu panneau;
  HorlogeFactice horloge;
  Moteur moteur{horloge};
  ContexteSimu image_c{etat, hote, image, panneau, moteur};
  ContexteSimu c{etat, hote, traces, panneau, moteur};
};

}  // namespace quelor::test

// The fixed run of the turning view on a 24-cycle project (every drawn type, 50-point contours with
// arcs, a 20-pass form roughing) into a 1536 x 864 picture, loads included and each wait for
// "Cycle suivant" answered at once. Counters: the time per run, its ratio to 16 ms (one frame: the
// goal is below 1), and its ratio to the floor of the same iterations, the run's loads and the
// clearing of the picture alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "HoteMuet.h"
#include "base/Fichiers.h"
#include "base/Hote.h"
#include "base/SurfaceImage.h"
#include "modele/EtatPartage.h"
#include "project/FichiersContour.h"
#include "project/FichiersCycle.h"
#include "simulation/Cadrage.h"
#include "simulation/PanneauSimu.h"
#include "simulation/Simulations.h"

namespace fs = std::filesystem;

namespace quelor {
namespace {

// The 24 cycles: every type the turning view draws.
constexpr int kTypes[24] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 20, 21, 22, 23, 30, 31, 32, 33, 41, 42};

void EcritProjet(EtatPartage& etat, HoteMuet& hote) {
  for (int n = 1; n <= 24; ++n) {
    CycleCourant& c = etat.cycle;
    c = CycleCourant{};
    c.NumCycle = static_cast<std::int16_t>(n);
    c.TypeCycle = static_cast<std::int16_t>(kTypes[n - 1]);
    c.DesignationCycle = "Cycle " + std::to_string(n);
    c.NomOutil = "OUTIL " + std::to_string(n);
    c.XApproche = 82;
    c.ZApproche = 2;
    c.XRetrait = 150;
    c.ZRetrait = 100;
    c.XPremierPoint = 2;
    c.TypeOutil = static_cast<std::int16_t>(1 + (n - 1) % 19);
    c.DimOutil = 8;
    c.LargeurPlaquette = 3;
    c.TypeEbauche = n % 2 ? "A" : "R";
    c.SurepaisseurX = 0.4f;
    c.SurepaisseurZ = 0.1f;
    c.ProfondeurPasse = 2;  // 40 mm of radius in 20 passes for the form roughing
    c.XFin = 40;
    c.ZFin = -120;
    c.TypeFiletage = 1;
    c.Profondeur = 1.5f;
    c.DiamFondGorge = 30;
    c.ZFinGorge = -40;
    c.PasZ = 3;
    c.XRetraitTireBarre = 30;
    c.ZRetraitTireBarre = 5;
    c.AngleOrigine = 45;
    SauveCycleDEF(etat, hote);
    SauveCycleCYC(etat, hote, c.TypeCycle);
    EffacePoints(etat.PointsContour);
    for (int i = 1; i <= 50; ++i) {
      PointContour& p = etat.PointsContour[static_cast<std::size_t>(i)];
      p.NumPoint = static_cast<std::int16_t>(i);
      p.X = 2.f + 1.6f * static_cast<float>(i);
      p.Z = -2.5f * static_cast<float>(i);
      p.LigneArc = i % 5 == 0 ? 'A' : 'L';
      p.Rayon = p.LigneArc == 'A' ? 3.f : 0.f;
      p.Sens = p.LigneArc == 'A' ? (i % 10 == 0 ? 'T' : 'H') : 0;
    }
    SauveContour(etat, hote, 50, ".PTF");
    if (c.TypeCycle == 1) SauveContour(etat, hote, 50, ".PTB");
    etat.OrdreCycles[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(n);
  }
  etat.projet.NbCyclesOrdre = 24;
}

// The loads the run makes, without drawing.
void Charges(EtatPartage& etat, HoteMuet& hote) {
  for (int k = 1; k <= etat.projet.NbCyclesOrdre; ++k) {
    ChargeCycle(etat, hote, etat.OrdreCycles[static_cast<std::size_t>(k)]);
    const int t = etat.cycle.TypeCycle;
    if (t == 1 || t == 3 || t == 7 || t == 8 || t == 12 || t == 13 || t == 41 || t == 42) ChargeContour(etat, hote, ".PTF");
    if (t == 1) ChargeContour(etat, hote, ".PTB");
    etat.NbPoints = static_cast<std::int16_t>(NbPointsContour(etat.PointsContour));
  }
}

void SimuFixeTourContrePlancher(benchmark::State& state) {
  HoteMuet hote;
  std::string modele = (fs::temp_directory_path() / "quelor-simu-XXXXXX").string();
  if (!mkdtemp(modele.data())) {
    state.SkipWithError("mkdtemp");
    return;
  }
  EtatPartage etat;
  etat.projet.RepProjet = modele + "/";
  etat.projet.FichierProjet = "BANC.QLR";
  etat.ModeSimu = 1;
  etat.simu.TypeSimu = 1;
  etat.reglages.DessinerOutils = 1;
  etat.reglages.TrajectoiresOutils = 1;
  EcritProjet(etat, hote);
  CadrageSimuTour(etat, hote);
  SurfaceImage image(1536, 864);
  image.DefinitEchelle(EchelleSimu(etat));
  PanneauSimu panneau;
  HorlogeMonotone horloge;
  Moteur moteur(horloge);
  ContexteSimu c{etat, hote, image, panneau, moteur};

  using Horloge = std::chrono::steady_clock;
  Horloge::duration simulation{}, plancher{};
  int attentes = 0;
  for (auto _ : state) {
    auto t0 = Horloge::now();
    Charges(etat, hote);
    image.Efface();
    auto t1 = Horloge::now();
    moteur.Lance(SimuFixeTour(c));
    while (moteur.EnCours()) {
      ++attentes;
      etat.simu.SuiteSimu = true;
      moteur.Tick();
    }
    auto t2 = Horloge::now();
    benchmark::DoNotOptimize(image.Pixels().data());
    plancher += t1 - t0;
    simulation += t2 - t1;
  }
  if (etat.Abandon == 1 || etat.Annulation == 1) state.SkipWithError("the run stopped");
  const auto ms = [&](Horloge::duration d) {
    return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(state.iterations());
  };
  state.counters["simulation_ms"] = ms(simulation);
  state.counters["rapport_16ms"] = ms(simulation) / 16;
  state.counters["plancher_ms"] = ms(plancher);
  state.counters["rapport_plancher"] = ms(simulation) / ms(plancher);
  state.counters["attentes"] = static_cast<double>(attentes) / static_cast<double>(state.iterations());
  fs::remove_all(modele);
}

BENCHMARK(SimuFixeTourContrePlancher)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quelor

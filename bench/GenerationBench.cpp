// Generating the program of a 24-cycle project (FANUC 0T-1T) against the floor of the same run's
// file work: reading every input file and writing the same number of bytes the same safe way. The
// "rapport" counter is generation time over floor time, both measured in the same iterations;
// "rapport_num" is the same for a NUM 1020-1060 project of every NUM body, its form roughing
// loops over 50-point contours, against the same floor.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "HoteMuet.h"
#include "base/FichierItems.h"
#include "base/Fichiers.h"
#include "base/Hote.h"
#include "cycles/OrdreUsinage.h"
#include "generation/Controleurs.h"
#include "machine/CodesDefaut.h"
#include "machine/FichierConfig.h"
#include "modele/EtatPartage.h"
#include "project/FichierProjet.h"
#include "project/FichiersContour.h"
#include "project/FichiersCycle.h"

namespace fs = std::filesystem;

namespace quelor {
namespace {

// The FANUC project: contour cycles, threads, deep drilling with many pecks, grooves and tapping.
const std::vector<int> kTypesFanuc = {1, 7, 2, 5, 13, 7, 4, 10, 12, 7, 6, 8};
// The NUM project: each body once (form roughing in both directions), the driven-tool holes and
// the C-axis milling.
const std::vector<int> kTypesNum = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                    13, 13, 14, 20, 21, 22, 23, 30, 31, 33, 40, 42};

// A project of 24 cycles of these types in turn, every contour of 50 points. Returns the project
// folder; the configuration is in `racine`.
std::string EcritProjet(const std::string& racine, HoteMuet& hote, int typeCN, const std::string& dossier,
                        const std::string& config, const std::vector<int>& types) {
  EtatPartage etat;
  etat.reglages.RepInstallation = racine;
  AppliqueCodesDefaut(etat.config, typeCN);
  EnteteNeuve(etat.projet);
  etat.projet.RepProjet = racine + dossier;
  etat.projet.FichierProjet = "BANC.QLR";
  etat.projet.FichierConfig = config;
  etat.projet.FichierProg = "BANC.ISO";
  etat.projet.CommentaireProg = "BANC";
  etat.projet.TypeCN = static_cast<std::int16_t>(typeCN);
  etat.projet.NbCyclesOrdre = 24;
  fs::create_directories(etat.projet.RepProjet);
  SauveConfigMachine(etat, hote);
  SauveProjet(etat, hote);
  std::array<std::int16_t, 26> ordre{};
  for (int n = 1; n <= 24; ++n) {
    ordre[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(n);
    CycleCourant& c = etat.cycle;
    c = CycleCourant{};
    c.NumCycle = static_cast<std::int16_t>(n);
    c.TypeCycle = static_cast<std::int16_t>(types[static_cast<std::size_t>(n - 1) % types.size()]);
    c.NomOutil = "OUTIL " + std::to_string(n);
    c.NumOutil = static_cast<std::int16_t>(n);
    c.XApproche = 82;
    c.ZApproche = 2;
    c.XRetrait = 150;
    c.ZRetrait = 100;
    c.XPremierPoint = 20;
    c.Vc = 180;
    c.NRotation = 1500;
    c.ModeVitesse = "V";
    c.AvanceTour = 0.25f;
    c.TypeAvance = "T";
    c.Lubrification = "O";
    c.SensRotation = "H";
    c.PriseCorrection = "O";
    c.TypeCorrection = "D";
    c.TypeEbauche = n % 2 ? "A" : "R";
    c.SurepaisseurX = 0.4f;
    c.SurepaisseurZ = 0.1f;
    c.SurepaisseurFinition = 0.3f;
    c.ProfondeurPasse = 2.5f;
    c.XFin = 40;
    c.ZFin = -120;
    c.PasFiletage = 1.5f;
    c.LongueurSortie = 1;
    c.Angle2 = 60;
    c.Profondeur = c.TypeCycle == 2 ? 0.92f : c.TypeCycle == 10 ? -30.f : 1.5f;
    c.DernierePasse = 0.5f;
    c.NbPasses = 8;
    c.DiamFondGorge = 30;
    c.ZFinGorge = -40;
    c.PasZ = 3;
    SauveCycleDEF(etat, hote);
    SauveCycleCYC(etat, hote, c.TypeCycle);
    EffacePoints(etat.PointsContour);
    for (int i = 1; i <= 50; ++i) {
      PointContour& p = etat.PointsContour[static_cast<std::size_t>(i)];
      p.NumPoint = static_cast<std::int16_t>(i);
      p.X = 20.f + static_cast<float>(i);
      p.Z = -2.5f * static_cast<float>(i);
      p.LigneArc = i % 5 == 0 ? 'A' : 'L';
      p.Rayon = p.LigneArc == 'A' ? 3.f : 0.f;
      p.Sens = p.LigneArc == 'A' ? (i % 10 == 0 ? 'T' : 'H') : 0;
    }
    SauveContour(etat, hote, 50, ".PTF");
    if (c.TypeCycle == 1) SauveContour(etat, hote, 50, ".PTB");
  }
  EcritFichierSur(etat.projet.RepProjet + "BANC.ORD", OctetsOrdre(ordre, 24));
  return etat.projet.RepProjet;
}

IssueGeneration Genere(const std::string& racine, const std::string& dossier, HoteMuet& hote) {
  EntreeGeneration e;
  e.repProjet = dossier;
  LitFichierProjet(*LitFichier(dossier + "BANC.QLR"), e.projet);
  LitOrdreCycles(*LitFichier(dossier + "BANC.ORD"), e.projet.NbCyclesOrdre, e.ordre);
  LitConfigMachineFichier(racine + e.projet.FichierConfig, e.projet.FichierConfig, e.config, hote);
  e.date = "13.12.2024";
  return GenereProgramme(e.projet.TypeCN, e, hote);
}

void GenerationContrePlancher(benchmark::State& state) {
  HoteMuet hote;
  std::string modele = (fs::temp_directory_path() / "quelor-banc-XXXXXX").string();
  if (!mkdtemp(modele.data())) {
    state.SkipWithError("mkdtemp");
    return;
  }
  const std::string racine = modele + "/";
  const std::string dossier = EcritProjet(racine, hote, 4, "projet/", "FANUC.FCT", kTypesFanuc);
  const std::string dossierNum = EcritProjet(racine, hote, 2, "projet-num/", "NUM.FCT", kTypesNum);
  if (Genere(racine, dossier, hote) != IssueGeneration::Complete ||
      Genere(racine, dossierNum, hote) != IssueGeneration::Complete) {
    state.SkipWithError("generation");
    return;
  }
  std::vector<std::string> entrees = {racine + "FANUC.FCT"};
  for (const auto& f : fs::directory_iterator(dossier))
    if (f.path().filename() != "BANC.ISO") entrees.push_back(f.path().string());
  const std::string octets(LitFichier(dossier + "BANC.ISO")->size(), 'x');

  using Horloge = std::chrono::steady_clock;
  Horloge::duration generation{}, generationNum{}, plancher{};
  for (auto _ : state) {
    auto t0 = Horloge::now();
    std::size_t lus = 0;
    for (const std::string& f : entrees) lus += LitFichier(f)->size();
    benchmark::DoNotOptimize(lus);
    EcritFichiersSurs({{dossier + "PLANCHER.ISO", octets}});
    auto t1 = Horloge::now();
    benchmark::DoNotOptimize(Genere(racine, dossier, hote));
    auto t2 = Horloge::now();
    benchmark::DoNotOptimize(Genere(racine, dossierNum, hote));
    auto t3 = Horloge::now();
    plancher += t1 - t0;
    generation += t2 - t1;
    generationNum += t3 - t2;
  }
  const auto ms = [&](Horloge::duration d) {
    return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(state.iterations());
  };
  state.counters["plancher_ms"] = ms(plancher);
  state.counters["generation_ms"] = ms(generation);
  state.counters["rapport"] = ms(generation) / ms(plancher);
  state.counters["generation_num_ms"] = ms(generationNum);
  state.counters["rapport_num"] = ms(generationNum) / ms(plancher);
  state.counters["octets"] = static_cast<double>(octets.size());
  fs::remove_all(modele);
}

BENCHMARK(GenerationContrePlancher)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quelor

// Reading the keywords of a help page whose one link holds two megabytes of "&amp;", against the
// floor of the same page with plain letters in their place: "rapport" is the first time over the
// second, measured in the same iterations. Decoding in place once made it thousands.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "utilities/Aide.h"

namespace quelor {
namespace {

std::string Page(const std::string& motif, std::size_t fois) {
  std::string page = "<a class=\"motcle\" href=\"#a\">";
  for (std::size_t i = 0; i < fois; ++i) page += motif;
  return page + "</a>";
}

void MotsClesEntitesContrePlancher(benchmark::State& state) {
  const std::string entites = Page("&amp;", 400000);
  const std::string lettres = Page("abcde", 400000);
  using Horloge = std::chrono::steady_clock;
  Horloge::duration decodage{}, plancher{};
  for (auto _ : state) {
    const auto t0 = Horloge::now();
    benchmark::DoNotOptimize(MotsClesAide(lettres));
    const auto t1 = Horloge::now();
    benchmark::DoNotOptimize(MotsClesAide(entites));
    const auto t2 = Horloge::now();
    plancher += t1 - t0;
    decodage += t2 - t1;
  }
  const auto ms = [&](Horloge::duration d) {
    return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(state.iterations());
  };
  state.counters["plancher_ms"] = ms(plancher);
  state.counters["entites_ms"] = ms(decodage);
  state.counters["rapport"] = ms(decodage) / ms(plancher);
}

BENCHMARK(MotsClesEntitesContrePlancher)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quelor

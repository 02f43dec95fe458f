/*
 * Holds one suspended coroutine of the run and what it waits for. The factories Pas, Secondes,
 * Jusqua and TickSuivant build an awaiter that, on suspension, copies its kind, deadline and
 * condition into the engine. Tick resumes the stored handle for as long as Prete says that wait is
 * over. Lance installs a run and Arrete tears it down; a stop asked from inside a tick is deferred
 * until the tick unwinds.
 */
#include "simulation/Moteur.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace quelor {
namespace {

// Behind its pace by more than this (a pause, a wait, a busy machine), a move takes up its pace
// from now instead of rushing its late steps.
constexpr std::int64_t kRetardMaxi = 50000;
// The longest timed wait the engine keeps, in seconds (a typed dwell can be any number).
constexpr double kSecondesMaxi = 1e7;

}  // namespace

std::int64_t HorlogeMonotone::Microsecondes() const {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void Moteur::Attente::await_suspend(std::coroutine_handle<> h) noexcept {
  // The engine keeps a single wait, so the innermost awaiting coroutine of the run overwrites
  // whatever wait was stored before.
  moteur_.reprise_ = h;
  moteur_.genre_ = genre_;
  moteur_.echeance_ = echeance_;
  moteur_.condition_ = std::move(condition_);
}

Moteur::Attente Moteur::Pas(int vitesse) {
  const std::int64_t maintenant = horloge_.Microsecondes();
  // The step pace restarts from now only when the last step's end lies more than kRetardMaxi
  // behind. For example, cadence 1000 at now 30000 keeps 1000, but at now 100000 the pace restarts
  // from 100000.
  const std::int64_t depart = cadence_ >= maintenant - kRetardMaxi ? cadence_ : maintenant;
  // With vitesse 50 each step ends 5000 µs after the previous one. A negative speed counts as 0,
  // so the step is ready at once.
  cadence_ = depart + std::max(0, vitesse) * std::int64_t{100};
  return Attente(*this, Attente::Genre::Temps, cadence_, {});
}

Moteur::Attente Moteur::Secondes(double secondes) {
  // The negated test also sends NaN to 0, since any comparison with NaN is false.
  if (!(secondes > 0)) secondes = 0;
  secondes = std::min(secondes, kSecondesMaxi);
  // For example, 2 s becomes 2000000 µs; the cap keeps the product well inside int64.
  const auto duree = static_cast<std::int64_t>(std::llround(secondes * 1e6));
  return Attente(*this, Attente::Genre::Temps, horloge_.Microsecondes() + duree, {});
}

Moteur::Attente Moteur::Jusqua(std::function<bool()> condition) {
  return Attente(*this, Attente::Genre::Condition, 0, std::move(condition));
}

Moteur::Attente Moteur::TickSuivant() { return Attente(*this, Attente::Genre::Tick, ticks_, {}); }

void Moteur::Lance(Tache run) {
  // A run cannot be replaced from inside its own tick, because the coroutine that is executing
  // would be destroyed under it.
  if (dansTick_) return;
  Arrete();
  erreur_ = nullptr;
  run_ = std::move(run);
  if (!run_.Valide()) return;
  reprise_ = run_.Handle();
  genre_ = Attente::Genre::Temps;
  // The deadline and the pace both start at now, so the first Tick resumes at once and the first
  // step is timed from the start.
  echeance_ = horloge_.Microsecondes();
  cadence_ = echeance_;
  Tick();
}

void Moteur::Arrete() {
  pause_ = false;
  if (dansTick_) {
    // Destroying the frames now would destroy the coroutine that is executing; Tick calls Arrete
    // again once the resume returns.
    arretDemande_ = true;
    return;
  }
  reprise_ = {};
  condition_ = nullptr;
  run_ = Tache();
}

bool Moteur::Prete(std::int64_t maintenant) const {
  if (!reprise_) return false;
  if (genre_ == Attente::Genre::Temps) return maintenant >= echeance_;
  // The tick wait stores the count at which it was made, and Tick increments before testing, so it
  // is only ready from the following tick.
  if (genre_ == Attente::Genre::Tick) return ticks_ > echeance_;
  return condition_ && condition_();
}

void Moteur::Tick() {
  if (dansTick_ || pause_ || !EnCours()) return;
  dansTick_ = true;
  ++ticks_;
  const std::int64_t debut = horloge_.Microsecondes();
  while (EnCours() && !pause_ && !arretDemande_ && Prete(horloge_.Microsecondes())) {
    const std::coroutine_handle<> h = reprise_;
    // The wait is cleared before resuming, so a run that ends without awaiting again leaves Prete
    // false.
    reprise_ = {};
    condition_ = nullptr;
    h.resume();
    if (run_.Finie()) {
      // The promise keeps an exception the run let out; it is stored here before the loop stops.
      erreur_ = run_.Erreur();
      break;
    }
    // Once kTravailTick has passed since the tick began, control returns to the event loop, even
    // if the next wait is already over.
    if (horloge_.Microsecondes() - debut >= kTravailTick) break;
  }
  dansTick_ = false;
  // A stop asked during the resume is carried out here, now that no coroutine of the run is
  // executing.
  if (arretDemande_) {
    arretDemande_ = false;
    Arrete();
  }
}

std::optional<std::int64_t> Moteur::Delai() const {
  if (!EnCours() || pause_ || !reprise_) return std::nullopt;
  if (genre_ == Attente::Genre::Temps) return std::max<std::int64_t>(0, echeance_ - horloge_.Microsecondes());
  if (genre_ == Attente::Genre::Tick) return 0;
  // A condition wait has a delay only when its condition already holds; otherwise it waits for the
  // user, and nothing is returned.
  if (condition_ && condition_()) return 0;
  return std::nullopt;
}

}  // namespace quelor

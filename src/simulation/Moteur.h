#pragma once
// The engine of a simulation run. The run is a coroutine (`Tache`) that suspends on its moves' steps
// and on its waits; the window's timer calls Tick, which resumes it as long as its wait is over,
// for about 8 ms of work, and then lets the view repaint; a run that draws without moves leaves the
// rest of a long drawing to the next tick (TickSuivant). Waits are states on a monotonic clock, so
// no loop spins and midnight plays no part; tests give the engine a clock of their own.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>

#include "simulation/Tache.h"

namespace quelor {

// Microseconds on a clock that never goes back.
class Horloge {
 public:
  virtual ~Horloge() = default;
  virtual std::int64_t Microsecondes() const = 0;
};

class HorlogeMonotone : public Horloge {
 public:
  std::int64_t Microsecondes() const override;
};

class Moteur {
 public:
  // How long a tick works before it lets the view repaint.
  static constexpr std::int64_t kTravailTick = 8000;

  explicit Moteur(Horloge& horloge) : horloge_(horloge) {}
  Moteur(const Moteur&) = delete;
  Moteur& operator=(const Moteur&) = delete;

  // Ends the run in progress, then starts this one and runs it up to its first wait that is not
  // over yet (a first tick).
  void Lance(Tache run);
  // Ends the run in progress where it stands: nothing of it runs any more.
  void Arrete();
  bool EnCours() const { return run_.Valide() && !run_.Finie(); }

  // Resumes the run while its wait is over, for at most kTravailTick of work. Does nothing while
  // paused, when no run is in progress, and when called again from inside the run (a message box
  // the run shows lets the event loop run).
  void Tick();

  // The pause holds the run in the wait it stands in; a timed wait that ends meanwhile ends as
  // soon as the run is resumed.
  void Pause() { pause_ = true; }
  void Reprend() { pause_ = false; }
  bool EnPause() const { return pause_; }

  // Microseconds until the run can go on by itself (0: at once); nothing when it waits for the
  // user, is paused, or no run is in progress.
  std::optional<std::int64_t> Delai() const;

  // The ticks that have resumed a run so far.
  std::int64_t Ticks() const { return ticks_; }

  // The exception a run let out, if any (the run ended there).
  std::exception_ptr Erreur() const { return erreur_; }

  const Horloge& horloge() const { return horloge_; }

  // What a run awaits.
  class Attente {
   public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) noexcept;
    void await_resume() const noexcept {}

   private:
    friend class Moteur;
    enum class Genre { Temps, Condition, Tick };
    Attente(Moteur& m, Genre g, std::int64_t echeance, std::function<bool()> condition)
        : moteur_(m), genre_(g), echeance_(echeance), condition_(std::move(condition)) {}
    Moteur& moteur_;
    Genre genre_;
    std::int64_t echeance_;
    std::function<bool()> condition_;
  };

  // One step of a move: `vitesse` (VitesseSimu) tenths of a millisecond, steps following each other
  // at that pace.
  Attente Pas(int vitesse);
  // A timed wait (dwells, the two-second waits); a value that is not finite or below 0 is 0.
  Attente Secondes(double secondes);
  // Until the condition holds; it is tested at each tick.
  Attente Jusqua(std::function<bool()> condition);
  // Until the next tick: the view repaints and the window's events run first.
  Attente TickSuivant();

 private:
  bool Prete(std::int64_t maintenant) const;

  Horloge& horloge_;
  Tache run_;
  std::coroutine_handle<> reprise_;  // the coroutine suspended in the current wait
  Attente::Genre genre_ = Attente::Genre::Temps;
  std::int64_t echeance_ = 0;  // a time, or for a tick wait the tick it was made in
  std::function<bool()> condition_;
  std::int64_t cadence_ = 0;  // end of the last step, so that steps keep their pace
  bool pause_ = false;
  std::int64_t ticks_ = 0;
  bool dansTick_ = false;
  bool arretDemande_ = false;
  std::exception_ptr erreur_;
};

}  // namespace quelor

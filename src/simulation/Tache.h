#pragma once
// A simulation run and its parts are coroutines of this type: a run awaits its moves and waits
// (`co_await DeplaceOutil(...)`, `co_await c.moteur.Secondes(2)`), and the engine resumes it. A task
// starts when it is awaited; destroying it destroys the coroutines it awaits, so a run can be ended
// wherever it stands.
#include <coroutine>
#include <exception>
#include <utility>

namespace quelor {

class Tache {
 public:
  struct promise_type {
    std::coroutine_handle<> suite;  // the coroutine awaiting this one
    std::exception_ptr erreur;

    Tache get_return_object() { return Tache(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct Fin {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        const std::coroutine_handle<> s = h.promise().suite;
        return s ? s : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    Fin final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { erreur = std::current_exception(); }
  };
  using Poignee = std::coroutine_handle<promise_type>;

  Tache() = default;
  explicit Tache(Poignee h) : h_(h) {}
  Tache(Tache&& autre) noexcept : h_(std::exchange(autre.h_, {})) {}
  Tache& operator=(Tache&& autre) noexcept {
    if (this != &autre) {
      Detruit();
      h_ = std::exchange(autre.h_, {});
    }
    return *this;
  }
  Tache(const Tache&) = delete;
  Tache& operator=(const Tache&) = delete;
  ~Tache() { Detruit(); }

  bool Valide() const { return static_cast<bool>(h_); }
  bool Finie() const { return !h_ || h_.done(); }
  Poignee Handle() const { return h_; }
  std::exception_ptr Erreur() const { return h_ ? h_.promise().erreur : nullptr; }

  // Awaiting a task runs it; its exception reaches the one that awaits it.
  bool await_ready() const noexcept { return Finie(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> appelant) noexcept {
    h_.promise().suite = appelant;
    return h_;
  }
  void await_resume() const {
    if (h_ && h_.promise().erreur) std::rethrow_exception(h_.promise().erreur);
  }

 private:
  void Detruit() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Poignee h_;
};

}  // namespace quelor

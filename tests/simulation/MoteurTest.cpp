#include "simulation/Moteur.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/HorlogeFactice.h"

namespace quelor {
namespace {

// A clock that moves on by itself at each reading, as a busy machine's would.
class HorlogeOccupee : public Horloge {
 public:
  mutable std::int64_t maintenant = 0;
  std::int64_t Microsecondes() const override { return maintenant += 1000; }
};

class Moteurs : public ::testing::Test {
 protected:
  // What the runs write to outlives the engine, which destroys a run still in progress.
  std::vector<std::string> journal;
  bool suite = false;
  test::HorlogeFactice horloge;
  Moteur moteur{horloge};
};

// Something that notes when the coroutine holding it is destroyed.
struct Temoin {
  std::vector<std::string>* journal;
  ~Temoin() { journal->push_back("détruit"); }
};

Tache Pas(Moteur& m, std::vector<std::string>& j, int n, int vitesse) {
  for (int i = 1; i <= n; ++i) {
    j.push_back("pas " + std::to_string(i));
    co_await m.Pas(vitesse);
  }
}

Tache Parcours(Moteur& m, std::vector<std::string>& j, bool& suite) {
  Temoin t{&j};
  co_await Pas(m, j, 2, 10);
  j.push_back("attente");
  co_await m.Secondes(2);
  j.push_back("suite ?");
  co_await m.Jusqua([&suite] { return suite; });
  j.push_back("fin");
}

TEST_F(Moteurs, UnRunAvanceAuFilDesAttentes) {
  moteur.Lance(Parcours(moteur, journal, suite));
  EXPECT_EQ(journal, (std::vector<std::string>{"pas 1"}));
  EXPECT_EQ(moteur.Delai(), 1000);
  moteur.Tick();
  EXPECT_EQ(journal.size(), 1u);
  horloge.Avance(1000);
  moteur.Tick();
  horloge.Avance(1000);
  moteur.Tick();
  EXPECT_EQ(journal.back(), "attente");
  EXPECT_EQ(moteur.Delai(), 2000000);
  horloge.Avance(1999999);
  moteur.Tick();
  EXPECT_EQ(journal.back(), "attente");
  horloge.Avance(1);
  moteur.Tick();
  EXPECT_EQ(journal.back(), "suite ?");
  // Waiting for the user: no timer, whatever the time.
  EXPECT_FALSE(moteur.Delai());
  horloge.Avance(3600000000);
  moteur.Tick();
  EXPECT_EQ(journal.back(), "suite ?");
  suite = true;
  EXPECT_EQ(moteur.Delai(), 0);
  moteur.Tick();
  EXPECT_EQ(journal, (std::vector<std::string>{"pas 1", "pas 2", "attente", "suite ?", "fin", "détruit"}));
  EXPECT_FALSE(moteur.EnCours());
  EXPECT_FALSE(moteur.Delai());
}

TEST_F(Moteurs, LaPauseRetientPasEtAttentes) {
  moteur.Lance(Parcours(moteur, journal, suite));
  moteur.Pause();
  horloge.Avance(5000);
  moteur.Tick();
  EXPECT_EQ(journal.size(), 1u);
  EXPECT_FALSE(moteur.Delai());
  moteur.Reprend();
  moteur.Tick();
  EXPECT_EQ(journal.back(), "attente");
  // A two-second wait that ends during the pause ends as soon as the run is resumed.
  moteur.Pause();
  horloge.Avance(3000000);
  moteur.Tick();
  EXPECT_EQ(journal.back(), "attente");
  moteur.Reprend();
  moteur.Tick();
  EXPECT_EQ(journal.back(), "suite ?");
}

TEST_F(Moteurs, ArreterDetruitLeRunOuIlSeTrouve) {
  for (int attente = 0; attente < 3; ++attente) {
    SCOPED_TRACE(attente);
    journal.clear();
    moteur.Lance(Parcours(moteur, journal, suite));
    // Stopped mid-move, in the timed wait, or in the wait for the user.
    if (attente >= 1) {
      horloge.Avance(2000);
      moteur.Tick();
      horloge.Avance(2000);
      moteur.Tick();
    }
    if (attente == 2) {
      horloge.Avance(2000000);
      moteur.Tick();
    }
    const std::size_t avant = journal.size();
    moteur.Arrete();
    ASSERT_EQ(journal.size(), avant + 1);
    EXPECT_EQ(journal.back(), "détruit");
    suite = true;
    horloge.Avance(10000000);
    moteur.Tick();
    EXPECT_EQ(journal.size(), avant + 1);
    EXPECT_FALSE(moteur.EnCours());
    suite = false;
  }
}

TEST_F(Moteurs, UnNouveauRunTermineLAncien) {
  moteur.Lance(Parcours(moteur, journal, suite));
  moteur.Pause();
  std::vector<std::string> second;
  moteur.Lance(Pas(moteur, second, 3, 10));
  EXPECT_EQ(journal.back(), "détruit");
  EXPECT_FALSE(moteur.EnPause());
  EXPECT_EQ(second, (std::vector<std::string>{"pas 1"}));
}

TEST_F(Moteurs, UnTickTravailleHuitMillisecondesPuisRendLaMain) {
  HorlogeOccupee occupee;
  Moteur m(occupee);
  // Steps of no length are all due at once: a tick stops after about 8 ms of work.
  m.Lance(Pas(m, journal, 1000, 0));
  const std::size_t premier = journal.size();
  EXPECT_GT(premier, 1u);
  EXPECT_LT(premier, 10u);
  m.Tick();
  EXPECT_GT(journal.size(), premier);
  EXPECT_LT(journal.size(), 20u);
  EXPECT_EQ(m.Delai(), 0);
}

Tache Tranches(Moteur& m, std::vector<std::string>& j, int n) {
  for (int i = 1; i <= n; ++i) {
    j.push_back("tranche " + std::to_string(i));
    co_await m.TickSuivant();
  }
}

TEST_F(Moteurs, UneTrancheParTickQuelQueSoitLeTemps) {
  // Due at once, yet one tick resumes the run once: the view repaints between two slices.
  moteur.Lance(Tranches(moteur, journal, 3));
  EXPECT_EQ(journal, (std::vector<std::string>{"tranche 1"}));
  EXPECT_EQ(moteur.Delai(), 0);
  const std::int64_t ticks = moteur.Ticks();
  moteur.Tick();
  EXPECT_EQ(journal.back(), "tranche 2");
  EXPECT_EQ(moteur.Ticks(), ticks + 1);
  // Paused, the slice waits and no tick counts.
  moteur.Pause();
  moteur.Tick();
  EXPECT_FALSE(moteur.Delai());
  EXPECT_EQ(moteur.Ticks(), ticks + 1);
  moteur.Reprend();
  moteur.Tick();
  EXPECT_EQ(journal.back(), "tranche 3");
  moteur.Tick();
  EXPECT_FALSE(moteur.EnCours());
}

Tache Imbrique(Moteur& m, std::vector<std::string>& j) {
  co_await m.Pas(0);
  // A box the run shows lets the event loop tick the engine: nothing runs twice.
  m.Tick();
  j.push_back("après la boîte");
  co_await m.Pas(0);
  j.push_back("fin");
}

Tache Echoue(Moteur& m) {
  co_await m.Pas(0);
  throw std::runtime_error("division par zéro");
}

TEST_F(Moteurs, TickDansLeRunEtErreurs) {
  moteur.Lance(Imbrique(moteur, journal));
  EXPECT_EQ(journal, (std::vector<std::string>{"après la boîte", "fin"}));
  moteur.Lance(Echoue(moteur));
  EXPECT_FALSE(moteur.EnCours());
  ASSERT_TRUE(moteur.Erreur());
  EXPECT_THROW(std::rethrow_exception(moteur.Erreur()), std::runtime_error);
}

Tache Temporise(Moteur& m, std::vector<std::string>& j, double secondes) {
  co_await m.Secondes(secondes);
  j.push_back("fin");
}

TEST_F(Moteurs, CadenceEtTemporisationsHorsLimites) {
  // Steps keep their pace; far behind it, they take it up again from now.
  moteur.Lance(Pas(moteur, journal, 3, 10));
  horloge.Avance(100000);
  moteur.Tick();
  EXPECT_EQ(journal.size(), 2u);
  EXPECT_EQ(moteur.Delai(), 1000);
  // A dwell below zero or not a number is none; an endless one stays a number.
  for (double s : {-1.0, std::numeric_limits<double>::quiet_NaN()}) {
    journal.clear();
    moteur.Lance(Temporise(moteur, journal, s));
    EXPECT_EQ(journal, (std::vector<std::string>{"fin"})) << s;
  }
  moteur.Lance(Temporise(moteur, journal, 1e300));
  ASSERT_TRUE(moteur.Delai());
  EXPECT_GT(*moteur.Delai(), 0);
}

}  // namespace
}  // namespace quelor

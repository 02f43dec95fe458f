#pragma once
// A clock the test moves by hand, for the simulation engine's steps and waits.
#include <cstdint>

#include "simulation/Moteur.h"

namespace quelor::test {

class HorlogeFactice : public Horloge {
 public:
  std::int64_t maintenant = 0;  // microseconds
  std::int64_t Microsecondes() const override { return maintenant; }
  void Avance(std::int64_t microsecondes) { maintenant += microsecondes; }
};

}  // namespace quelor::test

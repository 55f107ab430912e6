// The game's random stream: a Mersenne Twister reseeded from the clock.
#pragma once

#include <cstdint>
#include <random>

#include "platform/Random.h"

namespace platform {

// Randomize mixes the clock into the generator's own next output, so two reseeds within the same
// clock reading still give different streams (a plain "seed = clock" would repeat draws made in
// one tick).
class SystemRandom : public Random {
  public:
    SystemRandom();

    double Rnd() override;
    void Randomize() override;
    int Draw(int k) override;

  private:
    std::mt19937_64 m_engine;
};

// A uniform double in [0, 1) from the top 53 bits of a 64-bit word: the same on every platform,
// unlike std::uniform_real_distribution.
double UnitFromBits(std::uint64_t bits);

// Int(r * k + 1) for r in [0, 1), kept inside 1..k.
int DrawFromUnit(double r, int k);

}  // namespace platform

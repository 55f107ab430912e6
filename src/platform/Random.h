// The source of chance: every "reseed from the clock, then Int(Rnd * K + 1)" goes through it.
#pragma once

namespace platform {

// A random number stream. The game keeps one for the draws that decide play and another for
// anything cosmetic, so a change to the view never shifts a game's dice.
class Random {
  public:
    virtual ~Random() = default;

    // The next number in [0, 1).
    virtual double Rnd() = 0;
    // Reseeds from the clock. The game calls it before each group of draws.
    virtual void Randomize() = 0;
    // Int(Rnd * k + 1): a number in 1..k.
    virtual int Draw(int k) = 0;
};

}  // namespace platform

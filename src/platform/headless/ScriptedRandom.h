// Random draws for tests: scripted values first, then a fixed-seed stream.
#pragma once

#include <cstdint>
#include <deque>
#include <random>

#include "platform/Random.h"

namespace platform {

// Tests queue the outcomes they need: a Draw value ("the next Draw returns 4") or a raw Rnd
// value ("the next Rnd returns 0.25", which a Draw turns into Int(0.25 * k + 1)). When the
// queue is empty the draws come from a generator with a fixed seed, so a test that scripts
// nothing is still repeatable. Randomize does nothing: reseeding would break repeatability.
class ScriptedRandom : public Random {
  public:
    static constexpr std::uint64_t kDefaultSeed = 20240611;

    explicit ScriptedRandom(std::uint64_t seed = kDefaultSeed);

    // The next Draw returns `value`. A Draw(k) with `value` outside 1..k throws std::logic_error,
    // and so does an Rnd that meets a queued Draw value: both are mistakes in the test's script.
    void QueueDraw(int value);
    // The next Rnd (or Draw, through Int(r * k + 1)) uses `r`, which must lie in [0, 1).
    void QueueRnd(double r);
    // Starts the fixed-seed stream over from `seed` (the script stays).
    void Seed(std::uint64_t seed) { m_engine.seed(seed); }
    // Scripted values not yet used.
    std::size_t Pending() const { return m_script.size(); }

    double Rnd() override;
    void Randomize() override {}
    int Draw(int k) override;

  private:
    struct Scripted {
        bool isDraw;
        int draw;
        double rnd;
    };

    std::deque<Scripted> m_script;
    std::mt19937_64 m_engine;
};

}  // namespace platform

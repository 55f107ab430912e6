// The generators' random numbers: splitmix64, the same draws on every machine and library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace sampledata {

// Only integer arithmetic and exact scaling are used (no std:: distributions, no libm), so a seed
// gives the same sample files whatever the compiler or standard library.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, n).
    std::uint64_t Below(std::uint64_t n) {
        return static_cast<std::uint64_t>((static_cast<unsigned __int128>(Next()) * n) >> 64);
    }
    // Uniform in [lo, hi].
    int Range(int lo, int hi) {
        return lo + static_cast<int>(Below(static_cast<std::uint64_t>(hi - lo) + 1));
    }
    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    double Uniform(double lo, double hi) { return lo + (hi - lo) * Unit(); }
    bool Chance(double p) { return Unit() < p; }

    // Close to a standard normal: the sum of four uniforms, centred and scaled to variance 1.
    double Normal() { return (Unit() + Unit() + Unit() + Unit() - 2.0) * 1.7320508075688772; }
    double Normal(double mean, double sd) { return mean + sd * Normal(); }

    template <typename Container>
    const auto& Pick(const Container& items) {
        return items[Below(std::size(items))];
    }

    // An independent stream for one part of the data, so adding draws in one part leaves the others
    // unchanged.
    Rng Fork(std::uint64_t salt) { return Rng(Next() ^ (salt * 0xD1B54A32D192ED03ull)); }

  private:
    std::uint64_t m_state;
};

}  // namespace sampledata

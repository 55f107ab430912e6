// Repeatable randomness for the park pictures: the same seed draws the same picture everywhere.
#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace parks {

// A hash of a lattice point, 0 to 1.
inline double LatticeHash(std::int64_t ix, std::int64_t iy, std::uint32_t seed) {
    std::uint64_t h = static_cast<std::uint64_t>(ix) * 0x9E3779B97F4A7C15ULL ^
                      static_cast<std::uint64_t>(iy) * 0xC2B2AE3D27D4EB4FULL ^ (std::uint64_t{seed} << 17);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 27;
    h *= 0x94D049BB133111EBULL;
    h ^= h >> 33;
    return static_cast<double>(h >> 11) / static_cast<double>(1ULL << 53);
}

// Smooth value noise, 0 to 1, one lattice cell per unit.
inline double ValueNoise(double x, double y, std::uint32_t seed) {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int64_t>(fx);
    const auto iy = static_cast<std::int64_t>(fy);
    const double tx = x - fx;
    const double ty = y - fy;
    const double sx = tx * tx * (3 - 2 * tx);
    const double sy = ty * ty * (3 - 2 * ty);
    const double a = LatticeHash(ix, iy, seed);
    const double b = LatticeHash(ix + 1, iy, seed);
    const double c = LatticeHash(ix, iy + 1, seed);
    const double d = LatticeHash(ix + 1, iy + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// A small random source of our own, so no standard library's distributions change the picture.
class Rng {
  public:
    explicit Rng(std::uint32_t seed) : m_state(seed * 0x9E3779B97F4A7C15ULL + 1) {}
    double Uniform() {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(m_state >> 11) / static_cast<double>(1ULL << 53);
    }
    double Uniform(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    int Below(int n) { return static_cast<int>(Uniform() * n) % n; }
    bool Chance(double p) { return Uniform() < p; }

  private:
    std::uint64_t m_state;
};

// A colour scaled in brightness (1 leaves it).
inline QColor Shade(const QColor& c, double factor) {
    auto f = [&](int v) { return std::clamp(static_cast<int>(std::lround(v * factor)), 0, 255); };
    return QColor(f(c.red()), f(c.green()), f(c.blue()), c.alpha());
}

// A colour moved towards another by t (0 leaves it, 1 gives the other).
inline QColor Mix(const QColor& a, const QColor& b, double t) {
    auto m = [&](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()), a.alpha());
}

}  // namespace parks

#include "platform/SystemRandom.h"

#include <chrono>
#include <cmath>

namespace platform {

namespace {

std::uint64_t ClockBits() {
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace

double UnitFromBits(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

int DrawFromUnit(double r, int k) {
    const int value = static_cast<int>(std::floor(r * k + 1.0));
    if (k < 1) return value;
    // r * k can round up to k itself for r just below 1.
    return value > k ? k : value;
}

SystemRandom::SystemRandom() : m_engine(ClockBits()) {}

double SystemRandom::Rnd() { return UnitFromBits(m_engine()); }

void SystemRandom::Randomize() {
    const std::uint64_t clock = ClockBits();
    const std::uint64_t own = m_engine();
    // seed_seq keeps 32 bits of each value.
    std::seed_seq seed{static_cast<std::uint32_t>(clock), static_cast<std::uint32_t>(clock >> 32),
                       static_cast<std::uint32_t>(own), static_cast<std::uint32_t>(own >> 32)};
    m_engine.seed(seed);
}

int SystemRandom::Draw(int k) { return DrawFromUnit(Rnd(), k); }

}  // namespace platform

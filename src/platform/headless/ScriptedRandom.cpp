/*
 * Scripted values come from a first-in, first-out queue, each marked as a Draw result or a raw Rnd
 * fraction; once the queue is empty, fractions come from a seeded 64-bit Mersenne Twister.
 */
#include "platform/headless/ScriptedRandom.h"

#include <stdexcept>
#include <string>

#include "platform/SystemRandom.h"

namespace platform {

ScriptedRandom::ScriptedRandom(std::uint64_t seed) : m_engine(seed) {}

void ScriptedRandom::QueueDraw(int value) { m_script.push_back({true, value, 0.0}); }

void ScriptedRandom::QueueRnd(double r) {
    // The negated test also rejects NaN.
    if (!(r >= 0.0 && r < 1.0))
        throw std::logic_error("scripted Rnd value outside [0, 1): " + std::to_string(r));
    m_script.push_back({false, 0, r});
}

double ScriptedRandom::Rnd() {
    if (m_script.empty()) return UnitFromBits(m_engine());
    const Scripted next = m_script.front();
    if (next.isDraw) {
        throw std::logic_error("Rnd asked while the script holds the draw " + std::to_string(next.draw));
    }
    m_script.pop_front();
    return next.rnd;
}

int ScriptedRandom::Draw(int k) {
    // With no queued Draw in front, Rnd supplies the fraction and uses up a queued Rnd value if
    // one is next.
    if (m_script.empty() || !m_script.front().isDraw) return DrawFromUnit(Rnd(), k);
    const int value = m_script.front().draw;
    // The check comes before the pop, so a rejected value stays queued.
    if (value < 1 || value > k) {
        throw std::logic_error("scripted draw " + std::to_string(value) + " outside 1.." + std::to_string(k));
    }
    m_script.pop_front();
    return value;
}

}  // namespace platform

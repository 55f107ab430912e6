// Puts every secondary window at its place relative to the game screen: centred across it, and
// at a fixed fraction of the spare height below its top edge.
#pragma once

#include <cstdint>
#include <optional>

class Program;

namespace shell {

struct Placement {
    double left;
    double top;
};

// Left = main left + (main width - width) / 2; Top = main top + (main height - height) / divisor.
// Single precision, as the windows' geometry is, except for the divisor 1.15 of the tag-up
// dialog, whose top is worked out in double precision.
Placement PlaceBelowTop(float mainLeft, float mainTop, float mainWidth, float mainHeight, float width,
                        float height, double divisor);

class WindowPlacement {
  public:
    explicit WindowPlacement(Program& program) : m_program(program) {}

    // Places every window of the placement list; the first use of a window creates it, hidden,
    // and runs its load, which may itself run this again.
    void CenterAllForms();

  private:
    Program& m_program;
    // The windows' generation at which the last pass found nothing to move; empty when it moved
    // something.
    std::optional<std::uint64_t> m_settledAt;
};

}  // namespace shell

// Building a team: one season's team by year and team id, or a random team from every season after
// 1929, from "BUILD TEAM" through the two build grids to FINALIZE's builder grid; and RESET.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "builder/Tables.h"
#include "platform/db/Database.h"

class Program;

namespace forms {
class FlexGrid;
}

namespace platform {
class Random;
}

namespace reports {
class Form1;
}

namespace builder {

// What the builder grid holds since the last build: the save and "Set Logo" go by it, whatever the
// tick and the boxes say by then.
struct BuiltTeam {
    bool random = false;
    // A season's team: its year and team id as the statistics database has them ("1954XYZ").
    std::string seasonName;
    // The row FINALIZE put the pitching build grid's header row into, followed through the moves:
    // the rows above it were built as batters, those below as pitchers. -1 before a build.
    int pitchingHeader = -1;
};

class TeamBuild {
  public:
    explicit TeamBuild(Program& program) : m_program(program) {}

    // The window was created: nothing is built.
    void Reset() { m_built = m_pending = {}; }
    const BuiltTeam& Built() const { return m_built; }
    // "Move UP" or "Move DOWN" has swapped rows `a` and `b` of the builder grid.
    void RowsSwapped(int a, int b);

    void Command23_Click();  // "BUILD TEAM"
    void Command15_Click();  // the season's batters
    void Command16_Click();  // the season's pitchers
    void Command29_Click();  // the random batters
    void Command31_Click();  // the random pitchers
    void Command18_Click();  // FINALIZE
    void Command24_Click();  // RESET
    void Check1_Click();     // "Build random team"
    void Combo1_Change();    // the year, into Text17
    void Combo2_Change();    // the team id, into Text16
    void Text16_Click();

  private:
    reports::Form1& Window();
    // Runs `read` on the statistics database; what to tell the user when the database cannot be
    // opened or read, std::nullopt when all went well.
    std::optional<std::string> ReadStatistics(const std::function<void(db::Database&)>& read);
    // A build that cannot go on: the message, then "BUILD TEAM" and the choices usable again.
    void GiveUp(const std::string& message);
    // A random build grid filled from `draw` under the hourglass, the batting one with its rates
    // computed; false when the statistics could not be read and the build was given up.
    using DrawRows = db::Result (*)(db::Database&, platform::Random&);
    bool FillRandomGrid(forms::FlexGrid& grid, DrawRows draw, std::span<const ColumnWidth> widths,
                        std::span<const ColumnFormat> formats, bool batting);

    Program& m_program;
    BuiltTeam m_built;
    // The build under way, which FINALIZE makes the grid's.
    BuiltTeam m_pending;
};

}  // namespace builder

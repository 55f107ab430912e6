// A started program with the statistics window filled with one finished game, for the statistics
// window's tests.
#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "platform/db/Database.h"
#include "shell/Main.h"
#include "state/Vars.h"
#include "stats/StatsForm.h"
#include "support/HeadlessProgram.h"

namespace stats_test {

inline const std::string kVisitors = "Port Brannagh O'Dowds";
inline const std::string kHome = "Quillan Herons";
// The clock the tests save at: 3 April 2021, 21:05:07.
inline const std::string kGameID = "210403210507";

// Team stats grid rows, columns 0 to 17.
using GridRows = std::vector<std::vector<std::string>>;

// Writes rows 1.. of a grid (the row count follows).
void FillGrid(forms::FlexGrid& grid, const GridRows& rows);
// A team stats grid's rows as text, for checks.
GridRows GridText(const forms::FlexGrid& grid);

class StatsFixture : public ::testing::Test {
  protected:
    void SetUp() override;

    Program& program() { return *p.program; }
    stats::StatsForm& form() { return program().forms.Get<stats::StatsForm>(); }
    shell::Main& main() { return program().forms.Get<shell::Main>(); }

    // Both teams, their grids with totals rows and the line score of a nine-inning game the home
    // team won 4-3 without batting in the ninth, a comment and a play-by-play.
    void FillGame();
    // GAME OVER, with the grids as "Game Stats" leaves a finished game's: their totals are in.
    void EndGame() {
        main().lbl_GameOver.Visible = true;
        program().vars.TotalsDone = true;
    }
    bool Saved() { return main().lbl_GameOver.ForeColor == forms::vbYellow; }

    db::Database GameDatabase();
    // The rows of one table stored under the test's game key, in the order they were stored.
    db::Result Stored(const std::string& table);
    std::vector<std::string> Messages() const;

    testing_support::HeadlessProgram p;
};

}  // namespace stats_test

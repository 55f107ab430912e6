// A started program whose game database holds a small league of stored games between teams with
// hostile names (an apostrophe, "%", "_", Sox and Red Sox, a name that reads as SQL, accented
// letters), and the data and reports window opened over it as "Stats/Rpts" opens it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/db/Database.h"
#include "reports/Form1.h"
#include "shell/Main.h"
#include "support/HeadlessProgram.h"

namespace reports_test {

// One row of a table of what the player does in turn: the doing, and its words for the trace.
struct PlayerStep {
    const char* what;
    std::function<void()> run;
};

// The league's games, oldest first.
inline const std::string kSoxGame = "210405100000";        // Sox at Red Sox, nine innings, home won
inline const std::string kODowdsGame = "210406100000";     // O'Dowds at 100% Club, eleven innings
inline const std::string kInjectionGame = "210407100000";  // A_B Club at x' OR '1'='1
inline const std::string kAccentGame = "210408100000";     // AxB Club at Montréal Étoiles

inline const std::string kSox = "Sox";
inline const std::string kRedSox = "Red Sox";
inline const std::string kODowds = "Port Brannagh O'Dowds";
inline const std::string kPercentClub = "100% Club";
inline const std::string kUnderscoreClub = "A_B Club";
inline const std::string kLookalikeClub = "AxB Club";
inline const std::string kInjection = "x' OR '1'='1";
inline const std::string kMontreal = "Montréal Étoiles";

// Data rows of a grid as text, row by row from row 1, columns 1 onwards.
using Rows = std::vector<std::vector<std::string>>;
Rows DataRows(const forms::FlexGrid& grid);
// One column of the data rows.
std::vector<std::string> Column(const forms::FlexGrid& grid, int col);
// The distinct texts of a column, in their first order.
std::vector<std::string> Distinct(const forms::FlexGrid& grid, int col);

class ReportsFixture : public ::testing::Test {
  protected:
    void SetUp() override;

    Program& program() { return *p.program; }
    shell::Main& main() { return program().forms.Get<shell::Main>(); }
    reports::Form1& window() { return program().forms.Get<reports::Form1>(); }
    bool WindowLoaded() { return program().forms.IsLoaded<reports::Form1>(); }

    // "Stats/Rpts" as the player chooses it.
    void Open();
    // A user action as the view delivers it: a window unloaded by it lives until it is over.
    template <class F>
    void AsUser(F&& action) {
        forms::FormRegistry::DispatchScope scope(&program().forms);
        action();
    }
    void Click(forms::Control& control) {
        AsUser([&] { control.DeliverClick(); });
    }
    // Types `text` into a box and clicks the button beside it.
    void Search(forms::TextBox& box, forms::CommandButton& button, const std::string& text);
    // A click on a grid cell, as the view delivers it: the cell under the mouse noted, the press,
    // then the click. A heading or the fixed column is clicked like any cell.
    void ClickCell(forms::FlexGrid& grid, int row, int col);
    // A double-click on a grid cell, as the view delivers it: the first press and its click, then
    // the double-click, whose second press is no press of its own.
    void DoubleClickCell(forms::FlexGrid& grid, int row, int col);

    db::Database GameDatabase();
    long long Count(const std::string& table);
    // The error boxes shown, by their tags ("[TDw8P0b9GVjkutuTgMpk]"), and the other message texts.
    std::vector<std::string> ErrorTags() const;
    std::vector<std::string> Notices() const;

    testing_support::HeadlessProgram p;
};

}  // namespace reports_test

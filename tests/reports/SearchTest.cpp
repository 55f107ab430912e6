// The searches of the per-game lists and the aggregates on a league of hostile names: a typed text is
// bound, so an apostrophe or a text that reads as SQL finds what it says; "%" and "_" stay the
// wildcards they always were; LIKE folds the case of ASCII letters only.
#include <algorithm>
#include <filesystem>

#include "reports/ReportsFixture.h"
#include "reports/Tables.h"

namespace reports_test {
namespace {

using namespace reports;
using Names = std::vector<std::string>;

using Searches = ReportsFixture;

struct Case {
    forms::TextBox Form1::*box;
    forms::CommandButton Form1::*button;
    forms::FlexGrid Form1::*grid;
    int col;  // the column whose distinct texts are compared
    std::string text;
    Names found;
};

TEST_F(Searches, EachFindsWhatItsTextSaysWhateverTheTextHolds) {
    Open();
    const auto batting = [](auto box, auto button, int col, std::string text, Names found) {
        return Case{box, button, &Form1::MSHFlexGrid2, col, std::move(text), std::move(found)};
    };
    const Names allTeams = {kSox,       kRedSox,        kODowds,  kPercentClub, kUnderscoreClub,
                            kInjection, kLookalikeClub, kMontreal};
    std::vector<Case> cases = {
        // Batting by team, oldest game first; the name must begin with the text.
        batting(&Form1::Text2, &Form1::Command3, 11, "Sox", {kSox}),
        batting(&Form1::Text2, &Form1::Command3, 11, "red", {kRedSox}),
        batting(&Form1::Text2, &Form1::Command3, 11, kODowds, {kODowds}),
        batting(&Form1::Text2, &Form1::Command3, 11, kInjection, {kInjection}),
        batting(&Form1::Text2, &Form1::Command3, 11, "A_B", {kUnderscoreClub, kLookalikeClub}),
        batting(&Form1::Text2, &Form1::Command3, 11, "100%", {kPercentClub}),
        batting(&Form1::Text2, &Form1::Command3, 11, "%", allTeams),
        batting(&Form1::Text2, &Form1::Command3, 11, "", allTeams),
        batting(&Form1::Text2, &Form1::Command3, 11, "Montréal", {kMontreal}),
        batting(&Form1::Text2, &Form1::Command3, 11, "MONTRÉAL", {}),  // "É" is not "é" to LIKE
        // Batting by player, newest game first.
        batting(&Form1::Text1, &Form1::Command5, 1, "ann", {"Ann O'Hara"}),
        batting(&Form1::Text1, &Form1::Command5, 1, "Ann O'Hara", {"Ann O'Hara"}),
        batting(&Form1::Text1, &Form1::Command5, 1, "É", {"Émile Roy"}),
        batting(&Form1::Text1, &Form1::Command5, 1, "é", {"émile Roy"}),
        // Batting by GameID: anywhere in the key.
        batting(&Form1::Text7, &Form1::Command9, 12, "0406", {kODowdsGame}),
        batting(&Form1::Text7, &Form1::Command9, 12, "04",
                {kSoxGame, kODowdsGame, kInjectionGame, kAccentGame}),
        batting(&Form1::Text7, &Form1::Command9, 12, kInjection, {}),
        // Pitching, the same three.
        {&Form1::Text4, &Form1::Command1, &Form1::MSHFlexGrid3, 1, kInjection, {"Lou Pryor"}},
        {&Form1::Text4,
         &Form1::Command1,
         &Form1::MSHFlexGrid3,
         8,
         "%Club",
         {kPercentClub, kUnderscoreClub, kLookalikeClub}},
        {&Form1::Text3,
         &Form1::Command2,
         &Form1::MSHFlexGrid3,
         8,
         "gus",
         {kLookalikeClub, kUnderscoreClub, kODowds}},
        {&Form1::Text8, &Form1::Command10, &Form1::MSHFlexGrid3, 1, "_8", {"Ned Ortiz", "Gus Hale"}},
        // The aggregates by team and by player.
        {&Form1::Text5, &Form1::Command8, &Form1::MSHFlexGrid4, 2, kInjection, {kInjection}},
        {&Form1::Text5, &Form1::Command8, &Form1::MSHFlexGrid4, 2, "Sox", {kSox}},
        {&Form1::Text6, &Form1::Command7, &Form1::MSHFlexGrid4, 2, "Ann O'Hara", {kODowds, kSox}},
        {&Form1::Text11,
         &Form1::Command12,
         &Form1::MSHFlexGrid5,
         2,
         "A_B",
         {kUnderscoreClub, kLookalikeClub}},
        {&Form1::Text10,
         &Form1::Command13,
         &Form1::MSHFlexGrid5,
         2,
         "Gus",
         {kUnderscoreClub, kLookalikeClub, kODowds}},
    };
    Form1& f = window();
    for (const Case& c : cases) {
        SCOPED_TRACE((f.*c.button).Name() + " with \"" + c.text + "\"");
        Search(f.*c.box, f.*c.button, c.text);
        forms::FlexGrid& grid = f.*c.grid;
        EXPECT_TRUE(grid.Visible);
        // Which rows: the order within a game is the database's own.
        Names found = Distinct(grid, c.col);
        Names expected = c.found;
        std::sort(found.begin(), found.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(found, expected);
        // By player the newest game comes first, by team the oldest.
        const int gameIdCol = &grid == &f.MSHFlexGrid2 ? 12 : kGamePitchingGameIdCol;
        if (&grid == &f.MSHFlexGrid2 || &grid == &f.MSHFlexGrid3) {
            const Names ids = Column(grid, gameIdCol);
            if (c.box == &Form1::Text1 || c.box == &Form1::Text3) {
                EXPECT_TRUE(std::is_sorted(ids.rbegin(), ids.rend()));
            } else if (c.box == &Form1::Text2 || c.box == &Form1::Text4) {
                EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
            }
        }
    }
    EXPECT_TRUE(ErrorTags().empty());
    // The data did not change for any of it.
    EXPECT_EQ(Count("WinLoss"), 8);
}

TEST_F(Searches, InningsShowTwoDecimalsExceptByTeamAndTheGameIdColumnFollowsTheSearch) {
    Open();
    Form1& f = window();
    forms::FlexGrid& g = f.MSHFlexGrid3;
    Search(f.Text3, f.Command2, "");
    Names innings = Column(g, kGamePitchingIpCol);
    std::sort(innings.begin(), innings.end());
    EXPECT_EQ(innings, (Names{".33", ".33", ".33", "10.67", "11.00", "8.00", "9.00", "9.00", "9.00"}));
    EXPECT_EQ(g.ColAlignment(kGamePitchingIpCol), forms::flexAlignRightCenter);
    EXPECT_EQ(g.ColWidth(kGamePitchingGameIdCol), 1600);

    Search(f.Text4, f.Command1, "Sox");
    EXPECT_EQ(Column(g, kGamePitchingIpCol), (Names{"8"}));  // as stored: a REAL 8.0 shows as 8
    EXPECT_EQ(g.ColAlignment(kGamePitchingIpCol), forms::flexAlignCenterTop);
    EXPECT_EQ(g.ColWidth(kGamePitchingGameIdCol), 2200);

    Search(f.Text8, f.Command10, kODowdsGame);
    EXPECT_EQ(Column(g, kGamePitchingIpCol), (Names{"11.00", ".33", "10.67"}));
    EXPECT_EQ(g.ColWidth(kGamePitchingGameIdCol), 2200);
    EXPECT_EQ(g.ColAlignment(kGamePitchingTeamCol), forms::flexAlignLeftTop);
    // The empty count stays empty.
    EXPECT_EQ(g.TextMatrix(2, 2), "");
}

TEST_F(Searches, AnEmptyPlayerBoxOfAnAggregateChangesNothing) {
    Open();
    Form1& f = window();
    Search(f.Text5, f.Command8, kSox);
    Search(f.Text11, f.Command12, kSox);
    const Rows batting = DataRows(f.MSHFlexGrid4);
    const Rows pitching = DataRows(f.MSHFlexGrid5);
    Search(f.Text6, f.Command7, "");
    Search(f.Text10, f.Command13, "");
    EXPECT_EQ(DataRows(f.MSHFlexGrid4), batting);
    EXPECT_EQ(DataRows(f.MSHFlexGrid5), pitching);
}

// The searches the window's opening does not run report their own failures too, and the list keeps
// what it showed.
TEST_F(Searches, AFailedSearchSaysSoUnderItsOwnTagAndTheListKeepsItsRows) {
    Open();
    Form1& f = window();
    const Rows batting = DataRows(f.MSHFlexGrid2);
    std::filesystem::remove(p.root / "KLVBB.db");
    struct Failing {
        forms::TextBox Form1::*box;
        forms::CommandButton Form1::*button;
        const char* tag;
    };
    const Failing searches[] = {{&Form1::Text2, &Form1::Command3, tags::kCommand3},
                                {&Form1::Text7, &Form1::Command9, tags::kCommand9},
                                {&Form1::Text8, &Form1::Command10, tags::kCommand10},
                                {&Form1::Text6, &Form1::Command7, tags::kCommand7},
                                {&Form1::Text5, &Form1::Command8, tags::kCommand8},
                                {&Form1::Text11, &Form1::Command12, tags::kCommand12},
                                {&Form1::Text10, &Form1::Command13, tags::kCommand13}};
    for (const Failing& s : searches) {
        p.io.dialogs.ClearCalls();
        Search(f.*s.box, f.*s.button, "Ann");
        EXPECT_EQ(ErrorTags(), (Names{s.tag})) << (f.*s.button).Name();
    }
    EXPECT_EQ(DataRows(f.MSHFlexGrid2), batting);
    EXPECT_TRUE(f.Visible);
}

}  // namespace
}  // namespace reports_test

// The line scores: a click on a game's GameID and the report it opens on "Game Stats", and the three
// commands that delete stored statistics, each all or nothing.
#include <filesystem>
#include <functional>
#include <utility>

#include "reports/ReportsFixture.h"
#include "reports/Tables.h"
#include "support/FixedCells.h"

namespace reports_test {
namespace {

using namespace reports;
using platform::MsgBoxResult;
using Names = std::vector<std::string>;

class LineScores : public ReportsFixture {
  protected:
    void SetUp() override {
        ReportsFixture::SetUp();
        Open();
    }
    forms::FlexGrid& lines() { return window().MSHFlexGrid1; }
    // The list row of a game's line: the visitor's or the home team's.
    int RowOf(const std::string& team) {
        for (int r = 1; r < lines().Rows; ++r) {
            if (lines().TextMatrix(r, kLineTeamCol) == team) return r;
        }
        ADD_FAILURE() << team << " has no line";
        return 1;
    }
    void ClickGame(const std::string& team) { ClickCell(lines(), RowOf(team), kLineGameIdCol); }
    // Answers the next question and presses the button.
    void Press(forms::CommandButton& button, MsgBoxResult answer) {
        p.io.dialogs.ClearCalls();
        p.io.dialogs.QueueAnswer(answer);
        Click(button);
    }
    std::vector<long long> Counts() {
        return {Count("Batting"), Count("Pitching"), Count("BoxScores"), Count("WinLoss"), Count("Matchups")};
    }
};

TEST_F(LineScores, AGameIdOpensItsReportWithEachTeamsOwnRowsAndTotals) {
    ClickGame(kRedSox);
    Form1& f = window();
    EXPECT_EQ(f.SSTab1.Tab, kGameStatsTab);
    EXPECT_EQ(f.tb_GameNum.Text.get(), kSoxGame);
    EXPECT_EQ(f.lbl_DEL.Caption.get(), kSoxGame);
    EXPECT_EQ(f.tb_VisTeamID.Text.get(), kSox);
    EXPECT_EQ(f.tb_HomeTeamID.Text.get(), kRedSox);

    // "Sox" takes none of the Red Sox rows; TOTALS sums each column.
    EXPECT_EQ(Column(f.MSHFlexGrid60, 1), (Names{"Ann O'Hara", "Cy Ng", "TOTALS"}));
    EXPECT_EQ(DataRows(f.MSHFlexGrid60).back(),
              (Names{"TOTALS", "1", "0", "3", "1", "0", "2", "0", "3", "11", "", ""}));
    EXPECT_EQ(Column(f.MSHFlexGrid80, 1), (Names{"Bo Li", "Pinch Runner", "TOTALS"}));
    EXPECT_EQ(DataRows(f.MSHFlexGrid70),
              (std::vector<Names>{{"Dee Park", "5", "0", "7", "1", "3", "8.00", kSox, kSoxGame},
                                  {"TOTALS", "5", "0", "7", "1", "3", "8.00", "", ""}}));
    EXPECT_EQ(f.MSHFlexGrid110.TextMatrix(0, kReportIpCol), "IP");
    for (forms::FlexGrid* g : {&f.MSHFlexGrid60, &f.MSHFlexGrid70, &f.MSHFlexGrid80, &f.MSHFlexGrid110}) {
        EXPECT_TRUE(g->Visible);
        EXPECT_TRUE(g->StyleAt(g->Rows - 1, 0).bold) << g->Name();
        EXPECT_EQ(g->StyleAt(0, 3).fore, kCellBlack) << g->Name();
        EXPECT_EQ(g->ColWidth(g->Cols - 1), 0);  // the GameID is not shown
    }

    // The line score: nine innings shown, the home team's unplayed ninth marked.
    forms::FlexGrid& line = f.MSHFlexGrid120;
    EXPECT_EQ(Column(line, 1), (Names{kSox, kRedSox}));
    for (int c = kLineFirstInningCol; c <= kLineLastInningCol; ++c)
        EXPECT_EQ(line.ColWidth(c), c <= kLineNinthCol ? 400 : 0) << c;
    EXPECT_EQ(line.TextMatrix(2, kLineNinthCol), "X");
    EXPECT_EQ(line.TextMatrix(2, kLineNinthCol - 1), "0");
    EXPECT_EQ(line.TextMatrix(0, kLineErrorsCol), "ERRs");
    EXPECT_EQ(line.ColWidth(kLineErrorsCol), 550);
    EXPECT_TRUE(ErrorTags().empty());
}

TEST_F(LineScores, ElevenInningsShowEveryInningAndThirdsAddUp) {
    ClickGame(kPercentClub);
    forms::FlexGrid& line = window().MSHFlexGrid120;
    for (int c = kLineFirstInningCol; c <= kLineLastInningCol; ++c)
        EXPECT_EQ(line.ColWidth(c), c <= kLineFirstInningCol + 10 ? 400 : 0) << c;
    EXPECT_EQ(line.TextMatrix(2, kLineFirstInningCol + 10), "1");  // the walk-off eleventh
    EXPECT_EQ(line.TextMatrix(2, kLineFirstInningCol + 11), "X");
    forms::FlexGrid& visitors = window().MSHFlexGrid70;
    EXPECT_EQ(Column(visitors, kReportIpCol), (Names{"0.33", "10.67", "11.00"}));
    EXPECT_EQ(Column(visitors, 2), (Names{"", "4", "4"}));  // a blank count counts 0
}

// A game whose line score went since the list was read: the report says so and ends there.
TEST_F(LineScores, AReportWithoutItsLineScoreSaysSo) {
    GameDatabase().Execute("DELETE FROM BoxScores WHERE GameID = ?", {kSoxGame});
    ClickGame(kRedSox);
    EXPECT_EQ(ErrorTags(), (Names{tags::kGetLineScore}));
    EXPECT_EQ(window().MSHFlexGrid120.Rows, 1);
    EXPECT_EQ(Column(window().MSHFlexGrid60, 1), (Names{"Ann O'Hara", "Cy Ng"}));
    EXPECT_TRUE(window().Visible);
}

TEST_F(LineScores, AClickOffAGameIdOnlyEmptiesTheReportsInput) {
    ClickGame(kRedSox);
    window().SSTab1.Tab = kLineScoresTab;
    ClickCell(lines(), 2, 5);
    Form1& f = window();
    EXPECT_EQ(f.tb_GameNum.Text.get(), "");
    EXPECT_EQ(f.tb_VisTeamID.Text.get(), "");
    EXPECT_EQ(f.lbl_DEL.Caption.get(), kSoxGame);
    EXPECT_EQ(f.SSTab1.Tab, kLineScoresTab);
    ClickCell(lines(), 1, kLineGameIdCol);  // a visitor row: its GameID is not shown
    EXPECT_EQ(f.SSTab1.Tab, kLineScoresTab);
    // A click in the batting list forgets the game to delete.
    ClickCell(f.MSHFlexGrid2, 1, 1);
    EXPECT_EQ(f.lbl_DEL.Caption.get(), "");
}

TEST_F(LineScores, DeletingAGameLeavesItsStandingAndAVisitorRowThenReportsItsOwnGame) {
    ClickGame(kRedSox);
    window().SSTab1.Tab = kLineScoresTab;
    Press(window().Command35, MsgBoxResult::Yes);
    EXPECT_EQ(p.io.dialogs.Messages().front().text, std::string(kAskDeleteGame));
    EXPECT_EQ(Notices().back(), std::string(kDataDeleted));
    EXPECT_EQ(GameDatabase().Query("SELECT COUNT(*) FROM Batting WHERE GameID = ?", {kSoxGame}).Text(0, 0),
              "0");
    EXPECT_EQ(Counts(), (std::vector<long long>{7, 7, 6, 8, 4}));
    // Gone from the lists and the aggregates; still in the standings.
    EXPECT_EQ(Distinct(window().MSHFlexGrid4, 2).size(), 6u);
    EXPECT_EQ(window().MSHFlexGrid9.Rows - 1, 8);
    EXPECT_EQ(window().lbl_DEL.Caption.get(), kSoxGame);

    // Until the next change of tab every row shows its GameID: a visitor row reports its own game.
    ClickCell(lines(), RowOf(kLookalikeClub), kLineGameIdCol);
    EXPECT_EQ(window().tb_VisTeamID.Text.get(), kLookalikeClub);
    EXPECT_EQ(window().tb_HomeTeamID.Text.get(), kMontreal);
    EXPECT_EQ(Column(window().MSHFlexGrid80, 1), (Names{"émile Roy", "TOTALS"}));

    // The same game again: asked again, nothing more goes, and it says so as before.
    window().lbl_DEL.Caption = kSoxGame;
    Press(window().Command35, MsgBoxResult::Yes);
    EXPECT_EQ(Notices().back(), std::string(kDataDeleted));
    EXPECT_EQ(Counts(), (std::vector<long long>{7, 7, 6, 8, 4}));
}

TEST_F(LineScores, EachDeleteAsksDeletesAllItSaysAndRefillsItsLists) {
    Form1& f = window();
    struct Case {
        forms::CommandButton* button;
        MsgBoxResult answer;
        std::string selection;  // lbl_DEL
        std::vector<long long> counts;
        std::string notice;  // "" when nothing is said after the question
    };
    const std::vector<long long> all = Counts();
    const Case cases[] = {
        {&f.cmd_ClearLinescores, MsgBoxResult::No, "", all, ""},
        {&f.Command35, MsgBoxResult::Yes, kInjection, all,
         std::string(kDataDeleted)},                                                 // bound: no game has it
        {&f.Command35, MsgBoxResult::Yes, "2104%", all, std::string(kDataDeleted)},  // "=", no wildcard
        {&f.cmd_ClearLinescores,
         MsgBoxResult::Yes,
         "",
         {all[0], all[1], 0, all[3], all[4]},
         std::string(kLinescoresCleared)},
        {&f.Command25, MsgBoxResult::No, "", {all[0], all[1], 0, all[3], all[4]}, ""},
        {&f.Command25, MsgBoxResult::Yes, "", {0, 0, 0, 0, 0}, std::string(kPurged)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->Name() + (c.answer == MsgBoxResult::Yes ? " Yes" : " No"));
        f.lbl_DEL.Caption = c.selection;
        Press(*c.button, c.answer);
        EXPECT_EQ(Counts(), c.counts);
        const Names notices = Notices();
        ASSERT_FALSE(notices.empty());
        EXPECT_EQ(notices.size(), c.notice.empty() ? 1u : 2u);
        if (!c.notice.empty()) {
            EXPECT_EQ(notices.back(), c.notice);
        }
        EXPECT_EQ(lines().Rows - 1, c.counts[2]);
    }
    // After the purge every list the refills cover is empty.
    for (forms::FlexGrid* g : {&f.MSHFlexGrid2, &f.MSHFlexGrid3, &f.MSHFlexGrid4, &f.MSHFlexGrid5,
                               &f.MSHFlexGrid9, &f.MSHFlexGrid10})
        EXPECT_EQ(g->Rows, 1) << g->Name();
    // No game chosen: no question at all.
    f.lbl_DEL.Caption = "";
    p.io.dialogs.ClearCalls();
    Click(f.Command35);
    EXPECT_TRUE(p.io.dialogs.Messages().empty());
    EXPECT_TRUE(ErrorTags().empty());
}

TEST_F(LineScores, ADeleteThatFailsChangesNothingAndSaysSo) {
    GameDatabase().Execute(
        "CREATE TRIGGER refuse BEFORE DELETE ON Matchups BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END");
    const std::vector<long long> before = Counts();
    Press(window().Command25, MsgBoxResult::Yes);
    // The purge stopped at its last table and took back the four before it.
    EXPECT_EQ(Counts(), before);
    EXPECT_EQ(ErrorTags(), (Names{tags::kCommand25}));
    EXPECT_NE(p.io.dialogs.Messages().back().text.find("disk I/O error"), std::string::npos);
    for (const std::string& notice : Notices()) EXPECT_NE(notice, std::string(kPurged));
    EXPECT_EQ(lines().Rows - 1, 8);  // refilled all the same

    // The game database gone: nothing to delete, and no "deleted" either.
    std::filesystem::remove(p.root / "KLVBB.db");
    Press(window().cmd_ClearLinescores, MsgBoxResult::Yes);
    EXPECT_EQ(ErrorTags(), (Names{tags::kClearLinescores, tags::kCommand4}));
    EXPECT_EQ(Notices(), (Names{std::string(kAskClearLinescores)}));
}

// The headings and the fixed column open no game: after the opening's dressing, a refill with games
// and one with none, the current cell is a game's cell (or there is none), and a click on a heading
// or on the fixed column starts no report and leaves the game chosen for deletion as it was.
TEST_F(LineScores, AHeadingOrTheFixedColumnOpensNoGame) {
    Form1& f = window();
    const PlayerStep steps[] = {
        {"opened", [] {}},
        {"a game deleted",
         [&] {
             ClickGame(kRedSox);
             f.SSTab1.Tab = kLineScoresTab;
             Press(f.Command35, MsgBoxResult::Yes);
         }},
        {"every line score cleared", [&] { Press(f.cmd_ClearLinescores, MsgBoxResult::Yes); }},
    };
    for (const PlayerStep& step : steps) {
        SCOPED_TRACE(step.what);
        step.run();
        const bool games = lines().Rows > lines().FixedRows;
        if (games) {
            EXPECT_GE(lines().Row, lines().FixedRows);
            EXPECT_GE(lines().Col, lines().FixedCols);
        }
        const std::string chosen = f.lbl_DEL.Caption;
        const Names fixed = testing_support::FixedTexts(lines());
        for (const auto& [row, col] :
             {std::pair{0, kLineGameIdCol}, std::pair{0, 0}, std::pair{lines().Rows - 1, 0}}) {
            ClickCell(lines(), row, col);
            EXPECT_EQ(f.SSTab1.Tab, kLineScoresTab) << row << "," << col;
            EXPECT_EQ(f.tb_GameNum.Text.get(), "");
            EXPECT_EQ(f.lbl_DEL.Caption.get(), chosen);
        }
        EXPECT_EQ(testing_support::FixedTexts(lines()), fixed);
        if (!games) continue;
        ClickGame(kMontreal);
        EXPECT_EQ(f.SSTab1.Tab, kGameStatsTab);
        EXPECT_EQ(f.lbl_DEL.Caption.get(), kAccentGame);
        f.SSTab1.Tab = kLineScoresTab;
    }
    EXPECT_TRUE(ErrorTags().empty());
}

}  // namespace
}  // namespace reports_test

// The "Win/Loss" tab: the standings worked out from the stored wins and losses, the matchup counts,
// the selection a click makes (and typing edits), and the deletes that take exactly what it names.
#include <functional>
#include <utility>

#include "platform/basic/Conversions.h"
#include "reports/ReportsFixture.h"
#include "reports/Tables.h"
#include "support/FixedCells.h"

namespace reports_test {
namespace {

using namespace reports;
using platform::MsgBoxResult;
using Names = std::vector<std::string>;

class Standings : public ReportsFixture {
  protected:
    forms::FlexGrid& standings() { return window().MSHFlexGrid9; }
    forms::FlexGrid& matchups() { return window().MSHFlexGrid10; }
    int RowOf(forms::FlexGrid& grid, const std::string& text) {
        for (int r = 1; r < grid.Rows; ++r) {
            if (grid.TextMatrix(r, 1) == text) return r;
        }
        return -1;
    }
    void Type(forms::FlexGrid& grid, int ascii) {
        AsUser([&] { grid.KeyPress(ascii); });
    }
    long long Rows(const std::string& sql, const std::string& value) {
        return std::stoll(GameDatabase().Query(sql, {value}).Text(0, 0));
    }
};

TEST_F(Standings, PercentagesFromWinsAndLossesMostWinsFirst) {
    // Red Sox: three wins and a loss in all.
    for (const char* sql : {"INSERT INTO WinLoss (Team, Win) VALUES ('Red Sox', 1)",
                            "INSERT INTO WinLoss (Team, Win) VALUES ('Red Sox', 1)",
                            "INSERT INTO WinLoss (Team, Loss) VALUES ('Red Sox', 1)"})
        GameDatabase().Execute(sql);
    GameDatabase().Execute("INSERT INTO Matchups VALUES ('Sox  @  Red Sox', 1)");
    Open();
    struct Line {
        std::string team;
        Names cells;  // W, L, WinPCT
    };
    const Line expected[] = {
        {kRedSox, {"3", "1", ".750"}}, {kPercentClub, {"1", "", "1.000"}}, {kInjection, {"1", "", "1.000"}},
        {kSox, {"", "1", ".000"}},     {kMontreal, {"", "", ".000"}},  // ties only: neither wins nor losses
    };
    for (const Line& line : expected) {
        const int r = RowOf(standings(), line.team);
        ASSERT_GT(r, 0) << line.team;
        EXPECT_EQ(
            (Names{standings().TextMatrix(r, 2), standings().TextMatrix(r, 3), standings().TextMatrix(r, 4)}),
            line.cells)
            << line.team;
    }
    EXPECT_EQ(standings().TextMatrix(1, 1), kRedSox);
    for (int r = 2; r < standings().Rows; ++r)
        EXPECT_GE(basic::Val(standings().TextMatrix(r - 1, 2)), basic::Val(standings().TextMatrix(r, 2)));
    EXPECT_EQ(standings().Width.Twips(), 3900);
    EXPECT_EQ(standings().ColAlignment(kStandingsPctCol), forms::flexAlignRightCenter);
    EXPECT_EQ(matchups().TextMatrix(RowOf(matchups(), "Sox  @  Red Sox"), 2), "2");
    EXPECT_EQ(matchups().Rows - 1, 4);
}

TEST_F(Standings, AClickSelectsTheNameItsColumnHoldsAndTypingEditsOnlyTheScreen) {
    Open();
    Form1& f = window();
    const int sox = RowOf(standings(), kSox);
    ClickCell(standings(), sox, 1);
    EXPECT_EQ(f.lbl_DEL2.Caption.get(), kSox);
    ClickCell(standings(), sox, 3);
    EXPECT_EQ(f.lbl_DEL2.Caption.get(), "");
    ClickCell(matchups(), 1, 1);
    EXPECT_EQ(f.lbl_DEL2.Caption.get(), matchups().TextMatrix(1, 1));

    // Typed characters go on the end of the current cell, Backspace takes the last one off.
    ClickCell(standings(), sox, 1);
    Type(standings(), 'X');
    Type(standings(), 0xE9);  // é
    Type(standings(), 0x80);  // € in the game's character set
    EXPECT_EQ(standings().TextMatrix(sox, 1), kSox + "Xé€");
    Type(standings(), 8);
    Type(standings(), 8);
    EXPECT_EQ(standings().TextMatrix(sox, 1), kSox + "X");
    ClickCell(standings(), sox, 1);
    EXPECT_EQ(f.lbl_DEL2.Caption.get(), kSox + "X");  // the edit is what a delete would take
    ClickCell(standings(), sox, 3);
    for (int i = 0; i < 4; ++i) Type(standings(), 8);
    EXPECT_EQ(standings().TextMatrix(sox, 3), "");
    AsUser([&] { f.Command30.Click(); });  // the hidden refresh
    EXPECT_EQ(standings().TextMatrix(RowOf(standings(), kSox), 3), "1");
    EXPECT_EQ(Count("WinLoss"), 8);
}

TEST_F(Standings, ADeleteTakesExactlyWhatTheSelectionNames) {
    Open();
    Form1& f = window();
    struct Case {
        std::string selection;
        MsgBoxResult answer;
        long long winLoss, matchups;
    };
    const Case cases[] = {
        {kInjection, MsgBoxResult::Yes, 7, 4},  // a name that reads as SQL takes its own row only
        {"%", MsgBoxResult::Yes, 7, 4},         // no wildcard: no matchup is "%"
        {"Sox", MsgBoxResult::No, 7, 4},
        {"sox", MsgBoxResult::Yes, 6, 4},  // Sox, not Red Sox; case aside, as always
        {"Sox  @  Red Sox", MsgBoxResult::Yes, 6, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selection);
        f.lbl_DEL2.Caption = c.selection;
        p.io.dialogs.ClearCalls();
        p.io.dialogs.QueueAnswer(c.answer);
        Click(f.Command36);
        EXPECT_EQ(Count("WinLoss"), c.winLoss);
        EXPECT_EQ(Count("Matchups"), c.matchups);
        const Names expected = c.answer == MsgBoxResult::Yes
                                   ? Names{std::string(kAskDeleteSelection), std::string(kDataDeleted)}
                                   : Names{std::string(kAskDeleteSelection)};
        EXPECT_EQ(Notices(), expected);
        EXPECT_EQ(standings().Rows - 1, c.winLoss);        // one row a team here
        EXPECT_EQ(f.lbl_DEL2.Caption.get(), c.selection);  // kept after a delete
    }
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM WinLoss WHERE Team = ?", kRedSox), 1);

    f.lbl_DEL2.Caption = "";
    p.io.dialogs.ClearCalls();
    Click(f.Command36);
    EXPECT_TRUE(p.io.dialogs.Messages().empty());

    p.io.dialogs.QueueAnswer(MsgBoxResult::Yes);
    Click(f.Command33);
    EXPECT_EQ(Count("WinLoss") + Count("Matchups"), 0);
    EXPECT_EQ(Notices().back(), std::string(kWinLossCleared));
    EXPECT_EQ(standings().Rows, 1);
    EXPECT_EQ(matchups().Rows, 1);
    EXPECT_TRUE(ErrorTags().empty());
}

// The headings and the fixed column are the window's own: after every refill, with rows or with
// none, a key typed and a click on them change none of their texts and pick nothing to delete, even
// just after a team or a matchup was picked; a data cell still takes the click and the typing.
TEST_F(Standings, NoKeyOrClickReachesAHeadingOrTheFixedColumn) {
    Open();
    Form1& f = window();
    const auto answerYes = [&](forms::CommandButton& button) {
        p.io.dialogs.QueueAnswer(MsgBoxResult::Yes);
        Click(button);
    };
    const PlayerStep steps[] = {
        {"opened", [] {}},
        {"a team deleted",
         [&] {
             ClickCell(standings(), RowOf(standings(), kSox), 1);
             answerYes(f.Command36);
         }},
        {"everything cleared", [&] { answerYes(f.Command33); }},
    };
    for (const PlayerStep& step : steps) {
        SCOPED_TRACE(step.what);
        step.run();
        for (forms::FlexGrid* grid : {&standings(), &matchups()}) {
            SCOPED_TRACE(grid->Name());
            const Names fixed = testing_support::FixedTexts(*grid);
            const bool rows = grid->Rows > grid->FixedRows;
            Type(*grid, 'Z');  // into whatever the refill left current
            for (const auto& [row, col] : {std::pair{0, 1}, std::pair{0, 0}, std::pair{grid->Rows - 1, 0}}) {
                if (rows) ClickCell(*grid, 1, 1);
                ClickCell(*grid, row, col);
                EXPECT_EQ(f.lbl_DEL2.Caption.get(), "") << row << "," << col;
                Type(*grid, 'Z');
            }
            EXPECT_EQ(testing_support::FixedTexts(*grid), fixed);
            p.io.dialogs.ClearCalls();
            Click(f.Command36);
            EXPECT_TRUE(p.io.dialogs.Messages().empty());  // nothing to delete: not even asked
            if (!rows) continue;
            ClickCell(*grid, 1, 1);
            const std::string name = grid->TextMatrix(1, 1);
            EXPECT_EQ(f.lbl_DEL2.Caption.get(), name);
            Type(*grid, 'Z');
            EXPECT_EQ(grid->TextMatrix(1, 1), name + "Z");
        }
    }
    EXPECT_EQ(standings().Rows, 1);
    EXPECT_EQ(matchups().Rows, 1);
}

}  // namespace
}  // namespace reports_test

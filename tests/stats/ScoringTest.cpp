// The line score, runs batted in and the pitcher charged, and the end of the game.
#include <random>

#include "platform/db/Database.h"
#include "play/hits/Advancement.h"
#include "state/Colours.h"
#include "stats/ScoringFixture.h"
#include "teams/PlayerDataForm.h"

namespace scoring_test {
namespace {

using ScoringLineScore = ScoringFixture;

// Line-score row 1 is the visitors and row 2 the home side. Columns 1 to 20 hold innings; 21, 22
// and 23 hold runs, hits and errors. A run by the batting side lands in its inning cell and in
// column 21. A run for the side not at bat, or any run under status "X", lands only in column 21.
// Innings past 20 share column 20, and hits and errors touch only their totals.
TEST_F(ScoringLineScore, EachCountChangeLandsInItsCellByHalfAndInning) {
    struct Case {
        const char* half;
        int inning;
        const char* box;  // "VR" visitors' runs, "HR" home runs, "VH", "HH", "VE", "HE"
        int row;
        int inningCol;  // 0: no inning cell changes
        int totalCol;
        basic::Integer Vars::*counter;
    };
    const Case cases[] = {
        {"T", 3, "VR", 1, 3, 21, &Vars::HalfInningRuns},   {"B", 3, "HR", 2, 3, 21, &Vars::HalfInningRuns},
        {"T", 3, "HR", 2, 0, 21, &Vars::HalfInningRuns},   {"B", 3, "VR", 1, 0, 21, &Vars::HalfInningRuns},
        {"X", 9, "VR", 1, 0, 21, &Vars::HalfInningRuns},   {"T", 12, "VR", 1, 12, 21, &Vars::HalfInningRuns},
        {"T", 23, "VR", 1, 20, 21, &Vars::HalfInningRuns}, {"B", 23, "HR", 2, 20, 21, &Vars::HalfInningRuns},
        {"T", 4, "VH", 1, 0, 22, &Vars::HalfInningHits},   {"B", 4, "HH", 2, 0, 22, &Vars::HalfInningHits},
        {"B", 4, "VE", 1, 0, 23, &Vars::HalfInningErrors}, {"T", 4, "HE", 2, 0, 23, &Vars::HalfInningErrors},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.half) + std::to_string(c.inning) + " " + c.box);
        for (int r : {1, 2}) {
            // Inning cells start blank and totals start at "0", so any written cell belongs to
            // this case.
            for (int col = 1; col <= 20; ++col) form().grd_BoxScore.SetTextMatrix(r, col, "");
            for (int col = 21; col <= 23; ++col) form().grd_BoxScore.SetTextMatrix(r, col, "0");
        }
        // The per-half counters are zeroed so the expected 2 counts only this case's changes.
        vars().HalfInningRuns = vars().HalfInningHits = vars().HalfInningErrors = 0;
        At(c.inning, c.half);
        shell::Main& m = main();
        const std::string box = c.box;
        forms::Label& count = box == "VR"   ? m.lbl_VisitorScore
                              : box == "HR" ? m.lbl_HomeScore
                              : box == "VH" ? m.lbl_VisHit
                              : box == "HH" ? m.lbl_HomeHit
                              : box == "VE" ? m.lbl_VisitorErrors
                                            : m.lbl_HomeErrors;
        // Two increments go through the label, as the play code makes them; the grid and the
        // counter follow the label change with no Scoring call.
        OneMore(count);
        OneMore(count);
        EXPECT_EQ(vars().*c.counter, 2);
        EXPECT_EQ(Line(c.row, c.totalCol), "2");
        for (int col = 1; col <= 20; ++col) {
            EXPECT_EQ(Line(c.row, col), col == c.inningCol ? "2" : "") << "column " << col;
            EXPECT_EQ(Line(3 - c.row, col), "") << "other row, column " << col;
        }
        // Columns 10 and above are expected to be widened to 350 once they get an inning's number.
        if (c.inningCol >= 10) {
            EXPECT_EQ(form().grd_BoxScore.ColWidth(c.inningCol), 350);
        }
    }
}

// Writing the half ends the one before, and a scoreless half gets "0" in its inning cell. Bottom
// of the 4th ends the visitors' 4th (row 1, column 4); top of the 5th ends home's 4th (row 2). Top
// of the 21st writes home's 20th into column 20. The 21st has no column, so "B" 21 and "T" 22
// write nothing, and neither do "T" in the 1st or status "X".
TEST_F(ScoringLineScore, AScorelessHalfShowsZeroWhenItEnds) {
    struct Case {
        const char* half;
        int inning;
        int row;
        int col;  // 0: nothing changes
    };
    const Case cases[] = {{"B", 4, 1, 4},  {"B", 12, 1, 12}, {"T", 5, 2, 4},  {"T", 21, 2, 20},
                          {"B", 21, 0, 0}, {"T", 1, 0, 0},   {"T", 22, 0, 0}, {"X", 9, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.half) + std::to_string(c.inning));
        for (int r : {1, 2}) {
            for (int col = 1; col <= 20; ++col) form().grd_BoxScore.SetTextMatrix(r, col, "");
        }
        // The half is first set to "?", so each case's half is written over a value that differs
        // from it.
        main().tb_INN_status.Text = "?";
        // The inning goes in before the half, as the inning flow writes them.
        main().tb_INN.Text = std::to_string(c.inning);
        main().tb_INN_status.Text = c.half;
        for (int r : {1, 2}) {
            for (int col = 1; col <= 20; ++col) {
                EXPECT_EQ(Line(r, col), r == c.row && col == c.col ? "0" : "") << r << "," << col;
            }
        }
    }
    // A half with runs keeps its number.
    form().grd_BoxScore.SetTextMatrix(1, 6, "3");
    // Ending the top of the 6th leaves row 1's 3 in place.
    main().tb_INN.Text = "6";
    main().tb_INN_status.Text = "B";
    EXPECT_EQ(Line(1, 6), "3");
}

// An edited cell counts on from Val of its text: "two" reads as 0 and becomes 1, and "2.5" becomes
// 3.5.
TEST_F(ScoringLineScore, AnEditedCellCountsOnFromItsLeadingNumber) {
    At(2, "T");
    form().grd_BoxScore.SetTextMatrix(1, 2, "two");
    form().grd_BoxScore.SetTextMatrix(1, 21, "2.5");
    OneMore(main().lbl_VisitorScore);
    EXPECT_EQ(Line(1, 2), "1");
    EXPECT_EQ(Line(1, 21), "3.5");
}

using ScoringRuns = ScoringFixture;

// Entries in lb_PitcherOwnedRunner are "runner=pitcher", oldest first. Each reported run takes the
// first entry, charges its pitcher in column 16, shows "<runner> scored" and drops the entry,
// while the batter gets one run batted in (column 9). P1 owns two of the three runners, so he ends
// with 2.
TEST_F(ScoringRuns, EachRunIsBattedInAndChargedToTheOldestRunnersPitcher) {
    At(3, "T");
    Batter("Ann", kVisitors);
    shell::Main& m = main();
    for (const char* entry : {"Al=P1", "Bo=P1", "Cy=P2"}) m.lb_PitcherOwnedRunner.AddItem(entry);
    for (int run = 0; run < 3; ++run) RunBattedIn();
    EXPECT_EQ(BatterCell(false, "Ann", 9), "3");
    EXPECT_EQ(PitcherCell(true, "P1", 16), "2");
    EXPECT_EQ(PitcherCell(true, "P2", 16), "1");
    EXPECT_EQ(m.lb_PitcherOwnedRunner.ListCount(), 0);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Al scored", "Bo scored", "Cy scored"}));
    // The runs also reach the line score, in column 21 and in the 3rd inning's cell.
    EXPECT_EQ(Line(1, 21), "3");
    EXPECT_EQ(Line(1, 3), "3");
}

// The run goes uncredited and the entry stays when an extra base is being tried (tb_XBase "1") or
// the batter is not on the batting team. An ErrorLabelColour of "255" credits the batter but
// charges no pitcher, and still drops the entry. With no entry, nothing is charged. Autoplay
// (Check7) charges without a message.
TEST_F(ScoringRuns, WhatIsCreditedAndChargedInEachSituation) {
    struct Case {
        const char* name;
        const char* xBase;
        const char* errorColour;
        const char* batterTeam;
        bool entry;
        bool autoplay;
        const char* battedIn;  // the batter's BI cell
        const char* charged;   // P1's R_ cell
        int messages;
        int entriesLeft;
    };
    const Case cases[] = {
        {"plain", "0", "0", kVisitors.c_str(), true, false, "1", "1", 1, 0},
        {"stretch being tried", "1", "0", kVisitors.c_str(), true, false, "<no row>", "<no row>", 0, 1},
        {"fielding error play", "0", "255", kVisitors.c_str(), true, false, "1", "<no row>", 1, 0},
        {"other team's batter", "0", "0", kHome.c_str(), true, false, "<no row>", "<no row>", 0, 1},
        {"no runner entry", "0", "0", kVisitors.c_str(), false, false, "1", "<no row>", 0, 0},
        {"autoplay", "0", "0", kVisitors.c_str(), true, true, "1", "1", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Dialog calls are cleared for each case so the message count belongs to this case.
        p.io.dialogs.ClearCalls();
        for (forms::FlexGrid* grid : {&form().grd_VisStats, &form().grd_HomeStats}) grid->Rows = 1;
        shell::Main& m = main();
        m.lb_PitcherOwnedRunner.Clear();
        At(4, "T");
        m.tb_XBase.Text = c.xBase;
        vars().ErrorLabelColour = c.errorColour;
        panel().Check7.Value = c.autoplay ? forms::vbChecked : forms::vbUnchecked;
        Batter("Ann", c.batterTeam);
        if (c.entry) m.lb_PitcherOwnedRunner.AddItem("Bo=P1");
        RunBattedIn();
        EXPECT_EQ(BatterCell(false, "Ann", 9), c.battedIn);
        EXPECT_EQ(PitcherCell(true, "P1", 16), c.charged);
        EXPECT_EQ(static_cast<int>(Messages().size()), c.messages);
        EXPECT_EQ(m.lb_PitcherOwnedRunner.ListCount(), c.entriesLeft);
        // No run is ever charged to a row without a pitcher's name.
        EXPECT_EQ(PitcherCell(true, "", 16), "<no row>");
    }
}

// Tied 4-4 in the bottom of the 9th, the first run wins 5-4 and the second is taken back. The
// score stays 5, Eli has one run batted in, V1 is charged once and Gus's entry is left.
TEST_F(ScoringRuns, TheWalkOffCapTakesBackRunsPastTheWinningRun) {
    At(9, "B", 1);
    Score(4, 4);
    Batter("Eli", kHome);
    main().lb_PitcherOwnedRunner.AddItem("Fay=V1");
    main().lb_PitcherOwnedRunner.AddItem("Gus=V1");
    vars().PlayResult = "Double";
    RunBattedIn();
    RunBattedIn();
    EXPECT_EQ(main().lbl_HomeScore.Caption.get(), "5");
    EXPECT_EQ(BatterCell(true, "Eli", 9), "1");
    EXPECT_EQ(PitcherCell(false, "V1", 16), "1");
    EXPECT_EQ(main().lb_PitcherOwnedRunner.ListCount(), 1);
    EXPECT_EQ(Line(2, 9), "1");
    EXPECT_EQ(Line(2, 21), "1");  // the restored 4 was no play: only this half's run counted
    // The half's run counter is also held at one.
    EXPECT_EQ(vars().HalfInningRuns, 1);
}

// A hit puts all of its runs on the board before it reports the first: the runs past the winning
// run still go to nobody, and the saved rows say what the grids say.
struct WalkOffHitCase {
    const char* name;
    int homeBefore;
    bool homer;  // else a triple
    const char* homeAfter;
    const char* battedIn;
    const char* v1Charged;
    const char* v2Charged;
    int entriesLeft;
};
// PrintTo makes gtest show the case's name in failure output.
void PrintTo(const WalkOffHitCase& c, std::ostream* os) { *os << c.name; }

class WalkOffHit : public ScoringFixture, public ::testing::WithParamInterface<WalkOffHitCase> {};

// Base_Move_Batter drives the advancement with three runners on. Tied, a triple's first run wins
// 5-4 and the two after it go to nobody: one run batted in, V1 charged once, two entries left. One
// behind, two runs make 5-3. A home run is expected to count in full, 4 + 4 = 8, charging V1 twice
// and V2 once.
TEST_P(WalkOffHit, BatsInAndChargesOnlyUpToTheWinningRun) {
    const WalkOffHitCase& c = GetParam();
    Vars& v = vars();
    shell::Main& m = main();
    At(9, "B", 1);
    Score(4, c.homeBefore);
    form().grd_BoxScore.SetTextMatrix(2, 21, std::to_string(c.homeBefore));
    Batter("Eli", kHome);
    Pitcher("V2", kVisitors);
    panel().Check7.Value = forms::vbChecked;
    form().lbl_VisTeam.Caption = kVisitors;
    form().lbl_HomeTeam.Caption = kHome;
    for (const char* entry : {"R3=V1", "R2=V1", "R1=V2"}) m.lb_PitcherOwnedRunner.AddItem(entry);
    for (forms::Label* base : {&m.lbl_1B, &m.lbl_2B, &m.lbl_3B}) base->BackColor = forms::vbGreen;
    m.lbl_BatterStats.BackColor = CardUsedColour;
    (c.homer ? v.BatterHomerFlag : v.BatterTripleFlag) = "Green";
    v.PlayResult = c.homer ? "HOME RUN!" : "Triple";
    program().advancement.Base_Move_Batter();
    // EndOfGame then sees the home side ahead in the bottom of the 9th and ends the game.
    scoring().EndOfGame();

    EXPECT_TRUE(m.lbl_GameOver.Visible);
    EXPECT_EQ(m.lbl_HomeScore.Caption.get(), c.homeAfter);
    EXPECT_EQ(Line(2, 21), c.homeAfter);
    EXPECT_EQ(BatterCell(true, "Eli", 9), c.battedIn);
    EXPECT_EQ(PitcherCell(false, "V1", 16), c.v1Charged);
    EXPECT_EQ(PitcherCell(false, "V2", 16), c.v2Charged);
    EXPECT_EQ(m.lb_PitcherOwnedRunner.ListCount(), c.entriesLeft);

    // "Game Stats" with its totals, then "SAVE to DB" once every pitcher has his innings.
    scoring().TotalFinalStats();
    // Each pitcher row is given an innings figure of 1 before the save.
    for (forms::FlexGrid* grid : {&form().grd_VisStats, &form().grd_HomeStats}) {
        for (int r = 1; r < grid->Rows; ++r) {
            if (!grid->TextMatrix(r, 11).empty()) grid->SetTextMatrix(r, 17, "1");
        }
    }
    // Command5 saves the game, and tb_TimeStamp holds the GameID that the saved rows carry.
    form().Command5.Click();
    const std::string gameId = form().tb_TimeStamp.Text;
    ASSERT_FALSE(gameId.empty());
    // The rows are read back from KLVBB.db in the program's folder.
    db::Database database = db::Database::Open(program().services.folder.Join("KLVBB.db").string());
    const db::Result batting =
        database.Query("SELECT RBI FROM Batting WHERE GameID = ? AND Batter = 'Eli'", {gameId});
    ASSERT_EQ(batting.rows.size(), 1u);
    EXPECT_EQ(batting.Text(0, 0), c.battedIn);
    const db::Result pitching = database.Query(
        "SELECT Pitcher, Runs FROM Pitching WHERE GameID = ? AND Pitcher LIKE 'V_' ORDER BY Pitcher",
        {gameId});
    // The Pitching rows for V1 and V2 are joined as "V1=n V2=n " so they compare as one string; V2
    // appears only when the grid gave him a row.
    std::string charged;
    for (std::size_t r = 0; r < pitching.rows.size(); ++r)
        charged += pitching.Text(r, 0) + "=" + pitching.Text(r, 1) + " ";
    EXPECT_EQ(charged,
              "V1=" + std::string(c.v1Charged) + " " +
                  (std::string(c.v2Charged) == "<no row>" ? "" : "V2=" + std::string(c.v2Charged) + " "));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WalkOffHit,
    ::testing::Values(WalkOffHitCase{"TiedTriple", 4, false, "5", "1", "1", "<no row>", 2},
                      WalkOffHitCase{"OneBehindTriple", 3, false, "5", "2", "2", "<no row>", 1},
                      WalkOffHitCase{"TiedHomeRun", 4, true, "8", "4", "2", "1", 0}),
    [](const ::testing::TestParamInfo<WalkOffHitCase>& param) { return param.param.name; });

// A visitors' score of "four" cannot be read, so the walk-off cap fails with its message and the
// run stands, making it 6.
TEST_F(ScoringRuns, AScoreBoxThatIsNoNumberFailsTheCapWithTheMessage) {
    At(9, "B");
    Score(4, 5);
    stats_test::WriteUncounted(program(), [&] { main().lbl_VisitorScore.Caption = "four"; });
    RunBattedIn();
    EXPECT_EQ(main().lbl_HomeScore.Caption.get(), "6");
    ASSERT_FALSE(Messages().empty());
    EXPECT_NE(Messages().back().find("[ErrKLV001F-137]"), std::string::npos);
}

using ScoringEndOfGame = ScoringFixture;

// The worked walk-off: bottom of the 9th, visitors 4, home 3, bases loaded, one out, a triple.
TEST_F(ScoringEndOfGame, TheWorkedWalkOffGivesItsFigures) {
    // Visitors lead 4-3 with three runners on. A triple's first two runs win 5-4 and the third
    // goes to nobody: Eli gets 2, V1 is charged for R1 and R2, and V2 for nothing. A home run
    // keeps all four runs for 7 and charges R3 to V2; the fourth run has no entry.
    for (const bool homeRun : {false, true}) {
        SCOPED_TRACE(homeRun ? "home run" : "triple");
        for (forms::FlexGrid* grid : {&form().grd_VisStats, &form().grd_HomeStats}) grid->Rows = 1;
        for (int col = 1; col <= 21; ++col) form().grd_BoxScore.SetTextMatrix(2, col, "");
        main().lbl_GameOver.Visible = false;
        At(9, "B", 1);
        Score(4, 3);
        // The home total is seeded at 3 so the line score agrees with the board.
        form().grd_BoxScore.SetTextMatrix(2, 21, "3");
        Batter("Eli", kHome);
        for (const char* entry : {"R1=V1", "R2=V1", "R3=V2"}) main().lb_PitcherOwnedRunner.AddItem(entry);
        vars().PlayResult = homeRun ? "HOME RUN!" : "Triple";
        panel().Check7.Value = forms::vbChecked;
        for (int run = 0; run < (homeRun ? 4 : 3); ++run) RunBattedIn();
        scoring().EndOfGame();
        EXPECT_TRUE(main().lbl_GameOver.Visible);
        EXPECT_EQ(main().lbl_HomeScore.Caption.get(), homeRun ? "7" : "5");
        EXPECT_EQ(Line(2, 21), homeRun ? "7" : "5");
        EXPECT_EQ(Line(2, 9), homeRun ? "4" : "2");
        EXPECT_EQ(BatterCell(true, "Eli", 9), homeRun ? "4" : "2");
        EXPECT_EQ(PitcherCell(false, "V1", 16), "2");
        EXPECT_EQ(PitcherCell(false, "V2", 16), homeRun ? "1" : "<no row>");
        // The end of the game clears the in-progress flag, disables the controls and unchecks
        // autoplay, and an ending in the bottom half leaves the half at "B".
        EXPECT_EQ(companion().tb_GameInProgress.Text.get(), "0");
        EXPECT_FALSE(main().pbx_Controls.Enabled);
        EXPECT_EQ(panel().Check7.Value, forms::vbUnchecked);
        EXPECT_EQ(main().tb_INN_status.Text.get(), "B");
        // Leftover entries are cleared so the second pass starts with only its own three.
        main().lb_PitcherOwnedRunner.Clear();
    }
}

// After the top of the 9th the game ends only if home leads; the half turns to "X" and the
// visitors' scoreless inning gets "0". In a bottom half from the 9th on, it ends once home leads,
// at any outs, or once the half is over with the visitors ahead, which writes home's "0". Ties,
// the top of an extra inning and anything in the 8th play on.
TEST_F(ScoringEndOfGame, TheRulesEndTheGameOnlyWhenTheyHold) {
    struct Case {
        const char* name;
        int inning;
        const char* half;
        int outs;
        int visitors;
        int home;
        bool over;
        const char* halfAfter;
        const char* visitorCell;  // row 1 of the inning
        const char* homeCell;     // row 2 of the inning
    };
    const Case cases[] = {
        {"home ahead after the top of the 9th", 9, "T", 3, 2, 3, true, "X", "0", ""},
        {"tied after the top of the 9th", 9, "T", 3, 3, 3, false, "T", "", ""},
        {"visitors ahead after the top of the 9th", 9, "T", 3, 4, 3, false, "T", "", ""},
        {"home takes the lead in the bottom of the 9th", 9, "B", 1, 5, 6, true, "B", "", ""},
        {"tied in the bottom of the 9th", 9, "B", 1, 5, 5, false, "B", "", ""},
        {"visitors ahead after the bottom of the 9th", 9, "B", 3, 5, 3, true, "B", "", "0"},
        {"tied after the bottom of the 9th", 9, "B", 3, 5, 5, false, "B", "", ""},
        {"a bottom-half play that makes the third out and wins", 9, "B", 3, 5, 6, true, "B", "", ""},
        {"visitors ahead after the top of the 10th", 10, "T", 3, 6, 5, false, "T", "", ""},
        {"visitors ahead after the bottom of the 12th", 12, "B", 3, 6, 5, true, "B", "", "0"},
        {"home ahead in the 8th", 8, "B", 2, 1, 9, false, "B", "", ""},
        {"visitors ahead after the bottom of the 8th", 8, "B", 3, 9, 1, false, "B", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main().lbl_GameOver.Visible = false;
        // Only this inning's two cells are cleared, since they are the ones checked.
        for (int r : {1, 2}) form().grd_BoxScore.SetTextMatrix(r, c.inning, "");
        At(c.inning, c.half, c.outs);
        Score(c.visitors, c.home);
        vars().PlayResult = "Flyball";
        scoring().EndOfGame();
        EXPECT_EQ(main().lbl_GameOver.Visible.get(), c.over);
        EXPECT_EQ(main().tb_INN_status.Text.get(), c.halfAfter);
        EXPECT_EQ(Line(1, c.inning), c.visitorCell);
        EXPECT_EQ(Line(2, c.inning), c.homeCell);
        if (c.over) {
            EXPECT_EQ(companion().tb_GameInProgress.Text.get(), "0");
            // An ending in the bottom half must leave the home score as it stood.
            if (std::string(c.half) == "B") {
                EXPECT_EQ(main().lbl_HomeScore.Caption.get(), std::to_string(c.home));
            }
        }
        // Called again, nothing changes.
        const std::string half = main().tb_INN_status.Text;
        scoring().EndOfGame();
        EXPECT_EQ(main().tb_INN_status.Text.get(), half);
    }
}

// A scripted game: after every play the line score, the scoreboard and the players' lines agree.
TEST_F(ScoringEndOfGame, AfterEveryPlayTheFiguresAgree) {
    // A fixed seed makes the scripted game the same on every run.
    std::mt19937 draw(20);
    const char* results[] = {"K", "BB", "Single", "Double", "Triple", "HOME RUN!", "Flyball", ""};
    const auto sumColumns = [](const forms::FlexGrid& grid, std::initializer_list<int> cols) {
        double total = 0;
        for (int r = 1; r < grid.Rows; ++r) {
            for (int col : cols) total += basic::Val(grid.TextMatrix(r, col));
        }
        return total;
    };
    // The game is played up to the 21st inning and stops early once lbl_GameOver shows.
    for (int inning = 1; inning <= 21 && !main().lbl_GameOver.Visible; ++inning) {
        for (const char* half : {"T", "B"}) {
            if (main().lbl_GameOver.Visible) break;
            // The side change as the inning flow makes it: the inning, then the half.
            main().tb_INN.Text = std::to_string(inning);
            main().tb_INN_status.Text = half;
            const bool home = std::string(half) == "B";
            vars().TeamAtBat = home ? 2 : 1;
            main().lbl_VisitorTeam.Caption = (home ? "" : "*") + kVisitors;
            main().lbl_HomeTeam.Caption = (home ? "*" : "") + kHome;
            // Total outs at the start of the half are six per finished inning, plus three in the
            // bottom half.
            main().tb_TOTAL_OUTS.Text = std::to_string(6 * (inning - 1) + (home ? 3 : 0));
            main().lb_PitcherOwnedRunner.Clear();
            for (int outs = 0; outs < 3 && !main().lbl_GameOver.Visible;) {
                const std::string batter = "B" + std::to_string(draw() % 9);
                Batter(batter, home ? kHome : kVisitors);
                Pitcher(home ? "V1" : "H1", home ? kVisitors : kHome);
                vars().PlayResult = results[draw() % 8];
                const std::string result = vars().PlayResult;
                // A home run brings in 1 to 4 runs, a K or Flyball none, and anything else 0 to 2.
                const int runs = result == "HOME RUN!"                  ? 1 + static_cast<int>(draw() % 4)
                                 : result == "Flyball" || result == "K" ? 0
                                                                        : static_cast<int>(draw() % 3);
                for (int run = 0; run < runs; ++run) {
                    // Each run first gets an entry for the fielding side's pitcher, so the run can
                    // be charged.
                    main().lb_PitcherOwnedRunner.AddItem(batter + "=" + (home ? "V1" : "H1"));
                    RunBattedIn();
                }
                // About one play in ten adds an error to the fielding side.
                if (draw() % 10 == 0) OneMore(home ? main().lbl_VisitorErrors : main().lbl_HomeErrors);
                scoring().AddBatterStat();
                scoring().AddPitcherStat();
                scoring().VisitorAtBat();
                scoring().HomeAtBat();
                // Only K, Flyball and an empty result make outs, so every half lasts at least
                // three plays.
                if (result == "K" || result == "Flyball" || result.empty()) ++outs;
                main().tb_OUTS.Text = std::to_string(outs);
                // The third out adds the half's three outs to the total.
                if (outs == 3) {
                    main().tb_TOTAL_OUTS.Text = std::to_string(basic::Val(main().tb_TOTAL_OUTS.Text) + 3);
                }
                scoring().EndOfGame();

                for (const bool side : {false, true}) {
                    const int row = side ? 2 : 1;
                    // The runs total in column 21 must match the scoreboard's caption.
                    const double runsScored = basic::Val(Line(row, 21));
                    EXPECT_EQ(runsScored,
                              basic::Val((side ? main().lbl_HomeScore : main().lbl_VisitorScore).Caption));
                    double cells = 0;
                    for (int col = 1; col <= 20; ++col) cells += basic::Val(Line(row, col));
                    // The inning cells must add up to the total only through the 20th, the last
                    // inning column.
                    if (inning <= 20) {
                        EXPECT_EQ(cells, runsScored) << "row " << row << " inning " << inning;
                    }
                    forms::FlexGrid& grid = side ? form().grd_HomeStats : form().grd_VisStats;
                    // Hit columns 4 to 7 of the batting grid must add up to the hits total in
                    // column 22.
                    EXPECT_EQ(sumColumns(grid, {4, 5, 6, 7}), basic::Val(Line(row, 22)));
                    forms::FlexGrid& fielding = side ? form().grd_VisStats : form().grd_HomeStats;
                    // Runs charged in column 16 to the fielding side's pitchers may fall short of
                    // the runs scored but never exceed them.
                    EXPECT_LE(sumColumns(fielding, {16}), runsScored);
                }
            }
        }
    }
    // The scripted game must have ended within the innings played.
    EXPECT_TRUE(main().lbl_GameOver.Visible);
}

}  // namespace
}  // namespace scoring_test

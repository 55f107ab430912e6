// The hit-and-run: the chance its dialog shows from the batter's, the pitcher's and the runner's
// rates, and the failed hit-and-run over its rolls and the outs, from the call to the play told,
// with the runner moves when the ball lands.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/TextFile.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Trap.h"
#include "stats/StatGrids.h"
#include "stats/StatsForm.h"
#include "stats/Tables.h"
#include "strategy/CalledPlayFixture.h"
#include "strategy/HitNRun.h"

namespace strategy_test {
namespace {

using namespace strategy;

class HitAndRunTest : public CalledPlayFixture {
  protected:
    HitAndRunTest() { runner = Teammate(3); }
    // The dialog as the HnR button loads it.
    HitNRun& Load() {
        AsUser([&] { program().forms.Unload<HitNRun>(); });
        return Form<HitNRun>();
    }
    // The hit-and-run armed as GO leaves it, the batter's card the one in use.
    void Called(bool onSecond, int outs) {
        SetBases(onSecond ? "" : runner, onSecond ? runner : "", "");
        main().tb_OUTS.Text = std::to_string(outs);
        ctrls().tb_HitNRun.Text = "1";
        main().Command4.BackColor = forms::vbYellow;
        main().lbl_BatterStats.BackColor = CardUsedColour;
        main().lbl_Command3.Enabled = false;
    }
    // "$R" and "$B" in an expected text stand for the runner and the batter.
    std::string Named(std::string text) {
        for (const auto& [mark, name] : {std::pair<std::string, std::string>{"$R", runner}, {"$B", batter}}) {
            for (std::size_t at = text.find(mark); at != std::string::npos;
                 at = text.find(mark, at + name.size()))
                text.replace(at, mark.size(), name);
        }
        return text;
    }
    void Fail() {
        AsUser([&] { calls().Negative_HitNRun_Result(); });
    }
    // The last row of the pairing's replay log.
    std::string LastReplayRow() {
        std::string lastRow;
        for (const auto& file : std::filesystem::directory_iterator(p.folder / "gamedata")) {
            if (file.path().extension() != ".csv") continue;
            const std::string text = platform::TextFile::ReadText(file.path());
            const std::size_t end = text.rfind("\r\n");
            lastRow = text.substr(text.rfind("\r\n", end - 1) + 2, end - text.rfind("\r\n", end - 1) - 2);
        }
        return lastRow;
    }
    int StolenBases(const std::string& name) {
        stats::StatsForm& s = Form<stats::StatsForm>();
        const forms::FlexGrid& grid = vars().TeamAtBat == 1 ? s.grd_VisStats : s.grd_HomeStats;
        const int row = stats::FindRow(grid, 1, name);
        return row < 0 ? -1 : static_cast<int>(basic::Val(grid.TextMatrix(row, 8)));
    }

    // The side at bat's runs on the scoreboard, its runs batted in and the runs charged to the
    // other side's pitchers.
    std::array<int, 3> Tallies() {
        const bool visitors = vars().TeamAtBat == 1;
        stats::StatsForm& s = Form<stats::StatsForm>();
        const auto sum = [](const forms::FlexGrid& grid, int col) {
            int total = 0;
            for (int r = 1; r < grid.Rows; ++r)
                total += static_cast<int>(basic::Val(grid.TextMatrix(r, col)));
            return total;
        };
        return {static_cast<int>(
                    basic::Val((visitors ? main().lbl_VisitorScore : main().lbl_HomeScore).Caption.get())),
                sum(visitors ? s.grd_VisStats : s.grd_HomeStats, stats::kBattedInCol),
                sum(visitors ? s.grd_HomeStats : s.grd_VisStats, stats::kRunsChargedCol)};
    }

    std::string runner;
    std::string batter;
};

TEST_F(HitAndRunTest, TheChanceComesFromTheThreeRates) {
    struct Case {
        const char* name;
        bool onSecond;
        const char* sb;
        const char* cs;
        double batterRate;
        const char* running;
        const char* shown;
        const char* raw;
    };
    const Case cases[] = {
        {"on first, no stolen base", false, "0", "6", 0.3, "0.5", ".223", "222.75"},
        {"on second, no stolen base", true, "0", "6", 0.3, "0.375", ".167", "167.0625"},
        {"on first, 12 of 15", false, "12", "3", 0.3, "0.8", ".356", "356.4"},
        {"on second, 12 of 15: not reduced", true, "12", "3", 0.3, "0.8", ".356", "356.4"},
        {"never caught: 0.75", false, "15", "0", 0.3, "0.75", ".334", "334.125"},
        {"9 of 10 stays above it", false, "9", "1", 0.3, "0.9", ".401", "400.95"},
        {"the dialog's example", false, "7", "3", 0.28, "0.7", ".303", "302.61"},
        {"caught a negative number of times", false, "4", "-4", 0.3, "0.75", ".334", "334.125"},
    };
    main().Text2[3].Text = ".250";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBases(c.onSecond ? "" : runner, c.onSecond ? runner : "", "");
        Record(runner, c.sb, c.cs);
        vars().BatterVsRight = c.batterRate;
        HitNRun& f = Load();
        EXPECT_EQ(f.lbl_ManRunning.Caption.get(), runner);
        EXPECT_EQ(f.lbl_BatterSuccess.Caption.get(), basic::CStr(c.batterRate));
        EXPECT_EQ(f.lbl_PitcherSuccess.Caption.get(), "0.25");
        EXPECT_EQ(f.lbl_StealPct.Caption.get(), c.running);
        EXPECT_EQ(f.lbl_SuccessValue.Caption.get(), c.shown);
        EXPECT_EQ(f.lbl_SuccessPctRaw.Caption.get(), c.raw);
    }
    EXPECT_TRUE(NoErrorBox());
}

TEST_F(HitAndRunTest, WithoutARowNoChanceAndWithoutARunnerNoneWorkedOut) {
    main().Text2[3].Text = ".250";
    vars().BatterVsRight = 0.3;
    SetBases("Nobody Known", "", "");
    HitNRun& unknown = Load();
    EXPECT_EQ(unknown.lbl_StealPct.Caption.get(), "");
    EXPECT_EQ(unknown.lbl_SuccessValue.Caption.get(), ".000");
    EXPECT_EQ(unknown.lbl_SuccessPctRaw.Caption.get(), "0");

    // Two rows of his name: the lower one counts.
    SetBases(runner, "", "");
    Record(runner, "12", "3");
    const int first = RowOf(runner);
    const int twin = first == Batting().Rows - 1 ? 1 : Batting().Rows - 1;
    Batting().SetTextMatrix(twin, 1, runner);
    Batting().SetTextMatrix(twin, kSb, "0");
    EXPECT_EQ(Load().lbl_StealPct.Caption.get(), first < twin ? "0.5" : "0.8");

    // Nobody on first or second (the hidden reload between plays): the rates of the batter and
    // the pitcher only.
    SetBases("", "", "");
    HitNRun& idle = Load();
    EXPECT_EQ(idle.lbl_BatterSuccess.Caption.get(), "0.3");
    EXPECT_EQ(idle.lbl_StealPct.Caption.get(), "0");
    EXPECT_EQ(idle.lbl_SuccessValue.Caption.get(), "");
    EXPECT_EQ(idle.lbl_SuccessPctRaw.Caption.get(), "");
    EXPECT_TRUE(NoErrorBox());
}

// Each row calls the failed hit-and-run with its rolls scripted, looks at the bases at once, then
// lets the ball come down (caught, unless the landing roll drops it) and looks again once the play
// has been told. Queues read [scored, 3rd, 2nd, 1st]; $R is the runner, $B the batter.
TEST_F(HitAndRunTest, TheFailedHitAndRunOverItsRollsAndTheOuts) {
    struct Row {
        const char* name;
        bool onSecond;
        int outs;
        std::vector<int> draws;  // the outcome, the ball's own, the runner's
        std::vector<int> landing;
        const char* now;    // outs, lights, queue right after the call
        const char* after;  // outs, lights, queue, entries once the play is told
        int leftOnBase;     // in the half inning's summary, -1 when the half inning goes on
        const char* said;   // a piece of the play-by-play
    };
    // Fly balls: zone 1 (xLF), a normal depth (6). Pop-ups: spot 1 (3B). Ground balls: the pitcher
    // fields it cleanly (1, 1).
    const Row rows[] = {
        {"K1 steals second",
         false,
         0,
         {24, 1},
         {},
         "1 WGW .|.|$R|.",
         "1 WGW .|.|$R|. $R",
         -1,
         "'s throw is late; runner is SAFE with a stolen base.  K.......$B"},
        {"K1 steals third",
         true,
         1,
         {1, 1},
         {},
         "2 WWG .|$R|.|.",
         "2 WWG .|$R|.|. $R",
         -1,
         "SAFE with a stolen base"},
        {"K2 ends the inning",
         false,
         2,
         {12, 1},
         {},
         "0 WWW .|.|.|.",
         "0 WWW .|.|.|. ",
         1,
         "$B can't execute the hit and run...he strikes out to end the inning."},
        {"K3 double play, none out",
         false,
         0,
         {5, 2},
         {},
         "2 WWW .|.|.|.",
         "2 WWW .|.|.|. ",
         -1,
         "Double play! $B strikes out and "},
        {"K3 double play ends the inning",
         true,
         1,
         {5, 2},
         {},
         "0 WWW .|.|.|.",
         "0 WWW .|.|.|. ",
         0,
         "Double play! $B strikes out"},
        {"K4 ends the inning",
         true,
         2,
         {20, 2},
         {},
         "0 WWW .|.|.|.",
         "0 WWW .|.|.|. ",
         1,
         "to end the inning"},
        {"fly, runner retreats",
         false,
         0,
         {25, 1, 6, 94},
         {1},
         "0 GWW .|.|.|$R",
         "1 GWW .|.|.|$R $R",
         -1,
         "Hit and run fails. $R turns and retreats. Flyball-xLF.....$B"},
        {"fly, runner tags to second",
         false,
         1,
         {49, 1, 6, 95},
         {1},
         "1 WGW .|.|$R|.",
         "2 WGW .|.|$R|. $R",
         -1,
         "$B flies out. $R tags...he's going...he's SAFE!"},
        {"fly, doubled off first",
         false,
         0,
         {30, 1, 6, 98},
         {1},
         "1 WWW .|.|.|.",
         "2 WWW .|.|.|. ",
         -1,
         "is too far off base"},
        {"fly, doubled off with two out: just the third out",
         false,
         2,
         {30, 1, 6, 100},
         {1},
         "2 GWW .|.|.|$R",
         "0 WWW .|.|.|. ",
         1,
         "Flyball-xLF.....$B"},
        {"fly, runner tags to third",
         true,
         0,
         {40, 1, 6, 95},
         {1},
         "0 WWG .|$R|.|.",
         "1 WWG .|$R|.|. $R",
         -1,
         "The runner tags...he's going try and make it...he's SAFE!"},
        {"fly, runner back to second",
         true,
         1,
         {40, 1, 6, 1},
         {1},
         "1 WGW .|.|$R|.",
         "2 WGW .|.|$R|. $R",
         -1,
         "$R has to retreat back to 2nd."},
        {"pop-up, runner retreats",
         false,
         0,
         {50, 1, 85},
         {1},
         "0 GWW .|.|.|$R",
         "1 GWW .|.|.|$R $R",
         -1,
         "$B pops out on the Hit-And-Run. $R safely retreats. Popup-3B.....$B"},
        {"pop-up, doubled off first",
         false,
         0,
         {60, 1, 86, 1},
         {1},
         "0 GWW .|.|.|$R",
         "2 WWW .|.|.|. ",
         -1,
         "Double play! $B pops out and $R can't get back in time...he's OUT! Popup-3B"},
        {"pop-up, doubled off first for the third out",
         false,
         1,
         {60, 1, 100, 1},
         {1},
         "1 GWW .|.|.|$R",
         "0 WWW .|.|.|. ",
         0,
         "Double play!"},
        {"pop-up, runner back to second",
         true,
         1,
         {74, 1, 1},
         {1},
         "1 WGW .|.|$R|.",
         "2 WGW .|.|$R|. $R",
         -1,
         "Runner safely retreats."},
        {"pop-up, doubled off second, none out",
         true,
         0,
         {74, 1, 86, 1},
         {1},
         "0 WGW .|.|$R|.",
         "2 WWW .|.|.|. ",
         -1,
         "stumbles....he isn't going to make it back...he's OUT! Double play!"},
        {"pop-up, doubled off second, one out",
         true,
         1,
         {74, 1, 86, 1},
         {1},
         "1 WGW .|.|$R|.",
         "0 WWW .|.|.|. ",
         0,
         "Double play! $B pops out"},
        {"pop-up with two out",
         true,
         2,
         {74, 1, 86},
         {1},
         "2 WGW .|.|$R|.",
         "0 WWW .|.|.|. ",
         1,
         "$B pops out on the Hit-And-Run. Popup-3B"},
        {"ground ball moves the runner up",
         false,
         0,
         {75, 1, 1, 90},
         {},
         "0 WGW .|.|$R|.",
         "1 WGW .|.|$R|. $R",
         -1,
         "The hit and run was on...$B moves $R down to 2nd base."},
        {"ground ball double play",
         false,
         0,
         {80, 1, 1, 95},
         {},
         "1 WWW .|.|.|.",
         "2 WWW .|.|.|. ",
         -1,
         "The hit and run is a NO-GO...$B didn't get it done; it's a DOUBLE PLAY!"},
        // Told once both outs are in: the grounder's out is the third, and the half inning ends.
        {"ground ball double play ends the inning",
         false,
         1,
         {80, 1, 1, 91},
         {},
         "2 WWW .|.|.|.",
         "0 WWW .|.|.|. ",
         0,
         "it's a DOUBLE PLAY!"},
        {"ground ball, runner forced at second",
         false,
         1,
         {99, 1, 1, 96},
         {},
         "1 GWW .|.|.|$B",
         "2 GWW .|.|.|$B $B",
         -1,
         "$B blows the hit and run; $R is OUT at 2nd."},
        {"ground ball moves the runner to third",
         true,
         0,
         {75, 1, 1, 1},
         {},
         "0 WWG .|$R|.|.",
         "1 WWG .|$R|.|. $R",
         -1,
         "moves $R from 2nd to 3rd.."},
        {"ground ball, runner holds second",
         true,
         1,
         {75, 1, 1, 2},
         {},
         "1 WGW .|.|$R|.",
         "2 WGW .|.|$R|. $R",
         -1,
         "$R slams on the brakes and barely makes it back to 2nd."},
        {"ground ball, runner caught in a rundown",
         true,
         0,
         {75, 1, 1, 3},
         {},
         "0 GWW .|.|.|$B",
         "1 GWW .|.|.|$B $B",
         -1,
         "$R gets hung up between 2nd and 3rd...he's OUT."},
        {"ground ball with two out",
         false,
         2,
         {90, 1, 1},
         {},
         "2 GWW .|.|.|$R",
         "0 WWW .|.|.|. ",
         1,
         "Groundball"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        NextUp();
        runner = Teammate(3);
        batter = main().Text1[0].Text.get();
        const int team = vars().TeamAtBat;
        Called(r.onSecond, r.outs);
        Draws(r.draws);
        Draws(r.landing);
        const std::size_t told = vars().TickerText.size();
        Fail();
        EXPECT_EQ(Outs() + " " + Lights() + " " + Queue(), Named(r.now));
        // A ground ball's runner move shows the button blue until the play is told.
        EXPECT_EQ(main().Command4.BackColor.get(), r.draws[0] >= 75 && r.outs < 2 && !vars().TickerDone
                                                       ? forms::vbBlue
                                                       : forms::kSysButtonFace);
        ASSERT_TRUE(PlayOut());
        EXPECT_EQ(p.io.random.Pending(), 0u);
        EXPECT_EQ(Outs() + " " + Lights() + " " + Queue() + " " + Owners(), Named(r.after));
        EXPECT_EQ(Disagreement(), "");
        const std::string play = vars().TickerText.substr(told);
        EXPECT_NE(play.find(Named(r.said)), std::string::npos) << play;
        // Told once: one play line.
        EXPECT_EQ(play.find("\r\n* ", play.find("\r\n* ") + 1), std::string::npos) << play;
        EXPECT_EQ(vars().TeamAtBat != team, r.leftOnBase >= 0);
        if (r.leftOnBase >= 0) {
            EXPECT_EQ(LastLeftOnBase(), r.leftOnBase) << play;
        }
        EXPECT_EQ(main().Command4.BackColor.get(), forms::kSysButtonFace);
    }
    EXPECT_TRUE(NoErrorBox());
}

TEST_F(HitAndRunTest, TheMarkTellsTheLandingWhatIsLeftToDo) {
    struct Row {
        const char* name;
        bool onSecond;
        int outs;
        std::vector<int> draws;
        forms::Color mark;
    };
    const Row rows[] = {
        {"fly, on first", false, 2, {25, 1, 6, 1}, 65280},
        {"fly, back to second", true, 0, {25, 1, 6, 94}, 16711935},
        {"fly, to third", true, 0, {25, 1, 6, 95}, 2197334},
        {"pop-up, doubled off first", false, 1, {50, 1, 86, 1}, 16711680},
        {"pop-up, first, two out", false, 2, {50, 1, 86}, 2197334},
        {"pop-up, back to second", true, 1, {50, 1, 85}, 16711680},
        {"pop-up, doubled off second, none out", true, 0, {50, 1, 86, 1}, 65535},
        {"pop-up, doubled off second, one out", true, 1, {50, 1, 86, 1}, 16776960},
        {"pop-up, second, two out", true, 2, {50, 1, 86}, 0},
        {"strikeout", false, 0, {1, 1}, 2197334},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        NextUp();
        runner = Teammate(3);
        Called(r.onSecond, r.outs);
        Draws(r.draws);
        Fail();
        EXPECT_EQ(ctrls().tb_HitNRun.BackColor.get(), r.mark);
        // Stops the flight: only the mark is looked at here.
        for (forms::Timer* timer : {&main().Timer5, &main().Timer8}) timer->Enabled = false;
        main().lbl_Command3.Enabled = true;
    }
    EXPECT_EQ(p.io.random.Pending(), 0u);
}

TEST_F(HitAndRunTest, TheStrikeoutStealIsCreditedToTheRunnersRowOrANewOne) {
    Called(false, 0);
    const int before = StolenBases(runner);
    Draws({1, 1});
    Fail();
    EXPECT_EQ(StolenBases(runner), before < 0 ? 1 : before + 1);

    // A runner the grid does not know yet gets a row of his own at the bottom, then counts on in it.
    stats::StatsForm& s = Form<stats::StatsForm>();
    forms::FlexGrid& grid = vars().TeamAtBat == 1 ? s.grd_VisStats : s.grd_HomeStats;
    for (int steal = 1; steal <= 2; ++steal) {
        NextUp();
        runner = "Pinch Runner";
        Called(true, 0);
        Draws({1, 1});
        Fail();
        EXPECT_EQ(StolenBases("Pinch Runner"), steal);
        if (steal == 1) {
            EXPECT_EQ(grid.TextMatrix(grid.Rows - 1, 1), "Pinch Runner");
        }
    }
    EXPECT_TRUE(NoErrorBox());
}

// The resolution compares the chance x 1000 of the armed dialog with the test number: a tie works.
TEST_F(HitAndRunTest, TheResolutionTestsTheChanceTheDialogHolds) {
    for (const int roll : {303, 302}) {
        SCOPED_TRACE(roll);
        NextUp();
        main().Text2[3].Text = ".250";
        runner = Teammate(3);
        vars().BatterVsRight = 0.28;
        SetBases(runner, "", "");
        Record(runner, "7", "3");
        ASSERT_EQ(Load().lbl_SuccessPctRaw.Caption.get(), "302.61");
        const std::size_t told = vars().TickerText.size();
        if (roll == 303) {
            ResolveCalled("1", roll, {1, 1});  // fails: a strikeout, and the runner steals second
            EXPECT_EQ(vars().PlayResult + " " + Outs() + " " + Lights(), "K 1 WGW");
        } else {
            ResolveCalled("1", roll, {});
            EXPECT_EQ(vars().ResultColour, "Green");
            EXPECT_NE(vars().TickerText.find("---------- HIT-N-RUN SUCCESS! ----------", told),
                      std::string::npos);
        }
        ASSERT_TRUE(PlayOut());
        EXPECT_EQ(Disagreement(), "");
    }
    EXPECT_TRUE(NoErrorBox());
}

// The dropped pop-up finishes the play: the batter and the runner take their base, the batter's
// entry goes in, the error is told, the play's replay row carries their moves and "Next Up..." is
// back.
TEST_F(HitAndRunTest, ADroppedPopupMovesTheBatterAndTheRunnerBeforeThePlayIsTold) {
    main().mnuGameReplay.Checked = true;
    ctrls().tb_FieldPosition[4].Text = ".950";
    struct Case {
        bool onSecond;
        const char* after;
        const char* moves;  // the replay row's third, second, first and batter
    };
    const Case cases[] = {{true, "GWG .|$R|.|$B $R|$B", ",,2_3,,b_0E1,"},
                          {false, "GGW .|.|$R|$B $R|$B", ",,,1_2,b_0E1,"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onSecond);
        NextUp();
        runner = Teammate(3);
        batter = main().Text1[0].Text.get();
        Called(c.onSecond, 0);
        ctrls().tb_FieldPosition[4].Text = ".950";
        Draws({50, 1, 20});  // a pop-up to third, the runner gets back
        Draws({1000});       // the third baseman drops it
        const std::size_t told = vars().TickerText.size();
        Fail();
        ASSERT_TRUE(PlayOut());
        EXPECT_EQ(Outs() + " " + Lights() + " " + Queue() + " " + Owners(), "0 " + Named(c.after));
        EXPECT_EQ(Disagreement(), "");
        const std::string play = vars().TickerText.substr(told);
        EXPECT_NE(play.find("\r\n* ERR5--Popup to 3B"), std::string::npos) << play;
        for (const std::string& move : main().ReplayMoves) EXPECT_EQ(move, "");
        const std::string lastRow = LastReplayRow();
        EXPECT_NE(lastRow.find("Popfly 3B,"), std::string::npos) << lastRow;
        EXPECT_NE(lastRow.find(c.moves), std::string::npos) << lastRow;
    }
    EXPECT_TRUE(NoErrorBox());
}

// The runner alone on second doubled off on the pop-up is out only when the ball is caught: a
// dropped pop-up puts him on third and the batter on first with no out made, and the next play
// starts with the outs of this one's start.
TEST_F(HitAndRunTest, TheRunnerDoubledOffSecondIsOutOnlyWhenThePopupIsCaught) {
    main().mnuGameReplay.Checked = true;
    struct Case {
        int outs;
        bool caught;
        const char* after;  // outs, lights, queue, entries once the play is told
        const char* moves;  // the replay row's third, second, first and batter
        bool sidesChange;
    };
    const Case cases[] = {
        {0, true, "2 WWW .|.|.|. ", ",,2_0,,b_0,", false},
        {1, true, "0 WWW .|.|.|. ", ",,2_0,,b_0,", true},
        {0, false, "0 GWG .|$R|.|$B $R|$B", ",,2_3,,b_0E1,", false},
        {1, false, "1 GWG .|$R|.|$B $R|$B", ",,2_3,,b_0E1,", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.outs) + (c.caught ? " out, caught" : " out, dropped"));
        NextUp();
        runner = Teammate(3);
        batter = main().Text1[0].Text.get();
        const int team = vars().TeamAtBat;
        Called(true, c.outs);
        ctrls().tb_FieldPosition[4].Text = ".950";
        Draws({50, 1, 86, 1});         // a pop-up to third, the runner too far off second
        Draws({c.caught ? 1 : 1000});  // the third baseman catches it or drops it
        Fail();
        EXPECT_EQ(Outs(), std::to_string(c.outs));
        ASSERT_TRUE(PlayOut());
        EXPECT_EQ(Outs() + " " + Lights() + " " + Queue() + " " + Owners(), Named(c.after));
        EXPECT_EQ(Disagreement(), "");
        EXPECT_EQ(vars().TeamAtBat != team, c.sidesChange);
        const std::string row = LastReplayRow();
        EXPECT_NE(row.find("Popfly 3B," + batter + c.moves), std::string::npos) << row;
    }
    EXPECT_TRUE(NoErrorBox());
}

// A runner moves once on the fly ball: the tag-up step at the catch leaves the man the fly has
// tagged up to third, or sent back to second, whatever its value, and a fly dropped for two bases
// takes him on from where the fly left him. The row names him once, by the base he started from,
// and the play makes only its own runs: none batted in or charged on a catch or an error.
TEST_F(HitAndRunTest, TheRunnerMovesOnceOnTheFlyBall) {
    main().mnuGameReplay.Checked = true;
    struct Case {
        bool onSecond;
        int runnerRoll;
        int outs;
        std::string tagUp;  // the value the tag-up step reads
        bool caught;
        std::string after;  // outs, lights, queue, entries once the play is told
        int runs;
        std::string moves;  // the replay row's third, second, first and batter
    };
    std::vector<Case> cases;
    for (const int roll : {94, 95, 100}) {
        const bool back = roll == 94;
        for (const int outs : {0, 1}) {
            for (const char* tagUp : {"0", "13", "24"}) {
                cases.push_back({true, roll, outs, tagUp, true,
                                 std::to_string(outs + 1) + (back ? " WGW .|.|$R|. $R" : " WWG .|$R|.|. $R"),
                                 0, back ? ",,,b_0," : ",2_3,,b_0,"});
            }
        }
    }
    // Dropped: the man the fly sent back to second or on to third, or on from first to second,
    // scores on the two bases the error gives, and the batter stands on second.
    cases.push_back({true, 94, 0, "13", false, "0 WGW $R|.|$B|. $B", 1, ",2_H,,b_0E2,"});
    cases.push_back({true, 95, 0, "0", false, "0 WGW .|.|$B|. $B", 1, ",2_H,,b_0E2,"});
    cases.push_back({true, 100, 1, "24", false, "1 WGW .|.|$B|. $B", 1, ",2_H,,b_0E2,"});
    cases.push_back({false, 95, 0, "13", false, "0 WGW $R|.|$B|. $B", 1, ",,1_H,b_0E2,"});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.onSecond ? "on second" : "on first") + ", runner roll " +
                     std::to_string(c.runnerRoll) + ", " + std::to_string(c.outs) + " out, tag-up value " +
                     c.tagUp + (c.caught ? ", caught" : ", dropped"));
        NextUp();
        runner = Teammate(3);
        batter = main().Text1[0].Text.get();
        Called(c.onSecond, c.outs);
        // Continuous autoplay: no tag-up dialog, the step reads the value as it stands.
        options().Check7.Value = forms::vbChecked;
        ctrls().tb_FlyoutAdvance.Text = c.tagUp;
        ctrls().tb_FieldPosition[6].Text = ".950";
        const std::array<int, 3> before = Tallies();
        Draws({40, 1, 6, c.runnerRoll});  // a fly ball to xLF, of normal depth
        Draws({c.caught ? 1 : 1000});     // the left fielder catches it or drops it
        Fail();
        ASSERT_TRUE(PlayOut());
        options().Check7.Value = forms::vbUnchecked;
        main().tmr_AutoPlayWait.Enabled = false;
        EXPECT_EQ(Outs() + " " + Lights() + " " + Queue() + " " + Owners(), Named(c.after));
        EXPECT_EQ(Disagreement(), "");
        const std::array<int, 3> now = Tallies();
        EXPECT_EQ(now[0] - before[0], c.runs);
        EXPECT_EQ(now[1], before[1]);
        EXPECT_EQ(now[2], before[2]);
        const std::string row = LastReplayRow();
        EXPECT_NE(row.find("Flyball xLF," + batter + "," + c.moves), std::string::npos) << row;
    }
    EXPECT_TRUE(NoErrorBox());
}

}  // namespace
}  // namespace strategy_test

// The bunt and the squeeze bunt: the chances their dialogs show, the resolution's draw against
// them, the failed bunt, and the squeeze's success and three failures on the bases, the outs, the
// play-by-play and the message boxes.
#include <string>
#include <vector>

#include "platform/basic/Conversions.h"
#include "shell/CustMsgBox.h"
#include "shell/Main.h"
#include "stats/StatGrids.h"
#include "stats/StatsForm.h"
#include "stats/Tables.h"
#include "strategy/Bunt.h"
#include "strategy/CalledPlayFixture.h"
#include "strategy/SqueezeBunt.h"

namespace strategy_test {
namespace {

using namespace strategy;

// Tests of the called bunt and squeeze built on the called-play fixture. Each test starts with the
// batter's name taken from Text1[0], ".250" in Text2[3] and a BatterVsRight of 0.28.
class BuntAndSqueezeTest : public CalledPlayFixture {
  protected:
    BuntAndSqueezeTest() {
        batter = main().Text1[0].Text.get();
        main().Text2[3].Text = ".250";
        vars().BatterVsRight = 0.28;
    }
    template <class Dialog>
    Dialog& Load() {
        // Unloading the dialog first makes each Load run its load code afresh, so the captions
        // reflect the current bases and records rather than an earlier load.
        AsUser([&] { program().forms.Unload<Dialog>(); });
        return Form<Dialog>();
    }
    // The draws are queued in order for the resolution to take. The second argument is the same
    // 500 for every resolution in this file.
    void Resolve(const char* code, const std::vector<int>& draws) { ResolveCalled(code, 500, draws); }
    // The text of each message box shown, and the play-by-play as it stood when it was shown.
    void WatchMessages() {
        // OnModal stays armed for every CustMsgBox. At each one it records the message and the
        // ticker text as they stand, so the tests can check their order.
        p.io.modal.OnModal("CustMsgBox", [this](forms::Form& form) {
            messages.push_back(static_cast<shell::CustMsgBox&>(form).Label1.Caption.get());
            tickerAtMessage.push_back(vars().TickerText);
            // A "555" in tb_HitNRun marks a squeeze, and the shown draw is read from that dialog;
            // otherwise it is read from the bunt dialog, provided the dialog is loaded.
            const bool squeeze = ctrls().tb_HitNRun.Text.get() == "555";
            if (squeeze && Loaded<SqueezeBunt>()) drawShown = Form<SqueezeBunt>().lbl_genNum.Caption.get();
            if (!squeeze && Loaded<Bunt>()) drawShown = Form<Bunt>().lbl_genNum.Caption.get();
        });
    }
    std::string AtBats() {
        stats::StatsForm& s = Form<stats::StatsForm>();
        const forms::FlexGrid& grid = vars().TeamAtBat == 1 ? s.grd_VisStats : s.grd_HomeStats;
        // FindRow gives a negative row when the batter has no line, and AtBats then reports "",
        // the same as a blank count.
        const int row = stats::FindRow(grid, stats::kBatterNameCol, batter);
        return row < 0 ? "" : grid.TextMatrix(row, stats::kAtBatsCol);
    }
    forms::FlexGrid& BattingLines() {
        stats::StatsForm& s = Form<stats::StatsForm>();
        return vars().TeamAtBat == 1 ? s.grd_VisStats : s.grd_HomeStats;
    }
    // The batter's line alone in his team's grid: no row, or his name with `atBats` and, with
    // `col`, a count of 1 there.
    void BatterLine(bool row, int col, const std::string& atBats) {
        forms::FlexGrid& grid = BattingLines();
        // Setting Rows to 1 leaves only the headings; 2 gives the batter a single data row at row
        // 1.
        grid.Rows = row ? 2 : 1;
        if (!row) return;
        grid.SetTextMatrix(1, stats::kBatterNameCol, batter);
        if (col > 0) grid.SetTextMatrix(1, col, "1");
        grid.SetTextMatrix(1, stats::kAtBatsCol, atBats);
    }
    // A called bunt that works with a man on first: the batter gives himself up.
    void SacrificeBunt() {
        vars().BatterVsRight = 0.28;
        SetBases("Ann", "", "");
        Load<Bunt>();  // .630
        // The first draw equals the .630 chance, and a tie counts as a success, as the resolution
        // test shows.
        Resolve("777", {630, 50});
    }
    std::string Score() {
        // TeamAtBat 1 reads the visitors' score label; any other value reads the home label.
        return (vars().TeamAtBat == 1 ? main().lbl_VisitorScore : main().lbl_HomeScore).Caption;
    }

    std::string batter;
    std::vector<std::string> messages;
    std::vector<std::string> tickerAtMessage;
    std::string drawShown;
};

// The chance is shown raw and formatted. In these cases, 0.28 becomes 0.63 (0.28 × 2.25) with a
// runner on first or second and 0.21 (0.28 × 0.75) with no runner. 0.48 gives 1.08, which keeps
// its leading 1 as 1.080, and 0 gives .000.
TEST_F(BuntAndSqueezeTest, TheBuntChanceIsASacrificesWithARunnerToMove) {
    struct Case {
        const char* first;
        const char* second;
        double average;
        const char* raw;
        const char* shown;
    };
    const Case cases[] = {
        {"Ann", "", 0.28, "0.63", ".630"},   {"", "Bo", 0.28, "0.63", ".630"},
        {"Ann", "Bo", 0.28, "0.63", ".630"}, {"", "", 0.28, "0.21", ".210"},
        {"Ann", "", 0.48, "1.08", "1.080"},  {"", "", 0, "0", ".000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + "/" + c.second + " " + std::to_string(c.average));
        SetBases(c.first, c.second, "");
        vars().BatterVsRight = c.average;
        Bunt& f = Load<Bunt>();
        EXPECT_EQ(f.lbl_BatterSuccess.Caption.get(), c.raw);
        EXPECT_EQ(f.lbl_SuccessPctRaw.Caption.get(), c.raw);
        EXPECT_EQ(f.lbl_SuccessValue.Caption.get(), c.shown);
    }
    EXPECT_TRUE(NoErrorBox());
}

// During a game the load adjusts Text1[14] and Text1[15]. From the cases, 0/0 becomes 1/2, 3/0
// becomes 3/2 and 0/5 becomes 1/5, so a zero count is raised (the first to 1, the second to 2) and
// any other count is kept. With tb_GameInProgress at "0", neither count changes.
TEST_F(BuntAndSqueezeTest, DuringAGameTheBuntLoadGivesTheBatterARunningRecord) {
    struct Case {
        const char* game;
        const char* sb;
        const char* cs;
        const char* sbAfter;
        const char* csAfter;
    };
    const Case cases[] = {{"1", "0", "0", "1", "2"},
                          {"1", "3", "0", "3", "2"},
                          {"1", "0", "5", "1", "5"},
                          {"0", "0", "0", "0", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game) + " " + c.sb + "/" + c.cs);
        ctrls().tb_GameInProgress.Text = c.game;
        main().Text1[14].Text = c.sb;
        main().Text1[15].Text = c.cs;
        Load<Bunt>();
        EXPECT_EQ(main().Text1[14].Text.get(), c.sbAfter);
        EXPECT_EQ(main().Text1[15].Text.get(), c.csAfter);
    }

    // Before any batter is up the load leaves the dialog as designed.
    main().Text1[0].Text = "";
    Bunt& empty = Load<Bunt>();
    // With Text1[0] empty there is no batter, and both success captions keep their designed "0".
    EXPECT_EQ(empty.lbl_SuccessValue.Caption.get(), "0");
    EXPECT_EQ(empty.lbl_SuccessPctRaw.Caption.get(), "0");
    EXPECT_TRUE(NoErrorBox());
}

TEST_F(BuntAndSqueezeTest, TheSqueezeChanceTakesTheRunnersValueRoundedBySide) {
    struct Case {
        const char* name;
        int team;
        const char* sb;
        const char* cs;
        const char* fielding;
        const char* pitcher;
        const char* running;
        const char* shown;
    };
    // Visitors round the running value to two decimals and home to three, and the shown chance
    // follows: 1.29 gives .342 and 1.288 gives .341. A ratio of exactly 1 (4 and 4) gives 0.75,
    // and no stolen base gives 0.5. A caught count of 0 or of -6 gives the same 1.48.
    const Case cases[] = {
        {"visitors: two decimals", 1, "20", "5", ".976", ".250", "1.29", ".342"},
        {"home: three decimals", 2, "20", "5", ".976", ".250", "1.288", ".341"},
        {"no stolen base", 1, "0", "7", ".976", ".260", "0.5", ".135"},
        {"exactly 1 counts 0.75", 2, "4", "4", "1.000", ".250", "0.75", ".199"},
        {"never caught stays above 1", 1, "6", "0", ".950", ".250", "1.48", ".392"},
        {"caught a negative number of times", 1, "6", "-6", ".950", ".250", "1.48", ".392"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vars().TeamAtBat = c.team;
        const std::string runner = Teammate(3);
        SetBases("", "", runner);
        Record(runner, c.sb, c.cs);
        main().Text1[19].Text = c.fielding;
        main().Text2[3].Text = c.pitcher;
        SqueezeBunt& f = Load<SqueezeBunt>();
        // The load copies the man on third into tb_ManRunning.
        EXPECT_EQ(ctrls().tb_ManRunning.Text.get(), runner);
        EXPECT_EQ(f.lbl_running.Caption.get(), c.running);
        EXPECT_EQ(f.lbl_SuccessValue.Caption.get(), c.shown);
    }
    EXPECT_TRUE(NoErrorBox());
}

TEST_F(BuntAndSqueezeTest, ARunnerWithoutARowOrAFieldingBoxWithoutANumberGivesNoChance) {
    SetBases("", "", "Nobody Known");
    // A runner with no row gives a running value of 0 and a shown chance of .000, while the raw
    // chance still reads 0.265.
    SqueezeBunt& unknown = Load<SqueezeBunt>();
    EXPECT_EQ(unknown.lbl_running.Caption.get(), "0");
    EXPECT_EQ(unknown.lbl_SuccessPctRaw.Caption.get(), "0.265");
    EXPECT_EQ(unknown.lbl_SuccessValue.Caption.get(), ".000");
    EXPECT_TRUE(NoErrorBox());

    const std::string runner = Teammate(3);
    SetBases("", "", runner);
    Record(runner, "8", "2");
    // During a game the data card's change handler keeps the box a number; outside one it can
    // hold any text.
    ctrls().tb_GameInProgress.Text = "0";
    main().Text1[19].Text = "n/a";
    SqueezeBunt& damaged = Load<SqueezeBunt>();
    ASSERT_TRUE(program().errorReport.LastReport().has_value());
    EXPECT_EQ(program().errorReport.LastReport()->code, "012F-002");
    // The running step ends at its error; the load goes on with no running value.
    EXPECT_EQ(damaged.lbl_running.Caption.get(), "0");
    // The batter's part is still computed after the failed running step: 0.28 comes from
    // BatterVsRight.
    EXPECT_EQ(damaged.lbl_BatterSuccess.Caption.get(), "0.28");
    EXPECT_EQ(damaged.lbl_SuccessValue.Caption.get(), ".000");
}

// The draw goes into the armed dialog as the fraction it shows; a tie works.
TEST_F(BuntAndSqueezeTest, TheResolutionDrawsAgainstTheDialogsChance) {
    WatchMessages();
    SetBases("Ann", "", "");
    Load<Bunt>();  // .630
    // A draw of 630 is shown as .630 and ties the chance, which is a success. The later 631
    // against .630 fails.
    Resolve("777", {630, 50});
    EXPECT_EQ(drawShown, ".630");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Bunt was a success!");
    EXPECT_FALSE(Loaded<Bunt>());

    NextUp();
    vars().BatterVsRight = 0.28;
    SetBases("Ann", "", "");
    Load<Bunt>();
    Resolve("777", {631, 2});
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], "Bunt has FAILED.");

    NextUp();
    SetBases("", "", "Cy");
    // Setting the caption directly arms the squeeze dialog without loading it, so a draw of 500
    // against .500 is a tie, which succeeds.
    Form<SqueezeBunt>().lbl_SuccessValue.Caption = ".500";
    Resolve("555", {500});
    EXPECT_EQ(drawShown, ".500");
    EXPECT_EQ(messages.back(), "Squeeze bunt was a SUCCESS! \r\nRUN SCORES!");

    NextUp();
    SetBases("", "", "Cy");
    Form<SqueezeBunt>().lbl_SuccessValue.Caption = ".500";
    main().tb_OUTS.Text = "2";
    Resolve("555", {501, 1});
    EXPECT_EQ(drawShown, ".501");
    EXPECT_EQ(messages.back(), "Squeeze bunt FAILED!");
    // Zero pending draws means the resolutions took every scripted draw, with none left over.
    EXPECT_EQ(p.io.random.Pending(), 0u);
    EXPECT_TRUE(NoErrorBox());
}

TEST_F(BuntAndSqueezeTest, AFailedBuntIsTheBattersOutAndTheRunnersHold) {
    struct Case {
        int k;
        const char* before;                  // after "Bunt fails; " and the batter
        forms::Label shell::Main::*fielder;  // who makes the play, none on a strikeout
        const char* after;
    };
    // The second draw, 1 to 5, picks how the bunt fails. The first draw of 1000 is above the .630
    // chance with runners on first and second.
    const Case cases[] = {
        {1, " strikes out.  ", nullptr, ""},
        {2, " pops it right to the catcher ", &shell::Main::lbl_Catch, " for an easy play."},
        {3, " sends a little bloop popup toward the pitcher...", &shell::Main::lbl_Pitch, " has it."},
        {4, " pops up to the charging 3rd baseman... ", &shell::Main::lbl_3rd, " snags it...nice grab!"},
        {5, " hits a tiny foul popup above the plate... ", &shell::Main::lbl_Catch, " pulls it in."},
    };
    WatchMessages();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        NextUp();
        batter = main().lbl_Batter.Caption.get();
        vars().BatterVsRight = 0.28;
        SetBases("Ann", "Bo", "");
        main().Command5.BackColor = forms::vbYellow;
        Load<Bunt>();
        main().tb_OUTS.Text = "0";
        const bool strikeout = c.fielder == nullptr;
        // The expected comment joins the fixed texts around the caption of the fielder's label, so
        // the play names whoever the game screen shows there. A strikeout names no fielder.
        const std::string comment =
            c.before + (strikeout ? std::string() : (main().*c.fielder).Caption.get()) + c.after;
        const std::size_t told = vars().TickerText.size();
        Resolve("777", {1000, c.k});
        EXPECT_EQ(Outs(), "1");
        // The runners on first and second hold: lights, queue and owners stay as they were, and
        // only the batter's out is added.
        EXPECT_EQ(Lights() + " " + Queue() + " " + Owners(), "GGW .|.|Bo|Ann Bo|Ann");
        const std::string line =
            "\r\n* Bunt fails; " + batter + comment + (strikeout ? "K......." + batter : "");
        // The strikeout line repeats the batter's name after "K.......".
        EXPECT_NE(vars().TickerText.find(line), std::string::npos) << vars().TickerText;
        EXPECT_EQ(vars().PlayResult, strikeout ? "K" : "");
        EXPECT_EQ(vars().ResultColour, strikeout ? "Gray" : "Green");
        // The message comes first; the play is written once it has been closed.
        EXPECT_EQ(tickerAtMessage.back().find("Bunt fails; ", told), std::string::npos);
        EXPECT_EQ(main().Command5.BackColor.get(), forms::kSysButtonFace);
        // Unloaded, and back fresh with the windows put in place after the message.
        EXPECT_EQ(Form<Bunt>().lbl_genNum.Caption.get(), "0");
        EXPECT_FALSE(Form<Bunt>().Visible);
        EXPECT_TRUE(main().lbl_Command3.Enabled);
        EXPECT_EQ(Disagreement(), "");
    }

    // With two outs the bunt that works is no sacrifice: the batter is the third out.
    NextUp();
    vars().BatterVsRight = 0.28;
    const int team = vars().TeamAtBat;
    SetBases("Ann", "", "");
    main().tb_OUTS.Text = "2";
    Load<Bunt>();
    // A first draw of 1 is under the chance, yet with two outs the message is a failure. The side
    // changes, and Ann is the one man left on base.
    Resolve("777", {1, 50, 3});
    EXPECT_EQ(messages.back(), "Bunt has FAILED.");
    EXPECT_NE(vars().TeamAtBat, team);
    EXPECT_EQ(LastLeftOnBase(), 1);
    EXPECT_EQ(p.io.random.Pending(), 0u);
    EXPECT_TRUE(NoErrorBox());
}

// Runners by base before the squeeze; after it the lights, the queue and the entries, the outs and
// the runs. Each outcome through the resolution, its draws scripted.
TEST_F(BuntAndSqueezeTest, TheSqueezeOverItsOutcomesAndTheBases) {
    struct Case {
        const char* name;
        const char* first;
        const char* second;
        int outs;
        std::vector<int> draws;  // the resolution's draw against .500, then the outcome's
        const char* after;       // lights, queue, entries
        const char* outsAfter;
        int runs;
        const char* message;
        const char* said;  // a piece of the play-by-play
        bool atBat;        // charged to the batter
        int leftOnBase;    // in the summary when the half inning ends
    };
    // "$B" in the after and said texts stands for the current batter and is replaced before
    // comparing.
    const Case cases[] = {
        {"success, bases loaded",
         "Ann",
         "Bo",
         0,
         {100},
         "GGG Cy|Bo|Ann|$B Bo|Ann|$B",
         "0",
         1,
         "Squeeze bunt was a SUCCESS! \r\nRUN SCORES!",
         "---------- SQUEEZE BUNT SUCCESS! ----------\r\n* The SQUEEZE BUNT was on...SUCCESS!  $B lays down "
         "a beauty! ",
         true,
         -1},
        {"success, first and third",
         "Ann",
         "",
         1,
         {500},
         "GGW Cy|.|Ann|$B Ann|$B",
         "1",
         1,
         "Squeeze bunt was a SUCCESS! \r\nRUN SCORES!",
         "SQUEEZE BUNT SUCCESS!",
         true,
         -1},
        {"success, third alone",
         "",
         "",
         0,
         {1},
         "GWW Cy|.|.|$B $B",
         "0",
         1,
         "Squeeze bunt was a SUCCESS! \r\nRUN SCORES!",
         "lays down a beauty!",
         true,
         -1},
        {"runners advance, second and third",
         "",
         "Bo",
         0,
         {501, 49, 1},
         "GWG Cy|Bo|.|$B Bo|$B",
         "1",
         0,
         "Squeeze bunt FAILED!",
         "---------- SQUEEZE BUNT FAILS! ----------\r\n* The SQUEEZE BUNT FAILS! $B's bunt is a dud; Cy is "
         "OUT at the "
         "plate! Runner's move up. ",
         false,
         -1},
        {"runners advance, bases loaded",
         "Ann",
         "Bo",
         1,
         {900, 1, 5},
         "GGG Cy|Bo|Ann|$B Bo|Ann|$B",
         "2",
         0,
         "Squeeze bunt FAILED!",
         "$B bunts it poorly--it dies in front of the plate; Cy is OUT at home!",
         false,
         -1},
        {"double play, second and third",
         "",
         "Bo",
         0,
         {1000, 50, 2},
         "WWG Cy|Bo|.|. Bo",
         "2",
         0,
         "Squeeze bunt failed. Double play!",
         "Squeeze bunt fails; $B lines it right to the charging pitcher ",
         true,
         -1},
        {"double play, strikeout",
         "Ann",
         "",
         0,
         {1000, 100, 1},
         "WGW Cy|.|Ann|. Ann",
         "2",
         0,
         "Squeeze bunt failed. Double play!",
         "Squeeze bunt fails; $B strikes out; the runner is tagged OUT at home! Double Play.  K.......$B",
         true,
         -1},
        {"double play ends the inning",
         "Ann",
         "Bo",
         1,
         {1000, 77, 4},
         "WWW .|.|.|. ",
         "0",
         0,
         "Squeeze bunt failed. Double play!",
         "who tags the man headed home; he's OUT! Double play",
         true,
         2},
        {"two out: the runner is the third out",
         "Ann",
         "",
         2,
         {1000, 3},
         "WWW .|.|.|. ",
         "0",
         0,
         "Squeeze bunt FAILED!",
         "The SQUEEZE BUNT FAILS! $B bunts a dud; the catcher's got it; Cy is tagged OUT at the plate!",
         true,
         1},
    };
    WatchMessages();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextUp();
        // The batter is read after NextUp, so each case's "$B" is the man at the plate for that
        // case.
        batter = main().Text1[0].Text.get();
        const int team = vars().TeamAtBat;
        SetBases(c.first, c.second, "Cy");
        main().tb_OUTS.Text = std::to_string(c.outs);
        main().Command6.BackColor = forms::vbYellow;
        const std::string runs = Score();
        const std::string atBats = AtBats();
        const std::size_t told = vars().TickerText.size();
        Form<SqueezeBunt>().lbl_SuccessValue.Caption = ".500";
        Resolve("555", c.draws);

        std::string after = c.after;
        for (std::size_t at = after.find("$B"); at != std::string::npos; at = after.find("$B"))
            after.replace(at, 2, batter);
        std::string said = c.said;
        for (std::size_t at = said.find("$B"); at != std::string::npos; at = said.find("$B"))
            said.replace(at, 2, batter);
        const bool sideChanged = vars().TeamAtBat != team;
        // The side changes only when a case began with outs and ends at "0". Here that means one
        // out plus the double play, or two outs plus the runner.
        EXPECT_EQ(sideChanged, std::string(c.outsAfter) == "0" && c.outs > 0);
        EXPECT_EQ(Lights() + " " + Queue() + " " + Owners(), after);
        EXPECT_EQ(Outs(), c.outsAfter);
        if (!sideChanged) {
            EXPECT_EQ(Disagreement(), "");
            // Runs are compared as numbers: the runs before plus the case's runs, which are 1 on
            // each success and 0 on each failure.
            EXPECT_EQ(basic::Val(Score()), basic::Val(runs) + c.runs);
            // At-bats are compared as text, so a change from blank to "1" counts as a charged
            // at-bat.
            EXPECT_EQ(AtBats() != atBats, c.atBat) << atBats << " -> " << AtBats();
        } else {
            // The runner put out at the plate is not among the men left on base.
            EXPECT_EQ(LastLeftOnBase(), c.leftOnBase);
        }
        EXPECT_EQ(messages.back(), c.message);
        EXPECT_NE(vars().TickerText.find(said, told), std::string::npos) << vars().TickerText.substr(told);
        EXPECT_EQ(main().Command6.BackColor.get(), forms::kSysButtonFace);
        EXPECT_TRUE(main().lbl_Command3.Enabled);
        EXPECT_EQ(p.io.random.Pending(), 0u);
    }
    EXPECT_TRUE(NoErrorBox());
}

// Whatever the batter's line held, a sacrifice bunt and a failed squeeze that puts him on first
// leave his at-bats as they were: the ruling, the results ticker's credit and the take-back at the
// end of the play add up to none.
TEST_F(BuntAndSqueezeTest, ASacrificeLeavesTheBattersAtBatsAsTheyWere) {
    struct Before {
        const char* name;
        bool row;
        int col;  // a count of 1 on his line besides his at-bats (0: none)
        const char* atBats;
    };
    const Before befores[] = {
        {"no row", false, 0, ""},
        {"blank after a walk", true, stats::kWalksCol, ""},
        {"blank after an earlier sacrifice", true, 0, ""},
        {"blank after a stolen base as a pinch runner", true, stats::kStolenBasesCol, ""},
        {"one", true, 0, "1"},
        {"three", true, stats::kSinglesCol, "3"},
    };
    WatchMessages();
    // Both plays run over every starting line. The squeeze uses 501 against .500, then 49 and 1,
    // the "runners advance" outcome that puts the batter on first.
    for (const bool squeeze : {false, true}) {
        for (const Before& b : befores) {
            SCOPED_TRACE(std::string(squeeze ? "failed squeeze, " : "sacrifice bunt, ") + b.name);
            NextUp();
            batter = main().Text1[0].Text.get();
            main().tb_OUTS.Text = "0";
            BatterLine(b.row, b.col, b.atBats);
            if (squeeze) {
                SetBases("", "Bo", "Cy");
                Form<SqueezeBunt>().lbl_SuccessValue.Caption = ".500";
                Resolve("555", {501, 49, 1});
                EXPECT_EQ(messages.back(), "Squeeze bunt FAILED!");
                // The failed squeeze leaves the batter in the queue's last slot, with Cy and Bo
                // ahead of him.
                EXPECT_EQ(Queue(), "Cy|Bo|.|" + batter);
            } else {
                SacrificeBunt();
                EXPECT_EQ(messages.back(), "Bunt was a success!");
                EXPECT_EQ(Queue(), ".|.|Ann|.");
            }
            EXPECT_EQ(Outs(), "1");
            // At-bats equal the starting text in every case, including "" when there was no row.
            EXPECT_EQ(AtBats(), b.atBats);
        }
    }
    EXPECT_TRUE(NoErrorBox());
}

// A sacrifice whose play is never told leaves its ruling standing; the next plate appearance
// starts without it, so the next batter's out is his at-bat.
TEST_F(BuntAndSqueezeTest, ASacrificeNeverCreditedCostsTheNextBatterNothing) {
    WatchMessages();
    NextUp();
    batter = main().Text1[0].Text.get();
    main().tb_OUTS.Text = "0";
    BatterLine(false, 0, "");
    // With TickerDone set before the sacrifice, its play is never told, and the ruling in
    // tb_SacBuntSuccess stays at "1" afterwards.
    vars().TickerDone = true;
    SacrificeBunt();
    EXPECT_EQ(messages.back(), "Bunt was a success!");
    EXPECT_EQ(ctrls().tb_SacBuntSuccess.Text.get(), "1");

    NextUp();
    batter = main().Text1[0].Text.get();
    main().tb_OUTS.Text = "0";
    BatterLine(true, 0, "2");
    vars().BatterVsRight = 0.28;
    SetBases("Ann", "", "");
    Load<Bunt>();
    // A draw of 1000 fails the bunt, and the second draw of 2 is the pop to the catcher. The out
    // is charged, taking at-bats from 2 to 3 despite the ruling left from before.
    Resolve("777", {1000, 2});
    EXPECT_EQ(messages.back(), "Bunt has FAILED.");
    EXPECT_EQ(AtBats(), "3");
    EXPECT_TRUE(NoErrorBox());
}

TEST_F(BuntAndSqueezeTest, ASqueezeFailingWithTheHalfInningOverChangesNothing) {
    SetBases("", "", "Cy");
    // Three outs are already down when the failure runs. Outs, lights, queue and ticker must all
    // stay as they were.
    main().tb_OUTS.Text = "3";
    const std::string ticker = vars().TickerText;
    Draws({40});
    AsUser([&] { calls().SqueezeBunt_Fail(); });
    EXPECT_EQ(Outs(), "3");
    EXPECT_EQ(Lights() + " " + Queue(), "WWG .|Cy|.|.");
    EXPECT_EQ(vars().TickerText, ticker);
    EXPECT_TRUE(NoErrorBox());
}

}  // namespace
}  // namespace strategy_test

/*
 * Tests the play-by-play ResultsTicker step through PlayByPlayFixture. Each test sets form
 * controls and shared variables, calls pbp().ResultsTicker(), and checks TickerText, the results
 * box, the timers and the half-inning counters. Strikeout must run before each play so that the
 * play is new and has a result and a text. The cases cover the play line and a repeated call, the
 * end-of-half banner and summary, the home-run distance tag, failing steps, doubled line breaks,
 * the ground-error path and the stretch-offer draw.
 */
#include <functional>
#include <string>

#include "playbyplay/PlayByPlayFixture.h"

namespace playbyplay_test {
namespace {

// The rule of 54 hyphens expected after each half-inning summary.
const std::string kHyphens(54, '-');

class ResultsTickerTest : public PlayByPlayFixture {
  protected:
    // Starts a new play with NextPlay, then gives it a strikeout result and ticker text.
    void Strikeout() {
        NextPlay();
        vars().PlayResult = "K";
        vars().PlayText = "K.......Al Able";
    }
};

// The line is "\r\n* ", then PopupComment, then PlayText, then three spaces. The ticker also
// enables lbl_Command3, the "Next Up..." command.
TEST_F(ResultsTickerTest, APlayLineAndTheGuardAgainstASecondCall) {
    Strikeout();
    vars().PopupComment = "Nice pitch. ";
    pbp().ResultsTicker();
    EXPECT_EQ(vars().TickerText, "\r\n* Nice pitch. K.......Al Able   ");
    EXPECT_TRUE(main().lbl_Command3.Enabled);

    // Without a NextPlay in between, the second call writes nothing, even though the text has
    // changed.
    vars().PlayText = "changed";
    pbp().ResultsTicker();
    EXPECT_EQ(vars().TickerText, "\r\n* Nice pitch. K.......Al Able   ");
}

// The summary of both halves: the innings figure, the counts and the score part's separator.
TEST_F(ResultsTickerTest, TheHalfInningBannerAndSummaryOfBothHalves) {
    // The "After" figure is (totalOuts + 3) / 6. For example, 0 gives 0.5, 3 gives 1 and 6 gives
    // 1.5. In the score part, a top half puts five spaces before "Bay" and a bottom half puts six.
    struct Case {
        const char* letter;
        const char* inning;
        const char* totalOuts;
        const char* expected;
    };
    const Case cases[] = {
        {"T", "1", "0",
         "\r\n******************************** [End T1]\r\n_____ After 0.5 [ 1 Runs, 2 Hits, 3 Errors, 2 LOB "
         "]      "
         " Score:   Harbor    4,     Bay    0\r\n"},
        {"B", "1", "3",
         "\r\n******************************** [End B1]\r\n_____ After 1 [ 1 Runs, 2 Hits, 3 Errors, 2 LOB ] "
         "     "
         " Score:   Harbor    4,      Bay    0\r\n"},
        {"T", "2", "6",
         "\r\n******************************** [End T2]\r\n_____ After 1.5 [ 1 Runs, 2 Hits, 3 Errors, 2 LOB "
         "]      "
         " Score:   Harbor    4,     Bay    0\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.letter) + c.inning);
        vars().TickerText.clear();
        Strikeout();
        // A third out is what adds the banner and the summary to the play line.
        main().tb_OUTS.Text = "3";
        main().tb_INN.Text = c.inning;
        main().tb_INN_status.Text = c.letter;
        main().tb_TOTAL_OUTS.Text = c.totalOuts;
        main().lbl_VisitorScore.Caption = "4";
        main().lbl_HomeScore.Caption = "0";
        // These three values become the Runs, Hits and Errors of the summary, and the ticker sets
        // them back to zero afterwards.
        vars().HalfInningRuns = 1;
        vars().HalfInningHits = 2;
        vars().HalfInningErrors = 3;
        // Two pitcher-owned runners give "2 LOB", and the ticker empties this list.
        main().lb_PitcherOwnedRunner.Clear();
        main().lb_PitcherOwnedRunner.AddItem("A=Pete Pitch");
        main().lb_PitcherOwnedRunner.AddItem("B=Pete Pitch");
        main().img_RedDie[0].Visible = true;

        pbp().ResultsTicker();

        // The expected text is the play line, then the 32-star banner and summary, then the hyphen
        // rule.
        EXPECT_EQ(vars().TickerText, "\r\n* K.......Al Able   " + std::string(c.expected) + kHyphens);
        // The replay banner has 20 stars, while the ticker's banner has 32.
        EXPECT_EQ(main().PendingReplayBanner,
                  "******************** [End " + std::string(c.letter) + c.inning + "]");
        EXPECT_EQ(vars().HalfInningRuns + vars().HalfInningHits + vars().HalfInningErrors, 0);
        EXPECT_EQ(main().lb_PitcherOwnedRunner.ListCount(), 0);
        EXPECT_FALSE(main().img_RedDie[0].Visible);
        EXPECT_FALSE(program().errorReport.LastReport()) << program().errorReport.LastReport()->code;
    }
}

// When the game is over, the third out in B9 adds only the banner: no summary, no rule and no
// reset of the half-inning counts.
TEST_F(ResultsTickerTest, AThirdOutAtGameOverWritesTheBannerOnly) {
    Strikeout();
    main().tb_OUTS.Text = "3";
    main().tb_INN.Text = "9";
    main().tb_INN_status.Text = "B";
    main().lbl_GameOver.Visible = true;
    vars().HalfInningRuns = 2;
    pbp().ResultsTicker();
    EXPECT_EQ(vars().TickerText, "\r\n* K.......Al Able   \r\n******************************** [End B9]\r\n");
    EXPECT_EQ(vars().HalfInningRuns, 2);
}

// The distance is the wall times a single-precision factor, rounded to whole feet.
TEST_F(ResultsTickerTest, TheHomeRunTag) {
    // r is the queued random draw. With a wall of 330, a Homer runs from 346 to 363 feet and a
    // Monster Homer from 379 to 409 feet.
    struct Case {
        const char* kind;
        const char* zone;
        double r;
        const char* tag;
    };
    // The CF zone, with only tb_WallDX[0] set, still gets a tag, reading 0 ft.
    const Case cases[] = {
        {"Homer", "xLF", 0.0, "[346 ft.] "},
        {"Homer", "xLF", 0.9999999, "[363 ft.] "},
        {"Monster Homer", "xLF", 0.0, "[379 ft.] "},
        {"Monster Homer", "xLF", 0.9999999, "[409 ft.] "},
        {"Homer", "CF", 0.5, "[0 ft.] "},
    };
    options().tb_WallDX[0].Text = "330";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.r));
        vars().TickerText.clear();
        NextPlay();
        vars().BallKind = c.kind;
        vars().HitZone = c.zone;
        vars().PlayText = "HR";
        p.io.random.QueueRnd(c.r);
        pbp().ResultsTicker();
        EXPECT_EQ(vars().TickerText, "\r\n* HR   " + std::string(c.tag));
    }
}

// A step of the ticker that fails is reported and ends there, and the play is still counted and
// finished: "Next Up..." comes back and autoplay's wait starts, so the game can be played out.
TEST_F(ResultsTickerTest, AFailingStepStillCountsAndFinishesThePlay) {
    // Each case breaks one input. The line field gives how far the play line got before the
    // failure.
    const struct {
        const char* what;
        std::function<void()> damage;
        const char* line;  // what the play's line ends with
    } cases[] = {
        {"a wall distance that overflows the home-run tag", [&] { options().tb_WallDX[0].Text = "1e309"; },
         "HR   "},
        {"a wall distance of 400 digits", [&] { options().tb_WallDX[0].Text = std::string(400, '9'); },
         "HR   "},
        {"a finish that overflows", [&] { vars().ErrorLabelColour = "1e309"; }, "HR   [346 ft.] "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vars().TickerText.clear();
        NextPlay();
        // Valid values are restored first, so each case has only its own broken input.
        options().tb_WallDX[0].Text = "330";
        main().tb_OUTS.Text = "1";
        main().tb_TOTAL_OUTS.Text = "0";
        vars().ErrorLabelColour = "4210752";
        main().lbl_VisitorTeam.Caption = "*Harbor";
        main().lbl_VisHit.Caption = "0";
        main().tmr_AutoPlayWait.Enabled = false;
        vars().BallKind = "Homer";
        vars().HitZone = "xLF";
        vars().PlayResult = "HOME RUN!";
        vars().PlayText = "HR";
        p.io.random.QueueRnd(0.0);
        c.damage();
        // Clearing the dialog log means only this call's message boxes are counted.
        p.io.dialogs.ClearCalls();

        pbp().ResultsTicker();

        // One error box, the ticker's, with the overflow.
        const auto messages = p.io.dialogs.Messages();
        ASSERT_EQ(messages.size(), 1u);
        // rfind with position 0 is a prefix test: the message must start with the ticker's code
        // and the overflow text.
        EXPECT_EQ(messages[0].text.rfind("[ErrKLV001F-156] The following error has occurred: 6, Overflow", 0),
                  0u)
            << messages[0].text;
        EXPECT_EQ(vars().TickerText.substr(0, 7 + std::string(c.line).size()),
                  "\r\n* " + std::string(c.line));
        EXPECT_EQ(main().lbl_VisHit.Caption.get(), "1");  // the hit is counted
        EXPECT_TRUE(main().lbl_Command3.Enabled);
        EXPECT_TRUE(main().tmr_AutoPlayWait.Enabled);
        // The finishing step must have ended, not been left marked as running.
        EXPECT_FALSE(vars().FinalizeRunning);
    }
}

// The collapse is one pass that replaces each non-overlapping "\r\n\r\n" with "\r\n". Two breaks
// become one, while three or four become two. With ErrorBases at 2, PlayText is not appended.
TEST_F(ResultsTickerTest, DoubledLineBreaksCollapseAndATwoBaseErrorWritesNoLine) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"A\r\n\r\nB", "A\r\nB"}, {"A\r\n\r\n\r\nB", "A\r\n\r\nB"}, {"A\r\n\r\n\r\n\r\nB", "A\r\n\r\nB"}};
    for (const auto& c : cases) {
        NextPlay();
        vars().TickerText = c.before;
        main().ErrorBases = 2;
        vars().PlayText = "dropped";
        // The finishing step would collapse once more through the box's change.
        vars().GroundErrorPending = 1;
        pbp().ResultsTicker();
        EXPECT_EQ(vars().TickerText, c.after);
    }
}

// A ground-ball error leaves the finishing step to the error path.
TEST_F(ResultsTickerTest, FinishesThePlayUnlessAGroundErrorIsPending) {
    // With a ground error pending, the results box stays empty and the autoplay wait does not
    // start.
    Strikeout();
    main().tmr_AutoPlayWait.Enabled = false;
    vars().GroundErrorPending = 1;
    pbp().ResultsTicker();
    EXPECT_EQ(main().lb_ResultsTicker.Text.get(), "");
    EXPECT_FALSE(main().tmr_AutoPlayWait.Enabled);

    // With no ground error pending, the box gets the ticker text and the wait starts.
    Strikeout();
    vars().GroundErrorPending = 0;
    pbp().ResultsTicker();
    EXPECT_EQ(main().lb_ResultsTicker.Text.get(), vars().TickerText);
    EXPECT_TRUE(main().tmr_AutoPlayWait.Enabled);
}

// A hit with nobody on base is offered for stretching one time in ten; under autoplay or with a
// runner on base no draw is made.
TEST_F(ResultsTickerTest, TheStretchOfferDrawsOnlyWithTheBasesEmpty) {
    // Check7 is the autoplay box. A green lbl_3B marks a runner on third.
    const struct {
        bool autoplay;
        bool runnerOnThird;
        bool draws;
    } cases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
    for (const auto& c : cases) {
        Strikeout();
        Tick(options().Check7, c.autoplay);
        main().lbl_3B.BackColor = c.runnerOnThird ? forms::vbGreen : forms::vbWhite;
        ctrls().tb_RawHit.Text = "Single";
        // One draw is queued. A Pending count of 0 afterwards means the offer consumed it.
        p.io.random.QueueDraw(7);
        pbp().ResultsTicker();
        EXPECT_EQ(p.io.random.Pending(), c.draws ? 0u : 1u);
        // The unused draw is drained so that it does not carry into the next case.
        if (p.io.random.Pending() > 0) p.io.random.Draw(10);
        Tick(options().Check7, false);
    }
}

}  // namespace
}  // namespace playbyplay_test

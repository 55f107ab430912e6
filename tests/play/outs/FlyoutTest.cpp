// Tag-ups on caught fly balls: every base state at its advance-value boundaries, the deep fly, the
// declined roll, the hit-and-run and the outs before the play.
#include "OutsFixture.h"

namespace outs_test {
namespace {

// The separator put between the play text and each sentence it gains: the table test expects "FB"
// alone when a row's text is empty, otherwise "FB", these five spaces, then the row's text.
constexpr char kGap[] = "     ";

// Every test here starts from a caught fly ball: out kind 1, hit zone "LF", play text "FB",
// DeepFly 2 and the hit-and-run box at "0". The table test then sets DeepFly, hit-and-run and the
// advance box again for each row.
class FlyoutTest : public OutsFixture {
  protected:
    FlyoutTest() {
        vars().OutKind = 1;
        vars().HitZone = "LF";
        vars().PlayText = "FB";
        vars().DeepFly = 2;
        ctrls().tb_HitNRun.Text = "0";
    }
    // The catch has been counted: the outs stand one above those before the play.
    void OutsBefore(int before) {
        // Example: OutsBefore(1) stores 1 as the outs before the play and shows "2" in the outs
        // box. A row's outsAfter therefore already counts the catch, as "1st one out" goes from 1
        // to 2 with the runner holding.
        main().OutsBeforePlay = static_cast<std::int16_t>(before);
        main().tb_OUTS.Text = std::to_string(before + 1);
    }
};

// One base state and its expected outcome. Lights read first, second, third, with G for an
// occupied base and W for an empty one. The queue reads home, third, second, first, so a runner
// who scores shows in its first slot. Codes are four fields, the batter and then the runners from
// first, second and third, such as 1_2 for first to second, 1_0 for out and 3_H for scoring.
struct Row {
    const char* name;
    const char* first;
    const char* second;
    const char* third;
    const char* advance;  // the value the dialog (or "Next Up...") left
    int outsBefore;
    int deepFly;
    bool hitAndRun;
    bool member;  // a commentary member draws its roll
    const char* lights;
    const char* queue;
    const char* entries;  // nullptr: a run scored, whose credit removes its runner's entry
    const char* codes;
    // The outs box after the play, counting the catch: "1st 15" starts with none out and ends at
    // 2, the catch plus the runner thrown out at second.
    int outsAfter;
    // The visitors' box after the play. The test resets it to "0" before each row, so "1" means
    // exactly one run scored on the tag-up.
    const char* runs;
    // Empty when the play text gains nothing, as on the rows "1st hit-and-run" and "1st two out".
    std::string text;
    // The advance box after the play. It differs from the given value only on the deep rows: "3rd
    // deep" and "3rd deep two out" go from 0 to 24, and "2nd+3rd deep" and "loaded deep" go from
    // 20 to 4.
    const char* advanceAfter;
};

// The rows are grouped by base state, with advance values on both sides of where the outcome
// changes. With a runner on first, 9 holds and 10 is safe at second; 14 is still safe and 15 is
// out at second.
const Row kRows[] = {
    {"1st 0", "R1", "", "", "0", 0, 2, false, false, "GWW", ".|.|.|R1", "R1=Pete Pitch", "|||", 1, "0",
     "Runner holds", "0"},
    {"1st 9", "R1", "", "", "9", 0, 2, false, false, "GWW", ".|.|.|R1", "R1=Pete Pitch", "|||", 1, "0",
     "Runner holds", "9"},
    {"1st 10", "R1", "", "", "10", 0, 2, false, true, "WGW", ".|.|R1|.", "R1=Pete Pitch", "|1_2||", 1, "0",
     "Flyball; runner may be able to advance; Lefty makes a perfect throw!---the tag---the ball pops "
     "out!---SAFE at 2nd!",
     "10"},
    {"1st 14", "R1", "", "", "14", 0, 2, false, true, "WGW", ".|.|R1|.", "R1=Pete Pitch", "|1_2||", 1, "0",
     "Flyball; runner may be able to advance; Lefty makes a perfect throw!---the tag---the ball pops "
     "out!---SAFE at 2nd!",
     "14"},
    {"1st 15", "R1", "", "", "15", 0, 2, false, true, "WWW", ".|.|.|.", "", "|1_0||", 2, "0",
     "Flyball; runner tags; he's going try for 2nd...Lefty nailed him!...OUT at 2nd", "15"},
    {"1st one out", "R1", "", "", "0", 1, 1, false, false, "GWW", ".|.|.|R1", "R1=Pete Pitch", "|||", 2, "0",
     "Runner holds", "0"},
    {"1st hit-and-run", "R1", "", "", "20", 0, 2, true, false, "GWW", ".|.|.|R1", "R1=Pete Pitch", "|||", 1,
     "0", "", "20"},
    {"1st two out", "R1", "", "", "20", 2, 2, false, false, "GWW", ".|.|.|R1", "R1=Pete Pitch", "|||", 3, "0",
     "", "20"},
    {"2nd 12", "", "R2", "", "12", 0, 2, false, false, "WGW", ".|.|R2|.", "R2=Pete Pitch", "|||", 1, "0",
     "Runner holds at 2nd.", "12"},
    {"2nd 13", "", "R2", "", "13", 0, 2, false, true, "WWG", ".|R2|.|.", "R2=Pete Pitch", "||2_3|", 1, "0",
     "Flyball; Runner tags; he's trying for 3rd...Lefty's throw is wide...SAFE!", "13"},
    {"2nd hit-and-run", "", "R2", "", "13", 0, 2, true, false, "WGW", ".|.|R2|.", "R2=Pete Pitch", "|||", 1,
     "0", "", "13"},
    {"3rd 12 none out", "", "", "R3", "12", 0, 2, false, false, "WWG", ".|R3|.|.", "R3=Pete Pitch", "|||", 1,
     "0", "R3 holds at 3rd.", "12"},
    {"3rd 0 one out", "", "", "R3", "0", 1, 2, false, false, "WWG", ".|R3|.|.", "R3=Pete Pitch", "|||", 2,
     "0", "R3 tags up but he'll stay at 3rd.", "0"},
    {"3rd 13", "", "", "R3", "13", 0, 2, false, true, "WWW", "R3|.|.|.", nullptr, "|||3_H", 1, "1",
     "Runner tags; he's trying for home...wide throw by Lefty...he's SAFE!", "13"},
    {"3rd deep", "", "", "R3", "0", 1, 1, false, true, "WWW", "R3|.|.|.", nullptr, "|||3_H", 2, "1",
     "Runner tags; he's trying for home...wide throw by Lefty...he's SAFE!", "24"},
    {"3rd deep two out", "", "", "R3", "0", 2, 1, false, false, "WWW", "R3|.|.|.", "R3=Pete Pitch", "|||", 3,
     "0", "", "24"},
    // On a hit-and-run the man alone on third is the runner its fly has tagged up from second.
    {"3rd hit-and-run", "", "", "R3", "13", 0, 2, true, false, "WWG", ".|R3|.|.", "R3=Pete Pitch", "|||", 1,
     "0", "", "13"},
    {"1st+3rd 12", "R1", "", "R3", "12", 0, 1, false, true, "WWW", "R3|.|.|.", nullptr, "|1_0||3_H", 2, "1",
     "Runner on 3rd scores; Runner tries to take 2nd; here's the throw from Lefty bulls-eye---he's OUT!",
     "12"},
    {"1st+3rd 13", "R1", "", "R3", "13", 0, 2, false, false, "WGG", ".|R3|R1|.",
     "R3=Pete Pitch|R1=Pete Pitch", "|1_2||", 1, "0",
     "Runner at 3rd stays put; Runner heads for 2nd, he's OUT!...WAIT, the ball's loose...he's SAFE!", "13"},
    {"1st+3rd 13 two out", "R1", "", "R3", "13", 2, 2, false, false, "WGG", ".|R3|R1|.",
     "R3=Pete Pitch|R1=Pete Pitch", "|1_2||", 3, "0",
     "Runner at 3rd holds; Runner heads for 2nd...he's in there!", "13"},
    {"1st+2nd 8", "R1", "R2", "", "8", 0, 2, false, true, "WWG", ".|R2|.|.", "R2=Pete Pitch", "|1_0|2_3|", 2,
     "0", "Runner heads to 3rd---he's SAFE; Runner breaks for 2nd...OUT at 2nd!", "8"},
    {"1st+2nd 9", "R1", "R2", "", "9", 0, 2, false, false, "GGW", ".|.|R2|R1", "R2=Pete Pitch|R1=Pete Pitch",
     "|||", 1, "0", "Runners HOLD", "9"},
    {"1st+2nd 14", "R1", "R2", "", "14", 0, 2, false, false, "GGW", ".|.|R2|R1",
     "R2=Pete Pitch|R1=Pete Pitch", "|||", 1, "0", "Runners HOLD", "14"},
    {"1st+2nd 15", "R1", "R2", "", "15", 0, 2, false, false, "WGG", ".|R2|R1|.",
     "R2=Pete Pitch|R1=Pete Pitch", "|1_2|2_3|", 1, "0", "Runners move UP!", "15"},
    {"1st+2nd 15 one out", "R1", "R2", "", "15", 1, 2, false, false, "WGG", ".|R2|R1|.",
     "R2=Pete Pitch|R1=Pete Pitch", "|1_2|2_3|", 2, "0", "Runners advance!", "15"},
    {"2nd+3rd 10", "", "R2", "R3", "10", 0, 2, false, true, "WWG", "R3|R2|.|.", nullptr, "||2_3|3_H", 1, "1",
     "Runner's going to try to score from 3rd---here's the throw from Lefty....there's no cutoff----SAFE; "
     "Runner on "
     "2nd moves to 3rd!",
     "10"},
    {"2nd+3rd 11", "", "R2", "R3", "11", 0, 2, false, false, "WGG", ".|R3|R2|.",
     "R3=Pete Pitch|R2=Pete Pitch", "|||", 1, "0", "Runners HOLD.", "11"},
    {"2nd+3rd deep", "", "R2", "R3", "20", 0, 1, false, true, "WWG", "R3|R2|.|.", nullptr, "||2_3|3_H", 1,
     "1",
     "Runner's going to try to score from 3rd---here's the throw from Lefty....there's no cutoff----SAFE; "
     "Runner on "
     "2nd moves to 3rd!",
     "4"},
    {"loaded 8", "R1", "R2", "R3", "8", 0, 2, false, true, "WGG", "R3|R2|R1|.", nullptr, "|1_2|2_3|3_H", 1,
     "1", "Sac fly; runner scores.", "8"},
    {"loaded 9", "R1", "R2", "R3", "9", 0, 2, false, true, "WGG", "R3|R2|R1|.", "R2=Pete Pitch|R1=Pete Pitch",
     "|1_2|2_3|3_0", 2, "0",
     "Lefty makes the catch.The runner on 3rd is going to try to score---here's the throw, Cal Mask goes for "
     "the "
     "tag---he's OUT!",
     "9"},
    {"loaded 15", "R1", "R2", "R3", "15", 0, 2, false, true, "WGG", "R3|R2|R1|.",
     "R2=Pete Pitch|R1=Pete Pitch", "|1_2|2_3|3_0", 2, "0",
     "Lefty makes the catch.The runner on 3rd is going to try to score---here's the throw, Cal Mask goes for "
     "the "
     "tag---he's OUT!",
     "15"},
    {"loaded 16", "R1", "R2", "R3", "16", 0, 2, false, false, "GGG", ".|R3|R2|R1",
     "R3=Pete Pitch|R2=Pete Pitch|R1=Pete Pitch", "|||", 1, "0", "Runner's HOLD", "16"},
    {"loaded deep", "R1", "R2", "R3", "20", 1, 1, false, true, "WGG", "R3|R2|R1|.", nullptr, "|1_2|2_3|3_H",
     2, "1", "Sac fly; runner scores.", "4"},
    {"declined on a deep fly", "", "", "R3", "9999", 0, 1, false, false, "WWG", ".|R3|.|.", "R3=Pete Pitch",
     "|||", 1, "0", "Runners hold.", "9999"},
    {"empty", "", "", "", "0", 0, 1, false, false, "WWW", ".|.|.|.", "", "b_0|||", 1, "0", "", "0"},
};

// One fixture serves every row, so each value the play can change is set again before the call.
TEST_F(FlyoutTest, EveryBaseStateTagsUpAsTabulatedAtItsBoundaries) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.name);
        SetBases(r.first, r.second, r.third);
        // The previous row appended to the play text, so it goes back to "FB".
        vars().PlayText = "FB";
        OutsBefore(r.outsBefore);
        vars().DeepFly = static_cast<std::int16_t>(r.deepFly);
        ctrls().tb_HitNRun.Text = r.hitAndRun ? "1" : "0";
        ctrls().tb_FlyoutAdvance.Text = r.advance;
        main().lbl_VisitorScore.Caption = "0";
        // Cleared so that moves recorded by the previous row do not carry into this one.
        main().ReplayMoves = {};
        // Only rows whose play speaks queue the member's draw. The test then expects no queued
        // draw left, so a wrong member flag fails the row.
        if (r.member) Draws({1});

        outs().Base_Move_Flyout();

        EXPECT_EQ(p.io.random.Pending(), 0u);
        EXPECT_EQ(Lights(), r.lights);
        EXPECT_EQ(Queue(), r.queue);
        ExpectLabelsFollowQueue();
        ExpectLightsFollowQueue();
        if (r.entries != nullptr) {
            EXPECT_EQ(Entries(), r.entries);
        }
        EXPECT_EQ(Codes(), r.codes);
        EXPECT_EQ(main().tb_OUTS.Text.get(), std::to_string(r.outsAfter));
        EXPECT_EQ(main().lbl_VisitorScore.Caption.get(), r.runs);
        // Example: "1st 0" expects "FB" followed by the five spaces and "Runner holds"; "empty"
        // expects "FB" unchanged.
        EXPECT_EQ(vars().PlayText, "FB" + (r.text.empty() ? r.text : kGap + r.text));
        EXPECT_EQ(ctrls().tb_FlyoutAdvance.Text.get(), r.advanceAfter);
        // No row may leave an error report, including the declined 9999 and the empty bases.
        EXPECT_FALSE(p.program->errorReport.LastReport().has_value());
    }
}

// A runner put out on the tag-up, or scoring, loses his own entry: while the half inning goes on
// the entries name the men the queue shows on base, the lead runner's first.
TEST_F(FlyoutTest, TheEntriesNameTheRunnersLeftOnBase) {
    panel().Check7.Value = forms::vbChecked;  // no "scored" messages
    SetBatting(1);
    for (const Row& r : kRows) {
        // Rows that reach three outs, such as "1st two out" and "3rd deep two out", are skipped,
        // since the entries rule holds only while the half inning goes on.
        if (r.outsAfter >= 3) continue;
        SCOPED_TRACE(r.name);
        SetBases(r.first, r.second, r.third);
        OutsBefore(r.outsBefore);
        vars().DeepFly = static_cast<std::int16_t>(r.deepFly);
        ctrls().tb_HitNRun.Text = r.hitAndRun ? "1" : "0";
        ctrls().tb_FlyoutAdvance.Text = r.advance;
        // The same draws as in the table test, so each row takes the same branch here.
        if (r.member) Draws({1});

        outs().Base_Move_Flyout();

        // The entry list must equal the one built from the runners the queue still shows on base.
        EXPECT_EQ(Entries(), EntriesOfRunnersOnBase());
    }
}

TEST_F(FlyoutTest, OnlyFlyBallsTagUp) {
    SetBases("R1", "", "");
    ctrls().tb_FlyoutAdvance.Text = "15";
    // An advance of 15 moves the runner on first on a caught fly (the "1st 15" row). Unchanged
    // lights, codes and play text show that each listed out kind leaves him alone.
    for (int kind : {0, 3, 4, 5, 6}) {
        vars().OutKind = static_cast<std::int16_t>(kind);
        outs().Base_Move_Flyout();
        EXPECT_EQ(Lights(), "GWW");
        EXPECT_EQ(Codes(), "|||");
        EXPECT_EQ(vars().PlayText, "FB");
    }
}

TEST_F(FlyoutTest, WithoutTheDialogAutoplayTakesTheFirstRowOfEachBaseState) {
    // No dialog, so the advance value stays the "0" of "Next Up...": the runners on 1st and 2nd
    // are doubled off, which ends the half inning with one out before the play.
    program().forms.Get<options::OptionsForm>().Check7.Value = forms::vbChecked;
    // Runners on first and second with one out before the play, so the outs box shows 2 going in.
    SetBases("R1", "R2", "");
    OutsBefore(1);
    ctrls().tb_FlyoutAdvance.Text = "0";
    // The one draw queued is the member's roll.
    Draws({1});
    outs().Base_Move_Flyout();
    EXPECT_EQ(main().tb_OUTS.Text.get(), "3");
    EXPECT_EQ(Lights(), "WWG");
    // No dialog call is recorded: the advance value comes only from the box.
    EXPECT_EQ(p.io.dialogs.Calls().size(), 0u);
}

}  // namespace
}  // namespace outs_test

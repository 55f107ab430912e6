// Ground balls: the fielder and the fielding test, and the runner moves of every base state and
// roll of a cleanly fielded ground ball.
#include "OutsFixture.h"
#include "platform/basic/Conversions.h"
#include "stats/StatsForm.h"

namespace outs_test {
namespace {

// The separator before each sentence the play text gains. It is left out when the expected
// sentence is empty or already begins with a space, as in the "loaded r3" row.
constexpr char kGap[] = "     ";

// Ground-ball fixture: out kind 3, fielder 3 and play text "GB". The table test sets bases, side
// at bat, inning, outs and score for each row.
class GroundoutTest : public OutsFixture {
  protected:
    GroundoutTest() {
        vars().OutKind = 3;
        vars().FielderNumber = 3;  // the first baseman: the infielder list
        vars().PlayText = "GB";
    }
};

// One row of the runner moves. The text is what the play text gains (the infielder's sentence of
// roll 1 where a member speaks). Outs are the count after the move, before the grounder's own out.
struct Row {
    const char* name;
    const char* first;
    const char* second;
    const char* third;
    // The first draw queued, which picks the runner move for the base state. With a runner on
    // first, 1 is a fielder's choice, 2 a double play, and 3 a force at second with the batter
    // safe.
    int roll;
    int outsBefore;
    // 1 makes the visitors' box the batting side and 2 the home box, as the test picks its labels.
    int team;  // at bat
    // The inning box text. The walk-off rows have the home side batting in inning 9, 10 or 12,
    // while "1st+3rd r1 visitors" in the 9th gets no walk-off sentence.
    const char* inning;
    const char* score;  // both boxes before the play
    bool member;        // a commentary member draws its roll
    // As in the fly-ball rows. A batter who reaches first shows by name ("Al Able") in the queue's
    // last slot and gets his own entry.
    const char* lights;
    const char* queue;
    const char* entries;  // nullptr: a run scored, whose credit removes its runner's entry
    const char* codes;
    // "1st r2" starts with none out and ends at 1, the runner forced at second. The grounder's own
    // out is not in this count, so the entries test skips rows where this plus one reaches 3.
    int outsAfter;
    // Example: "loaded r2 walk-off" starts with 7 in both boxes. The home side bats and ends with
    // 8, while the visitors' box must stay at 7.
    const char* runs;  // the batting side's box after the play
    // When it begins with a space it is joined to "GB" with no separator.
    std::string text;
};

// The rows cover each base state with rolls 1 to 3, plus variants on the outs before the play, the
// side at bat, the inning and the score wherever the commentary or the run changes.
const Row kRows[] = {
    {"empty", "", "", "", 2, 0, 1, "1", "0", false, "WWW", ".|.|.|.", "", "b_0|||", 0, "0", ""},
    {"1st r1", "R1", "", "", 1, 0, 1, "1", "0", true, "WGW", ".|.|R1|.", "R1=Pete Pitch", "b_0|1_2||", 0, "0",
     "Fielder's choice; runner on 1st advances to 2nd"},
    {"1st r1 two out", "R1", "", "", 1, 2, 1, "1", "0", false, "WGW", ".|.|R1|.", "R1=Pete Pitch",
     "b_0|1_2||", 2, "0", ""},
    {"1st r2", "R1", "", "", 2, 0, 1, "1", "0", true, "WWW", ".|.|.|.", "", "b_0|1_0||", 1, "0",
     "Looks like they might get 2---Double Play!"},
    {"1st r2 one out", "R1", "", "", 2, 1, 1, "1", "0", true, "WWW", ".|.|.|.", "", "b_0|1_0||", 2, "0",
     "Looks like they might get 2---Double Play!"},
    {"1st r2 two out", "R1", "", "", 2, 2, 1, "1", "0", false, "WWW", ".|.|.|.", "", "b_0|1_0||", 3, "0", ""},
    {"1st r3", "R1", "", "", 3, 1, 1, "1", "0", true, "GWW", ".|.|.|Al Able", "Al Able=Pete Pitch",
     "b_1|1_0||", 1, "0", "Fielder's choice; safe at 1st---OUT at 2nd!"},
    {"2nd r1", "", "R2", "", 1, 0, 1, "1", "0", true, "WWG", ".|R2|.|.", "R2=Pete Pitch", "b_0||2_3|", 0, "0",
     "Fielder's choice; runner on 2nd advances to 3rd---OUT at first"},
    {"2nd r2", "", "R2", "", 2, 1, 1, "1", "0", true, "WGW", ".|.|R2|.", "R2=Pete Pitch", "b_0|||", 1, "0",
     "Runner on 2nd holds---OUT at first"},
    {"2nd r3 two out", "", "R2", "", 3, 2, 1, "1", "0", true, "GWW", ".|.|.|Al Able", "Al Able=Pete Pitch",
     "b_1||2_0|", 2, "0",
     "Runner on 2nd is way off base---the throw behind him---he's in a rundown---he's OUT!"},
    {"3rd r1", "", "", "R3", 1, 0, 1, "1", "0", true, "WWW", "R3|.|.|.", nullptr, "b_0|||3_H", 0, "1",
     "The play is to first---OUT---runner on third breaks for home----SAFE!"},
    {"3rd r1 two out", "", "", "R3", 1, 2, 1, "1", "0", false, "WWW", "R3|.|.|.", "R3=Pete Pitch", "b_0|||",
     2, "0", ""},
    {"3rd r2", "", "", "R3", 2, 0, 1, "1", "0", true, "WWG", ".|R3|.|.", "R3=Pete Pitch", "b_0|||", 0, "0",
     "Throw to first---OUT---runner on third stays put"},
    {"3rd r3", "", "", "R3", 3, 1, 1, "1", "0", true, "WWG", ".|R3|.|.", "R3=Pete Pitch", "b_0|||", 1, "0",
     "Throw to first---OUT---runner on third stays put"},
    {"1st+3rd r1 visitors", "R1", "", "R3", 1, 0, 1, "9", "4", true, "WWW", "R3|.|.|.", nullptr,
     "b_0|1_0||3_H", 1, "5",
     "Perfect double play ball....the flip to 2nd---OUT... the relay....OUT!...the run scores"},
    {"1st+3rd r1 home", "R1", "", "R3", 1, 0, 2, "1", "4", true, "WWW", "R3|.|.|.", nullptr, "b_0|1_0||3_H",
     1, "5",
     std::string("Perfect double play ball....the flip to 2nd---OUT... the relay....OUT!...the run scores") +
         kGap + "DOUBLE PLAY! Run scores!"},
    {"1st+3rd r1 walk-off", "R1", "", "R3", 1, 0, 2, "10", "4", true, "WWW", "R3|.|.|.", nullptr,
     "b_0|1_0||3_H", 1, "5",
     std::string("Perfect double play ball....the flip to 2nd---OUT... the relay....OUT!...the run scores") +
         kGap + "Man on 3rd takes off; he's going to score; that will win it!"},
    {"1st+3rd r1 one out", "R1", "", "R3", 1, 1, 1, "1", "0", false, "WWW", "R3|.|.|.", "R1=Pete Pitch",
     "b_0|1_0||", 2, "0", "DOUBLE PLAY!"},
    {"1st+3rd r2", "R1", "", "R3", 2, 0, 1, "1", "0", true, "WGG", ".|R3|R1|.", "R3=Pete Pitch|R1=Pete Pitch",
     "b_0|1_2||", 0, "0",
     "Tricky grounder---he has to go to 1st for the out; runner moves to 2nd; runner on 3rd holds"},
    {"1st+3rd r3", "R1", "", "R3", 3, 0, 1, "1", "0", true, "GWW", "R3|.|.|Al Able", "Al Able=Pete Pitch",
     "b_1|1_0||3_0", 1, "0",
     "Force OUT at 2nd; man at third breaks for home!....here's the throw---he's OUT!"},
    {"1st+3rd r3 two out", "R1", "", "R3", 3, 2, 1, "1", "0", false, "GWW", "R3|.|.|Al Able",
     "Al Able=Pete Pitch", "b_1|1_0||3_0", 2, "0", "force OUT at 2nd"},
    {"1st+2nd r1", "R1", "R2", "", 1, 0, 1, "1", "0", true, "WWG", ".|R2|.|.", "R2=Pete Pitch",
     "b_0|1_0|2_3|", 1, "0", "Looks like they might turn 2---Double Play!---man advances to 3rd"},
    {"1st+2nd r1 one out", "R1", "R2", "", 1, 1, 1, "1", "0", false, "WWG", ".|R2|.|.", "R2=Pete Pitch",
     "b_0|1_0|2_3|", 2, "0", "DOUBLE PLAY!"},
    {"1st+2nd r2", "R1", "R2", "", 2, 0, 1, "1", "0", true, "WGG", ".|R2|R1|.", "R2=Pete Pitch|R1=Pete Pitch",
     "b_0|1_2|2_3|", 0, "0",
     "Sharp groundball---no one's covering 2nd----he fires to 1st---OUT! Runners at 2nd and 3rd"},
    {"1st+2nd r3", "R1", "R2", "", 3, 1, 1, "1", "0", true, "GGW", ".|.|R1|Al Able",
     "R1=Pete Pitch|Al Able=Pete Pitch", "b_1|1_2|2_0|", 1, "0",
     "The play to 3rd for the force---OUT---safe at 1st and 2nd"},
    {"2nd+3rd r1", "", "R2", "R3", 1, 1, 1, "1", "0", true, "WWG", "R3|R2|.|.", nullptr, "b_0||2_3|3_H", 1,
     "1", "OUT at 1st; man at third breaks for home!....here's the throw---he's SAFE!"},
    {"2nd+3rd r2", "", "R2", "R3", 2, 0, 1, "1", "0", true, "WGG", ".|R3|R2|.", "R3=Pete Pitch|R2=Pete Pitch",
     "b_0|||", 0, "0", "Nice fielding---throw to 1st----OUT at 1st; runners hold"},
    // The runner from third is the only man out: one out on the play, the batter on first.
    {"2nd+3rd r3", "", "R2", "R3", 3, 0, 1, "1", "0", true, "GWG", "R3|R2|.|Al Able",
     "R2=Pete Pitch|Al Able=Pete Pitch", "b_1||2_3|3_0", 0, "0",
     "Fast grounder---man at third breaks for home!----the play is to the plate---he's OUT! man on 2nd "
     "advances"},
    {"2nd+3rd r3 one out", "", "R2", "R3", 3, 1, 1, "1", "0", true, "GWG", "R3|R2|.|Al Able",
     "R2=Pete Pitch|Al Able=Pete Pitch", "b_1||2_3|3_0", 1, "0",
     "Fast grounder---man at third breaks for home!----the play is to the plate---he's OUT! man on 2nd "
     "advances"},
    {"loaded r1", "R1", "R2", "R3", 1, 0, 1, "1", "0", true, "WGG", "R3|R2|R1|.", nullptr, "b_0|1_2|2_3|3_H",
     0, "1",
     "Runners are going----choppy grounder---Runner on 3rd will score!--throw to 1st---OUT; All runners move "
     "up"},
    {"loaded r1 walk-off", "R1", "R2", "R3", 1, 1, 2, "9", "3", false, "WGG", "R3|R2|R1|.", nullptr,
     "b_0|1_2|2_3|3_H", 1, "4", "Man on 3rd takes off; he's going to score; that will win it!"},
    {"loaded r1 two out", "R1", "R2", "R3", 1, 2, 1, "1", "0", false, "WGG", "R3|R2|R1|.",
     "R3=Pete Pitch|R2=Pete Pitch|R1=Pete Pitch", "b_0|1_2|2_3|", 2, "0", ""},
    {"loaded r2", "R1", "R2", "R3", 2, 0, 1, "1", "0", false, "WWG", "R3|R2|.|.", nullptr, "b_0|1_0|2_3|3_H",
     1, "1", "DOUBLE PLAY! Run scores!"},
    {"loaded r2 walk-off", "R1", "R2", "R3", 2, 0, 2, "12", "7", false, "WWG", "R3|R2|.|.", nullptr,
     "b_0|1_0|2_3|3_H", 1, "8", "Man on 3rd takes off; he's going to score; that will win it!"},
    {"loaded r2 one out", "R1", "R2", "R3", 2, 1, 1, "1", "0", false, "WWG", "R3|R2|.|.",
     "R3=Pete Pitch|R2=Pete Pitch", "b_0|1_0|2_3|", 2, "0", "DOUBLE PLAY!"},
    {"loaded r3", "R1", "R2", "R3", 3, 1, 1, "1", "0", false, "GGG", "R3|R2|R1|Al Able",
     "R2=Pete Pitch|R1=Pete Pitch|Al Able=Pete Pitch", "b_1|1_2|2_3|3_0", 1, "0",
     " force OUT at home!; all runners move up"},
    {"loaded r3 two out", "R1", "R2", "R3", 3, 2, 1, "1", "0", false, "GGG", "R3|R2|R1|Al Able",
     "R2=Pete Pitch|R1=Pete Pitch|Al Able=Pete Pitch", "b_1|1_2|2_3|3_0", 2, "0",
     "The play is to the plate....force OUT at home"},
};

TEST_F(GroundoutTest, EveryBaseStateAndRollMovesTheRunnersAsTabulated) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.name);
        SetBases(r.first, r.second, r.third);
        vars().PlayText = "GB";
        vars().TeamAtBat = static_cast<std::int16_t>(r.team);
        main().tb_INN.Text = r.inning;
        main().tb_OUTS.Text = std::to_string(r.outsBefore);
        // Both boxes get the same score, so the fielding side's box can be checked against the
        // unchanged score column.
        main().lbl_VisitorScore.Caption = r.score;
        main().lbl_HomeScore.Caption = r.score;
        main().ReplayMoves = {};
        // Draws are queued in the order the play takes them: the runner-move roll first, then the
        // member's roll.
        Draws({r.roll});
        if (r.member) Draws({1});

        outs().Base_Move_Groundout();

        EXPECT_EQ(p.io.random.Pending(), 0u);
        EXPECT_EQ(Lights(), r.lights);
        EXPECT_EQ(Queue(), r.queue);
        ExpectLabelsFollowQueue();
        if (std::string(r.name) != "empty") ExpectLightsFollowQueue();
        if (r.entries != nullptr) {
            EXPECT_EQ(Entries(), r.entries);
        }
        EXPECT_EQ(Codes(), r.codes);
        EXPECT_EQ(main().tb_OUTS.Text.get(), std::to_string(r.outsAfter));
        // Team 1 bats in the visitors' box and team 2 in the home box; the other box belongs to
        // the fielding side.
        forms::Label& batting = r.team == 1 ? main().lbl_VisitorScore : main().lbl_HomeScore;
        forms::Label& fielding = r.team == 1 ? main().lbl_HomeScore : main().lbl_VisitorScore;
        EXPECT_EQ(batting.Caption.get(), r.runs);
        EXPECT_EQ(fielding.Caption.get(), r.score);
        const std::string& text = r.text;
        // Example: "loaded r3" expects "GB force OUT at home!; all runners move up", while "1st
        // r1" expects the five spaces before its sentence.
        const bool glued = text.empty() || text[0] == ' ';
        EXPECT_EQ(vars().PlayText, "GB" + (glued ? text : kGap + text));
        EXPECT_FALSE(p.program->errorReport.LastReport().has_value());
    }
}

// Whoever is put out or scores loses his own entry: while the half inning goes on, the entries name
// the men the queue shows on base, the lead runner's first.
TEST_F(GroundoutTest, TheEntriesNameTheRunnersLeftOnBase) {
    panel().Check7.Value = forms::vbChecked;  // no "scored" messages
    for (const Row& r : kRows) {
        if (r.outsAfter + 1 >= 3) continue;  // the grounder's own out ends the half inning
        SCOPED_TRACE(r.name);
        // Set per row, since the side at bat varies from row to row.
        SetBatting(r.team);
        SetBases(r.first, r.second, r.third);
        main().tb_INN.Text = r.inning;
        main().tb_OUTS.Text = std::to_string(r.outsBefore);
        main().lbl_VisitorScore.Caption = r.score;
        main().lbl_HomeScore.Caption = r.score;
        Draws({r.roll});
        if (r.member) Draws({1});

        outs().Base_Move_Groundout();

        EXPECT_EQ(Entries(), EntriesOfRunnersOnBase());
    }
}

TEST_F(GroundoutTest, TheRunnerDoubledOffLosesHisEntryNotTheOneWhoMovedToThird) {
    panel().Check7.Value = forms::vbChecked;
    SetBatting(1);
    SetBases("R1", "R2", "R3");
    forms::ListBox& owners = main().lb_PitcherOwnedRunner;
    owners.Clear();
    // The entries are in lead-runner-first order. R1's entry belongs to a different pitcher, so
    // the result shows which entry was dropped.
    for (const char* entry : {"R3=Starter", "R2=Starter", "R1=Reliever"}) owners.AddItem(entry);
    // This is the "loaded r2" row: R2 moves to third.
    Draws({2});  // bases loaded, none out: R3 scores, R1 and the batter are doubled up
    outs().Base_Move_Groundout();
    // R3 scored and R1 was doubled off, so only the entry of R2, who moved to third, stays.
    EXPECT_EQ(Entries(), "R2=Starter");

    // A new pitcher comes in; R2 scores from third on the next ground ball.
    main().Text2[0].Text = "Closer";
    // The one out the first play left.
    main().tb_OUTS.Text = "1";
    // Roll 1 with a runner on third alone, as in "3rd r1": the out at first, the runner scores,
    // then the member's roll.
    Draws({1, 1});
    outs().Base_Move_Groundout();
    EXPECT_EQ(Entries(), "");
    // Builds name=value pairs from columns 11 and 16 of each grid row from 1 onward.
    const forms::FlexGrid& fielding = program().forms.Get<stats::StatsForm>().grd_HomeStats;
    std::string charged;
    for (int r = 1; r < fielding.Rows; ++r)
        charged += fielding.TextMatrix(r, 11) + "=" + fielding.TextMatrix(r, 16) + " ";
    // Only the starter's row appears, showing 2, matching his two runners who scored. Neither
    // Reliever nor Closer appears.
    EXPECT_EQ(charged, "Starter=2 ");
}

TEST_F(GroundoutTest, OnlyGroundBallOutKindsMoveAnything) {
    SetBases("R1", "", "");
    for (int kind : {0, 1, 2, 6}) {
        vars().OutKind = static_cast<std::int16_t>(kind);
        // For a grounder, roll 2 with a runner on first is a double play ("1st r2"). Unchanged
        // lights, queue, codes and text show that these out kinds move nothing.
        Draws({2});
        outs().Base_Move_Groundout();
        EXPECT_EQ(Lights(), "GWW");
        EXPECT_EQ(Queue(), ".|.|.|R1");
        EXPECT_EQ(Codes(), "|||");
        EXPECT_EQ(vars().PlayText, "GB");
    }
}

TEST_F(GroundoutTest, OnlyOneEntryLeftMeansNoneIsRemovedOnTheDoublePlayWithFirstAndSecond) {
    SetBases("R1", "R2", "");
    main().lb_PitcherOwnedRunner.Clear();
    main().lb_PitcherOwnedRunner.AddItem("R2=Old Arm");
    // Roll 1, then the member's roll, is the "1st+2nd r1" play: R1 is doubled off and R2 goes to
    // third. R1 has no entry, so R2's entry is kept.
    Draws({1, 1});
    outs().Base_Move_Groundout();
    EXPECT_EQ(Entries(), "R2=Old Arm");
    main().lb_PitcherOwnedRunner.Clear();
    SetBases("R1", "", "");
    main().lb_PitcherOwnedRunner.Clear();
    // Roll 2 with a runner on first and an empty entry list: a double play with no entry to
    // remove.
    Draws({2, 1});
    outs().Base_Move_Groundout();  // nothing to drop: no failure either
    EXPECT_EQ(Entries(), "");
    EXPECT_FALSE(p.program->errorReport.LastReport().has_value());
}

// --- The fielder and the fielding test ---

class FieldingTest : public GroundoutTest {
  protected:
    // Every fielding percentage is ".985", with none out and the play text empty, so a case's
    // outcome rests on its fielder draw and its roll.
    FieldingTest() {
        for (int i = 0; i < 9; ++i) ctrls().tb_FieldPosition[i].Text = ".985";
        main().tb_OUTS.Text = "0";
        vars().PlayText.clear();
    }
};

// At ".985", rolls 1 and 985 are clean and rolls 986 and 1000 are misplays. The first draw picks
// the fielder.
TEST_F(FieldingTest, TheRollIsCleanUpToTheFieldersPercentage) {
    struct Case {
        int fielder;
        int roll;
        const char* play;
        const char* error;
    };
    // Clean cases name the fielder's position in the play line. Error cases name the fielder
    // through his number, such as "ERR2--Cal Mask" for fielder 2.
    const Case cases[] = {
        {1, 985, "Groundball-P.......Al Able", nullptr},
        {2, 1, "Groundball-C.......Al Able", nullptr},
        {6, 985, "Groundball-SS.......Al Able", nullptr},
        {1, 986, nullptr, "ERR1--Pat Mound.....Runner safe at 1st"},
        {2, 986, nullptr, "ERR2--Cal Mask....Runner safe at 1st"},
        {3, 1000, nullptr, "ERR3--Fred First.....Runner safe at 1st"},
        {4, 1000, nullptr, "ERR4--Sam Second.....Runner safe at 1st"},
        {5, 1000, nullptr, "ERR5--Tom Third.....Runner safe at 1st"},
        {6, 986, nullptr, "ERR6--Stu Short.....Runner safe at 1st"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fielder) + " " + std::to_string(c.roll));
        SetBases("", "", "");
        // "before" lets an error case show that the play text was left untouched.
        vars().PlayText = "before";
        vars().GroundErrorPending = 0;
        vars().GroundoutFlag = "White";
        main().ReplayMoves = {};
        // Controls on and Timer2 off going in, so each case shows the timer being turned on and
        // the panel being given back.
        main().pbx_Controls.Enabled = true;
        main().Timer2.Enabled = false;
        // The fielder draw, then the percentage roll.
        Draws({c.fielder, c.roll});
        if (c.play != nullptr) Draws({1});  // bases empty: the runner move's roll
        outs().Groundout_Location();
        EXPECT_EQ(p.io.random.Pending(), 0u);
        EXPECT_EQ(vars().FielderNumber, c.fielder);
        EXPECT_TRUE(main().Timer2.Enabled.get());
        if (c.play != nullptr) {
            EXPECT_EQ(vars().PlayText, c.play);
            EXPECT_EQ(vars().GroundErrorText, c.play);
            // A clean ball on empty bases records only the batter's out.
            EXPECT_EQ(Codes(), "b_0|||");
            EXPECT_EQ(vars().GroundErrorPending, 0);
            EXPECT_TRUE(main().pbx_Controls.Enabled.get());
        } else {
            EXPECT_EQ(vars().PlayText, "before");
            EXPECT_EQ(vars().GroundErrorText, c.error);
            EXPECT_EQ(vars().GroundErrorLine, c.error);
            // The error path finished the play: the error line is in the ticker, none is pending.
            EXPECT_TRUE(vars().TickerText.ends_with("\r\n* " + std::string(c.error))) << vars().TickerText;
            EXPECT_EQ(vars().GroundErrorPending, 0);
            EXPECT_EQ(vars().GroundoutFlag, "Blue");
            // The first recorded move is the batter reaching on the error.
            EXPECT_EQ(main().ReplayMoves[0], "b_0E1");
            // The batter is safe on first, and the panel the fielding test took is given back.
            EXPECT_EQ(Lights(), "GWW");
            EXPECT_TRUE(main().pbx_Controls.Enabled.get());
        }
    }
}

// The play-by-play of a misplayed grounder is its error line: no empty play line beside it when
// the ball reaches the fielder, in the text the box score prints.
TEST_F(FieldingTest, AMisplayIsToldByItsErrorLineAlone) {
    vars().PlayText.clear();
    vars().TickerText = "\r\n* K.......Bo Bee   ";
    Draws({6, 1000});
    outs().Groundout_Location();
    // Advances the test clock by 16 at a time, at most 2000 times, until Timer2 turns itself off
    // and the ticker can finish.
    for (int tick = 0; tick < 2000 && main().Timer2.Enabled.get(); ++tick) p.io.clock.Advance(16);
    EXPECT_FALSE(main().Timer2.Enabled.get());
    EXPECT_TRUE(vars().TickerDone);
    // The earlier line stays, and the error line follows with its own "\r\n* " prefix, with no
    // empty play line between them.
    EXPECT_EQ(vars().TickerText, "\r\n* K.......Bo Bee   \r\n* ERR6--Stu Short.....Runner safe at 1st");
}

TEST_F(FieldingTest, AnEmptyPercentageIsAlwaysMisplayedAndOneOrMoreNever) {
    // Index 4 is fielder 5's box, as the ERR5 line expected for a fielder draw of 5 shows.
    ctrls().tb_FieldPosition[4].Text = "";
    // Roll 1 is clean at ".985", yet with an empty percentage it is still a misplay.
    Draws({5, 1});
    outs().Groundout_Location();
    EXPECT_EQ(vars().GroundoutFlag, "Blue");
    EXPECT_EQ(vars().GroundErrorLine, "ERR5--Tom Third.....Runner safe at 1st");
    ctrls().tb_FieldPosition[4].Text = "1";
    vars().GroundoutFlag = "White";
    vars().GroundErrorLine.clear();
    SetBases("", "", "");                 // the misplay put the batter on first
    main().lbl_Batter.Caption = kBatter;  // the finished play cleared it; the next batter is shown again
    // With "1" as the percentage, even roll 1000 is clean. The third draw is the runner move for
    // empty bases.
    Draws({5, 1000, 1});
    outs().Groundout_Location();
    EXPECT_EQ(vars().GroundoutFlag, "White");
    EXPECT_EQ(vars().GroundErrorLine, "");
    EXPECT_EQ(vars().PlayText, "Groundball-3B.......Al Able");
}

TEST_F(FieldingTest, ACleanBallOnAHitAndRunLeavesTheRunnersToThePlayCall) {
    SetBases("R1", "", "");
    ctrls().tb_HitNRun.Text = "1";
    // Fielder 4 with roll 10 is a clean ball. No third draw is queued and none is left, so with
    // the hit-and-run on no runner-move roll is taken and R1 stays on first.
    Draws({4, 10});
    outs().Groundout_Location();
    EXPECT_EQ(p.io.random.Pending(), 0u);
    EXPECT_EQ(vars().PlayText, "Groundball-2B.......Al Able");
    EXPECT_EQ(Lights(), "GWW");
    EXPECT_EQ(Queue(), ".|.|.|R1");
    EXPECT_EQ(Codes(), "|||");
}

TEST_F(FieldingTest, AMisplayCostsNoOutOnceTheGrounderCountsItsOwn) {
    // The grounder's arrival adds one to the count; the scoreboard never shows less than 0.
    for (int before : {0, 1, 2}) {
        // Example: starting from 2, the scoreboard shows 1, the outs box drops to 1, and the
        // arrival brings it back to 2.
        SCOPED_TRACE(before);
        main().tb_OUTS.Text = std::to_string(before);
        main().lbl_ScoreboardOuts.Caption = std::to_string(before);
        Draws({6, 999});
        outs().Groundout_Location();
        // The scoreboard shows one less than the starting count, but a start of 0 stays 0.
        EXPECT_EQ(main().lbl_ScoreboardOuts.Caption.get(), std::to_string(before == 0 ? 0 : before - 1));
        // The test adds the arrival's out itself, with basic::Val and basic::CStr converting
        // between text and number.
        main().tb_OUTS.Text = basic::CStr(basic::Val(main().tb_OUTS.Text.get()) + 1);  // the arrival
        EXPECT_EQ(main().tb_OUTS.Text.get(), std::to_string(before));
    }
}

}  // namespace
}  // namespace outs_test

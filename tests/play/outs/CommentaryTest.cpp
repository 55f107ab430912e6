// The commentary of ground-ball and fly-ball outs: the list by fielder class or outfield zone, the
// fixed first sentences, and what a member does with a zone or fielder it has no list for.
#include <set>

#include "OutsFixture.h"

namespace outs_test {
namespace {

// Tests the sentences that play::Outs members add to the play text for ground-ball and fly-ball
// outs. Each member draws one random roll and appends kGap followed by one sentence. A groundout
// member picks its list by fielder number: 3 to 6 share the infielder list, 1 is the pitcher's and
// 2 the catcher's. A flyout member picks its list by hit zone and names that zone's outfielder.
// Say runs one member with one queued roll and returns only what that call appended. The tables
// hold each member's roll-1 sentences, and the tests also check the other rolls and the inputs a
// member has no list for.
constexpr char kGap[] = "     ";
using Member = void (play::Outs::*)();

// Fixture whose single helper drives a commentary member with a chosen roll, on top of the
// variables and labels OutsFixture provides.
class CommentaryTest : public OutsFixture {
  protected:
    // Clearing PlayText first makes the return value exactly this call's output. The pending check
    // then demands that the member consumed the one queued roll. A member that drew nothing would
    // leave one draw pending and fail here, even when it appended nothing.
    std::string Say(Member member, int roll) {
        vars().PlayText = "";
        Draws({roll});
        (outs().*member)();
        EXPECT_EQ(p.io.random.Pending(), 0u);
        return vars().PlayText;
    }
};

// One groundout member's expectations: count is how many rolls, from 1 up, each give a distinct
// sentence. The three texts are the roll-1 sentences, without the leading gap, for an infielder,
// the pitcher and the catcher.
struct GroundoutMember {
    const char* name;
    Member member;
    int count;
    const char* infielder;
    const char* pitcher;
    const char* catcher;
};

// Rows from FirstThirdOccupied_2ndSafe_3rdHold to the end have four sentences per list; the rows
// before it have six.
const GroundoutMember kGroundoutMembers[] = {
    {"FirstOccupied_Safe1st", &play::Outs::FirstOccupied_Safe1st, 6,
     "Fielder's choice; safe at 1st---OUT at 2nd!", "Pitcher wheels---the toss to 2nd---OUT!; safe at 1st",
     "Catcher springs up---fires to 2nd---OUT!; no relay throw---safe at 1st"},
    {"FirstOccupied_AdvanceTo2nd", &play::Outs::FirstOccupied_AdvanceTo2nd, 6,
     "Fielder's choice; runner on 1st advances to 2nd",
     "Fielder's choice--pitcher lobs to 1st for the OUT; runner advances to 2nd",
     "Catcher takes the sure thing....lobs to 1st for the OUT; runner advances to 2nd"},
    {"FirstOccupied_DoublePlay", &play::Outs::FirstOccupied_DoublePlay, 6,
     "Looks like they might get 2---Double Play!",
     "Pitcher wheels---the throw to 2nd---OUT---to first---OUT---Double Play!",
     "Catcher springs forward for the grab---the throw to 2nd---OUT---to first---OUT---Double Play!"},
    {"SecondOccupied_AdvanceTo3rd", &play::Outs::SecondOccupied_AdvanceTo3rd, 6,
     "Fielder's choice; runner on 2nd advances to 3rd---OUT at first",
     "Pitcher looks at 2nd----the throw to 1st---OUT; runner on 2nd heads to 3rd---SAFE",
     "Catcher looks to 2nd----the throw to 1st---OUT; runner on 2nd heads to 3rd--nobody's covering!---SAFE"},
    {"SecondOccupied_Hold2nd", &play::Outs::SecondOccupied_Hold2nd, 6, "Runner on 2nd holds---OUT at first",
     "Pitcher has it....runner on 2nd holds---OUT at first",
     "Catcher scoops it....runner on 2nd holds---OUT at first"},
    {"SecondOccupied_Rundown", &play::Outs::SecondOccupied_Rundown, 6,
     "Runner on 2nd is way off base---the throw behind him---he's in a rundown---he's OUT!",
     "Runner on 2nd is too far out---pitcher fires to 2nd---he's in a rundown---he's OUT!",
     "Runner on 2nd is halfway to 3rd---catcher fires to 2nd---he's caught---he's OUT!"},
    {"FirstSecondOccupied_DoublePlay", &play::Outs::FirstSecondOccupied_DoublePlay, 6,
     "Looks like they might turn 2---Double Play!---man advances to 3rd",
     "Pitcher has it---they might turn 2---Double Play!---man advances to 3rd",
     "Catcher barehands the roller---he fires to 2nd---the relay---Double Play!---man advances to 3rd"},
    {"FirstSecondOccupied_Advance2nd3rd", &play::Outs::FirstSecondOccupied_Advance2nd3rd, 6,
     "Sharp groundball---no one's covering 2nd----he fires to 1st---OUT! Runners at 2nd and 3rd",
     "Sharp groundball to the pitcher---no one's covering 2nd----he fires to 1st---OUT! Runners at 2nd and "
     "3rd",
     "Dead roller---catcher has it---no one's at 2nd or 3rd----the throw to 1st---OUT! Runners at 2nd and "
     "3rd"},
    {"FirstSecondOccupied_Force3rd", &play::Outs::FirstSecondOccupied_Force3rd, 6,
     "The play to 3rd for the force---OUT---safe at 1st and 2nd",
     "Pitcher tosses to 3rd for the force---OUT---safe at 1st and 2nd",
     "Catcher barehands; fires to 3rd for the force---OUT---safe at 1st and 2nd"},
    {"ThirdOccupied_RunScores", &play::Outs::ThirdOccupied_RunScores, 6,
     "The play is to first---OUT---runner on third breaks for home----SAFE!",
     "Pitcher looks to 3rd---tosses to first; Runner on 3rd breaks for home!...he's SAFE!",
     "Catcher goes to 1st for the out....Runner on 3rd breaks for home!...he's SAFE!"},
    {"ThirdOccupied_3rdHolds", &play::Outs::ThirdOccupied_3rdHolds, 6,
     "Throw to first---OUT---runner on third stays put",
     "Pitcher lobs to first---OUT---runner on third stays put",
     "Catcher has it---high throw to first---slap tag by the first baseman!... he's OUT!; man at third stays "
     "put"},
    {"FirstThirdOccupied_DP_RunScores", &play::Outs::FirstThirdOccupied_DP_RunScores, 6,
     "Perfect double play ball....the flip to 2nd---OUT... the relay....OUT!...the run scores",
     "Pitcher wheels around....the flip to 2nd---OUT... the relay....OUT!...DOUBLE PLAY!...the run scores",
     "Catcher looks to 3rd....the flip to 2nd---OUT... the relay....OUT at 1st!...man on 3rd breaks for "
     "home----run "
     "scores!"},
    {"FirstThirdOccupied_2ndSafe_3rdHold", &play::Outs::FirstThirdOccupied_2ndSafe_3rdHold, 4,
     "Tricky grounder---he has to go to 1st for the out; runner moves to 2nd; runner on 3rd holds",
     "Pitcher fields a tricky grounder---he has to go to 1st for the out; runner moves to 2nd; runner on 3rd "
     "holds",
     "Catcher chases it down--- to 1st for the out; runner moves to 2nd; runner on 3rd holds"},
    {"FirstThirdOccupied_Force2nd_DP_ALL", &play::Outs::FirstThirdOccupied_Force2nd_DP_ALL, 4,
     "Force OUT at 2nd; man at third breaks for home!....here's the throw---he's OUT!",
     "Pitcher wheels and throws---force OUT at 2nd; man at third breaks for home!....here's the throw---he's "
     "OUT!",
     "Catcher scoops it up---force OUT at 2nd; man at third breaks for home!....here's the throw---he's "
     "OUT!"},
    {"SecondThirdOccupied_RunScores", &play::Outs::SecondThirdOccupied_RunScores, 4,
     "OUT at 1st; man at third breaks for home!....here's the throw---he's SAFE!",
     "Pitcher snags it----OUT at 1st; man at third breaks for home!....here's the throw---he's SAFE!",
     "Catcher picks it up----OUT at 1st; man at third breaks for home!....here's the throw---he's SAFE!"},
    {"SecondThirdOccupied_Hold", &play::Outs::SecondThirdOccupied_Hold, 4,
     "Nice fielding---throw to 1st----OUT at 1st; runners hold",
     "Pitcher has it---throws to 1st----OUT at 1st; runners hold",
     "Catcher picks it up----OUT at 1st; runners hold"},
    {"SecondThirdOccupied_OutHome_Safe3rd", &play::Outs::SecondThirdOccupied_OutHome_Safe3rd, 4,
     "Fast grounder---man at third breaks for home!----the play is to the plate---he's OUT! man on 2nd "
     "advances",
     "Fast grounder---tough to field!----pitcher throws to 1st---he's SAFE!; man at 3rd tries for "
     "home---OUT!; man on "
     "2nd advances",
     "Short dribbler---tough to field!----catcher throws to 1st---too late---he's SAFE!; man at 3rd tries "
     "for "
     "home---OUT!; man on 2nd advances"},
    {"BasesLoaded_RunScores_Advance", &play::Outs::BasesLoaded_RunScores_Advance, 4,
     "Runners are going----choppy grounder---Runner on 3rd will score!--throw to 1st---OUT; All runners move "
     "up",
     "Pitcher fires home for the force---catcher fires to 1st for the out...WAIT! The umpire says the "
     "catcher's foot "
     "wasn't on the plate...the run scores!",
     "Runners are going; catcher grabs the ball---he lunges for the tag at home---he fires to "
     "first---OUT!...WAIT: The "
     "umpire says the catcher missed the tag---the run scores! All runners move up"},
};

// Runs every groundout member through each fielder class at roll 1, then through every roll of its
// range.
TEST_F(CommentaryTest, GroundoutMembersSpeakByTheFieldersClass) {
    for (const GroundoutMember& g : kGroundoutMembers) {
        SCOPED_TRACE(g.name);
        // Fielders 3, 4, 5 and 6 must all produce the same infielder sentence, so no infield
        // position has a list of its own.
        for (int fielder : {3, 4, 5, 6}) {
            vars().FielderNumber = static_cast<std::int16_t>(fielder);
            EXPECT_EQ(Say(g.member, 1), kGap + std::string(g.infielder));
        }
        vars().FielderNumber = 1;
        EXPECT_EQ(Say(g.member, 1), kGap + std::string(g.pitcher));
        vars().FielderNumber = 2;
        EXPECT_EQ(Say(g.member, 1), kGap + std::string(g.catcher));
        // Fielder 0 belongs to no class, so nothing is appended, not even the gap. Say still
        // requires the roll to be drawn, so the member draws before it looks for a list.
        vars().FielderNumber = 0;
        EXPECT_EQ(Say(g.member, 1), "");
        // Every roll up to the member's range has a sentence of its own, on one line.
        for (int fielder : {1, 2, 3}) {
            vars().FielderNumber = static_cast<std::int16_t>(fielder);
            std::set<std::string> told;
            for (int roll = 1; roll <= g.count; ++roll) {
                const std::string said = Say(g.member, roll);
                EXPECT_GT(said.size(), 5u);
                EXPECT_EQ(said.find_first_of("\r\n"), std::string::npos);
                told.insert(said);
            }
            EXPECT_EQ(told.size(), static_cast<std::size_t>(g.count));
        }
    }
}

// Shows that a member never overwrites PlayText. The existing "Groundball-2B.......Al Able" stays,
// and each of the two calls, fed roll 1 from the two queued draws, adds the gap and the
// infielder's Hold2nd sentence once more.
TEST_F(CommentaryTest, AMemberOnlyAppendsAndTwoCallsAppendTwice) {
    vars().FielderNumber = 4;
    vars().PlayText = "Groundball-2B.......Al Able";
    Draws({1, 1});
    outs().SecondOccupied_Hold2nd();
    outs().SecondOccupied_Hold2nd();
    EXPECT_EQ(vars().PlayText, std::string("Groundball-2B.......Al Able") + kGap +
                                   "Runner on 2nd holds---OUT at first" + kGap +
                                   "Runner on 2nd holds---OUT at first");
}

// One flyout member, with its roll-1 sentence for a catch in "LF", where the fixture's left-field
// name reads "Lefty".
struct FlyoutMember {
    const char* name;
    Member member;
    const char* lf;  // roll 1 with the catch in "LF"
};

// "Cal Mask" in these texts is the catcher's name, inserted into the sentences that end in a play
// at the plate.
const FlyoutMember kFlyoutMembers[] = {
    {"FO_FirstOccupied_Advance", &play::Outs::FO_FirstOccupied_Advance,
     "Flyball; runner may be able to advance; Lefty makes a perfect throw!---the tag---the ball pops "
     "out!---SAFE at "
     "2nd!"},
    {"FO_FirstOccupied_DP", &play::Outs::FO_FirstOccupied_DP,
     "Flyball; runner tags; he's going try for 2nd...Lefty nailed him!...OUT at 2nd"},
    {"FO_SecondOccupied_Advance", &play::Outs::FO_SecondOccupied_Advance,
     "Flyball; Runner tags; he's trying for 3rd...Lefty's throw is wide...SAFE!"},
    {"FO_ThirdOccupied_RunScores", &play::Outs::FO_ThirdOccupied_RunScores,
     "Runner tags; he's trying for home...wide throw by Lefty...he's SAFE!"},
    {"FO_FirstThirdOccupied_DP_OutAt2nd", &play::Outs::FO_FirstThirdOccupied_DP_OutAt2nd,
     "Runner on 3rd scores; Runner tries to take 2nd; here's the throw from Lefty bulls-eye---he's OUT!"},
    {"FO_FirstSecondOccupied_DP_OutAt2nd", &play::Outs::FO_FirstSecondOccupied_DP_OutAt2nd,
     "Runner heads to 3rd---he's SAFE; Runner breaks for 2nd...OUT at 2nd!"},
    {"FO_SecondThirdOccupied_RunScores", &play::Outs::FO_SecondThirdOccupied_RunScores,
     "Runner's going to try to score from 3rd---here's the throw from Lefty....there's no cutoff----SAFE; "
     "Runner on 2nd "
     "moves to 3rd!"},
    {"FO_BasesLoaded_RunScores_Advance", &play::Outs::FO_BasesLoaded_RunScores_Advance,
     "Sac fly; runner scores."},
    {"FO_BasesLoaded_OutAtHome", &play::Outs::FO_BasesLoaded_OutAtHome,
     "Lefty makes the catch.The runner on 3rd is going to try to score---here's the throw, Cal Mask goes for "
     "the "
     "tag---he's OUT!"},
};

// Checks that every flyout member, in every outfield zone and on rolls 1 to 4, names only that
// zone's outfielder and leaves no '{' behind. It then checks which hit-zone codes produce no
// sentence at all.
TEST_F(CommentaryTest, FlyoutMembersNameTheFielderOfTheZone) {
    struct Zone {
        const char* code;
        const char* fielder;
    };
    // Three left-side codes name Lefty, the two centre codes name Centre, and the two right-side
    // codes name Righty.
    const Zone zones[] = {{"xLF", "Lefty"},  {"LF", "Lefty"},  {"LC", "Lefty"},  {"CFL", "Centre"},
                          {"CFR", "Centre"}, {"RF", "Righty"}, {"xRF", "Righty"}};
    for (const FlyoutMember& f : kFlyoutMembers) {
        SCOPED_TRACE(f.name);
        vars().HitZone = "LF";
        EXPECT_EQ(Say(f.member, 1), kGap + std::string(f.lf));
        // FO_FirstSecondOccupied_DP_OutAt2nd still speaks when the zone has no list. For it, the
        // no-list check only asks that two roll-2 calls give the same text, instead of expecting
        // an empty result.
        const bool single = std::string(f.name) == "FO_FirstSecondOccupied_DP_OutAt2nd";
        for (const Zone& z : zones) {
            SCOPED_TRACE(z.code);
            vars().HitZone = z.code;
            // The other-name check catches a sentence taken from the wrong zone's list. The brace
            // check catches a placeholder left unreplaced in the text.
            for (int roll = 1; roll <= 4; ++roll) {
                const std::string said = Say(f.member, roll);
                EXPECT_GT(said.size(), 5u);
                EXPECT_EQ(said.find_first_of("\r\n"), std::string::npos);
                for (const char* other : {"Lefty", "Centre", "Righty"}) {
                    if (std::string(other) != z.fielder) {
                        EXPECT_EQ(said.find(other), std::string::npos) << said;
                    }
                }
                EXPECT_EQ(said.find('{'), std::string::npos) << said;
            }
        }
        // No list for infield codes, the ground-single code, an empty text or other letter case.
        for (const char* none : {"CF", "3B", "SS", "2B", "1B", "", "xlf", "lf"}) {
            vars().HitZone = none;
            EXPECT_EQ(Say(f.member, 2), single ? Say(f.member, 2) : "") << none;
        }
    }
}

// Pins down where zones share sentences and where a zone has wording of its own.
TEST_F(CommentaryTest, TheZonesThatTellTheirOwnSentences) {
    // The runner on third alone: the relay of "LF" on roll 3.
    vars().HitZone = "LF";
    // On roll 3, "LF" and "LC" give different relays, while "xLF" gives exactly the same text as
    // "LC".
    const std::string lf = Say(&play::Outs::FO_ThirdOccupied_RunScores, 3);
    vars().HitZone = "LC";
    const std::string lc = Say(&play::Outs::FO_ThirdOccupied_RunScores, 3);
    EXPECT_NE(lf, lc);
    vars().HitZone = "xLF";
    EXPECT_EQ(Say(&play::Outs::FO_ThirdOccupied_RunScores, 3), lc);

    // The sacrifice fly's roll 4 names the outfielder in three zones, the catcher in all.
    for (const char* zone : {"xLF", "LC", "CFR"}) {
        vars().HitZone = zone;
        const std::string said = Say(&play::Outs::FO_BasesLoaded_RunScores_Advance, 4);
        EXPECT_NE(said.find("the throw from "), std::string::npos) << zone;
        EXPECT_NE(said.find("Cal Mask can't make the play---SAFE at the plate!"), std::string::npos) << zone;
    }
    // In "RF" the same roll 4 names no outfielder. The test compares the whole string, so the
    // sentence must match it exactly.
    vars().HitZone = "RF";
    EXPECT_EQ(Say(&play::Outs::FO_BasesLoaded_RunScores_Advance, 4),
              std::string(kGap) +
                  "Man on 3rd is tagging up, the throw isn't going to make it, Cal Mask can't make the "
                  "play---SAFE at "
                  "the plate!");

    // The out at home: "xLF" has its own list; the lead-ins of roll 4 are the zone's own.
    vars().HitZone = "xLF";
    // In "xLF", roll 1 of the out at home uses a list of its own, different from the "LF" roll-1
    // text in the table that begins "Lefty makes the catch.".
    EXPECT_EQ(
        Say(&play::Outs::FO_BasesLoaded_OutAtHome, 1),
        std::string(kGap) +
            "Runner's going to try to score from 3rd---here's the throw from Lefty....Cal Mask goes for the "
            "tag---he's OUT!");
    // Roll 3 in "xLF" mentions only the catcher. Roll 2 in "CFL" and roll 4 in "RF" below use the
    // lead-in wording of their own zone.
    EXPECT_EQ(Say(&play::Outs::FO_BasesLoaded_OutAtHome, 3),
              std::string(kGap) +
                  "Runner on 3rd takes off---the throw to Cal Mask is on target---NAILED HIM----OUT!");
    vars().HitZone = "CFL";
    EXPECT_EQ(
        Say(&play::Outs::FO_BasesLoaded_OutAtHome, 2),
        std::string(kGap) +
            "Man on 3rd tags, Centre makes the throw---Cal Mask makes the tag---he's a dead man---OUT!");
    vars().HitZone = "RF";
    EXPECT_EQ(
        Say(&play::Outs::FO_BasesLoaded_OutAtHome, 4),
        std::string(kGap) +
            "Man on 3rd is tagging up, the throw looks late, Cal Mask makes the play---OUT at the plate!");
}

// A fielder's label caption goes into the sentence exactly as it is, with no trimming and no
// fallback name.
TEST_F(CommentaryTest, NamesGoInAsTheyStand) {
    // An empty caption joins the texts around it; a name that looks like a placeholder stays.
    vars().HitZone = "RF";
    // With an empty right-field caption, the text around the name simply joins, giving "...'s
    // throw".
    main().lbl_RF.Caption = "";
    EXPECT_EQ(Say(&play::Outs::FO_SecondOccupied_Advance, 1),
              std::string(kGap) + "Flyball; Runner tags; he's trying for 3rd...'s throw is wide...SAFE!");
    // A caption written in braces is kept literally and not treated as a placeholder to fill.
    main().lbl_RF.Caption = "{C}";
    EXPECT_EQ(Say(&play::Outs::FO_SecondOccupied_Advance, 1),
              std::string(kGap) + "Flyball; Runner tags; he's trying for 3rd...{C}'s throw is wide...SAFE!");
}

}  // namespace
}  // namespace outs_test

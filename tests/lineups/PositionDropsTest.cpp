// The drops on the field diagram: substitutions from a bench, swaps within a batting order, the
// designated hitter and the bench label, by game state, source list and target.
#include <gtest/gtest.h>

#include "LineupsFixture.h"
#include "lineups/Tables.h"

namespace lineups_test {
namespace {

using Entries = std::vector<std::string>;

// Nine visitors, each at a different position, led by the catcher and with the designated hitter
// batting ninth.
const Entries kVisitorOrder = {"Ann=C",  "Bob=1B", "Cal=2B", "Dan=3B", "Eli=SS",
                               "Fay=LF", "Gus=CF", "Hal=RF", "Ivy=DH"};
const Entries kVisitorBench = {"Joe=C", "Kim=SS", "Lou=2B"};
// The home order is led by its shortstop, has the catcher second, and has a pitcher batting ninth.
const Entries kHomeOrder = {"Max=SS", "Ned=C",  "Oz=1B",  "Pat=2B", "Quin=3B",
                            "Rex=LF", "Sam=CF", "Tom=RF", "Uli=Pi"};
// Wes already carries DH on the bench.
const Entries kHomeBench = {"Vic=C", "Wes=DH"};

class PositionDrops : public LineupsTest {
  protected:
    void SetUp() override {
        LineupsTest::SetUp();
        // Reset runs here as well as in each loop, so the first case starts from the same lists as
        // the rest.
        Reset();
    }
    // The fixture lineups, and no list pressed yet.
    void Reset() {
        Fill(store().lb_Team1Players, kVisitorOrder);
        Fill(store().lb_Team1Roster, kVisitorBench);
        Fill(store().lb_Team2Players, kHomeOrder);
        Fill(store().lb_Team2Roster, kHomeBench);
        // "0" in both selection fields means no list has been pressed; a press writes its list
        // code here.
        store().tb_Player_LB_Selected.Text = "0";
        store().tb_Pitcher_LB_Selected.Text = "0";
        // Cleared so that Messages() holds only what the next drop shows.
        p.io.dialogs.ClearCalls();
    }
    // "SS" maps to lbl_SS and "Bench" to lbl_Bench; an empty name gives nullptr, a release where
    // nothing takes drops.
    forms::Control* Target(const std::string& name) {
        if (name.empty()) return nullptr;
        return store().FindControl("lbl_" + name);
    }
    // The codes follow the DropCase numbering; a press on the visitor lineup writes 2 and one on
    // the home bench writes 4.
    forms::ListBox& Source(int code) { return lineups().lists.List(code); }
};

struct DropCase {
    const char* what;
    const char* state;
    int source;  // 1 visitor bench, 2 visitor lineup, 3 home lineup, 4 home bench
    int index;
    const char* target;  // C, 1B, ..., DH, Bench; "" for no target
    Entries lineup;      // of the source's side
    Entries bench;
};

// Before a game ("0" or "999"), a bench player on the leadoff man's position takes his slot and
// sends him to the bench end; otherwise he is appended, giving ten entries. During a game ("1") he
// takes the slot of whoever holds the target position, and the replaced player leaves both lists.
// Lineup-to-lineup drops trade positions and keep the batting order. During a game or at 999, DH
// drops and moves by the DH are refused.
const DropCase kDropCases[] = {
    {"before a game a bench catcher replaces a leadoff catcher, who goes to the bench",
     "0",
     1,
     0,
     "C",
     {"Joe=C", "Bob=1B", "Cal=2B", "Dan=3B", "Eli=SS", "Fay=LF", "Gus=CF", "Hal=RF", "Ivy=DH"},
     {"Kim=SS", "Lou=2B", "Ann=C"}},
    {"before a game a bench player joins the end when the leadoff man plays elsewhere",
     "0",
     1,
     1,
     "SS",
     {"Ann=C", "Bob=1B", "Cal=2B", "Dan=3B", "Eli=SS", "Fay=LF", "Gus=CF", "Hal=RF", "Ivy=DH", "Kim=SS"},
     {"Joe=C", "Lou=2B"}},
    {"999 is still before the game for a substitution",
     "999",
     1,
     1,
     "SS",
     {"Ann=C", "Bob=1B", "Cal=2B", "Dan=3B", "Eli=SS", "Fay=LF", "Gus=CF", "Hal=RF", "Ivy=DH", "Kim=SS"},
     {"Joe=C", "Lou=2B"}},
    {"during a game a bench player takes the batting slot of the player he replaces",
     "1",
     1,
     1,
     "SS",
     {"Ann=C", "Bob=1B", "Cal=2B", "Dan=3B", "Kim=SS", "Fay=LF", "Gus=CF", "Hal=RF", "Ivy=DH"},
     {"Joe=C", "Lou=2B"}},
    {"during a game a bench player replaces the designated hitter",
     "1",
     1,
     2,
     "DH",
     {"Ann=C", "Bob=1B", "Cal=2B", "Dan=3B", "Eli=SS", "Fay=LF", "Gus=CF", "Hal=RF", "Lou=DH"},
     {"Joe=C", "Kim=SS"}},
    {"before a game a bench player on DH is appended when the leadoff man is no DH",
     "0",
     1,
     0,
     "DH",
     {"Ann=C", "Bob=1B", "Cal=2B", "Dan=3B", "Eli=SS", "Fay=LF", "Gus=CF", "Hal=RF", "Ivy=DH", "Joe=DH"},
     {"Kim=SS", "Lou=2B"}},
    {"a lineup shortstop dropped on 2B trades positions, batting order kept",
     "0",
     2,
     4,
     "2B",
     {"Ann=C", "Bob=1B", "Cal=SS", "Dan=3B", "Eli=2B", "Fay=LF", "Gus=CF", "Hal=RF", "Ivy=DH"},
     kVisitorBench},
    {"during a game positions are traded as before one",
     "1",
     2,
     4,
     "2B",
     {"Ann=C", "Bob=1B", "Cal=SS", "Dan=3B", "Eli=2B", "Fay=LF", "Gus=CF", "Hal=RF", "Ivy=DH"},
     kVisitorBench},
    {"a player dropped on his own position changes nothing", "0", 2, 4, "SS", kVisitorOrder, kVisitorBench},
    {"before a game the designated hitter trades positions like anyone",
     "0",
     2,
     8,
     "1B",
     {"Ann=C", "Bob=DH", "Cal=2B", "Dan=3B", "Eli=SS", "Fay=LF", "Gus=CF", "Hal=RF", "Ivy=1B"},
     kVisitorBench},
    {"during a game the designated hitter keeps his place", "1", 2, 8, "1B", kVisitorOrder, kVisitorBench},
    {"with 999 the designated hitter keeps his place too", "999", 2, 8, "1B", kVisitorOrder, kVisitorBench},
    {"during a game a lineup player cannot become the designated hitter", "1", 2, 4, "DH", kVisitorOrder,
     kVisitorBench},
    {"before a game a lineup player dropped on DH trades with the designated hitter",
     "0",
     2,
     4,
     "DH",
     {"Ann=C", "Bob=1B", "Cal=2B", "Dan=3B", "Eli=DH", "Fay=LF", "Gus=CF", "Hal=RF", "Ivy=SS"},
     kVisitorBench},
    {"before a game a lineup player goes to the bench with his position",
     "0",
     2,
     4,
     "Bench",
     {"Ann=C", "Bob=1B", "Cal=2B", "Dan=3B", "Fay=LF", "Gus=CF", "Hal=RF", "Ivy=DH"},
     {"Joe=C", "Kim=SS", "Lou=2B", "Eli=SS"}},
    {"999 still lets a lineup player go to the bench",
     "999",
     2,
     4,
     "Bench",
     {"Ann=C", "Bob=1B", "Cal=2B", "Dan=3B", "Fay=LF", "Gus=CF", "Hal=RF", "Ivy=DH"},
     {"Joe=C", "Kim=SS", "Lou=2B", "Eli=SS"}},
    {"a bench player dropped on the bench changes nothing", "0", 1, 0, "Bench", kVisitorOrder, kVisitorBench},
    {"a drag released where nothing takes it changes nothing", "0", 1, 0, "", kVisitorOrder, kVisitorBench},
    {"a bench player dropped on P changes no lineup", "0", 1, 0, "P", kVisitorOrder, kVisitorBench},
    {"home: a bench catcher joins the end of an order led by its shortstop",
     "0",
     4,
     0,
     "C",
     {"Max=SS", "Ned=C", "Oz=1B", "Pat=2B", "Quin=3B", "Rex=LF", "Sam=CF", "Tom=RF", "Uli=Pi", "Vic=C"},
     {"Wes=DH"}},
    {"home during a game: the catcher in slot two is replaced",
     "1",
     4,
     0,
     "C",
     {"Max=SS", "Vic=C", "Oz=1B", "Pat=2B", "Quin=3B", "Rex=LF", "Sam=CF", "Tom=RF", "Uli=Pi"},
     {"Wes=DH"}},
    {"home: an entry already carrying DH cannot be dropped on DH once the game is being prepared", "999", 4,
     1, "DH", kHomeOrder, kHomeBench},
    {"home: a batting pitcher goes to the bench like anyone",
     "0",
     3,
     8,
     "Bench",
     {"Max=SS", "Ned=C", "Oz=1B", "Pat=2B", "Quin=3B", "Rex=LF", "Sam=CF", "Tom=RF"},
     {"Vic=C", "Wes=DH", "Uli=Pi"}},
};

// Each case resets both sides, sets the state and presses the source item with the drop already
// chosen.
TEST_F(PositionDrops, DropsByStateSourceAndTarget) {
    for (const DropCase& c : kDropCases) {
        SCOPED_TRACE(c.what);
        Reset();
        SetState(c.state);
        Drag(Source(c.source), c.index, Target(c.target));
        // Codes 3 and 4 are the home lists; only the source side's two lists are compared with the
        // case.
        const bool home = c.source == 3 || c.source == 4;
        EXPECT_EQ(Items(home ? store().lb_Team2Players : store().lb_Team1Players), c.lineup);
        EXPECT_EQ(Items(home ? store().lb_Team2Roster : store().lb_Team1Roster), c.bench);
        // The other side is never touched.
        EXPECT_EQ(Items(home ? store().lb_Team1Players : store().lb_Team2Players),
                  home ? kVisitorOrder : kHomeOrder);
        // The streamed text is built only when the expectation fails, that is, when a message
        // exists, so front() has an entry to read.
        EXPECT_TRUE(Messages().empty()) << Messages().front();
    }
}

// During a game, a bench drop from each of the four lists shows the bench rules exactly once.
TEST_F(PositionDrops, DuringAGameTheBenchRuleIsExplainedAndNothingMoves) {
    SetState("1");
    for (int source : {1, 2, 3, 4}) {
        SCOPED_TRACE(source);
        // Cleared per source so that each drop must bring its own single message.
        p.io.dialogs.ClearCalls();
        Drag(Source(source), 0, &store().lbl_Bench);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0], lineups::kBenchRules);
        EXPECT_EQ(p.io.dialogs.LastMessage()->title, "Kelvane Baseball");
    }
    // After all four refused drops, both orders and both benches are as Reset left them.
    EXPECT_EQ(Items(store().lb_Team1Players), kVisitorOrder);
    EXPECT_EQ(Items(store().lb_Team2Roster), kHomeBench);
}

TEST_F(PositionDrops, ARefusedSubstitutionKeepsThePlayerOnHisBench) {
    SetState("1");
    // No visitor holds RF any more, so a substitution there finds nobody to replace.
    Fill(store().lb_Team1Players,
         {"Ann=C", "Bob=1B", "Cal=2B", "Dan=3B", "Eli=SS", "Fay=LF", "Gus=CF", "Ivy=DH"});
    // Kim (index 1) has no RF holder to replace, so he stays on the bench and nobody is added.
    Drag(store().lb_Team1Roster, 1, &store().lbl_RF);
    EXPECT_EQ(Items(store().lb_Team1Roster), kVisitorBench);
    // An order that meets a staff entry refuses too.
    Fill(store().lb_Team1Players, {"Ann=P", "Bob=SS"});
    Drag(store().lb_Team1Roster, 1, &store().lbl_SS);
    EXPECT_EQ(Items(store().lb_Team1Roster), kVisitorBench);
    EXPECT_EQ(Items(store().lb_Team1Players), (Entries{"Ann=P", "Bob=SS"}));
}

TEST_F(PositionDrops, ASwapTakesTheVacatedPositionFromTheDraggedPlayer) {
    SetState("0");
    // A press on the second baseman whose drag ended nowhere leaves "=2B" in the swap fields...
    Drag(store().lb_Team1Players, 2, nullptr);
    ASSERT_EQ(store().tb_SwapExt.Text.get(), "=2B");
    // ...and a home player pressed last would leave his: neither may reach the center fielder.
    Drag(store().lb_Team2Players, 0, nullptr);
    // Eli=SS dropped on CF swaps with Gus=CF: Eli takes CF and Gus gets SS from Eli's own entry,
    // not "=2B" or the home player's position left by the earlier presses.
    Drag(store().lb_Team1Players, 4, &store().lbl_CF);
    EXPECT_EQ(Items(store().lb_Team1Players), (Entries{"Ann=C", "Bob=1B", "Cal=2B", "Dan=3B", "Eli=CF",
                                                       "Fay=LF", "Gus=SS", "Hal=RF", "Ivy=DH"}));
}

TEST_F(PositionDrops, APinchRunnerTakesTheReplacedRunnersBaseOncePerPause) {
    SetState("1");
    program().vars.TeamAtBat = 1;  // the visitors bat: their players are the runners
    shell::Main& m = main();
    // Index 2 is second base and index 3 is first base, matching lbl_2Brunner and lbl_1Brunner.
    Fill(m.lb_BaseRunner, {".", ".", "Eli", "Ann"});
    m.lbl_2Brunner.Caption = "Eli";
    m.lbl_1Brunner.Caption = "Ann";
    Drag(store().lb_Team1Roster, 1, &store().lbl_SS);  // Kim for Eli
    EXPECT_EQ(m.lbl_2Brunner.Caption.get(), "Kim");
    EXPECT_EQ(m.lb_BaseRunner.List(2), "Kim");
    // tb_ChangeRunner "1" marks that a runner was already changed in this pause; the next
    // substitution changes the order but not the runner.
    EXPECT_EQ(store().tb_ChangeRunner.Text.get(), "1");
    Drag(store().lb_Team1Roster, 0, &store().lbl_C);  // Joe for Ann: the order changes, the runner stays
    EXPECT_EQ(store().lb_Team1Players.List(0), "Joe=C");
    EXPECT_EQ(m.lbl_1Brunner.Caption.get(), "Ann");
    EXPECT_EQ(m.lb_BaseRunner.List(3), "Ann");
    // With the visitors in the field nobody runs for them.
    store().tb_ChangeRunner.Text = "0";
    program().vars.TeamAtBat = 2;
    m.lbl_1Brunner.Caption = "Bob";
    // With TeamAtBat 2 the visitors field, so Lou replacing Bob leaves the first base runner as it
    // was.
    Drag(store().lb_Team1Roster, 0, &store().lbl_1B);  // Lou for Bob
    EXPECT_EQ(m.lbl_1Brunner.Caption.get(), "Bob");
}

TEST_F(PositionDrops, EmptyTextAndStaffDragsAreHandled) {
    SetState("0");
    // An empty list carries an empty text, which has no position: the drop reports it.
    Fill(store().lb_Team1Roster, {});
    // Index -1 on an empty list carries empty text, which has no "=" position; the drop is
    // reported as 008F-007 and the order is left alone.
    Drag(store().lb_Team1Roster, -1, &store().lbl_C);
    ASSERT_TRUE(LastReport().has_value());
    EXPECT_EQ(LastReport()->code, "008F-007");
    EXPECT_EQ(Items(store().lb_Team1Players), kVisitorOrder);
    // A staff list pressed last leaves no player list to act on: only the working fields move.
    DragStaff(store().lb_VisPitchers, 0, &store().lbl_SS);
    EXPECT_EQ(Items(store().lb_Team1Players), kVisitorOrder);
    EXPECT_EQ(store().tb_dropped.Text.get(), lineups::NamePart(store().lb_VisPitchers.List(0)));
}

TEST_F(PositionDrops, RemoveDuplicatesKeepsFirstPlacesWhateverTheCase) {
    struct Case {
        Entries in;
        Entries out;
    };
    // The comparison ignores case and keeps the first occurrence: "a=c" then "A=C" keeps "a=c". A
    // single entry or an empty list comes back unchanged.
    const Case cases[] = {
        {{"A=C", "B=1B", "A=C"}, {"A=C", "B=1B"}},
        {{"a=c", "A=C", "B=1B"}, {"a=c", "B=1B"}},
        {{"A=C"}, {"A=C"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        Fill(store().lb_Team1Roster, c.in);
        lineups().RemoveDuplicates(store().lb_Team1Roster);
        EXPECT_EQ(Items(store().lb_Team1Roster), c.out);
    }
}

TEST_F(PositionDrops, BenchUpkeepRemovesEmptyItemsEveryTick) {
    // Only truly empty entries are removed; the home bench's two-space entry is not treated as
    // empty and stays.
    Fill(store().lb_Team1Roster, {"Joe=C", "", "Kim=SS", ""});
    Fill(store().lb_Team2Roster, {"  ", "Vic=C"});
    // The clock advance lets the bench upkeep run without any user action.
    p.io.clock.Advance(100);
    EXPECT_EQ(Items(store().lb_Team1Roster), (Entries{"Joe=C", "Kim=SS"}));
    EXPECT_EQ(Items(store().lb_Team2Roster), (Entries{"  ", "Vic=C"}));
}

}  // namespace
}  // namespace lineups_test

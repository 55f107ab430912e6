// "X": the lineup check's refusals, word for word, and the start of play it gives.
#include <gtest/gtest.h>

#include "LineupsFixture.h"
#include "lineups/Tables.h"
#include "stats/StatsForm.h"

namespace lineups_test {
namespace {

using Entries = std::vector<std::string>;

// Each entry is the prefix, its index and "=C", so every entry holds the same position; for
// example Order(3, "V") gives V0=C, V1=C and V2=C.
Entries Order(int n, const std::string& prefix) {
    Entries items;
    for (int i = 0; i < n; ++i) items.push_back(prefix + std::to_string(i) + "=C");
    return items;
}

class LineupCheck : public LineupsTest {
  protected:
    void SetUp() override {
        LineupsTest::SetUp();
        main().Enabled = false;  // opened from the menu: the game screen waits
        // Calls made while the fixture loaded the teams are dropped, so each test sees only the
        // dialogs its own close produces.
        p.io.dialogs.ClearCalls();
    }
    // An empty caption is how a side shows it has no pitcher; the check reads these two labels.
    void SetPitchers(const std::string& visitor, const std::string& home) {
        store().lbl_VisPitcher.Caption = visitor;
        store().lbl_HomePitcher.Caption = home;
    }
    // True only when all eight play panels are visible at once; one hidden panel makes it false.
    bool PlayPanelsShown() {
        shell::Main& m = main();
        return m.fra_RangeData[0].Visible && m.fra_RangeData[1].Visible && m.pbx_Controls.Visible &&
               m.Frame4.Visible && m.lb_ResultsTicker.Visible && m.Picture3.Visible && m.Picture4.Visible &&
               m.Frame8.Visible;
    }
};

TEST_F(LineupCheck, RefusalsShowOneExactMessageAndKeepEverything) {
    struct Case {
        const char* what;
        int visitors;
        int home;
        bool pitchers;
        std::string_view message;
        bool visitorBenchCleared;
        bool homeBenchCleared;
    };
    // The first failing check decides the message: 8 visitors beside 10 home still names only the
    // visitors, and 10 visitors with no home pitcher gives the visitor message, so counts come
    // before pitchers. Each lineup refusal clears the selection of that side's bench.
    const Case cases[] = {
        {"visitors short, home long: the visitor message only", 8, 10, true, lineups::kVisitorLineupShort,
         true, false},
        {"visitors long", 10, 9, false, lineups::kVisitorLineupShort, true, false},
        {"home short: the second sentence alone", 9, 8, true, lineups::kHomeLineupShort, false, true},
        {"no home pitcher: one message", 9, 9, false, lineups::kTwoPitchers, false, false},
    };
    // The texts are pinned word for word, spelling and the blank line of two CR LF pairs included.
    EXPECT_EQ(
        lineups::kVisitorLineupShort,
        "Visitor lineup does not have 9 players.\r\n\r\nRemove any duplicate positon player(s) to bench, "
        "and/or add missing position player(s)");
    EXPECT_EQ(lineups::kTwoPitchers, "You must select 2 pitchers.");
    teams::PlayerDataForm& s = store();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared per case so the one-message assertion counts only this close.
        p.io.dialogs.ClearCalls();
        Fill(s.lb_Team1Players, Order(c.visitors, "V"));
        Fill(s.lb_Team2Players, Order(c.home, "H"));
        Fill(s.lb_Team1Roster, {"Vb=C"});
        Fill(s.lb_Team2Roster, {"Hb=C"});
        // Both benches start with a selection, so a cleared ListIndex of -1 shows which side the
        // refusal reset.
        s.lb_Team1Roster.ListIndex = 0;
        s.lb_Team2Roster.ListIndex = 0;
        SetPitchers("Vp", c.pitchers ? "Hp" : "");
        s.lbl_exit.Click();
        // ASSERT stops the case before Messages()[0] is read when no message came.
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0], c.message);
        EXPECT_EQ(p.io.dialogs.LastMessage()->title, "Kelvane Baseball");
        EXPECT_EQ(p.io.dialogs.LastMessage()->icon, platform::MsgBoxIcon::Exclamation);
        // A refusal keeps the rosters window up and the game screen locked.
        EXPECT_TRUE(s.Visible.get());
        EXPECT_FALSE(main().Enabled.get());
        EXPECT_EQ(s.lb_Team1Roster.ListIndex.get(), c.visitorBenchCleared ? -1 : 0);
        EXPECT_EQ(s.lb_Team2Roster.ListIndex.get(), c.homeBenchCleared ? -1 : 0);
        EXPECT_EQ(Items(s.lb_Team1Players), Order(c.visitors, "V"));
        EXPECT_FALSE(PlayPanelsShown());
    }
}

TEST_F(LineupCheck, AMissingPitcherDuringAGameOpensOnlyTheFieldingStaff) {
    teams::PlayerDataForm& s = store();
    Fill(s.lb_Team1Players, Order(9, "V"));
    Fill(s.lb_Team2Players, Order(9, "H"));
    SetPitchers("", "Hp");
    // State "1" is a game under way; with TeamAtBat 2 the visitors are in the field and lack their
    // pitcher.
    SetState("1");
    program().vars.TeamAtBat = 2;
    s.lbl_exit.Click();
    EXPECT_TRUE(s.lb_VisPitchers.Enabled.get());
    EXPECT_FALSE(s.lb_HomePitchers.Enabled.get());
}

TEST_F(LineupCheck, AcceptanceStartsPlayOnlyBeforeTheGameIsUnderWay) {
    // States "0" and "999" count as before play and show the panels; "1" does not.
    for (const char* state : {"0", "999", "1"}) {
        SCOPED_TRACE(state);
        teams::PlayerDataForm& s = store();
        shell::Main& m = main();
        // The panels are hidden first so that showing them can be seen.
        for (forms::Control* panel : std::initializer_list<forms::Control*>{
                 &m.fra_RangeData[0], &m.fra_RangeData[1], &m.pbx_Controls, &m.Frame4, &m.lb_ResultsTicker,
                 &m.Picture3, &m.Picture4, &m.Frame8})
            panel->Visible = false;
        // The window is shown and the game screen locked again each round, since the previous
        // acceptance hid one and unlocked the other.
        s.Show();
        m.Enabled = false;
        p.io.dialogs.ClearCalls();
        // Nine entries with a repeated position pass: only the count is checked.
        Fill(s.lb_Team1Players, Order(9, "V"));
        Fill(s.lb_Team2Players, Order(9, "H"));
        SetPitchers("Vp", "Hp");
        SetState(state);
        s.lbl_exit.Click();
        EXPECT_TRUE(Messages().empty());
        EXPECT_FALSE(s.Visible.get());
        EXPECT_TRUE(main().Enabled.get());
        EXPECT_TRUE(program().forms.Get<options::OptionsForm>().Check1.Enabled.get());
        EXPECT_EQ(PlayPanelsShown(), std::string(state) != "1");
        // The statistics window is parked out of sight while play goes on.
        EXPECT_EQ(program().forms.Get<stats::StatsForm>().Left.get(), 55000);
    }
}

TEST_F(LineupCheck, TheBaseTrackerFollowsItsOptionOnEveryClose) {
    options::OptionsForm& panel = program().forms.Get<options::OptionsForm>();
    panel.Check5.Value = forms::vbUnchecked;
    main().Picture1.Visible = false;
    store().lbl_exit.Click();  // refused: the sample lineups hold nine, but no pitcher is set
    EXPECT_FALSE(main().Picture1.Visible.get());
    panel.Check5.Value = forms::vbChecked;
    // This close is refused as well, so Picture1 follows Check5 even when the check refuses.
    store().lbl_exit.Click();
    EXPECT_TRUE(main().Picture1.Visible.get());
    EXPECT_TRUE(store().Visible.get());
}

TEST_F(LineupCheck, AnErrorInTheCheckNeverLeavesTheGameScreenLocked) {
    teams::PlayerDataForm& s = store();
    Fill(s.lb_Team1Players, Order(9, "V"));
    Fill(s.lb_Team2Players, Order(9, "H"));
    SetPitchers("Vp", "Hp");
    SetState("not a number");  // the state is read strictly
    // Whatever the error, the user is left with a usable window: the game screen unlocked or the
    // rosters window still shown.
    s.lbl_exit.Click();
    ASSERT_TRUE(LastReport().has_value());
    EXPECT_EQ(LastReport()->code, "008F-037");
    EXPECT_TRUE(main().Enabled.get() || s.Visible.get());
}

}  // namespace
}  // namespace lineups_test

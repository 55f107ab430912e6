// Finding players by exact name: the rosters window's lookups and the game screen's two ways in.
#include "Program.h"
#include "TeamsFixture.h"
#include "state/Vars.h"
#include "stats/StatsForm.h"
#include "teams/Teams.h"

namespace teams_test {
namespace {

class RosterLookupsTest : public FixtureTeamsTest {
  protected:
    void Fill(FixtureDatabase& f) override {
        FixtureTeamsTest::Fill(f);
        // A pitcher who also bats, and a fielder who pitched.
        f.AddBatter("Alpha", {"Alpha_P1", "P", "30"});
        f.AddPitcher("Alpha", {"Alpha_RF", "RF", "5"});
    }
    void SetUp() override {
        FixtureTeamsTest::SetUp();
        LoadTeams("Alpha", "Bravo");
        p.io.dialogs.ClearCalls();
    }
    void Key(const std::string& name) { main().tb_FindSelection.Text = name; }
    // The row a grid shows as selected: the whole row from the fixed column on, scrolled up.
    static bool RowSelected(const forms::FlexGrid& grid, int r) {
        return grid.GetRow() == r && grid.GetRowSel() == r && grid.GetCol() == 1 && grid.GetColSel() == 21 &&
               grid.GetTopRow() == r;
    }
    void ResetSelections() {
        for (forms::FlexGrid* g : Grids()) {
            g->Row = 1;
            g->Col = 2;
            g->HighLight = forms::flexHighlightAlways;
        }
    }
    std::vector<forms::FlexGrid*> Grids() {
        return {&store().MSHFlexGrid1, &store().MSHFlexGrid2, &store().MSHFlexGrid3, &store().MSHFlexGrid4};
    }
    std::vector<int> HighLights() {
        std::vector<int> modes;
        for (forms::FlexGrid* g : Grids()) modes.push_back(g->HighLight);
        return modes;
    }
};

TEST_F(RosterLookupsTest, LineupLookupsMatchTheWholeNameExactly) {
    forms::FlexGrid& grid = store().MSHFlexGrid3;
    // Two rows with one name: the first wins. A batting row coded "P" is never a lineup player.
    grid.SetTextMatrix(6, 1, "Twin");
    grid.SetTextMatrix(8, 1, "Twin");
    grid.SetTextMatrix(4, 3, "P");
    grid.SetRowHeight(7, 0);
    struct Case {
        const char* key;
        int row;  // 0: nothing changes
    };
    const Case cases[] = {
        {"Alpha_2", 2},   {"alpha_2", 0}, {"Alpha_2 ", 0},
        {"Twin", 6},      {"Alpha_4", 0}, {"Alpha_7", 7},  // hidden rows are found
        {"Player", 0},                                     // never the header row
        {"Alpha_P1", 12},                                  // a pitcher who bats, coded "Pi"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ResetSelections();
        Key(c.key);
        program().teams.Return_VisitorLineupData();
        if (c.row == 0) {
            EXPECT_EQ(grid.GetCol(), 2);
            EXPECT_EQ(HighLights(), (std::vector<int>{1, 1, 1, 1}));
        } else {
            EXPECT_TRUE(RowSelected(grid, c.row));
            EXPECT_TRUE(grid.HasFocus());
            EXPECT_EQ(HighLights(), (std::vector<int>{2, 2, 1, 2}));
        }
    }
    EXPECT_FALSE(LastReport().has_value());
}

TEST_F(RosterLookupsTest, EachLookupSearchesItsGridUnderItsCondition) {
    struct Case {
        const char* name;
        void (teams::Teams::*lookup)();
        const char* key;
        int grid;  // 1..4
        int row;
        std::vector<int> highlights;
    };
    const Case cases[] = {
        {"home bench", &teams::Teams::Return_HomeRosterData, "Bravo_11", 4, 11, {2, 2, 2, 1}},
        {"visitor staff", &teams::Teams::Return_VisitorPitcherData, "Alpha_P2", 1, 2, {1, 2, 1, 1}},
        {"home staff", &teams::Teams::Return_HomePitcherData, "Bravo_P4", 2, 4, {2, 1, 1, 1}},
        {"staff: a fielder who pitched is no pitcher",
         &teams::Teams::Return_VisitorPitcherData,
         "Alpha_RF",
         1,
         0,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetSelections();
        Key(c.key);
        (program().teams.*c.lookup)();
        forms::FlexGrid& grid = *Grids()[static_cast<std::size_t>(c.grid - 1)];
        if (c.row == 0) {
            EXPECT_EQ(grid.GetCol(), 2);
        } else {
            EXPECT_TRUE(RowSelected(grid, c.row));
            EXPECT_EQ(HighLights(), c.highlights);
        }
    }

    // With the rosters window hidden the lineup and bench lookups do nothing.
    store().Hide();
    ResetSelections();
    Key("Bravo_2");
    program().teams.Return_HomeLineupData();
    EXPECT_EQ(store().MSHFlexGrid4.GetCol(), 2);
    EXPECT_FALSE(LastReport().has_value());
}

TEST_F(RosterLookupsTest, CurrentPitcherLookupsNeedACurrentPitcherAndOpenTheWindow) {
    store().Hide();
    Key("Alpha_P1");
    program().teams.Return_CurrentVisPitcher();
    EXPECT_FALSE(store().Visible.get());  // no current pitcher yet

    store().lbl_VisPitcher.Caption = "Alpha_P3";
    Key("Nobody");
    program().teams.Return_CurrentVisPitcher();
    EXPECT_FALSE(store().Visible.get());  // not found: a hidden window stays hidden

    Key("Alpha_P1");  // the key is searched, not the label's name
    program().teams.Return_CurrentVisPitcher();
    EXPECT_TRUE(store().Visible.get());
    EXPECT_TRUE(RowSelected(store().MSHFlexGrid1, 1));
    EXPECT_EQ(store().MSHFlexGrid3.HighLight.get(), 2);
    EXPECT_FALSE(LastReport().has_value());
}

class PositionPlayerDataTest : public RosterLookupsTest {
  protected:
    void SetUp() override {
        RosterLookupsTest::SetUp();
        store().Hide();
        main().lbl_Command3.Enabled = true;
        main().Enabled = true;
    }
};

TEST_F(PositionPlayerDataTest, TheFieldingTeamsPitchingGridComesFirst) {
    // The home team bats: the visitors field. "Alpha_P1" pitches and bats for them.
    program().vars.TeamAtBat = 2;
    Key("Alpha_P1");
    program().teams.PositionPlayerData();
    EXPECT_TRUE(store().Visible.get());
    EXPECT_EQ(store().SSTab2.Tab.get(), 1);
    EXPECT_TRUE(RowSelected(store().MSHFlexGrid1, 1));
    EXPECT_EQ(HighLights(), (std::vector<int>{1, 2, 2, 2}));
    EXPECT_FALSE(main().Enabled.get());  // until the window's own close accepts the lineups
    EXPECT_TRUE(store().lb_VisPitchers.Enabled.get());
    EXPECT_FALSE(store().lb_HomePitchers.Enabled.get());
}

TEST_F(PositionPlayerDataTest, AFielderFoundOnlyInTheBattingGrid) {
    program().vars.TeamAtBat = 1;
    ResetSelections();
    Key("Bravo_3");
    program().teams.PositionPlayerData();
    EXPECT_EQ(store().SSTab1.Tab.get(), 0);
    EXPECT_TRUE(RowSelected(store().MSHFlexGrid4, 3));
    EXPECT_EQ(HighLights(), (std::vector<int>{1, 1, 2, 1}));  // the other batting grid only
    EXPECT_FALSE(store().lb_VisPitchers.Enabled.get());
}

TEST_F(PositionPlayerDataTest, NoMatchLeavesTheGameScreenUsable) {
    program().vars.TeamAtBat = 1;
    Key("Alpha_2");  // a batter of the team at bat, not a fielder
    program().teams.PositionPlayerData();
    EXPECT_FALSE(store().Visible.get());
    EXPECT_TRUE(main().Enabled.get());

    // Between plays only: with "Next Up..." disabled nothing happens.
    main().lbl_Command3.Enabled = false;
    Key("Bravo_3");
    program().teams.PositionPlayerData();
    EXPECT_FALSE(store().Visible.get());
    EXPECT_TRUE(main().Enabled.get());
    EXPECT_FALSE(LastReport().has_value());
}

// The rosters window closed to input (as after the game) cannot answer the click: nothing happens
// and nothing is said.
TEST_F(PositionPlayerDataTest, AWindowClosedToInputLeavesTheClickUnanswered) {
    program().vars.TeamAtBat = 1;
    store().Enabled = false;
    Key("Bravo_3");
    program().teams.PositionPlayerData();
    EXPECT_FALSE(LastReport().has_value());
    EXPECT_TRUE(main().Enabled.get());
    EXPECT_FALSE(store().Visible.get());
    EXPECT_LT(program().forms.Get<stats::StatsForm>().Left.get(), 55000.0f);  // never parked
}

// A grid that cannot take the focus in a window that can: the failure is reported, and the game
// screen is not left disabled behind the window, which "X" closes as ever.
TEST_F(PositionPlayerDataTest, AGridThatCannotTakeTheFocusLeavesTheGameScreenUsable) {
    program().vars.TeamAtBat = 1;
    store().MSHFlexGrid4.Enabled = false;
    Key("Bravo_3");
    program().teams.PositionPlayerData();
    ASSERT_TRUE(LastReport().has_value());
    EXPECT_EQ(LastReport()->code, "001F-033");
    EXPECT_EQ(LastReport()->number, 5);
    EXPECT_TRUE(main().Enabled.get());
    EXPECT_TRUE(store().Visible.get());
    EXPECT_TRUE(store().Enabled.get());
    EXPECT_LT(program().forms.Get<stats::StatsForm>().Left.get(), 55000.0f);  // back over the game
}

class NowBattingTest : public PositionPlayerDataTest {
  protected:
    void SetUp() override {
        PositionPlayerDataTest::SetUp();
        forms::ListBox& list = main().lb_NowBatting;
        list.Enabled = true;
        for (int i = 0; i < store().lb_Team1Players.ListCount(); ++i)
            list.AddItem(store().lb_Team1Players.List(i));
        program().vars.TeamAtBat = 1;
        ctrls().tb_GameInProgress.Text = "1";
        store().lb_Team1Players.ListIndex = 0;
    }
    void Press(int item) {
        main().lb_NowBatting.ListIndex = item;
        main().lb_NowBatting.MouseDown(forms::vbLeftButton, 0, 0, 0);
    }
};

TEST_F(NowBattingTest, APressFindsTheBatterByCuttingHisPositionCode) {
    // "Alpha_1=C" needs the two-character cut, "Alpha_2=1B" the three-character one.
    for (int item : {0, 1}) {
        store().Hide();
        Press(item);
        const int row = item + 1;
        EXPECT_EQ(main().tb_FindSelection.Text.get(), "Alpha_" + std::to_string(row));
        EXPECT_TRUE(RowSelected(store().MSHFlexGrid3, row));
        EXPECT_TRUE(store().Visible.get());
    }
    EXPECT_EQ(store().SSTab2.Tab.get(), 0);
    EXPECT_EQ(HighLights(), (std::vector<int>{2, 2, 1, 2}));
    EXPECT_FALSE(store().lbl_SetPitcher.Enabled.get());
    EXPECT_EQ(store().lb_Team1Players.ListIndex.get(), -1);
    // The game is under way: only the fielding side's staff list takes input.
    EXPECT_FALSE(store().lb_VisPitchers.Enabled.get());
    EXPECT_TRUE(store().lb_HomePitchers.Enabled.get());
    EXPECT_FALSE(LastReport().has_value());
}

TEST_F(NowBattingTest, ThePhotoFollowsWhenThereIsOne) {
    const std::filesystem::path photos = p.folder.Path() / "photos";
    std::filesystem::create_directories(photos);
    std::filesystem::copy_file(p.folder.Path() / "NoPhoto.jpg", photos / "Alpha_1.jpg");
    program().forms.Get<options::OptionsForm>().lbl_PhotoPath.Caption = photos.string() + "/";

    Press(0);
    EXPECT_EQ(store().Image1.Picture.get(), (photos / "Alpha_1.jpg").string());
    Press(1);  // no photo: the last one stays, the row is still found
    EXPECT_EQ(store().Image1.Picture.get(), (photos / "Alpha_1.jpg").string());
    EXPECT_TRUE(RowSelected(store().MSHFlexGrid3, 2));
}

}  // namespace
}  // namespace teams_test

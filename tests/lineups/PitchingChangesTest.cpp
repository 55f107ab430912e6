// The pitcher drop on "P", the staff lists, and the bookkeeping of a pitching change.
#include <gtest/gtest.h>

#include "LineupsFixture.h"
#include "atbat/Tables.h"
#include "state/Colours.h"
#include "state/Main_ctrls.h"
#include "stats/StatsForm.h"

namespace lineups_test {
namespace {

using Entries = std::vector<std::string>;

class PitchingChanges : public LineupsTest {
  protected:
    // Both starters, as a user sets them before the first plate appearance.
    void SetStarters() {
        DragStaff(store().lb_VisPitchers, 0, &store().lbl_P);
        DragStaff(store().lb_HomePitchers, 0, &store().lbl_P);
    }
    // The row whose name is `name` in a pitching grid.
    static int RowOf(const forms::FlexGrid& grid, const std::string& name) {
        for (int r = 1; r < grid.GetRows(); ++r) {
            if (grid.TextMatrix(r, 1) == name) return r;
        }
        return -1;
    }
};

TEST_F(PitchingChanges, StartersBeforeAGameSetThePitchersAndTheHomeCard) {
    teams::PlayerDataForm& s = store();
    shell::Main& m = main();
    SetState("0");
    const std::string visitor = lineups::NamePart(s.lb_VisPitchers.List(0));
    const std::string home = lineups::NamePart(s.lb_HomePitchers.List(0));
    const int staffSize = s.lb_VisPitchers.ListCount();

    DragStaff(s.lb_VisPitchers, 0, &s.lbl_P);
    EXPECT_EQ(s.lbl_VisPitcher.Caption.get(), visitor);
    EXPECT_EQ(s.tb_pitcher1.Text.get(), std::to_string(RowOf(s.MSHFlexGrid1, visitor)));
    EXPECT_EQ(s.lb_VisPitchers.ListCount(), staffSize - 1);
    EXPECT_EQ(s.tb_VisStarter.Text.get(), "1");
    EXPECT_EQ(ctrls().tb_VisFatigueCounter.Text.get(), "1");
    // The home side is in the field and has nobody yet: its card stays empty.
    EXPECT_EQ(m.Text2[0].Text.get(), "");

    const atbat::RangeCell walk = atbat::CellOf(atbat::Range::Walk);
    forms::FlexGrid& pitcherCard = m.MSFlexGrid1[1];
    const std::string walkHighBefore = pitcherCard.TextMatrix(walk.row, walk.lowCol + 1);

    // The home list's press clears the visitor selection; the drop still belongs to home.
    s.lb_VisPitchers.ListIndex = 0;
    DragStaff(s.lb_HomePitchers, 0, &s.lbl_P);
    EXPECT_EQ(s.lbl_HomePitcher.Caption.get(), home);
    EXPECT_EQ(s.tb_HomeStarter.Text.get(), "1");
    EXPECT_EQ(m.lbl_Pitch.Caption.get(), home);
    EXPECT_EQ(m.fra_RangeData[1].Caption.get(), home);
    EXPECT_EQ(m.Text2[0].Text.get(), home);
    EXPECT_EQ(m.lbl_PitcherFatigue.Caption.get(), "1.000");
    // The new pitcher's card is built from his data card at once.
    EXPECT_NE(pitcherCard.TextMatrix(walk.row, walk.lowCol + 1), walkHighBefore);
    EXPECT_EQ(ctrls().tb_FieldPosition[0].Text.get(),
              s.MSHFlexGrid2.TextMatrix(RowOf(s.MSHFlexGrid2, home), 20));
    EXPECT_TRUE(m.pbx_Controls.Enabled.get());
    EXPECT_EQ(s.tb_Initialize.Text.get(), "1");
    // Neither starter's drop found a card to close the books on.
    EXPECT_EQ(m.lb_IP_Home_ALL.ListCount(), 0);
    EXPECT_EQ(m.lb_IP_Visitor_ALL.ListCount(), 0);
    // No row is marked before a game.
    EXPECT_FALSE(s.MSHFlexGrid1.CellFontBold.get());
}

TEST_F(PitchingChanges, RefusedDropsTouchNothing) {
    teams::PlayerDataForm& s = store();
    shell::Main& m = main();
    SetState("1");
    SetStarters();
    const std::string current = s.lbl_HomePitcher.Caption;
    const Entries staff = Items(s.lb_HomePitchers);
    const Entries entryMarks = Items(m.lb_IP_Home);
    // A second drop for a side before the next plate appearance.
    DragStaff(s.lb_HomePitchers, 0, &s.lbl_P);
    // A bench player on "P", with the starter flags cleared as "Next Up..." would.
    s.tb_HomeStarter.Text = "0";
    s.tb_VisStarter.Text = "0";
    Drag(s.lb_Team2Roster, 0, &s.lbl_P);
    EXPECT_EQ(s.lbl_HomePitcher.Caption.get(), current);
    EXPECT_EQ(Items(s.lb_HomePitchers), staff);
    EXPECT_EQ(Items(m.lb_IP_Home), entryMarks);
    EXPECT_EQ(m.lb_IP_Home_ALL.ListCount(), 0);
    EXPECT_EQ(s.tb_HomeStarter.Text.get(), "0");
    EXPECT_FALSE(LastReport().has_value());
}

TEST_F(PitchingChanges, AChangeDuringAGameMarksTheReplacedRowAndRefreshesTheFatigue) {
    teams::PlayerDataForm& s = store();
    SetState("0");
    SetStarters();
    SetState("1");
    s.tb_HomeStarter.Text = "0";
    s.tb_VisStarter.Text = "0";
    ctrls().tb_HomeFatigueCounter.Text = "5";
    const int replaced = static_cast<int>(basic::Val(s.tb_pitcher2.Text));
    DragStaff(s.lb_HomePitchers, 0, &s.lbl_P);
    s.MSHFlexGrid2.Row = replaced;
    for (int c : {1, 20}) {
        s.MSHFlexGrid2.Col = c;
        EXPECT_EQ(s.MSHFlexGrid2.CellForeColor.get(), 255);
        EXPECT_TRUE(s.MSHFlexGrid2.CellFontBold.get());
    }
    EXPECT_EQ(ctrls().tb_HomeFatigueCounter.Text.get(), "1");
    EXPECT_NE(s.tb_pitcher2.Text.get(), std::to_string(replaced));
}

TEST_F(PitchingChanges, TheFirstPlateBeingPreparedOpensNextUp) {
    shell::Main& m = main();
    SetState("999");
    m.lbl_Command3.Enabled = false;
    DragStaff(store().lb_VisPitchers, 0, &store().lbl_P);
    EXPECT_TRUE(m.lbl_Command3.Enabled.get());
    EXPECT_TRUE(m.pbx_Controls.Enabled.get());
}

TEST_F(PitchingChanges, InningsBookkeepingCountsThirds) {
    struct Case {
        const char* what;
        int atBat;
        const char* entered;
        const char* inning;
        const char* outs;
        const char* newMark;
        const char* innings;
    };
    const Case cases[] = {
        {"a starter replaced with one out in the fourth", 1, ".00", "4", "1", "3.33", "3.33"},
        {"at the start of the seventh", 1, "3.33", "7", "0", "6.00", "2.67"},
        {"one out apart: a third, not 0.34", 1, "3.33", "4", "2", "3.67", "0.33"},
        {"into a whole inning", 1, "4.67", "6", "0", "5.00", "0.33"},
        {"thirds on both ends", 2, "2.67", "6", "1", "5.33", "2.67"},
        {"two outs of the first", 2, ".00", "1", "2", ".67", "0.67"},
        {"before anybody is out", 1, ".00", "1", "0", ".00", "0"},
    };
    shell::Main& m = main();
    // In the first half inning the leaving pitcher is the one on the pitcher card.
    program().forms.Get<Main_ctrls>().tb_InningInProgress.Text = "1";
    stats::StatsForm& statistics = program().forms.Get<stats::StatsForm>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool home = c.atBat == 1;
        statistics.grd_HomeStats.Rows = 1;
        statistics.grd_VisStats.Rows = 1;
        Fill(m.lb_IP_Home, {".00"});
        Fill(m.lb_IP_Visitor, {".00"});
        Fill(m.lb_IP_Home_ALL, {});
        Fill(m.lb_IP_Visitor_ALL, {});
        Fill(home ? m.lb_IP_Home : m.lb_IP_Visitor, {c.entered});
        m.Text2[0].Text = "Outgoing";
        program().vars.TeamAtBat = static_cast<std::int16_t>(c.atBat);
        // The change books the innings elapsed as the inning and outs boxes stand at the drop.
        m.tb_INN.Text = c.inning;
        m.tb_OUTS.Text = c.outs;
        lineups().Do_PlayerDataForm_Stuff();
        EXPECT_EQ(Items(home ? m.lb_IP_Home : m.lb_IP_Visitor), Entries{c.newMark});
        EXPECT_EQ((home ? m.tb_InningsPitched_Home : m.tb_InningsPitched_Visitor).Text.get(), c.innings);
        EXPECT_EQ(Items(home ? m.lb_IP_Home_ALL : m.lb_IP_Visitor_ALL), Entries{c.innings});
        // The statistics window credits the innings to the leaving pitcher.
        const forms::FlexGrid& fielding = home ? statistics.grd_HomeStats : statistics.grd_VisStats;
        ASSERT_EQ(fielding.Rows, 2);
        EXPECT_EQ(fielding.TextMatrix(1, 11), "Outgoing");
        EXPECT_EQ(fielding.TextMatrix(1, 17), c.innings);
        // The side at bat keeps its books.
        EXPECT_EQ(Items(home ? m.lb_IP_Visitor : m.lb_IP_Home), Entries{".00"});
        EXPECT_EQ((home ? m.lb_IP_Visitor_ALL : m.lb_IP_Home_ALL).ListCount(), 0);
    }
    // Without a pitcher card there are no books to close.
    Fill(m.lb_IP_Home_ALL, {});
    m.Text2[0].Text = "";
    lineups().Do_PlayerDataForm_Stuff();
    EXPECT_EQ(m.lb_IP_Home_ALL.ListCount(), 0);
}

TEST_F(PitchingChanges, AChangeWhileTheLastGrounderStillRollsBooksTheOutItsArrivalCounts) {
    // A grounder misplayed with none out: its play has ended and given the rosters window back, and
    // the count stands at -1 until the ball reaches the fielder and counts the out it took back.
    shell::Main& m = main();
    program().vars.TeamAtBat = 2;
    m.tb_INN.Text = "1";
    m.tb_OUTS.Text = "-1";
    Fill(m.lb_IP_Visitor, {".00"});
    m.Text2[0].Text = "Outgoing";
    m.lbl_BatterStats.BackColor = CardUsedColour;
    program().vars.FielderNumber = 4;
    m.Ob.Move(m.lbl_Pitch.Left.get(), m.lbl_Pitch.Top.get(), 60, 60);
    m.Timer2.Enabled = true;
    lineups().Do_PlayerDataForm_Stuff();
    // The ball has got there first: the leaving pitcher's innings are those the play left.
    EXPECT_FALSE(m.Timer2.Enabled.get());
    EXPECT_EQ(m.tb_OUTS.Text.get(), "0");
    EXPECT_EQ(Items(m.lb_IP_Visitor), Entries{".00"});
    EXPECT_EQ(m.tb_InningsPitched_Visitor.Text.get(), "0");
}

TEST_F(PitchingChanges, TheControlPanelFollowsBothPitcherRows) {
    struct Case {
        const char* visitorRow;
        const char* homeRow;
        bool before;
        bool after;
    };
    const Case cases[] = {
        {"0", "0", true, false}, {"4", "0", true, true}, {"4", "0", false, false}, {"4", "7", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.visitorRow) + "/" + c.homeRow);
        main().pbx_Controls.Enabled = c.before;
        store().tb_pitcher1.Text = c.visitorRow;
        store().tb_pitcher2.Text = c.homeRow;
        lineups().Do_PlayerDataForm_Stuff();
        EXPECT_EQ(main().pbx_Controls.Enabled.get(), c.after);
    }
}

TEST_F(PitchingChanges, TheFieldingPitchersLastMatchingRowGivesHisFieldingPercentage) {
    teams::PlayerDataForm& s = store();
    s.MSHFlexGrid2.SetTextMatrix(1, 1, "Dup");
    s.MSHFlexGrid2.SetTextMatrix(1, 20, ".900");
    s.MSHFlexGrid2.SetTextMatrix(2, 1, "Dup");
    s.MSHFlexGrid2.SetTextMatrix(2, 20, ".950");
    s.lbl_HomePitcher.Caption = "Dup";
    program().vars.TeamAtBat = 1;
    lineups().Do_PlayerDataForm_Stuff();
    EXPECT_EQ(main().lbl_Pitch.Caption.get(), "Dup");
    EXPECT_EQ(ctrls().tb_FieldPosition[0].Text.get(), ".950");
}

TEST_F(PitchingChanges, TheCurrentPitcherLabelsRememberTheReplacedPitcherAndShowTheStaff) {
    teams::PlayerDataForm& s = store();
    s.tb_HomePreviousPitcher.Text = "someone";
    s.lb_Team1Players.ListIndex = 0;
    s.lb_HomePitchers.ListIndex = 0;
    s.lbl_HomePitcher.Click();
    EXPECT_EQ(s.tb_HomePreviousPitcher.Text.get(), "");
    EXPECT_EQ(main().tb_FindSelection.Text.get(), "");
    for (forms::ListBox* list : {&s.lb_Team1Players, &s.lb_Team2Players, &s.lb_Team1Roster, &s.lb_Team2Roster,
                                 &s.lb_VisPitchers, &s.lb_HomePitchers})
        EXPECT_EQ(list->ListIndex.get(), -1);
    EXPECT_EQ(s.SSTab1.Tab.get(), 1);

    s.lbl_VisPitcher.Caption = "Vis Starter";
    s.lbl_VisPitcher.DeliverMouseDown(forms::vbRightButton, 0, 0, 0);
    EXPECT_EQ(s.tb_VisPreviousPitcher.Text.get(), "Vis Starter");
    EXPECT_EQ(main().tb_FindSelection.Text.get(), "Vis Starter");
    EXPECT_EQ(s.SSTab2.Tab.get(), 1);
}

}  // namespace
}  // namespace lineups_test

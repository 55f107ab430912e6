// The player pop-up card: the text of a cell, the two layouts, which row of which table a fill
// takes and what that does to the table, and the team's colours.
#include "PopupsFixture.h"
#include "platform/forms/Types.h"
#include "popups/PopCard.h"

namespace popups_test {
namespace {

using popups::CardRule;
using popups::CardText;

TEST(CardText, EachRuleTurnsACellIntoTheLinesText) {
    struct Case {
        CardRule rule;
        const char* cell;
        const char* shown;
    };
    const Case cases[] = {
        {CardRule::Copy, "23", "23"},
        {CardRule::Copy, "R", "R"},
        {CardRule::Copy, "", ""},
        {CardRule::Rate, ".285", ".285"},
        {CardRule::Rate, "", ".000"},
        {CardRule::Rate, "n/a", ".000"},
        {CardRule::Rate, ".2856", ".286"},
        // A perfect rate shows whole, where cutting it to its last four characters showed .000.
        {CardRule::Rate, "1.000", "1.000"},
        {CardRule::Rate, "1", "1.000"},
        {CardRule::FieldingLine, ".975", "FPCT = 0.975"},
        {CardRule::FieldingLine, "1.000", "FPCT = 1.000"},
        {CardRule::FieldingLine, "", "FPCT = 0.000"},
        {CardRule::FieldingLine, "xx0.950", "FPCT = 0.950"},  // the last five characters
        {CardRule::CountTwo, "5", "05"},
        {CardRule::CountTwo, "12", "12"},
        {CardRule::CountTwo, "", "00"},
        {CardRule::CountTwo, "12345", "2345"},
        {CardRule::CutCountThree, "45", "045"},
        {CardRule::CutCountThree, "1234", "1234"},
        {CardRule::CutCountThree, "12345", "2345"},
        {CardRule::CutCountThree, "", "000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(CardText(c.rule, c.cell), c.shown);
    }
}

class PopCardTest : public PopupsTest {
  protected:
    // A batting row's card cells: BATS, HR, RBI, SB, OBP, vs-L, vs-R, FPCT.
    static void Batting(forms::FlexGrid& grid, int row, const std::string& name,
                        const std::vector<std::string>& cells) {
        grid.SetTextMatrix(row, 1, name);
        const int cols[] = {12, 10, 11, 15, 17, 18, 19, 20};
        for (std::size_t i = 0; i < cells.size(); ++i) grid.SetTextMatrix(row, cols[i], cells[i]);
    }
    // A pitching row's card cells: POS, ARM, CG, vs-R, HR, ERA, IP, PA, FPCT.
    static void Pitching(forms::FlexGrid& grid, int row, const std::string& name,
                         const std::vector<std::string>& cells) {
        grid.SetTextMatrix(row, 1, name);
        const int cols[] = {3, 9, 8, 4, 16, 5, 12, 11, 20};
        for (std::size_t i = 0; i < cells.size(); ++i) grid.SetTextMatrix(row, cols[i], cells[i]);
    }
    void Key(const std::string& name) { main().tb_FindSelection.Text = name; }
    static void Park(forms::FlexGrid& grid) {
        grid.Row = 1;
        grid.Col = 2;
        grid.TopRow = 1;
    }
    // Row, RowSel, Col, ColSel and TopRow of a grid.
    static std::vector<int> Selection(const forms::FlexGrid& grid) {
        return {grid.GetRow(), grid.GetRowSel(), grid.GetCol(), grid.GetColSel(), grid.GetTopRow()};
    }
};

TEST_F(PopCardTest, ABatterOfTheTeamAtBatFillsTheBatterLayoutFromTheFirstRowOfHisName) {
    AtBat(2);
    forms::FlexGrid& home = store().MSHFlexGrid4;
    Batting(home, 3, "Twin", {"S", "7", "31", "4", "1.000", "", ".285", ".975"});
    Batting(home, 7, "Twin", {"L", "9", "40", "5", ".350", ".250", ".260", ".990"});
    for (forms::FlexGrid* grid : {&store().MSHFlexGrid1, &store().MSHFlexGrid3}) Park(*grid);
    Key("Twin");
    popups().PopData_Offense();
    EXPECT_EQ(Card(), (std::vector<std::string>{"Twin", "BATS S", "vs-L .000", "vs-R .285", "HR 7", "RBI 31",
                                                "SB 4", "OBP 1.000", "FPCT = 0.975"}));
    // The whole row from its first data column, scrolled to the top; the visitors' tables untouched.
    EXPECT_EQ(Selection(home), (std::vector<int>{3, 3, 1, home.Cols - 1, 3}));
    EXPECT_EQ(Selection(store().MSHFlexGrid3), (std::vector<int>{1, 1, 2, 2, 1}));
    EXPECT_EQ(Selection(store().MSHFlexGrid1), (std::vector<int>{1, 1, 2, 2, 1}));
}

TEST_F(PopCardTest, AFielderWhoPitchesGetsThePitcherLayoutAndOthersTheBatterLayout) {
    AtBat(2);  // the visitors field
    forms::FlexGrid& pitching = store().MSHFlexGrid1;
    forms::FlexGrid& batting = store().MSHFlexGrid3;
    Pitching(pitching, 1, "Arm", {"P", "L", "5", ".245", "12", "3.21", "150.1", "12345", ".950"});
    Pitching(pitching, 2, "Both", {"P", "R", "12", "1.000", "3", "4.50", "20", "45", "1.000"});
    Batting(batting, 2, "Both", {"R", "1", "2", "3", ".300", ".200", ".210", ".900"});
    Pitching(pitching, 3, "Fielder", {"RF", "R", "1", ".100", "1", "9.00", "1", "1", ".500"});
    Batting(batting, 4, "Fielder", {"L", "22", "80", "11", ".400", ".310", ".320", ".985"});
    Batting(batting, 5, "Pi Batter", {"R", "0", "1", "0", ".100", ".050", ".060", ".940"});
    batting.SetTextMatrix(5, 3, "Pi");
    struct Case {
        const char* name;
        std::vector<std::string> card;
    };
    const Case cases[] = {
        {"Arm",
         {"Arm", "ARM L", "CG 05", "OPAVG .245", "HR 12", "ERA 3.21", "IP 150.1", "PA 2345", "FPCT = 0.950"}},
        // Named in both tables: the pitching row wins.
        {"Both",
         {"Both", "ARM R", "CG 12", "OPAVG 1.000", "HR 3", "ERA 4.50", "IP 20", "PA 045", "FPCT = 1.000"}},
        // A pitching row of another position is passed over for the batting row.
        {"Fielder",
         {"Fielder", "BATS L", "vs-L .310", "vs-R .320", "HR 22", "RBI 80", "SB 11", "OBP .400",
          "FPCT = 0.985"}},
        {"Pi Batter",
         {"Pi Batter", "BATS R", "vs-L .050", "vs-R .060", "HR 0", "RBI 1", "SB 0", "OBP .100",
          "FPCT = 0.940"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Key(c.name);
        popups().PopData_Defense();
        EXPECT_EQ(Card(), c.card);
    }
    // A pitcher's card, then a batter's of the team at bat: the batter's titles come back.
    Key("Both");
    popups().PopData_Defense();
    Key("Bravo_1");
    popups().PopData_Offense();
    EXPECT_EQ(Card()[4], "HR " + store().MSHFlexGrid4.TextMatrix(1, 10));
    EXPECT_EQ(Card()[7].substr(0, 4), "OBP ");
}

TEST_F(PopCardTest, APitcherIsSelectedAsHisTeamsPitchingTableSelects) {
    // The visitors' pitching table selects the whole row; the home one only its first cell.
    for (int atBat : {2, 1}) {
        SCOPED_TRACE(atBat);
        AtBat(atBat);
        forms::FlexGrid& pitching = atBat == 2 ? store().MSHFlexGrid1 : store().MSHFlexGrid2;
        forms::FlexGrid& batting = atBat == 2 ? store().MSHFlexGrid3 : store().MSHFlexGrid4;
        Park(batting);
        Key(pitching.TextMatrix(3, 1));
        popups().PopData_Defense();
        EXPECT_EQ(Selection(pitching), (std::vector<int>{3, 3, 1, atBat == 2 ? pitching.Cols - 1 : 1, 3}));
        EXPECT_EQ(Selection(batting), (std::vector<int>{1, 1, 2, 2, 1}));
    }
}

TEST_F(PopCardTest, ANameNoRowHoldsAndAFlyingBallLeaveTheCardAndTheTablesAsTheyWere) {
    Key("Alpha_2");
    popups().PopData_Offense();
    const std::vector<std::string> before = Card();
    ASSERT_EQ(before[0], "Alpha_2");
    for (forms::FlexGrid* grid :
         {&store().MSHFlexGrid1, &store().MSHFlexGrid2, &store().MSHFlexGrid3, &store().MSHFlexGrid4})
        Park(*grid);
    const auto unchanged = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(Card(), before);
        EXPECT_EQ(Selection(store().MSHFlexGrid3), (std::vector<int>{1, 1, 2, 2, 1}));
        EXPECT_EQ(Selection(store().MSHFlexGrid4), (std::vector<int>{1, 1, 2, 2, 1}));
    };
    Key("alpha_3");  // one letter's case apart
    popups().PopData_Offense();
    unchanged("case");
    Key("Alpha_3 ");
    popups().PopData_Defense();
    unchanged("a trailing space");
    AtBat(0);
    Key("Alpha_3");
    popups().PopData_Offense();
    popups().PopData_Defense();
    unchanged("no side at bat");
    AtBat(1);
    main().ScaleMode = forms::vbPixels;
    popups().PopData_Offense();
    unchanged("a ball in flight");
}

TEST_F(PopCardTest, TheCardTakesTheColoursOfTheTeamItShows) {
    const auto colours = [&] {
        std::vector<forms::Color> found{main().pb_PopData.BackColor, main().lbl_name.BackColor,
                                        main().lbl_fpct.BackColor};
        for (forms::Label* label : CardLabels()) found.push_back(label->ForeColor);
        return found;
    };
    ASSERT_EQ(CardLabels().size(), 16u);
    // Before any fill: white text on black.
    EXPECT_EQ(main().pb_PopData.BackColor.get(), forms::vbBlack);
    EXPECT_EQ(main().lbl_avg.ForeColor.get(), forms::vbWhite);
    EXPECT_EQ(main().lbl_avg.Caption.get(), "Label");
    EXPECT_EQ(main().lbl_PopAVG.Caption.get(), ".");
    EXPECT_EQ(main().lbl_name.Caption.get(), "xxx");

    struct Case {
        int atBat;
        bool offense;
        const char* name;
        forms::Label shell::Main::*team;
    };
    const Case cases[] = {
        {1, true, "Alpha_1", &shell::Main::lbl_VisitorTeam},  // the visitors bat
        {1, false, "Bravo_1", &shell::Main::lbl_HomeTeam},    // the home team fields
        {2, true, "Bravo_2", &shell::Main::lbl_HomeTeam},
        {2, false, "Alpha_P1", &shell::Main::lbl_VisitorTeam},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AtBat(c.atBat);
        Key(c.name);
        if (c.offense) {
            popups().PopData_Offense();
        } else {
            popups().PopData_Defense();
        }
        ASSERT_EQ(main().lbl_name.Caption.get(), c.name);
        const forms::Label& team = main().*c.team;
        std::vector<forms::Color> expected(3, team.BackColor.get());
        expected.resize(19, team.ForeColor.get());
        EXPECT_EQ(colours(), expected);
    }
    EXPECT_NE(main().lbl_VisitorTeam.BackColor.get(), main().lbl_HomeTeam.BackColor.get());
}

}  // namespace
}  // namespace popups_test

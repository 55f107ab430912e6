// The cards on the game screen: the builds into the grids, the data card boxes, the layout, the reset
// and the lit labels.
#include "AtBatFixture.h"

namespace atbat_test {
namespace {

using CardBuildTest = AtBatFixture;

TEST_F(CardBuildTest, BothCardsReachTheirGridsAsTheWorkedExamplesSay) {
    atbat().CalcBatterCardData();
    atbat().CalcPitcherCardData();
    EXPECT_EQ(CardText(0), "0-680 681-881 882-902 903-1000 / 0-100 101-250 251-470 471-1000");
    EXPECT_EQ(CardText(1), "0-650 651-850 851-881 882-1000 / 0-80 81-260 261-740 741-1000");
    EXPECT_FLOAT_EQ(vars().BatterAverage, 0.28f);
    EXPECT_EQ(vars().BatterOutPermille, 470);
    EXPECT_EQ(vars().PitcherWalkPermille, 80);
}

TEST_F(CardBuildTest, ZeroGuardsTurnZerosIntoOnesButNotTheAtBats) {
    Row row = kBatter;
    row[4] = "0";  // AB
    row[12] = "";  // BB blank: the build stops before anything
    SetBatter(row);
    atbat().CalcBatterCardData();
    EXPECT_EQ(main().pbx_Controls.BackColor.get(), forms::vbRed);
    EXPECT_EQ(main().Text1[4].Text.get(), "0");
    EXPECT_EQ(CardText(0), "0-0 0-0 0-0 0-0 / 0-0 0-0 0-0 0-0");  // the card as it was

    row[12] = "abc";  // not a number reads as 0
    row[7] = "0";
    row[13] = "6";
    SetBatter(row);
    atbat().CalcBatterCardData();
    EXPECT_EQ(main().Text1[4].Text.get(), "0");
    EXPECT_EQ(main().Text1[12].Text.get(), "1");
    EXPECT_EQ(main().Text1[7].Text.get(), "1");
    EXPECT_EQ(main().Text1[11].Text.get(), "R");  // BATS is not a number and is left alone
    EXPECT_FALSE(program().errorReport.LastReport().has_value());
    // The doubles count the batting values had (0); without an at-bat the no-hit half takes a
    // pitcher's rates at the plate around his average: K 350, W 50, O 1000 - 400 - 280.
    EXPECT_EQ(CardText(0), "0-880 881-881 882-902 903-1000 / 0-50 51-400 401-320 321-1000");
}

// A pitcher who never batted (no at-bats, walks or strikeouts): his no-hits are mostly outs, as
// they were never all walks.
TEST_F(CardBuildTest, ABatterWhoNeverBattedMakesOutsAndSeldomWalks) {
    Row row = kBatter;
    for (int box : {4, 6, 7, 8, 9, 12, 13, 17, 18}) row[static_cast<std::size_t>(box)] = "0";
    SetBatter(row);
    main().Text2[8].Text = "R";
    struct Case {
        int rangeRoll;
        const char* lit;
    };
    for (const Case& c :
         {Case{50, "BB"}, Case{51, "K!"}, Case{400, "K!"}, Case{401, "GO!"}, Case{999, "FO!"}}) {
        SCOPED_TRACE(c.rangeRoll);
        NewPlateAppearance();
        SetBases("", "", "");
        main().tb_OUTS.Text = "0";
        Resolve(1, 999, c.rangeRoll);  // the batter's card, no hit
        EXPECT_EQ(CardText(0).substr(CardText(0).find('/')), "/ 0-50 51-400 401-600 601-1000");
        EXPECT_EQ(Lit(0), c.lit);
        EXPECT_FALSE(program().errorReport.LastReport().has_value());
    }
}

TEST_F(CardBuildTest, APitcherAtBatShowsTheFixedSplitsButIsDecidedOnHisOwnLine) {
    program().forms.Get<teams::PlayerDataForm>().lbl_HomePitcher.Caption = "Al Able";
    main().lb_NowBatting.AddItem("Al Able=Pi");
    atbat().CalcBatterCardData();
    EXPECT_EQ(CardText(0), "0-820 821-961 962-971 972-1000 / 0-600 601-800 801-900 901-1000");

    NewPlateAppearance();
    main().Text2[8].Text = "R";
    Resolve(1, 999, 700);  // no hit; 700 is a flyout on the rebuilt card, a walk on the shown one
    EXPECT_EQ(CardText(0), "0-680 681-881 882-902 903-1000 / 0-100 101-250 251-470 471-1000");
    EXPECT_EQ(Lit(0), "FO!");
}

TEST_F(CardBuildTest, PitcherCardGuardsItsBoxes) {
    Row row = kPitcher;
    row[10] = "0";
    row[17] = "0";
    row[18] = "0";
    row[3] = "0";
    SetPitcher(row);
    atbat().CalcPitcherCardData();
    EXPECT_EQ(main().Text2[3].Text.get(), "1.000");
    EXPECT_EQ(CardText(1), "0-650 651-850 851-881 882-1000 / 0-1000 1001-2000 2001--1000 -999-1000");
    EXPECT_EQ(main().Text2[7].Text.get(), "2");  // CG is not guarded
}

using DataCardTest = AtBatFixture;

TEST_F(DataCardTest, BoxesShowTheirDecimals) {
    struct Case {
        const char* text;
        const char* threeDecimals;
        const char* era;
    };
    const Case cases[] = {{"0.2857", ".286", ".29"}, {"1", "1.000", "1.00"}, {"0", ".000", ".00"},
                          {"-0.3", "-.300", "-.30"}, {"abc", ".000", ".00"}, {"4", "4.000", "4.00"},
                          {"3.456", "3.456", "3.46"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        main().Text2[3].Text = c.text;
        EXPECT_EQ(main().Text2[3].Text.get(), c.threeDecimals);
        main().Text2[4].Text = c.text;
        EXPECT_EQ(main().Text2[4].Text.get(), c.era);
    }
    // The pitcher's vs-L keeps what was copied.
    main().Text2[16].Text = "0.2557";
    EXPECT_EQ(main().Text2[16].Text.get(), "0.2557");
}

TEST_F(DataCardTest, BatterBoxesAreFormattedOnlyDuringAGame) {
    main().Text1[18].Text = "0.2857";
    EXPECT_EQ(main().Text1[18].Text.get(), "0.2857");
    ctrls().tb_GameInProgress.Text = "1";
    main().Text1[0].Text = "Bo Baker";  // any box's change formats the four
    EXPECT_EQ(main().Text1[18].Text.get(), ".286");
    EXPECT_EQ(main().Text1[16].Text.get(), ".350");
    EXPECT_EQ(main().Text1[19].Text.get(), ".990");
}

using RangeDisplayTest = AtBatFixture;

TEST_F(RangeDisplayTest, StartUpLaysOutBothCards) {
    // The game screen's first resize has re-proportioned both grids, every row alike.
    for (int card : {0, 1}) {
        forms::FlexGrid& g = main().MSFlexGrid1[card];
        EXPECT_EQ(g.ColWidth(0), 526);
        EXPECT_EQ(g.ColWidth(3), 100);
        EXPECT_EQ(g.RowHeight(5), 190);
    }
    atbat().RangeData();
    for (int card : {0, 1}) {
        SCOPED_TRACE(card);
        forms::FlexGrid& g = main().MSFlexGrid1[card];
        EXPECT_EQ(g.GetRows(), 6);
        EXPECT_EQ(g.GetCols(), 7);
        EXPECT_EQ(g.GetLeftCol(), 0);
        EXPECT_EQ(g.RowHeight(0), 200);
        EXPECT_EQ(g.RowHeight(5), 0);
        EXPECT_EQ(g.ColWidth(3), 100);
        EXPECT_EQ(g.ColWidth(6), 520);
        EXPECT_DOUBLE_EQ(g.Width.get(), 3290);
        EXPECT_DOUBLE_EQ(main().fra_RangeData[card].Width.get(), 3480);
        EXPECT_EQ(g.TextMatrix(0, 5), "Lo");
        EXPECT_EQ(g.TextMatrix(3, 4), "GO");
        EXPECT_EQ(g.StyleAt(3, 4).fore, forms::vbWhite);
        EXPECT_EQ(g.StyleAt(3, 5).fore, atbat::kCardNumberColour);
        EXPECT_EQ(g.StyleAt(0, 1).fore, forms::vbWhite);
        EXPECT_EQ(g.StyleAt(0, 1).back, forms::vbBlack);
    }
    EXPECT_EQ(CardText(1), "0-0 0-0 0-0 0-0 / 0-0 0-0 0-0 0-0");
    EXPECT_EQ(Lit(0) + Lit(1), "");
}

TEST_F(RangeDisplayTest, HighlightsStayUntilTheResetWhichKeepsThePitchersNumbers) {
    atbat().CalcBatterCardData();
    atbat().CalcPitcherCardData();
    atbat().Highlight(atbat::Card::Pitcher, atbat::Range::Homer);
    atbat().Highlight(atbat::Card::Pitcher, atbat::Range::Walk);
    atbat().Highlight(atbat::Card::Pitcher, atbat::Range::Flyout);
    EXPECT_EQ(Lit(1), "BBHRFO!");
    EXPECT_EQ(Lit(0), "");
    atbat().Highlight(atbat::Card::Batter, atbat::Range::Strikeout);
    EXPECT_EQ(main().MSFlexGrid1[0].StyleAt(2, 4).back, forms::vbRed);
    EXPECT_EQ(main().MSFlexGrid1[1].StyleAt(4, 0).back, CardUsedColour);

    atbat().RangeDataResetBatter();
    EXPECT_EQ(Lit(0) + Lit(1), "");
    EXPECT_EQ(CardText(0), "0-0 0-0 0-0 0-0 / 0-0 0-0 0-0 0-0");
    EXPECT_EQ(CardText(1), "0-650 651-850 851-881 882-1000 / 0-80 81-260 261-740 741-1000");
}

}  // namespace
}  // namespace atbat_test

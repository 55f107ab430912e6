// The pointer over the players on the game screen: when the card shows, where it stands, when it
// is filled, what "Move players" drags, and which row of the batting list is under the pointer.
#include <cmath>

#include "PopupsFixture.h"
#include "options/OptionsForm.h"
#include "platform/forms/Types.h"
#include "strategy/BBForm.h"
#include "strategy/Bunt.h"
#include "strategy/HitNRun.h"
#include "strategy/SqueezeBunt.h"
#include "strategy/StealForm.h"

namespace popups_test {
namespace {

class HoversTest : public PopupsTest {
  protected:
    void SetUp() override {
        PopupsTest::SetUp();
        // The visitors bat, the home team fields; Bravo_3 plays first base.
        shell::Main& m = main();
        m.lbl_1st.Caption = "Bravo_3";
        m.lbl_1st.Move(2000, 4000);
        m.lbl_Catch.Caption = "Bravo_1";
        m.lbl_Catch.Move(8000, 9000);
        m.lbl_Pitch.Caption = store().MSHFlexGrid2.TextMatrix(1, 1);
        m.lbl_Pitch.Move(8000, 7000);
        m.lbl_Batter.Caption = "Alpha_4";
        m.lbl_Batter.Move(7000, 9300);
        m.lbl_1Brunner.Caption = "Alpha_2";
        m.lbl_1Brunner.Move(10000, 8000);
        for (forms::Label* fielder : {&m.lbl_SS, &m.lbl_RF}) fielder->Move(0, 0);
        for (forms::Label* label : {&m.lbl_Batter, &m.lbl_1Brunner}) label->Visible = true;
        m.Frame4.Visible = true;
        m.lb_NowBatting.Enabled = true;
        m.lb_NowBatting.Clear();
        for (int i = 1; i <= 9; ++i) m.lb_NowBatting.AddItem("Alpha_" + std::to_string(i) + "=C");
        m.lb_NowBatting.AddItem("");
    }
    bool Shown() { return main().pb_PopData.Visible.get(); }
    void MovePlayers(bool on) { main().chk_move.Value = on ? forms::vbChecked : forms::vbUnchecked; }
    // The place of a control, in twips.
    static std::pair<double, double> At(const forms::Control& c) { return {c.Left.get(), c.Top.get()}; }
    void Bare() { Move(main().Picture2); }
};

TEST_F(HoversTest, AFielderIsFilledOnceUntilThePointerCrossesTheBareField) {
    forms::FlexGrid& home = store().MSHFlexGrid4;
    const int row = 3;
    ASSERT_EQ(home.TextMatrix(row, 1), "Bravo_3");
    home.SetTextMatrix(row, 10, "14");
    Move(main().lbl_1st);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Card()[0], "Bravo_3");
    EXPECT_EQ(Card()[4], "HR 14");
    EXPECT_EQ(main().PopCardFilled, 1);

    // Moving about inside the label shows and places the card, but the fill ran once.
    home.SetTextMatrix(row, 10, "15");
    Move(main().lbl_1st, 0, 300, 100);
    EXPECT_EQ(Card()[4], "HR 14");
    // Over the bare field the card goes and the next hover fills it anew.
    Bare();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(main().PopCardFilled, 0);
    Move(main().lbl_1st);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Card()[4], "HR 15");
    // Another fielder's name fills at once; the pitcher gets his layout.
    Move(main().lbl_Pitch);
    EXPECT_EQ(Card()[0], main().lbl_Pitch.Caption.get());
    EXPECT_EQ(Card()[1].substr(0, 4), "ARM ");
    // A runner hovered after the fielder is filled anew.
    Move(main().lbl_1Brunner);
    EXPECT_EQ(Card()[0], "Alpha_2");
    EXPECT_EQ(Card()[1].substr(0, 5), "BATS ");
}

TEST_F(HoversTest, TheCardStandsRightOfTheLabelAndAboveItsTopFromTheLabelsOwnNumbers) {
    shell::Main& m = main();
    ASSERT_EQ(m.pb_PopData.Height.get(), 2190);
    // The label's numbers inside the ballpark picture, unconverted, on the game screen.
    Move(m.lbl_1st);
    EXPECT_EQ(At(m.pb_PopData), std::make_pair(2000.0 + 1335, static_cast<double>(4000.0f - 722.7f)));
    Move(m.lbl_Catch);
    EXPECT_EQ(At(m.pb_PopData), std::make_pair(8000.0 + 1335, 9000.0 - 1700));
    Move(m.lbl_1Brunner);
    EXPECT_EQ(At(m.pb_PopData), std::make_pair(10000.0 + 1335, static_cast<double>(8000.0f - 722.7f)));
    Move(m.lbl_Batter);
    EXPECT_EQ(At(m.pb_PopData), std::make_pair(7000.0 + 1335, 9300.0 - 1700));
    // The list shows the card where the last label put it.
    Move(m.lb_NowBatting, 0, 10, 100);
    EXPECT_EQ(At(m.pb_PopData), std::make_pair(7000.0 + 1335, 9300.0 - 1700));
}

TEST_F(HoversTest, NoFielderCardWhileTheFieldIsSetUpOutsideAGameOrWithMovePlayers) {
    struct Case {
        const char* what;
        const char* state;
        bool markers;
        bool move;
        bool shown;
    };
    const Case cases[] = {
        {"under way", "1", false, false, true},    {"first plate appearance", "999", false, false, true},
        {"no game", "0", false, false, false},     {"markers shown", "1", true, false, false},
        {"move players", "1", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bare();
        main().tb_FindSelection.Text = "";
        ctrls().tb_GameInProgress.Text = c.state;
        program().forms.Get<options::OptionsForm>().Check4.Value =
            c.markers ? forms::vbChecked : forms::vbUnchecked;
        MovePlayers(c.move);
        main().lbl_name.Caption = "nobody";
        Move(main().lbl_SS);  // "SS" names no player: the card keeps its text
        Move(main().lbl_1st);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(Card()[0], c.shown ? "Bravo_3" : "nobody");
    }
    EXPECT_TRUE(ErrorCodes().empty());
}

// While the manager looks at a play-call dialog the fielders show no card; a dialog left loaded and
// hidden after GO (the hit-and-run, bunt and squeeze wait so for the pitch) does not stop them.
TEST_F(HoversTest, NoFielderCardWhileAPlayCallDialogShows) {
    forms::FormRegistry& registry = program().forms;
    for (forms::Form* dialog : {static_cast<forms::Form*>(&registry.Get<strategy::BBForm>()),
                                static_cast<forms::Form*>(&registry.Get<strategy::Bunt>()),
                                static_cast<forms::Form*>(&registry.Get<strategy::HitNRun>()),
                                static_cast<forms::Form*>(&registry.Get<strategy::SqueezeBunt>()),
                                static_cast<forms::Form*>(&registry.Get<strategy::StealForm>())}) {
        SCOPED_TRACE(dialog->Name());
        for (bool shown : {true, false}) {
            dialog->Visible = shown;
            Bare();
            main().lbl_name.Caption = "nobody";
            Move(main().lbl_1st);
            EXPECT_EQ(Shown(), !shown);
            EXPECT_EQ(Card()[0], shown ? "nobody" : "Bravo_3");
        }
    }
}

TEST_F(HoversTest, MovePlayersDragsWithTheLeftButtonAloneAndTheBallsFollowPitcherAndCatcher) {
    shell::Main& m = main();
    MovePlayers(true);
    // The left and the right button together, or the right alone: nothing moves.
    for (int button : {forms::vbRightButton, forms::vbLeftButton | forms::vbRightButton}) {
        Move(m.lbl_SS, button, 600, 200);
        EXPECT_EQ(At(m.lbl_SS), std::make_pair(0.0, 0.0));
    }
    // The left button: the label's centre comes to the pointer; no card.
    m.lbl_SS.Move(5000, 5000);
    Move(m.lbl_SS, forms::vbLeftButton, 1000, 300);
    EXPECT_EQ(At(m.lbl_SS), std::make_pair(5000.0 + 1000 - 667.5, 5000.0 + 300 - 127.5));
    EXPECT_FALSE(Shown());

    // The pitched ball above the pitcher's middle, one label height up.
    Move(m.lbl_Pitch, forms::vbLeftButton, 667.5f + 100, 127.5f);
    EXPECT_EQ(At(m.lbl_Pitch), std::make_pair(8100.0, 7000.0));
    EXPECT_EQ(At(m.Shape2), std::make_pair(8100.0 + 667.5, 7000.0 - 255));

    // The catcher takes the ball in play, hidden, three quarters of a label height above him; the
    // pitched ball goes back above the pitcher.
    m.Ob.Visible = true;
    m.Shape2.Move(0, 0);
    Move(m.lbl_Catch, forms::vbLeftButton, 667.5f, 127.5f - 200);
    EXPECT_EQ(At(m.lbl_Catch), std::make_pair(8000.0, 8800.0));
    EXPECT_FALSE(m.Ob.Visible.get());
    EXPECT_EQ(At(m.Ob), std::make_pair(8000.0 + 667.5, 8800.0 - 0.75 * 255));
    EXPECT_EQ(At(m.Shape2), std::make_pair(8100.0 + 667.5, 7000.0 - 255));

    // A runner is dragged the same way; the batter stays, and still notes his place.
    ctrls().tb_BatterLabelLeft.Text = "0";
    Move(m.lbl_1Brunner, forms::vbLeftButton, 667.5f + 50, 127.5f + 50);
    EXPECT_EQ(At(m.lbl_1Brunner), std::make_pair(10050.0, 8050.0));
    EXPECT_EQ(ctrls().tb_BatterLabelLeft.Text.get(), "7000");
    Move(m.lbl_Batter, forms::vbLeftButton, 900, 300);
    EXPECT_EQ(At(m.lbl_Batter), std::make_pair(7000.0, 9300.0));
    EXPECT_FALSE(Shown());

    // With no game the labels are dragged all the same.
    ctrls().tb_GameInProgress.Text = "0";
    Move(m.lbl_RF, forms::vbLeftButton, 667.5f + 10, 127.5f);
    EXPECT_EQ(At(m.lbl_RF), std::make_pair(10.0, 0.0));
}

TEST_F(HoversTest, DuringAPlayTheCatcherStaysAndAFlyingBallStopsEveryFieldersHover) {
    shell::Main& m = main();
    m.lbl_Command3.Enabled = false;
    MovePlayers(true);
    Move(m.lbl_Catch, forms::vbLeftButton, 0, 0);
    EXPECT_EQ(At(m.lbl_Catch), std::make_pair(8000.0, 9000.0));
    MovePlayers(false);
    Move(m.lbl_Catch);
    EXPECT_FALSE(Shown());
    // The other fielders still show their cards.
    Move(m.lbl_1st);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Card()[0], "Bravo_3");
    // The first plate appearance being prepared never holds the catcher back.
    ctrls().tb_GameInProgress.Text = "999";
    Move(m.lbl_Catch);
    EXPECT_EQ(Card()[0], "Bravo_1");

    // A ball in flight: the game screen measures in pixels and no fielder moves or shows a card.
    Bare();
    m.ScaleMode = forms::vbPixels;
    m.Picture2.ScaleMode = forms::vbPixels;
    MovePlayers(true);
    Move(m.lbl_SS, forms::vbLeftButton, 30, 10);
    MovePlayers(false);
    Move(m.lbl_SS);
    Move(m.lbl_1Brunner);
    EXPECT_EQ(At(m.lbl_SS), std::make_pair(0.0, 0.0));
    EXPECT_FALSE(Shown());
}

TEST_F(HoversTest, TheBatterAndTheRunnersShowTheCardOnlyWhileTheNextBatterIsAwaited) {
    shell::Main& m = main();
    // A play runs: the card follows the batter and is filled, but stays out of sight.
    m.lbl_Command3.Enabled = false;
    Move(m.lbl_Batter);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Card()[0], "Alpha_4");
    EXPECT_EQ(At(m.pb_PopData), std::make_pair(8335.0, 7600.0));
    Move(m.lbl_1Brunner);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Card()[0], "Alpha_2");
    // Waiting for "Next Up...": shown.
    m.lbl_Command3.Enabled = true;
    Move(m.lbl_1Brunner);
    EXPECT_TRUE(Shown());

    // With no game the card shows at its place but is not filled.
    Bare();
    ctrls().tb_GameInProgress.Text = "0";
    m.lbl_name.Caption = "nobody";
    Move(m.lbl_Batter);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Card()[0], "nobody");
    Bare();
    Move(m.lbl_1Brunner);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Card()[0], "nobody");

    // The rosters window open, the field markers shown or "Move players": no card.
    ctrls().tb_GameInProgress.Text = "1";
    const auto hidden = [&](const char* what) {
        SCOPED_TRACE(what);
        for (forms::Control* c : std::initializer_list<forms::Control*>{&m.lbl_Batter, &m.lbl_1Brunner}) {
            Bare();
            Move(*c);
            EXPECT_FALSE(Shown());
        }
    };
    store().Show();
    hidden("rosters");
    store().Hide();
    program().forms.Get<options::OptionsForm>().Check4.Value = forms::vbChecked;
    hidden("markers");
    program().forms.Get<options::OptionsForm>().Check4.Value = forms::vbUnchecked;
    MovePlayers(true);
    hidden("move players");
    MovePlayers(false);
    // A batter label with no caption ends the hover before the card.
    m.lbl_Batter.Caption = "";
    hidden("no batter");
}

TEST_F(HoversTest, TheBatterSetsTheHomeTablesHighlightOnlyWhileTheHomeTeamBats) {
    const auto highlights = [&] {
        return std::vector<int>{store().MSHFlexGrid1.HighLight, store().MSHFlexGrid2.HighLight,
                                store().MSHFlexGrid3.HighLight, store().MSHFlexGrid4.HighLight};
    };
    const auto reset = [&] {
        for (forms::FlexGrid* g :
             {&store().MSHFlexGrid1, &store().MSHFlexGrid2, &store().MSHFlexGrid3, &store().MSHFlexGrid4})
            g->HighLight = forms::flexHighlightAlways;
    };
    reset();
    Move(main().lbl_Batter);
    EXPECT_EQ(highlights(), (std::vector<int>{1, 1, 1, 1}));
    AtBat(2);
    ctrls().tb_GameInProgress.Text = "0";
    Move(main().lbl_Batter);
    EXPECT_EQ(highlights(), (std::vector<int>{1, 2, 2, 2}));
}

TEST_F(HoversTest, TheBattingListShowsTheRowUnderThePointerByTheHeightOfItsText) {
    shell::Main& m = main();
    m.lb_NowBatting.TopIndex = 2;
    // 195 twips a row: Y 400 is the third row shown, row 2 + 2 = 4, the fifth batter.
    m.lb_NowBatting.MouseMove(0, 0, 0, 400);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Card()[0], "Alpha_5");
    EXPECT_EQ(m.tb_FindSelection.Text.get(), "Alpha_5");
    // The list measures in its own font, which the game screen keeps.
    EXPECT_EQ(p.io.textMetrics.LastFont(), (platform::FontSpec{"Arial Narrow", 8.25f, false, false}));
    EXPECT_EQ(m.FontName.get(), "Arial Narrow");

    struct Case {
        const char* what;
        float y;
        const char* shows;
    };
    const Case cases[] = {
        {"first row shown", 0, "Alpha_3"},
        {"half a row rounds to even", 194.5f, "Alpha_3"},
        {"next row", 195, "Alpha_4"},
        {"the tenth row holds no player", 7 * 195 + 10, "Alpha_4"},
        {"past the last row", 40 * 195, "Alpha_4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m.lb_NowBatting.MouseMove(0, 0, 0, c.y);
        EXPECT_EQ(Card()[0], c.shows);
    }

    // An entry with no "=" is looked up whole.
    m.lb_NowBatting.SetList(0, "Alpha_7");
    m.lb_NowBatting.TopIndex = 0;
    m.lb_NowBatting.MouseMove(0, 0, 0, 10);
    EXPECT_EQ(Card()[0], "Alpha_7");
    // No game, or "Move players": the card shows but is not filled.
    for (const char* state : {"0", "1"}) {
        ctrls().tb_GameInProgress.Text = state;
        MovePlayers(std::string(state) == "1");
        Bare();
        m.lb_NowBatting.MouseMove(0, 0, 0, 195);
        EXPECT_TRUE(Shown());
        EXPECT_EQ(Card()[0], "Alpha_7");
    }
    MovePlayers(false);
    // A font with no height picks no row, and no error.
    p.io.textMetrics.SetLineTwips(0.4);
    m.lb_NowBatting.MouseMove(0, 0, 0, 195);
    EXPECT_EQ(Card()[0], "Alpha_7");
    EXPECT_TRUE(ErrorCodes().empty());
}

TEST_F(HoversTest, AHoverLoadsNoWindowAndTakesNoDrawOfTheGame) {
    program().forms.Unload<options::OptionsForm>();
    program().forms.Unload<teams::PlayerDataForm>();
    ASSERT_FALSE(program().forms.IsLoaded<teams::PlayerDataForm>());
    p.io.random.QueueDraw(3);
    shell::Main& m = main();
    for (forms::Control* c : std::initializer_list<forms::Control*>{&m.lbl_1st, &m.lbl_Catch, &m.lbl_Pitch,
                                                                    &m.lbl_Batter, &m.lbl_1Brunner}) {
        Bare();
        Move(*c);
    }
    m.lb_NowBatting.MouseMove(0, 0, 0, 200);
    AtBat(2);
    Move(m.lbl_Batter);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(program().forms.IsLoaded<teams::PlayerDataForm>());
    EXPECT_FALSE(program().forms.IsLoaded<options::OptionsForm>());
    EXPECT_EQ(p.io.random.Pending(), 1u);
    EXPECT_TRUE(ErrorCodes().empty());
}

TEST_F(HoversTest, AFailingFillIsReportedByTheLabelsCodeOrRetriedQuietly) {
    // A batting table too narrow for the card: reading its cells fails.
    store().MSHFlexGrid4.Cols = 5;
    store().MSHFlexGrid3.Cols = 5;
    Move(main().lbl_1st);
    EXPECT_EQ(ErrorCodes(), std::vector<std::string>{"001F-112"});
    // The fill is asked for again at the next move.
    EXPECT_EQ(main().PopCardFilled, 0);
    EXPECT_TRUE(Shown());
    Move(main().lbl_1Brunner);
    EXPECT_EQ(ErrorCodes(), (std::vector<std::string>{"001F-112", "001F-111"}));
    // The batter and the list try once more without a word.
    Move(main().lbl_Batter);
    main().lb_NowBatting.MouseMove(0, 0, 0, 10);
    EXPECT_EQ(ErrorCodes().size(), 2u);
    EXPECT_EQ(main().PopCardFilled, 0);
}

}  // namespace
}  // namespace popups_test

/*
 * Tests the box that shows a play's result on the field. The fixture turns both box options off
 * and puts the outfield markers, the wall distances and the fielders at known places. Each case
 * resets the box, sets the play's variables and calls ResultsTicker, then checks where the box
 * landed, its colours and its caption. The last test turns the options on one at a time.
 */
#include <string>

#include "playbyplay/PlayByPlayFixture.h"

namespace playbyplay_test {
namespace {

class OnFieldResultTest : public PlayByPlayFixture {
  protected:
    OnFieldResultTest() {
        // With both options off the box moves to the play and is shown. The last test ticks them
        // to check the kept place and the hidden box.
        Tick(options().Check12, false);
        Tick(options().Check14, false);
        main().MSFlexGrid1[2].Width = 2400;
        // Fixed wall texts, together with the random draw queued for homers, keep the distances in
        // the homer captions fixed.
        options().tb_WallDX.ForEach([](forms::TextBox& wall, int) { wall.Text = "400"; });
        // The markers are 1000 twips apart, so each zone puts the box at its own left: LC at 2000
        // and CF at 3000 in the cases.
        main().lbl_NormPosOF.ForEach([](forms::Label& marker, int i) {
            marker.Left = 1000.0f * static_cast<float>(i);
            marker.Top = 500;
        });
        // Fielders at known places give the ground-ball and popout boxes fixed spots. For example,
        // the shortstop at 4000, 3500 puts the box at 3400, 4600.
        Place(main().lbl_DX, 4000, 300);
        Place(main().lbl_Pitch, 5000, 4000);
        Place(main().lbl_Catch, 5000, 6000);
        Place(main().lbl_1st, 7000, 4500);
        Place(main().lbl_2nd, 6000, 3500);
        Place(main().lbl_3rd, 3000, 4500);
        Place(main().lbl_SS, 4000, 3500);
    }
    static void Place(forms::Label& label, float left, float top) {
        label.Left = left;
        label.Top = top;
    }
    // Clears the per-play guards, then hides the box and gives it colours and a caption that no
    // case expects. A case that does not show or recolour the box therefore fails visibly.
    void ResetBox() {
        NextPlay();
        main().pb_OnFieldResult.Visible = false;
        main().pb_OnFieldResult.BackColor = forms::vbGreen;
        main().lbl_OnFieldResult.ForeColor = 0x8000;
        main().lbl_OnFieldResult.Caption = "";
    }
};

TEST_F(OnFieldResultTest, TheCasesPlaceColourAndCaptionTheBox) {
    struct Case {
        const char* ballKind;
        const char* zone;
        int deepFly;
        int fielder;
        const char* result;
        float left;
        float top;
        forms::Color colour;
        const char* caption;
    };
    // In the forms colour values, 0xFF is red and 0x8000 is dark green.
    constexpr forms::Color kGreen = forms::vbGreen, kRed = 0xFF, kDarkGreen = 0x8000;
    const Case cases[] = {
        {"Single", "LC", 0, 0, "Single", 2000, 2700, kGreen, "Al Able singled to LCF"},
        {"Single", "CF", 0, 0, "Single", 3000, 2700, kGreen, "Al Able singled to CF"},
        {"Double", "RF", 0, 0, "Double", 4000, 1800, kGreen, "Al Able doubled to RF"},
        {"Triple", "xLF", 0, 0, "Triple", 4000, 1800, kGreen, "Al Able tripled to xLF"},
        {"Homer", "CFR", 0, 0, "HOME RUN!", 4000, 1800, kGreen, "Al Able HOMERED to CFR. [430 ft.] "},
        {"Monster Homer", "LF", 0, 0, "HOME RUN!", 4000, 1800, kGreen,
         "Al Able hit a MONSTER HOMER to LF. [478 ft.] "},
        {"Flyout", "CFL", 1, 0, "Flyball", 4000, 1800, kRed, "Al Able flied out to deep CFL"},
        {"Flyout", "xRF", 2, 0, "Flyball", 4000, 1500, kRed, "Al Able flied out to xRF"},
        {"Groundball", "", 0, 1, "", 4400, 5000, kRed, "Al Able grounded out to the pitcher"},
        {"Groundball", "", 0, 2, "", 2600, 7100, kRed, "Al Able grounded out to the catcher"},
        {"Groundball", "", 0, 3, "", 7600, 5600, kRed, "Al Able grounded out to first"},
        {"Groundball", "", 0, 4, "", 5400, 4600, kRed, "Al Able grounded out to second"},
        {"Groundball", "", 0, 5, "", 1200, 5600, kRed, "Al Able grounded out to third"},
        {"Groundball", "", 0, 6, "", 3400, 4600, kRed, "Al Able grounded out to short"},
        {"BB", "", 0, 0, "BB", 2600, 7100, kDarkGreen, "Al Able draws the WALK"},
        {"K", "", 0, 0, "K", 2600, 7100, kRed, "Al Able STRIKES OUT"},
        {"Popout", "1B", 0, 0, "Popfly", 6400, 5600, kRed, "Al Able popped out to first"},
        {"Popout", "2B", 0, 0, "Popfly", 5400, 4600, kRed, "Al Able popped out to second"},
        {"Popout", "3B", 0, 0, "Popfly", 1200, 5600, kRed, "Al Able popped out to third"},
        {"Popout", "SS", 0, 0, "Popfly", 3400, 4600, kRed, "Al Able popped out to short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        ResetBox();
        vars().BallKind = c.ballKind;
        vars().HitZone = c.zone;
        vars().DeepFly = static_cast<std::int16_t>(c.deepFly);
        vars().FielderNumber = static_cast<std::int16_t>(c.fielder);
        vars().PlayResult = c.result;
        // Homers take one random draw, so one is queued for them alone.
        if (std::string(c.ballKind).find("Homer") != std::string::npos) p.io.random.QueueRnd(0.5);
        pbp().ResultsTicker();
        EXPECT_TRUE(main().pb_OnFieldResult.Visible);
        EXPECT_FLOAT_EQ(main().pb_OnFieldResult.Left, c.left);
        EXPECT_FLOAT_EQ(main().pb_OnFieldResult.Top, c.top);
        EXPECT_EQ(main().pb_OnFieldResult.BackColor, c.colour);
        // The caption is dark green on a green box and matches the box colour otherwise.
        EXPECT_EQ(main().lbl_OnFieldResult.ForeColor, c.colour == kGreen ? kDarkGreen : c.colour);
        EXPECT_EQ(main().lbl_OnFieldResult.Caption.get(), c.caption);
    }
}

// A popout to SS with the result "K" gets the popout caption, so the later case overrides the
// strikeout. A shallow flyout with no result matches no case.
TEST_F(OnFieldResultTest, TheLastMatchingCaseWinsAndNoCaseLeavesTheBoxHidden) {
    ResetBox();
    vars().BallKind = "Popout";
    vars().HitZone = "SS";
    vars().PlayResult = "K";
    pbp().ResultsTicker();
    EXPECT_EQ(main().lbl_OnFieldResult.Caption.get(), "Al Able popped out to short");

    ResetBox();
    vars().BallKind = "Flyout";
    vars().HitZone = "LF";
    pbp().ResultsTicker();
    EXPECT_FALSE(main().pb_OnFieldResult.Visible);
}

// With Check14 on, the box is shown where it already was. With Check12 on, nothing is shown at
// all.
TEST_F(OnFieldResultTest, StaticKeepsThePlaceAndTurnedOffShowsNothing) {
    Tick(options().Check14, true);
    ResetBox();
    main().pb_OnFieldResult.Left = 7830;
    main().pb_OnFieldResult.Top = 1665;
    vars().PlayResult = "K";
    pbp().ResultsTicker();
    EXPECT_TRUE(main().pb_OnFieldResult.Visible);
    EXPECT_FLOAT_EQ(main().pb_OnFieldResult.Left, 7830);
    EXPECT_FLOAT_EQ(main().pb_OnFieldResult.Top, 1665);

    Tick(options().Check12, true);
    ResetBox();
    vars().PlayResult = "K";
    pbp().ResultsTicker();
    EXPECT_FALSE(main().pb_OnFieldResult.Visible);
}

}  // namespace
}  // namespace playbyplay_test

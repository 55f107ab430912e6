// Where the batted ball goes: zones, flight targets with their launch values, pop-up spots, the
// blinking fielder and the hit comments, with the draws scripted.
#include "BallInPlayFixture.h"

namespace ballinplay_test {
namespace {

// All these tests use the shared fixture unchanged; Draws queues the next random draws, so each
// expected zone, spot or sentence follows from the numbers queued before the call.
class BallTargetsTest : public BallInPlayFixture {};

// The zone procedures append a dash and the zone code to whatever PlayText already holds: draw 1
// gives xLF and draw 7 gives xRF for Hit_Loc.
TEST_F(BallTargetsTest, TheZoneChoiceAppendsItsCodeToThePlayText) {
    vars().PlayText = "HOME RUN!";
    Draws({1});
    ball().Hit_Loc();
    EXPECT_EQ(vars().HitZone, "xLF");
    EXPECT_EQ(vars().PlayText, "HOME RUN!-xLF");

    vars().PlayText = "Double";
    Draws({7});
    ball().Hit_Loc();
    EXPECT_EQ(vars().PlayText, "Double-xRF");

    // Flyout_Loc also appends five dots and the batter's name, so draw 5 turns "Flyball" into
    // "Flyball-CFR.....Al Able".
    vars().PlayText = "Flyball";
    Draws({5});
    ball().Flyout_Loc();
    EXPECT_EQ(vars().HitZone, "CFR");
    EXPECT_EQ(vars().PlayText, "Flyball-CFR.....Al Able");
}

// One row per call: the procedure to run, the zone, the scripted roll, and every value the launch
// must leave behind.
struct TargetCase {
    const char* kind;  // which target procedure
    const char* zone;
    int roll;  // the kind roll, 0 when the procedure draws none
    const char* ballKind;
    const char* marker;  // the marker array the flight aims at
    int index;
    // Twips the aim point sits above the marker's top; 0 means the aim is the marker's own corner.
    int raise;
    float angle;
    int velocity;
    const char* bar;
    // Expected DeepFly after the call; it is reset to 0 before each row, so a 1 or 2 can only come
    // from the procedure.
    int deepFly;
};

// Roll 7 on a homer to LC aims at lbl_TopWall[2] at angle 78 and velocity 500, while roll 8
// becomes a Monster Homer aimed beyond the wall, at lbl_HomerLoc[2], with angle 0 and velocity
// 108.
TEST_F(BallTargetsTest, EachFlightAimsAtItsMarkerWithItsLaunchValues) {
    const TargetCase cases[] = {
        {"homer", "LC", 7, "Homer", "top", 2, 0, 78, 500, "HOMERUN!  LC", 0},
        {"homer", "LC", 8, "Monster Homer", "beyond", 2, 0, 0, 108, "MONSTER HOMERUN!  LC", 0},
        {"triple", "xLF", 0, "Triple", "bottom", 0, 175, 79, 525, "Triple  xLF", 0},
        {"triple", "LF", 0, "Triple", "bottom", 1, 175, 80, 510, "Triple  LF", 0},
        {"triple", "LC", 0, "Triple", "bottom", 2, 125, 80, 505, "Triple  LC", 0},
        {"triple", "CFL", 0, "Triple", "bottom", 3, 125, 80, 505, "Triple  CFL", 0},
        {"triple", "CFR", 0, "Triple", "bottom", 4, 125, 80, 505, "Triple  CFR", 0},
        {"triple", "xRF", 0, "Triple", "bottom", 6, 175, 79, 525, "Triple  xRF", 0},
        {"double", "LC", 0, "Double", "bottom", 2, 175, 80, 535, "Double  LC", 0},
        {"double", "CFL", 0, "Double", "bottom", 2, 175, 80, 535, "Double  CFL", 0},
        {"double", "RF", 0, "Double", "bottom", 5, 175, 80, 510, "Double  RF", 0},
        {"double", "xRF", 0, "Double", "bottom", 6, 175, 80, 525, "Double  xRF", 0},
        {"single", "CFR", 0, "Single", "short", 4, 0, 80, 455, "Single", 0},
        {"flyout", "CFL", 4, "Flyout", "bottom", 2, 0, 0, 100, "Flyball deep  CFL", 1},
        {"flyout", "CFL", 5, "Flyout", "normal", 3, 0, 0, 98, "Flyball  CFL", 2},
        {"flyout", "RF", 8, "Flyout", "normal", 5, 0, 0, 98, "Flyball  RF", 2},
        {"flyout", "xLF", 9, "Flyout", "short", 0, 0, 0, 90, "Flyball shallow  xLF", 2},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.zone + " " + std::to_string(c.roll));
        // Each launch leaves Timer5 on, and a launch switches the scale modes to pixels, so both
        // are put back before the next row and the twips comparisons below stay valid.
        main().Timer5.Enabled = false;
        main().ScaleMode = forms::vbTwips;
        main().Picture2.ScaleMode = forms::vbTwips;
        vars().HitZone = c.zone;
        vars().DeepFly = 0;
        // Timer1 on and Shape2 showing let the checks further down see that a Monster Homer turns
        // both off while every other kind leaves them.
        main().Timer1.Enabled = true;
        main().Shape2.Visible = true;
        // Only procedures that draw a kind roll get one queued, and the queue must be empty
        // afterwards, so each queued roll has to be consumed.
        if (c.roll) Draws({c.roll});
        const std::string kind = c.kind;
        if (kind == "homer") ball().Coordinates_Homer();
        if (kind == "triple") ball().Coordinates_Triple();
        if (kind == "double") ball().Coordinates_Double();
        if (kind == "single") ball().Coordinates_Single();
        if (kind == "flyout") ball().Coordinates_Flyout();

        const std::string marker = c.marker;
        shell::Main& m = main();
        // Any marker name not listed falls through to lbl_ShortPosOF.
        forms::Label& aim = marker == "top"      ? m.lbl_TopWall[c.index]
                            : marker == "beyond" ? m.lbl_HomerLoc[c.index]
                            : marker == "bottom" ? m.lbl_BottomWall[c.index]
                            : marker == "normal" ? m.lbl_NormPosOF[c.index]
                                                 : m.lbl_ShortPosOF[c.index];
        EXPECT_EQ(vars().BallKind, c.ballKind);
        EXPECT_EQ(m.lbl_DX.Left.Twips(), aim.Left.Twips());
        // A triple to xLF aims 175 twips above the top of lbl_BottomWall[0], while a triple to LC
        // aims only 125 twips above the top of its marker.
        EXPECT_EQ(m.lbl_DX.Top.Twips(), aim.Top.Twips() - static_cast<float>(c.raise));
        EXPECT_EQ(m.LaunchAngle, c.angle);
        EXPECT_EQ(m.StartVelocity, c.velocity);
        EXPECT_EQ(vars().HitBarText, c.bar);
        EXPECT_EQ(vars().DeepFly, c.deepFly);
        EXPECT_TRUE(m.Timer5.Enabled);  // launched
        const bool monster = std::string(c.ballKind) == "Monster Homer";
        EXPECT_EQ(m.Timer1.Enabled.get(), !monster);
        EXPECT_EQ(m.Shape2.Visible.get(), !monster);
        EXPECT_EQ(p.io.random.Pending(), 0u);
    }
}

// In these rows the rolls map to 3B, SS, 2B and 1B on lbl_InfPO 0 to 3, launching at 90 up to roll
// 7 and at 99 from roll 8.
TEST_F(BallTargetsTest, PopupsDropOnTheFourInfieldSpots) {
    struct Case {
        int roll;
        const char* spot;
        int marker;
        int velocity;
    };
    const Case cases[] = {{1, "3B", 0, 90},  {2, "SS", 1, 90},  {4, "SS", 1, 90},
                          {6, "2B", 2, 90},  {7, "1B", 3, 90},  {8, "3B", 0, 99},
                          {11, "SS", 1, 99}, {13, "2B", 2, 99}, {14, "1B", 3, 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        main().Timer8.Enabled = false;
        main().Picture2.ScaleMode = forms::vbTwips;
        // A stale comment is set first, so the check on PopupComment proves that the procedure
        // writes its own.
        vars().PopupComment = "earlier";
        Draws({c.roll});
        ball().Coordinates_Popout();
        EXPECT_EQ(vars().BallKind, "Popout");
        EXPECT_EQ(vars().HitZone, c.spot);
        EXPECT_EQ(ctrls().tb_Popout_Loc.Text.get(), c.spot);
        EXPECT_EQ(vars().PopupComment, std::string("Popup-") + c.spot + ".....Al Able");
        EXPECT_EQ(vars().HitBarText, std::string("Popup  ") + c.spot);
        EXPECT_EQ(main().lbl_DX.Top.Twips(), main().lbl_InfPO[c.marker].Top.Twips());
        EXPECT_EQ(main().StartVelocity, c.velocity);
        EXPECT_EQ(main().LaunchAngle, 0);
        // Pop-ups fly on Timer8; Timer5 must stay off so the fly-ball flight does not also run.
        EXPECT_TRUE(main().Timer8.Enabled);  // the pop-up flight, not the fly-ball one
        EXPECT_FALSE(main().Timer5.Enabled);
        EXPECT_FALSE(main().Shape2.Visible);
    }
    // On a hit-and-run the caller writes the comment: it stays.
    main().Timer8.Enabled = false;
    // With tb_HitNRun at "1", Coordinates_Popout leaves PopupComment as the caller set it.
    ctrls().tb_HitNRun.Text = "1";
    vars().PopupComment = "the hit-and-run's own";
    Draws({3});
    ball().Coordinates_Popout();
    EXPECT_EQ(vars().PopupComment, "the hit-and-run's own");
}

// Each call of tmr_HitLoc_Timer toggles the label of the zone's fielder, so two calls hide it and
// then show it again.
TEST_F(BallTargetsTest, TheZonesFielderBlinksUnlessAutoplayOrTheOptionSaysNo) {
    struct Case {
        const char* zone;
        // A pointer to member lets one loop reach a different label of Main for each zone; LC and
        // CFR share lbl_CF.
        forms::Label shell::Main::*label;
    };
    const Case cases[] = {{"xLF", &shell::Main::lbl_LF}, {"LC", &shell::Main::lbl_CF},
                          {"CFR", &shell::Main::lbl_CF}, {"xRF", &shell::Main::lbl_RF},
                          {"SS", &shell::Main::lbl_SS},  {"1B", &shell::Main::lbl_1st}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        forms::Label& label = main().*c.label;
        label.Visible = true;
        vars().HitZone = c.zone;
        ball().tmr_HitLoc_Timer();
        EXPECT_FALSE(label.Visible);
        ball().tmr_HitLoc_Timer();
        EXPECT_TRUE(label.Visible);
    }
    // lbl_LF is visible after the xLF row, so a tick that is switched off must leave it showing.
    vars().HitZone = "LF";
    options().chk_NoFlash.Value = forms::vbChecked;
    ball().tmr_HitLoc_Timer();
    EXPECT_TRUE(main().lbl_LF.Visible);
    options().chk_NoFlash.Value = forms::vbUnchecked;
    // Check7 stays checked through the flyout below, and with it the launch must not enable
    // tmr_HitLoc.
    options().Check7.Value = forms::vbChecked;
    ball().tmr_HitLoc_Timer();
    EXPECT_TRUE(main().lbl_LF.Visible);
    // Autoplay never starts the blinking.
    main().Timer5.Enabled = false;
    Draws({9});
    ball().Coordinates_Flyout();
    EXPECT_FALSE(ctrls().tmr_HitLoc.Enabled);
}

// Each comment procedure picks a sentence by the draw, puts the batter's name in it and ends it
// with three dashes.
TEST_F(BallTargetsTest, HitCommentsAreTheTablesSentencesAroundTheName) {
    struct Case {
        // A pointer to member function lets one table drive Comment_Single, Comment_Double,
        // Comment_Triple and Comment_Homer.
        void (play::BallInPlay::*comment)();
        int draw;
        const char* text;
    };
    const Case cases[] = {
        {&play::BallInPlay::Comment_Single, 1, "That's a base hit for Al Able---"},
        {&play::BallInPlay::Comment_Single, 2, "Al Able got just enough wood on that one... it's a hit---"},
        {&play::BallInPlay::Comment_Single, 15, "Base hit for Al Able---"},
        {&play::BallInPlay::Comment_Double, 8,
         "Al Able had to slap at that pitch but he nailed it...DOUBLE on a full count---"},
        {&play::BallInPlay::Comment_Double, 14, "TWO BAGS Al Able---"},
        {&play::BallInPlay::Comment_Triple, 7, "Its a deep shot...that's gonna be a triple for Al Able---"},
        {&play::BallInPlay::Comment_Triple, 15, "TRIPLE BAGGER for Al Able---"},
        {&play::BallInPlay::Comment_Homer, 5, "Looks like a DINGER!  HOME RUN for Al Able---"},
        {&play::BallInPlay::Comment_Homer, 8, "Al Able That one's a goner...HOMER with a 3-2 count---"},
        {&play::BallInPlay::Comment_Homer, 1, "WOW! He nailed that one--HOMER for Al Able---"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The old text must be overwritten, not appended to.
        vars().PopupComment = "replaced, never appended to";
        Draws({c.draw});
        (ball().*c.comment)();
        EXPECT_EQ(vars().PopupComment, c.text);
    }
    // The name goes in as it stands.
    main().Text1[0].Text = "  de la Cruz ";
    Draws({9});
    ball().Comment_Single();
    EXPECT_EQ(vars().PopupComment, "Single for   de la Cruz ---");
}

}  // namespace
}  // namespace ballinplay_test

// Renders a batted ball over each sample ballpark, mid-flight with its trail and where it comes
// down, into PNGs for a person to look at: only when KLV_SHOT_DIR names the folder to write to.
// The flight starts through the calls the resolution of a plate appearance makes.
#include <gtest/gtest.h>

#include "desktop/GameShot.h"
#include "options/OptionsForm.h"
#include "play/ballinplay/BallInPlay.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"

namespace {

struct Flight {
    const char* park;
    const char* kind;  // "double", "flyout", "popup", "single"
    int zone;          // the zone draw, 1..7
    int kindRoll;      // the kind roll of a fly ball or pop-up
};

void PrintTo(const Flight& flight, std::ostream* out) { *out << flight.park << " " << flight.kind; }

class BallInPlayShot : public testing::TestWithParam<Flight> {};

TEST_P(BallInPlayShot, MidFlightAndLanding) {
    if (desktop_test::GameShot::Folder().isEmpty()) GTEST_SKIP() << "set KLV_SHOT_DIR to write the picture";
    const Flight flight = GetParam();
    desktop_test::GameShot shot;
    Program& program = shot.program;
    shell::Main& main = shot.Start();
    const std::string park = flight.park;
    shot.headless.io.dialogs.QueueOpenFile(
        (shot.headless.folder.Path() / "ballparks" / (park + ".bpk")).string());
    main.mnu_Layout.Click();
    ASSERT_TRUE(main.mnu_GameSetup.Visible.get());

    // The fielders the defense would put on the field, and the park's depth as the start of a
    // plate appearance derives it.
    const std::pair<forms::Label*, const char*> fielders[] = {
        {&main.lbl_Pitch, "Pete Pitch"}, {&main.lbl_Catch, "Carl Catch"}, {&main.lbl_1st, "Fred First"},
        {&main.lbl_2nd, "Stan Second"},  {&main.lbl_3rd, "Ted Third"},    {&main.lbl_SS, "Sam Short"},
        {&main.lbl_LF, "Lou Left"},      {&main.lbl_CF, "Cy Center"},     {&main.lbl_RF, "Rick Right"}};
    for (const auto& [label, name] : fielders) {
        label->Caption = name;
        label->Visible = true;
    }
    Vars& v = program.vars;
    v.DeepPark = main.lbl_Catch.Top.get() - main.lbl_BottomWall[3].Top.get() > 6150;
    v.ShallowPark = !v.DeepPark;
    v.WallSlope = 2;
    v.TeamAtBat = 1;
    main.Text1[0].Text = "Al Able";
    options::OptionsForm& options = program.forms.Get<options::OptionsForm>();
    options.chk_Tracer.Value = forms::vbChecked;
    main.Shape2.Left = main.lbl_Pitch.Left.get() + main.lbl_Pitch.Width.get() / 2;
    main.Shape2.Top = main.lbl_Pitch.Top.get() - main.lbl_Pitch.Height.get();
    main.Ob.Left = main.lbl_Catch.Left.get() + main.lbl_Catch.Width.get() / 2;
    main.Ob.Top = main.lbl_Catch.Top.get() - main.lbl_Catch.Height.get();
    program.ballInPlay.CalcFielderDirections();

    play::BallInPlay& ball = program.ballInPlay;
    platform::ScriptedRandom& random = shot.headless.io.random;
    const std::string kind = flight.kind;
    if (kind == "double") {
        v.PlayText = "Double";
        random.QueueDraw(flight.zone);
        ball.Hit_Loc();
        ball.Coordinates_Double();
    } else if (kind == "flyout") {
        v.PlayText = "Flyball";
        v.OutKind = 1;
        random.QueueDraw(flight.zone);
        ball.Flyout_Loc();
        random.QueueDraw(flight.kindRoll);
        ball.Coordinates_Flyout();
    } else if (kind == "popup") {
        v.OutKind = 6;
        program.forms.Get<Main_ctrls>().tb_PopoutStatus.Text = "1";
        random.QueueDraw(flight.kindRoll);
        ball.Coordinates_Popout();
    } else {
        v.PlayText = "Single";
        random.QueueDraw(flight.zone);
        ball.single_GroundLocation();
    }
    const std::string name = "ball-" + park + "-" + kind;
    // Half the flight: the clock runs until the ball turns down.
    int ticks = 0;
    while ((main.Timer5.Enabled || main.Timer8.Enabled || main.Timer6.Enabled) &&
           main.lbl_DX.BackColor.get() != forms::vbYellow && ticks < 30) {
        shot.headless.io.clock.Advance(kind == "single" ? 25 : 66);
        ++ticks;
    }
    EXPECT_TRUE(shot.Save(QString::fromStdString(name + "-mid.png")));
    for (int guard = 0; guard < 500 && (main.Timer5.Enabled || main.Timer8.Enabled || main.Timer6.Enabled);
         ++guard)
        shot.headless.io.clock.Advance(25);
    EXPECT_FALSE(main.Timer5.Enabled || main.Timer8.Enabled || main.Timer6.Enabled);
    EXPECT_TRUE(shot.Save(QString::fromStdString(name + "-end.png")));
}

INSTANTIATE_TEST_SUITE_P(
    SampleParks, BallInPlayShot,
    testing::Values(Flight{"LakeshoreYards", "double", 3, 0}, Flight{"GraniteHollowPark", "double", 6, 0},
                    Flight{"LakeshoreYards", "flyout", 5, 9}, Flight{"GraniteHollowPark", "flyout", 2, 6},
                    Flight{"GraniteHollowPark", "popup", 0, 3}, Flight{"LakeshoreYards", "single", 2, 0}),
    [](const testing::TestParamInfo<Flight>& param) {
        return std::string(param.param.park) + "_" + param.param.kind;
    });

}  // namespace

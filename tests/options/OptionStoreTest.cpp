// The option store: design defaults, the panel's load, enabling, showing and closing, and the
// photo folder that outlives the run.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "OptionsFixture.h"
#include "options/Options.h"
#include "platform/basic/Conversions.h"

namespace options_test {
namespace {

// Zone names in the index order of tb_WallDX, used to build the expected refusal message. Index 3
// is "CFL" here even though Label[3] is captioned "CF_B", so the message must take its name from
// this list and not from the label.
constexpr std::array<std::string_view, 7> kZoneNames = {"xLF", "LF", "LC", "CFL", "CFR", "RF", "xRF"};

using forms::vbChecked;
using forms::vbUnchecked;

// One row of design-time expectations for a check box. Left and Top are compared in twips as
// floats, and Value holds vbChecked or vbUnchecked.
struct CheckDefault {
    const char* name;
    const char* caption;
    int value;
    bool enabled;
    bool visible;
    float left;
    float top;
};

// Every check box of the store as a fresh panel has it (before the start-up disables three).
const CheckDefault kCheckDefaults[] = {
    {"chk_Tracer", "Use 'Ball Flight Tracer'", vbUnchecked, false, true, 500, 150},
    {"Check1", " Make defense labels transparent", vbUnchecked, false, true, 500, 480},
    {"Check3", " Turn on 'sticking' ball", vbChecked, false, true, 500, 825},
    {"Check2", " Make offense labels transparent", vbUnchecked, false, true, 500, 1185},
    {"Check4", " Make field dimension markers visible", vbUnchecked, false, true, 500, 1545},
    {"chk_billboard", " Hide Result-Of-Play billboard", vbUnchecked, false, true, 500, 1875},
    {"Check5", "Show Base-Tracker", vbChecked, false, true, 525, 4560},
    {"Check6", " Show batter/pitcher matchup photos", vbChecked, false, true, 525, 4905},
    {"Check8", " Ball Flight Animation = OFF", vbUnchecked, false, true, 525, 5865},
    {"Check9", " Throw Pitch = OFF", vbUnchecked, false, true, 525, 6165},
    {"Check12", "TURN OFF On-Field-Result Box", vbChecked, true, true, 525, 6480},
    {"Check14", "Make On-Field-Result Box STATIC", vbChecked, true, true, 525, 6810},
    {"cb_RunScored", "TURN OFF 'Run Scored' MsgBox", vbUnchecked, true, true, 525, 7170},
    {"Check11", " Bat and Glove sounds", vbUnchecked, false, true, 525, 7485},
    {"chk_mute", "MUTE dice roll sound", vbChecked, false, true, 525, 7815},
    {"chk_NoFlash", "Turn OFF flashing fielder labels", vbUnchecked, true, true, 525, 8400},
    {"Check13", " Hide player data cards", vbUnchecked, true, true, 4095, 6750},
    {"Check15", " Hide on-screen objects during flyballs", vbUnchecked, true, true, 4095, 7080},
    {"Check10", " Ambient crowd noise", vbUnchecked, false, true, 4095, 7395},
    {"chk_PBP", " PBP Announcer", vbUnchecked, false, true, 4110, 7740},
    {"Check16", "Switch-Hitter alert ON", vbUnchecked, true, true, 4110, 8070},
    {"Check7", " Continuous Autoplay = ON", vbUnchecked, false, true, 135, 60},  // inside Frame1
    {"chk_batter", "Hide batter photo", vbUnchecked, false, false, 525, 8115},
    {"chk_fielders", "Hide fielder photos", vbUnchecked, false, false, 4110, 8400},
    {"cb_EditPath", "Edit path", vbUnchecked, true, true, 150, 9975},
};

// The form is built directly, without the fixture, so nothing has loaded it and every value is the
// design value. SCOPED_TRACE tags failures with the box name. An ASSERT_NE failure on a missing
// name ends the whole test, not just that row.
TEST(OptionStore, CheckBoxesStartWithTheirDesignValues) {
    options::OptionsForm f;
    for (const CheckDefault& d : kCheckDefaults) {
        SCOPED_TRACE(d.name);
        auto* box = dynamic_cast<forms::CheckBox*>(f.FindControl(d.name));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Caption.get(), d.caption);
        EXPECT_EQ(box->Value.get(), d.value);
        EXPECT_EQ(box->Enabled.get(), d.enabled);
        EXPECT_EQ(box->Visible.get(), d.visible);
        EXPECT_EQ(box->Left.Twips(), d.left);
        EXPECT_EQ(box->Top.Twips(), d.top);
    }
    // Check7's position (135, 60) is relative to Frame1, so the test also checks that Frame1 is
    // its container.
    EXPECT_EQ(f.Check7.Container(), &f.Frame1);
}

TEST(OptionStore, TextOptionsStartWithTheirDesignValues) {
    options::OptionsForm f;
    EXPECT_EQ(f.Width.Twips(), 7815);
    EXPECT_EQ(f.Height.Twips(), 10740);
    EXPECT_EQ(f.BorderStyle.get(), forms::vbFormBorderNone);
    EXPECT_EQ(f.BackColor.get(), 0x808080);

    // The four arrays run in parallel by zone index. The box lefts step by 630 twips, for example
    // 1725 + 630 = 2355. Only the last box sits lower, at 9630 rather than 9615.
    const char* feet[] = {"330", "355", "385", "400", "385", "355", "330"};
    const char* zones[] = {"xLF", "LF", "LC", "CFL", "CFR", "RF", "xRF"};
    const char* labels[] = {"xLF_B", "LF_B", "LC_B", "CF_B", "RC_B", "RF_B", "xRF_B"};
    const float lefts[] = {1725, 2355, 2985, 3615, 4245, 4875, 5505};
    for (int z = 0; z < 7; ++z) {
        SCOPED_TRACE(z);
        EXPECT_EQ(f.tb_WallDX[z].Text.get(), feet[z]);
        EXPECT_EQ(f.tb_WallDX[z].ToolTipText.get(), zones[z]);
        EXPECT_EQ(f.tb_WallDX[z].Left.Twips(), lefts[z]);
        EXPECT_EQ(f.tb_WallDX[z].Top.Twips(), z == 6 ? 9630 : 9615);
        EXPECT_EQ(f.Label[z].Caption.get(), labels[z]);
    }

    // Both font colour boxes start with the same text and both back colour boxes start empty. All
    // four stay disabled until EnableOptions runs.
    EXPECT_EQ(f.tb_VisFontColor.Text.get(), "15794175");
    EXPECT_EQ(f.tb_HomeFontColor.Text.get(), "15794175");
    EXPECT_EQ(f.tb_VisBackColor.Text.get(), "");
    EXPECT_EQ(f.tb_HomeBackColor.Text.get(), "");
    for (forms::TextBox* box :
         {&f.tb_VisFontColor, &f.tb_HomeFontColor, &f.tb_VisBackColor, &f.tb_HomeBackColor}) {
        EXPECT_FALSE(box->Enabled.get());
    }
    // On the bare form the speed box already reads "1" and the inning combo shows its prompt text,
    // before any list is filled.
    EXPECT_EQ(f.cmb_Speed.Text.get(), "1");
    EXPECT_EQ(f.Combo1.Text.get(), "Select inning");
    EXPECT_TRUE(f.Option1.Value.get());
    EXPECT_FALSE(f.Option2.Value.get());
    EXPECT_FALSE(f.Frame1.Enabled.get());
    EXPECT_FALSE(f.Frame2.Enabled.get());
    EXPECT_TRUE(f.Command10.Enabled.get());
    EXPECT_FALSE(f.Text1.Visible.get());
    EXPECT_EQ(f.Text1.Text.get(), "");
}

// The tests below reach the panel, the game screen, the program and the fake I/O through the
// fixture's panel(), main(), program() and p.
class OptionStoreTest : public OptionsFixture {};

// There are 18 items in all. Nine innings give 18 halves; dropping "Top 1" leaves 17, and
// "EndOfGame" at index 0 brings the count back to 18. Filling the list must not replace the
// combo's prompt text.
TEST_F(OptionStoreTest, LoadFillsTheAutoplayListsAndKeepsTheirTexts) {
    options::OptionsForm& f = panel();
    ASSERT_EQ(f.Combo1.ListCount(), 18);
    EXPECT_EQ(f.Combo1.List(0), "EndOfGame");
    EXPECT_EQ(f.Combo1.List(1), "Top 9");
    EXPECT_EQ(f.Combo1.List(16), "Bottom 2");
    EXPECT_EQ(f.Combo1.List(17), "Bottom 1");  // no item for the top of the first inning
    for (int i = 0; i < f.Combo1.ListCount(); ++i) EXPECT_NE(f.Combo1.List(i), "Top 1");
    EXPECT_EQ(f.Combo1.Text.get(), "Select inning");

    // The items are "1" through "10" in order, built as i + 1. The shown text stays "1".
    ASSERT_EQ(f.cmb_Speed.ListCount(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(f.cmb_Speed.List(i), std::to_string(i + 1));
    EXPECT_EQ(f.cmb_Speed.Text.get(), "1");

    // The load writes the screen size into the caption and leaves the panel hidden.
    EXPECT_EQ(f.lbl_ScreenRes.Caption.get(), "Screen resolution = 1920 X 1080");
    EXPECT_FALSE(f.Visible.get());
}

// The load replaces the design caption with the stored folder. With nothing stored on a first run,
// that folder is empty.
TEST_F(OptionStoreTest, FirstRunShowsAnEmptyFolderNotTheDesignCaption) {
    EXPECT_EQ(panel().lbl_PhotoPath.Caption.get(), "");
}

// Every box value is recorded first, so the test can prove that EnableOptions touches only
// Enabled.
TEST_F(OptionStoreTest, EnableOptionsEnablesTheGameOptionsAndChangesNoValue) {
    options::OptionsForm& f = panel();
    std::vector<int> before;
    for (const CheckDefault& d : kCheckDefaults) {
        before.push_back(dynamic_cast<forms::CheckBox&>(*f.FindControl(d.name)).Value.get());
    }

    program().options.EnableOptions();

    for (const char* name :
         {"Check12",         "Check13",          "Check15",  "chk_batter",      "chk_fielders",
          "chk_Tracer",      "Check1",           "Check2",   "Check3",          "Check4",
          "Check6",          "Check7",           "Check8",   "Check9",          "Check10",
          "Check11",         "Frame1",           "Frame2",   "tb_VisFontColor", "tb_HomeFontColor",
          "tb_VisBackColor", "tb_HomeBackColor", "Command1", "Command2",        "Command3",
          "Command4",        "Command9",         "cmdFont",  "cmdTickerFont",   "cmdTickerFontColor",
          "chk_PBP",         "chk_mute",         "Option1",  "Option2",         "Check5"}) {
        // FindControl returns the base control, so frames, buttons, text boxes and option buttons
        // are all checked through the same Enabled property.
        EXPECT_TRUE(f.FindControl(name)->Enabled.get()) << name;
    }
    // chk_billboard is left out of EnableOptions and stays disabled.
    EXPECT_FALSE(f.chk_billboard.Enabled.get());
    for (std::size_t i = 0; i < std::size(kCheckDefaults); ++i) {
        EXPECT_EQ(dynamic_cast<forms::CheckBox&>(*f.FindControl(kCheckDefaults[i].name)).Value.get(),
                  before[i])
            << kCheckDefaults[i].name;
    }
}

// The panel is centred with Left = main.Left + (main.Width/2 - panel.Width/2). For a 12000-twip
// main and the 7815-twip panel, the offset is 6000 - 3907.5 = 2092.5. Because halves can give
// fractions, EXPECT_DOUBLE_EQ is used.
TEST_F(OptionStoreTest, ShowOptionsCentresThePanelOnTheGameScreenAndHidesItAgain) {
    options::OptionsForm& f = panel();
    shell::Main& m = main();
    program().options.ShowOptions();
    EXPECT_TRUE(f.Visible.get());
    EXPECT_DOUBLE_EQ(f.Left.get(), m.Left + (m.Width / 2 - f.Width / 2));
    EXPECT_DOUBLE_EQ(f.Top.get(), m.Top + (m.Height / 2 - f.Height / 2));

    // ShowOptions toggles, so a second call hides the panel.
    program().options.ShowOptions();
    EXPECT_FALSE(f.Visible.get());
}

// A game is started and Check7 (autoplay) is ticked. Closing by the X then hides both value labels
// on the game screen.
TEST_F(OptionStoreTest, CloseWithAutoplayTickedHidesTheTwoNumbers) {
    StartGame();
    main().lbl_value.Visible = true;
    main().lbl_value2.Visible = true;
    panel().Check7.Value = vbChecked;
    program().options.ShowOptions();

    panel().lbl_exit.DeliverClick();

    EXPECT_FALSE(panel().Visible.get());
    EXPECT_FALSE(main().lbl_value.Visible.get());
    EXPECT_FALSE(main().lbl_value2.Visible.get());
}

// Here CloseOptions is called directly with Check7 at its unticked design value, so the label it
// would hide keeps its visibility.
TEST_F(OptionStoreTest, CloseWithoutAutoplayLeavesTheNumbersShown) {
    main().lbl_value.Visible = true;
    program().options.CloseOptions();
    EXPECT_TRUE(main().lbl_value.Visible.get());
}

// --- Wall distances ---

// A distance the home-run tag cannot measure by is refused as the panel goes, however it goes: the
// box gets back its last distance within reach, and the message names what was refused.
TEST_F(OptionStoreTest, AWallDistanceOutOfReachIsRefusedWhenThePanelCloses) {
    // Each case types a bad distance into a zone. "shown" is how the message quotes it: the
    // 400-character entry is cut to its first 20 characters plus "...". The cases cover overflow
    // (1e309), nan, a negative number and a non-number.
    const struct {
        int zone;
        std::string typed;
        std::string shown;
    } cases[] = {
        {0, "1e309", "1e309"}, {1, std::string(400, '4'), std::string(20, '4') + "..."},
        {2, "nan", "nan"},     {3, "-400", "-400"},
        {5, "far", "far"},
    };
    // Both ways of closing must run the check: the X label, and a second ShowOptions that toggles
    // the panel off.
    const std::vector<std::pair<const char*, std::function<void()>>> closes = {
        {"X", [&] { panel().lbl_exit.DeliverClick(); }},
        {"the menu again", [&] { program().options.ShowOptions(); }},
    };
    for (const auto& [how, close] : closes) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(how) + ": " + c.typed);
            forms::TextBox& box = panel().tb_WallDX[c.zone];
            program().options.ShowOptions();
            // Typing 360 first makes 360 the last distance within reach, which the refused box
            // must return to.
            box.DeliverTextEdit("360");  // within reach: kept
            box.DeliverTextEdit(c.typed);
            // Clearing the calls before closing means that a count of exactly one message proves
            // the close, not the typing, raised it, and that it raised it only once.
            p.io.dialogs.ClearCalls();
            close();
            EXPECT_FALSE(panel().Visible.get());
            EXPECT_EQ(box.Text.get(), "360");
            const auto message = p.io.dialogs.LastMessage();
            ASSERT_TRUE(message.has_value());
            EXPECT_EQ(message->text,
                      "The wall distance \"" + c.shown + "\" of zone " +
                          std::string(kZoneNames[static_cast<std::size_t>(c.zone)]) +
                          " is not a number of feet from 100 to 999.\r\n\r\nThe box keeps 360.");
            EXPECT_EQ(message->icon, platform::MsgBoxIcon::Exclamation);
            EXPECT_EQ(p.io.dialogs.Messages().size(), 1u);
        }
    }
}

// The bounds 100 and 999 are inclusive, a fraction such as 330.5 passes, and an empty box passes
// too. No message is shown and every text stays as typed.
TEST_F(OptionStoreTest, WallDistancesWithinReachOrEmptyPassTheClose) {
    const std::vector<std::string> typed = {"100", "999", "330.5", "", "400", "355", "330"};
    program().options.ShowOptions();
    for (int z = 0; z < 7; ++z) panel().tb_WallDX[z].DeliverTextEdit(typed[static_cast<std::size_t>(z)]);
    panel().lbl_exit.DeliverClick();
    EXPECT_TRUE(p.io.dialogs.Messages().empty());
    for (int z = 0; z < 7; ++z)
        EXPECT_EQ(panel().tb_WallDX[z].Text.get(), typed[static_cast<std::size_t>(z)]);
}

// --- The photo folder ---

TEST_F(OptionStoreTest, TheFolderIsStoredOnlyByTheX) {
    options::OptionsForm& f = panel();
    f.lbl_PhotoPath.Caption = "/home/fan/photos/";

    program().options.ShowOptions();
    // The second ShowOptions hides the panel without storing anything. Only the X click below
    // writes the setting.
    program().options.ShowOptions();  // hidden by the menu: nothing stored
    EXPECT_EQ(p.io.settings.GetSetting("labels", "lbl_PhotoPath", "<none>"), "<none>");

    program().options.ShowOptions();
    f.lbl_exit.DeliverClick();
    EXPECT_EQ(p.io.settings.GetSetting("labels", "lbl_PhotoPath", "<none>"), "/home/fan/photos/");
}

TEST_F(OptionStoreTest, TheXStoresAnEmptyFolderToo) {
    // A stored "/old/" is overwritten with an empty value rather than left in place or removed.
    p.io.settings.SaveSetting("labels", "lbl_PhotoPath", "/old/");
    panel().lbl_PhotoPath.Caption = "";
    program().options.CloseOptions();
    EXPECT_EQ(p.io.settings.GetSetting("labels", "lbl_PhotoPath", "<none>"), "");
}

TEST_F(OptionStoreTest, TheStoredFolderIsReadBackAtTheNextStart) {
    panel().lbl_PhotoPath.Caption = "/home/fan/photos/";
    program().options.CloseOptions();

    // The program is rebuilt over the same fake I/O and folder and started again, which acts as a
    // restart. The load must read the stored folder back into the caption.
    p.program.reset();
    p.program = std::make_unique<Program>(p.io.For(p.folder.Path()));
    p.program->Start();

    EXPECT_EQ(panel().lbl_PhotoPath.Caption.get(), "/home/fan/photos/");
}

TEST_F(OptionStoreTest, EditingTheFolderSwapsTheLabelForTheTextBox) {
    options::OptionsForm& f = panel();
    f.lbl_PhotoPath.Caption = "/old/";

    // Ticking cb_EditPath hides the label, shows Text1 and seeds Text1 from the current caption.
    f.cb_EditPath.Value = vbChecked;
    EXPECT_FALSE(f.lbl_PhotoPath.Visible.get());
    EXPECT_TRUE(f.Text1.Visible.get());
    EXPECT_EQ(f.Text1.Text.get(), "/old/");  // starts from the current folder

    f.Text1.Text = "/new/";
    // Unticking copies Text1 into the caption and swaps the visibility back, without touching the
    // settings.
    f.cb_EditPath.Value = vbUnchecked;
    EXPECT_TRUE(f.lbl_PhotoPath.Visible.get());
    EXPECT_FALSE(f.Text1.Visible.get());
    EXPECT_EQ(f.lbl_PhotoPath.Caption.get(), "/new/");
    // Used at once, stored only by the X.
    EXPECT_EQ(p.io.settings.GetSetting("labels", "lbl_PhotoPath", "<none>"), "<none>");
}

TEST_F(OptionStoreTest, TogglingEditPathWithoutTypingKeepsTheFolder) {
    options::OptionsForm& f = panel();
    f.lbl_PhotoPath.Caption = "/old/";
    f.cb_EditPath.Value = vbChecked;
    f.cb_EditPath.Value = vbUnchecked;
    EXPECT_EQ(f.lbl_PhotoPath.Caption.get(), "/old/");

    // Text typed in an earlier edit is not brought back: the box starts from the folder shown.
    f.cb_EditPath.Value = vbChecked;
    // This typed text is applied on untick. The caption is then changed, so the next tick seeds
    // Text1 from "/other/" and the earlier "/typed/" cannot come back.
    f.Text1.Text = "/typed/";
    f.cb_EditPath.Value = vbUnchecked;
    f.lbl_PhotoPath.Caption = "/other/";
    f.cb_EditPath.Value = vbChecked;
    f.cb_EditPath.Value = vbUnchecked;
    EXPECT_EQ(f.lbl_PhotoPath.Caption.get(), "/other/");

    // The X stores the folder the user had, not an empty one.
    program().options.CloseOptions();
    EXPECT_EQ(p.io.settings.GetSetting("labels", "lbl_PhotoPath", "<none>"), "/other/");
}

TEST_F(OptionStoreTest, DoubleClickOnTheTextBoxTakesTheFolderAndUnticksEditPath) {
    options::OptionsForm& f = panel();
    f.cb_EditPath.Value = vbChecked;
    f.Text1.Text = "/dbl/";
    // A double-click does what unticking does: it takes Text1 as the folder, swaps back to the
    // label and unticks cb_EditPath.
    f.Text1.DblClick();
    EXPECT_EQ(f.lbl_PhotoPath.Caption.get(), "/dbl/");
    EXPECT_TRUE(f.lbl_PhotoPath.Visible.get());
    EXPECT_FALSE(f.Text1.Visible.get());
    EXPECT_EQ(f.cb_EditPath.Value.get(), vbUnchecked);
}

// --- The autoplay speed box ---

struct SpeedCase {
    const char* typed;
    const char* kept;
    // basic::CInt rounds halves to even, so "2.5" gives 2 and "3.5" gives 4.
    int waitMs;  // what the autoplay wait makes of the kept text: rounded, halves to even
};

TEST_F(OptionStoreTest, TheSpeedBoxHoldsOnlyOneToTen) {
    // Anything that is not a number, is below 1 or overflows (1e400) becomes "1". Anything above
    // 10 becomes "10". Values within range, fractions included, are kept as typed.
    const SpeedCase cases[] = {
        {"abc", "1", 1}, {"", "1", 1},      {"0", "1", 1},      {"-3", "1", 1},
        {"0.5", "1", 1}, {"25", "10", 10},  {"10.5", "10", 10}, {"10", "10", 10},
        {"7", "7", 7},   {"2.5", "2.5", 2}, {"3.5", "3.5", 4},  {"1e400", "1", 1},
    };
    forms::ComboBox& speed = panel().cmb_Speed;
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // The text is set to "5" before each case, so a refused entry visibly falls back to "1"
        // and not to the previous text.
        speed.Text = "5";
        speed.Text = c.typed;
        EXPECT_EQ(speed.Text.get(), c.kept);
        EXPECT_EQ(basic::CInt(speed.Text.get()), c.waitMs);
    }
}

}  // namespace
}  // namespace options_test

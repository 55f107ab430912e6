// Team colours, fonts and the tracer colour, with scripted colour and font dialogs.
#include "OptionsFixture.h"
#include "options/Options.h"
#include "state/Vars.h"

namespace options_test {
namespace {

// Colour numbers go into the boxes as decimal text, so 16777215 (0xFFFFFF) shows as "16777215" and
// kNavy's 0x800000 shows as "8388608"; 16777215 is also the largest number a colour box still
// takes.
constexpr forms::Color kWhite = 16777215;
constexpr forms::Color kNavy = 0x800000;

// Each test begins with the program started and a game under way, and with the dialog log emptied
// after that start, so any dialog count covers only what the test itself did.
class TeamColoursTest : public OptionsFixture {
  protected:
    void SetUp() override {
        OptionsFixture::SetUp();
        StartGame();
        p.io.dialogs.ClearCalls();
    }
    // The scripted dialogs log every kind of call, so this keeps only the colour pickers, in the
    // order they opened.
    std::vector<platform::DialogCall> ColourDialogs() {
        std::vector<platform::DialogCall> calls;
        for (const auto& call : p.io.dialogs.Calls()) {
            if (call.kind == platform::DialogKind::Color) calls.push_back(call);
        }
        return calls;
    }
};

// One queued white answer serves the whole test: the hidden panel opens no dialog, so the answer
// is still queued when the shown panel's button asks for it.
TEST_F(TeamColoursTest, WhiteForTheVisitorsTextReachesBoxesLabelsAndButton) {
    p.io.dialogs.QueueColor(kWhite);
    // DeliverClick goes through the form the way a user click would, so a panel that is not shown
    // opens nothing.
    panel().Command1.DeliverClick();
    // The panel must be open for a click: the game screen's menu shows it.
    EXPECT_TRUE(ColourDialogs().empty());

    program().options.ShowOptions();
    panel().Command1.DeliverClick();

    ASSERT_EQ(ColourDialogs().size(), 1u);
    EXPECT_EQ(ColourDialogs()[0].initialColor, 255);  // opens on red
    // A single answer reaches both text boxes as decimal text, the button's own back colour, the
    // scoreboard label, and the border and two labels in the player data form.
    EXPECT_EQ(panel().tb_VisFontColor.Text.get(), "16777215");
    EXPECT_EQ(store().tb_VisForeColor.Text.get(), "16777215");
    EXPECT_EQ(panel().Command1.BackColor.get(), kWhite);
    EXPECT_EQ(main().lbl_VisitorTeam.ForeColor.get(), kWhite);
    EXPECT_EQ(store().Shape1.BorderColor.get(), kWhite);
    EXPECT_EQ(store().lbl_VisitingTeam.ForeColor.get(), kWhite);
    EXPECT_EQ(store().lbl_VisPitchers.ForeColor.get(), kWhite);
}

// One colour button, the text box on the panel and the one in the player data form that record its
// colour, whether it sets back or text colour, and which team it belongs to.
struct ButtonCase {
    const char* button;
    const char* panelBox;
    const char* storeBox;
    bool back;  // back colour rather than text colour
    bool home;
};

TEST_F(TeamColoursTest, EachColourButtonColoursItsTeamAndItsTwoBoxes) {
    const ButtonCase cases[] = {
        {"Command1", "tb_VisFontColor", "tb_VisForeColor", false, false},
        {"Command2", "tb_HomeFontColor", "tb_HomeForeColor", false, true},
        {"Command3", "tb_VisBackColor", "tb_VisBackColor", true, false},
        {"Command4", "tb_HomeBackColor", "tb_HomeBackColor", true, true},
    };
    // Every case queues navy and clicks by name, so each button's handler must take exactly one
    // colour answer.
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.button);
        p.io.dialogs.QueueColor(kNavy);
        panel().FindControl(c.button)->Click();

        auto text = [](forms::Form& form, const char* name) {
            return dynamic_cast<forms::TextBox&>(*form.FindControl(name)).Text.get();
        };
        EXPECT_EQ(text(panel(), c.panelBox), "8388608");
        EXPECT_EQ(text(store(), c.storeBox), "8388608");
        EXPECT_EQ(panel().FindControl(c.button)->BackColor.get(), kNavy);
        // The same three labels are checked for each team, picked by the case's home flag.
        forms::Label& scoreboard = c.home ? main().lbl_HomeTeam : main().lbl_VisitorTeam;
        forms::Label& name = c.home ? store().lbl_HomeTeam : store().lbl_VisitingTeam;
        forms::Label& pitchers = c.home ? store().lbl_HomePitchers : store().lbl_VisPitchers;
        for (forms::Label* l : {&scoreboard, &name, &pitchers}) {
            EXPECT_EQ((c.back ? l->BackColor : l->ForeColor).get(), kNavy) << l->Name();
        }
        // A team's border shape is expected to follow its text colour only: Shape1 for the
        // visitors, Shape2 for the home team.
        if (!c.back) {
            EXPECT_EQ((c.home ? store().Shape2 : store().Shape1).BorderColor.get(), kNavy);
        }
    }
}

TEST_F(TeamColoursTest, CancellingAColourDialogChangesNoColour) {
    const forms::Color scoreboardText = main().lbl_HomeTeam.ForeColor;
    const forms::Color border = store().Shape2.BorderColor;
    const std::string storeText = store().tb_HomeForeColor.Text;
    // An empty answer is how the scripted dialog cancels.
    p.io.dialogs.QueueColor(std::nullopt);

    panel().Command2.Click();

    // The dialog still opens once; a cancel leaves every colour and text as it was and shows no
    // message box.
    EXPECT_EQ(ColourDialogs().size(), 1u);
    EXPECT_EQ(main().lbl_HomeTeam.ForeColor.get(), scoreboardText);
    EXPECT_EQ(store().Shape2.BorderColor.get(), border);
    EXPECT_EQ(store().tb_HomeForeColor.Text.get(), storeText);
    EXPECT_FALSE(p.io.dialogs.LastMessage().has_value());
}

TEST_F(TeamColoursTest, ChoosingBlackIsAColourNotACancel) {
    // Zero is black and a real answer, unlike the empty optional that cancels, so it gives "0" in
    // the box and a black label background.
    p.io.dialogs.QueueColor(0);
    panel().Command3.Click();
    EXPECT_EQ(panel().tb_VisBackColor.Text.get(), "0");
    EXPECT_EQ(main().lbl_VisitorTeam.BackColor.get(), 0);
}

struct BoxCase {
    const char* typed;
    forms::Color shown;
};

// Typing into the box repaints the button only for a whole decimal colour number, as the cases
// show.
TEST_F(TeamColoursTest, AColourBoxPaintsItsButtonOnlyWithAColourNumber) {
    const BoxCase cases[] = {
        {"255", 255},
        {"16777215", kWhite},
        {"-2147483643", forms::kSysWindowBackground},  // a system colour in decimal
        {"", -2147483643},                             // nothing: the last colour stays
        {"red", -2147483643},
        {"12.5", -2147483643},
        {"16777216", -2147483643},
        {"-1", -2147483643},
        {"0", 0},
    };
    // The cases run in order on one box, so a refused entry keeps what the last accepted one set:
    // after "-2147483643" the button stays on that system colour through "", "red", "12.5",
    // "16777216" and "-1", and then "0" paints it black.
    forms::TextBox& box = panel().tb_HomeBackColor;
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.typed);
        box.Text = c.typed;
        EXPECT_EQ(panel().Command4.BackColor.get(), c.shown);
    }
}

TEST_F(TeamColoursTest, TheScoreboardFontGoesToBothTeamNames) {
    platform::FontChoice chosen;
    chosen.name = "Arial Narrow";
    chosen.size = 14;
    chosen.bold = true;
    chosen.italic = true;
    // Name, size, bold and italic of one font answer must all reach both team names on the
    // scoreboard.
    p.io.dialogs.QueueFont(chosen);

    panel().cmdFont.Click();

    for (forms::Label* team : {&main().lbl_VisitorTeam, &main().lbl_HomeTeam}) {
        EXPECT_EQ(team->FontName.get(), "Arial Narrow") << team->Name();
        EXPECT_EQ(team->FontSize.get(), 14.0f) << team->Name();
        EXPECT_TRUE(team->FontBold.get()) << team->Name();
        EXPECT_TRUE(team->FontItalic.get()) << team->Name();
    }
}

TEST_F(TeamColoursTest, CancellingAFontDialogIsSilent) {
    const std::string font = main().lbl_VisitorTeam.FontName;
    const std::string tickerFont = main().lb_ResultsTicker.FontName;
    // Two cancels are queued, one for each font button clicked below.
    p.io.dialogs.QueueFont(std::nullopt);
    p.io.dialogs.QueueFont(std::nullopt);

    panel().cmdFont.Click();
    panel().cmdTickerFont.Click();

    EXPECT_EQ(main().lbl_VisitorTeam.FontName.get(), font);
    EXPECT_EQ(main().lb_ResultsTicker.FontName.get(), tickerFont);
    EXPECT_FALSE(p.io.dialogs.LastMessage().has_value());
    // A cancelled font dialog must not count as an error either.
    EXPECT_FALSE(program().errorReport.LastReport().has_value());
}

TEST_F(TeamColoursTest, TheTickerTakesItsOwnFontAndTextColour) {
    platform::FontChoice chosen;
    chosen.name = "Courier New";
    chosen.size = 10;
    chosen.italic = true;
    p.io.dialogs.QueueFont(chosen);
    panel().cmdTickerFont.Click();

    forms::TextBox& ticker = main().lb_ResultsTicker;
    EXPECT_EQ(ticker.FontName.get(), "Courier New");
    EXPECT_EQ(ticker.FontSize.get(), 10.0f);
    EXPECT_FALSE(ticker.FontBold.get());
    EXPECT_TRUE(ticker.FontItalic.get());
    // The ticker's font button leaves the team names' font alone.
    EXPECT_NE(main().lbl_VisitorTeam.FontName.get(), "Courier New");

    p.io.dialogs.QueueColor(kNavy);
    panel().cmdTickerFontColor.Click();
    EXPECT_EQ(ticker.ForeColor.get(), kNavy);

    // Cancelling the ticker's colour dialog keeps the navy set just before.
    p.io.dialogs.QueueColor(std::nullopt);
    panel().cmdTickerFontColor.Click();
    EXPECT_EQ(ticker.ForeColor.get(), kNavy);
}

TEST_F(TeamColoursTest, TheTracerColourIsKeptAsDecimalText) {
    // The tracer colour lives in the program variables as decimal text, so green 65280 is held as
    // "65280", and a cancel keeps it.
    EXPECT_EQ(program().vars.TracerColour, "16777215");  // white from the start-up
    p.io.dialogs.QueueColor(65280);
    panel().Command10.Click();
    EXPECT_EQ(program().vars.TracerColour, "65280");

    p.io.dialogs.QueueColor(std::nullopt);
    panel().Command10.Click();
    EXPECT_EQ(program().vars.TracerColour, "65280");
}

}  // namespace
}  // namespace options_test

// Stretching a hit: the offer's odds and texts, the outcome of the prompt's roll, the third out it
// may make with its half-inning lines, and the extra base on the next tick of Timer7.
#include <algorithm>
#include <string>

#include "Program.h"
#include "play/hits/Advancement.h"
#include "state/Colours.h"
#include "strategy/CustMsgBoxStretch.h"
#include "strategy/StrategyFixture.h"

namespace strategy_test {
namespace {

using namespace strategy;

constexpr int kY = 89;
constexpr int kE = 69;

class StretchPromptTest : public StrategyFixture {
  protected:
    StretchPromptTest() {
        NextUp();
        batter = main().Text1[0].Text;
        options().chk_mute.Value = forms::vbUnchecked;
    }
    // The hit's own base move has put the batter on the base of his hit: what the stretch starts from.
    void BatterOn(int base) {
        SetBases(base == 1 ? batter : "", base == 2 ? batter : "", base == 3 ? batter : "");
        vars().BatterMoveDone = true;
        vars().PitcherMoveDone = true;
    }
    // The prompt's roll ends on `sum`, a multiple of 4 that every die shows: the steal dialog's
    // hidden dice roll alongside on their own timer, so all 416 draws of the two rolls are alike.
    void QueueSum(int sum) {
        for (int i = 0; i < 52 * 4 * 2; ++i) p.io.random.QueueDraw(sum / 4);
    }
    // YES on `prompt`, with its odds value at `odds`, and a roll to `sum`.
    void Roll(StretchPrompt& prompt, int odds, int sum) {
        prompt.lbl_RunVal.Caption = std::to_string(odds);
        QueueSum(sum);
        TypeKey(prompt, kY);
        Wait(26 * 25.0);
        ASSERT_EQ(prompt.lbl_DiceVal.Caption.get(), std::to_string(sum));
    }
    std::string Lights() {
        std::string lights;
        for (forms::Label* base : {&main().lbl_1B, &main().lbl_2B, &main().lbl_3B}) {
            const forms::Color c = base->BackColor;
            lights += c == forms::vbGreen ? "G" : c == IdleColour ? "I" : c == forms::vbWhite ? "W" : "?";
        }
        return lights;
    }

    std::string batter;
};

// The draw, raised to 250, gives N = 24 x draw / 1000 to the nearest whole number.
TEST_F(StretchPromptTest, TheOfferTellsTheOddsOfItsDraw) {
    struct Case {
        int draw;
        const char* kept;
        const char* odds;
    };
    const Case cases[] = {{1, "250", "6"},    {250, "250", "6"},  {270, "270", "6"},  {271, "271", "7"},
                          {500, "500", "12"}, {600, "600", "14"}, {980, "980", "24"}, {1000, "1000", "24"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        main().tb_OUTS.Text = std::to_string(c.draw % 3);
        p.io.random.QueueDraw(c.draw);
        std::string sentence;
        std::string outs;
        p.io.modal.OnceModal("CustMsgBoxStretch", [&](forms::Form& form) {
            StretchPrompt& prompt = static_cast<StretchPrompt&>(form);
            sentence = prompt.Label1.Caption;
            outs = prompt.lbl_outs.Caption;
            EXPECT_EQ(prompt.Label2.Caption.get(), "");
            TypeKey(prompt, kE);
        });
        AsUser([&] { calls().Stretch_SingleToDouble(); });
        EXPECT_EQ(ctrls().lbl_SafePct.Caption.get(), c.kept);
        EXPECT_EQ(sentence, batter + " has a 4 to " + c.odds +
                                " chance to stretch this into a DOUBLE; do you want to attempt?");
        EXPECT_EQ(outs, "OUTS = " + std::to_string(c.draw % 3));
        // The next offer finds the prompt fresh.
        EXPECT_EQ(Form<CustMsgBoxStretch>().lbl_RunVal.Caption.get(), "0");
    }
    // The double's and the triple's prompts.
    p.io.random.QueueDraw(600);
    p.io.modal.OnceModal("CustMsgBoxStretch3B", [&](forms::Form& form) {
        EXPECT_EQ(static_cast<StretchPrompt&>(form).Label1.Caption.get(),
                  batter + " has a 4 to 14 chance to stretch this into a HOME RUN; do you want to attempt?");
        TypeKey(form, kE);
    });
    AsUser([&] { calls().Stretch_TripleToHomer(); });
    EXPECT_EQ(Opened().back(), "CustMsgBoxStretch3B");
    EXPECT_TRUE(NoErrorBox());
}

TEST_F(StretchPromptTest, ASumUpToTheOddsStretchesTheHitOnTheNextTick) {
    BatterOn(1);
    CustMsgBoxStretch& prompt = Form<CustMsgBoxStretch>();
    ctrls().tb_RawHit.Text = "Single";
    vars().PlayResult = "Single";
    Roll(prompt, 12, 12);
    EXPECT_EQ(prompt.Label2.Caption.get(), "IT'S A DOUBLE!");
    EXPECT_EQ(prompt.Label2.ForeColor.get(), forms::vbGreen);
    EXPECT_FLOAT_EQ(prompt.Label2.FontSize, 28);
    EXPECT_FALSE(prompt.lbl_Yes.Visible);
    EXPECT_EQ(vars().PlayResult, "Double");
    EXPECT_EQ(ctrls().tb_RawHit.Text.get(), "Single");
    EXPECT_EQ(main().tb_XBase.Text.get(), "1");
    EXPECT_TRUE(vars().TickerText.ends_with("\r\n*" + batter + " stretches it to a DOUBLE!"));
    Wait(100);
    EXPECT_FALSE(main().Timer7.Enabled);
    EXPECT_EQ(Items(main().lb_BaseRunner), (std::vector<std::string>{".", ".", batter, "."}));
    EXPECT_EQ(main().lbl_2Brunner.Caption.get(), batter);
    EXPECT_EQ(Lights(), "WGI");
    EXPECT_EQ(main().tb_OUTS.Text.get(), "0");
    // Y again: the dice sound, no second roll.
    TypeKey(prompt, kY);
    Wait(30 * 25.0);
    EXPECT_EQ(vars().PlayResult, "Double");
    EXPECT_TRUE(NoErrorBox());
}

TEST_F(StretchPromptTest, TheExtraBaseOfADoubleAndOfATriple) {
    BatterOn(2);
    ctrls().tb_RawHit.Text = "Double";
    Roll(Form<CustMsgBoxStretch2B>(), 24, 24);
    Wait(100);
    EXPECT_EQ(Lights(), "IIG");
    EXPECT_EQ(main().lbl_3Brunner.Caption.get(), batter);
    EXPECT_EQ(vars().PlayResult, "Triple");

    // A triple stretched home scores, with a run batted in: the triple's YES holds nothing back.
    BatterOn(3);
    main().tb_XBase.Text = "0";
    vars().TeamAtBat = 2;
    main().lbl_HomeScore.Caption = "4";
    ctrls().tb_RawHit.Text = "Triple";
    Roll(Form<CustMsgBoxStretch3B>(), 6, 4);
    EXPECT_EQ(main().tb_XBase.Text.get(), "0");
    EXPECT_EQ(vars().PlayResult, "HOME RUN!");
    EXPECT_EQ(Form<CustMsgBoxStretch3B>().Label2.Caption.get(), "IT'S A HOME RUN!");
    Wait(100);
    EXPECT_EQ(main().lbl_HomeScore.Caption.get(), "5");
    EXPECT_EQ(Lights(), "WWW");
    EXPECT_EQ(Items(main().lb_BaseRunner), (std::vector<std::string>{batter, ".", ".", "."}));
    for (forms::Label* runner : {&main().lbl_1Brunner, &main().lbl_2Brunner, &main().lbl_3Brunner})
        EXPECT_FALSE(runner->Visible);
    EXPECT_TRUE(NoErrorBox());
}

TEST_F(StretchPromptTest, ASumAboveTheOddsPutsTheBatterOut) {
    BatterOn(1);
    main().tb_OUTS.Text = "1";
    ctrls().tb_RawHit.Text = "Single";
    vars().PlayResult = "Single";
    CustMsgBoxStretch& prompt = Form<CustMsgBoxStretch>();
    Roll(prompt, 6, 8);
    EXPECT_EQ(prompt.Label2.Caption.get(), "OUT!");
    EXPECT_EQ(prompt.Label2.ForeColor.get(), forms::vbRed);
    EXPECT_EQ(vars().PlayResult, "Single");
    EXPECT_EQ(ctrls().tb_RawHit.Text.get(), "OUT");
    EXPECT_EQ(main().tb_OUTS.Text.get(), "2");
    EXPECT_TRUE(vars().TickerText.ends_with("\r\n*" + batter + " is OUT trying to stretch the single!"));
    Wait(100);
    EXPECT_EQ(Lights(), "WWW");
    EXPECT_EQ(Items(main().lb_BaseRunner), (std::vector<std::string>{".", ".", ".", "."}));
    // The batter's own pitcher-owned entry went once, with him.
    EXPECT_EQ(main().lb_PitcherOwnedRunner.ListCount(), 0);
    EXPECT_TRUE(NoErrorBox());
}

// The banner comes with the out; the summary once the ticker has counted the play's hit and changed
// sides, naming who comes up next unless that out ended the game.
TEST_F(StretchPromptTest, AFailureForTheThirdOutWritesTheHalfInningsEnd) {
    struct Case {
        bool gameEnds;
        std::string comingUp;
    };
    forms::ListBox& next = store().lb_Team2Players;
    const Case cases[] = {{false, "_____ Coming Up for Bay Nine: " + next.List(0) + ", " + next.List(1) +
                                      ", " + next.List(2) + "\r\n"},
                          {true, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameEnds);
        BatterOn(2);
        main().tb_OUTS.Text = "2";
        main().tb_INN.Text = "3";
        main().tb_INN_status.Text = "T";
        main().tb_TOTAL_OUTS.Text = "12";
        main().lbl_VisitorScore.Caption = "2";
        main().lbl_HomeScore.Caption = "1";
        store().lbl_VisitingTeam.Caption = "Harbor";
        store().lbl_HomeTeam.Caption = "Bay";
        main().lbl_HomeTeam.Caption = "Bay Nine";
        vars().HalfInningRuns = 1;
        vars().HalfInningHits = 2;
        vars().TickerText = "";
        ctrls().tb_RawHit.Text = "Double";
        AsUser([&] { program().forms.Unload<CustMsgBoxStretch2B>(); });
        Roll(Form<CustMsgBoxStretch2B>(), 6, 20);
        const std::string banner =
            "\r\n*" + batter + " is OUT trying to stretch the double!\r\n******************** [End T3]\r\n";
        EXPECT_EQ(vars().TickerText, banner);
        EXPECT_EQ(Lights(), "WWW");
        EXPECT_EQ(main().tb_OUTS.Text.get(), "3");
        Wait(100);
        // The ticker counts the double, then the change of sides shows whether the game goes on.
        vars().HalfInningHits = 3;
        main().tb_INN_status.Text = "B";
        main().lbl_HomeTeam.Caption = "*Bay";
        main().lbl_GameOver.Visible = c.gameEnds;
        dialogs().StretchHalfInningSummary();
        EXPECT_EQ(vars().TickerText, banner + "_____ After 2.5 [ 1 Runs, 3 Hits, 0 Errors, 0 LOB ]      " +
                                         " Score:   Harbor    2,     Bay    1\r\n" + c.comingUp +
                                         std::string(53, '-'));
        EXPECT_EQ(vars().HalfInningRuns + vars().HalfInningHits + vars().HalfInningErrors, 0);
        // Written once.
        const std::string told = vars().TickerText;
        dialogs().StretchHalfInningSummary();
        EXPECT_EQ(vars().TickerText, told);
        main().lbl_GameOver.Visible = false;
    }

    // At GAME OVER only the failure line and the banner.
    BatterOn(1);
    main().tb_OUTS.Text = "2";
    main().tb_INN_status.Text = "T";
    main().lbl_GameOver.Visible = true;
    vars().TickerText = "";
    vars().HalfInningHits = 3;
    ctrls().tb_RawHit.Text = "Single";
    AsUser([&] { program().forms.Unload<CustMsgBoxStretch>(); });
    Roll(Form<CustMsgBoxStretch>(), 6, 20);
    dialogs().StretchHalfInningSummary();
    EXPECT_EQ(
        vars().TickerText,
        "\r\n*" + batter + " is OUT trying to stretch the single!\r\n******************** [End T3]\r\n");
    EXPECT_EQ(vars().HalfInningHits, 3);
}

TEST_F(StretchPromptTest, ExitWithoutYesChangesNothingAndExitMidRollDiscardsTheRoll) {
    BatterOn(1);
    ctrls().tb_RawHit.Text = "Single";
    vars().PlayResult = "Single";
    const std::string ticker = vars().TickerText;
    p.io.random.QueueDraw(700);
    p.io.modal.OnceModal("CustMsgBoxStretch", [&](forms::Form& form) { TypeKey(form, kE); });
    AsUser([&] { calls().Stretch_SingleToDouble(); });
    EXPECT_EQ(vars().TickerText, ticker);
    EXPECT_EQ(main().tb_XBase.Text.get(), "0");
    EXPECT_EQ(ctrls().lbl_SafePct.Caption.get(), "700");

    p.io.random.QueueDraw(700);
    p.io.modal.OnceModal("CustMsgBoxStretch", [&](forms::Form& form) {
        TypeKey(form, kY);
        Wait(10 * 25.0);
        TypeKey(form, kE);
    });
    AsUser([&] { calls().Stretch_SingleToDouble(); });
    Wait(40 * 25.0);
    EXPECT_EQ(vars().TickerText, ticker);
    EXPECT_EQ(vars().PlayResult, "Single");
    EXPECT_EQ(main().tb_XBase.Text.get(), "1");  // until "Next Up..."
    EXPECT_FALSE(main().Timer7.Enabled);
    EXPECT_EQ(Lights(), "GWW");
}

}  // namespace
}  // namespace strategy_test

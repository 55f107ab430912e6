// The card die and the two rolls with their animations, the at-bat start and the card choice.
#include "Program.h"
#include "atbat/AtBat.h"
#include "options/OptionsForm.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Trap.h"
#include "play/ballinplay/BallInPlay.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "shell/Tables.h"
#include "state/Colours.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "teams/PlayerDataForm.h"

namespace atbat {

namespace {

std::string Code(std::string_view code) { return std::string(code); }

// One step of an animation: the shared counter goes up by one; true once it has passed the last
// step.
bool Step(forms::Label& counter) {
    const double count = basic::Val(counter.Caption.get()) + 1;
    counter.Caption = basic::CStr(count);
    return count > kLastStep;
}

}  // namespace

bool AtBat::Autoplay() const { return m_program.forms.Get<options::OptionsForm>().Check7.Ticked(); }

void AtBat::RollsAtRest() {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    // An animation left running would stop in the next plate appearance: the numbers shown would
    // keep the die from being rolled, and a number roll would throw the pitch by itself.
    m.tmrDieRoll.Enabled = false;
    m.tmrDice1.Enabled = false;
    m.lbl6sideA.Caption = std::string(kDieNotRolled);
    m.img_RedDie.ForEach([](forms::Image& face, int) { face.Visible = false; });
    m.lbl_value.Visible = false;
    m.lbl_value2.Visible = false;
    m.lbl_value.Caption = std::string(kNotRolled);
    m.lbl_value2.Caption = std::string(kNotRolled);
    m.Frame10[1].Enabled = false;
    p.vars.AutoplayRoll = false;
}

void AtBat::img_RedDie_Click() {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    if (!m.Picture2.Visible || !m.Picture2.HasPicture()) {
        p.services.dialogs.MsgBox(std::string(shell::kLoadBallparkFirst), platform::MsgBoxButtons::OKOnly,
                                  platform::MsgBoxIcon::Information);
        return;
    }
    if (m.lbl_value.Visible) return;  // the die has stopped in this plate appearance
    if (Autoplay()) {
        m.lbl_value.Click();
        return;
    }
    m.lb_ResultsTicker.SelStart = static_cast<int>(p.vars.TickerText.size());
    m.lblDiceTime.Caption = "0";
    m.tmrDieRoll.Enabled = true;
    if (p.forms.Get<options::OptionsForm>().chk_mute.Value != forms::vbChecked) {
        p.services.sound.PlayWav(p.services.folder.Join(shell::kDiceSound));
    }
}

void AtBat::tmrDieRoll_Timer() {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    // The steps after the stopping one still draw, so the face that stays is the last one drawn.
    for (int step = 0; step < kStepsPerTick; ++step) {
        if (Step(m.lblDiceTime)) {
            m.tmrDieRoll.Enabled = false;
            m.Frame10[1].Enabled = true;
            m.lbl_value.Visible = true;
            m.lbl_value2.Visible = true;
        }
        p.services.random.Randomize();
        const int face = p.services.random.Draw(kDieFaces);
        m.lbl6sideA.Caption = basic::CStr(face);
        m.img_RedDie.ForEach([face](forms::Image& image, int i) { image.Visible = i == face - 1; });
    }
}

void AtBat::tmrDice1_Timer() {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    // The resolution reads the numbers only when the pitch has ended, after this tick: the steps
    // after the hand-off still draw.
    for (int step = 0; step < kStepsPerTick; ++step) {
        if (Step(m.lblDiceTime) && m.tmrDice1.Enabled) {
            m.tmrDice1.Enabled = false;
            m.Frame10[1].Enabled = false;
            BeginAtBat();
        }
        p.services.random.Randomize();
        const int hitRoll = p.services.random.Draw(kRollTop);
        const int rangeRoll = p.services.random.Draw(kRollTop);
        m.lbl_value.Caption = basic::CStr(hitRoll);
        m.lbl_value2.Caption = basic::CStr(rangeRoll);
        m.lbl_value.Visible = true;
        m.lbl_value2.Visible = true;
    }
}

void AtBat::BeginAtBat() {
    Program& p = m_program;
    basic::Trap(p.errorReport, Code(codes::kBeginAtBat), [&] {
        shell::Main& m = p.forms.Get<shell::Main>();
        m.AtBatStarted = 1;
        // The replay rows open with the run's first at-bat, not with its first strikeout or ball
        // animation: the walks, ground balls and pop-ups before those would lose their rows (a
        // whole first inning of them in a game that starts the program's run).
        m.ReplayReady = 1;
        m.ErrorBases = 0;
        m.tb_OutsAdjust.Text = basic::CStr(basic::Val(m.tb_OUTS.Text.get()));
        m.tb_OUTS.ForeColor = forms::vbBlack;
        m.chk_move.Value = forms::vbUnchecked;
        p.vars.FielderNumber = 0;
        m.Ob.ZOrder(0);
        p.vars.ErrorLabelColour = basic::CStr(IdleColour);

        // Only the boxes the game reads: one it reads nowhere may stay empty. New Game and Load Game
        // refuse a line that leaves one it reads empty, so this is the last guard, not the rule.
        for (forms::Array<forms::TextBox>* card : {&m.Text1, &m.Text2}) {
            const auto read = card == &m.Text1 ? BatterBoxRead : PitcherBoxRead;
            for (int i = 0; i < kDataCardBoxes; ++i) {
                if (read(i) && (*card)[i].Text.get().empty()) {
                    p.services.dialogs.MsgBox(std::string(kMissingDataText), platform::MsgBoxButtons::OKOnly,
                                              platform::MsgBoxIcon::Critical, std::string(kMissingDataTitle));
                    // No pitch: the plate appearance is called off and the next one can start.
                    m.lbl_Command3.Enabled = true;
                    return;
                }
            }
        }
        if (m.Text2[kBoxName].Text.get() == kPlaceholderName ||
            m.Text1[kBoxName].Text.get() == kPlaceholderName) {
            p.services.dialogs.MsgBox(std::string(kPlaceholderText), platform::MsgBoxButtons::OKOnly,
                                      platform::MsgBoxIcon::Critical);
            return;
        }
        teams::PlayerDataForm& rosters = p.forms.Get<teams::PlayerDataForm>();
        for (forms::FlexGrid* pitching : {&rosters.MSHFlexGrid2, &rosters.MSHFlexGrid1}) {
            if (pitching->TextMatrix(1, 2).empty()) {
                p.services.dialogs.MsgBox(std::string(kGridMissingText), platform::MsgBoxButtons::OKOnly,
                                          platform::MsgBoxIcon::Exclamation, std::string(kGridMissingTitle),
                                          /*systemModal=*/true);
                p.shell.ExitGame();
                return;
            }
        }
        m.Timer1.Interval = kIdleTimerInterval;
        p.vars.GroundoutPathCode = 0;
        p.vars.FlightPresetValue = kFlightPreset;
        p.vars.GroundBallTarget = 0;
        p.vars.DeepFly = 0;
        m.cmd_IntBB.Enabled = false;
        // The pitch first ticks after this event: the fielders' directions are in place by then.
        m.Timer4.Enabled = true;
        p.ballInPlay.CalcFielderDirections();
    });
}

void AtBat::Start() {
    basic::Trap(m_program.errorReport, Code(codes::kStart), [&] {
        Die_Roll();
        m_program.forms.Get<shell::Main>().lbl_Batter.Caption = "";
    });
}

void AtBat::Die_Roll() {
    basic::Trap(m_program.errorReport, Code(codes::kDieRoll), [&] {
        shell::Main& m = m_program.forms.Get<shell::Main>();
        int die = 0;
        // The numbers' roll decides, not the option now: a pitch thrown on autoplay ends with its
        // result even when "[ STOP ]" was clicked while it was on its way.
        if (m_program.vars.AutoplayRoll) {
            die = Draw(kAutoplayDieFaces);
        } else {
            die = basic::CInt(basic::Val(m.lbl6sideA.Caption.get()));
        }
        // The caption is painted after the whole resolution: the runner moves after the flight act
        // for the side that carries it.
        if (die >= 1 && die <= 3) {
            Batter_Stats();
            m.lbl_BatterStats.BackColor = CardUsedColour;
        } else if (die >= 4 && die <= kDieFaces) {
            Pitcher_Stats();
            m.lbl_PitcherStats.BackColor = CardUsedColour;
        }
    });
}

void AtBat::Batter_Stats() {
    basic::Trap(m_program.errorReport, Code(codes::kBatterStats), [&] {
        Vars& v = m_program.vars;
        shell::Main& m = m_program.forms.Get<shell::Main>();
        v.BatterDoubleTop = v.BatterTripleTop = v.BatterHomerTop = v.BatterSingleTop = 0;
        for (int i = 1; i < kDataCardBoxes; ++i) {
            if (BatterBoxRead(i) && m.Text1[i].Text.get().empty()) {
                m.pbx_Controls.BackColor = kBlankBoxPanelColour;
                return;
            }
        }
        ZeroGuard(Card::Batter);
        BuildBatterCard(/*withPitcherSplits=*/false);
        Batter_Stats2();
    });
}

void AtBat::Pitcher_Stats() {
    basic::Trap(m_program.errorReport, Code(codes::kPitcherStats), [&] {
        ZeroGuard(Card::Pitcher);
        Pitcher_Stats2();
    });
}

}  // namespace atbat

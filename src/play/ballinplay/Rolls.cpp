// The pitch and the rolling balls: straight 100-twip steps toward a fielder's aim point, worked out
// once per plate appearance; the pitch ends in the resolution, a grounder in the batter's out and a
// ground single in the end of the motion.
#include <algorithm>
#include <cmath>

#include "Program.h"
#include "atbat/AtBat.h"
#include "options/OptionsForm.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Trap.h"
#include "play/ballinplay/BallInPlay.h"
#include "playbyplay/PlayByPlay.h"
#include "shell/Main.h"
#include "state/Colours.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"

namespace play {

namespace {

std::string Code(std::string_view code) { return std::string(code); }

// The point a ball rolls toward: the middle of the label's width, 255 twips above its top.
struct Point {
    float x;
    float y;
};
Point AimOf(const forms::Label& label) {
    return {label.Left.Twips() + label.Width.Twips() / 2, label.Top.Twips() - kAimAboveTwips};
}
Point ReferenceOf(const forms::Shape& ball) {
    return {ball.Left.Twips(), ball.Top.Twips() + ball.Height.Twips() / 2};
}

std::array<float, 2> StepBetween(Point from, Point to) {
    float x = from.x - to.x;
    float y = from.y - to.y;
    const float theta = BallInPlay::Atan2(x, y);
    return {static_cast<float>(-kStepTwips * std::cos(theta)),
            static_cast<float>(-kStepTwips * std::sin(theta))};
}

void MoveBy(forms::Shape& ball, const std::array<float, 2>& step) {
    ball.Top = ball.Top.get() + step[1];
    ball.Left = ball.Left.get() + step[0];
}

}  // namespace

float BallInPlay::Atan2(float x, float y) {
    if (x > 0) return static_cast<float>(std::atan(y / x));
    if (x < 0) return static_cast<float>(std::atan(y / x) - kPiRoll);
    if (y > 0) return kPiRoll / 2;
    if (y < 0) return -kPiRoll / 2;
    return 0;
}

void BallInPlay::CalcFielderDirections() {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    m.PitchStep = StepBetween(ReferenceOf(m.Shape2), AimOf(m.lbl_Catch));
    const Point start = ReferenceOf(m.Ob);
    const std::pair<Fielder, forms::Label*> fielders[] = {
        {Fielder::Third, &m.lbl_3rd}, {Fielder::SS, &m.lbl_SS},   {Fielder::Second, &m.lbl_2nd},
        {Fielder::First, &m.lbl_1st}, {Fielder::C, &m.lbl_Catch}, {Fielder::P, &m.lbl_Pitch},
        {Fielder::LF, &m.lbl_LF},     {Fielder::CF, &m.lbl_CF},   {Fielder::RF, &m.lbl_RF}};
    for (const auto& [fielder, label] : fielders)
        m.FielderStep[static_cast<std::size_t>(fielder)] = StepBetween(start, AimOf(*label));
    m_pitchSteps = 0;
}

int BallInPlay::MaxSteps() const {
    const shell::Main& m = m_program.forms.Get<shell::Main>();
    return static_cast<int>((m.Picture2.Width.Twips() + m.Picture2.Height.Twips()) / kStepTwips) + 1;
}

void BallInPlay::Timer4_Timer() {
    Program& p = m_program;
    basic::Trap(p.errorReport, Code(codes::kTimer4), [&] {
        shell::Main& m = p.forms.Get<shell::Main>();
        const bool skipped = p.forms.Get<options::OptionsForm>().Check9.Ticked();
        if (skipped) {
            m.Timer4.Enabled = false;
            p.atbat.Start();
        } else {
            m.Shape2.Visible = true;
        }
        MoveBy(m.Shape2, m.PitchStep);
        MoveBy(m.Ob, m.PitchStep);
        const auto arrival = static_cast<float>(m.lbl_Catch.Top.get() - m.lbl_Catch.Height.get());
        // A pitch that can never reach the catcher's mark (a layout with the catcher above the
        // pitcher) arrives once it has crossed the field.
        const bool stuck = ++m_pitchSteps > MaxSteps();
        if (m.Shape2.Top.get() > arrival || stuck) {
            m.Timer4.Enabled = false;
            m.Ob.Top = m.Shape2.Top.get();
            m.Ob.Left = m.Shape2.Left.get();
            // A skipped pitch has been resolved above: once is all.
            if (!skipped) p.atbat.Start();
        }
    });
}

void BallInPlay::tmr_NoPitch_Timer() {
    Program& p = m_program;
    if (!p.forms.Get<options::OptionsForm>().Check9.Ticked()) return;
    shell::Main& m = p.forms.Get<shell::Main>();
    m.Shape2.Visible = false;
    m.Ob.Visible = false;
}

void BallInPlay::Timer2_Timer() {
    Program& p = m_program;
    basic::Trap(p.errorReport, Code(codes::kTimer2), [&] {
        Vars& v = p.vars;
        shell::Main& m = p.forms.Get<shell::Main>();
        const options::OptionsForm& o = p.forms.Get<options::OptionsForm>();
        v.HitBarText = std::string(kGroundball);
        v.BallKind = std::string(kGroundball);
        if (o.Check8.Ticked()) {
            m.Timer2.Enabled = false;
            m_rollSteps = 0;
            Tally_Out();
            return;
        }
        for (forms::Timer* other : {&m.Timer1, &m.Timer5, &m.Timer8, &m.Timer6}) other->Enabled = false;
        if (!o.Check9.Ticked()) m.Ob.Visible = true;
        forms::Label* fielder = nullptr;
        int interval = kInfieldGrounderInterval;
        float arrival = 0;
        switch (v.FielderNumber) {
            case 1:
                fielder = &m.lbl_Pitch;
                interval = kBatteryGrounderInterval;
                arrival = static_cast<float>(m.lbl_Pitch.Top.get() + m.lbl_Pitch.Height.get());
                break;
            case 2:
                fielder = &m.lbl_Catch;
                interval = kBatteryGrounderInterval;
                arrival = static_cast<float>(m.lbl_Catch.Top.get() - kCatcherArrivalTwips);
                break;
            case 3:
                fielder = &m.lbl_1st;
                break;
            case 4:
                fielder = &m.lbl_2nd;
                break;
            case 5:
                fielder = &m.lbl_3rd;
                break;
            case 6:
                fielder = &m.lbl_SS;
                break;
            default:
                break;
        }
        if (fielder) {
            if (v.FielderNumber > 2) arrival = static_cast<float>(fielder->Top.get() + fielder->Height.get());
            MoveBy(m.Ob, m.FielderStep[static_cast<std::size_t>(v.FielderNumber - 1)]);
            m.Timer2.Interval = interval;
        }
        // No fielder, or a fielder the ball can never pass: the roll still ends, with the out.
        const bool stuck = ++m_rollSteps > MaxSteps();
        if (!fielder || arrival > m.Ob.Top.get() || stuck) {
            m.Timer2.Enabled = false;
            m_rollSteps = 0;
            Tally_Out();
        }
        if (!m.Timer2.Enabled && !o.Check3.Ticked()) m.Ob.Visible = false;
        m.Shape2.Visible = false;
    });
}

void BallInPlay::Tally_Out() {
    Program& p = m_program;
    basic::Trap(p.errorReport, Code(codes::kTallyOut), [&] {
        shell::Main& m = p.forms.Get<shell::Main>();
        if (m.lbl_BatterStats.BackColor == IdleColour || m.lbl_PitcherStats.BackColor == IdleColour) {
            AddOut();
            // A misplayed grounder's play was told and finished while the ball rolled, with its out
            // taken back in advance: nothing shows the count again before the next play ends, so
            // the out lights take the out the arrival gives back now.
            if (p.vars.TickerDone) {
                m.lbl_ScoreboardOuts.Caption =
                    basic::CStr(std::max(0.0, basic::Int(basic::Val(m.tb_OUTS.Text.get()))));
            }
            // The play's line, the statistics and the next batter.
            p.playByPlay.ResultsTicker();
        }
    });
}

void BallInPlay::single_GroundLocation() {
    Program& p = m_program;
    basic::Trap(p.errorReport, Code(codes::kSingleGroundLocation), [&] {
        shell::Main& m = p.forms.Get<shell::Main>();
        const int r = Draw(kGroundSingleOutfielders);
        p.forms.Get<Main_ctrls>().tb_single_GroundLoc.Text = basic::CStr(r);
        m_rollSteps = 0;
        m.Timer6.Enabled = true;
        m.Ob.Left = m.Shape2.Left.get();
        m.Ob.Top = m.Shape2.Top.get();
    });
}

void BallInPlay::Timer6_Timer() {
    Program& p = m_program;
    basic::Trap(p.errorReport, Code(codes::kTimer6), [&] {
        Vars& v = p.vars;
        shell::Main& m = p.forms.Get<shell::Main>();
        Main_ctrls& c = p.forms.Get<Main_ctrls>();
        const options::OptionsForm& o = p.forms.Get<options::OptionsForm>();
        for (forms::Timer* other : {&m.Timer1, &m.Timer2, &m.Timer5, &m.Timer8}) other->Enabled = false;
        if (o.Check8.Ticked()) m.Timer6.Enabled = false;
        v.BallKind = std::string(kSingle);
        v.HitBarText = std::string(kSingleBar);
        if (!o.Check9.Ticked()) m.Ob.Visible = true;
        const int where = static_cast<int>(basic::Val(c.tb_single_GroundLoc.Text.get()));
        forms::Label* fielder = nullptr;
        Fielder step = Fielder::RF;
        switch (where) {
            case 1:
                fielder = &m.lbl_RF;
                step = Fielder::RF;
                break;
            case 2:
                fielder = &m.lbl_CF;
                step = Fielder::CF;
                break;
            case 3:
                fielder = &m.lbl_LF;
                step = Fielder::LF;
                break;
            default:
                break;
        }
        if (fielder) {
            MoveBy(m.Ob, m.FielderStep[static_cast<std::size_t>(step)]);
            m.Timer6.Interval = kGroundSingleInterval;
            const auto arrival = static_cast<float>(fielder->Top.get() + kGroundSingleArrivalTwips);
            if (arrival > m.Ob.Top.get()) m.Timer6.Enabled = false;
        }
        // No outfielder named, or one the ball can never pass: the single still ends.
        if (!fielder || ++m_rollSteps > MaxSteps()) m.Timer6.Enabled = false;
        if (!m.Timer6.Enabled) {
            m_rollSteps = 0;
            if (!o.Check3.Ticked()) m.Ob.Visible = false;
            if (fielder) {
                const std::string_view zone = kGroundSingleZones[static_cast<std::size_t>(where - 1)];
                v.PlayText += std::string(kZoneSeparator) + std::string(zone);
                v.HitZone = std::string(zone);
            }
            MotionEnd();
            c.tb_single_GroundLoc.Text = std::string(kNoGroundSingle);
        }
        m.Shape2.Visible = false;
    });
}

void BallInPlay::SettleRollingBall() {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    // Each tick moves the ball one step; the arrival comes within the bounded number of steps.
    for (int guard = MaxSteps() + 2; m.Timer2.Enabled && guard > 0; --guard) Timer2_Timer();
    for (int guard = MaxSteps() + 2; m.Timer6.Enabled && guard > 0; --guard) Timer6_Timer();
}

}  // namespace play

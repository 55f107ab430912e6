// The launch and the flight: a side view laid over the ballpark photo, the ball climbing from home
// toward its target and coming down onto it, with an optional dotted trail. While a ball flies
// the game screen and the field measure in pixels.
#include <cmath>

#include "Program.h"
#include "options/OptionsForm.h"
#include "platform/basic/Conversions.h"
#include "play/ballinplay/BallInPlay.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"

namespace play {

namespace {

double HalfEven(double value) { return std::nearbyint(value); }

}  // namespace

double BallInPlay::RoundX(double value, int decimals) {
    const double p = std::pow(10.0, decimals);
    return HalfEven(value * p) / p;
}

void BallInPlay::CalcLaunchDistances() {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    const double dx = HalfEven(m.lbl_DX.Left.get() - m.lbl_Catch.Left.get());
    const double dy = HalfEven(m.lbl_Catch.Top.get() - m.lbl_DX.Top.get());
    const double distance = HalfEven(std::sqrt(dx * dx + dy * dy));
    // A layout never puts the target further than a 16-bit distance from home; one that does
    // flies to the furthest it can hold.
    m.TargetDistance = static_cast<std::int16_t>(std::min(distance, 32767.0));
}

void BallInPlay::cmdFire_Click() {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    const options::OptionsForm& o = p.forms.Get<options::OptionsForm>();
    CalcLaunchDistances();
    m.ScaleMode = forms::vbPixels;
    m.Picture2.ScaleMode = forms::vbPixels;
    if (m.StartVelocity == 0) {
        m.StartVelocity = kDefaultVelocity;
        p.services.dialogs.MsgBox(std::string(kBlankVelocityText), platform::MsgBoxButtons::OKOnly,
                                  platform::MsgBoxIcon::Critical);
    }
    const float radians = m.LaunchAngle * kPiSingle / 180.0f;
    m.UpwardSpeed = m.StartVelocity * std::cos(static_cast<double>(radians));
    m.FlightClock = 0;
    m.FlightTime = RoundX(2 * m.UpwardSpeed / kGravity, 2);
    Main_ctrls& c = p.forms.Get<Main_ctrls>();
    if (!c.tb_Popout_Loc.Text.get().empty()) {
        m.Timer8.Enabled = true;
    } else {
        m.Timer5.Enabled = true;
        if (!o.Check7.Ticked()) c.tmr_tracer.Enabled = true;
    }
    if (!o.Check9.Ticked()) m.Ob.Visible = true;
}

void BallInPlay::ToTwips() {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    m.lbl_DX.BackColor = kIdleMark;
    m.ScaleMode = forms::vbTwips;
    m.Picture2.ScaleMode = forms::vbTwips;
}

// Every end of a flight leaves the screen as a landing does: the fielder labels steady and shown,
// the trail and the blinking stopped, the panels that a flight hides back. A flight that ran out
// of time or fell short would otherwise leave panels hidden and a label blinking into the next play.
void BallInPlay::EndFlight(bool popup) {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    const options::OptionsForm& o = p.forms.Get<options::OptionsForm>();
    Main_ctrls& c = p.forms.Get<Main_ctrls>();
    (popup ? m.Timer8 : m.Timer5).Enabled = false;
    c.tmr_HitLoc.Enabled = false;
    if (popup) {
        for (forms::Label* fielder : {&m.lbl_SS, &m.lbl_1st, &m.lbl_2nd, &m.lbl_3rd}) fielder->Visible = true;
    } else {
        c.tmr_tracer.Enabled = false;
        for (forms::Label* fielder : {&m.lbl_LF, &m.lbl_CF, &m.lbl_RF}) fielder->Visible = true;
    }
    ToTwips();
    if (!o.Check13.Ticked()) {
        m.fra_RangeData[0].Visible = true;
        m.fra_RangeData[1].Visible = true;
    }
    if (!popup) {
        m.Frame8.Visible = true;
        m.lb_ResultsTicker.Visible = true;
        m.Frame4.Visible = true;
        m.fra_logo.Visible = true;
        if (o.Check5.Value != 0) m.Picture1.Visible = true;
    }
}

void BallInPlay::Timer5_Timer() {
    Program& p = m_program;
    Vars& v = p.vars;
    shell::Main& m = p.forms.Get<shell::Main>();
    const options::OptionsForm& o = p.forms.Get<options::OptionsForm>();
    if (o.Check8.Ticked()) {
        EndFlight(/*popup=*/false);
        MotionEnd();
        return;
    }
    for (forms::Timer* other : {&m.Timer1, &m.Timer2, &m.Timer6, &m.Timer8}) other->Enabled = false;
    if (o.Check15.Ticked()) {
        for (forms::Control* panel : std::initializer_list<forms::Control*>{
                 &m.fra_RangeData[0], &m.fra_RangeData[1], &m.Frame8, &m.lb_ResultsTicker, &m.Frame4,
                 &m.Picture1, &m.fra_logo}) {
            panel->Visible = false;
        }
    }
    const double w = m.UpwardSpeed;
    double& t = m.FlightClock;
    const bool deep = v.DeepPark != 0;
    const bool shallow = v.ShallowPark != 0;
    m.BallHeight = static_cast<float>(deep ? w * t - kDeepCurve * std::pow(t, v.WallSlope)
                                           : w * t - kShallowCurve * t * t);
    m.BallDrift = static_cast<float>(t * m.TargetDistance / kDriftDivisor);
    if (m.lbl_DX.Left.get() < m.lbl_Catch.Left.get()) m.BallDrift = -m.BallDrift;
    if (t * t >= w) m.lbl_DX.BackColor = kDescendingMark;

    FlightStep step = kFlyoutStep;
    if (v.HitBarText == kSingleBar) {
        step = kSingleStep;
    } else if (v.BallKind == kMonsterHomer || v.BallKind == kHomer) {
        step = kHomerStep;
    } else if (v.BallKind == kDouble || v.BallKind == kTriple) {
        step = kExtraBaseStep;
    } else if (deep) {
        m.Timer5.Interval = kDeepFlyoutInterval;
    }
    if (shallow) t += step.shallow;
    if (deep) t += step.deep;
    // Before the park is known (no plate appearance has set it) the flight steps as in a
    // shallow park, so it still ends.
    if (!shallow && !deep) t += step.shallow;

    const double drift = v.HitBarText == kSingleBar ? m.BallDrift * kSingleDriftShare : m.BallDrift;
    m.Ob.Left = m.lbl_Catch.Left.get() + m.lbl_Catch.Width.get() / 2 + drift;
    m.Ob.Top = m.lbl_Catch.Top.get() - m.lbl_Catch.Height.get() - m.BallHeight;
    if (t == 0) t = kZeroClockGuard;

    if (t >= m.FlightTime || (m.lbl_DX.BackColor == kDescendingMark && m.Ob.Top.get() > m.lbl_DX.Top.get())) {
        EndFlight(/*popup=*/false);
        MotionEnd();
    } else if (m.Ob.Top.get() > m.lbl_Catch.Top.get() + kLowLaunchPixels) {
        EndFlight(/*popup=*/false);
        MotionEnd();
        p.services.dialogs.MsgBox(std::string(kLowLaunchText));
    }
    m.Shape2.Visible = false;
}

void BallInPlay::Timer8_Timer() {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    const options::OptionsForm& o = p.forms.Get<options::OptionsForm>();
    if (!o.Check7.Ticked() && o.chk_Tracer.Ticked()) p.forms.Get<Main_ctrls>().tmr_tracer.Enabled = true;
    if (o.Check8.Ticked()) {
        EndFlight(/*popup=*/true);
        MotionEnd();
        return;
    }
    for (forms::Timer* other : {&m.Timer1, &m.Timer2, &m.Timer5, &m.Timer6}) other->Enabled = false;
    if (o.Check13.Ticked()) {
        m.fra_RangeData[0].Visible = false;
        m.fra_RangeData[1].Visible = false;
    }
    const double w = m.UpwardSpeed;
    double& t = m.FlightClock;
    m.BallHeight = static_cast<float>(w * t - kShallowCurve * t * t);
    if (t * t >= w) m.lbl_DX.BackColor = kDescendingMark;
    m.BallDrift = static_cast<float>(kPopupDriftShare * t * m.TargetDistance / kDriftDivisor);
    if (m.lbl_DX.Left.get() < m.lbl_Catch.Left.get()) m.BallDrift = -m.BallDrift;
    m.Ob.Left = m.lbl_Catch.Left.get() + m.lbl_Catch.Width.get() / 2 + m.BallDrift;
    m.Ob.Top = m.lbl_Catch.Top.get() - m.lbl_Catch.Height.get() - m.BallHeight;
    t += kPopupStep;

    if (m.lbl_DX.BackColor == kDescendingMark && m.Ob.Top.get() > m.lbl_DX.Top.get()) {
        EndFlight(/*popup=*/true);
        MotionEnd();
    } else if (m.Ob.Top.get() > m.lbl_Catch.Top.get() + kLowLaunchPixels) {
        EndFlight(/*popup=*/true);
        MotionEnd();
        p.services.dialogs.MsgBox(std::string(kLowLaunchText));
    }
}

void BallInPlay::tmr_tracer_Timer() {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    Main_ctrls& c = p.forms.Get<Main_ctrls>();
    m.Picture2.ForeColor = static_cast<forms::Color>(basic::Val(p.vars.TracerColour));
    c.tmr_tracer.Interval = kTracerInterval;
    if (!p.forms.Get<options::OptionsForm>().chk_Tracer.Ticked()) return;
    m.Picture2.DrawWidth = static_cast<int>(std::nearbyint(m.Ob.Width.get() * kTracerWidthShare));
    m.Picture2.DrawStyle = kTracerDrawStyle;
    m.Ob.Visible = false;
    m.Picture2.Line(m.Ob.Left.get(), m.Ob.Top.get(), m.Ob.Left.get(), m.Ob.Top.get());
}

}  // namespace play

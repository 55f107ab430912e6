// Where a batted ball goes: the outfield zone, the flight target and launch values of each kind of
// hit and fly ball, the pop-up spots, the blinking fielder and the hit comments.
#include "Program.h"
#include "options/OptionsForm.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Trap.h"
#include "play/ballinplay/BallInPlay.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "strategy/Tables.h"

namespace play {

namespace {

// Trap takes the code as a std::string, so each method passes its codes:: view through this.
std::string Code(std::string_view code) { return std::string(code); }

}  // namespace

// Reseeds the generator before every draw. Callers treat the result as 1..k: Hit_Loc subtracts one
// to index the seven zones, and SetComment does the same for its 15 rows.
int BallInPlay::Draw(int k) {
    m_program.services.random.Randomize();
    return m_program.services.random.Draw(k);
}

// HitZone is compared with each outfield zone in turn. A pop-up spot such as "SS", or an empty
// zone, gives -1. The Coordinates_ methods then return without launching, with BallKind and part
// of the bar text already set.
int BallInPlay::ZoneIndex() const {
    const std::string& zone = m_program.vars.HitZone;
    for (std::size_t z = 0; z < kOutfieldZones.size(); ++z) {
        if (kOutfieldZones[z] == zone) return static_cast<int>(z);
    }
    return -1;
}

// InfPO, and any other value, leaves the switch and uses lbl_InfPO. The caller keeps index within
// the chosen label array.
forms::Label& BallInPlay::MarkerOf(Marker marker, int index) {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    switch (marker) {
        case Marker::TopWall:
            return m.lbl_TopWall[index];
        case Marker::BottomWall:
            return m.lbl_BottomWall[index];
        case Marker::HomerLoc:
            return m.lbl_HomerLoc[index];
        case Marker::NormPosOF:
            return m.lbl_NormPosOF[index];
        case Marker::ShortPosOF:
            return m.lbl_ShortPosOF[index];
        case Marker::InfPO:
            break;
    }
    return m.lbl_InfPO[index];
}

// Check7 blocks both this start and every tmr_HitLoc tick.
void BallInPlay::StartBlinking() {
    Program& p = m_program;
    if (!p.forms.Get<options::OptionsForm>().Check7.Ticked())
        p.forms.Get<Main_ctrls>().tmr_HitLoc.Enabled = true;
}

// The launch values are stored first. Then lbl_DX moves to the marker's Left and raise twips above
// its Top, so Top 3000 with raise 175 puts it at 2825. The click on cmdFire comes last, once the
// target is in place.
void BallInPlay::Launch(forms::Label& marker, float raise, float angle, int velocity) {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    m.LaunchAngle = angle;
    m.StartVelocity = static_cast<std::int16_t>(velocity);
    m.lbl_DX.Left = marker.Left.get();
    m.lbl_DX.Top = marker.Top.get() - raise;
    m.cmdFire.Click();
}

// --- Zones ---

void BallInPlay::Hit_Loc() {
    basic::Trap(m_program.errorReport, Code(codes::kHitLoc), [&] {
        Vars& v = m_program.vars;
        // Draw(7) - 1 maps 1..7 onto the seven zones. HitZone keeps the bare zone, while PlayText
        // gets "-" and the zone.
        const std::string_view zone = kOutfieldZones[static_cast<std::size_t>(Draw(7) - 1)];
        v.PlayText += std::string(kZoneSeparator) + std::string(zone);
        v.HitZone = std::string(zone);
    });
}

void BallInPlay::Flyout_Loc() {
    basic::Trap(m_program.errorReport, Code(codes::kFlyoutLoc), [&] {
        Vars& v = m_program.vars;
        const std::string_view zone = kOutfieldZones[static_cast<std::size_t>(Draw(7) - 1)];
        // Unlike Hit_Loc, this puts the batter text from Text1[0] after the dots that follow the
        // zone.
        v.PlayText += std::string(kZoneSeparator) + std::string(zone) + std::string(kFlyoutNameDots) +
                      m_program.forms.Get<shell::Main>().Text1[0].Text.get();
        v.HitZone = std::string(zone);
    });
}

// --- Flight targets ---

void BallInPlay::Coordinates_Homer() {
    basic::Trap(m_program.errorReport, Code(codes::kCoordinatesHomer), [&] {
        Vars& v = m_program.vars;
        StartBlinking();
        v.HitBarText = std::string(kHomerBar);
        // Rolls 8 to 10 exceed kHomerRollTop and make a monster homer.
        const bool monster = Draw(10) > kHomerRollTop;
        v.BallKind = std::string(monster ? kMonsterHomer : kHomer);
        const int z = ZoneIndex();
        if (z < 0) return;
        if (monster) {
            Launch(MarkerOf(Marker::HomerLoc, z), 0, kMonsterAngle, kMonsterVelocity);
            shell::Main& m = m_program.forms.Get<shell::Main>();
            m.Timer1.Enabled = false;
            m.Shape2.Visible = false;
            // Replaces the plain bar text set at the start, now that the zone is known.
            v.HitBarText = std::string(kMonsterBarPrefix) + v.HitZone;
        } else {
            Launch(MarkerOf(Marker::TopWall, z), 0, kHomerAngle, kHomerVelocity);
            v.HitBarText = std::string(kHomerBarPrefix) + v.HitZone;
        }
    });
}

void BallInPlay::LaunchExtraBaseHit(std::string_view kind, const std::array<Target, 7>& targets,
                                    std::string_view barPrefix) {
    Vars& v = m_program.vars;
    StartBlinking();
    v.BallKind = std::string(kind);
    const int z = ZoneIndex();
    if (z < 0) return;
    // Rows follow kOutfieldZones, so z 3 ("CFL") picks the fourth row, whose double marker index
    // is 2.
    const Target& t = targets[static_cast<std::size_t>(z)];
    Launch(MarkerOf(t.marker, t.index), static_cast<float>(t.raise), t.angle, t.velocity);
    v.HitBarText = std::string(barPrefix) + v.HitZone;
}

void BallInPlay::Coordinates_Triple() {
    basic::Trap(m_program.errorReport, Code(codes::kCoordinatesTriple),
                [&] { LaunchExtraBaseHit(kTriple, kTripleTargets, kTripleBarPrefix); });
}

void BallInPlay::Coordinates_Double() {
    basic::Trap(m_program.errorReport, Code(codes::kCoordinatesDouble),
                [&] { LaunchExtraBaseHit(kDouble, kDoubleTargets, kDoubleBarPrefix); });
}

void BallInPlay::Coordinates_Single() {
    basic::Trap(m_program.errorReport, Code(codes::kCoordinatesSingle), [&] {
        Vars& v = m_program.vars;
        StartBlinking();
        v.BallKind = std::string(kSingle);
        v.HitBarText = std::string(kSingleBar);
        const int z = ZoneIndex();
        if (z < 0) return;
        Launch(MarkerOf(Marker::ShortPosOF, z), 0, kSingleAngle, kSingleVelocity);
    });
}

void BallInPlay::Coordinates_Flyout() {
    basic::Trap(m_program.errorReport, Code(codes::kCoordinatesFlyout), [&] {
        Vars& v = m_program.vars;
        StartBlinking();
        v.BallKind = std::string(kFlyout);
        const int roll = Draw(10);
        // For example, roll 4 is deep, roll 8 is normal and roll 9 is shallow.
        const bool deep = roll <= kDeepFlyRollTop;
        const bool normal = !deep && roll <= kNormalFlyRollTop;
        // DeepFly is set before the zone check, and it is 2 for normal and shallow flies alike.
        v.DeepFly = deep ? 1 : 2;
        const int z = ZoneIndex();
        if (z < 0) return;
        std::string_view bar;
        if (deep) {
            // CFL has its own zone but shares the LC wall marker for deep flies.
            Launch(MarkerOf(Marker::BottomWall, z == kCflZone ? kLcZone : z), 0, 0, kDeepFlyVelocity);
            bar = kDeepFlyBarPrefix;
        } else if (normal) {
            Launch(MarkerOf(Marker::NormPosOF, z), 0, 0, kNormalFlyVelocity);
            bar = kFlyBarPrefix;
        } else {
            Launch(MarkerOf(Marker::ShortPosOF, z), 0, 0, kShallowFlyVelocity);
            bar = kShallowFlyBarPrefix;
        }
        v.HitBarText = std::string(bar) + v.HitZone;
    });
}

void BallInPlay::Coordinates_Popout() {
    basic::Trap(m_program.errorReport, Code(codes::kCoordinatesPopout), [&] {
        Program& p = m_program;
        Vars& v = p.vars;
        shell::Main& m = p.forms.Get<shell::Main>();
        Main_ctrls& c = p.forms.Get<Main_ctrls>();
        v.BallKind = std::string(kPopout);
        StartBlinking();
        const int roll = Draw(kPopupRolls);
        // tb_HitNRun is read as a number and compared with the strategy's hit-and-run code. On
        // that play, the comment already held is neither cleared nor appended to.
        const bool hitAndRun = basic::Val(c.tb_HitNRun.Text.get()) == strategy::kHitAndRunCode.code;
        if (!hitAndRun) v.PopupComment.clear();
        // HitZone and tb_Popout_Loc are cleared here and then set from the drawn spot.
        v.HitZone.clear();
        c.tb_Popout_Loc.Text = "";
        const int slow = static_cast<int>(kPopupSpots.size());
        // Rolls 1..7 and 8..14 map onto the same seven rows. For example, roll 12 gives row 4,
        // "2B".
        const PopupSpot& spot = kPopupSpots[static_cast<std::size_t>((roll - 1) % slow)];
        v.HitZone = std::string(spot.code);
        c.tb_Popout_Loc.Text = std::string(spot.code);
        if (!hitAndRun)
            v.PopupComment += std::string(kPopupCommentPrefix) + v.HitZone + std::string(kFlyoutNameDots) +
                              m.Text1[0].Text.get();
        // The first seven rolls launch at 90 and the rest at 99, all at angle 0.
        Launch(m.lbl_InfPO[spot.marker], 0, 0, roll <= slow ? kPopupSlowVelocity : kPopupFastVelocity);
        m.Timer1.Enabled = false;
        m.Shape2.Visible = false;
        v.HitBarText = std::string(kPopupBarPrefix) + v.HitZone;
    });
}

void BallInPlay::tmr_HitLoc_Timer() {
    Program& p = m_program;
    const options::OptionsForm& o = p.forms.Get<options::OptionsForm>();
    if (o.Check7.Ticked() || o.chk_NoFlash.Ticked()) return;
    shell::Main& m = p.forms.Get<shell::Main>();
    const std::string& zone = p.vars.HitZone;
    forms::Label* label = nullptr;
    // LC blinks the centre fielder, as CFL and CFR do. The pop-up codes blink the matching
    // infielder, and any other zone blinks nothing.
    if (zone == "xLF" || zone == "LF") {
        label = &m.lbl_LF;
    } else if (zone == "LC" || zone == "CFL" || zone == "CFR") {
        label = &m.lbl_CF;
    } else if (zone == "RF" || zone == "xRF") {
        label = &m.lbl_RF;
    } else if (zone == "1B") {
        label = &m.lbl_1st;
    } else if (zone == "2B") {
        label = &m.lbl_2nd;
    } else if (zone == "3B") {
        label = &m.lbl_3rd;
    } else if (zone == "SS") {
        label = &m.lbl_SS;
    }
    // Each tick flips visibility, so the label blinks at the timer's rate and stays in whatever
    // state the last tick left.
    if (label) label->Visible = !label->Visible;
}

// --- Hit comments ---

void BallInPlay::SetComment(const CommentTable& table) {
    // Draw(15) - 1 picks the row. The result replaces PopupComment, whereas a pop-up appends to
    // it.
    const Comment& row = table[static_cast<std::size_t>(Draw(static_cast<int>(table.size())) - 1)];
    m_program.vars.PopupComment = std::string(row.before) +
                                  m_program.forms.Get<shell::Main>().Text1[0].Text.get() +
                                  std::string(row.after);
}

void BallInPlay::Comment_Single() {
    basic::Trap(m_program.errorReport, Code(codes::kCommentSingle), [&] { SetComment(kSingleComments); });
}

void BallInPlay::Comment_Double() {
    basic::Trap(m_program.errorReport, Code(codes::kCommentDouble), [&] { SetComment(kDoubleComments); });
}

void BallInPlay::Comment_Triple() {
    basic::Trap(m_program.errorReport, Code(codes::kCommentTriple), [&] { SetComment(kTripleComments); });
}

void BallInPlay::Comment_Homer() {
    basic::Trap(m_program.errorReport, Code(codes::kCommentHomer), [&] { SetComment(kHomerComments); });
}

}  // namespace play

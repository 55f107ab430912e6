// "Next Up...": the guards, resets, game start and defense that ready the game screen for the next
// plate appearance, then the batter and pitcher setup.
#include <exception>
#include <set>
#include <utility>

#include "Program.h"
#include "atbat/AtBat.h"
#include "flow/Flow.h"
#include "flow/Tables.h"
#include "lineups/PlayerEntry.h"
#include "options/OptionsForm.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Error.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/basic/Trap.h"
#include "play/ballinplay/BallInPlay.h"
#include "play/hits/Advancement.h"
#include "play/hits/Tables.h"
#include "playbyplay/PlayByPlay.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "shell/Tables.h"
#include "shell/frmAbout.h"
#include "state/Colours.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "strategy/Bunt.h"
#include "strategy/CustMsgBoxSwitchHit.h"
#include "strategy/HitNRun.h"
#include "strategy/SqueezeBunt.h"
#include "strategy/StealForm.h"
#include "strategy/Tables.h"
#include "teams/PlayerDataForm.h"
#include "teams/StoreAccess.h"
#include "teams/Teams.h"

namespace flow {

namespace {

// A failure of the lineup's own statements: the position message, not the error box.
struct PositionError : std::exception {};

std::string Code(std::string_view code) { return std::string(code); }

// The player's name of a lineup item: the text before its last "=".
std::string EntryName(const std::string& entry) {
    const std::size_t mark = entry.rfind('=');
    if (mark == std::string::npos)
        throw basic::Error(basic::kErrInvalidCall, "Lineup item without a position: " + entry);
    return entry.substr(0, mark);
}

// A side's pitchers were loaded when its staff list holds one or one of them is on the mound: each
// pitcher put on the mound leaves the list, so a staff whose every man has been used is empty.
bool StaffLoaded(const forms::ListBox& staff, const forms::Label& current) {
    return staff.ListCount() > 0 || !current.Caption.get().empty();
}

}  // namespace

void Flow::lbl_Command3_Click() {
    SettleLastPlay();
    bool goOn = false;
    basic::Trap(m_program.errorReport, Code(codes::kNextUp),
                [&] { goOn = PrepareScreen() && PrepareGame(); });
    if (!goOn) return;
    try {
        CheckLineupPositions();
        PreparePlay();
    } catch (const std::exception&) {
        PositionFailure();
    }
}

// A click (or autoplay) can come while the last play's misplayed grounder still rolls or its
// stretch outcome still waits for its tick: both belong to that play, so they end first and never
// count an out or move the batter in the next plate appearance. Their end finishes the play as the
// ball's arrival would, and what that finish starts goes as it would have gone had the ball got
// there first, before this click.
void Flow::SettleLastPlay() {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    // The plate appearance the autoplay wait was to start is the one this click prepares: a wait
    // running now, or one the finish starts, ends here, or its tick would prepare another at once
    // and the batter due would never bat.
    m.tmr_AutoPlayWait.Enabled = false;
    p.ballInPlay.SettleRollingBall();
    p.advancement.SettleStretch();
    m.tmr_AutoPlayWait.Enabled = false;
    // The refresh a finish starts names the batter due between the plays and stops at its first
    // tick. One still waiting for that tick has it now and stops, or it would run on through the
    // plate appearance this click prepares.
    if (m.tmr_BaserunnerRefresh.Enabled) {
        p.advancement.tmr_BaserunnerRefresh_Timer();
        m.tmr_BaserunnerRefresh.Enabled = false;
    }
}

// Steps 1 to 10: the ballpark, the log, the park depth, the screen, dice and play-call resets,
// and the guards that refuse while something is missing or a window is open.
bool Flow::PrepareScreen() {
    Program& p = m_program;
    Vars& v = p.vars;
    shell::Main& m = p.forms.Get<shell::Main>();
    Main_ctrls& c = p.forms.Get<Main_ctrls>();
    teams::PlayerDataForm& store = p.forms.Get<teams::PlayerDataForm>();
    options::OptionsForm& options = p.forms.Get<options::OptionsForm>();

    if (!m.Picture2.Visible || !m.Picture2.HasPicture()) {
        p.services.dialogs.MsgBox(std::string(kLoadBallpark), platform::MsgBoxButtons::OKOnly,
                                  platform::MsgBoxIcon::Information);
        return false;
    }
    // Both starting pitchers, before anything changes: a game started without one would set its
    // state and then stop half-way, and go on later without its first-pitch setup. Without any
    // staff at all the pitcher-list guard below speaks instead.
    if (StaffLoaded(store.lb_VisPitchers, store.lbl_VisPitcher) &&
        StaffLoaded(store.lb_HomePitchers, store.lbl_HomePitcher) &&
        (store.lbl_VisPitcher.Caption.get().empty() || store.lbl_HomePitcher.Caption.get().empty())) {
        p.services.dialogs.MsgBox(std::string(kStartersMissingText), platform::MsgBoxButtons::OKOnly,
                                  platform::MsgBoxIcon::Exclamation, std::string(kStartersMissingTitle));
        return false;
    }
    MenOnBase();

    const float depth = m.lbl_Catch.Top - m.lbl_BottomWall[3].Top;
    if (depth > kDeepParkTwips) {
        v.DeepPark = true;
        v.ShallowPark = false;
        v.WallSlope = static_cast<double>(depth) / (static_cast<double>(depth) * 0.5);
    } else {
        v.ShallowPark = true;
        v.DeepPark = false;
    }

    m.pb_OnFieldResult.Visible = false;
    m.pb_OnFieldResult.BackColor = kBaseOccupied;
    m.lbl_OnFieldResult.Caption = "";
    m.lbl_OnFieldResult.ForeColor = kResultGreen;
    for (forms::Label* fielder : {&m.lbl_Catch, &m.lbl_1st, &m.lbl_2nd, &m.lbl_3rd, &m.lbl_SS, &m.lbl_LF,
                                  &m.lbl_CF, &m.lbl_RF, &m.lbl_Pitch})
        fielder->Visible = true;
    v.OutInPlayDone = false;
    v.ErrorRecorded = false;
    v.TickerDone = false;
    v.FinalizeRunning = false;
    // A plate appearance's replay codes, and the bases its error gave, never reach the next one: a
    // walk ordered before the pitch (no at-bat starts) is told and written as itself.
    v.ReplayRowDone = false;
    for (std::string& move : m.ReplayMoves) move.clear();
    m.ErrorBases = 0;
    v.PitcherMoveDone = false;
    v.BatterMoveDone = false;
    if (options.chk_Tracer.Ticked()) m.Picture2.Cls();
    m.lbl_Batter.Visible = false;
    m.lbl_TestFire.BackColor = IdleColour;
    m.lbl_HitBar.BackColor = IdleColour;
    m.lbl_HitBar.Caption = "";
    v.GroundErrorLine.clear();
    v.ErrorPlayText.clear();
    m.lb_ResultsTicker.SelStart = static_cast<int>(v.TickerText.size());
    m.lb_ResultsTicker.SelLength = 0;
    c.tb_FlyoutAdvance.Text = "0";

    ShowBasesFromRunners();

    store.tb_HomeStarter.Text = "0";
    store.tb_VisStarter.Text = "0";
    p.atbat.RangeDataResetBatter();
    m.tb_XBase.Text = "0";
    p.atbat.RollsAtRest();

    PlayBaseOutClip();

    // A side that has used every reliever goes on with the pitcher it has on the mound.
    const std::pair<forms::ListBox*, forms::Label*> staffs[] = {
        {&store.lb_VisPitchers, &store.lbl_VisPitcher}, {&store.lb_HomePitchers, &store.lbl_HomePitcher}};
    for (const auto& [staff, current] : staffs) {
        if (!StaffLoaded(*staff, *current)) {
            p.services.dialogs.MsgBox(std::string(kPitchersNotLoaded), platform::MsgBoxButtons::OKOnly,
                                      platform::MsgBoxIcon::Critical);
            return false;
        }
    }
    // A lineup emptied in the rosters window (every player sent to the bench, the window put away
    // with its menu) would stop the defense half-way with an error box and leave the game with no
    // control to go on: the user is sent back to the rosters first, the game as it stood.
    for (forms::ListBox* lineup : {&store.lb_Team2Players, &store.lb_Team1Players}) {
        if (lineup->ListCount() == 0) {
            AskForNinePlayers();
            return false;
        }
    }

    m.chk_move.Value = forms::vbUnchecked;
    v.HitBarText.clear();
    v.BallKind.clear();
    m.Timer5.Interval = kFlightInterval;
    m.Timer8.Interval = kFlightInterval;
    m.LaunchAngle = 0;
    m.lbl_DX.Left = kTargetLeft;
    m.lbl_DX.Top = kTargetTop;
    m.Timer1.Interval = kPitchSetupInterval;
    m.Shape2.Top = m.lbl_Pitch.Top - m.lbl_Pitch.Height;
    m.Shape2.Left = m.lbl_Pitch.Left + m.lbl_Pitch.Width / 2;
    m.lbl_Batter.Left = m.lbl_Catch.Left - m.lbl_Batter.Width;
    m.lbl_Batter.Top = m.lbl_Catch.Top - m.lbl_Catch.Height;
    v.ErrorLabelColour = basic::CStr(static_cast<int>(IdleColour));
    m.Command5.BackColor = forms::kSysButtonFace;
    // The rosters window has no frame of its own for the lineup editing controls; disabling the
    // whole window at step 21 covers them.
    c.tb_HitNRun.Text = std::string(strategy::kNoCallCode.text);
    c.tb_HitNRun.BackColor = kHitAndRunIdle;
    store.tb_ChangeRunner.Text = "0";
    p.forms.Unload<strategy::HitNRun>();

    if (store.Visible || options.Visible || p.forms.Get<shell::frmAbout>().Visible ||
        p.forms.Get<strategy::StealForm>().Visible) {
        FormIsOpen();
        return false;
    }
    return true;
}

// Steps 11 and 12: the bookkeeping for a saved game, the lineup selections and the game start.
bool Flow::PrepareGame() {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    teams::PlayerDataForm& store = p.forms.Get<teams::PlayerDataForm>();
    p.forms.Get<Main_ctrls>().lbl_SaveGame.Caption = "0";
    m.tb_lb_IP_Visitor_count.Text = basic::CStr(m.lb_IP_Visitor.ListCount());
    m.tb_lb_IP_Home_count.Text = basic::CStr(m.lb_IP_Home.ListCount());
    m.tb_lb_IP_Home_ALL_count.Text = basic::CStr(m.lb_IP_Home_ALL.ListCount());
    m.tb_lb_IP_Visitor_ALL_count.Text = basic::CStr(m.lb_IP_Visitor_ALL.ListCount());
    for (forms::ListBox* list :
         {&store.lb_Team1Players, &store.lb_Team2Players, &store.lb_Team1Roster, &store.lb_Team2Roster}) {
        if (list->ListCount() > 0) list->SetListIndex(0);
    }
    MarkGameStart();
    return true;
}

// Step 13: no lineup may hold one position code twice (letter case ignored); the home lineup is
// checked first.
void Flow::CheckLineupPositions() {
    teams::PlayerDataForm& store = m_program.forms.Get<teams::PlayerDataForm>();
    for (forms::ListBox* lineup : {&store.lb_Team2Players, &store.lb_Team1Players}) {
        std::set<std::string> codes;
        for (int i = 0; i < lineup->ListCount(); ++i) {
            const std::string item = lineup->List(i);
            // An item without "=" holds no position.
            if (item.find('=') == std::string::npos) continue;
            if (!codes.insert(basic::LCase(lineups::PositionCode(item))).second) throw PositionError{};
        }
    }
}

// Steps 14 to 31.
void Flow::PreparePlay() {
    Program& p = m_program;
    Vars& v = p.vars;
    shell::Main& m = p.forms.Get<shell::Main>();
    Main_ctrls& c = p.forms.Get<Main_ctrls>();
    teams::PlayerDataForm& store = p.forms.Get<teams::PlayerDataForm>();
    options::OptionsForm& options = p.forms.Get<options::OptionsForm>();

    bool wallEmpty = false;
    for (int i = 0; i < 7; ++i) wallEmpty = wallEmpty || options.tb_WallDX[i].Text.get().empty();
    if (wallEmpty) {
        for (int i = 0; i < 7; ++i)
            options.tb_WallDX[i].Text = std::string(kWallDefaults[static_cast<std::size_t>(i)]);
    }

    m.img_RedDie[0].Visible = true;
    m.Command3.Enabled = true;
    p.playByPlay.WriteReplayHeader();
    FirstPitchSetup();
    if (basic::Val(c.tb_GameInProgress.Text) == 1) {
        if (v.TeamAtBat == 1) Home_Defense();
        if (v.TeamAtBat == 2) Visitor_Defense();
    }
    ShowBasesFromQueue();
    LineupAtBat();

    c.tb_ManRunning.Text = "";
    c.lbl_SafePct.Caption = "0";
    c.lbl_StretchGenNum.Caption = "0";
    store.Enabled = false;
    c.tb_GameInProgress.Text = std::string(kGameUnderWay);
    for (forms::CommandButton* order :
         {&store.cmdMoveDown, &store.cmdMoveUp, &store.cmdMoveDown2, &store.cmdMoveUp2})
        order->Visible = false;

    v.BatterHitRoll = 0;
    v.PitcherHitRoll = 0;
    c.tb_TestGenNum.Text = "0";
    PitcherFatigueCalc();
    // Each call of this plate appearance opens its dialog fresh.
    p.forms.Unload<strategy::Bunt>();
    p.forms.Unload<strategy::HitNRun>();
    p.forms.Unload<strategy::SqueezeBunt>();
    p.forms.Unload<strategy::StealForm>();

    c.tb_RawHit.Text = "";
    c.tb_Stretch.Text = "";
    v.HitZone.clear();
    c.tb_PopoutStatus.Text = "0";
    c.tb_Popout_Loc.Text = "";
    v.PopupComment.clear();
    m.lbl_Command3.Enabled = false;
    c.tb_DieRoll_genNum.Text = "";
    m.Timer4.Enabled = false;
    c.tb_IntBB.Text = "0";
    // A sacrifice whose at-bat was never credited takes nothing from this batter.
    c.tb_SacBuntSuccess.Text = "0";
    m.cmd_IntBB.Enabled = true;
    v.GroundErrorPending = 0;
    v.FlyErrorPending = 0;
    v.PlayText.clear();
    v.PlayResult.clear();
    v.OutKind = 0;
    m.Ob.Visible = false;
    m.Ob.Left = m.lbl_Catch.Left + m.lbl_Catch.Width / 2;
    m.Ob.Top = m.lbl_Catch.Top - m.lbl_Catch.Height;
    c.tb_BatterLabelTop.Text = basic::CStr(static_cast<float>(m.lbl_Batter.Top));
    c.tb_BatterLabelLeft.Text = basic::CStr(static_cast<float>(m.lbl_Batter.Left));
    c.cmd_Launch.Enabled = true;

    // Without a pitching staff in either table there is nobody to pitch: say so and let the user
    // fix the rosters, rather than leave "Next Up..." and the rosters window dead.
    for (forms::FlexGrid* staff : {&store.MSHFlexGrid1, &store.MSHFlexGrid2}) {
        if (staff->Rows < 2 || staff->TextMatrix(1, 1).empty()) {
            p.services.dialogs.MsgBox(std::string(kPitchersMissingText), platform::MsgBoxButtons::OKOnly,
                                      platform::MsgBoxIcon::Exclamation, std::string(kPitchersMissingTitle));
            store.Enabled = true;
            m.lbl_Command3.Enabled = true;
            return;
        }
    }

    p.advancement.RunnerVisibility();
    ResetFielderNumber();
    if (v.BatterGridRow == 9) v.BatterGridRow = 0;

    v.PitcherNoHitRoll = 0;
    v.BatterNoHitRoll = 0;
    v.ResultColour = "Gray";
    v.PitcherResultColour = "Gray";
    m.lbl_BatterStats.BackColor = IdleColour;
    m.lbl_PitcherStats.BackColor = IdleColour;
    for (std::string* flag :
         {&v.BatterSingleFlag, &v.BatterDoubleFlag, &v.BatterTripleFlag, &v.BatterHomerFlag, &v.GroundoutFlag,
          &v.PitcherSingleFlag, &v.PitcherDoubleFlag, &v.PitcherTripleFlag, &v.PitcherHomerFlag})
        *flag = "White";

    SetUpBatterAndPitcher();
}

// The batter at the head of the batting team's lineup and the fielding pitcher onto the data
// cards, the batting order one on, both range cards, the autoplay roll, a switch hitter's side
// and the matchup photos.
void Flow::SetUpBatterAndPitcher() {
    Program& p = m_program;
    Vars& v = p.vars;
    shell::Main& m = p.forms.Get<shell::Main>();
    teams::PlayerDataForm& store = p.forms.Get<teams::PlayerDataForm>();
    options::OptionsForm& options = p.forms.Get<options::OptionsForm>();

    if (v.TeamAtBat == 1 || v.TeamAtBat == 2) {
        const bool visitorsBat = v.TeamAtBat == 1;
        forms::FlexGrid& batting = visitorsBat ? store.MSHFlexGrid3 : store.MSHFlexGrid4;
        forms::ListBox& lineup = visitorsBat ? store.lb_Team1Players : store.lb_Team2Players;
        const std::string pitcher =
            visitorsBat ? store.lbl_HomePitcher.Caption.get() : store.lbl_VisPitcher.Caption.get();
        forms::FlexGrid& pitching = visitorsBat ? store.MSHFlexGrid2 : store.MSHFlexGrid1;
        forms::TextBox& pitcherRow = visitorsBat ? store.tb_pitcher2 : store.tb_pitcher1;

        // The batter by his exact name: a name that stands in no row stops the step rather than
        // putting the last batter, or the title row, on the card.
        const std::string batter = EntryName(lineup.Text());
        int found = -1;
        for (int i = 1; i < batting.Rows && found < 0; ++i) {
            if (batting.TextMatrix(i, 1) == batter) found = i;
        }
        if (found < 0) throw basic::Error(basic::kErrInvalidCall, "No batting row for " + batter);
        v.BatterGridRow = basic::CInt(batting.TextMatrix(found, 0));

        for (int k = 0; k < 20; ++k) m.Text1[k].Text = batting.TextMatrix(v.BatterGridRow, k + 1);
        m.Text1[atbat::kBoxVsRight].Text =
            basic::Format(basic::Val(m.Text1[atbat::kBoxVsRight].Text), atbat::kCardAveragePattern);
        if (m.Text1[11].Text.get() == "R")
            m.lbl_Batter.Left = m.lbl_Catch.Left - m.lbl_Batter.Width;
        else
            m.lbl_Batter.Left = m.lbl_Catch.Left + m.lbl_Batter.Width;
        m.lbl_Batter.Top = m.lbl_Catch.Top - m.lbl_Catch.Height;
        m.lbl_Batter.Visible = true;

        v.BatterVsRight = basic::Val(m.Text1[18].Text);
        v.BatterVsLeft = basic::Val(m.Text1[17].Text);
        v.BatterHits = basic::CInt(m.Text1[6].Text.get());
        v.BatterDoubles = basic::CInt(m.Text1[7].Text.get());
        v.BatterTriples = basic::CInt(m.Text1[8].Text.get());
        v.BatterHomers = basic::CInt(m.Text1[9].Text.get());

        // The pitcher by his exact name; the last matching row wins.
        int pitcherFound = -1;
        for (int i = 1; i < pitching.Rows; ++i) {
            if (pitching.TextMatrix(i, 1) == pitcher) pitcherFound = i;
        }
        if (pitcherFound < 0) throw basic::Error(basic::kErrInvalidCall, "No pitching row for " + pitcher);
        pitcherRow.Text = basic::CStr(basic::CLng(pitching.TextMatrix(pitcherFound, 0)));
        const int row = basic::CLng(pitcherRow.Text.get());
        for (int k = 0; k < 20; ++k) m.Text2[k].Text = pitching.TextMatrix(row, k + 1);
        m.Text2[atbat::kBoxPitcherVsLeft].Text =
            basic::Format(basic::Val(m.Text2[atbat::kBoxPitcherVsLeft].Text), atbat::kCardAveragePattern);
        ColourDataCards();
        // The platoon figures of the pitcher on the card now, not of the one it held before.
        v.PitcherVsRight = basic::Val(m.Text2[3].Text);
        v.PitcherVsLeft = basic::Val(m.Text2[16].Text);

        lineup.AddItem(lineup.List(0));
        lineup.RemoveItem(0);
    }

    m.lbl_Batter.Caption = basic::Replace(m.Text1[0].Text, "=", "");
    m.fra_RangeData[0].Caption = m.lbl_Batter.Caption.get();
    m.fra_RangeData[1].Caption = m.lbl_Pitch.Caption.get();
    p.atbat.CalcBatterCardData();
    p.atbat.CalcPitcherCardData();
    p.advancement.HideOffenseLabels();

    const bool autoplay = options.Check7.Ticked();
    if (autoplay) {
        m.lbl6sideA.Visible = false;
        p.atbat.img_RedDie_Click();
    }
    if (!autoplay && m.Text1[11].Text.get() == "B") {
        if (options.Check16.Ticked()) {
            // The manager picks the side: the dialog closes once one is set.
            p.forms.Get<strategy::CustMsgBoxSwitchHit>().Show(forms::vbModal);
        } else {
            // A switch hitter bats opposite the pitcher's arm.
            const std::string arm = m.Text2[8].Text;
            if (arm == "L") m.Text1[11].Text = "R";
            if (arm == "R") m.Text1[11].Text = "L";
        }
    }

    if (!options.Check6.Ticked()) return;
    basic::ResumeNext rn;
    std::string batter;
    rn.Step([&] { batter = lineups::NamePart(m.lb_NowBatting.List(0)); });
    rn.Step([&] {
        if (const auto photo = p.teams.PhotoFile(batter)) teams::LoadPictureInto(p, m.img_BATTER, *photo);
    });
    rn.Step([&] {
        if (const auto photo = p.teams.PhotoFile(m.lbl_Pitch.Caption))
            teams::LoadPictureInto(p, m.img_PITCHER, *photo);
    });
}

void Flow::ColourDataCards() {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    for (int k = 0; k < 20; ++k) m.Text1[k].ForeColor = kCyan;
    for (int k : {11, 17, 18}) {
        m.Text1[k].ForeColor = kYellow;
        m.Text1[k].BackColor = kGrey;
    }
    m.Text2[8].ForeColor = kYellow;
    m.Text2[8].BackColor = kGrey;
}

void Flow::PositionFailure() {
    Program& p = m_program;
    p.services.dialogs.MsgBox(std::string(kPositionText), platform::MsgBoxButtons::OKOnly,
                              platform::MsgBoxIcon::Exclamation, std::string(kPositionTitle));
    teams::PlayerDataForm& store = p.forms.Get<teams::PlayerDataForm>();
    // The user is sent to the rosters to mend the lineup: the window takes input, and "Next Up..."
    // is there to try again once it is closed.
    store.Enabled = true;
    store.Show();
    p.forms.Get<shell::Main>().lbl_Command3.Enabled = true;
}

void Flow::FormIsOpen() {
    basic::Trap(m_program.errorReport, Code(codes::kFormIsOpen), [&] {
        m_program.services.dialogs.MsgBox(std::string(kCloseForm), platform::MsgBoxButtons::OKOnly,
                                          platform::MsgBoxIcon::Exclamation);
    });
}

void Flow::ResetFielderNumber() {
    basic::Trap(m_program.errorReport, Code(codes::kResetFielderNumber),
                [&] { m_program.vars.FielderNumber = 1; });
}

// --- Base lights and the base-out clip ---

void Flow::ShowBasesFromRunners() {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    m.lbl_1B.BackColor = m.lbl_1Brunner.Caption.get() == play::hits::kEmptyBase ? kBaseEmpty : kBaseOccupied;
    m.lbl_2B.BackColor = m.lbl_2Brunner.Caption.get() == play::hits::kEmptyBase ? kBaseEmpty : kBaseOccupied;
    m.lbl_3B.BackColor = m.lbl_3Brunner.Caption.get() == play::hits::kEmptyBase ? kBaseEmpty : kBaseOccupied;
}

void Flow::PlayBaseOutClip() {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    const double outs = basic::Val(m.tb_OUTS.Text);
    if (outs != 0 && outs != 1 && outs != 2) return;
    const bool first = m.lbl_1B.BackColor.get() == kBaseOccupied;
    const bool second = m.lbl_2B.BackColor.get() == kBaseOccupied;
    const bool third = m.lbl_3B.BackColor.get() == kBaseOccupied;
    if (!ClipFor(first, second, third, static_cast<int>(outs))) return;
    m_program.playByPlay.PlayBaseOut(int{first} + int{second} + int{third}, static_cast<int>(outs));
}

void Flow::ShowBasesFromQueue() {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    if (m.lb_BaseRunner.ListCount() < 4) return;
    if (m.lb_BaseRunner.List(3) != play::hits::kEmptyBase) m.lbl_1B.BackColor = kBaseOccupied;
    if (m.lb_BaseRunner.List(2) != play::hits::kEmptyBase) m.lbl_2B.BackColor = kBaseOccupied;
    if (m.lb_BaseRunner.List(1) != play::hits::kEmptyBase) m.lbl_3B.BackColor = kBaseOccupied;
}

// --- Game start ---

void Flow::MarkGameStart() {
    Program& p = m_program;
    Main_ctrls& c = p.forms.Get<Main_ctrls>();
    teams::PlayerDataForm& store = p.forms.Get<teams::PlayerDataForm>();
    if (basic::Val(c.tb_GameInProgress.Text) != 1 && !store.lbl_HomePitcher.Caption.get().empty() &&
        !store.lbl_VisPitcher.Caption.get().empty()) {
        c.tb_GameInProgress.Text = std::string(kGameStarting);
        Home_Defense();
    }
}

void Flow::FirstPitchSetup() {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    Main_ctrls& c = p.forms.Get<Main_ctrls>();
    if (basic::Val(c.tb_GameInProgress.Text) == 999) {
        p.vars.TeamAtBat = 1;
        m.lbl_PlayBall.Width = kPlayBallWidth;
        m.lbl_PlayBall.Visible = true;
        m.lb_NowBatting.Enabled = true;
        for (forms::CommandButton* play : {&m.Command1, &m.Command4, &m.Command5, &m.Command6})
            play->Enabled = true;
        m.tmr_PlayBall.Enabled = true;
        m.lbl_TeamAtBat.Caption = m.lbl_VisitorTeam.Caption.get();
        c.tb_InningInProgress.Text = "1";
        m.lbl_Command3.BackColor = kNextUpGrey;
    } else {
        m.tmr_PlayBall.Enabled = false;
        m.lbl_PlayBall.Visible = false;
        p.atbat.CalcPitcherCardData();
    }
}

// --- The button's look ---

void Flow::lbl_Command3_MouseMove() {
    basic::Trap(m_program.errorReport, Code(codes::kNextUpMouseMove), [&] {
        shell::Main& m = m_program.forms.Get<shell::Main>();
        m_program.shell.SetMouseCursor(m.lbl_Command3, shell::kHandCursor);
        m.lbl_Command3.BackColor = kNextUpHover;
    });
}

void Flow::lbl_Command3_MouseDown() {
    basic::Trap(m_program.errorReport, Code(codes::kNextUpMouseDown),
                [&] { m_program.forms.Get<shell::Main>().lbl_Command3.BorderStyle = forms::vbFixedSingle; });
}

void Flow::lbl_Command3_MouseUp() {
    basic::Trap(m_program.errorReport, Code(codes::kNextUpMouseUp),
                [&] { m_program.forms.Get<shell::Main>().lbl_Command3.BorderStyle = forms::vbBSNone; });
}

}  // namespace flow

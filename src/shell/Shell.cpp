#include "shell/Shell.h"

#include "Program.h"
#include "atbat/AtBat.h"
#include "ballpark/Ballpark.h"
#include "flow/Flow.h"
#include "platform/ErrorReport.h"
#include "platform/basic/Trap.h"
#include "play/ballinplay/BallInPlay.h"
#include "play/hits/Advancement.h"
#include "playbyplay/PlayByPlay.h"
#include "popups/Popups.h"
#include "savegame/SaveGame.h"
#include "shell/CustMsgBox.h"
#include "shell/CustMsgBoxBinary.h"
#include "shell/Main.h"
#include "shell/frmAbout.h"
#include "state/Main_ctrls.h"
#include "stats/Scoring.h"
#include "strategy/Strategy.h"
#include "teams/Teams.h"

namespace shell {

Shell::Shell(Program& program)
    : startup(program),
      backup(program),
      shutdown(program),
      menus(program),
      placement(program),
      helpers(program),
      messageBoxes(program),
      about(program),
      panels(program),
      controls(program),
      atRest(program),
      m_program(program) {
    forms::FormRegistry& forms = program.forms;
    forms.OnCreate<Main>([this](Main& main) { BindMain(main); });
    forms.OnCreate<Main_ctrls>([this](Main_ctrls& companion) {
        // Its own load does nothing observable. Each tick of the refresh timer first puts the
        // secondary windows back in place; the play adds its own work after that.
        play::BallInPlay& ball = m_program.ballInPlay;
        companion.tmr_tracer.TimerEvent = [&ball] { ball.tmr_tracer_Timer(); };
        companion.tmr_NoPitch.TimerEvent = [&ball] { ball.tmr_NoPitch_Timer(); };
        companion.tmr_HitLoc.TimerEvent = [&ball] { ball.tmr_HitLoc_Timer(); };
        companion.tmr_AlwaysRefresh.TimerEvent = [this] {
            placement.CenterAllForms();
            m_program.flow.tmr_AlwaysRefresh_Timer();
        };
    });
    forms.OnCreate<CustMsgBox>([this](CustMsgBox& box) { messageBoxes.BindCustMsgBox(box); });
    forms.OnCreate<CustMsgBoxBinary>(
        [this](CustMsgBoxBinary& box) { messageBoxes.BindCustMsgBoxBinary(box); });
    forms.OnCreate<frmAbout>([this](frmAbout& box) { about.Bind(box); });
}

void Shell::Start() {
    // What fails outside the start-up's own trap (the resizer's first load, showing the window)
    // is reported like any other untrapped error, and the game goes on with what it has.
    platform::ErrorReport& report = m_program.errorReport;
    basic::Trap(report, "", [this] { m_program.forms.Get<Main>(); });
    if (m_program.Ended()) return;
    basic::Trap(report, "", [this] { m_program.forms.Get<Main>().Show(); });
    // A window's first resize comes when it is shown: the layout resizer takes
    // the layout the start-up left.
    basic::Trap(report, "", [this] { m_program.forms.Get<Main>().Resize(); });
}

void Shell::BindMain(Main& m) {
    // Start-up and shutdown. The resizer follows the load after the form's own handler, so the
    // layout it captures at the first resize is the one the start-up left.
    m.Load = [this, &m] {
        startup.Form_Load();
        m.Resizer1.ParentLoad();
    };
    // The resizer scales every control; the ballpark's own handling then fits the photo and puts
    // the layout's labels back at their places in the window, noted before the resizer moved them.
    m.Resize = [this, &m] {
        ballpark::Ballpark& park = m_program.ballpark;
        park.NoteFieldPlaces();
        m.Resizer1.ParentResize();
        park.Form_Resize();
    };
    m.DblClick = [this] { m_program.ballpark.Form_DblClick(); };
    m.QueryUnload = [this](int& cancel, int mode) { shutdown.Form_QueryUnload(cancel, mode); };
    m.UnloadEvent = [this](int& cancel) { shutdown.Form_Unload(cancel); };
    m.MouseMove = [this](int, int, float, float) { controls.Form_MouseMove(); };

    // Menus. The two that begin a game wait for a box to be answered and its roll or play to end.
    m.mnu_LoadTeams.Click = [this] { atRest.Run([this] { menus.mnu_LoadTeams_Click(); }); };
    m.mnu_Backup.Click = [this] { backup.mnu_Backup_Click(); };
    m.mnuHelp.Click = [this] { menus.mnuHelp_Click(); };
    m.mnu_About.Click = [this] { menus.mnu_About_Click(); };
    m.mnu_Exit.Click = [this] { shutdown.mnu_Exit_Click(); };
    m.mnuStats.Click = [this] { menus.mnuStats_Click(); };
    m.mnu_LineupRost.Click = [this] { menus.mnu_LineupRost_Click(); };
    m.mnu_Stats.Click = [this] { menus.mnu_Stats_Click(); };
    m.mnu_BallparkPhoto.Click = [this] { menus.mnu_BallparkPhoto_Click(); };
    m.mnu_Layout.Click = [this] { menus.mnu_Layout_Click(); };
    m.mnu_Options.Click = [this] { menus.mnu_Options_Click(); };
    m.mnu_SaveLayout.Click = [this] { m_program.ballpark.mnu_SaveLayout_Click(); };
    m.mnuGameReplay.Click = [this] { m_program.playByPlay.mnuGameReplay_Click(); };
    m.mnu_SaveGame.Click = [this] { m_program.savegame.mnu_SaveGame_Click(); };
    m.mnu_LoadGame.Click = [this] { atRest.Run([this] { m_program.savegame.mnu_LoadGame_Click(); }); };

    // Field dimension markers: dragged by their centre.
    ballpark::Ballpark& park = m_program.ballpark;
    const auto bindZones = [&park](forms::Array<forms::Label>& markers,
                                   void (ballpark::Ballpark::*handler)(int, int, int, float, float)) {
        markers.ForEach([&park, handler](forms::Label& marker, int index) {
            marker.MouseMove = [&park, handler, index](int button, int shift, float x, float y) {
                (park.*handler)(index, button, shift, x, y);
            };
        });
    };
    bindZones(m.lbl_TopWall, &ballpark::Ballpark::lbl_TopWall_MouseMove);
    bindZones(m.lbl_BottomWall, &ballpark::Ballpark::lbl_BottomWall_MouseMove);
    bindZones(m.lbl_HomerLoc, &ballpark::Ballpark::lbl_HomerLoc_MouseMove);
    bindZones(m.lbl_NormPosOF, &ballpark::Ballpark::lbl_NormPosOF_MouseMove);
    bindZones(m.lbl_ShortPosOF, &ballpark::Ballpark::lbl_ShortPosOF_MouseMove);
    bindZones(m.lbl_InfPO, &ballpark::Ballpark::lbl_InfPO_MouseMove);
    m.lbl_Lpole.MouseMove = [&park](int button, int shift, float x, float y) {
        park.lbl_Lpole_MouseMove(button, shift, x, y);
    };
    m.lbl_Rpole.MouseMove = [&park](int button, int shift, float x, float y) {
        park.lbl_Rpole_MouseMove(button, shift, x, y);
    };
    m.lbl_HomeToCF.MouseMove = [&park](int button, int shift, float x, float y) {
        park.lbl_HomeToCF_MouseMove(button, shift, x, y);
    };
    m.lbl_DX.MouseMove = [&park](int button, int shift, float x, float y) {
        park.lbl_DX_MouseMove(button, shift, x, y);
    };

    // The players on the field, the batter and the batting list: the pop-up card, moving players
    // with the mouse, and the right-click player view.
    using PlayerEvent = void (popups::Popups::*)(int, int, float, float);
    popups::Popups& pop = m_program.popups;
    const auto bindPlayer = [&pop](forms::Control& player, PlayerEvent move, PlayerEvent up) {
        player.MouseMove = [&pop, move](int button, int shift, float x, float y) {
            (pop.*move)(button, shift, x, y);
        };
        if (!up) return;
        player.MouseUp = [&pop, up](int button, int shift, float x, float y) {
            (pop.*up)(button, shift, x, y);
        };
    };
    using P = popups::Popups;
    bindPlayer(m.lbl_Pitch, &P::lbl_Pitch_MouseMove, &P::lbl_Pitch_MouseUp);
    bindPlayer(m.lbl_Catch, &P::lbl_Catch_MouseMove, &P::lbl_Catch_MouseUp);
    bindPlayer(m.lbl_1st, &P::lbl_1st_MouseMove, &P::lbl_1st_MouseUp);
    bindPlayer(m.lbl_2nd, &P::lbl_2nd_MouseMove, &P::lbl_2nd_MouseUp);
    bindPlayer(m.lbl_3rd, &P::lbl_3rd_MouseMove, &P::lbl_3rd_MouseUp);
    bindPlayer(m.lbl_SS, &P::lbl_SS_MouseMove, &P::lbl_SS_MouseUp);
    bindPlayer(m.lbl_LF, &P::lbl_LF_MouseMove, &P::lbl_LF_MouseUp);
    bindPlayer(m.lbl_CF, &P::lbl_CF_MouseMove, &P::lbl_CF_MouseUp);
    bindPlayer(m.lbl_RF, &P::lbl_RF_MouseMove, &P::lbl_RF_MouseUp);
    bindPlayer(m.lbl_1Brunner, &P::lbl_1Brunner_MouseMove, nullptr);
    bindPlayer(m.lbl_2Brunner, &P::lbl_2Brunner_MouseMove, nullptr);
    bindPlayer(m.lbl_3Brunner, &P::lbl_3Brunner_MouseMove, nullptr);
    bindPlayer(m.lbl_Batter, &P::lbl_Batter_MouseMove, nullptr);
    bindPlayer(m.lb_NowBatting, &P::lb_NowBatting_MouseMove, nullptr);

    // Movable panels.
    auto press = [this](int button, int, float x, float y) { panels.StoreMouseDownPixels(button, x, y); };
    m.Frame8.MouseDown = press;
    m.Frame4.MouseDown = press;
    m.lb_ResultsTicker.MouseDown = press;
    m.pbx_Controls.MouseDown = press;
    m.fra_logo.MouseDown = press;
    m.Frame8.MouseMove = [this](int button, int, float x, float y) { panels.Frame8_MouseMove(button, x, y); };
    m.Frame4.MouseMove = [this](int button, int, float x, float y) { panels.Frame4_MouseMove(button, x, y); };
    m.lb_ResultsTicker.MouseMove = [this](int button, int, float x, float y) {
        panels.lb_ResultsTicker_MouseMove(button, x, y);
    };
    m.pbx_Controls.MouseMove = [this](int button, int, float x, float y) {
        panels.pbx_Controls_MouseMove(button, x, y);
    };
    m.fra_logo.MouseMove = [this](int button, int, float x, float y) {
        panels.fra_logo_MouseMove(button, x, y);
    };
    m.Picture3.MouseMove = [this](int button, int, float x, float y) {
        panels.Picture3_MouseMove(button, x, y);
    };
    m.fra_RangeData.ForEach([this](forms::Frame& card, int index) {
        card.MouseDown = [this](int button, int, float x, float y) {
            panels.StoreMouseDownPixels(button, x, y);
        };
        card.MouseMove = [this, index](int button, int, float x, float y) {
            panels.fra_RangeData_MouseMove(index, button, x, y);
        };
        card.DblClick = [this, index] { panels.fra_RangeData_DblClick(index); };
    });
    m.Image1.MouseMove = [this](int button, int, float x, float y) { panels.Image1_MouseMove(button, x, y); };
    m.pb_OnFieldResult.MouseMove = [this](int button, int, float x, float y) {
        panels.pb_OnFieldResult_MouseMove(button, x, y);
    };
    m.Frame8.MouseUp = [this](int, int, float, float) { panels.Frame8_MouseUp(); };
    m.Frame4.DblClick = [this] { panels.Frame4_DblClick(); };
    m.pbx_Controls.DblClick = [this] { panels.pbx_Controls_DblClick(); };
    m.Image1.DblClick = [this] { panels.Image1_DblClick(); };

    // Small controls.
    m.lbl_value.Click = [this] { controls.lbl_value_Click(); };
    m.lbl_value.MouseMove = [this](int, int, float, float) { controls.lbl_value_MouseMove(); };
    m.lbl_Stop.MouseMove = [this](int, int, float, float) { controls.lbl_Stop_MouseMove(); };
    m.tmr_PlayBall.TimerEvent = [this] { controls.tmr_PlayBall_Timer(); };
    m.lbl_ScoreboardOuts.Change = [this] { controls.lbl_ScoreboardOuts_Change(); };
    m.lbl_BatterStats.DblClick = [this] { controls.lbl_BatterStats_DblClick(); };
    m.lbl_PitcherStats.DblClick = [this] { controls.lbl_PitcherStats_DblClick(); };
    m.lb_ResultsTicker.Change = [this] { controls.lb_ResultsTicker_Change(); };
    m.cb_GameReplay.Click = [this] { m_program.playByPlay.cb_GameReplay_Click(); };
    m.tb_TOTAL_OUTS.Change = [this] { m_program.playByPlay.tb_TOTAL_OUTS_Change(); };
    m.Picture2.MouseMove = [this](int, int, float, float) { controls.Picture2_MouseMove(); };
    m.tb_FindSelection.Change = [this] { controls.tb_FindSelection_Change(); };
    m.Picture3.DblClick = [this] { controls.Picture3_DblClick(); };
    m.Picture4.Click = [this] { controls.Picture4_Click(); };

    // The scoreboard's counts carry each run, hit and error into the line score; a double click
    // on the ballpark opens the box report.
    stats::Scoring& scoring = m_program.scoring;
    m.lbl_VisitorScore.Change = [&scoring] { scoring.lbl_VisitorScore_Change(); };
    m.lbl_HomeScore.Change = [&scoring] { scoring.lbl_HomeScore_Change(); };
    m.lbl_VisHit.Change = [&scoring] { scoring.lbl_VisHit_Change(); };
    m.lbl_HomeHit.Change = [&scoring] { scoring.lbl_HomeHit_Change(); };
    m.lbl_VisitorErrors.Change = [&scoring] { scoring.lbl_VisitorErrors_Change(); };
    m.lbl_HomeErrors.Change = [&scoring] { scoring.lbl_HomeErrors_Change(); };
    m.tb_INN_status.Change = [&scoring] { scoring.tb_INN_status_Change(); };
    m.Picture2.DblClick = [&scoring] { scoring.Picture2_DblClick(); };

    // The now-batting list belongs to the team store's lookups.
    m.lb_NowBatting.MouseDown = [this](int button, int shift, float x, float y) {
        m_program.teams.lb_NowBatting_MouseDown(button, shift, x, y);
    };

    // The player cards: the die, the number animation and the data card boxes.
    atbat::AtBat& cards = m_program.atbat;
    m.img_RedDie.ForEach(
        [&cards](forms::Image& face, int) { face.Click = [&cards] { cards.img_RedDie_Click(); }; });
    m.tmrDieRoll.TimerEvent = [&cards] { cards.tmrDieRoll_Timer(); };
    m.tmrDice1.TimerEvent = [&cards] { cards.tmrDice1_Timer(); };
    m.Text1.ForEach([&cards](forms::TextBox& box, int) { box.Change = [&cards] { cards.Text1_Change(); }; });
    m.Text2.ForEach([&cards](forms::TextBox& box, int) { box.Change = [&cards] { cards.Text2_Change(); }; });

    // The ball in play: the launch, the pitch, the flights and the rolls.
    play::BallInPlay& ball = m_program.ballInPlay;
    m.cmdFire.Click = [&ball] { ball.cmdFire_Click(); };
    m.Timer2.TimerEvent = [&ball] { ball.Timer2_Timer(); };
    m.Timer4.TimerEvent = [&ball] { ball.Timer4_Timer(); };
    m.Timer5.TimerEvent = [&ball] { ball.Timer5_Timer(); };
    m.Timer6.TimerEvent = [&ball] { ball.Timer6_Timer(); };
    m.Timer8.TimerEvent = [&ball] { ball.Timer8_Timer(); };
    // The plate appearance flow: "Next Up...", "[ STOP ]", the inning box and the watch timers.
    flow::Flow& flow = m_program.flow;
    m.lbl_Command3.Click = [&flow] { flow.lbl_Command3_Click(); };
    m.lbl_Command3.MouseMove = [&flow](int, int, float, float) { flow.lbl_Command3_MouseMove(); };
    m.lbl_Command3.MouseDown = [&flow](int, int, float, float) { flow.lbl_Command3_MouseDown(); };
    m.lbl_Command3.MouseUp = [&flow](int, int, float, float) { flow.lbl_Command3_MouseUp(); };
    m.lbl_Stop.Click = [&flow] { flow.lbl_Stop_Click(); };
    m.tb_INN.Change = [&flow] { flow.tb_INN_Change(); };
    m.tmr_AutoPlayWait.TimerEvent = [&flow] { flow.tmr_AutoPlayWait_Timer(); };
    m.Timer3.TimerEvent = [&flow] { flow.Timer3_Timer(); };

    // The men on base: the refresh after each play and the stretch of a hit.
    play::Advancement& bases = m_program.advancement;
    m.tmr_BaserunnerRefresh.TimerEvent = [&bases] { bases.tmr_BaserunnerRefresh_Timer(); };
    m.Timer7.TimerEvent = [&bases] { bases.Timer7_Timer(); };

    // The manager's calls, by button and by key.
    strategy::Strategy& calls = m_program.strategy;
    m.Command1.Click = [&calls] { calls.Command1_Click(); };
    m.Command3.Click = [&calls] { calls.Command3_Click(); };
    m.Command4.Click = [&calls] { calls.Command4_Click(); };
    m.Command5.Click = [&calls] { calls.Command5_Click(); };
    m.Command6.Click = [&calls] { calls.Command6_Click(); };
    m.cmd_IntBB.Click = [&calls] { calls.cmd_IntBB_Click(); };
    m.KeyPress = [&calls](int&) { calls.Form_KeyPress(); };
}

}  // namespace shell

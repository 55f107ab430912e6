// The plate appearance flow: "Next Up..." and the preparation of each plate appearance, the
// batting order, the change of sides and extra innings, the defense on the field, pitcher fatigue,
// continuous autoplay, the game watch timers, team colours and fonts, and the base-state log.
#pragma once

#include <string>

class Program;

namespace forms {
class Label;
}  // namespace forms

namespace flow {

// The procedures of the game screen that move the game from one plate appearance to the next. The
// game screen binds "Next Up...", "[ STOP ]", the inning box and the watch timers to the ones below.
class Flow {
  public:
    explicit Flow(Program& program) : m_program(program) {}
    Flow(const Flow&) = delete;
    Flow& operator=(const Flow&) = delete;

    // --- "Next Up..." ---
    void lbl_Command3_Click();
    void lbl_Command3_MouseMove();
    void lbl_Command3_MouseDown();
    void lbl_Command3_MouseUp();
    void FormIsOpen();
    void ResetFielderNumber();

    // --- Base lights and the base-out clip ---
    void ShowBasesFromRunners();
    void PlayBaseOutClip();
    void ShowBasesFromQueue();

    // --- New game ---
    // The new-game reset: the scoreboard, the innings-pitched books, the fatigue, the pitcher's card
    // and the play-by-play back to a game's start, TeamAtBat 1, no game, and the rosters and
    // statistics windows unloaded and loaded again with their design values.
    void Discard_New();

    // --- Game start and the replay header ---
    void MarkGameStart();
    void FirstPitchSetup();

    // --- Base-state log ---
    void MenOnBase();
    void RecordBaseState();

    // --- Change of sides ---
    void WhosAtBat();
    void LineupAtBat();
    void ExtraInnings();
    // The data cards' colours: the batter's values in cyan, his side and his platoon averages and
    // the pitcher's arm in yellow on grey.
    void ColourDataCards();
    // The intentional walk recorded as the plate appearance's result.
    void pbx_Reset();

    // --- Autoplay ---
    void AutoplayStop();
    void lbl_Stop_Click();
    void tmr_AutoPlayWait_Timer();
    void AutoPlay();

    // --- Team colours and fonts ---
    void SetVisitorTeamColor() { SetTeamColor(/*visitors=*/true); }
    void SetHomeTeamColor() { SetTeamColor(/*visitors=*/false); }
    void SetVisitorTeamFont() { SetTeamFont(/*visitors=*/true); }
    void SetHomeTeamFont() { SetTeamFont(/*visitors=*/false); }

    // --- Defense and fatigue ---
    void Home_Defense() { PlaceDefense(/*home=*/true); }
    void Visitor_Defense() { PlaceDefense(/*home=*/false); }
    void Clear_Defense();
    void PitcherFatigueCalc();
    void tb_INN_Change();

    // --- Game watch timers ---
    void Timer3_Timer();
    // The innings elapsed (`InningsElapsed`) worked out again from the inning and outs boxes as they
    // stand: the watch does it at every tick, and a pitching change or a save made in the tick that
    // changed the outs books what the boxes hold, not the figure of the tick before.
    void RefreshInningsElapsed();
    // The play's share of each tick of the companion's refresh timer, after the window placement.
    void tmr_AlwaysRefresh_Timer();

  private:
    // "Next Up..." in its stages; each returns false where the step ends.
    void SettleLastPlay();
    bool PrepareScreen();
    bool PrepareGame();
    void CheckLineupPositions();
    void PreparePlay();
    void SetUpBatterAndPitcher();
    // Shows the position message and the rosters window, and lets the user try again.
    void PositionFailure();

    void SetTeamColor(bool visitors);
    void SetTeamFont(bool visitors);
    void PlaceDefense(bool home);
    // "Each lineup must have 9 players", then the rosters window to mend the lineup in.
    void AskForNinePlayers();
    // False, with nothing copied, when the pitcher's name stands in no row of his staff.
    bool LoadFieldingPitcher();
    void CloseHalfInning(bool visitorsComeToBat);
    // The runner queue back to four "." items and the runner labels to ".".
    void EmptyRunners();

    Program& m_program;
    // The innings elapsed worked out from the inning and outs boxes, kept for the texts they held:
    // the watch reads them at every tick of the clock.
    struct InningsElapsedOf {
        bool known = false;
        std::string inning;
        std::string outs;
        double elapsed = 0;
    } m_inningsElapsed;
};

}  // namespace flow

// Base advancement on hits: the record of the men on base (base lights, runner queue, runner
// labels) and its display, the moves after a hit, the batter safe on a ground-ball error and the
// result of a stretched hit.
#pragma once

#include <string>

#include "play/hits/Tables.h"

class Program;

namespace play {

// The procedures of the game screen that move men on base. The game screen binds its refresh
// timer and its stretch timer to the ones below; the ball in play and the ground-ball outs call
// the rest.
class Advancement {
  public:
    explicit Advancement(Program& program) : m_program(program) {}
    Advancement(const Advancement&) = delete;
    Advancement& operator=(const Advancement&) = delete;

    // --- The record of the men on base ---
    // The base state the three lights show: a base is occupied only while its light is exactly
    // vbGreen (the unlit grey a stretch leaves counts as empty).
    BaseState ReadBaseState() const;
    // Lights the occupied bases vbGreen and the others vbWhite.
    void SetBaseLights(BaseState state);
    // The runner labels of first, second and third take queue items 3, 2 and 1.
    void ShowQueueOnLabels();

    // --- Display upkeep ---
    void HideOffenseLabels();
    void RunnerVisibility();
    void ResetBases();
    void tmr_BaserunnerRefresh_Timer();

    // --- Hits, at the end of the ball animation ---
    void Base_Move_Batter();
    void Base_Move_Pitcher();

    // --- A misplayed ground ball ---
    void ERR_GO_BatterSafe();

    // --- The stretch of a hit ---
    void Timer7_Timer();
    // "Next Up..." calls this first: a stretch outcome still waiting for its tick is applied to
    // its own play now, or dropped when that play never reached its base move, so it can never
    // land on the next play.
    void SettleStretch();

    // --- The score ---
    // Raises the batting team's score box by one run: one change of its text, which the line score
    // counts as one run. Every procedure that brings a runner home scores through this.
    void RaiseScore();

  private:
    enum class Side { Batter, Pitcher };
    void BaseMove(Side side);
    // Credits one run that is already on the score box.
    void CreditRun();
    // Whether this plate appearance's hit has had its base move (both copies have taken their turn).
    bool HitMoveApplied() const;

    Program& m_program;
};

}  // namespace play

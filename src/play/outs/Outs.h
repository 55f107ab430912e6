// Groundouts and flyouts: the fielder and the fielding test of a ground ball, the runner moves on
// ground-ball outs and double plays, the tag-ups on caught fly balls, and the commentary chosen for
// each base state and outcome.
#pragma once

#include <string>
#include <string_view>

class Program;

namespace play {

namespace outs {
struct GroundoutLists;
struct FlyoutLists;
}  // namespace outs

class Outs {
  public:
    explicit Outs(Program& program) : m_program(program) {}
    Outs(const Outs&) = delete;
    Outs& operator=(const Outs&) = delete;

    // --- Ground balls ---
    // Picks the fielder, starts the grounder and tests his fielding; a clean play moves the
    // runners, a misplay puts the batter on first.
    void Groundout_Location();
    // A misplayed ground ball: takes back the out the grounder will count, then the batter is safe.
    void ERR_GO_1Base();
    // The runners on a cleanly fielded ground ball; the ground ball's own out is counted when the
    // grounder reaches the fielder.
    void Base_Move_Groundout();

    // --- Fly balls ---
    // The tag-ups after a caught fly ball.
    void Base_Move_Flyout();

    // --- Groundout commentary: one sentence by the fielder's class ---
    void FirstOccupied_Safe1st();
    void FirstOccupied_AdvanceTo2nd();
    void FirstOccupied_DoublePlay();
    void SecondOccupied_AdvanceTo3rd();
    void SecondOccupied_Hold2nd();
    void SecondOccupied_Rundown();
    void FirstSecondOccupied_DoublePlay();
    void FirstSecondOccupied_Advance2nd3rd();
    void FirstSecondOccupied_Force3rd();
    void ThirdOccupied_RunScores();
    void ThirdOccupied_3rdHolds();
    void FirstThirdOccupied_DP_RunScores();
    void FirstThirdOccupied_2ndSafe_3rdHold();
    void FirstThirdOccupied_Force2nd_DP_ALL();
    void SecondThirdOccupied_RunScores();
    void SecondThirdOccupied_Hold();
    void SecondThirdOccupied_OutHome_Safe3rd();
    void BasesLoaded_RunScores_Advance();

    // --- Flyout commentary: one sentence naming the fielder of the catch's zone ---
    void FO_FirstOccupied_Advance();
    void FO_FirstOccupied_DP();
    void FO_SecondOccupied_Advance();
    void FO_ThirdOccupied_RunScores();
    void FO_FirstThirdOccupied_DP_OutAt2nd();
    void FO_FirstSecondOccupied_DP_OutAt2nd();
    void FO_SecondThirdOccupied_RunScores();
    void FO_BasesLoaded_RunScores_Advance();
    void FO_BasesLoaded_OutAtHome();

  private:
    void GroundoutSentence(const outs::GroundoutLists& lists);
    void FlyoutSentence(const outs::FlyoutLists& lists);

    // Shared steps of the runner moves.
    int Draw(int k);
    // The men on base as the three lights show them: 1 first, 2 second, 4 third.
    int Bases() const;
    void SetLight(int base, bool occupied);
    void ShowRunners();
    void MoveQueueUp();
    void EmptyQueue();
    void ScoreRun();
    void AddOut();
    void DropOldestOwnedRunner();
    // The runner on first reached base after the others: his entry is the newest.
    void DropNewestOwnedRunner();
    void AddBatterOwnedRunner();
    void AppendSentence(std::string_view sentence);
    bool WalkOffPending() const;
    void WriteReplayRow();

    Program& m_program;
};

}  // namespace play

// The ball in play: where a batted ball goes and the commentary of a hit, the pitch, the flights
// and the rolls over the ballpark picture, and at the end of the motion the fielding test and the
// fielding errors.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "play/ballinplay/Tables.h"

class Program;

namespace forms {
class Label;
}

namespace play {

class BallInPlay {
  public:
    explicit BallInPlay(Program& program) : m_program(program) {}
    BallInPlay(const BallInPlay&) = delete;
    BallInPlay& operator=(const BallInPlay&) = delete;

    // --- Hit zones and flight targets ---
    void Hit_Loc();
    void Flyout_Loc();
    void Coordinates_Homer();
    void Coordinates_Triple();
    void Coordinates_Double();
    void Coordinates_Single();
    void Coordinates_Flyout();
    void Coordinates_Popout();
    // The blinking label of the fielder who covers the ball's zone.
    void tmr_HitLoc_Timer();

    // --- Hit comments ---
    void Comment_Single();
    void Comment_Double();
    void Comment_Triple();
    void Comment_Homer();

    // --- Launch and flight ---
    void cmdFire_Click();
    void CalcLaunchDistances();
    static double RoundX(double value, int decimals);
    void Timer5_Timer();
    void Timer8_Timer();
    void tmr_tracer_Timer();

    // --- Pitch and rolls ---
    void CalcFielderDirections();
    static float Atan2(float x, float y);
    void Timer4_Timer();
    void tmr_NoPitch_Timer();
    void Timer2_Timer();
    void Tally_Out();
    void single_GroundLocation();
    void Timer6_Timer();
    // A grounder or ground single still rolling when the next plate appearance starts: its arrival
    // runs now, so the play it belongs to ends before the next one's resets.
    void SettleRollingBall();

    // --- End of motion and fielding ---
    void MotionEnd();
    void ERR_Flyout_HitNRun();
    void HitNRun_Popout_AltResult();
    void ERR_Flyout();
    void ERR_Popout();
    void RecordError();
    void ERR_Base_Move();
    void ERR_Base_Move2();

  private:
    // One flight target: the marker, the launch values, the launch.
    void Launch(forms::Label& marker, float raise, float angle, int velocity);
    // A triple or a double toward its zone's target in the table, with its bar text.
    void LaunchExtraBaseHit(std::string_view kind, const std::array<Target, 7>& targets,
                            std::string_view barPrefix);
    forms::Label& MarkerOf(Marker marker, int index);
    int ZoneIndex() const;
    void StartBlinking();
    void SetComment(const CommentTable& table);
    int Draw(int k);
    // The fielding test of one fielder by his position index.
    bool Catches(int position);
    static int OutfielderOf(std::string_view zone);
    // The outfielder of the hit zone catches the fly ball for an out or drops it for an error.
    void FieldFlyBall();
    void AddOut();
    // Back to twips with the target idle, and the clean-up of a flight's end.
    void EndFlight(bool popup);
    void ToTwips();
    int Bases() const;
    void SetBases(int lit, int unlit);
    // Steps of a roll that can never reach its mark are bounded by what crosses the field.
    int MaxSteps() const;

    Program& m_program;
    int m_pitchSteps = 0;
    int m_rollSteps = 0;
};

}  // namespace play

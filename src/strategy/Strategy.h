// Manager strategy plays: the steal, hold, hit-and-run, bunt, squeeze and intentional-walk calls of
// the game screen with their keys, the steal and hit-and-run odds, the outcomes of the called plays
// that the game screen settles itself, and the offer to stretch a hit with its extra base.
#pragma once

#include <string>

#include "strategy/Tables.h"

class Program;

namespace strategy {

struct StretchTexts;

// The procedures of the game screen that call and settle the manager's plays. The game screen
// binds its six call buttons and its key press to the ones below; the decision dialogs, the
// resolution, the ball in play, the results ticker and the stretch timer call the rest.
class Strategy {
  public:
    explicit Strategy(Program& program) : m_program(program) {}
    Strategy(const Strategy&) = delete;
    Strategy& operator=(const Strategy&) = delete;

    // --- Play-call buttons and keys ---
    void Command1_Click();   // "SB [S]"
    void Command3_Click();   // "Hold [O]"
    void Command4_Click();   // "HnR [H]"
    void Command5_Click();   // "Bunt [B]"
    void Command6_Click();   // "Sqz [Z]"
    void cmd_IntBB_Click();  // "BB [W]"
    void Click(Call call);
    // The game screen's key press: the typed character is ignored, the key state decides.
    void Form_KeyPress();
    // Whether a call may be made now: a plate appearance has been prepared by "Next Up..." and its
    // two numbers have not started to roll, outside continuous autoplay.
    bool CallsOpen() const;
    // The base lights as a mask: 1 first, 2 second, 4 third (only green counts).
    int Bases() const;
    // A plate appearance ended before its pitch (a walk ordered, a third out on the bases): the card
    // die stops and goes, and the two numbers with it, so nothing can pitch to that batter again.
    void PutTheDiceAway();

    // --- Steal odds (the steal dialog's load) ---
    void Calc_StolenBase_Data();
    // The chance of a steal of second or third from the runner's stolen bases and times caught.
    static double StealChance(bool ofThird, double stolenBases, double caughtStealing);

    // --- Hit-and-run ---
    // The hit-and-run dialog's load: the batter's, the pitcher's and the runner's rates.
    void Calc_HitNRun();
    // The failed hit-and-run, handed over by the resolution.
    void Negative_HitNRun_Result();
    void HitNRun_StealSecond();
    void HitNRun_StealThird();
    // The runners of a hit-and-run ground ball, a fielding error during it, and the pending moves
    // the end of the ball animation applies.
    void BaseMove_HitNRun_Groundout();
    void ERR_During_HitNRun();
    void BaseMove_HitNRun();

    // --- Intentional walk (the walk dialog's GO) ---
    void IntentBB();

    // --- Bunt and squeeze outcomes, handed over by the resolution ---
    void Bunt_Fail();
    void SqueezeBunt_Success();
    void SqueezeBunt_Fail();

    // --- Stretching a hit: the offers (from the results ticker) and the extra base (Timer7) ---
    void Stretch_SingleToDouble();
    void Stretch_DoubleToTriple();
    void Stretch_TripleToHomer();
    void Base_Move_StretchSingle();
    void Base_Move_StretchDouble();
    void Base_Move_StretchTriple();

  private:
    bool CallStands(Call call) const;
    void Steal();
    void Hold();
    void HitAndRun();
    void BuntCall();
    void Squeeze();
    void IntentionalWalk();
    void OpenPanel();
    void StartDieRoll();
    // A draw of 1 to k on a freshly seeded generator, as every roll of the called plays is made.
    int Roll(int k);
    // Fills the stretch prompt of one hit kind with the odds and shows it.
    template <class Prompt>
    void Offer(std::string_view code, const StretchTexts& texts);
    void StretchMove(std::string_view code, forms::Color first, forms::Color second, forms::Color third,
                     bool scores);
    // One stolen base more in the runner's row of the team at bat's stats grid.
    void CreditStolenBase(const std::string& runner);
    // The squeeze's ends: the call released with a colour, and the base lights by the state found.
    void ReleaseSqueeze(forms::Color colour);

    Program& m_program;
};

}  // namespace strategy

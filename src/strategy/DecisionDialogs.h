// Manager decision dialogs: the ten small modal windows that put a play to the manager (steal,
// hit-and-run, bunt, squeeze, intentional walk, the three stretch prompts, the tag-up and the
// switch hitter's side), their shared frame of choices, keys and looks, the four-dice roll, and the
// steal and stretch outcomes they apply themselves.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "strategy/DialogDesign.h"
#include "strategy/Tables.h"

class Program;

namespace forms {
class Form;
class Label;
}  // namespace forms

namespace strategy {

class StealForm;
class HitNRun;
class Bunt;
class SqueezeBunt;
class BBForm;
class StretchPrompt;
class FlyOut;
class CustMsgBoxSwitchHit;

// The dialogs' procedures. Each dialog is bound here when it is created; the game screen opens them
// (Strategy, the flow, the outs) and reads their answers from its own controls.
class DecisionDialogs {
  public:
    explicit DecisionDialogs(Program& program);
    DecisionDialogs(const DecisionDialogs&) = delete;
    DecisionDialogs& operator=(const DecisionDialogs&) = delete;

    // --- Steal dialog ---
    void StealForm_Load();
    void lbl_AttemptSteal_Click();  // GO
    void lbl_DontSteal_Click();     // EXIT
    // The end of the steal dialog's roll: decides the steal and applies it.
    void AttemptSteal();
    void Steal_Second();
    void Steal_Third();

    // --- Hit-and-run, bunt and squeeze dialogs ---
    void HitNRun_Form_Load();
    // Turns the batter's, the pitcher's and the runner's rates into the chance.
    void HitNRun_value();
    void HitNRun_GoForIt_Click();
    void HitNRun_BailOut_Click();
    void HitNRun_Form_Unload();
    void Bunt_Form_Load();
    void Bunt_GoForIt_Click();
    void Bunt_BailOut_Click();
    void Bunt_Form_Unload();
    void SqueezeBunt_Form_Load();
    // The running value of the runner on third.
    void Running_Efficiency();
    void SqueezeBunt_GoForIt_MouseDown();
    void SqueezeBunt_Form_KeyPress();
    void SqueezeBunt_BailOut_Click();
    void SqueezeBunt_Form_Unload();

    // --- Intentional walk dialog ---
    void BBForm_Load();
    void BBForm_GoForIt_Click();
    void BBForm_BailOut_Click();

    // --- Stretch prompts ---
    void Stretch_Yes_Click(StretchPrompt& prompt);
    void Stretch_No_Click(StretchPrompt& prompt);
    // The ends of the three prompts' rolls.
    void StretchSingle();
    void StretchDouble();
    void StretchTriple();
    // The summary of the half inning a failed stretch ended, when one is due: the results ticker
    // calls it once it has counted the play's hit and changed sides, so the summary counts that hit
    // in its own half, and no one is "Coming Up" after the game's last out.
    void StretchHalfInningSummary();

    // --- Tag-up dialog ---
    void FlyOut_Load();
    void lbl_AttemptAdvance_Click();  // GO
    void lbl_DontAdvance_Click();     // EXIT

    // --- Switch-hitter dialog ---
    void SwitchHit_Load();
    void Option1_Click();
    void Option2_Click();
    void SwitchHit_KeyPress();
    void lbl_Command1_Click();  // EXIT

    // --- The four-dice roll ---
    // One tick of a dialog's dice timer: two steps of the counter, each with a draw.
    void DiceTick(const FourDice& dice, const std::function<void()>& endAction);

  private:
    // The frame's look: how the choices answer the pointer, and the procedures' error codes.
    struct Look {
        bool handPointer = false;  // the pointer turns to the hand rather than the label to white
        bool pressBorder = true;   // a pressed choice shows a border
        forms::Color rest = forms::kSysButtonFace;
        FrameCodes codes{};
    };
    void BindFrame(forms::Form& form, forms::Label& go, forms::Label& exit, const Look& look,
                   bool goOnMouseDown);
    // The dialog's keys in order: the first one down (or pressed since last asked) runs its choice.
    void ChoiceKeys(std::initializer_list<std::pair<int, std::function<void()>>> choices);
    void DrawStep(const FourDice& dice, const std::function<void()>& endAction);
    // The face pictures of the media folder, put into every die of a new dialog.
    void LoadDiceFaces(const FourDice& dice);
    void Bind(StealForm& form);
    void Bind(HitNRun& form);
    void Bind(Bunt& form);
    void Bind(SqueezeBunt& form);
    void Bind(BBForm& form);
    void Bind(StretchPrompt& form, const codes::StretchCodes& codes, std::function<void()> outcome);
    void Bind(FlyOut& form);
    void Bind(CustMsgBoxSwitchHit& form);
    void StretchOutcome(StretchPrompt& prompt, const StretchTexts& texts);
    void StretchThirdOutLines();
    void CaughtStealingEndsTheHalf();
    void FlyOutRolled();

    Program& m_program;
    // The half inning a failed stretch has just ended, as it stood at the third out, until the
    // results ticker has its summary written.
    struct StretchHalfEnd {
        std::string innings;
        std::string half;
        std::string nextTeam;
    };
    std::optional<StretchHalfEnd> m_stretchHalfEnd;
    // The face pictures of each die colour that load, looked for once.
    std::array<std::array<std::string, kDieFaces>, 4> m_faces{};
    bool m_facesLooked = false;
};

}  // namespace strategy

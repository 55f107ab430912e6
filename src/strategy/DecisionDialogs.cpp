// The dialogs' binding and their shared frame: the choice labels' hover and press looks, the
// letter keys, and the refusal of the window manager's close.
#include "strategy/DecisionDialogs.h"

#include <string>

#include "Program.h"
#include "platform/KeyState.h"
#include "platform/basic/Trap.h"
#include "shell/Shell.h"
#include "strategy/BBForm.h"
#include "strategy/Bunt.h"
#include "strategy/CustMsgBoxStretch.h"
#include "strategy/CustMsgBoxSwitchHit.h"
#include "strategy/FlyOut.h"
#include "strategy/HitNRun.h"
#include "strategy/SqueezeBunt.h"
#include "strategy/StealForm.h"

namespace strategy {

namespace {

// A numbered procedure reports its failure under its code; one without a number lets it pass.
template <class F>
void Run(Program& p, std::string_view code, F&& body) {
    if (code.empty()) {
        body();
        return;
    }
    basic::Trap(p.errorReport, code, body);
}

// A dialog is left through its choices only: the window manager's close does nothing.
void RefuseClose(forms::Form& form) {
    form.QueryUnload = [](int& cancel, int mode) {
        if (mode == forms::vbFormControlMenu) cancel = -1;
    };
}

}  // namespace

DecisionDialogs::DecisionDialogs(Program& program) : m_program(program) {
    forms::FormRegistry& forms = program.forms;
    forms.OnCreate<StealForm>([this](StealForm& form) { Bind(form); });
    forms.OnCreate<HitNRun>([this](HitNRun& form) { Bind(form); });
    forms.OnCreate<Bunt>([this](Bunt& form) { Bind(form); });
    forms.OnCreate<SqueezeBunt>([this](SqueezeBunt& form) { Bind(form); });
    forms.OnCreate<BBForm>([this](BBForm& form) { Bind(form); });
    forms.OnCreate<CustMsgBoxStretch>([this](CustMsgBoxStretch& form) {
        Bind(form, codes::kStretchSingleCodes, [this] { StretchSingle(); });
    });
    forms.OnCreate<CustMsgBoxStretch2B>([this](CustMsgBoxStretch2B& form) {
        Bind(form, codes::kStretchDoubleCodes, [this] { StretchDouble(); });
    });
    forms.OnCreate<CustMsgBoxStretch3B>([this](CustMsgBoxStretch3B& form) {
        Bind(form, codes::kStretchTripleCodes, [this] { StretchTriple(); });
    });
    forms.OnCreate<FlyOut>([this](FlyOut& form) { Bind(form); });
    forms.OnCreate<CustMsgBoxSwitchHit>([this](CustMsgBoxSwitchHit& form) { Bind(form); });
}

// --- Binding ---------------------------------------------------------------------------------------

void DecisionDialogs::Bind(StealForm& form) {
    RefuseClose(form);
    LoadDiceFaces(form.Dice());
    form.Load = [this] { StealForm_Load(); };
    form.lbl_AttemptSteal.Click = [this] { lbl_AttemptSteal_Click(); };
    form.lbl_DontSteal.Click = [this] { lbl_DontSteal_Click(); };
    BindFrame(form, form.lbl_AttemptSteal, form.lbl_DontSteal,
              {.handPointer = true, .codes = codes::kStealFrame}, false);
    form.KeyPress = [this](int&) {
        ChoiceKeys(
            {{kKeyGo, [this] { lbl_AttemptSteal_Click(); }}, {kKeyExit, [this] { lbl_DontSteal_Click(); }}});
    };
    form.tmr_sombb1.TimerEvent = [this, &form] { DiceTick(form.Dice(), [this] { AttemptSteal(); }); };
}

void DecisionDialogs::Bind(HitNRun& form) {
    RefuseClose(form);
    form.Load = [this] { HitNRun_Form_Load(); };
    form.UnloadEvent = [this](int&) { HitNRun_Form_Unload(); };
    form.lbl_GoForIt.Click = [this] { HitNRun_GoForIt_Click(); };
    form.lbl_BailOut.Click = [this] { HitNRun_BailOut_Click(); };
    BindFrame(form, form.lbl_GoForIt, form.lbl_BailOut, {.codes = codes::kHitAndRunFrame}, false);
    form.KeyPress = [this](int&) {
        ChoiceKeys(
            {{kKeyGo, [this] { HitNRun_GoForIt_Click(); }}, {kKeyExit, [this] { HitNRun_BailOut_Click(); }}});
    };
}

void DecisionDialogs::Bind(Bunt& form) {
    RefuseClose(form);
    form.Load = [this] { Bunt_Form_Load(); };
    form.UnloadEvent = [this](int&) { Bunt_Form_Unload(); };
    form.lbl_GoForIt.Click = [this] { Bunt_GoForIt_Click(); };
    form.lbl_BailOut.Click = [this] { Bunt_BailOut_Click(); };
    BindFrame(form, form.lbl_GoForIt, form.lbl_BailOut, {.codes = codes::kBuntFrame}, false);
    form.KeyPress = [this](int&) {
        ChoiceKeys(
            {{kKeyGo, [this] { Bunt_GoForIt_Click(); }}, {kKeyExit, [this] { Bunt_BailOut_Click(); }}});
    };
}

void DecisionDialogs::Bind(SqueezeBunt& form) {
    RefuseClose(form);
    form.Load = [this] { SqueezeBunt_Form_Load(); };
    form.UnloadEvent = [this](int&) { SqueezeBunt_Form_Unload(); };
    form.lbl_BailOut.Click = [this] { SqueezeBunt_BailOut_Click(); };
    // The GO label has no click: the squeeze is called as the mouse button goes down on it.
    form.lbl_GoForIt.MouseDown = [this](int, int, float, float) { SqueezeBunt_GoForIt_MouseDown(); };
    BindFrame(form, form.lbl_GoForIt, form.lbl_BailOut, {.codes = codes::kSqueezeFrame}, true);
    form.KeyPress = [this](int&) { SqueezeBunt_Form_KeyPress(); };
}

void DecisionDialogs::Bind(BBForm& form) {
    RefuseClose(form);
    form.Load = [this] { BBForm_Load(); };
    form.lbl_GoForIt.Click = [this] { BBForm_GoForIt_Click(); };
    form.lbl_BailOut.Click = [this] { BBForm_BailOut_Click(); };
    BindFrame(form, form.lbl_GoForIt, form.lbl_BailOut, {.codes = codes::kWalkFrame}, false);
    form.KeyPress = [this](int&) {
        ChoiceKeys(
            {{kKeyGo, [this] { BBForm_GoForIt_Click(); }}, {kKeyExit, [this] { BBForm_BailOut_Click(); }}});
    };
}

void DecisionDialogs::Bind(StretchPrompt& form, const codes::StretchCodes& codes,
                           std::function<void()> outcome) {
    RefuseClose(form);
    LoadDiceFaces(form.Dice());
    StretchPrompt* prompt = &form;
    form.lbl_Yes.Click = [this, prompt, code = codes.yesClick] {
        Run(m_program, code, [&] { Stretch_Yes_Click(*prompt); });
    };
    form.lbl_No.Click = [this, prompt, code = codes.noClick] {
        Run(m_program, code, [&] { Stretch_No_Click(*prompt); });
    };
    // Hover only: the prompts show no pressed border.
    const FrameCodes frame{codes.formMouseMove, "", codes.yesMouseMove, "", "", codes.noMouseMove, ""};
    BindFrame(form, form.lbl_Yes, form.lbl_No, {.pressBorder = false, .rest = kStretchRest, .codes = frame},
              false);
    form.KeyPress = [this, prompt](int&) {
        ChoiceKeys({{kKeyYes, [prompt] { prompt->lbl_Yes.Click(); }},
                    {kKeyExit, [prompt] { prompt->lbl_No.Click(); }}});
    };
    form.tmr_sombb.TimerEvent = [this, prompt, outcome = std::move(outcome)] {
        DiceTick(prompt->Dice(), outcome);
    };
}

void DecisionDialogs::Bind(FlyOut& form) {
    RefuseClose(form);
    LoadDiceFaces(form.Dice());
    form.Load = [this] { FlyOut_Load(); };
    form.lbl_AttemptAdvance.Click = [this] { lbl_AttemptAdvance_Click(); };
    form.lbl_DontAdvance.Click = [this] { lbl_DontAdvance_Click(); };
    BindFrame(form, form.lbl_AttemptAdvance, form.lbl_DontAdvance,
              {.handPointer = true, .pressBorder = false}, false);
    form.KeyPress = [this](int&) {
        ChoiceKeys({{kKeyGo, [this] { lbl_AttemptAdvance_Click(); }},
                    {kKeyExit, [this] { lbl_DontAdvance_Click(); }}});
    };
    form.tmr_sombb2.TimerEvent = [this, &form] { DiceTick(form.Dice(), [this] { FlyOutRolled(); }); };
}

void DecisionDialogs::Bind(CustMsgBoxSwitchHit& form) {
    RefuseClose(form);
    form.Load = [this] { SwitchHit_Load(); };
    form.Option1.Click = [this] { Option1_Click(); };
    form.Option2.Click = [this] { Option2_Click(); };
    form.lbl_Command1.Click = [this] { lbl_Command1_Click(); };
    form.KeyPress = [this](int&) { SwitchHit_KeyPress(); };
}

// --- The frame ---------------------------------------------------------------------------------------

// The bare window surface puts both choices back at rest; over a choice, the label turns white (or
// the pointer turns to the hand); a pressed choice has a border until the button is released.
void DecisionDialogs::BindFrame(forms::Form& form, forms::Label& go, forms::Label& exit, const Look& look,
                                bool goOnMouseDown) {
    Program& p = m_program;
    // Each handler keeps only what it reads of the look: a new dialog binds these every time.
    form.MouseMove = [&p, &go, &exit, code = look.codes.formMouseMove, rest = look.rest](int, int, float,
                                                                                         float) {
        Run(p, code, [&] {
            go.BackColor = rest;
            exit.BackColor = rest;
        });
    };
    const auto hover = [&p, handPointer = look.handPointer](forms::Label& choice, std::string_view code) {
        choice.MouseMove = [&p, &choice, handPointer, code](int, int, float, float) {
            Run(p, code, [&] {
                if (handPointer) {
                    p.shell.SetMouseCursor(choice, kHandPointer);
                } else {
                    choice.BackColor = forms::vbWhite;
                }
            });
        };
    };
    hover(go, look.codes.goMouseMove);
    hover(exit, look.codes.exitMouseMove);
    if (!look.pressBorder) return;
    const auto press = [&p](forms::Label& choice, std::string_view down, std::string_view up, bool withDown) {
        if (withDown) {
            choice.MouseDown = [&p, &choice, down](int, int, float, float) {
                Run(p, down, [&] { choice.BorderStyle = forms::vbFixedSingle; });
            };
        }
        choice.MouseUp = [&p, &choice, up](int, int, float, float) {
            Run(p, up, [&] { choice.BorderStyle = forms::vbBSNone; });
        };
    };
    press(go, look.codes.goMouseDown, look.codes.goMouseUp, !goOnMouseDown);
    press(exit, look.codes.exitMouseDown, look.codes.exitMouseUp, true);
}

// The typed character is not looked at: the dialog's letters are tested in order, and the first one
// down as the character comes runs its choice. A key pressed earlier where nobody asked for it (a G
// typed on the game screen) does not count: only what is down now.
void DecisionDialogs::ChoiceKeys(std::initializer_list<std::pair<int, std::function<void()>>> choices) {
    const platform::KeyState& keys = m_program.services.keys;
    for (const auto& [key, choice] : choices) {
        if (keys.IsDown(key)) {
            choice();
            return;
        }
    }
}

}  // namespace strategy

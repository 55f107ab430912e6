// The ten decision dialogs at their places over the game screen, the rolling ones before and after
// their roll, the calls standing yellow, the Ctrl+X panel and the bases after a stretched single:
// pictures for a person to look at, written only when KLV_SHOT_DIR names a folder.
#include <gtest/gtest.h>

#include <string>

#include "desktop/GameShot.h"
#include "flow/Flow.h"
#include "options/OptionsForm.h"
#include "platform/KeyState.h"
#include "savegame/SaveGame.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "strategy/CustMsgBoxStretch.h"
#include "strategy/CustMsgBoxSwitchHit.h"
#include "strategy/FlyOut.h"
#include "strategy/Strategy.h"

namespace {

struct DialogsShot {
    desktop_test::GameShot shot;
    Program& program = shot.program;
    testing_support::HeadlessServices& io = shot.headless.io;
    shell::Main* m = nullptr;

    void Type(forms::Form& form, int vk, int held = 0) {
        if (held) io.keys.Press(held);
        io.keys.Press(vk);
        int ascii = vk;
        forms::FormRegistry::DispatchScope scope(&program.forms);
        form.KeyPress(ascii);
        io.keys.Release(vk);
        if (held) io.keys.Release(held);
    }
    void Wait(double ms) {
        forms::FormRegistry::DispatchScope scope(&program.forms);
        io.clock.Advance(ms);
    }
    void Save(const char* name) { EXPECT_TRUE(shot.Save(QString::fromLatin1(name))); }
    // Opens `dialog` with the game screen's key, saves it, runs `answer` on it.
    void Call(int key, const char* dialog, const char* name,
              const std::function<void(forms::Form&)>& answer) {
        io.modal.OnceModal(dialog, [this, name, answer](forms::Form& form) {
            Save(name);
            answer(form);
        });
        Type(*m, key);
    }
    void NextUp() {
        forms::FormRegistry::DispatchScope scope(&program.forms);
        program.flow.lbl_Command3_Click();
    }
};

TEST(DecisionDialogsShot, EveryDialogAtItsPlaceOverTheGameScreen) {
    if (desktop_test::GameShot::Folder().isEmpty()) GTEST_SKIP() << "set KLV_SHOT_DIR to write the pictures";
    DialogsShot d;
    Program& program = d.program;
    d.m = &d.shot.Start();
    shell::Main& m = *d.m;
    d.io.dialogs.QueueOpenFile((d.shot.headless.root / "ballparks" / "LakeshoreYards.bpk").string());
    m.mnu_Layout.DeliverClick();
    testing_support::LoadSampleTeamsWithStarters(program);
    program.savegame.StartGame();
    m.Picture1.Visible = true;
    m.lbl_Command3.Enabled = true;
    program.forms.Get<options::OptionsForm>().chk_mute.Value = forms::vbUnchecked;
    d.NextUp();
    constexpr int kG = 71;
    constexpr int kE = 69;
    constexpr int kY = 89;
    const auto go = [&](forms::Form& f) { d.Type(f, kG); };
    const auto exit = [&](forms::Form& f) { d.Type(f, kE); };

    // An intentional walk puts the batter on first.
    d.Call(87, "BBForm", "dialog-bbform.png", go);
    d.NextUp();
    d.Type(m, 79);  // the pitcher holds the runner
    d.Call(72, "HitNRun", "dialog-hitnrun.png", go);
    d.Save("calls-hnr-and-hold-standing.png");
    d.Call(72, "HitNRun", "dialog-hitnrun-again.png", exit);
    d.Call(66, "Bunt", "dialog-bunt.png", exit);
    d.Call(83, "StealForm", "dialog-steal-before-roll.png", [&](forms::Form& f) {
        d.Type(f, kG);
        d.Wait(8 * 25.0);
        d.Save("dialog-steal-rolling.png");
        d.Wait(20 * 25.0);
        d.Save("dialog-steal-after-roll.png");
        d.Type(f, kE);
    });
    // Three more walks load the bases: a runner on third to squeeze home.
    for (int walk = 0; walk < 3; ++walk) {
        m.lbl_Command3.Enabled = true;
        d.NextUp();
        d.io.modal.OnceModal("BBForm", go);
        d.Type(m, 87);
    }
    m.lbl_Command3.Enabled = true;
    d.NextUp();
    d.Call(90, "SqueezeBunt", "dialog-squeezebunt.png", exit);
    d.Type(m, 88, 17);
    d.Save("ctrl-x-panel.png");
    d.Type(m, 32);

    // The three stretch prompts, before and after their roll, and the bases after a stretched single.
    Vars& v = program.vars;
    m.lb_BaseRunner.Clear();
    for (const char* item : {".", ".", ".", "."}) m.lb_BaseRunner.AddItem(item);
    for (forms::Label* base : {&m.lbl_1B, &m.lbl_2B, &m.lbl_3B}) base->BackColor = forms::vbWhite;
    program.flow.ShowBasesFromRunners();
    const std::string batter = m.Text1[0].Text;
    const struct {
        const char* dialog;
        const char* kind;
        int draw;
        void (strategy::Strategy::*offer)();
        int base;
    } stretches[] = {{"CustMsgBoxStretch", "Single", 980, &strategy::Strategy::Stretch_SingleToDouble, 3},
                     {"CustMsgBoxStretch2B", "Double", 600, &strategy::Strategy::Stretch_DoubleToTriple, 2},
                     {"CustMsgBoxStretch3B", "Triple", 251, &strategy::Strategy::Stretch_TripleToHomer, 1}};
    for (const auto& s : stretches) {
        // The hit's own move has put the batter on his base.
        m.lb_BaseRunner.Clear();
        for (int i = 0; i < 4; ++i) m.lb_BaseRunner.AddItem(i == s.base ? batter : ".");
        v.BatterMoveDone = true;
        v.PitcherMoveDone = true;
        program.forms.Get<Main_ctrls>().tb_RawHit.Text = s.kind;
        d.io.random.QueueDraw(s.draw);
        const std::string name = std::string("dialog-") + s.dialog;
        d.io.modal.OnceModal(s.dialog, [&, name](forms::Form& f) {
            d.Save((name + "-before-roll.png").c_str());
            d.Type(f, kY);
            d.Wait(30 * 25.0);
            d.Save((name + "-after-roll.png").c_str());
            d.Type(f, kE);
        });
        (program.strategy.*s.offer)();
        d.Wait(150);
        if (s.base == 3) d.Save("lights-after-stretched-single.png");
    }

    // The tag-up dialog before and after its roll, and the switch hitter's side.
    d.io.modal.OnceModal("FlyOut", [&](forms::Form& f) {
        d.Save("dialog-flyout-before-roll.png");
        d.Type(f, kG);
        d.Wait(30 * 25.0);
        d.Save("dialog-flyout-after-roll.png");
        d.Type(f, kE);
    });
    program.forms.Get<strategy::FlyOut>().Show(forms::vbModal);
    m.Text1[11].Text = "B";
    d.io.modal.OnceModal("CustMsgBoxSwitchHit", [&](forms::Form& f) {
        d.Save("dialog-switchhit.png");
        d.Type(f, 76);
        d.Type(f, kE);
    });
    program.forms.Get<strategy::CustMsgBoxSwitchHit>().Show(forms::vbModal);
    EXPECT_FALSE(program.errorReport.LastReport().has_value());
}

}  // namespace

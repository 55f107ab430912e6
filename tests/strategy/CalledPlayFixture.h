// A plate appearance prepared for a called play, with the views of the men on base the outcomes'
// tests compare: the lights, the runner queue, the pitcher-owned entries, and whether they agree.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "atbat/AtBat.h"
#include "state/Colours.h"
#include "strategy/StrategyFixture.h"

namespace strategy_test {

class CalledPlayFixture : public StrategyFixture {
  protected:
    CalledPlayFixture() {
        NextUp();
        // No "run scored" messages in the way.
        options().cb_RunScored.Value = forms::vbChecked;
    }

    void Draws(const std::vector<int>& draws) {
        for (int d : draws) p.io.random.QueueDraw(d);
    }
    // "G" for a green light, "W" for any other colour; first, second, third.
    std::string Lights() {
        std::string lights;
        for (forms::Label* base : {&main().lbl_1B, &main().lbl_2B, &main().lbl_3B})
            lights += base->BackColor == forms::vbGreen ? "G" : "W";
        return lights;
    }
    std::string Joined(const std::vector<std::string>& items) {
        std::string text;
        for (std::size_t i = 0; i < items.size(); ++i) text += (i ? "|" : "") + items[i];
        return text;
    }
    std::string Queue() { return Joined(Items(main().lb_BaseRunner)); }
    // The runners' names of the pitcher-owned entries, oldest first.
    std::string Owners() {
        std::vector<std::string> names;
        for (const std::string& entry : Items(main().lb_PitcherOwnedRunner))
            names.push_back(entry.substr(0, entry.find('=')));
        return Joined(names);
    }
    std::string Outs() { return main().tb_OUTS.Text.get(); }
    // What disagrees among the lights, the runner labels, the queue and the entries (lead runner
    // first); empty when they tell the same men on base.
    std::string Disagreement() {
        shell::Main& m = main();
        std::string fault;
        std::vector<std::string> onBase;
        const std::pair<forms::Label*, forms::Label*> bases[] = {
            {&m.lbl_3B, &m.lbl_3Brunner}, {&m.lbl_2B, &m.lbl_2Brunner}, {&m.lbl_1B, &m.lbl_1Brunner}};
        for (int item = 1; item <= 3; ++item) {
            const auto& [light, label] = bases[item - 1];
            const std::string queued = m.lb_BaseRunner.List(item);
            const bool lit = light->BackColor == forms::vbGreen;
            if (lit != (queued != ".") || label->Caption.get() != queued)
                fault += light->Name() + " lit " + (lit ? "yes" : "no") + " label '" + label->Caption.get() +
                         "' queue '" + queued + "'; ";
            if (queued != ".") onBase.push_back(queued);
        }
        if (m.lb_BaseRunner.ListCount() != 4) fault += "the queue holds " + Queue() + "; ";
        if (Owners() != Joined(onBase)) fault += "entries " + Owners() + " for " + Joined(onBase) + "; ";
        return fault;
    }
    // The call armed as GO leaves it, then the plate appearance resolved on the batter's card with
    // `rangeRoll`: the resolution's own draw first, then the play's.
    void ResolveCalled(const char* code, int rangeRoll, const std::vector<int>& draws) {
        ctrls().tb_HitNRun.Text = code;
        main().lbl_Command3.Enabled = false;
        Draws({1});
        Draws(draws);
        main().lbl6sideA.Caption = "1";
        main().lbl_value.Caption = "500";
        main().lbl_value2.Caption = std::to_string(rangeRoll);
        AsUser([&] { program().atbat.Start(); });
    }
    bool BallMoving() {
        shell::Main& m = main();
        return m.Timer2.Enabled || m.Timer5.Enabled || m.Timer6.Enabled || m.Timer8.Enabled;
    }
    // The ball lands, the play is told and "Next Up..." comes back; false if it never does.
    bool PlayOut() {
        for (int tick = 0; tick < 2000; ++tick) {
            if (!BallMoving() && main().lbl_Command3.Enabled) return true;
            Wait(16);
        }
        return false;
    }
    // The men left on base in the ticker's last half-inning summary, -1 without one.
    int LastLeftOnBase() {
        const std::string& t = vars().TickerText;
        const std::size_t lob = t.rfind(" LOB ]");
        if (lob == std::string::npos) return -1;
        const std::size_t start = t.rfind(' ', lob - 1);
        return std::stoi(t.substr(start + 1, lob - start - 1));
    }
};

}  // namespace strategy_test

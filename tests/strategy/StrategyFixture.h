// The sample teams loaded with their starters, a ballpark picture in place, and the first plate
// appearance prepared by "Next Up...": the manager may call a play. Runners are put on the bases
// as the game keeps them (lights, queue, labels, pitcher-owned entries); keys are typed as the
// desktop delivers them (the key goes down, the focused window hears the character, it comes up).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Program.h"
#include "flow/Flow.h"
#include "options/OptionsForm.h"
#include "platform/KeyState.h"
#include "savegame/SaveGame.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "strategy/DecisionDialogs.h"
#include "strategy/Strategy.h"
#include "support/HeadlessProgram.h"
#include "teams/PlayerDataForm.h"

namespace strategy_test {

class StrategyFixture : public ::testing::Test {
  protected:
    StrategyFixture() {
        program().Start();
        testing_support::LoadSampleTeamsWithStarters(program());
        // The play panels show and "Next Up..." waits, as the rosters window's "X" leaves them.
        program().savegame.StartGame();
        main().lbl_Command3.Enabled = true;
        main().Picture2.Visible = true;
        main().Picture2.Picture = "park.bmp";
    }

    Program& program() { return *p.program; }
    shell::Main& main() { return program().forms.Get<shell::Main>(); }
    Main_ctrls& ctrls() { return program().forms.Get<Main_ctrls>(); }
    Vars& vars() { return program().vars; }
    options::OptionsForm& options() { return program().forms.Get<options::OptionsForm>(); }
    teams::PlayerDataForm& store() { return program().forms.Get<teams::PlayerDataForm>(); }
    strategy::Strategy& calls() { return program().strategy; }
    strategy::DecisionDialogs& dialogs() { return program().decisions; }
    template <class T>
    T& Form() {
        return program().forms.Get<T>();
    }
    template <class T>
    bool Loaded() {
        return program().forms.IsLoaded<T>();
    }

    // A user action: a window a handler unloads lives until the action is over.
    template <class F>
    void AsUser(F&& action) {
        forms::FormRegistry::DispatchScope scope(&program().forms);
        action();
    }
    // The batting team's season grid, and a man's steals and times caught in it.
    static constexpr int kSb = 15;
    static constexpr int kCs = 16;
    forms::FlexGrid& Batting() { return vars().TeamAtBat == 1 ? store().MSHFlexGrid3 : store().MSHFlexGrid4; }
    int RowOf(const std::string& name) {
        for (int r = 1; r < Batting().Rows; ++r)
            if (Batting().TextMatrix(r, 1) == name) return r;
        return -1;
    }
    void Record(const std::string& name, const std::string& sb, const std::string& cs) {
        const int row = RowOf(name);
        ASSERT_GT(row, 0) << name;
        Batting().SetTextMatrix(row, kSb, sb);
        Batting().SetTextMatrix(row, kCs, cs);
    }
    void NextUp() {
        AsUser([&] { program().flow.lbl_Command3_Click(); });
        p.io.dialogs.ClearCalls();
    }
    // `vk` goes down, `form` hears a typed character, `vk` comes up. With `held`, that key is down
    // all along (a key held while another is typed).
    void TypeKey(forms::Form& form, int vk, int held = 0) {
        platform::KeyState& keys = p.io.keys;
        if (held) keys.Press(held);
        keys.Press(vk);
        int ascii = vk;
        AsUser([&] { form.KeyPress(ascii); });
        keys.Release(vk);
        if (held) keys.Release(held);
    }
    void TypeKeyOnGameScreen(int vk, int held = 0) { TypeKey(main(), vk, held); }
    // The clock moves on by `ms`: every timer due ticks, the dialogs' dice and the upkeep among them.
    void Wait(double ms) {
        AsUser([&] { p.io.clock.Advance(ms); });
    }

    // Runners on first, second and third by name ("" for an empty base), with their pitcher-owned
    // entries, oldest first from third.
    void SetBases(const std::string& first, const std::string& second, const std::string& third) {
        shell::Main& m = main();
        m.lb_BaseRunner.Clear();
        m.lb_PitcherOwnedRunner.Clear();
        const auto name = [](const std::string& n) { return n.empty() ? std::string(".") : n; };
        for (const std::string& item : {std::string("."), name(third), name(second), name(first)})
            m.lb_BaseRunner.AddItem(item);
        const std::pair<forms::Label*, forms::Label*> bases[] = {
            {&m.lbl_1B, &m.lbl_1Brunner}, {&m.lbl_2B, &m.lbl_2Brunner}, {&m.lbl_3B, &m.lbl_3Brunner}};
        const std::string names[] = {first, second, third};
        for (int b = 0; b < 3; ++b) {
            bases[b].first->BackColor = names[b].empty() ? forms::vbWhite : forms::vbGreen;
            bases[b].second->Caption = name(names[b]);
        }
        for (const std::string& runner : {third, second, first})
            if (!runner.empty()) m.lb_PitcherOwnedRunner.AddItem(runner + "=" + m.Text2[0].Text.get());
    }
    std::vector<std::string> Items(const forms::ListBox& list) const {
        std::vector<std::string> items;
        for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
        return items;
    }
    // A batter of the team at bat's lineup who is not at the plate, by his name alone.
    std::string Teammate(int index) {
        forms::ListBox& lineup = vars().TeamAtBat == 1 ? store().lb_Team1Players : store().lb_Team2Players;
        const std::string entry = lineup.List(index);
        return entry.substr(0, entry.rfind('='));
    }
    std::vector<std::string> Opened() const { return p.io.modal.Opened(); }
    bool NoErrorBox() { return !program().errorReport.LastReport().has_value(); }

    testing_support::HeadlessProgram p;
};

}  // namespace strategy_test

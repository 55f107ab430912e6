// A program on headless services, started or about to be, and the windows the shell's tests
// look at.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "options/OptionsForm.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"
#include "support/HeadlessProgram.h"
#include "teams/PlayerDataForm.h"

namespace shell_test {

class ShellFixture : public ::testing::Test {
  protected:
    ShellFixture() {
        // How many times each window is created, by name.
        p.program->forms.AddObserver([this](forms::Form& form) { ++created[form.Name()]; },
                                     [](forms::Form&) {});
    }

    Program& program() { return *p.program; }
    shell::Main& main() { return program().forms.Get<shell::Main>(); }
    Main_ctrls& companion() { return program().forms.Get<Main_ctrls>(); }
    options::OptionsForm& options() { return program().forms.Get<options::OptionsForm>(); }
    teams::PlayerDataForm& rosters() { return program().forms.Get<teams::PlayerDataForm>(); }
    void Start() { program().Start(); }
    // A user action as the view delivers it: a window that a handler unloads lives until the
    // action is over.
    template <class F>
    void AsUser(F&& action) {
        forms::FormRegistry::DispatchScope scope(&program().forms);
        action();
    }
    int Ended() const { return p.io.endCalls; }

    testing_support::HeadlessProgram p;
    std::map<std::string, int> created;
};

// The game after its start-up as a player finds it: the window shown with its runner queue, the
// About box opening from its menu, and Exit ending the program.
inline void ExpectUsable(testing_support::HeadlessProgram& game) {
    Program& program = *game.program;
    shell::Main& m = program.forms.Get<shell::Main>();
    EXPECT_TRUE(m.Visible);
    EXPECT_EQ(m.lb_BaseRunner.ListCount(), 4);
    EXPECT_TRUE(program.forms.IsLoaded<options::OptionsForm>());
    {
        forms::FormRegistry::DispatchScope scope(&program.forms);
        m.mnu_About.Click();
    }
    ASSERT_FALSE(game.io.modal.Opened().empty());
    EXPECT_EQ(game.io.modal.Opened().back(), "frmAbout");
    EXPECT_EQ(game.io.endCalls, 0);
    {
        forms::FormRegistry::DispatchScope scope(&program.forms);
        m.mnu_Exit.Click();
    }
    EXPECT_EQ(game.io.endCalls, 1);
}

// A started program.
class StartedShell : public ShellFixture {
  protected:
    void SetUp() override {
        Start();
        p.io.dialogs.ClearCalls();
    }
};

}  // namespace shell_test

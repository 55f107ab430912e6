// A started program whose options panel the tests work on.
#pragma once

#include <gtest/gtest.h>

#include "options/Options.h"
#include "options/OptionsForm.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"
#include "support/HeadlessProgram.h"
#include "teams/PlayerDataForm.h"

namespace options_test {

class OptionsFixture : public ::testing::Test {
  protected:
    void SetUp() override { p.program->Start(); }

    Program& program() { return *p.program; }
    options::OptionsForm& panel() { return p.program->forms.Get<options::OptionsForm>(); }
    shell::Main& main() { return p.program->forms.Get<shell::Main>(); }
    teams::PlayerDataForm& store() { return p.program->forms.Get<teams::PlayerDataForm>(); }
    void SetGameUnderWay(bool underWay) {
        p.program->forms.Get<Main_ctrls>().tb_GameInProgress.Text = underWay ? "1" : "0";
    }
    // What a game start does to the panel.
    void StartGame() {
        SetGameUnderWay(true);
        program().options.EnableOptions();
    }

    testing_support::HeadlessProgram p;
};

}  // namespace options_test

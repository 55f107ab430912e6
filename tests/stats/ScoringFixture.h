// A started program with two teams on the scoreboard, for the scoring tests: plays are written
// the way the play code writes them, one scoreboard unit at a time.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Program.h"
#include "options/OptionsForm.h"
#include "platform/basic/Conversions.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "stats/Scoring.h"
#include "stats/StatsForm.h"
#include "stats/UncountedWrites.h"
#include "support/HeadlessProgram.h"

namespace scoring_test {

inline const std::string kVisitors = "Port Brannagh";
inline const std::string kHome = "Quillan";

class ScoringFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        p.program->Start();
        shell::Main& m = main();
        m.lbl_VisitorTeam.Caption = "*" + kVisitors;
        m.lbl_HomeTeam.Caption = kHome;
        vars().TeamAtBat = 1;
        program().forms.Get<Main_ctrls>().tb_GameInProgress.Text = "1";
    }

    Program& program() { return *p.program; }
    shell::Main& main() { return program().forms.Get<shell::Main>(); }
    stats::StatsForm& form() { return program().forms.Get<stats::StatsForm>(); }
    stats::Scoring& scoring() { return program().scoring; }
    Vars& vars() { return program().vars; }
    Main_ctrls& companion() { return program().forms.Get<Main_ctrls>(); }
    options::OptionsForm& panel() { return program().forms.Get<options::OptionsForm>(); }

    // The half inning in progress, set as the inning flow sets it (no play).
    void At(int inning, const std::string& half, int outs = 0) {
        stats_test::WriteUncounted(program(), [&] {
            main().tb_INN.Text = std::to_string(inning);
            main().tb_INN_status.Text = half;
        });
        main().tb_OUTS.Text = std::to_string(outs);
        const int completed = 2 * (inning - 1) + (half == "B" ? 1 : 0);
        main().tb_TOTAL_OUTS.Text = std::to_string(3 * completed + (outs >= 3 ? 3 : 0));
        const bool home = half == "B";
        vars().TeamAtBat = home ? 2 : 1;
        main().lbl_VisitorTeam.Caption = (home ? "" : "*") + kVisitors;
        main().lbl_HomeTeam.Caption = (home ? "*" : "") + kHome;
    }
    // The score, as a saved game would bring it back (no play).
    void Score(int visitors, int home) {
        stats_test::WriteUncounted(program(), [&] {
            main().lbl_VisitorScore.Caption = std::to_string(visitors);
            main().lbl_HomeScore.Caption = std::to_string(home);
        });
    }
    void Batter(const std::string& name, const std::string& team) {
        main().Text1[0].Text = name;
        main().Text1[1].Text = team;
    }
    void Pitcher(const std::string& name, const std::string& team) {
        main().Text2[0].Text = name;
        main().Text2[1].Text = team;
    }
    // One more on a scoreboard count, as the play code writes it.
    static void OneMore(forms::Label& count) { count.Caption = basic::CStr(basic::Val(count.Caption) + 1); }
    // A run scored and reported, as the base advancement reports it.
    void RunBattedIn() {
        OneMore(vars().TeamAtBat == 2 ? main().lbl_HomeScore : main().lbl_VisitorScore);
        scoring().RBI();
    }
    std::string Line(int row, int col) { return form().grd_BoxScore.TextMatrix(row, col); }
    std::string Cell(forms::FlexGrid& grid, const std::string& name, int nameCol, int col) {
        for (int r = 1; r < grid.Rows; ++r) {
            if (grid.TextMatrix(r, nameCol) == name) return grid.TextMatrix(r, col);
        }
        return "<no row>";
    }
    std::string BatterCell(bool home, const std::string& name, int col) {
        return Cell(home ? form().grd_HomeStats : form().grd_VisStats, name, 1, col);
    }
    std::string PitcherCell(bool home, const std::string& name, int col) {
        return Cell(home ? form().grd_HomeStats : form().grd_VisStats, name, 11, col);
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const platform::DialogCall& call : p.io.dialogs.Messages()) texts.push_back(call.text);
        return texts;
    }

    testing_support::HeadlessProgram p;
};

}  // namespace scoring_test

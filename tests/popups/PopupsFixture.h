// A game between the fixture teams Alpha (visitors: yellow on red) and Bravo (home: white on
// blue) under way between two plate appearances, with the card and the hovers driven at the
// model as the view delivers them.
#pragma once

#include <string>
#include <vector>

#include "Program.h"
#include "popups/Popups.h"
#include "state/Vars.h"
#include "teams/TeamsFixture.h"

namespace popups_test {

class PopupsTest : public teams_test::FixtureTeamsTest {
  protected:
    void SetUp() override {
        FixtureTeamsTest::SetUp();
        LoadTeams("Alpha", "Bravo");
        store().Hide();
        main().Picture2.Visible = true;
        ctrls().tb_GameInProgress.Text = "1";
        // Waiting for "Next Up...".
        main().lbl_Command3.Enabled = true;
        AtBat(1);
        p.io.dialogs.ClearCalls();
    }

    popups::Popups& popups() { return program().popups; }
    void AtBat(int side) { program().vars.TeamAtBat = static_cast<basic::Integer>(side); }

    // The card top to bottom: the name, each title with its value, the fielding line.
    std::vector<std::string> Card() {
        shell::Main& m = main();
        std::vector<std::string> lines{m.lbl_name.Caption};
        const std::pair<forms::Label*, forms::Label*> pairs[] = {
            {&m.lbl_PopBats, &m.lbl_bats}, {&m.lbl_PopSLUG, &m.lbl_slug}, {&m.lbl_PopAVG, &m.lbl_avg},
            {&m.lbl_PopHR, &m.lbl_hr},     {&m.lbl_PopRBI, &m.lbl_rbi},   {&m.lbl_PopSB, &m.lbl_sb},
            {&m.lbl_PopOBP, &m.lbl_obp}};
        for (const auto& [title, value] : pairs)
            lines.push_back(title->Caption.get() + " " + value->Caption.get());
        lines.push_back(m.lbl_fpct.Caption);
        return lines;
    }
    // The sixteen labels of the card.
    std::vector<forms::Label*> CardLabels() {
        std::vector<forms::Label*> labels;
        for (forms::Control* c : main().Controls()) {
            if (c->Container() == &main().pb_PopData) labels.push_back(static_cast<forms::Label*>(c));
        }
        return labels;
    }
    // A pointer move over a control, at twips from its corner, as the view delivers it.
    static void Move(forms::Control& control, int button = 0, float x = 0, float y = 0) {
        control.DeliverMouseMove(button, 0, x / forms::kTwipsPerPixel, y / forms::kTwipsPerPixel);
    }
    static void Release(forms::Control& control, int button) { control.DeliverMouseUp(button, 0, 0, 0); }
    // The error boxes shown, by code.
    std::vector<std::string> ErrorCodes() {
        std::vector<std::string> found;
        for (const auto& call : p.io.dialogs.Messages()) {
            const std::size_t at = call.text.find("[ErrKLV");
            if (at != std::string::npos) found.push_back(call.text.substr(at + 7, 8));
        }
        return found;
    }
};

}  // namespace popups_test

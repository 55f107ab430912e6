// Both sample teams loaded through New Game, the rosters window open, and drags driven at the
// model: a press on a list with the drop the "user" makes before releasing.
#pragma once

#include <string>
#include <vector>

#include "Program.h"
#include "lineups/Lineups.h"
#include "lineups/PlayerEntry.h"
#include "platform/basic/Conversions.h"
#include "state/Vars.h"
#include "teams/TeamsFixture.h"

namespace lineups_test {

class LineupsTest : public teams_test::TeamsFixture {
  protected:
    void SetUp() override {
        TeamsFixture::SetUp();
        LoadTeams(teams_test::kFoxes, teams_test::kHerons);
        ASSERT_TRUE(store().Visible.get());
        program().vars.TeamAtBat = 1;
    }

    lineups::Lineups& lineups() { return program().lineups; }

    static void Fill(forms::ListBox& list, const std::vector<std::string>& items) {
        list.Clear();
        for (const std::string& item : items) list.AddItem(item);
    }
    void SetState(const std::string& code) { ctrls().tb_GameInProgress.Text = code; }

    // A press on item `index` of a player list (the press selects it), dropped on `target`
    // (nullptr: released where nothing takes drops).
    void Drag(forms::ListBox& list, int index, forms::Control* target) {
        p.io.drag.Next(target, index);
        list.DeliverMouseDown(forms::vbLeftButton, 0, 0, 0);
    }
    // A staff list drags on its own: the press, the item taken, then the drag.
    void DragStaff(forms::ListBox& staff, int index, forms::Control* target) {
        staff.DeliverMouseDown(forms::vbLeftButton, 0, 0, 0);
        staff.DeliverUserSelect(index);
        p.io.drag.Next(target);
        staff.OLEDrag();
    }
};

}  // namespace lineups_test

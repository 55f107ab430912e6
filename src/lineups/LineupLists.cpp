#include "lineups/LineupLists.h"

#include "lineups/PlayerEntry.h"
#include "lineups/Tables.h"
#include "options/Options.h"
#include "platform/basic/Trap.h"
#include "state/Vars.h"
#include "teams/StoreAccess.h"
#include "teams/Teams.h"

namespace lineups {

namespace {

// What sets each player list apart.
struct ListTraits {
    int code;
    bool home;
    bool battingOrder;
    const char* pressCode;
    const char* startDragCode;
};

ListTraits TraitsOf(int list) {
    switch (list) {
        case kVisitorBench:
            return {list, false, false, codes::kVisitorBenchPress, codes::kVisitorBenchStartDrag};
        case kVisitorLineup:
            return {list, false, true, codes::kVisitorLineupPress, codes::kVisitorLineupStartDrag};
        case kHomeLineup:
            return {list, true, true, codes::kHomeLineupPress, codes::kHomeLineupStartDrag};
        default:
            return {kHomeBench, true, false, codes::kHomeBenchPress, codes::kHomeBenchStartDrag};
    }
}

}  // namespace

forms::ListBox& LineupLists::List(int list) {
    teams::PlayerDataForm& s = teams::Store(m_program);
    switch (list) {
        case kVisitorBench:
            return s.lb_Team1Roster;
        case kVisitorLineup:
            return s.lb_Team1Players;
        case kHomeLineup:
            return s.lb_Team2Players;
        default:
            return s.lb_Team2Roster;
    }
}

void LineupLists::Press(int list) {
    const ListTraits t = TraitsOf(list);
    basic::Trap(m_program.errorReport, t.pressCode, [&] {
        teams::PlayerDataForm& s = teams::Store(m_program);
        forms::ListBox& pressed = List(list);
        s.tb_Player_LB_Selected.Text = "0";
        s.tb_Pitcher_LB_Selected.Text = "0";
        s.tb_Player_LB_Selected.Text = std::to_string(list);
        // The drop, if any, runs inside the drag; what follows sees the lists as it left them.
        pressed.OLEDrag();
        // The home bench leaves the lookup key alone.
        if (list != kHomeBench) teams::GameScreen(m_program).tb_FindSelection.Text = pressed.Text();
        for (int other : {kVisitorBench, kVisitorLineup, kHomeLineup, kHomeBench}) {
            if (other != list) List(other).ListIndex = -1;
        }
        s.lb_VisPitchers.ListIndex = -1;
        s.lb_HomePitchers.ListIndex = -1;
        if (t.battingOrder && pressed.ListIndex >= 0) {
            s.tb_SwapExt.Text = PositionExtension(pressed.Text());
            s.tb_SwapGuy.Text = NamePart(pressed.Text());
        }
        (t.home ? s.SSTab1 : s.SSTab2).Tab = 0;
    });
}

void LineupLists::StartDrag(int list, forms::DataObject& data, int& allowedEffects) {
    basic::Trap(m_program.errorReport, TraitsOf(list).startDragCode, [&] {
        allowedEffects = forms::vbDropEffectMove;
        data.SetText(List(list).Text());
    });
}

void LineupLists::Selection(int list) {
    // A photo that does not load (missing, or no picture), or any failure of the first pass, sends
    // the whole selection round again with the substitute photo, and then nothing stops it. A
    // missing photo is common (most players have none), so it ends the first pass without an error.
    bool photoLoaded = false;
    try {
        photoLoaded = SelectionPass(list, false);
    } catch (const std::exception&) {
    }
    if (!photoLoaded) SelectionPass(list, true);
}

bool LineupLists::SelectionPass(int list, bool substitutePhoto) {
    Program& p = m_program;
    teams::PlayerDataForm& s = teams::Store(p);
    shell::Main& m = teams::GameScreen(p);
    forms::ListBox& selected = List(list);
    basic::ResumeNext rn;
    // A pass that must not fail runs each step on its own; the first pass stops at a failure.
    const auto step = [&](basic::FunctionRef<void()> body) {
        if (substitutePhoto) {
            rn.Step(body);
        } else {
            body();
        }
    };
    if (selected.ListIndex < 0) return true;
    // A selection in a list other than the one pressed last is no business of this one.
    const int pressedLast = static_cast<int>(basic::Val(s.tb_Player_LB_Selected.Text));
    if (pressedLast != list && pressedLast != 0) return true;
    if (list == kVisitorLineup) step([&] { s.tb_Team1PlayersValidate.Text = selected.Text(); });
    if (list == kHomeLineup) step([&] { s.tb_Team2PlayersValidate.Text = selected.Text(); });
    if (list == kVisitorLineup) step([&] { s.tb_Player_LB_Selected.Text = std::to_string(kVisitorLineup); });
    const std::string name = NamePart(selected.Text());
    bool photoLoaded = true;
    step([&] {
        if (substitutePhoto) {
            teams::LoadPictureInto(p, s.Image1, p.services.folder.Join(std::string(kNoPhoto)));
            return;
        }
        const auto photo = p.teams.PhotoFile(name);
        photoLoaded = photo && teams::LoadPictureInto(p, s.Image1, *photo);
    });
    if (!photoLoaded) return false;
    step([&] {
        if (list != kHomeLineup) m.tb_FindSelection.Text = "";
        m.tb_FindSelection.Text = name;
    });
    step([&] {
        switch (list) {
            case kVisitorBench:
                p.teams.Return_VisitorRosterData();
                break;
            case kVisitorLineup:
                p.teams.Return_VisitorLineupData();
                break;
            case kHomeLineup:
                p.teams.Return_HomeLineupData();
                break;
            default:
                p.teams.Return_HomeRosterData();
                break;
        }
    });
    return true;
}

void LineupLists::cmdMoveUp_Click() { Move(List(kVisitorLineup), false, codes::kVisitorMoveUp); }
void LineupLists::cmdMoveDown_Click() { Move(List(kVisitorLineup), true, codes::kVisitorMoveDown); }
void LineupLists::cmdMoveUp2_Click() { Move(List(kHomeLineup), false, codes::kHomeMoveUp); }
void LineupLists::cmdMoveDown2_Click() { Move(List(kHomeLineup), true, codes::kHomeMoveDown); }

void LineupLists::Move(forms::ListBox& order, bool down, const char* code) {
    basic::Trap(m_program.errorReport, code, [&] {
        const int k = order.ListIndex;
        if (k < 0) return;
        if (down ? k == order.ListCount() - 1 : k == 0) return;
        const std::string entry = order.Text();
        const int target = down ? k + 1 : k - 1;
        order.RemoveItem(k);
        order.AddItem(entry, target);
        // The selection follows the player, which runs the list's selection as a click would.
        order.ListIndex = target;
    });
}

}  // namespace lineups

/*
 * Applies drops of lineup and bench entries on the field diagram's position labels, the DH label
 * and the bench label, and keeps benches and lineups free of duplicate and empty entries. The
 * source of each drop is the list code Press left in tb_Player_LB_Selected. A bench source
 * substitutes the dragged player into the lineup, a lineup source swaps positions within it, and
 * any other value changes nothing. SideOf maps that code to one side's lists, and DoUpdate re-runs
 * the defense and batting setup when the catcher changes.
 */
#include "lineups/PositionDrops.h"

#include <algorithm>
#include <vector>

#include "flow/Flow.h"
#include "lineups/PlayerEntry.h"
#include "lineups/Tables.h"
#include "options/Options.h"
#include "platform/Dialogs.h"
#include "platform/basic/Strings.h"
#include "platform/basic/Trap.h"
#include "play/hits/Tables.h"
#include "state/Vars.h"
#include "teams/StoreAccess.h"
#include "teams/Teams.h"

namespace lineups {

namespace {

int GameState(Program& p) { return static_cast<int>(basic::Val(teams::Companion(p).tb_GameInProgress.Text)); }

int DragSource(Program& p) {
    return static_cast<int>(basic::Val(teams::Store(p).tb_Player_LB_Selected.Text));
}

}  // namespace

// The lists of the side a drag came from.
struct PositionDrops::Side {
    forms::ListBox& lineup;
    forms::ListBox& bench;
    int battingValue;  // TeamAtBat while this side bats
};

// Codes 3 and 4 give the home lists; every other code, 0 included, gives the visitors'.
PositionDrops::Side PositionDrops::SideOf(int source) {
    teams::PlayerDataForm& s = teams::Store(m_program);
    const bool home = source == kHomeLineup || source == kHomeBench;
    return home ? Side{s.lb_Team2Players, s.lb_Team2Roster, 2} : Side{s.lb_Team1Players, s.lb_Team1Roster, 1};
}

void PositionDrops::PositionDrop(forms::DataObject& data, const std::string& code, const char* errorCode) {
    basic::Trap(m_program.errorReport, errorCode, [&] {
        if (!data.HasText()) return;
        teams::PlayerDataForm& s = teams::Store(m_program);
        const std::string dropped = data.GetText();
        const int source = DragSource(m_program);
        s.tb_dropped.Text = dropped;
        s.tb_ExtDropped.Text = PositionExtension(dropped);
        // During a game the designated hitter keeps his place in the order.
        if (GameState(m_program) != kNoGame && source > kVisitorBench && source < kHomeBench &&
            s.tb_ExtDropped.Text.get() == "=" + std::string(kDesignatedHitter))
            return;
        // tb_dropped keeps the whole entry only for the DH test above; from here it holds just the
        // name, and the target code is the label's, not the one the entry carried.
        s.tb_dropped.Text = NamePart(dropped);
        switch (source) {
            case kVisitorBench:
            case kHomeBench:
                Substitute(SideOf(source), dropped, code, false);
                break;
            case kVisitorLineup:
            case kHomeLineup:
                Swap(SideOf(source), dropped, code);
                break;
            default:
                break;
        }
    });
}

void PositionDrops::lbl_DH_OLEDragDrop(forms::DataObject& data) {
    basic::Trap(m_program.errorReport, codes::kDropDH, [&] {
        const int source = DragSource(m_program);
        const int state = GameState(m_program);
        // A lineup player cannot go to DH while the game is under way, and once any game exists no
        // entry already carrying DH is taken, whatever its source.
        if ((source == kVisitorLineup || source == kHomeLineup) && state == kGameUnderWay) return;
        if (!data.HasText()) return;
        teams::PlayerDataForm& s = teams::Store(m_program);
        const std::string dropped = data.GetText();
        s.tb_dropped.Text = dropped;
        s.tb_ExtDropped.Text = PositionExtension(dropped);
        if (state != kNoGame && s.tb_ExtDropped.Text.get() == "=" + std::string(kDesignatedHitter)) return;
        s.tb_dropped.Text = NamePart(dropped);
        const std::string dh(kDesignatedHitter);
        switch (source) {
            case kVisitorBench:
            case kHomeBench:
                Substitute(SideOf(source), dropped, dh, true);
                break;
            case kVisitorLineup:
            case kHomeLineup:
                Swap(SideOf(source), dropped, dh);
                break;
            default:
                break;
        }
    });
}

void PositionDrops::Substitute(const Side& side, const std::string& dropped, const std::string& code,
                               bool designatedHitter) {
    teams::PlayerDataForm& s = teams::Store(m_program);
    const std::string name = NamePart(dropped);
    // Worked example before a game: with "A=C" first in the order, a drop of "B=LF" on the C label
    // replaces A with "B=C" and sends "A=C" to the bench; on the LF label, "B=LF" is appended
    // instead.
    const bool gameUnderWay = GameState(m_program) == kGameUnderWay;
    const bool catcher = code == "C";
    // The dragged player leaves his bench only once the lineup takes him: a refused drop loses
    // nobody.
    const auto leaveBench = [&] {
        if (side.bench.ListIndex >= 0 && side.lineup.Text() != dropped)
            side.bench.RemoveItem(side.bench.ListIndex);
    };

    // During a game the first entry holding the target position is replaced; with none the drop
    // does nothing and the bench is untouched, and a kStaffCode entry met first cancels it.
    int replaced = -1;
    for (int i = 0; i < side.lineup.ListCount(); ++i) {
        const std::string holder = PositionCode(side.lineup.List(i));
        if (holder == kStaffCode) return;
        // Before a game the first batter decides alone: he is replaced when he holds the
        // position, otherwise the new player joins at the end of the order.
        if (!gameUnderWay && holder != code) {
            leaveBench();
            side.lineup.AddItem(Entry(name, code));
            s.tb_dropped.Text = "";
            return;
        }
        if (holder == code) {
            replaced = i;
            break;
        }
    }
    if (replaced < 0) return;
    leaveBench();

    const std::string outgoing = side.lineup.List(replaced);
    // Before a game the replaced player goes back to his bench; during one he leaves the game.
    if (!gameUnderWay) {
        side.bench.AddItem(outgoing);
        // Only a catcher or DH change dedupes the bench.
        if (catcher || designatedHitter) RemoveDuplicates(side.bench);
    }
    // When the replaced player's side is at bat, a base he occupies passes to the substitute.
    if (m_program.vars.TeamAtBat == side.battingValue) ReplaceRunner(side, NamePart(outgoing), name);
    side.lineup.SetList(replaced, Entry(name, code));
    RemoveDuplicates(side.lineup);
    s.tb_dropped.Text = "";
    if (catcher) DoUpdate();
}

void PositionDrops::ReplaceRunner(const Side&, std::string replaced, const std::string& substitute) {
    teams::PlayerDataForm& s = teams::Store(m_program);
    shell::Main& m = teams::GameScreen(m_program);
    // First, second and third base with their places in the runner queue.
    const std::pair<forms::Label*, int> bases[] = {
        {&m.lbl_1Brunner, 3}, {&m.lbl_2Brunner, 2}, {&m.lbl_3Brunner, 1}};
    // Bases are scanned first to third; a base is skipped when empty, held by someone else, or
    // when tb_ChangeRunner already reads 1.
    for (const auto& [label, item] : bases) {
        const std::string runner = label->Caption;
        if (runner == play::hits::kEmptyBase || runner != replaced || basic::Val(s.tb_ChangeRunner.Text) == 1)
            continue;
        m.lb_BaseRunner.SetList(item, substitute);
        label->Caption = substitute;
        s.tb_ChangeRunner.Text = "1";
        // One pinch runner per pause: no later base can match.
        replaced.clear();
    }
}

void PositionDrops::Swap(const Side& side, const std::string& dropped, const std::string& code) {
    teams::PlayerDataForm& s = teams::Store(m_program);
    // Whoever holds the position takes the dragged player's own: the position the dragged entry
    // carries, not one left over from an earlier press.
    const std::string vacated = PositionExtension(dropped);
    const int count = side.lineup.ListCount();
    // The bound rechecks the count because RemoveDuplicates may shorten the list during the loop.
    for (int i = 0; i < count && i < side.lineup.ListCount(); ++i) {
        const std::string holder = PositionCode(side.lineup.List(i));
        if (holder == kStaffCode) return;
        if (holder == code) {
            s.tb_SwapGuy.Text = NamePart(side.lineup.List(i));
            side.lineup.SetList(i, s.tb_SwapGuy.Text.get() + vacated);
            RemoveDuplicates(side.lineup);
        }
    }
    // Worked example: dragging "A=SS" onto 2B with "B=2B" in the order first makes "B=SS", then
    // the entry still equal to "A=SS" becomes "A=2B".
    for (int i = 0; i < side.lineup.ListCount(); ++i) {
        if (side.lineup.List(i) == dropped) side.lineup.SetList(i, Entry(NamePart(dropped), code));
    }
    if (code == "C") DoUpdate();
}

void PositionDrops::lbl_Bench_OLEDragDrop() {
    Program& p = m_program;
    basic::ResumeNext rn;
    // The whole handler runs as a single ResumeNext step rather than under a trap.
    rn.Step([&] {
        if (GameState(p) == kGameUnderWay) {
            p.services.dialogs.MsgBox(std::string(kBenchRules), platform::MsgBoxButtons::OKOnly,
                                      platform::MsgBoxIcon::Exclamation, platform::kApplicationTitle);
            return;
        }
        const int source = DragSource(p);
        if (source != kVisitorLineup && source != kHomeLineup) return;
        const Side side = SideOf(source);
        // Nothing selected in the lineup: nobody to send.
        if (side.lineup.ListIndex < 0) return;
        const std::string entry = side.lineup.Text();
        const std::string code = PositionCode(entry);
        if (code == kStaffCode) return;
        teams::PlayerDataForm& s = teams::Store(p);
        s.tb_SwapGuy.Text = NamePart(entry);
        // The player goes to the bench with the position code he held, and the bench is then
        // deduplicated.
        side.bench.AddItem(Entry(s.tb_SwapGuy.Text, code));
        side.lineup.RemoveItem(side.lineup.ListIndex);
        RemoveDuplicates(side.bench);
    });
}

void PositionDrops::Timer1_Timer() {
    basic::Trap(m_program.errorReport, codes::kBenchUpkeep, [&] {
        teams::PlayerDataForm& s = teams::Store(m_program);
        for (forms::ListBox* bench : {&s.lb_Team1Roster, &s.lb_Team2Roster}) {
            // Walks each bench from the end so that removing an empty entry does not shift entries
            // not yet checked.
            for (int i = bench->ListCount() - 1; i >= 0; --i) {
                if (bench->List(i).empty()) bench->RemoveItem(i);
            }
        }
    });
}

// Keeps the first of entries equal apart from case, in their order, and rebuilds the list from
// them: "A=C", "a=c", "B=1B" becomes "A=C", "B=1B". Each read and add is its own ResumeNext step,
// so one failing item does not stop the rest.
void PositionDrops::RemoveDuplicates(forms::ListBox& list) {
    basic::ResumeNext rn;
    if (list.ListCount() < 2) return;
    std::vector<std::string> kept;
    std::vector<std::string> keys;
    for (int i = 0; i < list.ListCount(); ++i) {
        rn.Step([&] {
            const std::string item = list.List(i);
            const std::string key = basic::LCase(item);
            if (std::find(keys.begin(), keys.end(), key) != keys.end()) return;
            keys.push_back(key);
            kept.push_back(item);
        });
    }
    rn.Step([&] { list.Clear(); });
    for (const std::string& item : kept) rn.Step([&] { list.AddItem(item); });
}

void PositionDrops::DoUpdate() {
    basic::Trap(m_program.errorReport, codes::kDoUpdate, [&] {
        // The fielding side takes the field and the batting list follows the side at bat.
        if (m_program.vars.TeamAtBat == 2) m_program.flow.Visitor_Defense();
        // Any TeamAtBat other than 1 or 2 skips the defense and only refreshes the batting list.
        if (m_program.vars.TeamAtBat == 1) m_program.flow.Home_Defense();
        m_program.flow.LineupAtBat();
    });
}

}  // namespace lineups

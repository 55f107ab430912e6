#include "support/RosterChanges.h"

#include <optional>
#include <string_view>
#include <utility>

#include "lineups/PlayerEntry.h"
#include "platform/basic/Conversions.h"
#include "shell/Main.h"
#include "state/Vars.h"
#include "teams/PlayerDataForm.h"

namespace testing_support {

namespace {

// The place of a position on the rosters window's field diagram; none for the pitcher at bat.
forms::Label* PlaceOf(teams::PlayerDataForm& s, const std::string& code) {
    const std::pair<std::string_view, forms::Label*> places[] = {
        {"C", &s.lbl_C},   {"1B", &s.lbl_1B}, {"2B", &s.lbl_2B}, {"3B", &s.lbl_3B}, {"SS", &s.lbl_SS},
        {"LF", &s.lbl_LF}, {"CF", &s.lbl_CF}, {"RF", &s.lbl_RF}, {"DH", &s.lbl_DH}};
    for (const auto& [position, place] : places) {
        if (code == position) return place;
    }
    return nullptr;
}

// Item `index` of `list` dragged onto `target`.
void Drag(HeadlessProgram& game, forms::ListBox& list, int index, forms::Control* target) {
    AsUser(*game.program, [&] {
        game.io.drag.Next(target, index);
        list.DeliverMouseDown(forms::vbLeftButton, 0, 0, 0);
    });
}

// The right click on the pitcher; whether the rosters window came up.
bool OpenAtPitcher(HeadlessProgram& game) {
    Program& program = *game.program;
    shell::Main& m = program.forms.Get<shell::Main>();
    AsUser(program, [&] { m.lbl_Pitch.DeliverMouseUp(forms::vbRightButton, 0, 2, 2); });
    return program.forms.Get<teams::PlayerDataForm>().Visible.get();
}

// The first pitcher left on the fielding side's staff dragged onto "P"; `reliever` gets his name,
// or stays empty when the staff has nobody left. "" when the drag could be made.
std::string BringIn(HeadlessProgram& game, std::string& reliever) {
    Program& program = *game.program;
    teams::PlayerDataForm& rosters = program.forms.Get<teams::PlayerDataForm>();
    forms::ListBox& staff = program.vars.TeamAtBat == 1 ? rosters.lb_HomePitchers : rosters.lb_VisPitchers;
    reliever.clear();
    if (staff.ListCount() == 0) return "";
    if (!staff.TakesInput()) return "the fielding side's staff takes no drag";
    reliever = lineups::NamePart(staff.List(0));
    AsUser(program, [&] {
        staff.DeliverMouseDown(forms::vbLeftButton, 0, 0, 0);
        staff.DeliverUserSelect(0);
        game.io.drag.Next(&rosters.lbl_P);
        staff.OLEDrag();
    });
    return "";
}

// "X", and the game screen back with the reliever, when one came, on the mound.
std::string Close(HeadlessProgram& game, const std::string& reliever) {
    Program& program = *game.program;
    shell::Main& m = program.forms.Get<shell::Main>();
    teams::PlayerDataForm& rosters = program.forms.Get<teams::PlayerDataForm>();
    AsUser(program, [&] { rosters.lbl_exit.DeliverClick(); });
    if (rosters.Visible.get() || !m.Enabled.get()) {
        const std::optional<platform::DialogCall> said = game.io.dialogs.LastMessage();
        return "\"X\" did not give the game screen back" +
               (said ? ": \"" + said->text + "\"" : std::string());
    }
    if (!reliever.empty() && m.lbl_Pitch.Caption.get() != reliever)
        return "the reliever " + reliever + " is not on the mound but " + m.lbl_Pitch.Caption.get();
    return "";
}

}  // namespace

std::string MakeRosterChange(HeadlessProgram& game, RosterChanges& changes) {
    Program& program = *game.program;
    shell::Main& m = program.forms.Get<shell::Main>();
    teams::PlayerDataForm& s = program.forms.Get<teams::PlayerDataForm>();
    const bool visitorsBat = program.vars.TeamAtBat == 1;
    // The window takes one pitcher onto "P" for a side between two plate appearances: a pitching
    // change due after one was made already (a relief after the same play) waits for the next play.
    const forms::TextBox& starter = visitorsBat ? s.tb_HomeStarter : s.tb_VisStarter;
    if (changes.turn % 3 == 0 && basic::Val(starter.Text.get()) == 1) {
        changes.owed = true;
        return "";
    }
    changes.owed = !OpenAtPitcher(game);
    if (changes.owed) return "";
    forms::ListBox& batting = visitorsBat ? s.lb_Team1Players : s.lb_Team2Players;
    forms::ListBox& bench = visitorsBat ? s.lb_Team1Roster : s.lb_Team2Roster;
    forms::ListBox& fielding = visitorsBat ? s.lb_Team2Players : s.lb_Team1Players;
    std::string reliever;
    std::string fault;
    switch (changes.turn++ % 3) {
        case 0:
            fault = BringIn(game, reliever);
            if (!reliever.empty()) {
                ++changes.made["pitching change"];
            } else if (fault.empty()) {
                ++changes.staffUsedUp;
            }
            break;
        case 1: {
            // For the runner furthest on, else for the lineup's first man.
            int forWhom = 0;
            bool forRunner = false;
            for (const forms::Label* runner : {&m.lbl_1Brunner, &m.lbl_2Brunner, &m.lbl_3Brunner}) {
                for (int i = 0; i < batting.ListCount(); ++i) {
                    if (lineups::NamePart(batting.List(i)) != runner->Caption.get()) continue;
                    forWhom = i;
                    forRunner = true;
                }
            }
            if (bench.ListCount() == 0 || batting.ListCount() <= forWhom) break;
            forms::Label* place = PlaceOf(s, lineups::PositionCode(batting.List(forWhom)));
            if (!place) break;
            Drag(game, bench, 0, place);
            ++changes.made[forRunner ? "pinch runner" : "pinch hitter"];
            break;
        }
        default: {
            // The first two fielders of the lineup trade places.
            const auto fielder = [&](int from) {
                for (int i = from; i < fielding.ListCount(); ++i) {
                    const std::string code = lineups::PositionCode(fielding.List(i));
                    if (PlaceOf(s, code) && code != "DH") return i;
                }
                return -1;
            };
            const int one = fielder(0);
            const int other = one < 0 ? -1 : fielder(one + 1);
            if (other < 0) break;
            Drag(game, fielding, one, PlaceOf(s, lineups::PositionCode(fielding.List(other))));
            ++changes.made["fielders moved"];
        }
    }
    const std::string closed = Close(game, reliever);
    return fault.empty() ? closed : fault;
}

std::string Relieve(HeadlessProgram& game, std::string& reliever) {
    if (!OpenAtPitcher(game)) return "a right click on the pitcher opened no rosters window";
    std::string fault = BringIn(game, reliever);
    if (fault.empty() && reliever.empty()) fault = "no reliever can be taken from the staff";
    const std::string closed = Close(game, reliever);
    return fault.empty() ? closed : fault;
}

}  // namespace testing_support

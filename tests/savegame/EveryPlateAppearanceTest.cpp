// A whole game saved at every plate appearance, with the pitching changes, pinch runners, pinch
// hitters and fielders moved that a player makes between the plays: Load Game takes every file the
// game writes.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "lineups/PlayerEntry.h"
#include "platform/ProgramFolder.h"
#include "platform/basic/Error.h"
#include "platform/db/Database.h"
#include "savegame/SaveGameFixture.h"
#include "savegame/SavedGameCheck.h"
#include "savegame/SavedGameFile.h"

namespace savegame_test {
namespace {

// With the changes below the fixture's game on this seed goes into extra innings.
constexpr std::uint64_t kSeed = 9;

class EveryPlateAppearance : public SaveGameFixture {
  protected:
    // The place of a position on the rosters window's field diagram; none for the pitcher at bat.
    static forms::Label* PlaceOf(teams::PlayerDataForm& s, const std::string& code) {
        const std::pair<std::string_view, forms::Label*> places[] = {
            {"C", &s.lbl_C},   {"1B", &s.lbl_1B}, {"2B", &s.lbl_2B}, {"3B", &s.lbl_3B}, {"SS", &s.lbl_SS},
            {"LF", &s.lbl_LF}, {"CF", &s.lbl_CF}, {"RF", &s.lbl_RF}, {"DH", &s.lbl_DH}};
        for (const auto& [position, place] : places) {
            if (code == position) return place;
        }
        return nullptr;
    }
    // Item `index` of `list` dragged onto `target`.
    static void Drag(HeadlessProgram& game, forms::ListBox& list, int index, forms::Control* target) {
        AsUser(game, [&] {
            game.io.drag.Next(target, index);
            list.DeliverMouseDown(forms::vbLeftButton, 0, 0, 0);
        });
    }
};

TEST_F(EveryPlateAppearance, LoadGameTakesEveryFileTheGameWrites) {
    auto game = Started();
    Program& p = *game->program;
    shell::Main& m = MainOf(*game);
    teams::PlayerDataForm& s = p.forms.Get<teams::PlayerDataForm>();
    std::map<std::string, int> made;
    int play = 0;
    int turn = 0;
    bool owed = false;
    // After every third play the player opens the rosters window with a right click on the pitcher
    // and makes one change in turn, then closes it with "X". While a half inning is being closed the
    // window does not open: the change waits for the next play.
    const auto change = [&] {
        if (++play % 3 != 0 && !owed) return;
        AsUser(*game, [&] { m.lbl_Pitch.DeliverMouseUp(forms::vbRightButton, 0, 2, 2); });
        owed = !s.Visible.get();
        if (owed) return;
        const bool visitorsBat = p.vars.TeamAtBat == 1;
        forms::ListBox& batting = visitorsBat ? s.lb_Team1Players : s.lb_Team2Players;
        forms::ListBox& bench = visitorsBat ? s.lb_Team1Roster : s.lb_Team2Roster;
        forms::ListBox& fielding = visitorsBat ? s.lb_Team2Players : s.lb_Team1Players;
        forms::ListBox& staff = visitorsBat ? s.lb_HomePitchers : s.lb_VisPitchers;
        // The lineup item of the runner furthest on, else of the next batter.
        int forWhom = 0;
        for (const forms::Label* runner : {&m.lbl_1Brunner, &m.lbl_2Brunner, &m.lbl_3Brunner}) {
            for (int i = 0; i < batting.ListCount(); ++i) {
                if (lineups::NamePart(batting.List(i)) == runner->Caption.get()) forWhom = i;
            }
        }
        forms::Label* place = PlaceOf(s, lineups::PositionCode(batting.List(forWhom)));
        switch (turn++ % 3) {
            case 0:
                if (staff.ListCount() == 0) break;
                AsUser(*game, [&] {
                    staff.DeliverMouseDown(forms::vbLeftButton, 0, 0, 0);
                    staff.DeliverUserSelect(0);
                    game->io.drag.Next(&s.lbl_P);
                    staff.OLEDrag();
                });
                ++made["pitching change"];
                break;
            case 1:
                if (bench.ListCount() == 0 || !place) break;
                Drag(*game, bench, 0, place);
                ++made[forWhom == 0 ? "pinch hitter" : "pinch runner"];
                break;
            default: {
                // Two fielders trade places.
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
                Drag(*game, fielding, one, PlaceOf(s, lineups::PositionCode(fielding.List(other))));
                ++made["fielders moved"];
            }
        }
        AsUser(*game, [&] { s.lbl_exit.DeliverClick(); });
        ASSERT_FALSE(s.Visible.get());
    };

    const std::filesystem::path file = game->root / "gamedata" / "every.klv";
    int saves = 0;
    bool extraInnings = false;
    while (PlayUntil(
        *game, [](const shell::Main&) { return true; }, kSeed, change)) {
        extraInnings |= basic::Val(m.tb_INN.Text) >= 10;
        std::filesystem::remove(file);
        Save(*game, file);
        ASSERT_TRUE(std::filesystem::exists(file)) << "after play " << play << ": " << LastText(*game);
        ++saves;
        try {
            const savegame::SavedGameRecord record = savegame::ReadSavedGame(file);
            db::Database database = db::Database::Open((game->root / platform::kGameDatabase).string(),
                                                       db::Database::Mode::ReadOnly);
            savegame::CheckSavedGame(record, savegame::ReadSavedTeams(database, record));
        } catch (const basic::Error& e) {
            ADD_FAILURE() << "after play " << play << ": " << e.Description();
        }
    }
    EXPECT_TRUE(m.lbl_GameOver.Visible.get());
    EXPECT_TRUE(extraInnings);
    EXPECT_GT(saves, 60);
    for (const char* kind : {"pitching change", "pinch hitter", "pinch runner", "fielders moved"})
        EXPECT_GT(made[kind], 0) << kind;
}

}  // namespace
}  // namespace savegame_test

// What the game says it stored, the disk holds: every file a store replaces is flushed to the disk
// before it takes the old one's place and its folder after.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/DurableFile.h"
#include "reports/Form1.h"
#include "reports/Tables.h"
#include "savegame/SaveGameFixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::HeadlessProgram;

// The steps of every file replaced while it lives.
class ReplaceSteps {
  public:
    ReplaceSteps() {
        platform::DurableFile::SetStepObserver([this](const std::string& step) { steps.push_back(step); });
    }
    ~ReplaceSteps() { platform::DurableFile::SetStepObserver({}); }
    std::vector<std::string> steps;
};

class DurableStores : public savegame_test::SaveGameFixture {
  protected:
    static reports::Form1& ReportsWindow(HeadlessProgram& game) {
        AsUser(game, [&] { MainOf(game).mnuStats.DeliverClick(); });
        return game.program->forms.Get<reports::Form1>();
    }
    static void Tab(HeadlessProgram& game, reports::Form1& window, int tab) {
        AsUser(game, [&] { window.SSTab1.DeliverUserSelect(tab); });
    }
};

// Save Game, the ballpark layout, the bracket and the HTML box score of "SAVE to DB": each written
// beside the file, flushed, renamed over it, and the folder flushed, in that order.
TEST_F(DurableStores, EachFileIsOnTheDiskBeforeItReplacesTheOld) {
    struct Case {
        const char* what;
        // Stores through the game's own command in a started game; the file it stored.
        std::function<fs::path(HeadlessProgram&)> store;
    };
    const Case cases[] = {
        {"Save Game",
         [](HeadlessProgram& game) {
             PlayTo(game, 1);
             const fs::path file = game.root / "gamedata" / "saved.klv";
             Save(game, file);
             return file;
         }},
        {"Save ballpark layout",
         [](HeadlessProgram& game) {
             const fs::path file = game.root / "gamedata" / "Edited.bpk";
             game.io.dialogs.QueueSaveFile(file.string());
             AsUser(game, [&] { MainOf(game).mnu_SaveLayout.DeliverClick(); });
             return file;
         }},
        {"the bracket",
         [](HeadlessProgram& game) {
             reports::Form1& window = ReportsWindow(game);
             Tab(game, window, reports::kTournamentTab);
             window.tb_Team.Text = "Sox";
             AsUser(game, [&] { window.lbl_Team[0].DeliverDblClick(); });
             return game.root / "gamedata" / "playoffdata.dat";
         }},
        {"the box score of SAVE to DB",
         [](HeadlessProgram& game) {
             PlayTo(game, 1);
             PlayedOn(game, 7);
             const std::string gameId = game.program->forms.Get<stats::StatsForm>().tb_TimeStamp.Text;
             return game.root / "gamedata" / (gameId + ".html");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<HeadlessProgram> game = Started();
        ReplaceSteps recorded;
        const fs::path file = c.store(*game);
        const std::string temporary = file.string() + ".saving~";
        EXPECT_EQ(recorded.steps, (std::vector<std::string>{"write " + temporary, "sync " + temporary,
                                                            "rename " + temporary + " -> " + file.string(),
                                                            "sync " + file.parent_path().string()}));
        EXPECT_TRUE(fs::exists(file));
        EXPECT_FALSE(fs::exists(temporary));
    }
}

}  // namespace

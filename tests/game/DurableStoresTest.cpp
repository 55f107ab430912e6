// What the game says it stored, the disk holds: every file a store replaces is flushed to the disk
// before it takes the old one's place and its folder after, and every connection to a database
// commits through a journal whose end is flushed too.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "builder/Tables.h"
#include "platform/DurableFile.h"
#include "platform/db/Database.h"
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

// Every database connection opened while it lives: which file, to read or to write, and how it is
// set to commit.
class OpenedConnections {
  public:
    struct Opened {
        std::string name;  // "KLVBB.db writes", "LDB.db reads"
        std::string synchronous;
        std::string journalMode;
    };
    OpenedConnections() {
        db::Database::SetOpenObserver([this](db::Database& database) {
            const bool reads = database.Query("PRAGMA query_only").Text(0, 0) == "1";
            opened.push_back({fs::path(database.Path()).filename().string() + (reads ? " reads" : " writes"),
                              database.Query("PRAGMA synchronous").Text(0, 0),
                              database.Query("PRAGMA journal_mode").Text(0, 0)});
        });
    }
    ~OpenedConnections() { db::Database::SetOpenObserver({}); }
    std::vector<Opened> opened;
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

// Every connection the game opens to its databases, to write or to read, commits through a rollback
// journal (the database stays one file) with the "extra" flushes, which make the journal's deletion,
// the commit, last through a power cut.
TEST_F(DurableStores, EveryDatabaseConnectionCommitsDurably) {
    struct Case {
        const char* what;
        std::function<void(HeadlessProgram&)> use;
        std::vector<std::string> opens;  // connections the command opens, among others
    };
    const Case cases[] = {
        {"the team loading dialog",
         [](HeadlessProgram& game) { testing_support::LoadSampleTeamsWithStarters(*game.program); },
         {"KLVBB.db reads"}},
        // The statistics window's connection, which "SAVE to DB" stores the game through.
        {"the game's start, with its statistics window",
         [](HeadlessProgram&) { HeadlessProgram().program->Start(); },
         {"KLVBB.db writes"}},
        {"the data and reports window",
         [](HeadlessProgram& game) { ReportsWindow(game); },
         {"KLVBB.db reads", "LDB.db reads"}},
        {"a delete of stored statistics",
         [](HeadlessProgram& game) {
             reports::Form1& window = ReportsWindow(game);
             game.io.dialogs.QueueAnswer(platform::MsgBoxResult::Yes);
             AsUser(game, [&] { window.cmd_ClearLinescores.DeliverClick(); });
         },
         {"KLVBB.db writes"}},
        {"the team builder's BUILD TEAM and SAVE TEAM",
         [](HeadlessProgram& game) {
             reports::Form1& window = ReportsWindow(game);
             Tab(game, window, reports::kTeamBuilderTab);
             AsUser(game, [&] {
                 window.Combo1.DeliverTextEdit("1954");
                 window.Combo2.DeliverTextEdit("ALD");
                 window.Command23.DeliverClick();
             });
             game.io.dialogs.QueueAnswer(platform::MsgBoxResult::Yes);
             AsUser(game, [&] { window.Command22.DeliverClick(); });
             EXPECT_EQ(game.io.dialogs.LastMessage()->text, builder::kTeamSaved);
         },
         {"LDB.db reads", "KLVBB.db writes"}},
        {"a team's new colour on Team Options",
         [](HeadlessProgram& game) {
             reports::Form1& window = ReportsWindow(game);
             Tab(game, window, reports::kTeamOptionsTab);
             AsUser(game, [&] {
                 window.Combo3.DeliverTextEdit(testing_support::kHerons);
                 window.Command40.DeliverClick();
             });
             game.io.dialogs.QueueColor(0x123456);
             AsUser(game, [&] { window.cmd_BackColor.DeliverClick(); });
         },
         {"KLVBB.db writes"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<HeadlessProgram> game = Started();
        OpenedConnections connections;
        c.use(*game);
        std::vector<std::string> names;
        for (const OpenedConnections::Opened& o : connections.opened) {
            SCOPED_TRACE(o.name);
            names.push_back(o.name);
            EXPECT_EQ(o.synchronous, "3");  // EXTRA
            EXPECT_EQ(o.journalMode, "delete");
        }
        for (const std::string& name : c.opens)
            EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
}

}  // namespace

// Games to save and programs to load them into, as a player has them: the sample ballpark loaded,
// the Bramblewick Foxes at the Quillan Herons with both starters, a few plays on autoplay, then
// "[ STOP ]" and "Next Up...", so the plate appearance waits for the card die.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Program.h"
#include "options/OptionsForm.h"
#include "platform/ErrorReport.h"
#include "platform/KeyState.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFile.h"
#include "platform/db/Database.h"
#include "savegame/SaveGame.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "stats/StatsForm.h"
#include "support/StateDump.h"
#include "support/WholeGame.h"
#include "teams/PlayerDataForm.h"

namespace savegame_test {

using testing_support::HeadlessProgram;

// New Game of the fixture on seed `seed` in `game`, at the game's own tick, up to its first
// "Next Up...": "" when it went well, else why not.
inline std::string SetUpFixtureGame(HeadlessProgram& game, std::uint64_t seed, bool animations = false) {
    testing_support::WholeGameSettings settings;
    settings.visitor = testing_support::kFoxes;
    settings.home = testing_support::kHerons;
    settings.animations = animations;
    game.io.clock.SetTickMs(settings.tickMs);
    game.io.random.Seed(seed);
    return testing_support::SetUpGame(game, settings);
}

// Ctrl and F12 held until the game's watch has seen them.
inline void HoldControlF12(HeadlessProgram& game) {
    game.io.keys.Press(platform::vbKeyControl);
    game.io.keys.Press(platform::vbKeyF12);
    game.io.clock.Advance(50);
    game.io.keys.Release(platform::vbKeyF12);
    game.io.keys.Release(platform::vbKeyControl);
}

class SaveGameFixture : public ::testing::Test {
  protected:
    template <class F>
    static void AsUser(HeadlessProgram& game, F&& action) {
        forms::FormRegistry::DispatchScope scope(&game.program->forms);
        action();
    }
    static shell::Main& MainOf(HeadlessProgram& game) { return MainOf(*game.program); }
    static shell::Main& MainOf(Program& program) { return program.forms.Get<shell::Main>(); }

    // A started program with the sample ballpark loaded.
    static std::unique_ptr<HeadlessProgram> Started() {
        auto game = std::make_unique<HeadlessProgram>();
        game->program->Start();
        game->io.dialogs.QueueOpenFile(
            (testing_support::Ballparks(*game) / testing_support::WholeGameSettings{}.ballpark).string());
        AsUser(*game, [&] { MainOf(*game).mnu_Layout.DeliverClick(); });
        game->io.clock.Advance(1000);
        return game;
    }

    // The game of the fixture in `game`, played on autoplay (animations off) until `plays` plays
    // have ended, then stopped and the next plate appearance prepared.
    static void PlayTo(HeadlessProgram& game, int plays, std::uint64_t seed = 7) {
        testing_support::WholeGameSettings settings;
        settings.visitor = testing_support::kFoxes;
        settings.home = testing_support::kHerons;
        settings.animations = false;
        game.io.random.Seed(seed);
        const std::string trouble = testing_support::SetUpGame(game, settings);
        ASSERT_EQ(trouble, "");
        shell::Main& m = MainOf(game);
        if (plays > 0) {
            AsUser(game, [&] { m.lbl_Command3.DeliverClick(); });
            int ended = 0;
            bool waiting = false;
            for (int tick = 0; tick < 200000 && ended < plays && !m.lbl_GameOver.Visible.get(); ++tick) {
                game.io.clock.Advance(15.625);
                const bool now = m.tmr_AutoPlayWait.Enabled.get();
                if (now && !waiting) ++ended;
                waiting = now;
            }
            ASSERT_EQ(ended, plays);
        }
        AsUser(game, [&] { m.lbl_Stop.DeliverClick(); });
        AsUser(game, [&] { m.lbl_Command3.DeliverClick(); });
        ASSERT_TRUE(game.program->savegame.PlateAppearanceWaits());
        game.io.dialogs.ClearCalls();
    }

    // The game of the fixture on seed `seed` started in `game` (or, when it is under way and waits
    // at the card die, resumed) and played on autoplay (animations off, the game's own tick) until
    // a play ends with `reached` holding; then stopped, `betweenPlays` done as a player does it a
    // moment later, and the next plate appearance prepared. False when the game ended first.
    static bool PlayUntil(HeadlessProgram& game, const std::function<bool(const shell::Main&)>& reached,
                          std::uint64_t seed, const std::function<void()>& betweenPlays = nullptr) {
        shell::Main& m = MainOf(game);
        const bool underWay = game.program->forms.Get<Main_ctrls>().tb_GameInProgress.Text.get() == "1";
        if (!underWay) {
            const std::string trouble = SetUpFixtureGame(game, seed);
            EXPECT_EQ(trouble, "");
            if (!trouble.empty()) return false;
            AsUser(game, [&] { m.lbl_Command3.DeliverClick(); });
        } else {
            game.program->forms.Get<options::OptionsForm>().Check7.Value = forms::vbChecked;
            AsUser(game, [&] { m.img_RedDie[0].DeliverClick(); });
        }
        // Between two plays "Next Up..." is back and autoplay waits to press it.
        for (int tick = 0; tick < 400000 && !m.lbl_GameOver.Visible.get(); ++tick) {
            game.io.clock.Advance(15.625);
            if (!m.tmr_AutoPlayWait.Enabled.get() || !m.lbl_Command3.Enabled.get() || !reached(m)) continue;
            AsUser(game, [&] { m.lbl_Stop.DeliverClick(); });
            if (betweenPlays) {
                game.io.clock.Advance(250);
                betweenPlays();
            }
            AsUser(game, [&] { m.lbl_Command3.DeliverClick(); });
            game.io.dialogs.ClearCalls();
            return game.program->savegame.PlateAppearanceWaits();
        }
        return false;
    }

    // The game in `game`, waiting at its card die, played on autoplay on seed `seed` to GAME OVER and
    // stored with "SAVE to DB": the statistics window's grids, what the save said, and the rows of
    // every table it wrote, without the GameID.
    static std::vector<std::string> PlayedOn(HeadlessProgram& game, std::uint64_t seed) {
        Program& p = *game.program;
        shell::Main& m = MainOf(game);
        const long reports = p.errorReport.Count();
        const std::size_t said = game.io.dialogs.Messages().size();
        game.io.random.Seed(seed);
        p.forms.Get<options::OptionsForm>().Check7.Value = forms::vbChecked;
        AsUser(game, [&] { m.img_RedDie[0].DeliverClick(); });
        for (int tick = 0; tick < 400000 && !m.lbl_GameOver.Visible.get(); ++tick)
            game.io.clock.Advance(15.625);
        if (!m.lbl_GameOver.Visible.get()) return {"the game did not end"};
        game.io.clock.Advance(10000);
        game.io.modal.OnceModal("StatsForm", [](forms::Form& form) {
            static_cast<stats::StatsForm&>(form).Command5.DeliverClick();
        });
        AsUser(game, [&] { m.mnu_Stats.DeliverClick(); });
        return StoredGame(game, reports, said);
    }

    // What "SAVE to DB" left: the error reported since `reports` errors, the messages shown since
    // `said` messages, the statistics window's grids, and the rows of every table the save writes,
    // without the GameID.
    static std::vector<std::string> StoredGame(HeadlessProgram& game, long reports, std::size_t said) {
        Program& p = *game.program;
        std::vector<std::string> rows;
        if (p.errorReport.Count() != reports) rows.push_back("error: " + LastReport(game)->description);
        const std::vector<platform::DialogCall> messages = game.io.dialogs.Messages();
        for (std::size_t i = said; i < messages.size(); ++i) rows.push_back("said: " + messages[i].text);
        const stats::StatsForm& statistics = p.forms.Get<stats::StatsForm>();
        for (const forms::FlexGrid* grid :
             {&statistics.grd_VisStats, &statistics.grd_HomeStats, &statistics.grd_BoxScore}) {
            for (int r = 0; r < grid->Rows; ++r) {
                std::string row = "grid";
                for (int c = 0; c < grid->Cols; ++c) row += "|" + grid->TextMatrix(r, c);
                rows.push_back(row);
            }
        }
        db::Database database =
            db::Database::Open((game.root / platform::kGameDatabase).string(), db::Database::Mode::ReadOnly);
        for (const char* table : {"Batting", "Pitching", "BoxScores", "WinLoss", "Matchups"}) {
            const db::Result result =
                database.Query(std::string("SELECT * FROM ") + table + " ORDER BY rowid");
            const int id = result.ColumnIndex("GameID");
            for (std::size_t r = 0; r < result.rows.size(); ++r) {
                std::string row = table;
                for (std::size_t c = 0; c < result.columns.size(); ++c) {
                    if (static_cast<int>(c) != id) row += "|" + result.Text(r, c);
                }
                rows.push_back(row);
            }
        }
        return rows;
    }

    // Save Game with `file` picked in its dialog.
    static void Save(HeadlessProgram& game, const std::filesystem::path& file) {
        game.io.dialogs.QueueSaveFile(file.string());
        AsUser(game, [&] { MainOf(game).mnu_SaveGame.DeliverClick(); });
    }
    // Load Game with `file` picked in its dialog.
    static void Load(HeadlessProgram& game, const std::filesystem::path& file) {
        game.io.dialogs.QueueOpenFile(file.string());
        AsUser(game, [&] { MainOf(game).mnu_LoadGame.DeliverClick(); });
    }

    static std::vector<std::string> FileLines(const std::filesystem::path& file) {
        return platform::TextFile::ReadLines(file);
    }
    static void WriteFileLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
        platform::TextFile::WriteLines(file, lines);
    }
    static std::string LastText(HeadlessProgram& game) {
        const auto last = game.io.dialogs.LastMessage();
        return last ? last->text : std::string();
    }
    static std::optional<platform::ReportedError> LastReport(HeadlessProgram& game) {
        return game.program->errorReport.LastReport();
    }
};

}  // namespace savegame_test

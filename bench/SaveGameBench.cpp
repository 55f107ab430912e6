// Save Game and Load Game of a game in its ninth inning, when the play-by-play, the statistics
// grids and the innings-pitched lists are about as long as a game makes them: each must take well
// under 50 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "options/OptionsForm.h"
#include "platform/basic/Conversions.h"
#include "savegame/SaveGame.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"
#include "support/WholeGame.h"

namespace {

using testing_support::HeadlessProgram;

template <class F>
void AsUser(HeadlessProgram& game, F&& action) {
    forms::FormRegistry::DispatchScope scope(&game.program->forms);
    action();
}

// A started program with the sample ballpark loaded, its timers on the desktop's tick so that the
// autoplay wait between two plays shows from one tick to the next.
std::unique_ptr<HeadlessProgram> Started() {
    auto game = std::make_unique<HeadlessProgram>();
    game->io.clock.SetTickMs(testing_support::WholeGameSettings{}.tickMs);
    game->program->Start();
    game->io.dialogs.QueueOpenFile(
        (testing_support::Ballparks(*game) / testing_support::WholeGameSettings{}.ballpark).string());
    AsUser(*game, [&] { game->program->forms.Get<shell::Main>().mnu_Layout.DeliverClick(); });
    return game;
}

// A game played on autoplay into its ninth inning, then stopped with its next plate appearance
// prepared; "" when it got there.
std::string NinthInning(HeadlessProgram& game) {
    testing_support::WholeGameSettings settings;
    settings.visitor = testing_support::kSampleTeams[0];
    settings.home = testing_support::kSampleTeams[1];
    settings.animations = false;
    game.io.random.Seed(1);
    const std::string trouble = testing_support::SetUpGame(game, settings);
    if (!trouble.empty()) return trouble;
    shell::Main& m = game.program->forms.Get<shell::Main>();
    AsUser(game, [&] { m.lbl_Command3.DeliverClick(); });
    for (int tick = 0; tick < 2000000; ++tick) {
        game.io.clock.Advance(15.625);
        if (m.lbl_GameOver.Visible.get()) return "the game ended before its ninth inning";
        if (basic::Val(m.tb_INN.Text) >= 9 && m.tmr_AutoPlayWait.Enabled.get()) break;
    }
    AsUser(game, [&] { m.lbl_Stop.DeliverClick(); });
    AsUser(game, [&] { m.lbl_Command3.DeliverClick(); });
    return game.program->savegame.PlateAppearanceWaits() ? "" : "no plate appearance waits";
}

// Each iteration saves the same game again, over the file of the last.
void BM_SaveGame(benchmark::State& state) {
    auto game = Started();
    const std::string trouble = NinthInning(*game);
    if (!trouble.empty()) {
        state.SkipWithError(trouble.c_str());
        return;
    }
    shell::Main& m = game->program->forms.Get<shell::Main>();
    Main_ctrls& companion = game->program->forms.Get<Main_ctrls>();
    const std::filesystem::path file = game->root / "gamedata" / "ninth.klv";
    for (auto _ : state) {
        state.PauseTiming();
        companion.lbl_SaveGame.Caption = "0";  // the back-to-back rule
        game->io.dialogs.QueueSaveFile(file.string());
        state.ResumeTiming();
        AsUser(*game, [&] { m.mnu_SaveGame.DeliverClick(); });
    }
    if (companion.lbl_SaveGame.Caption.get() != "1") state.SkipWithError("the game was not saved");
    state.counters["file_kB"] = static_cast<double>(std::filesystem::file_size(file)) / 1024;
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

// Each iteration loads the ninth-inning game into a fresh program with its ballpark loaded; the
// making of that program is left out of the time.
void BM_LoadGame(benchmark::State& state) {
    auto saved = Started();
    const std::string trouble = NinthInning(*saved);
    if (!trouble.empty()) {
        state.SkipWithError(trouble.c_str());
        return;
    }
    const std::filesystem::path file = saved->root / "gamedata" / "ninth.klv";
    saved->io.dialogs.QueueSaveFile(file.string());
    AsUser(*saved, [&] { saved->program->forms.Get<shell::Main>().mnu_SaveGame.DeliverClick(); });
    for (auto _ : state) {
        state.PauseTiming();
        auto game = Started();
        game->io.dialogs.QueueOpenFile(file.string());
        shell::Main& m = game->program->forms.Get<shell::Main>();
        state.ResumeTiming();
        AsUser(*game, [&] { m.mnu_LoadGame.DeliverClick(); });
        state.PauseTiming();
        const bool loaded = game->program->savegame.PlateAppearanceWaits() && m.pbx_Controls.Visible.get();
        game.reset();
        state.ResumeTiming();
        if (!loaded) {
            state.SkipWithError("the game did not load");
            break;
        }
    }
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

}  // namespace

// One whole seeded game headless, as a player plays it: from the program's start through the
// ballpark, New Game, the starting pitchers and continuous autoplay to GAME OVER and "SAVE to DB",
// on the virtual clock, so the time is the game's own CPU and no waiting.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <memory>

#include "Program.h"
#include "shell/Main.h"
#include "stats/Stats.h"
#include "stats/StatsForm.h"
#include "stats/Tables.h"
#include "support/WholeGame.h"

namespace {

using testing_support::HeadlessProgram;

// The argument: the animations on (1) or off (0). Every iteration plays the same game in a fresh
// program; the copy of the sample program folder, the program's making, its start-up (the game
// screen, the databases opened, the options read, as at launch) and its teardown are left out.
//
// The time reported is the plays' own CPU (manual time): from the first "Next Up..." until GAME
// OVER has settled, without the routine's checks and without the save, so that a change in the
// game shows there alone. The CPU column is all the rest as well, from the ballpark's load to the
// save. The counters are each part's CPU per game: `set_up_ms` the ballpark, New Game, the starters
// and the options; `checks_ms` the routine's checks after every play and at GAME OVER; `save_ms`
// "SAVE to DB" with its HTML box score; and the game's `plate_appearances` and `virtual_s`.
void BM_WholeGame(benchmark::State& state) {
    testing_support::WholeGameSettings settings;
    settings.visitor = testing_support::kSampleTeams[0];
    settings.home = testing_support::kSampleTeams[1];
    settings.seed = 1;
    settings.animations = state.range(0) != 0;
    settings.save = true;
    settings.started = [&state](Program&) { state.ResumeTiming(); };
    double plays = 0;
    double virtualSeconds = 0;
    double setUpMs = 0;
    double checksMs = 0;
    double saveMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<HeadlessProgram>();
        // Timing resumes once the program has started.
        const testing_support::WholeGameResult result = PlayWholeGame(*game, settings);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
        if (!result.gameOver || !result.stall.empty() || result.gameId.empty()) {
            state.SkipWithError(("the game did not reach GAME OVER and its save: " + result.stall).c_str());
            break;
        }
        state.SetIterationTime(result.cpu.playsMs / 1000);
        plays += result.plays;
        virtualSeconds += result.virtualMs / 1000;
        setUpMs += result.cpu.setUpMs;
        checksMs += result.cpu.checksMs;
        saveMs += result.cpu.savesMs;
    }
    using benchmark::Counter;
    state.counters["plate_appearances"] = Counter(plays, Counter::kAvgIterations);
    state.counters["virtual_s"] = Counter(virtualSeconds, Counter::kAvgIterations);
    state.counters["set_up_ms"] = Counter(setUpMs, Counter::kAvgIterations);
    state.counters["checks_ms"] = Counter(checksMs, Counter::kAvgIterations);
    state.counters["save_ms"] = Counter(saveMs, Counter::kAvgIterations);
}
BENCHMARK(BM_WholeGame)
    ->ArgName("animations")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// "SAVE to DB" alone: the finished game's rows stored in the game database of a program folder on
// the disk and its HTML box score written, as the statistics window's button does it, the time
// being the wall clock's (what the player waits for, the disk's flushes included). The game is
// played once; every iteration stores it again, under the next second's GameID, as a new game.
void BM_SaveToDb(benchmark::State& state) {
    testing_support::WholeGameSettings settings;
    settings.visitor = testing_support::kSampleTeams[0];
    settings.home = testing_support::kSampleTeams[1];
    settings.seed = 1;
    settings.animations = false;
    settings.save = true;
    HeadlessProgram game;
    const testing_support::WholeGameResult result = PlayWholeGame(game, settings);
    if (!result.gameOver || result.gameId.empty()) {
        state.SkipWithError(("the game did not reach GAME OVER and its save: " + result.stall).c_str());
        return;
    }
    Program& program = *game.program;
    shell::Main& m = program.forms.Get<shell::Main>();
    stats::StatsForm& statistics = program.forms.Get<stats::StatsForm>();
    std::time_t second = std::time(nullptr);
    program.stats.clock = [&second] {
        std::tm local{};
        localtime_r(&second, &local);
        return local;
    };
    for (auto _ : state) {
        state.PauseTiming();
        m.lbl_GameOver.ForeColor = forms::vbCyan;  // not saved yet
        ++second;
        state.ResumeTiming();
        testing_support::AsUser(program, [&] { statistics.Command5.Click(); });
        if (m.lbl_GameOver.ForeColor.get() != stats::kSavedMark) {
            state.SkipWithError("the game was not stored");
            break;
        }
    }
    const std::filesystem::path boxScore =
        game.root / "gamedata" / (statistics.tb_TimeStamp.Text.get() + ".html");
    if (!std::filesystem::exists(boxScore)) state.SkipWithError("no HTML box score");
}
BENCHMARK(BM_SaveToDb)->Unit(benchmark::kMillisecond);

}  // namespace

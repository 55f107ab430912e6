// One whole seeded game headless, as a player plays it: from the program's start through the
// ballpark, New Game, the starting pitchers and continuous autoplay to GAME OVER, on the virtual
// clock, so the time is the game's own CPU and no waiting.
#include <benchmark/benchmark.h>

#include <memory>

#include "support/WholeGame.h"

namespace {

using testing_support::HeadlessProgram;

// The argument: the animations on (1) or off (0). Every iteration plays the same game in a fresh
// program; the copy of the sample program folder, the program's making, its start-up (the game
// screen, the databases opened, the options read, as at launch) and its teardown are left out of
// the time: it runs from the ballpark's load and New Game to GAME OVER.
void BM_WholeGame(benchmark::State& state) {
    testing_support::WholeGameSettings settings;
    settings.visitor = testing_support::kSampleTeams[0];
    settings.home = testing_support::kSampleTeams[1];
    settings.seed = 1;
    settings.animations = state.range(0) != 0;
    settings.started = [&state](Program&) { state.ResumeTiming(); };
    double plays = 0;
    double virtualSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<HeadlessProgram>();
        // Timing resumes once the program has started.
        const testing_support::WholeGameResult result = PlayWholeGame(*game, settings);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
        if (!result.gameOver || !result.stall.empty()) {
            state.SkipWithError(("the game did not reach GAME OVER: " + result.stall).c_str());
            break;
        }
        plays += result.plays;
        virtualSeconds += result.virtualMs / 1000;
    }
    state.counters["plate_appearances"] = benchmark::Counter(plays, benchmark::Counter::kAvgIterations);
    state.counters["virtual_s"] = benchmark::Counter(virtualSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeGame)->ArgName("animations")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

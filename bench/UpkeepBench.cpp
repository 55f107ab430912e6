// The upkeep pass that every tick of the companion's 1 ms timer runs: every secondary window, the
// ten decision dialogs included, put back at its place over the game screen. Once alone, once
// with the desktop view over the windows, and once as it runs after "Next Up..." unloaded the
// play-call and steal dialogs, which the pass brings back and loads.
#include <benchmark/benchmark.h>

#include <memory>

#include "OffscreenApplication.h"
#include "desktop/DesktopView.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "strategy/Bunt.h"
#include "strategy/HitNRun.h"
#include "strategy/SqueezeBunt.h"
#include "strategy/StealForm.h"
#include "support/HeadlessProgram.h"

namespace {

using testing_support::HeadlessProgram;

std::unique_ptr<HeadlessProgram> StartedGame() {
    auto game = std::make_unique<HeadlessProgram>();
    game->program->Start();
    testing_support::LoadSampleTeamsWithStarters(*game->program);
    return game;
}

void BM_UpkeepPass(benchmark::State& state) {
    auto game = StartedGame();
    Program& program = *game->program;
    std::unique_ptr<desktop::DesktopView> view;
    if (state.range(0) != 0) {
        bench_support::EnsureApplication();
        view = std::make_unique<desktop::DesktopView>(program.forms, 1.0);
        shell::Main& main = program.forms.Get<shell::Main>();
        view->SetMainForm(main);
        main.Show();
    }
    for (auto _ : state) program.shell.CenterAllForms();
}
BENCHMARK(BM_UpkeepPass)->ArgName("view")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_UpkeepPassAfterNextUp(benchmark::State& state) {
    auto game = StartedGame();
    Program& program = *game->program;
    for (auto _ : state) {
        state.PauseTiming();
        program.forms.Unload<strategy::Bunt>();
        program.forms.Unload<strategy::HitNRun>();
        program.forms.Unload<strategy::SqueezeBunt>();
        program.forms.Unload<strategy::StealForm>();
        program.forms.CollectUnloaded();
        state.ResumeTiming();
        program.shell.CenterAllForms();
    }
}
BENCHMARK(BM_UpkeepPassAfterNextUp)->Unit(benchmark::kMicrosecond);

}  // namespace

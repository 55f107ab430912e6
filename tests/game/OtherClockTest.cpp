// A whole game on another clock than the headless services' own, as kelvane-games plays it on the
// desktop's: the program's timers, the game's waits and its time all follow that clock.
#include <gtest/gtest.h>

#include "platform/headless/VirtualScheduler.h"
#include "shell/Main.h"
#include "support/WholeGame.h"

namespace {

using testing_support::HeadlessProgram;
using testing_support::kSampleTeams;
using testing_support::WholeGameResult;

TEST(OtherClock, PlaysTheSameGameAsTheServicesOwnClock) {
    testing_support::WholeGameSettings settings;
    settings.visitor = kSampleTeams[2];
    settings.home = kSampleTeams[3];
    settings.seed = 5;
    settings.animations = false;
    const auto score = [](const HeadlessProgram& game) {
        const shell::Main& m = game.program->forms.Get<shell::Main>();
        return m.lbl_VisitorScore.Caption.get() + "-" + m.lbl_HomeScore.Caption.get() + " in " +
               m.tb_INN.Text.get();
    };

    HeadlessProgram own;
    const WholeGameResult expected = PlayWholeGame(own, settings);
    ASSERT_TRUE(expected.gameOver) << expected.stall;

    platform::VirtualScheduler other;
    other.SetTickMs(settings.tickMs);
    testing_support::TempFolder folder;
    testing_support::CopySampleProgramFolder(folder.Path());
    HeadlessProgram game(folder.Path(), own.io.wallStart, &other);
    int waits = 0;
    game.io.waitForEvents = [&] {
        other.Advance(settings.tickMs);
        ++waits;
    };
    const WholeGameResult result = PlayWholeGame(game, settings);

    ASSERT_TRUE(result.gameOver) << result.stall;
    EXPECT_EQ(result.plays, expected.plays);
    EXPECT_EQ(score(game), score(own));
    EXPECT_EQ(result.virtualMs, expected.virtualMs);
    EXPECT_GT(waits, expected.plays);
    // Nothing ran on the services' own clock.
    EXPECT_EQ(game.io.clock.NowMs(), 0);
}

}  // namespace

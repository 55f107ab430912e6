// Whole games played one after another in one process, each in a fresh program as a player restarts
// the game for a new one, leave nothing allocated behind: a cache that kept something of every game
// (of its program folder, its teams, its files or its texts) would grow the heap from game to game.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "support/WholeGame.h"

#if defined(__SANITIZE_ADDRESS__)
#define KLV_ALLOCATOR_COUNTS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KLV_ALLOCATOR_COUNTS 1
#endif
#endif

#if defined(KLV_ALLOCATOR_COUNTS)
// The address sanitizer's allocator knows every byte still allocated, SQLite's included.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using testing_support::HeadlessProgram;
using testing_support::kSampleTeams;
using testing_support::PlayWholeGame;
using testing_support::WholeGameResult;
using testing_support::WholeGameSettings;

std::size_t BytesInUse() {
#if defined(KLV_ALLOCATOR_COUNTS)
    return __sanitizer_get_current_allocated_bytes();
#else
    return 0;
#endif
}

// The same game each time, in a program folder of its own: saved, its replay log written, and
// looked up in the data and reports window, whose lists hold every stored game.
TEST(LeftBehind, AGameLeavesNothingAllocatedForTheNext) {
#if !defined(KLV_ALLOCATOR_COUNTS)
    GTEST_SKIP() << "only the address sanitizer's allocator counts the bytes in use";
#endif
    constexpr int kGames = 3;
    std::vector<std::size_t> inUse;
    inUse.reserve(kGames);  // allocated before the first count
    for (int game = 0; game < kGames; ++game) {
        {
            WholeGameSettings settings;
            settings.visitor = kSampleTeams[1];
            settings.home = kSampleTeams[5];
            settings.seed = 4406;
            settings.animations = false;
            settings.save = true;
            settings.reports = true;
            settings.recordReplay = true;
            HeadlessProgram program;
            const WholeGameResult result = PlayWholeGame(program, settings);
            ASSERT_TRUE(result.gameOver) << result.stall;
            ASSERT_FALSE(result.gameId.empty()) << result.notSaved;
            ASSERT_EQ(result.fault, "");
        }
        inUse.push_back(BytesInUse());
    }
    // The first game may set up what the process keeps for good (the time zone, the streams'
    // locale); from then on every game ends where the one before it ended.
    EXPECT_EQ(inUse[2], inUse[1]) << "after the first game " << inUse[0] << " bytes";
}

}  // namespace

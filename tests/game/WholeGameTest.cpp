// Whole games played as a player plays them, checked after every play.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "support/WholeGame.h"

namespace {

using testing_support::HeadlessProgram;
using testing_support::PlayWholeGame;
using testing_support::WholeGameSettings;

TEST(WholeGameSmoke, OneGame) {
    HeadlessProgram game;
    WholeGameSettings settings;
    settings.visitor = "Bramblewick Foxes";
    settings.home = "Quillan Herons";
    settings.animations = std::getenv("KLV_ANIM") != nullptr;
    const auto t0 = std::chrono::steady_clock::now();
    const auto r = PlayWholeGame(game, settings);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("over=%d plays=%d virtual=%.0fs stall=%s fault=%s wall=%.2fs\n", r.gameOver, r.plays,
                r.virtualMs / 1000, r.stall.c_str(), r.fault.c_str(), s);
    for (const auto& e : r.errors) std::printf("error: %s\n", e.c_str());
    EXPECT_TRUE(r.gameOver);
}

}  // namespace

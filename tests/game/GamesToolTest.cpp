// The command-line program that plays many games in a row, run as a developer runs it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "platform/db/Database.h"
#include "support/TempFolder.h"

namespace {

TEST(GamesTool, ThreeGamesAreSavedEachUnderItsOwnGameID) {
    testing_support::TempFolder folder;
    const std::string command = std::string("'") + KLV_GAMES_TOOL +
                                "' --games 3 --seed 7 --animations off --folder '" + folder.Path().string() +
                                "' > '" + (folder / "out.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::string output;
    if (FILE* file = std::fopen((folder / "out.txt").c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) output.append(buffer, n);
        std::fclose(file);
    }
    ASSERT_EQ(status, 0) << output;

    db::Database database = db::Database::Open((folder / "KLVBB.db").string(), db::Database::Mode::ReadOnly);
    const db::Result ids = database.Query("SELECT DISTINCT GameID FROM BoxScores");
    std::set<std::string> distinct;
    for (std::size_t r = 0; r < ids.rows.size(); ++r) {
        distinct.insert(ids.Text(r, 0));
        EXPECT_TRUE(std::filesystem::exists(folder / "gamedata" / (ids.Text(r, 0) + ".html")))
            << ids.Text(r, 0);
    }
    EXPECT_EQ(distinct.size(), 3u) << output;
    EXPECT_NE(output.find("league: 3 games played, 0 failed"), std::string::npos) << output;
}

}  // namespace

// Plays many whole games headless, each in a fresh program as a player restarts the game for a new
// one, between the sample teams in turn, and saves each through "SAVE to DB":
//
//   kelvane-games --games N --seed S --folder DIR [--animations on|off]
//
// DIR is the program folder; an empty or missing one is filled with the sample program folder
// first. Each game's box score (gamedata/<GameID>.html) and replay log (gamedata/<visitor>_vs_<home>
// file of its pairing) are kept there. Prints one line per game and the league totals, and exits
// non-zero when a game stalls or fails.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/ProgramFolder.h"
#include "platform/basic/Conversions.h"
#include "platform/db/Database.h"
#include "playbyplay/ReplayFile.h"
#include "shell/Main.h"
#include "support/HeadlessProgram.h"
#include "support/WholeGame.h"

namespace {

namespace fs = std::filesystem;
using testing_support::HeadlessProgram;
using testing_support::kSampleTeams;

struct Options {
    int games = 0;
    std::uint64_t seed = 1;
    fs::path folder;
    bool animations = true;
};

int Usage(const std::string& why) {
    std::cerr << "kelvane-games: " << why << "\n"
              << "usage: kelvane-games --games N --seed S --folder DIR [--animations on|off]\n";
    return 2;
}

bool ParseNumber(const std::string& text, unsigned long long& value) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    errno = 0;
    value = std::strtoull(text.c_str(), nullptr, 10);
    return errno == 0;
}

// A GameID is the local time of its save, yymmddhhmmss.
std::time_t GameIdTime(const std::string& id) {
    if (id.size() != 12 || id.find_first_not_of("0123456789") != std::string::npos) return 0;
    const auto part = [&](std::size_t at) { return std::stoi(id.substr(at, 2)); };
    std::tm t{};
    t.tm_year = 100 + part(0);
    t.tm_mon = part(2) - 1;
    t.tm_mday = part(4);
    t.tm_hour = part(6);
    t.tm_min = part(8);
    t.tm_sec = part(10);
    t.tm_isdst = -1;
    return std::mktime(&t);
}

// Games saved by an earlier run into the same folder may lie ahead of the wall clock (the virtual
// clock runs far faster): the first game starts after the latest of them, so no GameID repeats.
std::time_t FirstGameStart(const fs::path& database) {
    std::time_t start = std::time(nullptr);
    db::Database db = db::Database::Open(database.string(), db::Database::Mode::ReadOnly);
    const db::Result latest = db.Query("SELECT MAX(GameID) FROM BoxScores");
    if (!latest.rows.empty() && !latest.IsNull(0, 0)) {
        const std::time_t saved = GameIdTime(latest.Text(0, 0));
        if (saved >= start) start = saved + 60;
    }
    return start;
}

struct Totals {
    int games = 0;
    long runs = 0;
    long innings = 0;
    long plateAppearances = 0;
    double cpuSeconds = 0;
    std::map<std::string, std::pair<int, int>> record;  // team: wins, losses
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage("missing value after " + arg);
        const std::string value = argv[++i];
        unsigned long long number = 0;
        if (arg == "--games") {
            if (!ParseNumber(value, number) || number < 1 || number > 1000000)
                return Usage("bad --games " + value);
            options.games = static_cast<int>(number);
        } else if (arg == "--seed") {
            if (!ParseNumber(value, number)) return Usage("bad --seed " + value);
            options.seed = number;
        } else if (arg == "--folder") {
            options.folder = value;
        } else if (arg == "--animations") {
            if (value != "on" && value != "off") return Usage("--animations is on or off");
            options.animations = value == "on";
        } else {
            return Usage("unknown option " + arg);
        }
    }
    if (options.games < 1) return Usage("--games is required");
    if (options.folder.empty()) return Usage("--folder is required");

    try {
        fs::create_directories(options.folder);
        options.folder = fs::canonical(options.folder);
        if (!fs::exists(options.folder / platform::kGameDatabase)) {
            testing_support::CopySampleProgramFolder(options.folder);
        }
        fs::create_directories(options.folder / "gamedata");
    } catch (const std::exception& e) {
        std::cerr << "kelvane-games: cannot prepare " << options.folder << ": " << e.what() << "\n";
        return 2;
    }

    Totals totals;
    std::set<std::string> gameIds;
    std::time_t wallStart = 0;
    try {
        wallStart = FirstGameStart(options.folder / platform::kGameDatabase);
    } catch (const std::exception& e) {
        std::cerr << "kelvane-games: cannot read the game database: " << e.what() << "\n";
        return 2;
    }
    int failures = 0;
    const std::size_t teams = kSampleTeams.size();
    for (int g = 0; g < options.games; ++g) {
        testing_support::WholeGameSettings settings;
        settings.visitor = kSampleTeams[(2 * static_cast<std::size_t>(g)) % teams];
        settings.home = kSampleTeams[(2 * static_cast<std::size_t>(g) + 1) % teams];
        settings.seed = options.seed + static_cast<std::uint64_t>(g);
        settings.animations = options.animations;
        settings.save = true;
        settings.recordReplay = true;

        std::string visitorRuns, homeRuns, innings, failure;
        testing_support::WholeGameResult result;
        const std::clock_t cpuStart = std::clock();
        try {
            HeadlessProgram game(options.folder, wallStart);
            result = testing_support::PlayWholeGame(game, settings);
            const shell::Main& m = game.program->forms.Get<shell::Main>();
            visitorRuns = m.lbl_VisitorScore.Caption.get();
            homeRuns = m.lbl_HomeScore.Caption.get();
            innings = m.tb_INN.Text.get();
        } catch (const std::exception& e) {
            failure = std::string("exception: ") + e.what();
        }
        totals.cpuSeconds += static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        // The next game is started by a player after this one: its clock goes on from here.
        wallStart += static_cast<std::time_t>(std::ceil(result.virtualMs / 1000)) + 60;

        if (failure.empty() && !result.stall.empty()) failure = "stalled: " + result.stall;
        if (failure.empty() && !result.gameOver) failure = "did not reach GAME OVER";
        if (failure.empty() && !result.errors.empty()) failure = "error box: " + result.errors.front();
        if (failure.empty() && result.gameId.empty()) failure = "not saved";
        if (failure.empty() && !gameIds.insert(result.gameId).second)
            failure = "GameID " + result.gameId + " saved twice";
        const fs::path gamedata = options.folder / "gamedata";
        if (failure.empty() && !fs::exists(gamedata / (result.gameId + ".html")))
            failure = "no HTML box score";
        if (failure.empty() &&
            !fs::exists(playbyplay::ReplayFile::PathFor(gamedata, settings.visitor, settings.home)))
            failure = "no replay log";

        std::cout << "game " << g + 1 << ": " << settings.visitor << " " << visitorRuns << " at "
                  << settings.home << " " << homeRuns << ", " << innings << " innings, " << result.plays
                  << " plate appearances";
        if (!result.gameId.empty()) std::cout << ", GameID " << result.gameId;
        if (!failure.empty()) std::cout << ": FAILED, " << failure;
        std::cout << std::endl;
        if (!failure.empty()) {
            ++failures;
            continue;
        }
        const double v = basic::Val(visitorRuns), h = basic::Val(homeRuns);
        ++totals.games;
        totals.runs += std::lround(v + h);
        totals.innings += std::lround(basic::Val(innings));
        totals.plateAppearances += result.plays;
        auto& visitor = totals.record[settings.visitor];
        auto& home = totals.record[settings.home];
        if (v > h) {
            ++visitor.first;
            ++home.second;
        } else if (h > v) {
            ++home.first;
            ++visitor.second;
        }
    }

    std::cout << "league: " << totals.games << " games played, " << failures << " failed; " << totals.runs
              << " runs, " << totals.innings << " innings, " << totals.plateAppearances
              << " plate appearances";
    if (totals.games > 0)
        std::cout << "; per game " << static_cast<double>(totals.runs) / totals.games << " runs, "
                  << static_cast<double>(totals.plateAppearances) / totals.games << " plate appearances, "
                  << totals.cpuSeconds / (totals.games + failures) << " s CPU";
    std::cout << "\n";
    for (const auto& [team, record] : totals.record)
        std::cout << "  " << team << " " << record.first << "-" << record.second << "\n";
    return failures == 0 ? 0 : 1;
}

// Plays many whole games headless, each in a fresh program as a player restarts the game for a new
// one, between the teams of the folder's game database in turn, and saves each through "SAVE to DB":
//
//   kelvane-games --games N --seed S --folder DIR [--animations on|off] [--clock virtual|real]
//                 [--hovers on|off] [--reports] [--save-load on|off] [--built] [--managed]
//                 [--changes N] [--start YYMMDDhhmmss]
//
// DIR is the program folder; an empty or missing one is filled with the sample program folder
// first. Each game's box score (gamedata/<GameID>.html) and replay log (gamedata/<visitor>_at_<home>
// file of its pairing) are kept there; each play's outs are held against the outs its replay rows
// show made, each move code of a man on base against the bases held (no man named twice), and each
// game's replay rows against its line score.
// Prints one line per game with the process's resident memory after it, and the league totals, and
// exits non-zero when a game stalls or fails.
//
// The schedule: with n teams in the order New Game lists them, game g (from 0) has team g mod n
// visit the team k places after it, k = 1 + (g div n) mod (n - 1), so every n (n - 1) games each
// team visits every other once, and the game's seed is S + g.
//
// "--hovers on" has the pointer go over every player on the field and a row of the batting list
// when each plate appearance starts and after each play, each pop-up card checked against the
// player under it, and changes the fielding side's pitcher once in mid-game through a right click
// on him.
//
// "--changes N" has the player make a change in the rosters window after every N plays, as he makes
// one between two plays: a right click on the fielding side's pitcher, one change by drags, "X". The
// kinds come in turn: a pitching change for the fielding side (the first pitcher left on its staff),
// a pinch hitter, or a pinch runner for the man furthest on, for the batting side, and two fielders
// trading places. On autoplay he stops the game with "[ STOP ]" for his change, looks at the screen
// first, and starts the next play with "Next Up..." after it. A change the window does not open for
// (while a half inning closes) comes after the next play; a side that has used its whole staff gets
// no pitching change, as the window offers none. With "--save-load on" both copies of a game make
// the same changes after the save. Each line says how many changes of each kind were made, and how
// often a staff was found used up.
//
// "--start" sets the calendar the first game starts on (its GameID's form), so that two runs save
// the same rows under the same GameIDs and their files can be compared byte for byte.
//
// On the virtual clock a game takes only the CPU it needs. "--clock real" plays each game on the
// desktop's own clock instead, in real time: first the same game on the virtual clock in a throwaway
// copy of the folder, which counts the 15.625 ms ticks it waits, then on the real clock in DIR, and
// prints its wall time against those ticks, and whether both were the same game.
//
// "--managed" has the player manage every game himself, continuous autoplay off: seeded calls by
// key and by button before each pitch (refused ones among them) and now and then during the play,
// the die and the numbers rolled by click or Enter, every decision dialog answered by a seeded
// choice (GO or EXIT, EXIT mid-roll too), and "Switch-Hitter alert ON" in every third game (g mod 3
// = 1). Each game's line adds its calls and dialogs, and the league line the dialogs by name.
//
// "--reports" opens the data and reports window ("Stats/Rpts") over the folder before the first game
// and after the last, prints each tab's row count and the league totals it shows, and fails when
// they differ from what the games' own lines add up to (over what the folder held before) or when
// an error box shows. With it, --games may be 0: the window's figures alone.
//
// "--save-load on" saves each game mid-game with Save Game (at its first plate appearance, with
// runners on, with the home team at bat or in extra innings, in turn, later in the game from game
// to game), loads it into a fresh program and plays both on from the card die alike: the line
// tells where, and a game whose loaded copy ends otherwise fails. The loaded copy records its replay
// rows on in the pairing's file and is held to the same checks: each play's outs, the replay log,
// its saved line scores and HTML box score. With "--managed" the player saves at the card die once
// he has made his calls, so a call he made stands in the saved game.
//
// "--built" plays built teams instead of the sample teams: before each game the team builder makes
// and saves a season's team of the folder's statistics database (the seasons taken in turn from
// the seed on) and a random team, "Random Nine <seed + game>", with the data and reports window's
// controls; the season's team visits the random one. Their nines get the positions they lack and a
// designated hitter by drags in the rosters window, and the line says which places. A team saved by
// an earlier game or run under the same name plays as it was saved.
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "desktop/QtScheduler.h"
#include "platform/ErrorReport.h"
#include "platform/ProgramFolder.h"
#include "platform/basic/Conversions.h"
#include "platform/db/Database.h"
#include "playbyplay/ReplayFile.h"
#include "reports/Form1.h"
#include "reports/Tables.h"
#include "shell/Main.h"
#include "support/HeadlessProgram.h"
#include "support/TempFolder.h"
#include "support/WholeGame.h"
#include "teams/TeamStoreQueries.h"

namespace {

namespace fs = std::filesystem;
using testing_support::HeadlessProgram;
using testing_support::WholeGameSettings;

struct Options {
    int games = 0;
    std::uint64_t seed = 1;
    fs::path folder;
    bool animations = true;
    bool realClock = false;
    bool reports = false;
    bool saveLoad = false;
    bool built = false;
    bool hovers = false;
    std::time_t start = 0;  // 0: now
    bool managed = false;
    int changesEvery = 0;  // 0: no changes between the plays
};

// The play after which "--hovers on" brings in a reliever: the middle innings.
constexpr int kReliefAfterPlay = 40;

constexpr const char* kUsage =
    "usage: kelvane-games --games N --seed S --folder DIR [--animations on|off] [--clock virtual|real]\n"
    "                     [--hovers on|off] [--reports] [--save-load on|off] [--built]\n"
    "                     [--managed] [--changes N] [--start YYMMDDhhmmss]\n";

constexpr const char* kHelp =
    "Plays N whole games headless, each in a fresh program, between the teams of DIR's game database\n"
    "in turn (every team visits every other once in n (n - 1) games), and saves each with \"SAVE to\n"
    "DB\". An empty or missing DIR is filled with the sample program folder first. Game g (from 0)\n"
    "is played on seed S + g.\n"
    "\n"
    "  --games N              how many games, 1 to 1000000\n"
    "  --seed S               the first game's seed\n"
    "  --folder DIR           the program folder\n"
    "  --animations on|off    the ball and pitch animations (default on)\n"
    "  --clock virtual|real   as fast as the CPU allows (default), or in real time on the desktop's\n"
    "                         clock after the same game on the virtual one\n"
    "  --hovers on|off        the pointer over every player after each play, each pop-up card\n"
    "                         checked, and a pitcher relieved in mid-game (default off)\n"
    "  --reports              the data and reports window's figures before the first game and after\n"
    "                         the last, checked against the games' own lines (--games 0: only print)\n"
    "  --save-load on|off     each game saved mid-game with Save Game, loaded into a fresh program,\n"
    "                         and both played on alike to the same end (default off)\n"
    "  --built                built teams instead: before each game the team builder makes and saves a\n"
    "                         season's team and a random one, and the season's team visits it\n"
    "  --managed              autoplay off: the player calls plays by key and button, rolls by click\n"
    "                         or Enter, and answers every decision dialog by a seeded choice;\n"
    "                         \"Switch-Hitter alert ON\" in every third game\n"
    "  --changes N            after every N plays a change in the rosters window, in turn: a pitching\n"
    "                         change, a pinch hitter or runner, two fielders trading places (right\n"
    "                         click on the pitcher, drags, \"X\"); the line counts them by kind\n"
    "  --start YYMMDDhhmmss   the first game on a fixed calendar, so two runs save the same rows under\n"
    "                         the same GameIDs (default: now)\n"
    "\n"
    "Prints one line per game and the league totals. Exits with 0 when every game ended and was saved,\n"
    "1 when one stalled or failed (its line says why, with the message a player would have read), and\n"
    "2 on bad arguments.\n";

int Usage(const std::string& why) {
    std::cerr << "kelvane-games: " << why << "\n" << kUsage;
    return 2;
}

// A message's text on one line.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    std::string line;
    for (const char c : text) {
        if (c == ' ' && !line.empty() && line.back() == ' ') continue;
        line += c;
    }
    return line;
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
std::time_t FirstGameStart(const fs::path& database, std::time_t start) {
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
    // On the real clock: the games' wall time, the time their ticks make, and how many turned out
    // other games than on the virtual clock.
    double wallMs = 0;
    double tickedMs = 0;
    int otherGames = 0;
    // Games saved and loaded mid-game, and those of them saved with a play call standing.
    int roundTrips = 0;
    int callsSaved = 0;
    // Managed games: the calls made and the decision dialogs answered, by name.
    long calls = 0;
    std::map<std::string, long> dialogs;
    // Changes between the plays: those made, by kind, and the games in which a side's staff was
    // found used up.
    std::map<std::string, long> changes;
    int staffUsedUp = 0;
};

// The changes a game made, by kind, as the line tells them: "3 pitching changes, 1 pinch hitter".
std::string Changes(const std::map<std::string, long>& made) {
    static const char* const kKinds[][2] = {{"pitching change", "pitching changes"},
                                            {"pinch hitter", "pinch hitters"},
                                            {"pinch runner", "pinch runners"},
                                            {"fielders moved", "fielders moved"}};
    std::string text;
    for (const auto& kind : kKinds) {
        const auto found = made.find(kind[0]);
        const long count = found == made.end() ? 0 : found->second;
        text += (text.empty() ? "" : ", ") + std::to_string(count) + " " + kind[count == 1 ? 0 : 1];
    }
    return text;
}

// The teams of the game database, as New Game lists them.
std::vector<std::string> Teams(const fs::path& database) {
    db::Database db = db::Database::Open(database.string(), db::Database::Mode::ReadOnly);
    return teams::QueryTeamList(db);
}

// Game g's visitor and home team among `teams` (at least two).
std::pair<std::string, std::string> Pairing(const std::vector<std::string>& teams, int g) {
    const std::size_t n = teams.size(), game = static_cast<std::size_t>(g);
    const std::size_t visitor = game % n;
    const std::size_t home = (visitor + 1 + (game / n) % (n - 1)) % n;
    return {teams[visitor], teams[home]};
}

// What a game ended as, as the line and the totals tell it.
struct Played {
    testing_support::WholeGameResult result;
    std::string visitorRuns, homeRuns, innings;
    // An exception out of the game, or out of a real clock's tick.
    std::string failure;

    bool SameGameAs(const Played& other) const {
        return visitorRuns == other.visitorRuns && homeRuns == other.homeRuns && innings == other.innings &&
               result.plays == other.result.plays;
    }
};

// Plays one game in `folder`, on the virtual clock or, when `realClock`, on the desktop's.
Played Play(const fs::path& folder, std::time_t wallStart, const WholeGameSettings& settings,
            bool realClock) {
    Played played;
    try {
        // Both outlive the program: the clock holds its timers, and its ticks' errors land here.
        std::string tickError;
        std::unique_ptr<desktop::QtScheduler> scheduler;
        if (realClock) {
            scheduler = std::make_unique<desktop::QtScheduler>();
            scheduler->SetErrorHandler([&tickError](const std::exception& error) {
                if (tickError.empty()) tickError = error.what();
            });
        }
        HeadlessProgram game(folder, wallStart, scheduler.get());
        if (realClock)
            game.io.waitForEvents = [] { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); };
        played.result = testing_support::PlayWholeGame(game, settings);
        const shell::Main& m = game.program->forms.Get<shell::Main>();
        played.visitorRuns = m.lbl_VisitorScore.Caption.get();
        played.homeRuns = m.lbl_HomeScore.Caption.get();
        played.innings = m.tb_INN.Text.get();
        if (!tickError.empty()) played.failure = "exception out of a timer tick: " + tickError;
    } catch (const std::exception& e) {
        played.failure = std::string("exception: ") + e.what();
    }
    return played;
}

// The process's resident memory now, in MB; 0 where it cannot be read.
double ResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024;
    }
    return 0;
}

// The seasons of the folder's statistics database, each its year and team id, in order.
std::vector<std::pair<std::string, std::string>> Seasons(const fs::path& folder) {
    db::Database statistics =
        db::Database::Open((folder / reports::kStatisticsDatabase).string(), db::Database::Mode::ReadOnly);
    const db::Result seasons =
        statistics.Query("SELECT DISTINCT yearID, teamID FROM Batting ORDER BY yearID, teamID");
    std::vector<std::pair<std::string, std::string>> list;
    for (std::size_t r = 0; r < seasons.rows.size(); ++r)
        list.emplace_back(seasons.Text(r, 0), seasons.Text(r, 1));
    return list;
}

// What the data and reports window shows over a folder's game database.
struct ReportFigures {
    int lineRows = 0, battingRows = 0, pitchingRows = 0, battingTotalsRows = 0, pitchingTotalsRows = 0;
    int standingsRows = 0, matchupRows = 0;
    double runs = 0;                           // the line scores' R
    double atBats = 0, totalAtBats = 0;        // AB of the per-game rows, TAB of the aggregate
    double runsCharged = 0, totalCharged = 0;  // Runs of the pitchers' rows, R of the aggregate
    double matchupGames = 0;
    std::map<std::string, std::pair<int, int>> record;  // team: W, L
    std::vector<std::string> errors;                    // the error boxes shown

    int Games() const { return lineRows / 2; }
};

double ColumnSum(const forms::FlexGrid& grid, int col) {
    double sum = 0;
    for (int r = 1; r < grid.Rows && col < grid.Cols; ++r) sum += basic::Val(grid.TextMatrix(r, col));
    return sum;
}

// Starts the game in `folder` and opens "Stats/Rpts" as a player would.
ReportFigures ReadReports(const fs::path& folder) {
    HeadlessProgram game(folder, std::time(nullptr));
    Program& program = *game.program;
    program.Start();
    {
        forms::FormRegistry::DispatchScope scope(&program.forms);
        program.forms.Get<shell::Main>().mnuStats.DeliverClick();
    }
    const reports::Form1& f = program.forms.Get<reports::Form1>();
    ReportFigures figures;
    figures.lineRows = f.MSHFlexGrid1.Rows - 1;
    figures.battingRows = f.MSHFlexGrid2.Rows - 1;
    figures.pitchingRows = f.MSHFlexGrid3.Rows - 1;
    figures.battingTotalsRows = f.MSHFlexGrid4.Rows - 1;
    figures.pitchingTotalsRows = f.MSHFlexGrid5.Rows - 1;
    figures.standingsRows = f.MSHFlexGrid9.Rows - 1;
    figures.matchupRows = f.MSHFlexGrid10.Rows - 1;
    figures.runs = ColumnSum(f.MSHFlexGrid1, reports::kLineErrorsCol - 2);
    figures.atBats = ColumnSum(f.MSHFlexGrid2, 10);
    figures.totalAtBats = ColumnSum(f.MSHFlexGrid4, reports::kAggTabCol);
    figures.runsCharged = ColumnSum(f.MSHFlexGrid3, 6);
    figures.totalCharged = ColumnSum(f.MSHFlexGrid5, reports::kPitchRunsCol);
    figures.matchupGames = ColumnSum(f.MSHFlexGrid10, 2);
    for (int r = 1; r < f.MSHFlexGrid9.Rows && f.MSHFlexGrid9.Cols > reports::kStandingsLossesCol; ++r) {
        figures.record[f.MSHFlexGrid9.TextMatrix(r, 1)] = {
            static_cast<int>(basic::Val(f.MSHFlexGrid9.TextMatrix(r, reports::kStandingsWinsCol))),
            static_cast<int>(basic::Val(f.MSHFlexGrid9.TextMatrix(r, reports::kStandingsLossesCol)))};
    }
    for (const platform::DialogCall& call : game.io.dialogs.Messages()) {
        if (call.title == platform::kErrorReportTitle) figures.errors.push_back(call.text);
    }
    return figures;
}

void PrintReports(const ReportFigures& r) {
    std::cout << std::fixed << std::setprecision(0) << "reports: LineScores " << r.lineRows << " rows ("
              << r.Games() << " games, " << r.runs << " runs), Batting/game " << r.battingRows << " rows ("
              << r.atBats << " AB), Pitching/game " << r.pitchingRows << " rows (" << r.runsCharged
              << " runs), Batting aggregate " << r.battingTotalsRows << " rows (" << r.totalAtBats
              << " TAB), Pitching aggregate " << r.pitchingTotalsRows << " rows (" << r.totalCharged
              << " R), Win/Loss " << r.standingsRows << " teams, " << r.matchupRows << " matchups ("
              << r.matchupGames << " games)\n"
              << std::defaultfloat << std::setprecision(6);
    for (const auto& [team, wl] : r.record)
        std::cout << "  standings: " << team << " " << wl.first << "-" << wl.second << "\n";
}

// Why the window's figures after the run are not those before it plus the run's own games; "" when
// they agree.
std::string CheckReports(const ReportFigures& before, const ReportFigures& after, const Totals& run) {
    std::ostringstream why;
    for (const std::string& error : after.errors) why << "error box: " << error << "; ";
    if (after.Games() != before.Games() + run.games)
        why << after.Games() << " games listed, " << before.Games() << " + " << run.games << " played; ";
    if (after.runs != before.runs + static_cast<double>(run.runs))
        why << after.runs << " runs listed, " << before.runs << " + " << run.runs << " scored; ";
    if (after.matchupGames != after.Games()) why << after.matchupGames << " games in the matchups; ";
    if (after.atBats != after.totalAtBats) why << "the batting aggregate's TAB is not the rows' AB; ";
    if (after.runsCharged != after.totalCharged) why << "the pitching aggregate's R is not the rows' Runs; ";
    std::map<std::string, std::pair<int, int>> expected = before.record;
    for (const auto& [team, wl] : run.record) {
        expected[team].first += wl.first;
        expected[team].second += wl.second;
    }
    for (const auto& [team, wl] : expected) {
        const auto shown = after.record.find(team);
        const std::pair<int, int> got =
            shown == after.record.end() ? std::pair<int, int>{0, 0} : shown->second;
        if (got != wl)
            why << team << " listed " << got.first << "-" << got.second << ", played to " << wl.first << "-"
                << wl.second << "; ";
    }
    return why.str();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--reports") {
            options.reports = true;
            continue;
        }
        if (arg == "--built") {
            options.built = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage << "\n" << kHelp;
            return 0;
        }
        if (arg == "--managed") {
            options.managed = true;
            continue;
        }
        if (i + 1 >= argc) return Usage("missing value after " + arg);
        const std::string value = argv[++i];
        unsigned long long number = 0;
        if (arg == "--games") {
            if (!ParseNumber(value, number) || number > 1000000) return Usage("bad --games " + value);
            options.games = static_cast<int>(number);
        } else if (arg == "--seed") {
            if (!ParseNumber(value, number)) return Usage("bad --seed " + value);
            options.seed = number;
        } else if (arg == "--folder") {
            options.folder = value;
        } else if (arg == "--animations") {
            if (value != "on" && value != "off") return Usage("--animations is on or off");
            options.animations = value == "on";
        } else if (arg == "--clock") {
            if (value != "virtual" && value != "real") return Usage("--clock is virtual or real");
            options.realClock = value == "real";
        } else if (arg == "--changes") {
            if (!ParseNumber(value, number) || number < 1 || number > 1000)
                return Usage("bad --changes " + value);
            options.changesEvery = static_cast<int>(number);
        } else if (arg == "--hovers") {
            if (value != "on" && value != "off") return Usage("--hovers is on or off");
            options.hovers = value == "on";
        } else if (arg == "--save-load") {
            if (value != "on" && value != "off") return Usage("--save-load is on or off");
            options.saveLoad = value == "on";
        } else if (arg == "--start") {
            options.start = GameIdTime(value);
            if (options.start <= 0) return Usage("bad --start " + value);
        } else {
            return Usage("unknown option " + arg);
        }
    }
    if (options.games < 1 && !options.reports) return Usage("--games is required");
    if (options.folder.empty()) return Usage("--folder is required");
    if (options.saveLoad && options.realClock) return Usage("--save-load plays on the virtual clock only");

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

    // The real clock's timers need an event loop; no display. The heartbeat wakes the loop now and
    // then even with no timer running, so that a game stalled for good is still noticed.
    std::unique_ptr<QCoreApplication> application;
    std::unique_ptr<QTimer> heartbeat;
    if (options.realClock) {
        static int qtArgc = 1;
        static char name[] = "kelvane-games";
        static char* qtArgv[] = {name, nullptr};
        application = std::make_unique<QCoreApplication>(qtArgc, qtArgv);
        heartbeat = std::make_unique<QTimer>();
        heartbeat->start(1000);
    }

    Totals totals;
    std::time_t wallStart = 0;
    std::vector<std::string> teams;
    try {
        wallStart = FirstGameStart(options.folder / platform::kGameDatabase,
                                   options.start > 0 ? options.start : std::time(nullptr));
        teams = Teams(options.folder / platform::kGameDatabase);
    } catch (const std::exception& e) {
        std::cerr << "kelvane-games: cannot read the game database: " << e.what() << "\n";
        return 2;
    }
    // The window's figures before the run: the games the folder already holds.
    ReportFigures before;
    if (options.reports) {
        try {
            before = ReadReports(options.folder);
        } catch (const std::exception& e) {
            std::cerr << "kelvane-games: the data and reports window failed: " << e.what() << "\n";
            return 1;
        }
    }
    std::vector<std::pair<std::string, std::string>> seasons;
    if (options.built) {
        try {
            seasons = Seasons(options.folder);
        } catch (const std::exception& e) {
            std::cerr << "kelvane-games: cannot read the statistics database: " << e.what() << "\n";
            return 2;
        }
        if (seasons.empty()) {
            std::cerr << "kelvane-games: the statistics database holds no season\n";
            return 2;
        }
    }
    if (teams.size() < 2) {
        std::cerr << "kelvane-games: the game database holds " << teams.size()
                  << " team(s); a game needs two\n";
        return 2;
    }
    int failures = 0;
    for (int g = 0; g < options.games; ++g) {
        WholeGameSettings settings;
        std::tie(settings.visitor, settings.home) = Pairing(teams, g);
        settings.seed = options.seed + static_cast<std::uint64_t>(g);
        if (options.built) {
            const auto& [year, teamId] = seasons[settings.seed % seasons.size()];
            settings.build =
                WholeGameSettings::BuiltTeams{year, teamId, "Random Nine " + std::to_string(settings.seed)};
            settings.visitor = year + teamId;
            settings.home = settings.build->randomName;
        }
        settings.animations = options.animations;
        settings.save = true;
        settings.recordReplay = true;
        settings.managed = options.managed;
        settings.switchHitterAlert = options.managed && g % 3 == 1;
        if (options.hovers) {
            settings.hovers = true;
            settings.reliefAfterPlay = kReliefAfterPlay;
        }
        settings.changesEvery = options.changesEvery;
        if (options.saveLoad) {
            using Point = WholeGameSettings::SavePoint;
            static constexpr Point kPoints[] = {Point::FirstPlateAppearance, Point::RunnersOn,
                                                Point::HomeAtBat, Point::ExtraInnings};
            settings.saveAt = kPoints[g % 4];
            if (settings.saveAt == Point::RunnersOn || settings.saveAt == Point::HomeAtBat)
                settings.saveSkips = (g / 4) % 24;
        }

        Played ticked;
        if (options.realClock) {
            WholeGameSettings trial = settings;
            trial.save = false;
            try {
                testing_support::TempFolder scratch;
                // A throwaway folder that plays as the real one does.
                testing_support::LinkProgramFolder(options.folder, scratch.Path(),
                                                   options.folder / platform::kGameDatabase);
                ticked = Play(scratch.Path(), wallStart, trial, false);
            } catch (const std::exception& e) {
                ticked.failure = std::string("exception: ") + e.what();
            }
        }

        const std::clock_t cpuStart = std::clock();
        Played played = Play(options.folder, wallStart, settings, options.realClock);
        totals.cpuSeconds += static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        const testing_support::WholeGameResult& result = played.result;
        // The next game is started by a player after this one: its clock goes on from here.
        wallStart += static_cast<std::time_t>(std::ceil(result.virtualMs / 1000)) + 60;

        std::string failure = played.failure;
        // A game stalled on an error box says which.
        if (failure.empty() && !result.stall.empty())
            failure =
                "stalled: " + result.stall +
                (result.errors.empty() ? std::string() : ", error box: " + OneLine(result.errors.back()));
        if (failure.empty() && !result.gameOver) failure = "did not reach GAME OVER";
        if (failure.empty() && !result.errors.empty()) failure = "error box: " + result.errors.front();
        if (failure.empty() && !result.replayFault.empty()) failure = "replay log: " + result.replayFault;
        if (failure.empty() && !result.fault.empty()) failure = result.fault;
        if (failure.empty() && result.gameId.empty())
            failure = "not saved: " + (result.notSaved.empty() ? std::string("no message was shown")
                                                               : OneLine(result.notSaved));
        if (failure.empty() && !result.storedFault.empty()) failure = result.storedFault;
        const fs::path gamedata = options.folder / "gamedata";
        if (failure.empty() &&
            !fs::exists(playbyplay::ReplayFile::PathFor(gamedata, settings.visitor, settings.home)))
            failure = "no replay log";
        if (failure.empty() && !result.roundTripDifference.empty())
            failure = "the loaded game differs: " + result.roundTripDifference;
        if (result.roundTrip) ++totals.roundTrips;
        if (result.roundTrip && result.savedCall != "0") ++totals.callsSaved;
        if (failure.empty() && options.realClock) {
            if (!ticked.failure.empty()) failure = "on the virtual clock: " + ticked.failure;
            if (failure.empty() && !ticked.result.stall.empty())
                failure = "stalled on the virtual clock: " + ticked.result.stall;
        }

        std::cout << "game " << g + 1 << ": " << settings.visitor << " " << played.visitorRuns << " at "
                  << settings.home << " " << played.homeRuns << ", " << played.innings << " innings, "
                  << result.plays << " plate appearances";
        if (!result.gameId.empty()) std::cout << ", GameID " << result.gameId;
        if (options.managed) {
            int dialogs = 0;
            for (const auto& [name, count] : result.dialogs) {
                dialogs += count;
                totals.dialogs[name] += count;
            }
            totals.calls += result.calls + result.callsDuringPlay;
            std::cout << ", " << result.calls << " + " << result.callsDuringPlay << " calls, " << dialogs
                      << " dialogs";
        }
        if (options.saveLoad) {
            if (result.roundTrip)
                std::cout << ", saved after play " << result.playsBeforeSave
                          << (result.savedCall != "0" ? " with call " + result.savedCall + " standing" : "")
                          << " and loaded" << (result.roundTripDifference.empty() ? ": the same game" : "");
            else
                std::cout << ", no save point";
        }
        if (options.built) {
            std::cout << ", filled";
            for (const std::string& place : result.filled) std::cout << " " << place;
        }
        if (options.changesEvery > 0) {
            std::map<std::string, long> made;
            for (const auto& [kind, count] : result.changes) {
                made[kind] += count;
                totals.changes[kind] += count;
            }
            std::cout << ", changes: " << Changes(made);
            if (result.staffUsedUp > 0) {
                ++totals.staffUsedUp;
                std::cout << ", " << result.staffUsedUp << " pitching change"
                          << (result.staffUsedUp == 1 ? "" : "s") << " not made: a staff used up";
            }
        }
        if (options.realClock && failure.empty()) {
            const double wallMs = result.virtualMs, tickedMs = ticked.result.virtualMs;
            const double ticks = tickedMs / desktop::QtScheduler::kTickMs;
            std::cout << std::fixed << std::setprecision(1) << ", wall " << wallMs / 1000 << " s against "
                      << std::llround(ticks) << " ticks x 15.625 ms = " << tickedMs / 1000 << " s ("
                      << std::setprecision(3) << "x" << (tickedMs > 0 ? wallMs / tickedMs : 0)
                      << std::setprecision(1) << ", " << std::showpos << (wallMs - tickedMs) / 1000
                      << std::noshowpos << " s)";
            if (ticked.SameGameAs(played)) {
                std::cout << ", the same game";
            } else {
                ++totals.otherGames;
                std::cout << ", NOT the same game: on the virtual clock " << ticked.visitorRuns << "-"
                          << ticked.homeRuns << ", " << ticked.innings << " innings, " << ticked.result.plays
                          << " plate appearances";
            }
            std::cout << std::defaultfloat << std::setprecision(6);
            totals.wallMs += wallMs;
            totals.tickedMs += tickedMs;
        }
        std::cout << std::fixed << std::setprecision(1) << ", RSS " << ResidentMb() << " MB"
                  << std::defaultfloat << std::setprecision(6);
        if (!failure.empty()) std::cout << ": FAILED, " << failure;
        std::cout << std::endl;
        if (!failure.empty()) {
            ++failures;
            continue;
        }
        const double v = basic::Val(played.visitorRuns), h = basic::Val(played.homeRuns);
        ++totals.games;
        totals.runs += std::lround(v + h);
        totals.innings += std::lround(basic::Val(played.innings));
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
    if (options.saveLoad)
        std::cout << "saved and loaded: " << totals.roundTrips << " games, " << totals.callsSaved
                  << " with a play call standing\n";
    if (options.realClock && totals.tickedMs > 0) {
        std::cout << std::fixed << std::setprecision(1) << "real clock: wall " << totals.wallMs / 1000
                  << " s against ticks x 15.625 ms = " << totals.tickedMs / 1000 << " s (x"
                  << std::setprecision(3) << totals.wallMs / totals.tickedMs << "); " << totals.otherGames
                  << " not the same game as on the virtual clock\n"
                  << std::defaultfloat << std::setprecision(6);
    }
    if (options.changesEvery > 0) {
        std::cout << "changes: " << Changes(totals.changes) << "; a staff used up in " << totals.staffUsedUp
                  << " game" << (totals.staffUsedUp == 1 ? "" : "s") << "\n";
    }
    if (options.managed) {
        std::cout << "managed: " << totals.calls << " calls; dialogs";
        for (const auto& [name, count] : totals.dialogs) std::cout << " " << name << " " << count;
        std::cout << "\n";
    }
    for (const auto& [team, record] : totals.record)
        std::cout << "  " << team << " " << record.first << "-" << record.second << "\n";
    if (options.reports) {
        std::string why;
        try {
            const ReportFigures after = ReadReports(options.folder);
            PrintReports(after);
            why = CheckReports(before, after, totals);
        } catch (const std::exception& e) {
            why = std::string("exception: ") + e.what();
        }
        if (!why.empty()) {
            std::cout << "reports: FAILED, " << why << "\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

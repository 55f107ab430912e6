#include "support/ReplayLogCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <map>
#include <sstream>
#include <utility>

#include "platform/basic/Conversions.h"
#include "stats/InningsPitched.h"
#include "stats/Tables.h"

namespace testing_support {

namespace {

constexpr std::size_t kHeaderFields = 12;
constexpr std::size_t kBannerFields = 9;
constexpr std::size_t kPlayFields = 13;
constexpr std::size_t kFirstMoveField = 4;  // runner from third, second, first, then the batter
constexpr std::size_t kMoveFields = 4;
constexpr std::size_t kResultField = 2;
constexpr std::size_t kBatterCodeField = 7;
// The results of the rows that move a man on base between plate appearances' rows: a steal ("SB 2B"),
// a caught stealing ("CS 2B"), a stretched hit's extra base ("XB 2B") or its batter out ("XO 2B").
constexpr std::string_view kCaughtStealing = "CS ";
constexpr std::array<std::string_view, 4> kRunnerResults = {"SB ", kCaughtStealing, "XB ", "XO "};
// The results of the rows of hits ("Single LF", "HOME RUN! xRF").
constexpr std::array<std::string_view, 4> kHitResults = {"Single ", "Double ", "Triple ", "HOME RUN! "};
constexpr int kLastInningCell = 20;

bool Begins(const std::string& field, std::string_view start) { return field.rfind(start, 0) == 0; }

bool OneOf(const std::string& result, const std::array<std::string_view, 4>& starts) {
    return std::any_of(starts.begin(), starts.end(),
                       [&](std::string_view start) { return Begins(result, start); });
}

bool IsHeader(const std::vector<std::string>& row) {
    return row.size() == kHeaderFields && row[0] == " " && row[8] == " " && row[11].empty();
}

bool IsFinal(const std::vector<std::string>& row) {
    return row.size() == kHeaderFields && row[0] == " " && row[10] == " " && row[11] == "FINAL";
}

bool IsBanner(const std::vector<std::string>& row) {
    return row.size() == kBannerFields &&
           std::all_of(row.begin(), row.end() - 1, [](const std::string& field) { return field.empty(); });
}

// One half inning as the log tells it.
struct Half {
    bool bottom = false;
    int inning = 1;
    int rows = 0;
    int runs = 0;
    int hits = 0;

    std::string Name() const { return (bottom ? "B" : "T") + std::to_string(inning); }
    Half Next() const {
        Half next;
        next.bottom = !bottom;
        next.inning = bottom ? inning + 1 : inning;
        return next;
    }
};

// A field as the game had it before the writer guarded it: a text that begins with "=", "+", "-"
// or "@" is written after an apostrophe, so that a spreadsheet reads no formula in a name.
std::string Unguarded(std::string field) {
    constexpr std::string_view kFormulaStarts = "=+-@";
    if (field.size() > 1 && field.front() == '\'' && kFormulaStarts.find(field[1]) != std::string_view::npos)
        field.erase(0, 1);
    return field;
}

}  // namespace

std::vector<std::vector<std::string>> CsvRows(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '"') {
                field += c;
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(Unguarded(std::move(field)));
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            row.push_back(Unguarded(std::move(field)));
            field.clear();
            rows.push_back(std::move(row));
            row.clear();
            ++i;
        } else {
            field += c;
        }
    }
    if (!field.empty() || !row.empty()) {
        row.push_back(Unguarded(std::move(field)));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string CheckReplayLog(std::string_view text, const ReplayLogGame& game) {
    const std::vector<std::vector<std::string>> rows = CsvRows(text);
    std::ostringstream fault;
    if (rows.empty() || !IsHeader(rows.front())) return "the game's rows do not begin with the header row";

    std::vector<Half> halves(1);
    int plateAppearances = 0;
    bool over = false;
    // A caught stealing whose out closed the half inning (or the game) closed the plate appearance
    // it interrupted, which has no row of its own.
    bool caughtLast = false;
    const auto closeHalf = [&] {
        if (caughtLast) ++plateAppearances;
        caughtLast = false;
    };
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const std::vector<std::string>& row = rows[r];
        if (game.loaded && r == game.loaded->row && !over) {
            // The loaded game's rows go on in the half it was saved in.
            Half& half = halves.back();
            const auto is = [&](const Half& h) {
                return h.bottom == game.loaded->bottom && h.inning == game.loaded->inning;
            };
            if (!is(half) && is(half.Next()) && half.rows > 0) {
                closeHalf();
                halves.push_back(half.Next());
            } else if (!is(half)) {
                return "the loaded game's rows begin in " + half.Name() + ", not in the half it was saved in";
            }
        }
        if (IsFinal(row)) {
            // One FINAL row for each finishing step after GAME OVER, and nothing after them.
            if (!over) closeHalf();
            over = true;
            continue;
        }
        if (over) return "a row after the FINAL row";
        Half& half = halves.back();
        if (IsBanner(row)) {
            const std::string due = "[End " + half.Name() + "]";
            if (row.back().find(due) == std::string::npos)
                return "the banner '" + row.back() + "' where " + due + " was due";
            if (half.rows == 0) return "no row in " + half.Name() + " before its banner";
            closeHalf();
            halves.push_back(half.Next());
            continue;
        }
        if (row.size() != kPlayFields)
            return "a row of " + std::to_string(row.size()) + " fields in " + half.Name();
        ++half.rows;
        // A plate appearance's row names what became of the batter; a steal's or a stretch's row
        // moves only men on base, under a result of its own.
        const std::string& result = row[kResultField];
        const bool runnerRow = OneOf(result, kRunnerResults);
        if (runnerRow != row[kBatterCodeField].empty()) {
            return "a row of '" + result + "' in " + half.Name() +
                   (runnerRow ? " with a move of the batter" : " without a move of the batter");
        }
        if (!runnerRow) ++plateAppearances;
        if (OneOf(result, kHitResults)) ++half.hits;
        caughtLast = Begins(result, kCaughtStealing);
        for (std::size_t f = kFirstMoveField; f < kFirstMoveField + kMoveFields; ++f) {
            const std::string& code = row[f];
            if (code.size() >= 2 && code.compare(code.size() - 2, 2, "_H") == 0) ++half.runs;
        }
    }
    if (!over) return "no FINAL row at the end of the game";
    if (halves.back().rows == 0) return "no row in " + halves.back().Name() + ", the last half inning";

    // The runs of each line-score cell as the log brings them home; a cell holds every half inning
    // past the 20th.
    struct Cell {
        int runs = 0;
        bool lastHalf = false;
    };
    std::map<std::pair<bool, int>, Cell> cells;
    for (std::size_t h = 0; h < halves.size(); ++h) {
        Cell& cell = cells[{halves[h].bottom, std::min(halves[h].inning, kLastInningCell)}];
        cell.runs += halves[h].runs;
        cell.lastHalf = cell.lastHalf || h + 1 == halves.size();
    }
    for (bool bottom : {false, true}) {
        const std::vector<std::string>& shown = bottom ? game.homeCells : game.visitorCells;
        for (int inning = 1; inning <= kLastInningCell; ++inning) {
            const auto found = cells.find({bottom, inning});
            const Cell cell = found == cells.end() ? Cell{} : found->second;
            const std::size_t at = static_cast<std::size_t>(inning - 1);
            const int runs = at < shown.size() ? static_cast<int>(basic::Val(shown[at])) : 0;
            if (runs == cell.runs) continue;
            // A walk-off counts only its runs up to the winning run.
            if (bottom && cell.lastHalf && game.homeWon && cell.runs > runs) continue;
            fault << (bottom ? "B" : "T") << inning << ": the log brings home " << cell.runs
                  << ", the line score has " << runs << "; ";
        }
    }
    for (bool bottom : {false, true}) {
        int hits = 0;
        for (const Half& half : halves) hits += half.bottom == bottom ? half.hits : 0;
        const int shown = bottom ? game.homeHits : game.visitorHits;
        if (hits != shown)
            fault << (bottom ? "home" : "visitors") << ": " << hits
                  << " hits in the rows, the line score has " << shown << "; ";
    }
    if (plateAppearances != game.plays)
        fault << plateAppearances << " plate appearances in the rows for " << game.plays << " played; ";
    return fault.str();
}

namespace {

// One figure the rows give a player: a column of his line, and who may have it.
struct Credit {
    int col = 0;
    // The men one of whom has it; a run is charged to one of the pitchers whose men reached base.
    std::vector<std::string> to;
    // The rows do not tell whether it was counted at all.
    bool maybe = false;
    // It may have gone to a man the rows do not name (a pinch runner stands where they put another).
    bool orUnnamed = false;
};

// The figures a player's rows give him in one column: at least `least`, at most `most`, as thirds
// of an inning for innings pitched.
struct Range {
    int least = 0;
    int most = 0;
};

// An innings figure as the outs it stands for, any other figure as it is.
double InUnits(int col, double figure) {
    return col == stats::kInningsPitchedCol ? static_cast<double>(stats::ThirdsOf(figure)) : figure;
}

std::string Figure(int col, double units) {
    std::ostringstream text;
    text << (col == stats::kInningsPitchedCol ? stats::InningsOfThirds(std::lround(units)) : units);
    return text.str();
}

std::string Heading(int col) {
    return std::string(stats::kTeamColumns[static_cast<std::size_t>(col)].visitorHeading);
}

// The credits of every play of the rows, in order.
std::vector<Credit> CreditsOf(std::string_view text, const std::optional<ReplayLogGame::Loaded>& loaded) {
    // The comments that open the play of a called bunt that worked (on the batter's card or the
    // pitcher's), and of a squeeze that failed at the plate.
    constexpr std::array<std::string_view, 2> kBuntWorked = {"The BUNT was on...SUCCESS! ",
                                                             "[P2] The BUNT was on...SUCCESS! "};
    constexpr std::string_view kSqueezeFailed = "The SQUEEZE BUNT FAILS! ";
    // A steal's row names its runner first; a strikeout's comment tells that the runner stole.
    constexpr std::string_view kStoleOn = " is SAFE at ";
    constexpr std::string_view kStoleOnStrikeout = "runner is SAFE with a stolen base";
    constexpr std::string_view kStolenBase = "SB ";
    constexpr std::string_view kExtraBase = "XB ";
    constexpr std::string_view kHomeRun = "HOME RUN! ";
    constexpr std::size_t kPitcherField = 0;
    constexpr std::size_t kBatterField = 3;
    // The hits by the batter's column, each the next one longer.
    constexpr std::array<std::string_view, 4> kHitWords = {"Single", "Double", "Triple", "HOME"};
    constexpr std::array<int, 4> kHitCols = {stats::kSinglesCol, stats::kDoublesCol, stats::kTriplesCol,
                                             stats::kHomeRunsCol};
    // From the 9th on a run that puts the home side two ahead, but on a home run, is taken back.
    constexpr int kWalkOffInning = 9;

    std::vector<Credit> credits;
    const auto credit = [&](int col, const std::string& name) { credits.push_back({col, {name}}); };
    bool bottom = false;
    int inning = 1;
    int outs = 0;
    std::array<int, 2> score{};
    // The men on first, second and third as the rows name them, and the pitchers who let a man of
    // this half inning reach base.
    std::array<std::string, 3> on;
    std::vector<std::string> owners;
    // The last hit's credit, which a stretch makes the next one longer.
    std::size_t hitAt = 0;
    int hit = -1;
    const auto nextHalf = [&] {
        if (bottom) ++inning;
        bottom = !bottom;
        outs = 0;
        on = {};
        owners.clear();
    };
    const std::vector<std::vector<std::string>> rows = CsvRows(text);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<std::string>& row = rows[r];
        // A loaded game's rows may begin the half after the one whose banner the save left out.
        if (loaded && r == loaded->row && (loaded->bottom != bottom || loaded->inning != inning)) nextHalf();
        if (IsBanner(row)) {
            nextHalf();
            continue;
        }
        if (row.size() != kPlayFields) continue;
        const std::string& result = row[kResultField];
        const std::string word = result.substr(0, result.find(' '));
        const std::string& pitcher = row[kPitcherField];
        const std::string& batter = row[kBatterField];
        const std::string& batterCode = row[kBatterCodeField];
        const std::string& told = row.back();
        const bool runnerRow = OneOf(result, kRunnerResults);

        // The men's moves: who stands where after the row, the runs, and the outs.
        std::array<std::string, 3> after;
        int runs = 0;
        int made = 0;
        for (int base = 2; base >= 0; --base) {
            const std::string& code = row[kFirstMoveField + static_cast<std::size_t>(2 - base)];
            const std::size_t at = static_cast<std::size_t>(base);
            if (code.size() < 3) {
                if (!on[at].empty()) after[at] = on[at];
                continue;
            }
            if (code[2] == 'H') ++runs;
            if (code[2] == '0') ++made;
            if (code[2] >= '1' && code[2] <= '3') after[static_cast<std::size_t>(code[2] - '1')] = on[at];
        }
        if (!runnerRow) {
            const char to = batterCode.size() == 5   ? batterCode[4]
                            : batterCode.size() == 3 ? batterCode[2]
                                                     : '0';
            if (to == 'H') ++runs;
            if (batterCode == "b_0") ++made;
            if (to >= '1' && to <= '3') after[static_cast<std::size_t>(to - '1')] = batter;
            if (to != '0') owners.push_back(pitcher);
        }
        // A stretch that brings the batter home is his run, reached against the hit's pitcher.
        if (Begins(result, kExtraBase) && runs > 0) owners.push_back(pitcher);

        // The pitcher's outs, of which a half inning counts three.
        made = std::min(made, 3 - outs);
        outs += made;
        for (int out = 0; out < made; ++out) credit(stats::kInningsPitchedCol, pitcher);

        if (Begins(result, kStolenBase)) {
            const std::string runner = told.substr(0, told.find(kStoleOn));
            credit(stats::kStolenBasesCol, runner);
            // A pinch runner, whom the rows put nowhere, is named by his steal.
            for (std::size_t f = kFirstMoveField; f < kFirstMoveField + 3; ++f) {
                const std::string& code = row[f];
                if (code.size() == 3 && code[2] >= '1' && code[2] <= '3')
                    after[static_cast<std::size_t>(code[2] - '1')] = runner;
            }
        } else if (Begins(result, kExtraBase) && hit >= 0 && hit + 1 < static_cast<int>(kHitCols.size())) {
            ++hit;
            credits[hitAt].col = kHitCols[static_cast<std::size_t>(hit)];
            if (kHitCols[static_cast<std::size_t>(hit)] == stats::kHomeRunsCol)
                credit(stats::kHomeRunsAllowedCol, pitcher);
        }
        if (!runnerRow) {
            hit = -1;
            if (word == "K") {
                credit(stats::kStrikeoutsCol, batter);
                credit(stats::kStrikeoutsByCol, pitcher);
            } else if (word == "BB") {
                credit(stats::kWalksCol, batter);
                credit(stats::kWalksAllowedCol, pitcher);
            }
            for (std::size_t h = 0; h < kHitWords.size(); ++h) {
                if (word != kHitWords[h]) continue;
                hit = static_cast<int>(h);
                hitAt = credits.size();
                credit(kHitCols[h], batter);
                credit(stats::kHitsAllowedCol, pitcher);
                if (kHitCols[h] == stats::kHomeRunsCol) credit(stats::kHomeRunsAllowedCol, pitcher);
            }
            if (told.find(kStoleOnStrikeout) != std::string::npos) {
                const std::size_t from = row[kFirstMoveField + 2].empty() ? 1 : 0;
                credits.push_back({stats::kStolenBasesCol, {on[from]}, false, true});
            }
            // At-bats: every row but a walk and a sacrifice. A pop-up has no result word (a
            // misplayed grounder that put the batter on first has); dropped, it may count or not.
            const bool buntWorked = std::any_of(kBuntWorked.begin(), kBuntWorked.end(),
                                                [&](std::string_view start) { return Begins(told, start); });
            const bool sacrifice =
                (buntWorked && batterCode == "b_0") || (Begins(told, kSqueezeFailed) && batterCode == "b_1");
            if (word != "BB" && !sacrifice)
                credits.push_back({stats::kAtBatsCol, {batter}, word.empty() && batterCode == "b_0E1"});
        }

        // The runs: on the board, less those past the winning run of a walk-off, which count for
        // nobody.
        const std::size_t side = bottom ? 1 : 0;
        int counted = runs;
        if (bottom && inning >= kWalkOffInning && !Begins(result, kHomeRun) && !Begins(result, "XB H"))
            counted = std::max(0, std::min(runs, score[0] + 1 - score[1]));
        score[side] += counted;
        // On an error nobody is charged; a ground ball or a two-base error on a fly bats nobody in,
        // a one-base error on a ball in the air does.
        const bool error = batterCode.size() == 5;
        const bool inTheAir =
            word == "Flyball" || word == "Popfly" || told.find("Popup") != std::string::npos;
        const bool battedIn = !error || (batterCode == "b_0E1" && inTheAir);
        for (int run = 0; run < counted; ++run) {
            if (battedIn) credit(stats::kBattedInCol, batter);
            if (!error) credits.push_back({stats::kRunsChargedCol, owners});
        }
        on = after;
    }
    return credits;
}

}  // namespace

std::string CheckLines(std::string_view text, const LinesShown& shown,
                       const std::optional<ReplayLogGame::Loaded>& loaded) {
    const std::vector<Credit> credits = CreditsOf(text, loaded);
    std::map<std::string, std::map<int, Range>> played;
    std::map<int, Range> totals;
    std::map<int, int> unnamed;
    for (const Credit& c : credits) {
        for (const std::string& name : c.to) {
            Range& range = played[name][c.col];
            ++range.most;
            if (c.to.size() == 1 && !c.maybe && !c.orUnnamed) ++range.least;
        }
        ++totals[c.col].most;
        if (!c.maybe) ++totals[c.col].least;
        if (c.orUnnamed) ++unnamed[c.col];
    }
    std::ostringstream fault;
    std::map<int, double> sums;
    for (const auto& [name, line] : shown) {
        auto& ranges = played[name];
        for (const auto& [col, figure] : line) {
            ranges.try_emplace(col);
            sums[col] += InUnits(col, figure);
        }
    }
    for (const auto& [name, ranges] : played) {
        const auto line = shown.find(name);
        for (const auto& [col, range] : ranges) {
            double figure = 0;
            if (line != shown.end()) {
                const auto at = line->second.find(col);
                if (at != line->second.end()) figure = InUnits(col, at->second);
            }
            // A pitcher who retired nobody shows "0" until the save stores it as ".33".
            const int most = col == stats::kInningsPitchedCol && range.most == 0 ? 1 : range.most;
            if (figure > most && unnamed[col] >= figure - most) {
                unnamed[col] -= static_cast<int>(figure - most);
                continue;
            }
            if (figure >= range.least && figure <= most) continue;
            fault << name << ": " << Heading(col) << " " << Figure(col, figure) << " for "
                  << Figure(col, range.least);
            if (range.most > range.least) fault << " to " << Figure(col, range.most);
            fault << " in his rows; ";
        }
    }
    for (const auto& [col, range] : totals) {
        // Innings pitched add up only in outs made; the ".33" of a man who retired nobody is extra.
        if (col == stats::kInningsPitchedCol) continue;
        const double sum = sums[col];
        if (sum >= range.least && sum <= range.most) continue;
        fault << Heading(col) << ": " << sum << " in the lines for " << range.least;
        if (range.most > range.least) fault << " to " << range.most;
        fault << " in the rows; ";
    }
    return fault.str();
}

int OutsShown(std::string_view text) {
    int outs = 0;
    for (const std::vector<std::string>& row : CsvRows(text)) {
        if (row.size() != kPlayFields) continue;
        for (std::size_t f = kFirstMoveField; f < kFirstMoveField + kMoveFields; ++f) {
            const std::string& code = row[f];
            if (code.size() >= 2 && code.compare(code.size() - 2, 2, "_0") == 0) ++outs;
        }
    }
    return outs;
}

std::string MovesFromHeldBases(std::string_view text, BasesHeld& held) {
    constexpr std::string_view kBaseNames[] = {"1st", "2nd", "3rd"};
    // A row as a fault names it: its result, its move codes and its text.
    const auto told = [](const std::vector<std::string>& row) {
        std::string line = "'" + row[kResultField] + " ";
        for (std::size_t f = kFirstMoveField; f < kFirstMoveField + kMoveFields; ++f)
            line += row[f] + (f + 1 < kFirstMoveField + kMoveFields ? "," : " ");
        return line + row.back() + "'";
    };
    // The base a code's end letter names, from 0 (first); -1 for none (out, home or a letter of no
    // base).
    const auto baseOf = [](char letter) { return letter >= '1' && letter <= '3' ? letter - '1' : -1; };
    for (const std::vector<std::string>& row : CsvRows(text)) {
        if (IsBanner(row)) {
            held = {};
            continue;
        }
        if (row.size() != kPlayFields) continue;
        BasesHeld after{};
        // The fields of the men on base run from third to first.
        for (int base = 2; base >= 0; --base) {
            const std::string& code = row[kFirstMoveField + static_cast<std::size_t>(2 - base)];
            const std::size_t at = static_cast<std::size_t>(base);
            if (code.empty()) {
                after[at] = after[at] || held[at];
                continue;
            }
            if (code.size() < 3 || baseOf(code[0]) != base || code[1] != '_')
                return "'" + code + "' stands for the man on " + std::string(kBaseNames[at]) + " in " +
                       told(row);
            if (!held[at])
                return "'" + code + "' moves a man from " + std::string(kBaseNames[at]) +
                       ", where nobody stands, in " + told(row);
            if (const int to = baseOf(code[2]); to >= 0) after[static_cast<std::size_t>(to)] = true;
        }
        // The batter: "b_1" to "b_3", or safe on a one- or two-base error ("b_0E1", "b_0E2").
        const std::string& batter = row[kBatterCodeField];
        const int to = batter.size() == 5 && batter[3] == 'E' ? baseOf(batter[4])
                       : batter.size() == 3                   ? baseOf(batter[2])
                                                              : -1;
        if (to >= 0) after[static_cast<std::size_t>(to)] = true;
        held = after;
    }
    return "";
}

std::string TakeLineup(std::vector<std::string>& order, const std::vector<std::string>& lineup) {
    if (!order.empty()) {
        if (lineup.size() != order.size())
            return "the lineup lists " + std::to_string(lineup.size()) + " men for the " +
                   std::to_string(order.size()) + " turns of the batting order";
        for (std::size_t turn = 0; turn < lineup.size(); ++turn) {
            if (lineup[turn] == order[turn]) continue;
            if (std::find(order.begin(), order.end(), lineup[turn]) != order.end())
                return "the lineup gives " + order[turn] + "'s turn to " + lineup[turn] +
                       ", who bats in another";
        }
    }
    order = lineup;
    return "";
}

std::string BattersInTurn(std::string_view text, BattingOrders& orders) {
    constexpr std::size_t kBatterNameField = 3;
    for (const std::vector<std::string>& row : CsvRows(text)) {
        if (IsBanner(row)) {
            if (orders.bottom) ++orders.inning;
            orders.bottom = !orders.bottom;
            continue;
        }
        if (row.size() != kPlayFields || OneOf(row[kResultField], kRunnerResults)) continue;
        std::vector<std::string>& order = orders.bottom ? orders.home : orders.visitors;
        if (order.empty()) continue;
        const std::string& batter = row[kBatterNameField];
        if (batter != order.front()) {
            const std::string half = (orders.bottom ? "B" : "T") + std::to_string(orders.inning);
            return batter + " bats in " + half + " where " + order.front() + " is due up: '" +
                   row[kResultField] + " " + row.back() + "'";
        }
        std::rotate(order.begin(), order.begin() + 1, order.end());
    }
    return "";
}

}  // namespace testing_support

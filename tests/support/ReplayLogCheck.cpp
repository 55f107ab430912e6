#include "support/ReplayLogCheck.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <sstream>
#include <utility>

#include "platform/basic/Conversions.h"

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

std::string CheckAtBats(std::string_view text, const AtBatsShown& shown) {
    // The comments that open the play of a called bunt that worked (on the batter's card or the
    // pitcher's), and of a squeeze that failed at the plate.
    constexpr std::array<std::string_view, 2> kBuntWorked = {"The BUNT was on...SUCCESS! ",
                                                             "[P2] The BUNT was on...SUCCESS! "};
    constexpr std::string_view kSqueezeFailed = "The SQUEEZE BUNT FAILS! ";
    constexpr std::size_t kBatterField = 3;
    struct Range {
        int least = 0;
        int most = 0;
    };
    std::map<std::string, Range> played;
    for (const std::vector<std::string>& row : CsvRows(text)) {
        if (row.size() != kPlayFields || OneOf(row[kResultField], kRunnerResults)) continue;
        const std::string& result = row[kResultField];
        const std::string word = result.substr(0, result.find(' '));
        const std::string& batter = row[kBatterCodeField];
        const std::string& told = row.back();
        Range& range = played[row[kBatterField]];
        if (word == "BB") continue;
        const bool buntWorked = std::any_of(kBuntWorked.begin(), kBuntWorked.end(),
                                            [&](std::string_view start) { return Begins(told, start); });
        if ((buntWorked && batter == "b_0") || (Begins(told, kSqueezeFailed) && batter == "b_1")) continue;
        ++range.most;
        // A pop-up has no result word; a misplayed grounder that put the batter on first has.
        if (!word.empty() || batter != "b_0E1") ++range.least;
    }
    for (const auto& [name, atBats] : shown) played.try_emplace(name);
    std::ostringstream fault;
    for (const auto& [name, range] : played) {
        const auto found = shown.find(name);
        const double atBats = found == shown.end() ? 0 : found->second;
        if (atBats >= range.least && atBats <= range.most) continue;
        fault << name << ": " << atBats << " at-bats for " << range.least;
        if (range.most > range.least) fault << " to " << range.most;
        fault << " in his rows; ";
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

/*
 * Fills the game database with a four-game league, starts the program over it, and gives tests
 * ways to read grids and to act on the reports window as a user would. StoreLeague describes each
 * game as two Side values; StoreGame turns them into batting, pitching, box score, win/loss and
 * matchup rows and hands them to StoreGameRecord. SetUp stores the league before Start, so the
 * program starts over the stored games. The grid readers skip the fixed rows, and the dialog
 * readers split the shown messages by title into error tags and other notices.
 */
#include "reports/ReportsFixture.h"

#include <algorithm>
#include <optional>

#include "Program.h"
#include "platform/ErrorReport.h"
#include "platform/ProgramFolder.h"
#include "stats/StatsStore.h"

namespace reports_test {

namespace {

using Param = db::Param;
using Stat = std::optional<int>;  // std::nullopt: a cell left blank when the game was saved

// A blank cell becomes a NULL parameter, so a count left empty is stored empty rather than as
// zero.
Param Value(Stat count) { return count ? Param(std::int64_t{*count}) : Param(nullptr); }

// k, BB, 1B, 2B, 3B, HR, SB, RBI, AB
struct Batter {
    std::string name;
    std::vector<Stat> counts;
};
// k, BB, Hits, HR, Runs, then IP
struct Pitcher {
    std::string name;
    std::vector<Stat> counts;
    std::optional<double> ip;
};
struct Side {
    std::string team;
    std::vector<Batter> batters;
    std::vector<Pitcher> pitchers;
    std::vector<Stat> innings;  // I1.. as played; the rest stay empty
    // These three go into the box score row as given, and runs alone decide the win/loss rows.
    int runs, hits, errors;
};

void StoreGame(db::Database& database, const std::string& gameId, const Side& visitor, const Side& home) {
    stats::GameRecord record;
    // The statistics window stores the home team's rows first.
    for (const Side* side : {&home, &visitor}) {
        for (const Batter& b : side->batters) {
            stats::GameRecord::Row row{b.name};
            // Each batting row is the name, the counts in their listed order, then the team and
            // the game id; pitching rows follow the same shape with innings pitched after the
            // counts.
            for (Stat c : b.counts) row.push_back(Value(c));
            row.push_back(side->team);
            row.push_back(gameId);
            record.batting.push_back(row);
        }
        for (const Pitcher& pt : side->pitchers) {
            stats::GameRecord::Row row{pt.name};
            for (Stat c : pt.counts) row.push_back(Value(c));
            // A missing innings value is stored as NULL, like a blank count.
            row.push_back(pt.ip ? Param(*pt.ip) : Param(nullptr));
            row.push_back(side->team);
            row.push_back(gameId);
            record.pitching.push_back(row);
        }
    }
    for (const Side* side : {&visitor, &home}) {
        stats::GameRecord::Row row{side->team};
        // Every box score row has exactly 20 inning cells. A side with nine innings listed fills
        // I1 to I9 from its list, and the other eleven cells are NULL.
        for (int i = 0; i < 20; ++i)
            row.push_back(i < static_cast<int>(side->innings.size()) ? Value(side->innings[std::size_t(i)])
                                                                     : nullptr);
        row.push_back(std::int64_t{side->runs});
        row.push_back(std::int64_t{side->hits});
        row.push_back(std::int64_t{side->errors});
        // Marks each box score row with the side it belongs to, since the visitor row is always
        // pushed before the home row.
        row.push_back(std::string(side == &visitor ? "a_VIS" : "b_HOME"));
        row.push_back(gameId);
        record.boxScores.push_back(row);
    }
    // In a tie both flags are false, so both teams' rows get NULL in both cells; the 0 to 0
    // Montréal game counts for neither side.
    const bool visitorWon = visitor.runs > home.runs;
    const bool homeWon = home.runs > visitor.runs;
    // Each team's row is the team, its win cell, its loss cell and a trailing NULL; the visitor's
    // loss cell is set exactly when the home team won.
    record.winLoss.push_back({visitor.team, visitorWon ? Param(std::int64_t{1}) : nullptr,
                              homeWon ? Param(std::int64_t{1}) : nullptr, nullptr});
    record.winLoss.push_back({home.team, homeWon ? Param(std::int64_t{1}) : nullptr,
                              visitorWon ? Param(std::int64_t{1}) : nullptr, nullptr});
    // The matchup key is the visitor, two spaces, "@", two spaces, then home, with a count of 1
    // for each game, so the first game gives "Sox  @  Red Sox".
    record.matchups.push_back({visitor.team + "  @  " + home.team, std::int64_t{1}});
    stats::StoreGameRecord(database, record);
}

// The league. Ann O'Hara bats for two teams; Gus Hale pitches a third of an inning in three games.
void StoreLeague(db::Database& database) {
    // clang-format off
    StoreGame(database, kSoxGame,
        {kSox,
         {{"Ann O'Hara", {1, 0, 3, 1, 0, 1, 0, 2, 10}},   // AVG .500, SLG .900
          {"Cy Ng",      {0, 0, 0, std::nullopt, 0, 1, 0, 1, 1}}},  // 1.000 and 4.000, no doubles stored
         {{"Dee Park", {5, 0, 7, 1, 3}, 8.0}},            // walked nobody
         {0, 1, 0, 0, 0, 0, 0, 0, 1}, 2, 5, 0},
        {kRedSox,
         {{"Bo Li",        {2, 1, 1, 0, 0, 0, 1, 0, 4}},
          {"Pinch Runner", {0, 0, 0, 0, 0, 0, 1, 0, 0}}},  // no at-bats
         {{"Fay Orr", {6, 2, 4, 0, 2}, 9.0}},
         {1, 0, 0, 2, 0, 0, 0, 0}, 3, 7, 1});
    StoreGame(database, kODowdsGame,
        {kODowds,
         {{"Ann O'Hara", {0, 1, 1, 0, 0, 0, 0, 0, 5}},
          {"Émile Roy",  {1, 0, 2, 0, 1, 0, 0, 1, 5}}},
         {{"Gus Hale", {std::nullopt, 1, 1, 0, 0}, 0.33},
          {"Hal Moss", {4, 2, 6, 1, 4}, 10.67}},
         {0, 0, 1, 0, 0, 2, 0, 0, 0, 1, 0}, 4, 9, 0},
        {kPercentClub,
         {{"Zoë Núñez", {2, 0, 1, 1, 0, 1, 0, 3, 5}}},
         {{"Ike Vance", {7, 3, 9, 0, 4}, 11.0}},
         {1, 0, 0, 0, 2, 0, 0, 1, 0, 0, 1}, 5, 10, 2});
    StoreGame(database, kInjectionGame,
        {kUnderscoreClub,
         {{"Jo Marsh", {1, 1, 1, 0, 0, 0, 0, 0, 4}}},
         {{"Gus Hale", {0, 0, 0, 0, 0}, 0.33}},
         {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 1, 0},
        {kInjection,
         {{"Kim Lutz", {0, 0, 2, 0, 0, 0, 0, 1, 4}}},
         {{"Lou Pryor", {3, 0, 1, 0, 0}, 9.0}},
         {0, 0, 0, 1, 0, 0, 0, 0}, 1, 2, 0});
    StoreGame(database, kAccentGame,
        {kLookalikeClub,
         {{"Mo Quinn", {0, 0, 1, 0, 0, 0, 0, 0, 3}}},
         {{"Gus Hale", {1, 0, 0, 0, 0}, 0.33}},
         {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 1, 0},
        {kMontreal,
         {{"émile Roy", {0, 0, 1, 0, 0, 0, 0, 0, 3}}},
         {{"Ned Ortiz", {2, 1, 1, 0, 0}, 9.0}},
         {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 1, 0});  // a tie: neither wins
    // clang-format on
}

}  // namespace

// Starts at FixedRows and at column 1, leaving out the headings and the fixed column; a grid that
// has only fixed rows gives no rows.
Rows DataRows(const forms::FlexGrid& grid) {
    Rows rows;
    for (int r = grid.FixedRows; r < grid.Rows; ++r) {
        rows.emplace_back();
        for (int c = 1; c < grid.Cols; ++c) rows.back().push_back(grid.TextMatrix(r, c));
    }
    return rows;
}

std::vector<std::string> Column(const forms::FlexGrid& grid, int col) {
    std::vector<std::string> values;
    for (int r = grid.FixedRows; r < grid.Rows; ++r) values.push_back(grid.TextMatrix(r, col));
    return values;
}

// A linear search keeps each text at its first position; for example, "A", "B", "A" gives "A",
// "B".
std::vector<std::string> Distinct(const forms::FlexGrid& grid, int col) {
    std::vector<std::string> values;
    for (const std::string& v : Column(grid, col)) {
        if (std::find(values.begin(), values.end(), v) == values.end()) values.push_back(v);
    }
    return values;
}

void ReportsFixture::SetUp() {
    {
        db::Database database = GameDatabase();
        StoreLeague(database);
    }
    program().Start();
}

void ReportsFixture::Open() {
    // The click runs inside a dispatch scope, the same way the view delivers a user action.
    AsUser([&] { main().mnuStats.DeliverClick(); });
}

void ReportsFixture::Search(forms::TextBox& box, forms::CommandButton& button, const std::string& text) {
    box.Text = text;
    Click(button);
}

void ReportsFixture::ClickCell(forms::FlexGrid& grid, int row, int col) {
    AsUser([&] {
        // Noting the mouse cell before the press and the click matches the order the view uses.
        grid.SetMouseCell(row, col);
        grid.DeliverCellPress(row, col);
        grid.DeliverClick();
    });
}

void ReportsFixture::DoubleClickCell(forms::FlexGrid& grid, int row, int col) {
    ClickCell(grid, row, col);
    AsUser([&] { grid.DeliverDblClick(); });
}

db::Database ReportsFixture::GameDatabase() {
    return db::Database::Open((p.root / std::string(platform::kGameDatabase)).string());
}

long long ReportsFixture::Count(const std::string& table) {
    // Each call opens the database anew, then parses the count as the text in the first cell of
    // the result.
    return std::stoll(GameDatabase().Query("SELECT COUNT(*) FROM " + table).Text(0, 0));
}

std::vector<std::string> ReportsFixture::ErrorTags() const {
    std::vector<std::string> tags;
    for (const platform::DialogCall& call : p.io.dialogs.Messages()) {
        if (call.title == platform::kErrorReportTitle)
            tags.push_back(call.text.substr(0, call.text.find(']') + 1));
    }
    return tags;
}

std::vector<std::string> ReportsFixture::Notices() const {
    std::vector<std::string> texts;
    for (const platform::DialogCall& call : p.io.dialogs.Messages()) {
        // Every message without the error report title counts as a notice, and its full text is
        // kept.
        if (call.title != platform::kErrorReportTitle) texts.push_back(call.text);
    }
    return texts;
}

}  // namespace reports_test

/*
 * Helpers for the statistics window tests. FillGrid and GridText write and read a team grid's data
 * rows, which sit below its heading row. StatsFixture starts a headless program with a fixed stats
 * clock and fills the window with one finished game. It also reads back the rows a save stored in
 * the game database and the texts of the message dialogs shown. FillGame writes the final
 * scoreboard through WriteUncounted, so the line score it has just filled survives the
 * scoreboard's change handlers. SetUp has to run before the other members, because they reach the
 * forms through the started program.
 */
#include "stats/StatsFixture.h"

#include "Program.h"
#include "platform/ProgramFolder.h"
#include "state/Vars.h"
#include "stats/Stats.h"
#include "stats/UncountedWrites.h"

namespace stats_test {

void FillGrid(forms::FlexGrid& grid, const GridRows& rows) {
    // Row 0 holds the headings, so n data rows need n + 1 grid rows; an empty list leaves just the
    // heading row.
    grid.Rows = static_cast<int>(rows.size()) + 1;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            // Data row r of the list goes to grid row r + 1, and only as many columns as that list
            // row has are written, so a short row such as {"", "Pitt", "1"} leaves the other cells
            // as they were.
            grid.SetTextMatrix(static_cast<int>(r) + 1, static_cast<int>(c), rows[r][c]);
        }
    }
}

GridRows GridText(const forms::FlexGrid& grid) {
    GridRows rows;
    // Starts at 1 to skip the headings. It reads every column, so each returned row has grid.Cols
    // entries even where FillGrid wrote fewer.
    for (int r = 1; r < grid.Rows; ++r) {
        rows.emplace_back();
        for (int c = 0; c < grid.Cols; ++c) rows.back().push_back(grid.TextMatrix(r, c));
    }
    return rows;
}

void StatsFixture::SetUp() {
    p.program->Start();
    // A fixed clock gives every save in a test the same time, and so the same game key that Stored
    // looks for. std::tm counts years from 1900 and months from zero.
    program().stats.clock = [] {
        std::tm t{};
        t.tm_year = 121;
        t.tm_mon = 3;
        t.tm_mday = 3;
        t.tm_hour = 21;
        t.tm_min = 5;
        t.tm_sec = 7;
        return t;
    };
}

void StatsFixture::FillGame() {
    stats::StatsForm& f = form();
    f.lbl_VisTeam.Caption = kVisitors;
    f.lbl_HomeTeam.Caption = kHome;
    f.grd_BoxScore.SetTextMatrix(1, 0, kVisitors);
    f.grd_BoxScore.SetTextMatrix(2, 0, kHome);
    // clang-format off
    FillGrid(f.grd_VisStats, {
        {"", "Ann O'Hara", "1", "0", "1", "0", "0", "0", "0", "0", "4", "Cal <Reyes>", "5", "2", "7", "1", "3", "8"},
        {"", "Bo Li",      "0", "1", "0", "1", "0", "0", "0", "1", "3", "Dee Park",    "1", "0", "2", "0", "1", "0"},
        {"", "Cy Ng",      "2", "0", "0", "0", "0", "1", "0", "1", "4", "",            "",  "",  "",  "",  "",  ""},
        {"", "TOTALS",     "3", "1", "1", "1", "0", "1", "0", "2", "11", "TOTALS",     "6", "2", "9", "1", "4", "8"},
    });
    FillGrid(f.grd_HomeStats, {
        {"", "Eli & Co", "0", "0", "2", "0", "0", "0", "1", "0", "4", "Fay Orr",  "6", "1", "4", "0", "2", "7"},
        {"", "",         "0", "0", "0", "0", "0", "0", "0", "0", "0", "Gus Hale", "",  "0", "0", "0", "1", "2"},
        {"", "TOTALS",   "0", "0", "2", "0", "0", "0", "1", "0", "4", "TOTALS",   "6", "1", "4", "0", "3", "9"},
    });
    // The visitors' innings add up to 3 and the home innings to 4. The home ninth is blank because
    // the home team did not bat in it.
    const std::vector<std::string> visitorInnings = {"0", "1", "0", "0", "2", "0", "0", "0", "0"};
    const std::vector<std::string> homeInnings = {"1", "0", "0", "2", "0", "0", "1", "0", ""};
    // clang-format on
    for (int i = 0; i < 9; ++i) {
        f.grd_BoxScore.SetTextMatrix(1, i + 1, visitorInnings[static_cast<std::size_t>(i)]);
        f.grd_BoxScore.SetTextMatrix(2, i + 1, homeInnings[static_cast<std::size_t>(i)]);
    }
    // Columns 21 to 23 of the line score hold runs, hits and errors. The runs agree with the
    // innings above (3 and 4), and the hits agree with the TOTALS rows' pitcher hit counts (4 and
    // 6).
    for (const auto& [r, runs, hits, errors] : {std::tuple{1, "3", "4", "1"}, std::tuple{2, "4", "6", "0"}}) {
        f.grd_BoxScore.SetTextMatrix(r, 21, runs);
        f.grd_BoxScore.SetTextMatrix(r, 22, hits);
        f.grd_BoxScore.SetTextMatrix(r, 23, errors);
    }
    // The scoreboard the game ended with; writing it here is no play.
    WriteUncounted(program(), [this] {
        main().lbl_VisitorScore.Caption = "3";
        main().lbl_HomeScore.Caption = "4";
    });
    f.tb_Comments.Text = "Close one & <b>loud</b>";
    program().vars.TickerText = "Ann O'Hara singles to left.\r\n* Error: Eli & Co drops it <again>\r\n";
}

db::Database StatsFixture::GameDatabase() {
    return db::Database::Open(program().services.folder.Join(platform::kGameDatabase).string());
}

db::Result StatsFixture::Stored(const std::string& table) {
    db::Database database = GameDatabase();
    if (table == "Matchups" || table == "WinLoss") {
        // These tables carry no game key: the test's rows are the last ones.
        return database.Query("SELECT * FROM " + table + " ORDER BY rowid");
    }
    // Other tables are filtered by the fixed game key, which is bound as a parameter. The table
    // name is pasted into the SQL, so callers pass one of the known table names.
    return database.Query("SELECT * FROM " + table + " WHERE GameID = ? ORDER BY rowid", {kGameID});
}

std::vector<std::string> StatsFixture::Messages() const {
    std::vector<std::string> texts;
    // Keeps only the text of each message dialog, in the order the dialogs were shown.
    for (const platform::DialogCall& call : p.io.dialogs.Messages()) texts.push_back(call.text);
    return texts;
}

}  // namespace stats_test

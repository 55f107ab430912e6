// The replay log of one whole game read back and held against the game's line score: every half
// inning has its banner and its rows, in order, the runs its move codes bring home are the runs of
// its line-score cell, and its rows of hits are each side's hits.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// Rows of comma-separated text as the replay file writes them: rows end in CR LF, and a quoted
// field may hold commas, doubled quotes and line breaks. Each field is read back as the game had
// it, without the apostrophe the writer puts before a text that begins like a formula.
std::vector<std::vector<std::string>> CsvRows(std::string_view text);

// What the game ended as, beside its replay rows.
struct ReplayLogGame {
    // Each side's line-score cells of innings 1 to 20 as they read ("" for none), visitors first;
    // innings past the 20th are counted in the 20th.
    std::vector<std::string> visitorCells, homeCells;
    // Each side's hits as the line score counts them.
    int visitorHits = 0, homeHits = 0;
    // The home team won: a last bottom half may have had runs past the winning run taken back.
    bool homeWon = false;
    // The plate appearances the game played.
    int plays = 0;
    // A game saved and loaded mid-game records on from its load into the file of its saved game:
    // the first row the loaded game wrote, and the half inning it was saved in. The banner of a half
    // inning that closed just before the save has no place in the saved game, so the loaded game's
    // rows may begin the next half without it.
    struct Loaded {
        std::size_t row = 0;
        bool bottom = false;
        int inning = 1;
    };
    std::optional<Loaded> loaded;
};

// The rows one game appended to its replay file, from its header to its FINAL row, held against
// the game. Returns "" when they agree, else what is wrong. Every plate appearance has one row that
// names what became of the batter (but one a caught stealing cut short by closing the half inning);
// a steal's or a stretch's row names only a man on base and has a result no other row has ("SB",
// "CS", "XB", "XO"), so each hit has one row with its result; and the game ends with its FINAL row.
// Only a walk-off whose surplus runs were taken back is not summed.
std::string CheckReplayLog(std::string_view rows, const ReplayLogGame& game);

// The outs the rows in `rows` show made: the move codes of their men that end in "_0", in the rows
// of plate appearances and of men on base alike. A double play at two outs shows two though the
// half inning counts only its third.
int OutsShown(std::string_view rows);

// Which of first, second and third base a man holds.
using BasesHeld = std::array<bool, 3>;

// The rows in `rows` held against the men on base: each move code of a man on base stands in the
// field of the base it starts from, and that base holds a man when the row begins, so no man is named
// twice in one row. `held` are the bases before the first row; each row moves them on by its codes (a
// man without a code stays, the batter takes the base his code ends on) and a banner row empties them
// for the next half inning; they end as the rows leave them. "" when every row agrees, else the first
// row that names a man who is not there.
std::string MovesFromHeldBases(std::string_view rows, BasesHeld& held);

// Each player's line in the statistics window, by his name as the replay rows spell it: his figures
// by the column of the team stats grid they stand in (a batter's in the batter's columns, a
// pitcher's in the pitcher's, so a pitcher who bats has both). A name in both grids, or on two rows
// of one, holds their sums; a column left out reads as none.
using LinesShown = std::map<std::string, std::map<int, double>>;

// The rows of one game, from its header to its FINAL row, held against every figure of the lines
// they determine, each rebuilt from the plays that made it. "" when every line agrees, else each
// figure that does not, and each column whose figures do not add up to the plays'.
//
// The batter of a plate appearance's row: K_, BB, 1B, 2B, 3B or HR by its result (a stretched hit
// counts as the hit it became), a run batted in for each run the row brings home but those on an
// error the fielders made on a ground ball or a two-base error on a fly, and past the winning run
// of a walk-off; an at-bat for every row but a walk and a sacrifice (a called bunt that worked and
// cost the batter his out, or a squeeze that failed at the plate with the batter on first; a
// dropped pop-up counts only on a called hit-and-run, which its row does not tell, so it may count
// or not). SB: a steal's row credits the runner it names; a strikeout on which the runner stole
// credits the man the rows put on that base, or the pinch runner who took his place, whom they do
// not name.
//
// The pitcher of a row: K_, BB, H_ and HR allowed by the result, and his outs: innings pitched
// are the outs made while he was on the mound, up to three a half inning (a man who retired
// nobody shows "0", which the save stores as ".33"). R_: each run but those on an error play is
// charged to the pitcher who let one of the men of that half inning reach base; it need not be the
// man who scored, since the runs are charged to the oldest of the runners' entries.
// A loaded game's rows are followed from the half inning it was saved in, as in CheckReplayLog.
std::string CheckLines(std::string_view rows, const LinesShown& shown,
                       const std::optional<ReplayLogGame::Loaded>& loaded = std::nullopt);

// Each side's batting order as the replay rows follow it, the man due up first, and the half inning
// the next row belongs to (a banner row closes it).
struct BattingOrders {
    std::vector<std::string> visitors, home;
    bool bottom = false;
    int inning = 1;
};

// A side's lineup as the rosters window lists it now, from its man due up on, taken into the order the
// rows follow: each turn keeps its man or goes to a man who has no other turn in the order (a pinch
// hitter or runner, or a man who came back from the bench); a fielder moved keeps his turn. An empty
// order takes the lineup as it stands. "" when it holds, else the first turn the lineup gives another
// man of the order.
std::string TakeLineup(std::vector<std::string>& order, const std::vector<std::string>& lineup);

// The rows in `rows` held against the batting orders: each plate appearance's row names the man due
// up for the side at bat, who then goes to the end of its order; a steal's or a stretch's row takes
// nobody's turn, and a banner row hands the bat to the other side. "" when every batter bats in his
// turn, else the first row of a batter who came up out of it (the man due skipped).
std::string BattersInTurn(std::string_view rows, BattingOrders& orders);

}  // namespace testing_support

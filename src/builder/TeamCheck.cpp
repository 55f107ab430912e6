#include "builder/TeamCheck.h"

#include <cctype>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "atbat/Cards.h"
#include "builder/Tables.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/forms/FlexGrid.h"
#include "savegame/SavedGameFile.h"
#include "teams/RosterCheck.h"

namespace builder {

namespace {

// More digits before the point than any number the save takes: read as too large, not as a number.
constexpr int kMostWholeDigits = 9;

// A number as a player types one into a cell: digits with at most one decimal point ("150", "3.46",
// ".350"), blanks around it allowed, nothing else (no sign, no exponent); `whole` allows no point.
std::optional<double> PlainNumber(const std::string& text, bool whole) {
    const std::string number = basic::Trim(text);
    bool digits = false;
    bool point = false;
    int wholeDigits = 0;
    for (const char c : number) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits = true;
            if (!point) ++wholeDigits;
        } else if (c == '.' && !point && !whole) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;
    if (wholeDigits > kMostWholeDigits) return std::numeric_limits<double>::infinity();
    return basic::Val(number);
}

// A number of characters: every byte but the continuation bytes of a UTF-8 sequence.
int CharacterCount(std::string_view text) {
    int count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

// A cell's text to name in a message.
std::string Quoted(std::string_view text) { return "\"" + Printable(text) + "\""; }

using teams::Counted;
using teams::RosterField;

std::string Largest(RosterField kind) { return std::to_string(static_cast<int>(teams::RangeOf(kind).most)); }

// What is wrong with one cell of `column`, "" when nothing is; `pitcher` for a pitcher's row.
std::string FieldProblem(const teams::RosterColumn& column, const std::string& text, bool pitcher) {
    const RosterField kind = column.kind;
    if (kind == RosterField::Team) return "";  // the save writes the team's name there
    // A cell the game reads nowhere may stay empty.
    if (basic::TrimBlanks(text).empty()) return teams::IsRead(column) ? std::string(kCellEmpty) : "";
    const teams::RosterRange range = teams::RangeOf(kind);
    switch (kind) {
        case RosterField::Count: {
            const auto value = PlainNumber(text, range.whole);
            if (value && *value <= range.most) return "";
            return Quoted(text) + std::string(kCellNotCount) + Largest(kind) + ".";
        }
        case RosterField::Rate: {
            const auto value = PlainNumber(text, range.whole);
            if (value && *value <= range.most) return "";
            return Quoted(text) + std::string(kCellNotRate);
        }
        case RosterField::Number: {
            const auto value = PlainNumber(text, range.whole);
            if (value && *value <= range.most) return "";
            return Quoted(text) + std::string(kCellNotNumber) + Largest(kind) +
                   std::string(kCellNumberExample);
        }
        default:
            break;
    }
    // A text the game shows and writes into its files.
    if (HasControlCharacter(text)) return std::string(kCellControl);
    if (const auto character = teams::UnholdableCharacter(column, text))
        return std::string(kCellUnholdable) + savegame::UnholdableText(*character) + ".";
    // A pitcher's row is the one whose position reads "P".
    if (kind == RosterField::Position && !pitcher && !teams::IsBatterPosition(text)) {
        return Quoted(text) + std::string(kCellNotPosition) + teams::BatterPositionsText() +
               std::string(kCellPitcherPosition);
    }
    return "";
}

// A row's player and its columns as the grid shows them.
class RowView {
  public:
    // The row as its position says (a pitcher's when it reads "P"), or as `pitcher` says.
    RowView(const forms::FlexGrid& grid, const Layout& layout, int headerRow, int row,
            std::optional<bool> pitcher = std::nullopt)
        : m_grid(grid),
          m_layout(layout),
          m_row(row),
          m_pitcher(pitcher.value_or(grid.TextMatrix(row, layout.posCol) == kPitcherPosition)),
          m_titles(m_pitcher ? headerRow : 0) {}

    bool Pitcher() const { return m_pitcher; }
    const teams::RosterColumns& Columns() const {
        return m_pitcher ? teams::kPitchingColumns : teams::kBattingColumns;
    }
    const std::string& Cell(int field) const { return m_grid.TextMatrix(m_row, m_layout.firstField + field); }
    double Number(int field) const { return basic::Val(Cell(field)); }
    // The line as the save stores it, under the team's name.
    teams::RosterLine Line(const std::string& team) const {
        teams::RosterLine line;
        for (int f = 0; f < teams::kRosterColumns; ++f) line[static_cast<std::size_t>(f)] = Cell(f);
        line[static_cast<std::size_t>(teams::kTeamCol - 1)] = team;
        return line;
    }
    // The column as the grid shows it: the batting titles in the header row, the pitching ones in
    // the pitching header row.
    std::string Title(int field) const {
        const std::string shown =
            m_titles >= 0 ? Printable(m_grid.TextMatrix(m_titles, m_layout.firstField + field)) : "";
        return shown.empty() ? std::string(Columns()[static_cast<std::size_t>(field)].title) : shown;
    }
    // "Row 3 (Ann_Lee), column AB: " + why, or ", columns H and AB: " for several.
    std::string Problem(const std::vector<int>& fields, const std::string& why) const {
        std::vector<std::string> titles;
        for (const int field : fields) titles.push_back(Title(field));
        const std::string player = Printable(m_grid.TextMatrix(m_row, m_layout.nameCol));
        return std::string(kCellRow) + std::to_string(m_row) + (player.empty() ? "" : " (" + player + ")") +
               std::string(fields.size() == 1 ? kCellColumn : kCellColumns) + teams::Listed(titles) + ": " +
               why;
    }

  private:
    const forms::FlexGrid& m_grid;
    const Layout& m_layout;
    int m_row;
    bool m_pitcher;
    int m_titles;
};

std::string Figure(double value) { return basic::CStr(value); }

// What no season holds, or the card cannot, in a line whose every cell has passed; "" for none.
std::string LineProblem(const RowView& row, const std::string& team) {
    using namespace teams;
    const auto is = [&](int field) {
        return row.Title(field) + std::string(kIs) + Figure(row.Number(field));
    };
    if (!row.Pitcher()) {
        if (row.Number(kHitsField) > row.Number(kAtBatsField)) {
            return row.Problem({kHitsField, kAtBatsField}, is(kHitsField) + std::string(kAnd) +
                                                               Figure(row.Number(kAtBatsField)) +
                                                               std::string(kHitsBeyondAtBats));
        }
        double sum = 0;
        std::vector<std::string> titles;
        for (const int field : {kDoublesField, kTriplesField, kHomersField}) {
            sum += row.Number(field);
            titles.push_back(row.Title(field));
        }
        if (sum > row.Number(kHitsField)) {
            return row.Problem({kDoublesField, kTriplesField, kHomersField, kHitsField},
                               Listed(titles) + std::string(kAddUpTo) + Figure(sum) + std::string(kAndIs) +
                                   is(kHitsField) + std::string(kExtraBaseBeyondHits));
        }
    }
    // A roster row is the data card's twenty boxes, held to the card box rule. Its cells have passed
    // the same rule one by one: of their line, only the walks and strikeouts per at-bat (per batter
    // faced) can still pass the card's figures.
    const RosterLine line = row.Line(team);
    const auto fault = row.Pitcher() ? atbat::PitcherCardFault(line) : atbat::BatterCardFault(line);
    if (!fault) return "";
    const int base = row.Pitcher() ? atbat::kBoxPitcherFaced : atbat::kBoxAtBats;
    const int walks = row.Pitcher() ? atbat::kBoxPitcherWalks : atbat::kBoxWalks;
    const int strikeouts = row.Pitcher() ? atbat::kBoxPitcherStrikeouts : atbat::kBoxStrikeouts;
    if (fault->boxes != std::vector<int>{base, walks, strikeouts})
        return row.Problem(fault->boxes, std::string(kCardTooLarge));
    return row.Problem(
        fault->boxes,
        is(walks) + std::string(kAnd) + row.Title(strikeouts) + " " + Figure(row.Number(strikeouts)) +
            std::string(kFor) + row.Title(base) + " " + Figure(row.Number(base)) +
            std::string(kCardThousandths) + std::string(row.Columns()[static_cast<std::size_t>(base)].holds) +
            (row.Number(base) == 0 ? std::string(kCardZeroCounts) : "") + std::string(kCardWholeNumbers));
}

}  // namespace

std::string TeamNameOf(std::string_view typed) { return basic::TrimBlanks(std::string(typed)); }

std::string TeamNameProblem(std::string_view name) {
    if (name.empty()) return std::string(kTeamNameBlank);
    if (HasControlCharacter(name))
        return std::string(kTeamNameIs) + Printable(name) + std::string(kControlEnd);
    if (const auto unmappable = savegame::UnholdableCharacter(name)) {
        return std::string(kTeamNameIs) + std::string(name) + std::string(kTeamNameHolds) + *unmappable +
               std::string(kUnmappableEnd);
    }
    if (const int length = CharacterCount(name); length > kLongestTeamName) {
        return std::string(kTeamNameIs) + std::string(name) + std::string(kTeamNameHas) +
               std::to_string(length) + std::string(kTeamNameTooLong) + std::to_string(kLongestTeamName) +
               std::string(kTeamNameShownWhole);
    }
    return "";
}

std::string PlayersProblem(const NewTeam& team) {
    const int batters = static_cast<int>(team.batting.size());
    const int pitchers = static_cast<int>(team.pitching.size());
    if (batters >= kBattersNeeded && pitchers >= kPitchersNeeded) return "";
    std::string lacking;
    if (batters < kBattersNeeded) lacking = Counted(kBattersNeeded - batters, "batter", "batters");
    if (pitchers < kPitchersNeeded) {
        if (!lacking.empty()) lacking += " and ";
        lacking += Counted(kPitchersNeeded - pitchers, "pitcher", "pitchers");
    }
    return std::string(kTooFewPlayers) + Counted(kBattersNeeded, "batter", "batters") + " and " +
           Counted(kPitchersNeeded, "pitcher", "pitchers") + std::string(kGridHolds) +
           Counted(batters, "batter", "batters") + " and " + Counted(pitchers, "pitcher", "pitchers") +
           std::string(kMissing) + lacking + std::string(kPitcherRows);
}

// The first cell, then the line, of the row that the game could not read; "" for none. The position
// is left out when `withPosition` is false.
std::string RowProblem(const RowView& row, const std::string& team, bool withPosition) {
    for (int f = 0; f < teams::kRosterColumns; ++f) {
        if (!withPosition && f == teams::kPosCol - 1) continue;
        const std::string problem =
            FieldProblem(row.Columns()[static_cast<std::size_t>(f)], row.Cell(f), row.Pitcher());
        if (!problem.empty()) return row.Problem({f}, problem);
    }
    return LineProblem(row, team);
}

std::string CellsProblem(const forms::FlexGrid& grid, const Layout& layout, int headerRow,
                         const std::string& team) {
    for (int r = 1; r < grid.Rows; ++r) {
        if (r == headerRow) continue;
        const RowView row(grid, layout, headerRow, r);
        const std::string problem = RowProblem(row, team, true);
        if (problem.empty()) continue;
        // Rows stand where they were built, batters above the pitchers' header row and pitchers below
        // it: a row whose position says otherwise, and whose line reads as its place's, has the wrong
        // position, not the wrong figures.
        const bool amongPitchers = headerRow > 0 && r > headerRow;
        if (headerRow > 0 && row.Pitcher() != amongPitchers &&
            RowProblem(RowView(grid, layout, headerRow, r, amongPitchers), team, false).empty()) {
            const std::string position = Printable(grid.TextMatrix(r, layout.posCol));
            return row.Problem({teams::kPosCol - 1},
                               row.Pitcher()
                                   ? std::string(kPositionAmongBatters) + teams::BatterPositionsText() + "."
                                   : Quoted(position) + std::string(kPositionAmongPitchers));
        }
        return problem;
    }
    return "";
}

std::string NamesProblem(const forms::FlexGrid& grid, const Layout& layout, int headerRow) {
    // The first row of each name, batters and pitchers apart: a pitcher is among the batters too.
    std::map<std::pair<bool, std::string>, int> first;
    for (int r = 1; r < grid.Rows; ++r) {
        if (r == headerRow) continue;
        const bool pitcher = grid.TextMatrix(r, layout.posCol) == kPitcherPosition;
        const std::string& name = grid.TextMatrix(r, layout.nameCol);
        const auto [at, added] = first.emplace(std::pair{pitcher, basic::LCase(name)}, r);
        if (added) continue;
        return std::string(kRowsStart) + std::to_string(at->second) + " and " + std::to_string(r) +
               std::string(kRowsHoldOneName) + Printable(name) + std::string(kRowsEachNeeds) +
               (pitcher ? "pitcher" : "batter") + std::string(kRowsOwnName);
    }
    return "";
}

std::string ColoursProblem(forms::Color back, forms::Color font) {
    return back == font ? std::string(kColoursEqual) : "";
}

bool HasControlCharacter(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return true;
    }
    return false;
}

std::string Printable(std::string_view text) {
    std::string printable;
    for (const char c : text) {
        if (!HasControlCharacter(std::string_view(&c, 1))) printable += c;
    }
    return printable;
}

}  // namespace builder

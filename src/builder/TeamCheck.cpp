#include "builder/TeamCheck.h"

#include <cctype>
#include <limits>
#include <optional>

#include "builder/Tables.h"
#include "platform/TextFile.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/forms/FlexGrid.h"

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

std::string Counted(int count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// What is wrong with one cell the game reads as `kind`, "" when nothing is.
std::string FieldProblem(Field kind, const std::string& text) {
    if (kind == Field::Team) return "";  // the save writes the team's name there
    if (basic::Trim(text).empty()) return std::string(kCellEmpty);
    switch (kind) {
        case Field::Count: {
            const auto value = PlainNumber(text, /*whole=*/true);
            if (value && *value <= kLargestCount) return "";
            return Quoted(text) + std::string(kCellNotCount) + std::to_string(kLargestCount) + ".";
        }
        case Field::Rate: {
            const auto value = PlainNumber(text, /*whole=*/false);
            if (value && *value <= kLargestRate) return "";
            return Quoted(text) + std::string(kCellNotRate);
        }
        case Field::Number: {
            const auto value = PlainNumber(text, /*whole=*/false);
            if (value && *value <= kLargestCount) return "";
            return Quoted(text) + std::string(kCellNotNumber) + std::to_string(kLargestCount) +
                   std::string(kCellNumberExample);
        }
        default:
            break;
    }
    // A text the game shows and writes into its files.
    if (HasControlCharacter(text)) return std::string(kCellControl);
    if (const auto unmappable = platform::TextFile::FirstUnmappable(text))
        return Quoted(*unmappable) + std::string(kCellUnmappable);
    if ((kind == Field::Name || kind == Field::Position) && text.find(kEntrySeparator) != std::string::npos)
        return std::string(kCellSeparator);
    return "";
}

}  // namespace

std::string TeamNameOf(std::string_view typed) { return basic::Trim(std::string(typed)); }

std::string TeamNameProblem(std::string_view name) {
    if (name.empty()) return std::string(kTeamNameBlank);
    if (HasControlCharacter(name))
        return std::string(kTeamNameIs) + Printable(name) + std::string(kControlEnd);
    if (const auto unmappable = platform::TextFile::FirstUnmappable(name)) {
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

std::string CellsProblem(const forms::FlexGrid& grid, const Layout& layout, int headerRow) {
    for (int r = 1; r < grid.Rows; ++r) {
        if (r == headerRow) continue;
        const bool pitcher = grid.TextMatrix(r, layout.posCol) == kPitcherPosition;
        const auto& fields = pitcher ? kPitchingFields : kBattingFields;
        // The column as the grid shows it: the batting titles in the header row, the pitching ones
        // in the pitching header row.
        const int titles = pitcher ? headerRow : 0;
        for (int f = 0; f < kRosterColumns; ++f) {
            const int c = layout.firstField + f;
            const std::string problem = FieldProblem(fields[f].kind, grid.TextMatrix(r, c));
            if (problem.empty()) continue;
            const std::string shown = titles >= 0 ? Printable(grid.TextMatrix(titles, c)) : "";
            const std::string player = Printable(grid.TextMatrix(r, layout.nameCol));
            return std::string(kCellRow) + std::to_string(r) + (player.empty() ? "" : " (" + player + ")") +
                   std::string(kCellColumn) + (shown.empty() ? std::string(fields[f].title) : shown) + ": " +
                   problem;
        }
    }
    return "";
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

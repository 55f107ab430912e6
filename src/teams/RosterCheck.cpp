#include "teams/RosterCheck.h"

#include <algorithm>
#include <optional>
#include <set>
#include <type_traits>

#include "atbat/Cards.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/forms/FlexGrid.h"
#include "savegame/SavedGameFile.h"

namespace teams {

static_assert(std::is_same_v<RosterLine, atbat::CardLine>, "a roster row is a data card's boxes");

namespace {

// The columns of the load's number formats are counted from the grid's fixed column.
template <std::size_t N>
void FormatNumbers(RosterLine& line, const std::array<ColumnFormat, N>& formats) {
    for (const ColumnFormat& format : formats) {
        std::string& cell = line[static_cast<std::size_t>(format.col - 1)];
        cell = FormattedNumber(cell, format.pattern);
    }
}

// A pitcher among the batters bats as "Pi".
std::string BatterPositionAsLoaded(const std::string& position) {
    return position == kPitcherCode ? std::string(kPitcherBatsCode) : position;
}

RosterLine BatterAsLoaded(RosterLine line) {
    std::string& position = line[static_cast<std::size_t>(kPosCol - 1)];
    position = BatterPositionAsLoaded(position);
    FormatNumbers(line, kBattingFormats);
    if (BatsWithFixedAverages(line[static_cast<std::size_t>(kAtBatsCol - 1)], position)) {
        line[static_cast<std::size_t>(kVsLeftCol - 1)] = std::string(kPitcherVsLeft);
        line[static_cast<std::size_t>(kVsRightCol - 1)] = std::string(kPitcherVsRight);
    }
    return line;
}

RosterLine PitcherAsLoaded(RosterLine line) {
    FormatNumbers(line, kPitchingFormats);
    return line;
}

// Each name's first row, as the load keeps it; `Row(r)` gives row r's twenty columns.
template <class Row>
TeamLines Lines(int batters, int pitchers, Row&& batting, Row&& pitching) {
    TeamLines lines;
    const auto take = [](int rows, auto& row, std::vector<RosterLine>& into, auto&& keep) {
        std::set<std::string> names;
        for (int r = 0; r < rows; ++r) {
            const RosterLine line = row(r);
            if (!names.insert(line[0]).second || !keep(line)) continue;
            into.push_back(line);
        }
    };
    take(batters, batting, lines.batting, [](const RosterLine&) { return true; });
    take(pitchers, pitching, lines.pitching,
         [](const RosterLine& line) { return line[static_cast<std::size_t>(kPosCol - 1)] == kPitcherCode; });
    if (pitchers > 0) {
        const RosterLine first = pitching(0);
        lines.team = first[static_cast<std::size_t>(kTeamCol - 1)];
        lines.teamNamedBy = first[0];
    }
    return lines;
}

const RosterColumns& ColumnsOf(bool pitcher) { return pitcher ? kPitchingColumns : kBattingColumns; }

// The card's zero guard plays a box left empty as 1: when the figures are then too large for the
// card, the empty box is what to mend, and it is named as any box the game reads left empty is.
std::optional<atbat::CardFault> FaultOf(const RosterLine& line, bool pitcher) {
    std::optional<atbat::CardFault> fault =
        pitcher ? atbat::PitcherCardFault(line) : atbat::BatterCardFault(line);
    if (!fault || fault->kind != atbat::CardFault::Kind::TooLarge) return fault;
    for (const int box : fault->boxes) {
        if (line[static_cast<std::size_t>(box)].empty())
            return atbat::CardFault{atbat::CardFault::Kind::Empty, {box}};
    }
    return fault;
}

// What a column of `kind` takes, in words: "a whole number from 0 to 32767".
std::string RangeWords(RosterField kind) {
    const RosterRange range = RangeOf(kind);
    return std::string(range.whole ? "a whole number" : "a number") + " from 0 to " + basic::CStr(range.most);
}

// Why the card cannot use `line`, by its fault, naming the columns.
std::string FaultText(const RosterColumns& columns, const RosterLine& line, const atbat::CardFault& fault) {
    const std::string named = ColumnsText(columns, fault.boxes);
    const bool one = fault.boxes.size() == 1;
    const RosterColumn& first = columns[static_cast<std::size_t>(fault.boxes[0])];
    const std::string& text = line[static_cast<std::size_t>(fault.boxes[0])];
    switch (fault.kind) {
        case atbat::CardFault::Kind::Empty:
            return "column " + named + std::string(kLineEmpty) + std::string(first.holds) + ".";
        case atbat::CardFault::Kind::NotANumber:
            return "column " + named + " holds \"" + text + "\"" + std::string(kLineNoNumber) +
                   RangeWords(first.kind) + " (the " + std::string(first.holds) + ").";
        case atbat::CardFault::Kind::OutOfRange:
            return "column " + named + " holds " + text + std::string(kLineOutOfRange) +
                   RangeWords(first.kind) + " (the " + std::string(first.holds) + ").";
        case atbat::CardFault::Kind::TooLarge: {
            std::vector<std::string> values;
            for (const int box : fault.boxes) values.push_back(line[static_cast<std::size_t>(box)]);
            return std::string(one ? "column " : "columns ") + named + (one ? " holds " : " hold ") +
                   Listed(values) + std::string(kLineTooLarge);
        }
    }
    return "";
}

}  // namespace

bool IsBatterPosition(std::string_view code) {
    return std::find(kBatterPositions.begin(), kBatterPositions.end(), code) != kBatterPositions.end();
}

std::string BatterPositionsText() {
    return Listed(std::vector<std::string>(kBatterPositions.begin(), kBatterPositions.end()));
}

std::optional<std::string> UnholdableCharacter(const RosterColumn& column, std::string_view text) {
    const bool inEntries = column.kind == RosterField::Name || column.kind == RosterField::Position;
    return savegame::UnholdableCharacter(text, inEntries ? savegame::Held::EntryPart : savegame::Held::Line);
}

std::string Counted(int count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string Listed(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        text += i == 0 ? "" : (i + 1 == items.size() ? " and " : ", ");
        text += items[i];
    }
    return text;
}

std::string ColumnsText(const RosterColumns& columns, const std::vector<int>& fields) {
    std::vector<std::string> titles;
    for (const int field : fields) titles.emplace_back(columns[static_cast<std::size_t>(field)].title);
    return Listed(titles);
}

std::string FormattedNumber(const std::string& text, std::string_view pattern) {
    return basic::Format(basic::Val(text), pattern);
}

bool BatsWithFixedAverages(const std::string& atBats, const std::string& position) {
    return !basic::IsNumeric(atBats) ||
           (position == kPitcherBatsCode && basic::Val(atBats) < kPitcherAtBatsFloor);
}

TeamLines LinesOf(const db::Result& batting, const db::Result& pitching) {
    const auto row = [](const db::Result& rows) {
        return [&rows](int r) {
            RosterLine line;
            for (int c = 0; c < kRosterColumns; ++c)
                line[static_cast<std::size_t>(c)] =
                    rows.Text(static_cast<std::size_t>(r), static_cast<std::size_t>(c));
            return line;
        };
    };
    return Lines(static_cast<int>(batting.rows.size()), static_cast<int>(pitching.rows.size()), row(batting),
                 row(pitching));
}

TeamLines LinesOf(const forms::FlexGrid& batting, const forms::FlexGrid& pitching) {
    const auto row = [](const forms::FlexGrid& grid) {
        return [&grid](int r) {
            RosterLine line;
            for (int c = 0; c < kRosterColumns; ++c)
                line[static_cast<std::size_t>(c)] = grid.TextMatrix(r + 1, c + 1);
            return line;
        };
    };
    return Lines(batting.Rows - 1, pitching.Rows - 1, row(batting), row(pitching));
}

TeamLines AsLoaded(TeamLines stored) {
    for (RosterLine& line : stored.batting) line = BatterAsLoaded(line);
    for (RosterLine& line : stored.pitching) line = PitcherAsLoaded(line);
    return stored;
}

std::string TeamPlayProblem(const std::string& team, const TeamLines& stored) {
    const std::string start = std::string(kTeamCannotPlayStart) + team + std::string(kTeamCannotPlay);
    if (stored.batting.size() < static_cast<std::size_t>(kLineupRows)) {
        return start + std::string(kHasOnly) +
               Counted(static_cast<int>(stored.batting.size()), "batter", "batters") +
               std::string(kLineupTakes) + std::to_string(kLineupRows) + ".";
    }
    if (stored.pitching.empty()) return start + std::string(kNoPitcher);
    for (const bool pitcher : {false, true}) {
        const std::vector<RosterLine>& side = pitcher ? stored.pitching : stored.batting;
        for (std::size_t i = 0; i < side.size(); ++i) {
            const RosterLine& line = side[i];
            const std::string who = start + std::string(kLineOf) + (pitcher ? "pitcher" : "batter") + " \"" +
                                    line[0] + "\"" + std::string(kLineCannot);
            // Every box of the line goes into the game's lists, captions or data cards, and so into
            // its saved games; a name or a position into its entries too.
            for (std::size_t box = 0; box < line.size(); ++box) {
                if (const auto character = UnholdableCharacter(ColumnsOf(pitcher)[box], line[box])) {
                    return who + "column " + std::string(ColumnsOf(pitcher)[box].title) + " holds \"" +
                           line[box] + "\"" + std::string(kLineUnholdable) +
                           savegame::UnholdableText(*character) + ".";
                }
            }
            // The team is found by its name in any letter case, but a player's hits, runs and
            // outs go to his team only under the name the game plays it under, letter for letter.
            const std::string& named = line[static_cast<std::size_t>(kTeamCol - 1)];
            if (named != stored.team) {
                return who + "column " + std::string(ColumnsOf(pitcher)[kTeamCol - 1].title) + " holds \"" +
                       named + "\"" + std::string(kTeamSpeltOtherwise) + stored.teamNamedBy +
                       std::string(kTeamSpeltBy) + stored.team + std::string(kTeamSpeltExactly);
            }
            // The nine take the field at their rows' positions: one the field has no place for
            // leaves a fielder unnamed, or the nine refused as they stand. A bench player takes the
            // position he is dropped on.
            const std::string& position = line[static_cast<std::size_t>(kPosCol - 1)];
            if (!pitcher && i < static_cast<std::size_t>(kLineupRows) &&
                !IsBatterPosition(BatterPositionAsLoaded(position))) {
                return who + "column POS holds \"" + position + "\"" + std::string(kNotFielded) +
                       BatterPositionsText() + ").";
            }
            // Any player can come up or be dropped on "P": every line is held to the card box rule,
            // as stored, for the load's number patterns read any text as a number.
            if (const auto fault = FaultOf(line, pitcher))
                return who + FaultText(ColumnsOf(pitcher), line, *fault);
        }
    }
    return "";
}

std::optional<CardBoxProblem> DataCardProblem(const std::vector<std::string>& card, bool pitcher) {
    RosterLine line;
    for (std::size_t box = 0; box < line.size() && box < card.size(); ++box) line[box] = card[box];
    const auto fault = FaultOf(line, pitcher);
    if (!fault) return std::nullopt;
    const RosterColumns& columns = ColumnsOf(pitcher);
    std::vector<std::string> holds;
    for (const int box : fault->boxes) holds.emplace_back(columns[static_cast<std::size_t>(box)].holds);
    const RosterColumn& first = columns[static_cast<std::size_t>(fault->boxes[0])];
    std::string expected;
    switch (fault->kind) {
        case atbat::CardFault::Kind::Empty:
            expected = "something for the " + std::string(first.holds) + ", which it reads";
            break;
        case atbat::CardFault::Kind::NotANumber:
        case atbat::CardFault::Kind::OutOfRange:
            expected = RangeWords(first.kind) + " for the " + std::string(first.holds);
            break;
        case atbat::CardFault::Kind::TooLarge:
            expected = "figures the card can hold for the " + Listed(holds) + std::string(kCardFiguresHeld);
            break;
    }
    return CardBoxProblem{fault->boxes[0], expected};
}

}  // namespace teams

#include "atbat/Cards.h"

#include <algorithm>
#include <cmath>

#include "platform/basic/Conversions.h"
#include "platform/basic/Error.h"
#include "platform/basic/Format.h"
#include "teams/Tables.h"

namespace atbat {

namespace {

constexpr double kPermille = 1000;

double Divide(double a, double b) {
    if (b == 0) basic::Raise(basic::kErrDivisionByZero);
    return a / b;
}

std::string Text(double value) { return basic::CStr(value); }

// A cell shown with "#": the whole number, "-" when negative, nothing for 0.
std::string Whole(const std::string& cell) { return basic::Format(basic::Val(cell), "#"); }

// The no-hit ranges from their permilles, written in the order the cells are filled: each reads
// the cell written before it. The groundout range ends at the out permille itself.
HalfTexts NoHitCells(std::int16_t walks, std::int16_t strikeouts, std::int16_t outs) {
    HalfTexts c;
    c[0][0] = "0";
    c[0][1] = Text(walks);
    c[1][0] = Text(Add16(walks, 1));
    c[1][1] = Text(Add16(walks, strikeouts));
    c[2][0] = Text(basic::Val(c[1][1]) + 1);
    c[2][1] = Text(outs);
    c[3][0] = Text(Add16(outs, 1));
    c[3][1] = Text(kCardTop);
    for (std::string* cell : {&c[0][1], &c[1][0], &c[1][1], &c[2][0], &c[2][1], &c[3][0]})
        *cell = Whole(*cell);
    return c;
}

}  // namespace

std::int16_t Add16(std::int16_t a, std::int16_t b) {
    const int sum = a + b;
    if (sum < INT16_MIN || sum > INT16_MAX) basic::Raise(basic::kErrOverflow);
    return static_cast<std::int16_t>(sum);
}

BatterHitHalf BatterHits(std::int16_t hits, std::int16_t doubles, std::int16_t triples, std::int16_t homers) {
    BatterHitHalf h;
    if (hits != 0) {
        h.doubleShare = static_cast<float>(static_cast<double>(doubles) / hits);
        h.tripleShare = static_cast<float>(static_cast<double>(triples) / hits);
        h.homerShare = static_cast<float>(static_cast<double>(homers) / hits);
        h.singleShare = 1.0f - (h.doubleShare + h.tripleShare + h.homerShare);
    } else {
        h.doubleShare = h.tripleShare = h.homerShare = h.singleShare = kNoHitsShare;
    }
    const auto permille = [](float share) { return basic::CInt(static_cast<float>(share * 1000.0f)); };
    h.doublePermille = permille(h.doubleShare);
    h.triplePermille = permille(h.tripleShare);
    h.homerPermille = permille(h.homerShare);
    h.singlePermille = permille(h.singleShare);

    // Each low end is the previous high end + 1, and each high end its low end + the permille, so
    // the double and triple ranges hold one value more than their permille; the home run range
    // takes whatever is left up to 1000.
    HalfTexts& c = h.cells;
    c[0][0] = "0";
    c[0][1] = Text(h.singlePermille);
    c[1][0] = Text(basic::Val(c[0][1]) + 1);
    c[1][1] = Text(basic::Val(c[1][0]) + h.doublePermille);
    c[2][0] = Text(basic::Val(c[1][1]) + 1);
    c[2][1] = Text(basic::Val(c[2][0]) + h.triplePermille);
    c[3][0] = Text(basic::Val(c[2][1]) + 1);
    c[3][1] = Text(kCardTop);
    return h;
}

NoHitHalf BatterNoHits(double atBats, double walks, double strikeouts, float average) {
    NoHitHalf n;
    const bool noRecord = atBats == 0;
    n.strikeoutRate = noRecord ? kNoRecordStrikeoutRate : Divide(strikeouts, atBats);
    n.walkRate = noRecord ? kNoRecordWalkRate : Divide(walks, atBats);
    n.strikeoutPermille = basic::CInt(n.strikeoutRate * kPermille);
    n.walkPermille = basic::CInt(n.walkRate * kPermille);
    n.outRate = 1 - ((n.strikeoutRate + n.walkRate) + static_cast<double>(average));
    n.outPermille = basic::CInt(n.outRate * kPermille);
    n.cells = NoHitCells(n.walkPermille, n.strikeoutPermille, n.outPermille);
    return n;
}

NoHitHalf PitcherNoHits(double faced, double walks, double strikeouts, double hitRate) {
    NoHitHalf n;
    n.strikeoutRate = Divide(strikeouts, faced);
    n.walkRate = Divide(walks, faced);
    n.strikeoutPermille = basic::CInt(n.strikeoutRate * kPermille);
    n.walkPermille = basic::CInt(n.walkRate * kPermille);
    n.outRate = 1 - ((hitRate + n.strikeoutRate) + n.walkRate);
    n.outPermille = basic::CInt(n.outRate * kPermille);
    n.cells = NoHitCells(n.walkPermille, n.strikeoutPermille, n.outPermille);
    return n;
}

std::string Guarded(const std::string& box) { return basic::Val(box) == 0 ? "1" : box; }

namespace {

using Columns = std::array<teams::RosterColumn, teams::kRosterColumns>;
static_assert(teams::kRosterColumns == kDataCardBoxes, "a data card's boxes are a roster row's columns");

bool Read(const Columns& columns, int box) {
    return box >= 0 && box < kDataCardBoxes && teams::IsRead(columns[static_cast<std::size_t>(box)]);
}

// Runs a step of the build; an overflow (or a text that is no number) is the fault of `boxes`.
template <class Step>
std::optional<CardFault> Try(std::vector<int> boxes, Step&& step) {
    try {
        step();
    } catch (const basic::Error& e) {
        const auto kind =
            e.Number() == basic::kErrOverflow ? CardFault::Kind::TooLarge : CardFault::Kind::NotANumber;
        return CardFault{kind, std::move(boxes)};
    }
    return std::nullopt;
}

template <std::size_t N>
CardLine GuardedLine(CardLine line, const std::array<int, N>& guarded) {
    for (const int box : guarded) {
        std::string& text = line[static_cast<std::size_t>(box)];
        text = Guarded(text);
    }
    return line;
}

double Number(const CardLine& line, int box) { return basic::Val(line[static_cast<std::size_t>(box)]); }

// Each box on its own, in the line's order: one the game reads left empty (unless `filled`, a box
// the card's own steps fill before anything reads it), and a figure that is no number or out of
// its column's range, read or not.
template <class Filled>
std::optional<CardFault> BoxFault(const CardLine& line, const Columns& columns, Filled&& filled) {
    for (int box = 0; box < kDataCardBoxes; ++box) {
        const std::string& text = line[static_cast<std::size_t>(box)];
        const teams::RosterColumn& column = columns[static_cast<std::size_t>(box)];
        if (text.empty()) {
            if (teams::IsRead(column) && !filled(box)) return CardFault{CardFault::Kind::Empty, {box}};
            continue;
        }
        if (column.kind != teams::RosterField::Count && column.kind != teams::RosterField::Rate &&
            column.kind != teams::RosterField::Number)
            continue;
        if (!basic::IsNumeric(text)) return CardFault{CardFault::Kind::NotANumber, {box}};
        const teams::RosterRange range = teams::RangeOf(column.kind);
        const double value = basic::CDbl(text);
        if (value < 0 || value > range.most || (range.whole && value != std::floor(value)))
            return CardFault{CardFault::Kind::OutOfRange, {box}};
    }
    return std::nullopt;
}

}  // namespace

bool BatterBoxRead(int box) { return Read(teams::kBattingColumns, box); }
bool PitcherBoxRead(int box) { return Read(teams::kPitchingColumns, box); }

std::optional<CardFault> BatterCardFault(const CardLine& line) {
    // His card has no guard before its blank check: every box read must hold something.
    if (auto fault = BoxFault(line, teams::kBattingColumns, [](int) { return false; })) return fault;
    // The hit mix is read first, as whole numbers, from the figures as they stand.
    std::array<std::int16_t, 4> mix{};
    for (int box = kBoxHits; box <= kBoxHomers; ++box)
        mix[static_cast<std::size_t>(box - kBoxHits)] = basic::CInt(line[static_cast<std::size_t>(box)]);
    if (auto fault = Try({kBoxHits, kBoxHits + 1, kBoxHits + 2, kBoxHomers},
                         [&] { BatterHits(mix[0], mix[1], mix[2], mix[3]); }))
        return fault;
    // The card shows his average against right-handers with three decimals; the guards follow.
    CardLine shown = line;
    shown[kBoxVsRight] = basic::Format(Number(line, kBoxVsRight), kCardAveragePattern);
    const CardLine guarded = GuardedLine(shown, kBatterGuardedBoxes);
    const auto average = static_cast<float>(Number(guarded, kBoxVsRight));
    return Try({kBoxAtBats, kBoxWalks, kBoxStrikeouts}, [&] {
        BatterNoHits(Number(guarded, kBoxAtBats), Number(guarded, kBoxWalks), Number(guarded, kBoxStrikeouts),
                     average);
    });
}

std::optional<CardFault> PitcherCardFault(const CardLine& line) {
    // His card's zero guard runs as soon as he is on it: a box it guards is never read empty.
    const auto guarded = [](int box) {
        return std::find(kPitcherGuardedBoxes.begin(), kPitcherGuardedBoxes.end(), box) !=
               kPitcherGuardedBoxes.end();
    };
    if (auto fault = BoxFault(line, teams::kPitchingColumns, guarded)) return fault;
    const CardLine card = GuardedLine(line, kPitcherGuardedBoxes);
    return Try({kBoxPitcherFaced, kBoxPitcherWalks, kBoxPitcherStrikeouts}, [&] {
        PitcherNoHits(Number(card, kBoxPitcherFaced), Number(card, kBoxPitcherWalks),
                      Number(card, kBoxPitcherStrikeouts), kHighestHitRate);
    });
}

HalfTexts FixedHalf(const HalfCard& half) {
    HalfTexts c;
    for (std::size_t row = 0; row < half.size(); ++row) {
        c[row][0] = Text(half[row][0]);
        c[row][1] = Text(half[row][1]);
    }
    return c;
}

HalfTexts PitcherHitHalf() {
    HalfTexts c = FixedHalf(kPitcherCardHits);
    for (std::string* cell : {&c[0][1], &c[1][0], &c[1][1], &c[2][0], &c[2][1], &c[3][0]})
        *cell = Whole(*cell);
    return c;
}

std::string FatigueScaledRoll(double roll, double factor) {
    // The label takes the scaled number's text first, then that text formatted.
    const std::string scaled = basic::CStr(roll - (1 - factor) * roll);
    return basic::Format(basic::Val(scaled), "##");
}

std::int16_t FatigueCorrectedTestNumber(std::int16_t testNumber, double factor, std::int16_t fallback) {
    const std::int16_t corrected = basic::CInt(testNumber - (1 - factor) * 100);
    return corrected < 0 ? fallback : corrected;
}

int Threshold(double average) {
    return static_cast<int>(basic::Val(basic::Format(average * kPermille, "#")));
}

Hand BatterCardHand(const std::string& pitcherArm) { return pitcherArm == "L" ? Hand::Left : Hand::Right; }

Hand PitcherCardHand(const std::string& batterSide, const std::string& pitcherArm) {
    if (batterSide == "R") return Hand::Right;
    if (batterSide == "L") return Hand::Left;
    return pitcherArm == "R" ? Hand::Left : Hand::Right;
}

std::optional<int> FindRange(const HalfTexts& half, double roll) {
    for (int i = 0; i < static_cast<int>(half.size()); ++i) {
        if (basic::Val(half[i][0]) <= roll && roll <= basic::Val(half[i][1])) return i;
    }
    return std::nullopt;
}

bool ChanceHolds(double chance, int k) {
    const std::string drawn = basic::Format(basic::Val(basic::CStr(k / kPermille)), "#.000");
    return chance >= basic::Val(drawn);
}

BuntResult BuntOutcome(double outs, int draw, int bases) {
    if (outs == 2) return BuntResult::FailedTwoOuts;
    if (outs != 0 && outs != 1) return BuntResult::NotPlayed;
    if (draw <= kBuntSingleLimit) return BuntResult::Single;
    if (bases & (kFirst | kSecond)) return BuntResult::Sacrifice;
    return BuntResult::BatterSafe;
}

}  // namespace atbat

#include "atbat/Cards.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Error.h"
#include "platform/basic/Format.h"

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

// The first box of the line from `from` on that is empty.
std::optional<CardFault> EmptyBox(const CardLine& line, int from = 0) {
    for (int box = from; box < kDataCardBoxes; ++box) {
        if (line[static_cast<std::size_t>(box)].empty()) return CardFault{CardFault::Kind::Empty, {box}};
    }
    return std::nullopt;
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

}  // namespace

std::optional<CardFault> BatterCardFault(const CardLine& shown) {
    // The card shows his average against right-handers with three decimals, whatever the row holds.
    CardLine line = shown;
    line[kBoxVsRight] = basic::Format(Number(line, kBoxVsRight), kCardAveragePattern);
    // The hit mix is read first, as whole numbers, from the figures as they stand.
    std::array<std::int16_t, 4> mix{};
    for (int box = kBoxHits; box <= kBoxHomers; ++box) {
        std::int16_t& figure = mix[static_cast<std::size_t>(box - kBoxHits)];
        if (auto fault = Try({box}, [&] { figure = basic::CInt(line[static_cast<std::size_t>(box)]); }))
            return fault;
    }
    // A box left empty leaves the card unbuilt.
    if (auto fault = EmptyBox(line, 1)) return fault;
    if (auto fault = Try({kBoxHits, kBoxHits + 1, kBoxHits + 2, kBoxHomers},
                         [&] { BatterHits(mix[0], mix[1], mix[2], mix[3]); }))
        return fault;
    const CardLine guarded = GuardedLine(line, kBatterGuardedBoxes);
    // His average in thousandths is his hit limit when the die falls on his card; an average too
    // large for it is named before the outs it also overruns.
    const auto average = static_cast<float>(Number(guarded, kBoxVsRight));
    if (auto fault = Try({kBoxVsRight}, [&] { basic::CInt(static_cast<double>(average) * kPermille); }))
        return fault;
    if (auto fault = Try({kBoxAtBats, kBoxWalks, kBoxStrikeouts}, [&] {
            BatterNoHits(Number(guarded, kBoxAtBats), Number(guarded, kBoxWalks),
                         Number(guarded, kBoxStrikeouts), average);
        }))
        return fault;
    // The die is rolled only on a card whose every box holds something, his name too.
    return EmptyBox(guarded);
}

std::optional<CardFault> PitcherCardFault(const CardLine& shown) {
    CardLine line = shown;
    line[kBoxPitcherVsLeft] = basic::Format(Number(line, kBoxPitcherVsLeft), kCardAveragePattern);
    const CardLine guarded = GuardedLine(line, kPitcherGuardedBoxes);
    if (auto fault = Try({kBoxPitcherFaced, kBoxPitcherWalks, kBoxPitcherStrikeouts}, [&] {
            PitcherNoHits(Number(guarded, kBoxPitcherFaced), Number(guarded, kBoxPitcherWalks),
                          Number(guarded, kBoxPitcherStrikeouts), kHighestHitRate);
        }))
        return fault;
    return EmptyBox(guarded);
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

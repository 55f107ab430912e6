// The card arithmetic: the range ends of the batter's and the pitcher's cards from their numbers,
// and the small rules of the resolution (fatigue, platoon threshold, range lookup), as pure
// functions so they can be checked against tables.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "atbat/Tables.h"

namespace atbat {

// The texts of the range-end cells of one half of a card: rows 1 to 4, low end then high end.
using HalfTexts = std::array<std::array<std::string, 2>, 4>;

// --- Batter's card ---
struct BatterHitHalf {
    float doubleShare = 0;
    float tripleShare = 0;
    float homerShare = 0;
    float singleShare = 0;
    std::int16_t doublePermille = 0;
    std::int16_t triplePermille = 0;
    std::int16_t homerPermille = 0;
    std::int16_t singlePermille = 0;
    // Row 1's low end is not part of the build: it keeps the "0" the layout gave it.
    HalfTexts cells;
};
// The hit mix of `hits`; raises error 6 when a permille leaves the 16-bit range.
BatterHitHalf BatterHits(std::int16_t hits, std::int16_t doubles, std::int16_t triples, std::int16_t homers);

struct NoHitHalf {
    double strikeoutRate = 0;
    double walkRate = 0;
    double outRate = 0;
    std::int16_t strikeoutPermille = 0;
    std::int16_t walkPermille = 0;
    std::int16_t outPermille = 0;
    HalfTexts cells;
};
// Walks, strikeouts and outs per at-bat around the batter's average; error 6 on a 16-bit overflow.
// A batter without an at-bat (a pitcher who never batted) has no rates of his own: he takes those
// of a pitcher at the plate, whatever his walks and strikeouts say.
NoHitHalf BatterNoHits(double atBats, double walks, double strikeouts, float average);
// The same per plate appearance faced, around the pitcher's hit rate.
NoHitHalf PitcherNoHits(double faced, double walks, double strikeouts, double hitRate);

// The texts of a fixed half (the same form the builds write: the low end of row 1 is "0").
HalfTexts FixedHalf(const HalfCard& half);
// The pitcher card's hit half after its "#" formatting.
HalfTexts PitcherHitHalf();

// --- Resolution ---
// The hit roll scaled by the pitcher's fatigue factor, as its label shows it ("##": "" below 0.5).
std::string FatigueScaledRoll(double roll, double factor);
// The test number after the fatigue correction of the batter's card: the range roll less the
// pitcher's lost hundredths; `fallback` when that goes below 0.
std::int16_t FatigueCorrectedTestNumber(std::int16_t testNumber, double factor, std::int16_t fallback);
// The platoon threshold: the average in thousandths, rounded half away from zero; an average that
// rounds below 0.5 gives 0.
int Threshold(double average);

// Which hand an average is picked for. On the batter's card the pitcher's arm picks (an arm that is
// neither "R" nor "L" leaves the batter's card average, the one against right-handers); on the
// pitcher's card the batter's side picks, and a side that is neither "R" nor "L" (a switch hitter
// not yet settled, a lower-case letter) bats opposite the pitcher's arm.
enum class Hand { Right, Left };
Hand BatterCardHand(const std::string& pitcherArm);
Hand PitcherCardHand(const std::string& batterSide, const std::string& pitcherArm);

// The first of the four ranges (low <= roll <= high) that holds `roll`, by index 0 to 3.
std::optional<int> FindRange(const HalfTexts& half, double roll);

// --- Play calls ---
// A squeeze or a bunt works when its chance is at least the draw k in thousandths (as the dialog's
// three-decimal caption holds it); a tie works.
bool ChanceHolds(double chance, int k);
// What a bunt that passed its test becomes, by the outs, the draw 1..100 and the bases (1 first,
// 2 second, 4 third). With more than two outs the half inning is over and nothing is played.
enum class BuntResult { FailedTwoOuts, Single, Sacrifice, BatterSafe, NotPlayed };
BuntResult BuntOutcome(double outs, int draw, int bases);
// The bases after a bunt by its table; a state the table does not list stays.
template <std::size_t N>
constexpr int BasesAfter(const std::array<BaseChange, N>& table, int bases) {
    for (const BaseChange& change : table) {
        if (change.before == bases) return change.after;
    }
    return bases;
}

// --- A player's line on his data card ---
// The twenty data card boxes, as the player's row of the team store holds them.
using CardLine = std::array<std::string, kDataCardBoxes>;
// The zero guard of one box: a box that reads 0 (an empty one too) is taken as 1.
std::string Guarded(const std::string& box);
// Whether the game reads a box of the batter's (the pitcher's) data card, or the column of the team
// store it comes from, anywhere in a game: such a box must hold something when the plate
// appearance starts. A box no one reads may stay empty.
bool BatterBoxRead(int box);
bool PitcherBoxRead(int box);
// The card box rule: what keeps a line from making a data card the game can play, by the boxes at
// fault. A box the game reads left empty where it reads it (the pitcher's card fills the boxes of
// its zero guard first; the batter's card guards nothing before its blank check); a figure that is
// no number, or a number out of its box's range (a count a whole number from 0 to 32767, an
// average or a percentage from 0 to 1, an ERA or innings from 0 to 32767), whether read or not;
// then figures whose card ranges leave the game's 16-bit whole numbers (error 6) as "Next Up..."
// builds the card: the batter's hit mix from his figures as they stand, the rest after the zero
// guards; the pitcher's card after its guards, around the highest hit rate a saved game restores.
struct CardFault {
    enum class Kind { Empty, NotANumber, OutOfRange, TooLarge };
    Kind kind;
    std::vector<int> boxes;
};
std::optional<CardFault> BatterCardFault(const CardLine& line);
std::optional<CardFault> PitcherCardFault(const CardLine& line);

// Lifts a 16-bit sum, raising error 6 when it leaves the range.
std::int16_t Add16(std::int16_t a, std::int16_t b);

}  // namespace atbat

// The card arithmetic as tables: both cards' ranges, the fatigue, the threshold, the range lookup and
// the play-call decisions.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "atbat/Cards.h"
#include "platform/basic/Error.h"

namespace atbat_test {
namespace {

using namespace atbat;

// Joins a half's four ranges as "lo-hi" pairs with single spaces; with withFirstLow false the
// first range's low end prints as "0" whatever its cell holds, which is how the batter's hit half
// is compared.
std::string Text(const HalfTexts& half, bool withFirstLow = true) {
    std::string all;
    for (int row = 0; row < 4; ++row) {
        all += (row == 0 && !withFirstLow ? std::string("0") : half[row][0]) + "-" + half[row][1] + " ";
    }
    all.pop_back();
    return all;
}

// Runs f and returns the number of the basic::Error it throws, or 0 when it returns normally, so
// the overflow cases compare as plain ints.
int ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const basic::Error& e) {
        return e.Number();
    }
    return 0;
}

TEST(BatterCardTest, HitHalfFollowsTheHitMix) {
    struct Case {
        std::int16_t h, d, t, hr;
        int singles, doubles, triples;
        const char* card;
    };
    // Worked example: 100 hits less 20 doubles, 2 triples and 10 homers leaves 68 singles, 680
    // thousandths; doubles are 20/100 = 200 and triples 20, so the ranges run 0-680, 681-881,
    // 882-902 and homers take 903-1000.
    const Case cases[] = {
        {100, 20, 2, 10, 680, 200, 20, "0-680 681-881 882-902 903-1000"},   // the worked example
        {0, 0, 0, 0, 100, 100, 100, "0-100 101-201 202-302 303-1000"},      // no hits: a tenth each
        {16, 1, 3, 0, 750, 62, 188, "0-750 751-813 814-1002 1003-1000"},    // 62.5 -> 62, 187.5 -> 188
        {10, 4, 4, 4, -200, 400, 400, "0--200 -199-201 202-602 603-1000"},  // inconsistent lines stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        const BatterHitHalf half = BatterHits(c.h, c.d, c.t, c.hr);
        EXPECT_EQ(half.singlePermille, c.singles);
        EXPECT_EQ(half.doublePermille, c.doubles);
        EXPECT_EQ(half.triplePermille, c.triples);
        EXPECT_EQ(Text(half.cells, false), c.card);
    }
    // With no hits each hit kind, homers included, gets a tenth.
    EXPECT_FLOAT_EQ(BatterHits(0, 0, 0, 0).homerShare, 0.1f);
    // 33 doubles on 1 hit are 33000 thousandths, past 32767, so the build raises kErrOverflow.
    EXPECT_EQ(ErrorOf([] { BatterHits(1, 33, 0, 0); }), basic::kErrOverflow);
}

TEST(BatterCardTest, NoHitHalfPlacesWalksStrikeoutsAndOuts) {
    struct Case {
        double ab, bb, so;
        float avg;
        const char* card;
    };
    // Worked example: walks 40/400 = 100 and strikeouts 60/400 = 150 thousandths; outs are 1000 -
    // 280 - 100 - 150 = 470, so groundouts run from 251 to the out figure and flyouts from 471.
    // When outs fall below walks plus strikeouts (1000 - 200 - 100 - 400 = 300) the groundout
    // range runs backwards and is empty; 1 walk in 2500 at-bats is 0.4, rounded to 0.
    const Case cases[] = {
        {400, 40, 60, 0.280f, "0-100 101-250 251-470 471-1000"},     // the worked example
        {2500, 1, 100, 0.250f, "0- 1-40 41-710 711-1000"},           // W 0 shows as the empty text
        {1000, 100, 400, 0.200f, "0-100 101-500 501-300 301-1000"},  // the groundout range is empty
        {1, 1, 1, 0.300f, "0-1000 1001-2000 2001--1300 -1299-1000"},
        // No at-bats: a pitcher's rates at the plate (K 350, W 50), whatever the walks and strikeouts.
        {0, 0, 0, 0.0f, "0-50 51-400 401-600 601-1000"},
        {0, 3, 2, 0.150f, "0-50 51-400 401-450 451-1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        EXPECT_EQ(Text(BatterNoHits(c.ab, c.bb, c.so, c.avg).cells), c.card);
    }
    const NoHitHalf example = BatterNoHits(400, 40, 60, 0.280f);
    EXPECT_EQ(example.strikeoutPermille, 150);
    EXPECT_EQ(example.walkPermille, 100);
    EXPECT_EQ(example.outPermille, 470);
    // 33 walks in one at-bat are 33000 thousandths and raise kErrOverflow, as the hit half does.
    EXPECT_EQ(ErrorOf([] { BatterNoHits(1, 33, 1, 0.3f); }), basic::kErrOverflow);
}

TEST(PitcherCardTest, EveryPitcherHasOneHitHalfAndHisOwnNoHitHalf) {
    // The hit half takes no arguments, so every pitcher gets this same split.
    EXPECT_EQ(Text(PitcherHitHalf()), "0-650 651-850 851-881 882-1000");
    struct Case {
        double pa, bb, so, hitRate;
        const char* card;
    };
    // Worked example: walks 64/800 = 80 and strikeouts 144/800 = 180 thousandths; with a hit rate
    // of 0 outs are 1000 - 80 - 180 = 740, and a rate of 0.25 takes 250 more, ending groundouts at
    // 490. As 62.5 -> 62 and 187.5 -> 188 show, a half goes to the even neighbour.
    const Case cases[] = {
        {800, 64, 144, 0, "0-80 81-260 261-740 741-1000"},      // the worked example
        {16, 1, 3, 0, "0-62 63-250 251-750 751-1000"},          // 62.5 -> 62, 187.5 -> 188
        {1, 1, 1, 0, "0-1000 1001-2000 2001--1000 -999-1000"},  // all guarded from 0 to 1
        {2500, 1, 100, 0, "0- 1-40 41-960 961-1000"},           // W 0
        {800, 64, 144, 0.25, "0-80 81-260 261-490 491-1000"},   // a saved game's hit rate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        EXPECT_EQ(Text(PitcherNoHits(c.pa, c.bb, c.so, c.hitRate).cells), c.card);
    }
    // PA 1 with 33 walks is 33000 thousandths and raises kErrOverflow.
    EXPECT_EQ(ErrorOf([] { PitcherNoHits(1, 33, 1, 0); }), basic::kErrOverflow);
}

// The card box rule: a box the game reads must hold something where it is read (the pitcher's card
// fills its guarded boxes first), every figure is a number within its column's range, read or not,
// and the card's own arithmetic, after the zero guards, stays within its whole numbers.
TEST(CardLineTest, AFaultNamesTheBoxesTheCardCannotPlay) {
    using Kind = CardFault::Kind;
    // G, AB, R, H, 2B, 3B, HR, RBI, BATS, BB, SO, SB, CS, OBP, vs-L, vs-R, FPCT after the name,
    // the team and the position.
    const auto batter = [](std::vector<std::pair<int, std::string>> edits = {}) {
        // Boxes index this line: 0 name, 1 team, 2 position, then the figures listed above, so 4
        // is AB, 6 H, 7-9 the extra-base hits, 12 BB, 13 SO and 18 vs-R.
        CardLine line{"Ann_Lee", "Tides", "SS", "150", "600", "90", "180",  "30",   "5",    "20",
                      "80",      "R",     "60", "100", "10",  "5",  ".370", ".290", ".300", ".980"};
        for (const auto& [box, text] : edits) line[static_cast<std::size_t>(box)] = text;
        return line;
    };
    // vs-R, ERA, G, GS, CG, ARM, SAV, PA, IP, H, R, ER, HR, vs-L, BB, SO, FPCT.
    const auto pitcher = [](std::vector<std::pair<int, std::string>> edits = {}) {
        // Here box 3 is vs-R, 4 ERA, 7 CG, 8 ARM, 10 PA, 16 vs-L, 17 BB and 18 SO.
        CardLine line{"Bo_Cole", "Tides", "P",   ".250", "3.46", "30", "30",   "5",  "R",   "0",
                      "800",     "200",   "180", "80",   "70",   "15", ".260", "64", "144", ".950"};
        for (const auto& [box, text] : edits) line[static_cast<std::size_t>(box)] = text;
        return line;
    };
    // 16 + 16 walks and strikeouts an at-bat are 32000 thousandths; one more is past 32767.
    const auto oneAtBat = [&](const std::string& walks) {
        // One at-bat without hits, so only walks and strikeouts fill the no-hit half: 16 + 16 is
        // 32000 thousandths, 17 + 16 is 33000.
        return batter({{4, "1"}, {6, "0"}, {7, "0"}, {8, "0"}, {9, "0"}, {12, walks}, {13, "16"}});
    };
    struct Case {
        const char* what;
        bool pitcher;
        CardLine line;
        std::optional<Kind> kind;
        std::vector<int> boxes;
    };
    // Each case gives the fault's kind and the boxes it names, in ascending order, or std::nullopt
    // when the line plays. PA 0 is guarded to 1, so 64 walks over it are 64000 and fail, while PA
    // 0 with no walks or strikeouts passes.
    const Case cases[] = {
        {"a season", false, batter(), std::nullopt, {}},
        {"at the card's limit", false, oneAtBat("16"), std::nullopt, {}},
        {"a walk past it", false, oneAtBat("17"), Kind::TooLarge, {4, 12, 13}},
        {"one at-bat with a season's walks and strikeouts",
         false,
         batter({{4, "1"}, {6, "0"}}),
         Kind::TooLarge,
         {4, 12, 13}},
        {"no at-bats: a pitcher's rates, whatever the figures",
         false,
         batter({{4, "0"}, {6, "0"}, {7, "0"}}),
         std::nullopt,
         {}},
        {"one hit with a season's extra-base hits", false, batter({{6, "1"}}), Kind::TooLarge, {6, 7, 8, 9}},
        {"hits that are no number", false, batter({{6, "abc"}}), Kind::NotANumber, {6}},
        {"hits in part", false, batter({{6, "150.5"}}), Kind::OutOfRange, {6}},
        {"hits below none", false, batter({{6, "-3"}}), Kind::OutOfRange, {6}},
        {"hits past the whole numbers", false, batter({{6, "40000"}}), Kind::OutOfRange, {6}},
        {"empty hits, which the card reads", false, batter({{6, ""}}), Kind::Empty, {6}},
        {"empty walks", false, batter({{12, ""}}), Kind::Empty, {12}},
        {"an empty average: his card guards nothing before its blank check",
         false,
         batter({{18, ""}}),
         Kind::Empty,
         {18}},
        {"an empty fielding percentage, which the fielding reads",
         false,
         batter({{19, ""}}),
         Kind::Empty,
         {19}},
        {"empty games and runs, which no one reads", false, batter({{3, ""}, {5, ""}}), std::nullopt, {}},
        {"games that are no number, read or not", false, batter({{3, "many"}}), Kind::NotANumber, {3}},
        {"an average above 1", false, batter({{18, "1.200"}}), Kind::OutOfRange, {18}},
        {"an average of 1", false, batter({{17, "1.000"}}), std::nullopt, {}},
        {"an on-base average above 1", false, batter({{16, "1.2"}}), Kind::OutOfRange, {16}},
        {"an average far past 1", false, batter({{18, "40"}}), Kind::OutOfRange, {18}},
        {"a pitcher's season", true, pitcher(), std::nullopt, {}},
        {"a pitcher without his arm", true, pitcher({{8, ""}}), Kind::Empty, {8}},
        {"a pitcher without his complete games, which his pop-up card shows",
         true,
         pitcher({{7, ""}}),
         Kind::Empty,
         {7}},
        {"a pitcher without saves, games or runs, which no one reads",
         true,
         pitcher({{9, ""}, {5, ""}, {6, ""}, {12, ""}, {13, ""}, {14, ""}}),
         std::nullopt,
         {}},
        {"a pitcher's empty figures: the guards make them 1",
         true,
         pitcher({{4, ""}, {10, ""}, {17, ""}, {18, ""}}),
         std::nullopt,
         {}},
        {"a PA that is no number", true, pitcher({{10, "abc"}}), Kind::NotANumber, {10}},
        {"a pitcher's average above 1", true, pitcher({{16, "1.5"}}), Kind::OutOfRange, {16}},
        {"an ERA is no average", true, pitcher({{4, "12.5"}}), std::nullopt, {}},
        {"PA 0 counts as 1", true, pitcher({{10, "0"}}), Kind::TooLarge, {10, 17, 18}},
        {"PA 1", true, pitcher({{10, "1"}}), Kind::TooLarge, {10, 17, 18}},
        {"PA 0, no walks or strikeouts", true, pitcher({{10, "0"}, {17, "0"}, {18, "0"}}), std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<CardFault> fault = c.pitcher ? PitcherCardFault(c.line) : BatterCardFault(c.line);
        // ASSERT ends the case before the dereferences below whenever only one side has a fault.
        ASSERT_EQ(fault.has_value(), c.kind.has_value());
        if (!fault) continue;
        EXPECT_EQ(fault->kind, *c.kind);
        EXPECT_EQ(fault->boxes, c.boxes);
    }
}

TEST(FixedSplitTest, BattingPitcherSplits) {
    EXPECT_EQ(Text(FixedHalf(kBattingPitcherHits)), "0-820 821-961 962-971 972-1000");
    EXPECT_EQ(Text(FixedHalf(kBattingPitcherNoHits)), "0-600 601-800 801-900 901-1000");
}

TEST(HitTestRulesTest, FatigueScalesTheHitRollAndCorrectsTheTestNumber) {
    struct Case {
        double roll, factor;
        const char* shown;
    };
    // The shown roll is roll times factor rounded: 13 x 0.96 = 12.48 shows as 12, 2 x 0.75 = 1.5
    // rounds up to 2, and 1 x 0.4 = 0.4 rounds to 0, which shows as the empty text.
    const Case cases[] = {{500, 1, "500"}, {500, 0.96, "480"}, {13, 0.96, "12"}, {1000, 0.924, "924"},
                          {1, 0.4, ""},    {2, 0.75, "2"}};  // 0.4 shows as nothing; 1.5 rounds up
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        EXPECT_EQ(FatigueScaledRoll(c.roll, c.factor), c.shown);
    }
    // With 0.924 the correction is 7.6, taken off the test number and rounded: 500 gives 492.4, so
    // 492; 5 goes below zero and falls back to the draw, 77, while 8 gives 0.4, which rounds to 0
    // and stands.
    EXPECT_EQ(FatigueCorrectedTestNumber(500, 0.924, 77), 492);  // 500 - 7.6 rounds to 492
    EXPECT_EQ(FatigueCorrectedTestNumber(5, 0.924, 77), 77);     // -2.6 rounds to -3: the draw
    EXPECT_EQ(FatigueCorrectedTestNumber(8, 0.924, 77), 0);      // 0.4 rounds to 0, not negative
}

TEST(HitTestRulesTest, ThresholdAndHand) {
    // The threshold is the average in thousandths, rounded: 0.2866 is 286.6, so 287.
    EXPECT_EQ(Threshold(0.2866), 287);
    EXPECT_EQ(Threshold(0.3), 300);
    EXPECT_EQ(Threshold(0.0005), 1);  // half away from zero
    EXPECT_EQ(Threshold(0.0004), 0);  // rounds below 0.5: nothing but an empty hit roll is a hit
    EXPECT_EQ(Threshold(0), 0);

    // Only an exact "L" reads as left; any other text, lowercase included, counts as right.
    EXPECT_EQ(BatterCardHand("R"), Hand::Right);
    EXPECT_EQ(BatterCardHand("L"), Hand::Left);
    EXPECT_EQ(BatterCardHand("l"), Hand::Right);  // the card's own average
    struct Case {
        const char* side;
        const char* arm;
        Hand hand;
    };
    // An exact "R" or "L" side decides alone; any other side, whether "B", lowercase or empty,
    // turns on the arm: left against an "R" arm, right against anything else.
    const Case cases[] = {{"R", "L", Hand::Right}, {"L", "R", Hand::Left},  {"B", "R", Hand::Left},
                          {"B", "L", Hand::Right}, {"l", "L", Hand::Right}, {"r", "R", Hand::Left},
                          {"", "R", Hand::Left},   {"B", "?", Hand::Right}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.side) + "/" + c.arm);
        EXPECT_EQ(PitcherCardHand(c.side, c.arm), c.hand);
    }
}

TEST(RangeLookupTest, BothEndsBelongAndTheFirstRangeWins) {
    const HalfTexts card = BatterHits(100, 20, 2, 10).cells;  // 0-680 681-881 882-902 903-1000
    struct Case {
        double roll;
        std::optional<int> range;
    };
    // Both ends are inclusive: 680 is the first range and 681 the second, 0 counts in the first,
    // and a roll below 0 or past 1000 finds none.
    const Case cases[] = {{1, 0},
                          {680, 0},
                          {681, 1},
                          {881, 1},
                          {882, 2},
                          {902, 2},
                          {903, 3},
                          {1000, 3},
                          {0, 0},
                          {1001, std::nullopt},
                          {-1, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        EXPECT_EQ(FindRange(card, c.roll), c.range);
    }
    // Overlaps are not rejected: ranges are tried in order and the first holding the roll wins, so
    // 60 lands in 0-600 before the flyouts' 50-1000.
    HalfTexts overlapping = FixedHalf(kBattingPitcherNoHits);
    overlapping[3][0] = "50";  // flyouts from 50: a roll in both is the earlier range's
    EXPECT_EQ(FindRange(overlapping, 60), 0);
    HalfTexts blank = overlapping;
    // With the first range's high end blank it reads 0-0, so 55 passes it and the next two and
    // lands in 50-1000.
    blank[0][1] = "";  // an empty cell reads as 0
    EXPECT_EQ(FindRange(blank, 55), 3);
}

TEST(PlayCallRulesTest, ChancesAndBuntOutcomes) {
    // A chance holds when the draw is at most the chance in thousandths: 0.450 admits 450 but not
    // 451, 1.0125 admits 1000, and 0 admits no draw from 1 up.
    EXPECT_TRUE(ChanceHolds(0.450, 450));
    EXPECT_FALSE(ChanceHolds(0.450, 451));
    EXPECT_TRUE(ChanceHolds(1.0125, 1000));
    EXPECT_FALSE(ChanceHolds(0, 1));

    struct Case {
        double outs;
        int draw, bases;
        BuntResult result;
    };
    // Three outs play no bunt; two outs with draw 1 fail. Below that the draw and bases decide,
    // row by row: draw 9 on bases 1 is a single, 10 on kFirst or 100 on kSecond a sacrifice, 10 on
    // empty bases or 55 on kThird leaves the batter safe.
    const Case cases[] = {
        {2, 1, 0, BuntResult::FailedTwoOuts},   {0, 9, 1, BuntResult::Single},
        {1, 10, kFirst, BuntResult::Sacrifice}, {0, 100, kSecond, BuntResult::Sacrifice},
        {0, 10, 0, BuntResult::BatterSafe},     {1, 55, kThird, BuntResult::BatterSafe},
        {3, 5, 0, BuntResult::NotPlayed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.outs) + "/" + std::to_string(c.draw) + "/" + std::to_string(c.bases));
        EXPECT_EQ(BuntOutcome(c.outs, c.draw, c.bases), c.result);
    }
    struct Bases {
        int before, single, sacrifice;
    };
    // Bases read before to after: a bunt single takes 0, 1, 2, 3 to 1, 3, 5, 7 and a sacrifice
    // takes them to 1, 2, 4, 6; states 4 to 7 come back unchanged from both.
    const Bases bases[] = {{0, 1, 1}, {3, 7, 6}, {1, 3, 2}, {2, 5, 4},  // the four listed states
                           {4, 4, 4}, {7, 7, 7}, {5, 5, 5}, {6, 6, 6}};
    for (const Bases& b : bases) {
        SCOPED_TRACE(b.before);
        EXPECT_EQ(BasesAfter(kBuntSingleBases, b.before), b.single);
        EXPECT_EQ(BasesAfter(kSacrificeBases, b.before), b.sacrifice);
    }
}

}  // namespace
}  // namespace atbat_test

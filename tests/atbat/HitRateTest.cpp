// Over many seeded plate appearances each card's results follow the card: the hit rate comes near
// the average the card tests against, and the other results near their ranges.
#include <iostream>
#include <map>

#include "AtBatFixture.h"

namespace atbat_test {
namespace {

class HitRateTest : public AtBatFixture {
  protected:
    static constexpr int kPlateAppearances = 3000;

    // Plays the plate appearances on one card at fatigue 1 and returns the share of each result.
    std::map<std::string, double> Play(int die) {
        std::map<std::string, int> counts;
        NewPlateAppearance();
        for (int i = 0; i < kPlateAppearances; ++i) {
            ResetPlay();
            SetBases("", "", "");
            main().tb_OUTS.Text = "0";
            const int hitRoll = p.io.random.Draw(atbat::kRollTop);
            const int rangeRoll = p.io.random.Draw(atbat::kRollTop);
            Resolve(die, hitRoll, rangeRoll);
            const std::string& colour = die <= 3 ? vars().ResultColour : vars().PitcherResultColour;
            ++counts[colour == "Green" ? "hit" : "out"];
            ++counts[vars().PlayResult.empty() ? "none" : vars().PlayResult];
        }
        std::map<std::string, double> shares;
        for (const auto& [result, n] : counts) shares[result] = static_cast<double>(n) / kPlateAppearances;
        std::cout << (die <= 3 ? "batter's card:" : "pitcher's card:");
        for (const auto& [result, share] : shares) std::cout << " " << result << " " << share;
        std::cout << "\n";
        return shares;
    }
};

TEST_F(HitRateTest, TheBattersCardHitsNearHisAverageAgainstThePitchersArm) {
    auto shares = Play(1);  // .280 against a right-hander
    EXPECT_NEAR(shares["hit"], 0.280, 0.025);
    // Of the hits, 680 in 1000 singles; of the others, walks 100, strikeouts 150, groundouts 220.
    EXPECT_NEAR(shares["Single"] / shares["hit"], 0.68, 0.05);
    EXPECT_NEAR(shares["BB"] / shares["out"], 0.10, 0.03);
    EXPECT_NEAR(shares["K"] / shares["out"], 0.15, 0.03);
    EXPECT_NEAR(shares["Flyball"] / shares["out"], 0.53 * 2 / 3, 0.04);

    SetPitcher([] {
        Row lefty = kPitcher;
        lefty[8] = "L";
        return lefty;
    }());
    shares = Play(2);  // .270 against a left-hander
    EXPECT_NEAR(shares["hit"], 0.270, 0.025);
}

TEST_F(HitRateTest, ThePitchersCardHitsNearHisAverageAgainstTheBattersSide) {
    auto shares = Play(4);  // .250 allowed to right-handed batters
    EXPECT_NEAR(shares["hit"], 0.250, 0.025);
    EXPECT_NEAR(shares["Single"] / shares["hit"], 0.651, 0.05);
    EXPECT_NEAR(shares["K"] / shares["out"], 0.18, 0.03);

    main().Text1[11].Text = "B";  // a switch hitter bats left against the right-hander: .260
    shares = Play(6);
    EXPECT_NEAR(shares["hit"], 0.260, 0.025);
}

}  // namespace
}  // namespace atbat_test

// Each kind of play, managed or not, told once in the play-by-play and written to the game replay
// file with the move codes of every man it moved: the row a reader rebuilds the game from, with
// the banner due when its out ends the half inning and the FINAL row when it ends the game.
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "platform/TextFile.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "play/ballinplay/BallInPlay.h"
#include "play/outs/Outs.h"
#include "playbyplay/ReplayFile.h"
#include "stats/StatsForm.h"
#include "strategy/Bunt.h"
#include "strategy/CalledPlayFixture.h"
#include "strategy/SqueezeBunt.h"
#include "support/ReplayLogCheck.h"

namespace strategy_test {
namespace {

using namespace strategy;

// The game screen's key for a call.
int KeyOf(Call call) {
    const auto key =
        std::find_if(kCallKeys.begin(), kCallKeys.end(), [&](const CallKey& k) { return k.call == call; });
    return key->key;
}

class PlaysOnRecordTest : public CalledPlayFixture {
  protected:
    PlaysOnRecordTest() {
        main().mnuGameReplay.Checked = true;
        // The run has had its first at-bat: rows may be written.
        main().ReplayReady = 1;
        for (int i = 0; i < 9; ++i) ctrls().tb_FieldPosition[i].Text = "1.000";
    }
    std::filesystem::path ReplayFile() {
        const stats::StatsForm& s = Form<stats::StatsForm>();
        return playbyplay::ReplayFile::PathFor(p.folder / "gamedata", s.lbl_VisTeam.Caption.get(),
                                               s.lbl_HomeTeam.Caption.get());
    }
    std::string Written() {
        return std::filesystem::exists(ReplayFile()) ? platform::TextFile::ReadText(ReplayFile()) : "";
    }
    // A row as the cases spell it: the result, the batter, the codes of the runners from third,
    // second and first and the batter's, and the text; "FINAL" for the closing row.
    static std::string Spelled(const std::vector<std::string>& row) {
        if (!row.empty() && row.back() == "FINAL") return "FINAL";
        std::string spelled;
        for (std::size_t f = 2; f < 8 && f < row.size(); ++f) spelled += row[f] + ",";
        return spelled + (row.size() > 12 ? row[12] : "");
    }

    // The play-by-play's lines, right-trimmed, blank ones left out.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const std::string& line : basic::Split(vars().TickerText, "\r\n")) {
            if (!basic::RTrim(line).empty()) lines.push_back(basic::RTrim(line));
        }
        return lines;
    }
    // Whether `row` begins as `want` spells it, where "?" stands for any text of one field.
    static bool Begins(const std::string& row, const std::string& want) {
        const std::size_t any = want.find('?');
        if (any == std::string::npos) return row.rfind(want, 0) == 0;
        if (row.compare(0, any, want, 0, any) != 0) return false;
        const std::size_t fieldEnd = row.find(',', any);
        return fieldEnd != std::string::npos && Begins(row.substr(fieldEnd), want.substr(any + 1));
    }

  public:
    // --- The plays, each from a plate appearance prepared by "Next Up..." ---

    // A pop-up to third on a failed hit-and-run with the runner on first, dropped.
    void DroppedHitAndRunPopup() {
        SetBases(runner, "", "");
        ctrls().tb_HitNRun.Text = "1";
        main().Command4.BackColor = forms::vbYellow;
        main().lbl_BatterStats.BackColor = CardUsedColour;
        main().lbl_Command3.Enabled = false;
        ctrls().tb_FieldPosition[4].Text = ".950";
        Draws({50, 1, 20});  // a pop-up to third, the runner gets back
        Draws({1000});       // the third baseman drops it
        AsUser([&] { calls().Negative_HitNRun_Result(); });
        ASSERT_TRUE(PlayOut());
    }
    // A pop-up to short with the bases loaded as its flight ends, dropped: the run is forced in.
    void DroppedPopupBasesLoaded() {
        SetBases("Ann", "Bo", "Cy");
        main().lbl_BatterStats.BackColor = CardUsedColour;
        vars().OutKind = 6;
        vars().BallKind = "Popout";
        vars().HitZone = "SS";
        vars().PopupComment = "Popup-SS....." + batter;
        ctrls().tb_PopoutStatus.Text = "1";
        ctrls().tb_Popout_Loc.Text = "SS";
        main().ReplayMoves[0] = "b_0";
        ctrls().tb_FieldPosition[5].Text = ".500";
        Draws({501});
        AsUser([&] { program().ballInPlay.MotionEnd(); });
    }
    // A fly ball to left with runners on second and third as its flight ends, dropped: two bases.
    void DroppedFlyBall() {
        SetBases("", "Bo", "Cy");
        main().lbl_BatterStats.BackColor = CardUsedColour;
        main().MSFlexGrid1[0].SetTextMatrix(4, 5, "600");
        main().MSFlexGrid1[0].SetTextMatrix(4, 6, "700");
        main().lbl_value2.Caption = "650";
        vars().OutKind = 1;
        vars().BallKind = "Flyout";
        vars().HitZone = "LF";
        vars().PlayText = "Flyball-LF....." + batter;
        vars().PlayResult = "Flyball";
        ctrls().tb_FieldPosition[6].Text = ".500";
        Draws({1000});
        AsUser([&] { program().ballInPlay.MotionEnd(); });
    }
    // With two out a runner nobody has a record for (every sum is caught) steals second.
    void CaughtStealingThirdOut() {
        main().tb_OUTS.Text = "2";
        SetBases("Nobody Known", "", "");
        p.io.modal.OnceModal("StealForm", [&](forms::Form& form) {
            TypeKey(form, kKeyGo);
            Wait(26 * 25.0);
            TypeKey(form, kKeyExit);
        });
        TypeKeyOnGameScreen(KeyOf(Call::Steal));
    }
    // With two out a single with the bases empty lands; its stretch is offered (draw 1 in 10), the
    // odds are 12 and the dice sum 24.
    void FailedStretchThirdOut() {
        main().tb_OUTS.Text = "2";
        options().Check7.Value = forms::vbUnchecked;
        SetBases("", "", "");
        // As the resolution leaves a single for the end of its flight.
        vars().PlayText = "Single for " + batter + "---Single-LF";
        vars().PlayResult = "Single";
        vars().HitZone = "LF";
        vars().BallKind = "Single";
        vars().BatterSingleFlag = "Green";
        ctrls().tb_RawHit.Text = "Single";
        main().lbl_BatterStats.BackColor = CardUsedColour;
        main().lb_BaseRunner.RemoveItem(0);
        main().lb_BaseRunner.AddItem(batter);
        main().lb_PitcherOwnedRunner.AddItem(batter + "=" + main().Text2[0].Text.get());
        Draws({1, 500});
        for (int i = 0; i < 52 * 4 * 2; ++i) p.io.random.QueueDraw(6);
        p.io.modal.OnceModal("CustMsgBoxStretch", [&](forms::Form& form) {
            TypeKey(form, kKeyYes);
            Wait(26 * 25.0);
            TypeKey(form, kKeyExit);
        });
        AsUser([&] { program().ballInPlay.MotionEnd(); });
        Wait(200);
    }
    void IntentionalWalk() {
        SetBases(runner, "", "");
        p.io.modal.OnceModal("BBForm", [this](forms::Form& form) { TypeKey(form, kKeyGo); });
        TypeKeyOnGameScreen(KeyOf(Call::IntentionalWalk));
    }
    // A sacrifice bunt that works with the runner on first.
    void SacrificeBunt() {
        main().Text2[3].Text = ".250";
        vars().BatterVsRight = 0.28;
        SetBases(runner, "", "");
        AsUser([&] { program().forms.Unload<Bunt>(); });
        Form<Bunt>();
        ResolveCalled("777", 500, {1, 50});
    }
    // A squeeze that works with the runner on third.
    void Squeeze() {
        SetBases("", "", "Cy");
        Form<SqueezeBunt>().lbl_SuccessValue.Caption = ".500";
        ResolveCalled("555", 500, {500});
    }
    // The pitcher's card: singles 1 to 500 of the range roll, walks 1 to 100; a hit roll of 1 is a
    // hit on it, 999 none.
    void OnPitchersCard(const char* hitRoll, const char* rangeRoll) {
        forms::FlexGrid& card = main().MSFlexGrid1[1];
        const char* ends[4][2] = {{"1", "500"}, {"501", "600"}, {"601", "700"}, {"701", "800"}};
        for (int row = 1; row <= 4; ++row) {
            card.SetTextMatrix(row, 1, ends[row - 1][0]);
            card.SetTextMatrix(row, 2, ends[row - 1][1]);
            card.SetTextMatrix(row, 5, row == 1 ? "1" : ends[row - 1][0]);
            card.SetTextMatrix(row, 6, row == 1 ? "100" : ends[row - 1][1]);
        }
        main().lbl_Command3.Enabled = false;
        Draws({1});
        main().lbl6sideA.Caption = "4";
        main().lbl_value.Caption = hitRoll;
        main().lbl_value2.Caption = rangeRoll;
        AsUser([&] { program().atbat.Start(); });
        ASSERT_TRUE(PlayOut());
    }
    void Walk() {
        SetBases(runner, "", "");
        OnPitchersCard("999", "50");
    }
    // The home team's single in the bottom of the ninth, the score tied, the winning run on third.
    void WalkOffHit() {
        vars().TeamAtBat = 2;
        main().tb_INN.Text = "9";
        main().tb_INN_status.Text = "B";
        main().tb_TOTAL_OUTS.Text = "51";
        main().lbl_VisitorScore.Caption = "3";
        main().lbl_HomeScore.Caption = "3";
        SetBases("", "", "Cy");
        OnPitchersCard("1", "250");
    }
    // The bases loaded in the bottom of the ninth, the score tied: the third baseman misplays the
    // grounder and the winning run is forced in.
    void WalkOffGroundError() {
        // The walk-off hit before ended its game; this one starts anew.
        main().lbl_GameOver.Visible = false;
        vars().FinalRowDone = false;
        vars().TeamAtBat = 2;
        main().tb_INN.Text = "9";
        main().tb_INN_status.Text = "B";
        main().tb_TOTAL_OUTS.Text = "51";
        main().lbl_VisitorScore.Caption = "3";
        main().lbl_HomeScore.Caption = "3";
        SetBases("Ann", "Bo", "Cy");
        main().lbl_BatterStats.BackColor = CardUsedColour;
        main().lbl_Command3.Enabled = false;
        ctrls().tb_FieldPosition[4].Text = ".500";
        Draws({5, 1000});
        AsUser([&] { program().outs.Groundout_Location(); });
        // The run forced in ends the game at once, while the ball still rolls to the fielder.
        EXPECT_TRUE(main().lbl_GameOver.Visible.get());
        ASSERT_TRUE(PlayOut());
    }

    // --- Third outs made by the called plays, each with two out (one for a double play) ---

    void BuntFailsThirdOut() {
        main().tb_OUTS.Text = "2";
        SacrificeBuntDrawn({1000, 3});  // the bunt fails: a pop-up to the pitcher
    }
    // The bunt works on the dice, but with two out it is no sacrifice.
    void BuntWorksThirdOut() {
        main().tb_OUTS.Text = "2";
        SacrificeBuntDrawn({1, 50, 3});
    }
    void SqueezeFailsThirdOut() {
        main().tb_OUTS.Text = "2";
        SetBases(runner, "", "Cy");
        Form<SqueezeBunt>().lbl_SuccessValue.Caption = ".500";
        ResolveCalled("555", 500, {1000, 3});
    }
    void SqueezeDoublePlayThirdOut() {
        main().tb_OUTS.Text = "1";
        SetBases(runner, "", "Cy");
        Form<SqueezeBunt>().lbl_SuccessValue.Caption = ".500";
        ResolveCalled("555", 500, {1000, 77, 4});
    }
    // The hit-and-run's strikeouts: the batter alone with two out, runner on first or on second,
    // and the strikeout double play with one out.
    void HitAndRunStrikeoutOnFirst() { HitAndRunStrikeout(runner, "", 2, {12, 1}); }
    void HitAndRunStrikeoutOnSecond() { HitAndRunStrikeout("", runner, 2, {20, 2}); }
    void HitAndRunStrikeoutDoublePlay() { HitAndRunStrikeout("", runner, 1, {5, 2}); }

    void SacrificeBuntDrawn(const std::vector<int>& draws) {
        main().Text2[3].Text = ".250";
        vars().BatterVsRight = 0.28;
        SetBases(runner, "", "");
        AsUser([&] { program().forms.Unload<Bunt>(); });
        Form<Bunt>();
        ResolveCalled("777", 500, draws);
    }
    void HitAndRunStrikeout(const std::string& first, const std::string& second, int outs,
                            const std::vector<int>& draws) {
        SetBases(first, second, "");
        main().tb_OUTS.Text = std::to_string(outs);
        ctrls().tb_HitNRun.Text = "1";
        main().Command4.BackColor = forms::vbYellow;
        main().lbl_BatterStats.BackColor = CardUsedColour;
        main().lbl_Command3.Enabled = false;
        Draws(draws);
        AsUser([&] { calls().Negative_HitNRun_Result(); });
        ASSERT_TRUE(PlayOut());
    }

    std::string runner = Teammate(3);
    std::string batter;
};

TEST_F(PlaysOnRecordTest, EachPlayIsToldOnceAndWrittenWithItsMoves) {
    struct Case {
        const char* name;
        void (PlaysOnRecordTest::*play)();
        // The rows the play writes ("$B" the batter), each its result, batter, codes and the start
        // of its text.
        std::vector<std::string> rows;
        const char* told;  // said once in what the play adds to the play-by-play
        bool endsHalf;     // the half inning's banner is due before the next row
    };
    const Case cases[] = {
        {"dropped hit-and-run pop-up",
         &PlaysOnRecordTest::DroppedHitAndRunPopup,
         {"Popfly 3B,$B,,,1_2,b_0E1,ERR5--Popup to 3B"},
         "ERR5--Popup to 3B",
         false},
        {"pop-up dropped with the bases loaded",
         &PlaysOnRecordTest::DroppedPopupBasesLoaded,
         {" SS,$B,3_H,2_3,1_2,b_0E1,ERR6--Popup to SS"},
         "ERR6--Popup to SS",
         false},
        {"fly ball dropped with runners on second and third",
         &PlaysOnRecordTest::DroppedFlyBall,
         {"Flyball LF,$B,3_H,2_H,,b_0E2,Flyball-LF"},
         "2 base error!",
         false},
        {"caught stealing for the third out",
         &PlaysOnRecordTest::CaughtStealingThirdOut,
         {"CS 2B,$B,,,1_0,,Nobody Known is caught stealing 2nd--he's OUT!"},
         "caught stealing 2nd",
         true},
        {"failed stretch for the third out",
         &PlaysOnRecordTest::FailedStretchThirdOut,
         {"Single LF,$B,,,,b_1,Single for $B", "XO 2B,$B,,,1_0,,$B is OUT trying to stretch the single!"},
         "is OUT trying to stretch the single!",
         true},
        {"intentional walk",
         &PlaysOnRecordTest::IntentionalWalk,
         {"BB ,$B,,,1_2,b_1,BB.......$B"},
         "BB.......",
         false},
        {"sacrifice bunt", &PlaysOnRecordTest::SacrificeBunt, {" ,$B,,,1_2,b_0,"}, "BUNT SUCCESS!", false},
        {"squeeze bunt",
         &PlaysOnRecordTest::Squeeze,
         {"Single ,$B,3_H,,,b_1,The SQUEEZE BUNT was on...SUCCESS!"},
         "SQUEEZE BUNT SUCCESS!",
         false},
        {"walk", &PlaysOnRecordTest::Walk, {"BB ,$B,,,1_2,b_1,BB.......$B"}, "BB.......", false},
        {"walk-off hit", &PlaysOnRecordTest::WalkOffHit, {"Single ?,$B,3_H,,,b_1,", "FINAL"}, "", false},
        {"walk-off on a misplayed grounder",
         &PlaysOnRecordTest::WalkOffGroundError,
         {" ,$B,3_H,2_3,1_2,b_0E1,ERR5--", "FINAL"},
         "ERR5--",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextUp();
        options().cb_RunScored.Value = forms::vbChecked;
        runner = Teammate(3);
        batter = main().Text1[0].Text.get();
        const std::string half = "[End " + main().tb_INN_status.Text.get() + main().tb_INN.Text.get() + "]";
        const std::string before = Written();
        const std::size_t toldBefore = Lines().size();
        (this->*c.play)();

        // What the play added to the play-by-play: each line once, and what it must say in one.
        std::vector<std::string> lines = Lines();
        lines.erase(lines.begin(),
                    lines.begin() + static_cast<std::ptrdiff_t>(std::min(toldBefore, lines.size())));
        for (auto line = lines.begin(); line != lines.end(); ++line)
            EXPECT_EQ(std::count(lines.begin(), line, *line), 0) << "told twice: " << *line;
        if (*c.told) {
            const auto saying = [&](const std::string& line) {
                return line.find(c.told) != std::string::npos;
            };
            EXPECT_EQ(std::count_if(lines.begin(), lines.end(), saying), 1) << basic::Join(lines, " / ");
        }

        std::vector<std::string> rows;
        for (const std::vector<std::string>& row : testing_support::CsvRows(Written().substr(before.size())))
            rows.push_back(Spelled(row));
        ASSERT_EQ(rows.size(), c.rows.size()) << basic::Join(rows, " / ");
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const std::string want = basic::Replace(c.rows[r], "$B", batter);
            EXPECT_TRUE(Begins(rows[r], want)) << rows[r] << " for " << want;
        }
        EXPECT_EQ(main().PendingReplayBanner, c.endsHalf ? "******************** " + half : "");
        main().PendingReplayBanner.clear();
        EXPECT_TRUE(NoErrorBox());
    }
}

// A third out made by a called play ends its half inning once, whichever procedures look at the
// outs after it: in mid-game the other side comes up with none out, and at the end of a game the
// board stays as the last out left it and the game's FINAL row is written once. The half's summary
// counts its hits, the play's own among them, the next half starts from none, and nobody is coming
// up after the game's last out.
struct ThirdOutPlay {
    const char* name;
    void (PlaysOnRecordTest::*play)();
};
const ThirdOutPlay kThirdOutPlays[] = {
    {"FailedBunt", &PlaysOnRecordTest::BuntFailsThirdOut},
    {"BuntWithTwoOut", &PlaysOnRecordTest::BuntWorksThirdOut},
    {"SqueezeFailsWithTwoOut", &PlaysOnRecordTest::SqueezeFailsThirdOut},
    {"SqueezeDoublePlay", &PlaysOnRecordTest::SqueezeDoublePlayThirdOut},
    {"HitAndRunStrikeoutRunnerOnFirst", &PlaysOnRecordTest::HitAndRunStrikeoutOnFirst},
    {"HitAndRunStrikeoutRunnerOnSecond", &PlaysOnRecordTest::HitAndRunStrikeoutOnSecond},
    {"HitAndRunStrikeoutDoublePlay", &PlaysOnRecordTest::HitAndRunStrikeoutDoublePlay},
    {"CaughtStealing", &PlaysOnRecordTest::CaughtStealingThirdOut},
    {"FailedStretch", &PlaysOnRecordTest::FailedStretchThirdOut},
};
struct ThirdOutSituation {
    const char* name;
    int team;
    const char* inning;
    const char* half;
    const char* totalOuts;
    const char* visitors;
    const char* home;
    // After the third out: the side at bat, the total outs, the half inning, the outs.
    int teamAfter;
    const char* totalOutsAfter;
    const char* halfAfter;
    const char* outsAfter;
    bool over;
};
const ThirdOutSituation kThirdOutSituations[] = {
    {"TopOfTheThird", 1, "3", "T", "12", "1", "1", 2, "15", "B", "0", false},
    {"HomeAheadAfterTheTopOfTheNinth", 1, "9", "T", "48", "2", "5", 2, "51", "X", "3", true},
    {"VisitorsAheadInTheBottomOfTheTenth", 2, "10", "B", "57", "5", "2", 1, "60", "B", "3", true},
};

class ThirdOutTest : public PlaysOnRecordTest,
                     public ::testing::WithParamInterface<std::tuple<std::size_t, std::size_t>> {};

TEST_P(ThirdOutTest, ClosesItsHalfInningOnceAndEndsTheGameAsItShould) {
    const ThirdOutSituation& s = kThirdOutSituations[std::get<0>(GetParam())];
    const ThirdOutPlay& play = kThirdOutPlays[std::get<1>(GetParam())];
    vars().TeamAtBat = s.team;
    main().tb_INN.Text = s.inning;
    main().tb_INN_status.Text = s.half;
    main().tb_TOTAL_OUTS.Text = s.totalOuts;
    main().lbl_VisitorScore.Caption = s.visitors;
    main().lbl_HomeScore.Caption = s.home;
    NextUp();
    options().cb_RunScored.Value = forms::vbChecked;
    runner = Teammate(3);
    batter = main().Text1[0].Text.get();
    const std::size_t toldBefore = vars().TickerText.size();
    const std::string before = Written();
    vars().HalfInningHits = 2;  // the half's hits before the play
    const forms::Label& hits = s.team == 1 ? main().lbl_VisHit : main().lbl_HomeHit;
    const double hitsBefore = basic::Val(hits.Caption.get());
    (this->*play.play)();

    EXPECT_EQ(vars().TeamAtBat, s.teamAfter);
    EXPECT_EQ(main().tb_TOTAL_OUTS.Text.get(), s.totalOutsAfter);
    EXPECT_EQ(main().tb_INN.Text.get(), s.inning);
    EXPECT_EQ(main().tb_INN_status.Text.get(), s.halfAfter);
    EXPECT_EQ(Outs(), s.outsAfter);
    EXPECT_EQ(main().lbl_GameOver.Visible.get(), s.over);
    const std::string told = vars().TickerText.substr(toldBefore);
    std::size_t banners = 0;
    for (std::size_t at = told.find("[End "); at != std::string::npos; at = told.find("[End ", at + 1))
        ++banners;
    EXPECT_EQ(banners, 1u) << told;
    static const std::regex kSummaryHits(R"(_____ After [\d.]+ \[ -?\d+ Runs, (-?\d+) Hits,)");
    std::vector<int> summed;
    for (auto at = std::sregex_iterator(told.begin(), told.end(), kSummaryHits); at != std::sregex_iterator();
         ++at)
        summed.push_back(std::stoi((*at)[1].str()));
    const int playHits = static_cast<int>(basic::Val(hits.Caption.get()) - hitsBefore);
    EXPECT_EQ(summed, std::vector<int>{2 + playHits}) << told;
    EXPECT_EQ(vars().HalfInningHits, 0);
    if (s.over) {
        EXPECT_EQ(told.find("Coming Up for"), std::string::npos) << told;
    }
    std::size_t finals = 0;
    for (const std::vector<std::string>& row : testing_support::CsvRows(Written().substr(before.size())))
        finals += Spelled(row) == "FINAL" ? 1 : 0;
    EXPECT_EQ(finals, s.over ? 1u : 0u);
    EXPECT_TRUE(NoErrorBox());
}

INSTANTIATE_TEST_SUITE_P(CalledPlays, ThirdOutTest,
                         ::testing::Combine(::testing::Range<std::size_t>(0, std::size(kThirdOutSituations)),
                                            ::testing::Range<std::size_t>(0, std::size(kThirdOutPlays))),
                         [](const ::testing::TestParamInfo<std::tuple<std::size_t, std::size_t>>& param) {
                             return std::string(kThirdOutSituations[std::get<0>(param.param)].name) + "_" +
                                    kThirdOutPlays[std::get<1>(param.param)].name;
                         });

}  // namespace
}  // namespace strategy_test

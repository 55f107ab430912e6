// A started game screen with two sample teams loaded (so a play that ends a half inning can change
// sides), a batter and a pitcher in the data cards and the runner queue in place, ready for a plate
// appearance.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Program.h"
#include "atbat/AtBat.h"
#include "options/OptionsForm.h"
#include "platform/basic/Conversions.h"
#include "shell/Main.h"
#include "state/Colours.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "support/HeadlessProgram.h"
#include "teams/PlayerDataForm.h"

namespace atbat_test {

using Row = std::array<const char*, 20>;

// H 100, 2B 20, 3B 2, HR 10, AB 400, BB 40, SO 60, vs-R .280.
inline constexpr Row kBatter = {"Al Able", "Harbor", "CF",   "150",  "400",  "60",  "100",
                                "20",      "2",      "10",   "50",   "R",    "40",  "60",
                                "5",       "3",      ".350", ".270", ".280", ".990"};
// PA 800, BB 64, SO 144, vs-R .250, vs-L .260, ARM R.
inline constexpr Row kPitcher = {"Pete Pitch", "Harbor", "P",    ".250", "3.50", "30",  "30",
                                 "2",          "R",      "0",    "800",  "200",  "180", "80",
                                 "70",         "20",     ".260", "64",   "144",  ".970"};

class AtBatFixture : public ::testing::Test {
  protected:
    AtBatFixture() {
        program().Start();
        testing_support::LoadSampleTeamsWithStarters(program());
        // A plate appearance under way: autoplay's wait has ended and starts again once the play
        // is told.
        main().tmr_AutoPlayWait.Enabled = false;
        teams::PlayerDataForm& rosters = program().forms.Get<teams::PlayerDataForm>();
        for (forms::FlexGrid* pitching : {&rosters.MSHFlexGrid1, &rosters.MSHFlexGrid2}) {
            if (pitching->Rows < 2) pitching->Rows = 2;
            if (pitching->Cols < 3) pitching->Cols = 3;
            pitching->SetTextMatrix(1, 2, "Harbor");
        }
        main().Picture2.Visible = true;
        main().Picture2.Picture = "park.bmp";
        SetBases("", "", "");
        program().vars.TeamAtBat = 1;
        SetBatter(kBatter);
        SetPitcher(kPitcher);
        p.io.dialogs.ClearCalls();
    }

    Program& program() { return *p.program; }
    atbat::AtBat& atbat() { return program().atbat; }
    shell::Main& main() { return program().forms.Get<shell::Main>(); }
    Main_ctrls& ctrls() { return program().forms.Get<Main_ctrls>(); }
    Vars& vars() { return program().vars; }
    options::OptionsForm& options() { return program().forms.Get<options::OptionsForm>(); }

    // Copies a row into the batter's data card and sets the batting values from it, as "Next
    // Up..." does.
    void SetBatter(const Row& row) {
        for (int i = 0; i < 20; ++i) main().Text1[i].Text = row[i];
        Vars& v = vars();
        v.BatterVsRight = basic::Val(main().Text1[18].Text.get());
        v.BatterVsLeft = basic::Val(main().Text1[17].Text.get());
        v.BatterHits = static_cast<std::int16_t>(basic::Val(main().Text1[6].Text.get()));
        v.BatterDoubles = static_cast<std::int16_t>(basic::Val(main().Text1[7].Text.get()));
        v.BatterTriples = static_cast<std::int16_t>(basic::Val(main().Text1[8].Text.get()));
        v.BatterHomers = static_cast<std::int16_t>(basic::Val(main().Text1[9].Text.get()));
        main().lbl_Batter.Caption = row[0];
    }
    void SetPitcher(const Row& row) {
        for (int i = 0; i < 20; ++i) main().Text2[i].Text = row[i];
        vars().PitcherVsRight = basic::Val(main().Text2[3].Text.get());
        vars().PitcherVsLeft = basic::Val(main().Text2[16].Text.get());
    }
    // Runners by name, "" for an empty base; the queue, the labels and the base lights agree.
    void SetBases(const std::string& first, const std::string& second, const std::string& third) {
        forms::ListBox& queue = main().lb_BaseRunner;
        queue.Clear();
        auto name = [](const std::string& n) { return n.empty() ? std::string(".") : n; };
        for (const std::string& item : {std::string("."), name(third), name(second), name(first)})
            queue.AddItem(item);
        main().lbl_1B.BackColor = first.empty() ? forms::vbWhite : forms::vbGreen;
        main().lbl_2B.BackColor = second.empty() ? forms::vbWhite : forms::vbGreen;
        main().lbl_3B.BackColor = third.empty() ? forms::vbWhite : forms::vbGreen;
        main().lbl_1Brunner.Caption = name(first);
        main().lbl_2Brunner.Caption = name(second);
        main().lbl_3Brunner.Caption = name(third);
        main().lbl_1Brunner.Visible = !first.empty();
        main().lbl_2Brunner.Visible = !second.empty();
        main().lbl_3Brunner.Visible = !third.empty();
    }
    std::string Queue() {
        std::string all;
        for (int i = 0; i < main().lb_BaseRunner.ListCount(); ++i) all += main().lb_BaseRunner.List(i) + "|";
        return all;
    }
    int Bases() {
        return (main().lbl_1B.BackColor == forms::vbGreen ? 1 : 0) |
               (main().lbl_2B.BackColor == forms::vbGreen ? 2 : 0) |
               (main().lbl_3B.BackColor == forms::vbGreen ? 4 : 0);
    }
    // A range card as text: "lo-hi" for the eight ranges, hits first.
    std::string CardText(int card) {
        const forms::FlexGrid& g = main().MSFlexGrid1[card];
        std::string all;
        for (int col : {1, 5}) {
            for (int row = 1; row <= 4; ++row) {
                all += g.TextMatrix(row, col) + "-" + g.TextMatrix(row, col + 1) +
                       (row == 4 && col == 1 ? " / " : " ");
            }
        }
        all.pop_back();
        return all;
    }
    // The state "Next Up..." leaves for the rolls and the resolution.
    void NewPlateAppearance() {
        ResetPlay();
        atbat().RangeDataResetBatter();
        atbat().CalcBatterCardData();
        atbat().CalcPitcherCardData();
    }
    // The per-play values "Next Up..." sets back.
    void ResetPlay() {
        Vars& v = vars();
        v.ResultColour = v.PitcherResultColour = "Gray";
        for (std::string* flag : {&v.BatterSingleFlag, &v.BatterDoubleFlag, &v.BatterTripleFlag,
                                  &v.BatterHomerFlag, &v.PitcherSingleFlag, &v.PitcherDoubleFlag,
                                  &v.PitcherTripleFlag, &v.PitcherHomerFlag, &v.GroundoutFlag}) {
            *flag = "White";
        }
        v.OutInPlayDone = false;
        v.TickerDone = false;
        v.FinalizeRunning = false;
        v.ReplayRowDone = false;
        v.PlayText.clear();
        v.PlayResult.clear();
        ctrls().tb_HitNRun.Text = "0";
        ctrls().tb_IntBB.Text = "0";
        main().lbl_value.Caption = "0000";
        main().lbl_value2.Caption = "0000";
        main().lbl6sideA.Caption = "0";
        main().lbl_BatterStats.BackColor = IdleColour;
        main().lbl_PitcherStats.BackColor = IdleColour;
        main().lbl_Batter.Caption = main().Text1[0].Text.get();
    }
    // Resolves on the card the die value names, with the two numbers given.
    void Resolve(int die, int hitRoll, int rangeRoll) {
        main().lbl6sideA.Caption = std::to_string(die);
        main().lbl_value.Caption = std::to_string(hitRoll);
        main().lbl_value2.Caption = std::to_string(rangeRoll);
        atbat().Start();
    }
    // The label cell lit on a card, "" when none.
    std::string Lit(int card) {
        forms::FlexGrid& g = main().MSFlexGrid1[card];
        std::string lit;
        for (int row = 1; row <= 4; ++row) {
            for (int col : {0, 4}) {
                const forms::Color back = g.StyleAt(row, col).back;
                if (back != atbat::kCardBackColour)
                    lit += g.TextMatrix(row, col) + (back == forms::vbRed ? "!" : "");
            }
        }
        return lit;
    }

    testing_support::HeadlessProgram p;
};

}  // namespace atbat_test

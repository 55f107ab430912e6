// A started game screen with a batter, a pitcher, a defense and runners placed by name, for the
// ground-ball and fly-ball outs.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "Program.h"
#include "options/OptionsForm.h"
#include "play/outs/Outs.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "support/HeadlessProgram.h"

namespace outs_test {

inline constexpr char kBatter[] = "Al Able";
inline constexpr char kPitcher[] = "Pete Pitch";

class OutsFixture : public ::testing::Test {
  protected:
    OutsFixture() {
        program().Start();
        main().Text1[0].Text = kBatter;
        main().Text2[0].Text = kPitcher;
        main().lbl_Batter.Caption = kBatter;
        main().lbl_Pitch.Caption = "Pat Mound";
        main().lbl_Catch.Caption = "Cal Mask";
        main().lbl_1st.Caption = "Fred First";
        main().lbl_2nd.Caption = "Sam Second";
        main().lbl_3rd.Caption = "Tom Third";
        main().lbl_SS.Caption = "Stu Short";
        main().lbl_LF.Caption = "Lefty";
        main().lbl_CF.Caption = "Centre";
        main().lbl_RF.Caption = "Righty";
        main().tb_INN.Text = "1";
        main().lbl_VisitorScore.Caption = "0";
        main().lbl_HomeScore.Caption = "0";
        vars().TeamAtBat = 1;
        SetBases("", "", "");
    }

    Program& program() { return *p.program; }
    play::Outs& outs() { return program().outs; }
    shell::Main& main() { return program().forms.Get<shell::Main>(); }
    Main_ctrls& ctrls() { return program().forms.Get<Main_ctrls>(); }
    Vars& vars() { return program().vars; }
    options::OptionsForm& panel() { return program().forms.Get<options::OptionsForm>(); }

    // The team at bat (1 visitors, 2 home) as the scoreboard marks it, the batter one of its
    // players: his runs are batted in and charged.
    void SetBatting(int team) {
        vars().TeamAtBat = static_cast<std::int16_t>(team);
        main().Text1[1].Text = team == 1 ? "Visitors" : "Home";
        main().lbl_VisitorTeam.Caption = team == 1 ? "*Visitors" : "Visitors";
        main().lbl_HomeTeam.Caption = team == 2 ? "*Home" : "Home";
    }

    void Draws(std::initializer_list<int> draws) {
        for (int d : draws) p.io.random.QueueDraw(d);
    }

    // Runners by name ("" an empty base): lights, queue and labels agree, and each runner has his
    // pitcher-owned entry, the lead runner's oldest.
    void SetBases(const std::string& first, const std::string& second, const std::string& third) {
        auto name = [](const std::string& n) { return n.empty() ? std::string(".") : n; };
        forms::ListBox& queue = main().lb_BaseRunner;
        queue.Clear();
        for (const std::string& item : {std::string("."), name(third), name(second), name(first)})
            queue.AddItem(item);
        main().lbl_1B.BackColor = first.empty() ? forms::vbWhite : forms::vbGreen;
        main().lbl_2B.BackColor = second.empty() ? forms::vbWhite : forms::vbGreen;
        main().lbl_3B.BackColor = third.empty() ? forms::vbWhite : forms::vbGreen;
        main().lbl_1Brunner.Caption = name(first);
        main().lbl_2Brunner.Caption = name(second);
        main().lbl_3Brunner.Caption = name(third);
        main().lb_PitcherOwnedRunner.Clear();
        for (const std::string& runner : {third, second, first}) {
            if (!runner.empty()) main().lb_PitcherOwnedRunner.AddItem(runner + "=" + kPitcher);
        }
    }
    // "G" or "W" per base, first to third ("?" any other colour).
    std::string Lights() {
        std::string all;
        for (const forms::Label* light : {&main().lbl_1B, &main().lbl_2B, &main().lbl_3B}) {
            const forms::Color c = light->BackColor.get();
            all += c == forms::vbGreen ? "G" : c == forms::vbWhite ? "W" : "?";
        }
        return all;
    }
    static std::string Join(const forms::ListBox& list) {
        std::string all;
        for (int i = 0; i < list.ListCount(); ++i) all += (i ? "|" : "") + list.List(i);
        return all;
    }
    std::string Queue() { return Join(main().lb_BaseRunner); }
    std::string Entries() { return Join(main().lb_PitcherOwnedRunner); }
    // The entries the men on base have, as SetBases gave them: from third to first.
    std::string EntriesOfRunnersOnBase() {
        std::string entries;
        for (int item : {1, 2, 3}) {
            const std::string runner = main().lb_BaseRunner.List(item);
            if (runner != ".") entries += (entries.empty() ? "" : "|") + runner + "=" + kPitcher;
        }
        return entries;
    }
    std::string Labels() {
        return main().lbl_1Brunner.Caption.get() + "|" + main().lbl_2Brunner.Caption.get() + "|" +
               main().lbl_3Brunner.Caption.get();
    }
    std::string Codes() {
        const auto& c = main().ReplayMoves;
        return c[0] + "|" + c[1] + "|" + c[2] + "|" + c[3];
    }
    // The labels show queue items 3, 2 and 1.
    void ExpectLabelsFollowQueue() {
        const forms::ListBox& q = main().lb_BaseRunner;
        ASSERT_EQ(q.ListCount(), 4);
        EXPECT_EQ(Labels(), q.List(3) + "|" + q.List(2) + "|" + q.List(1));
    }
    // The lights agree with the queue: a base is lit exactly when its item names a runner.
    void ExpectLightsFollowQueue() {
        const forms::ListBox& q = main().lb_BaseRunner;
        std::string fromQueue;
        for (int item : {3, 2, 1}) fromQueue += q.List(item) == "." ? "W" : "G";
        EXPECT_EQ(Lights(), fromQueue);
    }

    testing_support::HeadlessProgram p;
};

}  // namespace outs_test

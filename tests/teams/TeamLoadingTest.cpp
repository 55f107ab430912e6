// Team loading: New Game's dialog over the game database, and what one load leaves in the store.
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "Program.h"
#include "TeamsFixture.h"
#include "lineups/Lineups.h"
#include "state/Vars.h"
#include "stats/StatsForm.h"
#include "teams/Tables.h"
#include "teams/Teams.h"

namespace teams_test {
namespace {

using teams::LoadTeamsForm;

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

using SampleLoadingTest = TeamsFixture;

TEST_F(SampleLoadingTest, NewGameListsTheSavedTeamsAndFillsTheStore) {
    std::vector<std::string> listed;
    p.io.modal.OnceModal("LoadTeamsForm", [&](forms::Form& form) {
        auto& d = static_cast<LoadTeamsForm&>(form);
        for (int i = 0; i < d.Combo1.ListCount(); ++i) listed.push_back(d.Combo1.List(i));
        EXPECT_EQ(d.Combo1.Text.get(), "Teams");
        d.Combo1.Text = kFoxes;
        d.lbl_LoadVisitor.Click();
        EXPECT_FALSE(d.lbl_SetLineups.Visible.get());
        d.Combo1.Text = kHerons;
        d.lbl_LoadHome.Click();
        EXPECT_TRUE(d.lbl_SetLineups.Visible.get());
        d.lbl_SetLineups.Click();
    });
    program().teams.ShowLoadTeams();

    const std::vector<std::string> descending = {"Wexborough Wolves",    "Vellacourt Vipers",
                                                 "Thistlecombe Owls",    "Saltmere Tides",
                                                 "Quillan Herons",       kODowds,
                                                 "Norgate Lanterns",     "Marrowby Millers",
                                                 "Cinder Falls Stokers", kFoxes};
    EXPECT_EQ(listed, descending);
    EXPECT_FALSE(program().forms.IsLoaded<LoadTeamsForm>());
    EXPECT_TRUE(store().Visible.get());
    EXPECT_FALSE(main().lbl_Command3.Enabled.get());  // New Game enables it once the dialog is gone

    teams::PlayerDataForm& s = store();
    forms::FlexGrid& batting = s.MSHFlexGrid3;
    ASSERT_EQ(batting.GetRows(), 20);  // 9 starters, 8 on the bench, 2 pitchers who bat
    EXPECT_EQ(batting.GetCols(), 22);
    for (int c = 1; c <= 20; ++c) EXPECT_EQ(batting.TextMatrix(0, c), teams::kBattingColumns[c - 1].title);
    for (int c = 1; c <= 20; ++c)
        EXPECT_EQ(s.MSHFlexGrid2.TextMatrix(0, c), teams::kPitchingColumns[c - 1].title);
    EXPECT_EQ(batting.TextMatrix(0, 0), "");
    EXPECT_EQ(batting.TextMatrix(19, 0), "19");
    EXPECT_EQ(batting.ColWidth(21), 0);
    EXPECT_EQ(batting.ColWidth(12), 600);
    EXPECT_EQ(s.MSHFlexGrid1.ColWidth(12), 700);

    // Lineup: the nine with the most at-bats; bench: the others, pitchers as "Pi"; staff: "=P".
    std::vector<std::string> lineup, bench;
    for (int r = 1; r < batting.GetRows(); ++r) {
        (r <= 9 ? lineup : bench).push_back(batting.TextMatrix(r, 1) + "=" + batting.TextMatrix(r, 3));
    }
    EXPECT_EQ(Items(s.lb_Team1Players), lineup);
    EXPECT_EQ(Items(s.lb_Team1Roster), bench);
    EXPECT_EQ(
        std::count_if(bench.begin(), bench.end(), [](const std::string& e) { return EndsWith(e, "=Pi"); }),
        2);
    EXPECT_EQ(s.lb_HomePitchers.ListCount(), 12);
    for (const std::string& item : Items(s.lb_HomePitchers)) EXPECT_TRUE(EndsWith(item, "=P")) << item;
    for (forms::ListBox* list : {&s.lb_VisPitchers, &s.lb_HomePitchers, &s.lb_Team1Roster, &s.lb_Team1Players,
                                 &s.lb_Team2Roster, &s.lb_Team2Players}) {
        EXPECT_TRUE(list->Enabled.get()) << list->Name();
    }

    // Names: the visitors bat first and carry the mark.
    EXPECT_EQ(main().lbl_VisitorTeam.Caption.get(), "*" + kFoxes);
    EXPECT_EQ(s.lbl_VisitorTeam2.Caption.get(), "*" + kFoxes);
    EXPECT_EQ(s.lbl_VisitingTeam.Caption.get(), "*" + kFoxes);
    EXPECT_EQ(s.lbl_TeamName1.Caption.get(), kFoxes);
    EXPECT_EQ(main().lbl_HomeTeam.Caption.get(), kHerons);
    EXPECT_EQ(s.lbl_HomeTeam2.Caption.get(), kHerons);
    EXPECT_EQ(s.lbl_HomeTeam.Caption.get(), kHerons);

    // Colours and logos from the looks rows.
    EXPECT_EQ(main().lbl_VisitorTeam.BackColor.get(), 21964);
    EXPECT_EQ(main().lbl_VisitorTeam.ForeColor.get(), 16777215);
    EXPECT_EQ(main().lbl_HomeTeam.BackColor.get(), 10513990);
    EXPECT_EQ(main().lbl_Batter.BackColor.get(), 21964);
    EXPECT_EQ(main().lbl_3Brunner.ForeColor.get(), 16777215);
    EXPECT_EQ(s.lbl_VisitingTeam.BackColor.get(), 21964);
    EXPECT_EQ(s.lbl_HomePitchers.BackColor.get(), 10513990);
    const std::string foxesLogo = (p.folder.Path() / "logos" / "bramblewick_foxes.jpg").string();
    EXPECT_EQ(main().Picture3.Picture.get(), foxesLogo);
    EXPECT_EQ(main().Picture3.Tag.get(), foxesLogo);
    EXPECT_EQ(s.Picture3.Picture.get(), foxesLogo);
    EXPECT_TRUE(EndsWith(s.Picture4.Picture.get(), "quillan_herons.jpg"));
    EXPECT_EQ(program().vars.TeamsLoadedCount, 1);

    // Rates in their text forms on all four grids, and the six coloured columns.
    const std::regex rate(R"(\d*\.\d{3}|0\.14[28])");
    const std::regex twoDecimals(R"(\d*\.\d{2})");
    for (forms::FlexGrid* grid : {&s.MSHFlexGrid3, &s.MSHFlexGrid4}) {
        for (int c : {17, 18, 19, 20}) {
            for (const std::string& cell : Column(*grid, c))
                EXPECT_TRUE(std::regex_match(cell, rate)) << cell;
        }
        for (int r = 0; r < grid->GetRows(); ++r) EXPECT_EQ(grid->StyleAt(r, 18).back, 16760576);
    }
    for (forms::FlexGrid* grid : {&s.MSHFlexGrid1, &s.MSHFlexGrid2}) {
        for (int c : {4, 17, 20}) {
            for (const std::string& cell : Column(*grid, c))
                EXPECT_TRUE(std::regex_match(cell, rate)) << cell;
        }
        for (int c : {5, 12}) {
            for (const std::string& cell : Column(*grid, c))
                EXPECT_TRUE(std::regex_match(cell, twoDecimals)) << cell;
        }
        for (int r = 0; r < grid->GetRows(); ++r) EXPECT_EQ(grid->StyleAt(r, 9).back, 65535);
    }
}

TEST_F(SampleLoadingTest, TeamNamesAreBoundWhateverTheyHoldAndIgnoreCase) {
    // A name with an apostrophe, the same team on both sides, and names typed in other cases.
    LoadTeams(kODowds, "port brannagh o'dowds");
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(store().MSHFlexGrid3.GetRows(), 20);
    EXPECT_EQ(store().MSHFlexGrid4.GetRows(), 20);
    EXPECT_EQ(store().MSHFlexGrid2.GetRows(), 13);
    // The team's own spelling comes from its rows.
    EXPECT_EQ(main().lbl_HomeTeam.Caption.get(), kODowds);
    EXPECT_EQ(store().lb_Team2Players.ListCount(), 9);
    EXPECT_TRUE(EndsWith(main().Picture4.Picture.get(), "port_brannagh_odowds.jpg"));
}

TEST_F(SampleLoadingTest, AMissingStatisticsDatabaseDoesNotStopNewGame) {
    std::filesystem::remove(p.folder.Path() / "teams");
    LoadTeams(kFoxes, kHerons);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(store().Visible.get());
    EXPECT_EQ(store().lb_Team2Players.ListCount(), 9);
}

// --- Edge cases on a fixture database ---------------------------------------------------------

class EdgeLoadingTest : public FixtureTeamsTest {
  protected:
    void Fill(FixtureDatabase& f) override {
        FixtureTeamsTest::Fill(f);
        using B = FixtureDatabase::Batter;
        f.AddBatter("Edge", B{"Dup", "1B", "100", "0.3", "0.25", "0.26", "0.98", 1});
        for (int i = 1; i <= 8; ++i) {
            f.AddBatter("Edge",
                        B{"E_" + std::to_string(i), i == 1 ? "C" : "SS", std::to_string(510 - 10 * i)});
        }
        f.AddBatter("Edge", B{"Dup", "1B", "485", "0.3", "0.25", "0.26", "0.98", 2});
        f.AddBatter("Edge", B{"Pete", "P", "49", "0.3", "0.4", "0.41"});
        f.AddBatter("Edge", B{"Fifty", "P", "50", "0.3", "0.3", "0.31"});
        // A line without at-bats or without a name, or an average above 1, is New Game's to refuse
        // (the stored-teams test): the rows here are ones the game plays.
        f.AddBatter("Edge", B{"Rates", "RF", "475", "0.3", "1", "0", "0"});
        using P = FixtureDatabase::Pitcher;
        f.AddPitcher("Edge", P{"Ace", "P", "50", "9.99"});
        f.AddPitcher("Edge", P{"Ace", "P", "200.456", "3.456"});
        f.AddPitcher("Edge", P{"Util", "RF", "10"});
        f.AddPitcher("Edge", P{"Reliever", "P", "80"});
        f.AddLooks("Edge", "", std::nullopt, std::nullopt);
        f.AddTeam("Charlie", "Charlie", 10, 2);  // no looks row
    }
};

TEST_F(EdgeLoadingTest, RowsAreCleanedNumberedFormattedAndHidden) {
    LoadTeams("Edge", "Bravo");
    const teams::PlayerDataForm& s = store();
    const forms::FlexGrid& batting = s.MSHFlexGrid3;

    // Most at-bats first; a repeated player keeps his busiest row.
    const std::vector<std::string> names = {"E_1", "E_2", "Dup", "E_3", "Rates", "E_4",
                                            "E_5", "E_6", "E_7", "E_8", "Fifty", "Pete"};
    EXPECT_EQ(Column(batting, 1), names);
    EXPECT_EQ(batting.TextMatrix(3, 10), "2");
    EXPECT_EQ(Column(batting, 0).back(), "12");
    EXPECT_EQ(batting.TextMatrix(12, 3), "Pi");

    // Fixed averages for pitchers under 50 at-bats.
    const auto averages = [&](int r) {
        return std::make_pair(batting.TextMatrix(r, 18), batting.TextMatrix(r, 19));
    };
    EXPECT_EQ(averages(12), std::make_pair(std::string("0.142"), std::string("0.148")));  // Pete, 49
    EXPECT_EQ(averages(11), std::make_pair(std::string(".300"), std::string(".310")));    // Fifty, 50
    // Rates: .300, 1.000, .000.
    EXPECT_EQ(batting.TextMatrix(5, 17), ".300");
    EXPECT_EQ(batting.TextMatrix(5, 18), "1.000");
    EXPECT_EQ(batting.TextMatrix(5, 20), ".000");

    // The bench: rows below the nine, pitchers with "=Pi".
    EXPECT_EQ(Items(s.lb_Team1Roster), (std::vector<std::string>{"E_8=SS", "Fifty=Pi", "Pete=Pi"}));
    EXPECT_EQ(s.lb_Team1Players.List(2), "Dup=1B");

    // Pitching: the busiest "Ace" row stays; a fielder who pitched stays hidden and off the staff.
    const forms::FlexGrid& pitching = s.MSHFlexGrid1;
    EXPECT_EQ(Column(pitching, 1), (std::vector<std::string>{"Ace", "Reliever", "Util"}));
    EXPECT_EQ(pitching.TextMatrix(1, 5), "3.46");
    EXPECT_EQ(pitching.TextMatrix(1, 12), "200.46");
    EXPECT_EQ(pitching.TextMatrix(1, 3), "P");
    EXPECT_EQ(pitching.RowHeight(3), 0);
    EXPECT_NE(pitching.RowHeight(2), 0);
    EXPECT_EQ(Items(s.lb_VisPitchers), (std::vector<std::string>{"Ace=P", "Reliever=P"}));

    // Empty looks: the design values.
    EXPECT_EQ(s.tb_VisLogo.Text.get(), "no_logo.jpg");
    EXPECT_EQ(s.tb_VisBackColor.Text.get(), "&H80000005&");
    EXPECT_EQ(s.tb_VisForeColor.Text.get(), "0");
    EXPECT_EQ(main().lbl_VisitorTeam.BackColor.get(), forms::kSysWindowBackground);
    EXPECT_TRUE(EndsWith(main().Picture3.Picture.get(), "logos/no_logo.jpg"));
}

TEST_F(EdgeLoadingTest, AMissingTeamStopsTheLoadWithItsSideMessage) {
    struct Case {
        const char* visitor;
        const char* home;
        std::string_view message;
    };
    const Case cases[] = {{"Teams", "Bravo", teams::kMissingVisitorData},
                          {"Alpha", "Nobody", teams::kMissingHomeData}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.visitor);
        p.io.dialogs.ClearCalls();
        LoadTeams(c.visitor, c.home);
        ASSERT_EQ(p.io.dialogs.Messages().size(), 1u);
        const platform::DialogCall box = p.io.dialogs.Messages()[0];
        EXPECT_EQ(box.text, c.message);
        EXPECT_EQ(box.icon, platform::MsgBoxIcon::Information);
        EXPECT_EQ(box.title, "Kelvane Baseball");
        // The dialog stays open for another pick; the rosters window does not open.
        EXPECT_TRUE(program().forms.IsLoaded<LoadTeamsForm>());
        EXPECT_FALSE(store().Visible.get());
    }
    // The stop at the home team left the visitor's rows in place.
    EXPECT_EQ(store().MSHFlexGrid3.TextMatrix(1, 1), "Alpha_1");

    // After a missing home team, the next pick of two good teams loads.
    p.io.dialogs.ClearCalls();
    LoadTeams("Alpha", "Bravo");
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(store().Visible.get());
}

TEST_F(EdgeLoadingTest, ASecondLoadBeforePlayReplacesBenchesLogosAndColours) {
    LoadTeams("Alpha", "Bravo");
    EXPECT_EQ(Items(store().lb_Team1Roster), (std::vector<std::string>{"Alpha_10=C", "Alpha_11=1B"}));
    EXPECT_TRUE(EndsWith(main().Picture3.Picture.get(), "quillan_herons.jpg"));

    LoadTeams("Edge", "Charlie");
    teams::PlayerDataForm& s = store();
    EXPECT_EQ(s.lb_Team1Roster.ListCount(), 3);
    EXPECT_EQ(Items(s.lb_Team2Roster), (std::vector<std::string>{"Charlie_10=C"}));
    // Neither new team has looks of its own: nothing of Alpha's or Bravo's stays.
    for (auto [logo, back, fore] : {std::tie(s.tb_VisLogo, s.tb_VisBackColor, s.tb_VisForeColor),
                                    std::tie(s.tb_HomeLogo, s.tb_HomeBackColor, s.tb_HomeForeColor)}) {
        EXPECT_EQ(logo.Text.get(), "no_logo.jpg");
        EXPECT_EQ(back.Text.get(), "&H80000005&");
        EXPECT_EQ(fore.Text.get(), "0");
    }
    EXPECT_TRUE(EndsWith(main().Picture3.Picture.get(), "no_logo.jpg"));
    EXPECT_TRUE(EndsWith(main().Picture4.Picture.get(), "no_logo.jpg"));
    EXPECT_EQ(main().lbl_HomeTeam.BackColor.get(), forms::kSysWindowBackground);
    EXPECT_EQ(main().lbl_HomeTeam.ForeColor.get(), 0);
    EXPECT_EQ(s.lbl_VisitingTeam.Caption.get(), "*Edge");
    EXPECT_EQ(program().vars.TeamsLoadedCount, 2);
}

// What a load leaves of a game before its first pitch, to compare two ways of getting there.
struct StartState {
    std::vector<std::string> lineups, benches, staffs;
    std::string visitorPitcher, homePitcher, initialized, starters, scoreboardNames, pitcherCard,
        pitcherLabel;
    std::vector<std::string> inningsLists;
    int statsRows = 0;

    bool operator==(const StartState&) const = default;
};

// New Game is refused once a game is under way, so a second load comes before the first pitch;
// whatever the first teams left, the second game starts as it would have as the first.
TEST_F(EdgeLoadingTest, ASecondLoadBeforeTheFirstPitchStartsFromAGamesStart) {
    const auto now = [&] {
        teams::PlayerDataForm& s = store();
        StartState state;
        for (const forms::ListBox* list : {&s.lb_Team1Players, &s.lb_Team2Players}) {
            for (const std::string& item : Items(*list)) state.lineups.push_back(item);
        }
        for (const forms::ListBox* list : {&s.lb_Team1Roster, &s.lb_Team2Roster}) {
            for (const std::string& item : Items(*list)) state.benches.push_back(item);
        }
        for (const forms::ListBox* list : {&s.lb_VisPitchers, &s.lb_HomePitchers}) {
            for (const std::string& item : Items(*list)) state.staffs.push_back(item);
        }
        state.visitorPitcher = s.lbl_VisPitcher.Caption;
        state.homePitcher = s.lbl_HomePitcher.Caption;
        state.initialized = s.tb_Initialize.Text;
        state.starters = s.tb_VisStarter.Text.get() + s.tb_HomeStarter.Text.get();
        state.scoreboardNames =
            main().lbl_VisitorTeam.Caption.get() + "/" + main().lbl_HomeTeam.Caption.get();
        state.pitcherCard = main().Text2[0].Text;
        state.pitcherLabel = main().lbl_Pitch.Caption;
        for (const forms::ListBox* list :
             {&main().lb_IP_Home, &main().lb_IP_Visitor, &main().lb_IP_Home_ALL, &main().lb_IP_Visitor_ALL}) {
            state.inningsLists.push_back(std::to_string(list->ListCount()) +
                                         (list->ListCount() > 0 ? ":" + list->List(0) : ""));
        }
        state.statsRows = program().forms.Get<stats::StatsForm>().grd_HomeStats.GetRows();
        return state;
    };
    LoadTeams("Edge", "Charlie");
    const StartState fresh = now();

    const auto setStarters = [&] {
        teams::PlayerDataForm& s = store();
        s.lbl_VisPitcher.Caption = s.MSHFlexGrid1.TextMatrix(1, 1);
        s.lbl_HomePitcher.Caption = s.MSHFlexGrid2.TextMatrix(1, 1);
        program().lineups.lbl_SetPitcher_Click();
    };
    const struct {
        const char* what;
        std::function<void()> after;
    } cases[] = {
        {"nothing more", [] {}},
        {"both starters set", setStarters},
        {"a lineup shortened and both starters set",
         [&] {
             store().lb_Team1Players.RemoveItem(0);
             setStarters();
         }},
        {"a load that stopped at a missing home team", [&] { LoadTeams("Alpha", "Nobody"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoadTeams("Alpha", "Bravo");
        c.after();
        LoadTeams("Edge", "Charlie");
        EXPECT_EQ(now(), fresh);
        EXPECT_EQ(store().MSHFlexGrid3.TextMatrix(1, 1), "E_1");
        EXPECT_EQ(main().tb_INN.Text.get(), "1");
        EXPECT_EQ(program().forms.Get<Main_ctrls>().tb_GameInProgress.Text.get(), "0");
        EXPECT_EQ(program().vars.TickerText, "");
    }
}

TEST_F(EdgeLoadingTest, EachSidesLoadFormatsTheOtherSidesGrids) {
    // Load_Home formats the visitor grids and Load_Visitor the home grids: with only the home
    // side built, only the visitor grids are coloured.
    teams::PlayerDataForm& s = store();
    s.MSHFlexGrid1.Rows = 2;
    s.MSHFlexGrid1.SetTextMatrix(1, 4, "0.25");
    s.MSHFlexGrid2.Rows = 2;
    s.MSHFlexGrid2.SetTextMatrix(1, 4, "0.25");
    s.MSHFlexGrid4.Rows = 10;  // a whole batting order
    program().teams.Load_Home();
    EXPECT_FALSE(LastReport().has_value());
    EXPECT_EQ(s.MSHFlexGrid1.StyleAt(0, 4).back, 65280);
    EXPECT_EQ(s.MSHFlexGrid1.TextMatrix(1, 4), ".250");
    EXPECT_NE(s.MSHFlexGrid2.StyleAt(0, 4).back, 65280);
    EXPECT_EQ(s.MSHFlexGrid2.TextMatrix(1, 4), "0.25");
}

}  // namespace
}  // namespace teams_test

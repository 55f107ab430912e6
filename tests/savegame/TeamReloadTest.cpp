// Both teams' rows read again by name and bound by the reloads, and the start of play.
#include <gtest/gtest.h>

#include "Program.h"
#include "options/OptionsForm.h"
#include "platform/ProgramFolder.h"
#include "savegame/SaveGame.h"
#include "savegame/SavedGameCheck.h"
#include "savegame/SavedGameFile.h"
#include "teams/TeamStoreQueries.h"
#include "teams/TeamsFixture.h"

namespace {

using teams_test::FixtureDatabase;

class TeamReload : public teams_test::FixtureTeamsTest {
  protected:
    void Fill(FixtureDatabase& fixture) override {
        fixture.AddTeam("Alpha", "Alpha", 3, 2);
        // A pitcher who bats little, a batter stored twice (the second row with more at-bats), the
        // leading batter stored after him and a pitcher stored twice.
        fixture.AddBatter("Port Brannagh O'Dowds", {"Keane", "P", "12"});
        fixture.AddBatter("Port Brannagh O'Dowds", {"Dowd", "SS", "200", "0.2", ".2", ".2", ".9"});
        fixture.AddBatter("Port Brannagh O'Dowds", {"Dowd", "SS", "345", "0.345", ".3", "1", ""});
        fixture.AddBatter("Port Brannagh O'Dowds", {"Lynch", "C", "400"});
        fixture.AddPitcher("Port Brannagh O'Dowds", {"Mallon", "P", "182.1", "4"});
        fixture.AddPitcher("Port Brannagh O'Dowds", {"Mallon", "P", "20", "9"});
    }
    savegame::SaveGame& save() { return program().savegame; }
    // Both teams' rows as Load Game reads them from the team store, by name. The fixture's teams
    // are too small to start a game, which the load's own read refuses: here only the binding counts.
    savegame::SavedTeams Rows(const std::string& visitor, const std::string& home) {
        db::Database database =
            db::Database::Open((p.root / platform::kGameDatabase).string(), db::Database::Mode::ReadOnly);
        savegame::SavedTeams rows;
        rows.visitor = {
            teams::QueryBattingRows(database, visitor), teams::QueryPitchingRows(database, visitor), {}};
        rows.home = {teams::QueryBattingRows(database, home), teams::QueryPitchingRows(database, home), {}};
        return rows;
    }
};

TEST_F(TeamReload, AnyTeamNameReloadsItsRowsAsTheTeamLoadHasThem) {
    teams::PlayerDataForm& s = store();
    const savegame::SavedTeams rows = Rows("Alpha", "Port Brannagh O'Dowds");
    save().ReLoad_Visitor(rows.visitor);
    save().ReLoad_Home(rows.home);
    EXPECT_FALSE(LastReport().has_value());

    EXPECT_EQ(Column(s.MSHFlexGrid3, 1), (std::vector<std::string>{"Alpha_1", "Alpha_2", "Alpha_3"}));
    EXPECT_EQ(Column(s.MSHFlexGrid3, 0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(s.MSHFlexGrid3.TextMatrix(0, 0), "");
    EXPECT_EQ(s.MSHFlexGrid3.TextMatrix(0, 1), "Player");
    EXPECT_EQ(s.MSHFlexGrid1.TextMatrix(0, 1), "Pitcher");
    EXPECT_EQ(s.MSHFlexGrid3.GetCols(), 22);

    // The apostrophe is a name like any other. As after New Game: the most at-bats (innings) first,
    // each name once in its first row so sorted, a batting pitcher as "Pi" with the fixed averages
    // of a pitcher who bats little.
    EXPECT_EQ(Column(s.MSHFlexGrid4, 1), (std::vector<std::string>{"Lynch", "Dowd", "Keane"}));
    EXPECT_EQ(Column(s.MSHFlexGrid4, 0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(s.MSHFlexGrid4.TextMatrix(2, 5), "345");
    EXPECT_EQ(s.MSHFlexGrid4.TextMatrix(3, 3), "Pi");
    EXPECT_EQ(s.MSHFlexGrid4.TextMatrix(3, 18), "0.142");
    EXPECT_EQ(Column(s.MSHFlexGrid2, 1), (std::vector<std::string>{"Mallon"}));
    // Rates in ".000", ERA and IP in ".00".
    EXPECT_EQ(s.MSHFlexGrid4.TextMatrix(2, 17), ".345");
    EXPECT_EQ(s.MSHFlexGrid4.TextMatrix(2, 18), ".300");
    EXPECT_EQ(s.MSHFlexGrid4.TextMatrix(2, 19), "1.000");
    EXPECT_EQ(s.MSHFlexGrid4.TextMatrix(2, 20), ".000");
    EXPECT_EQ(s.MSHFlexGrid2.TextMatrix(1, 5), "4.00");
    EXPECT_EQ(s.MSHFlexGrid2.TextMatrix(1, 12), "182.10");

    // Widths: IP 700 in both pitching grids, 500 in the batting ones; the hidden column 0 wide.
    for (forms::FlexGrid* grid : {&s.MSHFlexGrid1, &s.MSHFlexGrid2}) EXPECT_EQ(grid->ColWidth(12), 700);
    for (forms::FlexGrid* grid : {&s.MSHFlexGrid3, &s.MSHFlexGrid4}) {
        EXPECT_EQ(grid->ColWidth(12), 500);
        EXPECT_EQ(grid->ColWidth(21), 0);
        EXPECT_EQ(grid->ColWidth(0), 300);
    }
}

TEST_F(TeamReload, StartGameShowsThePlayPanelsAndOpensTheOptions) {
    shell::Main& m = main();
    save().StartGame();
    for (forms::Control* panel : std::initializer_list<forms::Control*>{
             &m.fra_RangeData[0], &m.fra_RangeData[1], &m.pbx_Controls, &m.Frame4, &m.lb_ResultsTicker,
             &m.Picture3, &m.Picture4, &m.Frame8}) {
        SCOPED_TRACE(panel->Name());
        EXPECT_TRUE(panel->Visible.get());
    }
    EXPECT_TRUE(program().forms.Get<options::OptionsForm>().Check5.Enabled.get());
    // Again: nothing changes, the options are enabled once more.
    save().StartGame();
    EXPECT_TRUE(m.Frame8.Visible.get());
}

}  // namespace

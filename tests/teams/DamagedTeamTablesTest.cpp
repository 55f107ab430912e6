// A game database whose saved-team tables lack a column New Game reads: the table and the column are
// named before anything of the game changes, the dialog stays, and the same pick loads once the
// database is mended. The rows are read by their columns' names, whatever order the table keeps.
#include <filesystem>
#include <string>
#include <vector>

#include "TeamsFixture.h"
#include "platform/ProgramFolder.h"
#include "platform/db/GameDatabase.h"
#include "teams/Tables.h"

namespace teams_test {
namespace {

namespace fs = std::filesystem;

class DamagedTeamTables : public TeamsFixture {
  protected:
    fs::path File() const { return p.root / std::string(platform::kGameDatabase); }
    void Damage(const std::string& sql) { db::Database::Open(File().string()).ExecuteScript(sql); }
    // Every cell of a grid, row by row.
    static std::vector<std::string> Cells(const forms::FlexGrid& grid) {
        std::vector<std::string> cells;
        for (int r = 0; r < grid.Rows; ++r) {
            for (int c = 0; c < grid.Cols; ++c) cells.push_back(grid.TextMatrix(r, c));
        }
        return cells;
    }
};

TEST_F(DamagedTeamTables, AMissingColumnIsNamedAndNothingOfTheGameChanges) {
    struct Case {
        const char* sql;
        const char* table;
        const char* column;  // "": the table itself is gone
    };
    const Case cases[] = {
        {"ALTER TABLE AllTeamsBatting DROP COLUMN \"DO\"", "AllTeamsBatting", "DO"},
        {"ALTER TABLE AllTeamsBatting DROP COLUMN AB", "AllTeamsBatting", "AB"},  // the lineup's order
        {"ALTER TABLE AllTeamsBatting DROP COLUMN FPCT", "AllTeamsBatting", "FPCT"},
        {"ALTER TABLE AllTeamsPitching DROP COLUMN ARM", "AllTeamsPitching", "ARM"},
        {"ALTER TABLE TeamsColorsLogos DROP COLUMN HBackColor", "TeamsColorsLogos", "HBackColor"},
        {"DROP TABLE AllTeamsPitching", "AllTeamsPitching", ""},
    };
    const fs::path kept = p.root / "kept.db";
    fs::copy_file(File(), kept);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        // A game set up before the damage: New Game's refusal leaves it as it was.
        LoadTeams(kODowds, kHerons);
        ASSERT_TRUE(store().Visible.get());
        store().Hide();
        const std::vector<std::string> visitorRows = Cells(store().MSHFlexGrid3);
        p.io.dialogs.ClearCalls();

        Damage(c.sql);
        LoadTeams(kFoxes, kHerons);
        ASSERT_EQ(p.io.dialogs.Messages().size(), 1u);
        const platform::DialogCall box = p.io.dialogs.Messages()[0];
        EXPECT_EQ(box.text, db::MissingColumnText({c.table, c.column}) + std::string(teams::kNoTeamLoads));
        EXPECT_EQ(box.icon, platform::MsgBoxIcon::Exclamation);
        EXPECT_TRUE(program().forms.IsLoaded<teams::LoadTeamsForm>());
        EXPECT_FALSE(store().Visible.get());
        EXPECT_EQ(Cells(store().MSHFlexGrid3), visitorRows);
        EXPECT_EQ(main().lbl_VisitorTeam.Caption.get(), "*" + kODowds);

        // Mended, the pick in the dialog loads.
        fs::remove(File());
        fs::copy_file(kept, File());
        p.io.dialogs.ClearCalls();
        dialog().lbl_SetLineups.Click();
        EXPECT_TRUE(Messages().empty());
        EXPECT_TRUE(store().Visible.get());
        EXPECT_EQ(store().lbl_TeamName1.Caption.get(), kFoxes);
        store().Hide();
    }
}

TEST_F(DamagedTeamTables, RowsAreReadByTheirColumnsNamesWhateverTheOrder) {
    LoadTeams(kFoxes, kHerons);
    const std::vector<std::string> batting = Cells(store().MSHFlexGrid3);
    const std::vector<std::string> pitching = Cells(store().MSHFlexGrid2);
    ASSERT_GT(batting.size(), 400u);

    // The tables built again with their columns in another order, names in other cases, rows kept.
    Damage(
        "CREATE TABLE b AS SELECT fpct, \"vs-r\", \"vs-l\", obp, cs, sb, so, bb, bats, rbi, hr, tr, \"do\", "
        "h, r, "
        "ab, g, pos, team, player FROM AllTeamsBatting ORDER BY rowid;"
        "DROP TABLE AllTeamsBatting; ALTER TABLE b RENAME TO AllTeamsBatting;"
        "CREATE TABLE q AS SELECT Team, Pitcher, FPCT, SO, BB, \"VS-L\", HR, ER, R, h, IP, PA, SAV, ARM, CG, "
        "GS, G, "
        "ERA, \"vs-R\", POS FROM AllTeamsPitching ORDER BY rowid;"
        "DROP TABLE AllTeamsPitching; ALTER TABLE q RENAME TO AllTeamsPitching;");
    p.io.dialogs.ClearCalls();
    LoadTeams(kFoxes, kHerons);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Cells(store().MSHFlexGrid3), batting);
    EXPECT_EQ(Cells(store().MSHFlexGrid2), pitching);
}

// The saved teams' list reads the batting table's Team. Without it, or without the table, the start
// says nothing; New Game names the table and the column as a load names any saved-team table, and
// opens the dialog with an empty list: a load picked there is refused alike, the dialog stays, and
// once the database is mended the same pick loads.
TEST(DamagedTeamList, AMissingTeamColumnOrTableIsNamedAndTheDialogOpens) {
    struct Case {
        const char* sql;
        const char* column;  // "": the table itself is gone
    };
    const Case cases[] = {
        {"DROP INDEX AllTeamsBatting_Team; ALTER TABLE AllTeamsBatting DROP COLUMN Team;", "Team"},
        {"DROP TABLE AllTeamsBatting;", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        testing_support::HeadlessProgram game;
        Program& program = *game.program;
        const fs::path file = game.root / std::string(platform::kGameDatabase);
        const fs::path kept = game.root / "kept.db";
        fs::copy_file(file, kept);
        db::Database::Open(file.string()).ExecuteScript(c.sql);
        program.Start();
        EXPECT_FALSE(program.errorReport.LastReport().has_value());
        EXPECT_TRUE(game.io.dialogs.Messages().empty());

        const std::string said =
            db::MissingColumnText({"AllTeamsBatting", c.column}) + std::string(teams::kNoTeamLoads);
        bool shown = false;
        game.io.modal.OnceModal("LoadTeamsForm", [&](forms::Form& form) {
            shown = true;
            auto& dialog = static_cast<teams::LoadTeamsForm&>(form);
            EXPECT_EQ(dialog.Combo1.ListCount(), 0);
            ASSERT_EQ(game.io.dialogs.Messages().size(), 1u);
            EXPECT_EQ(game.io.dialogs.Messages()[0].text, said);
            EXPECT_EQ(game.io.dialogs.Messages()[0].icon, platform::MsgBoxIcon::Exclamation);

            testing_support::LoadTeams(program, kFoxes, kHerons);
            ASSERT_EQ(game.io.dialogs.Messages().size(), 2u);
            EXPECT_EQ(game.io.dialogs.Messages()[1].text, said);
            EXPECT_TRUE(program.forms.IsLoaded<teams::LoadTeamsForm>());

            fs::remove(file);
            fs::copy_file(kept, file);
            dialog.lbl_SetLineups.Click();
            EXPECT_EQ(game.io.dialogs.Messages().size(), 2u);
        });
        program.forms.Get<shell::Main>().mnu_LoadTeams.Click();
        EXPECT_TRUE(shown);
        EXPECT_FALSE(program.errorReport.LastReport().has_value());
        EXPECT_TRUE(program.forms.Get<teams::PlayerDataForm>().Visible.get());
        EXPECT_EQ(program.forms.Get<teams::PlayerDataForm>().lbl_TeamName1.Caption.get(), kFoxes);
    }
}

}  // namespace
}  // namespace teams_test

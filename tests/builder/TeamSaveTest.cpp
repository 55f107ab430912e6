// Editing the builder grid and "SAVE TEAM": the whole team in one transaction under its one name,
// the refusals and the failure that keeps the grid, the colours and the logo.
#include <gtest/gtest.h>

#include <algorithm>

#include "BuilderFixture.h"
#include "builder/Tables.h"
#include "platform/ProgramFolder.h"
#include "teams/LoadTeamsForm.h"
#include "teams/PlayerDataForm.h"

namespace builder_test {
namespace {

using Table = std::vector<std::vector<std::string>>;
using platform::MsgBoxResult;

constexpr forms::Color kMenuBar = forms::kSysMenuBar;

class TeamSaveTest : public BuilderFixture {
  protected:
    long long Rows(const std::string& table, const std::string& team) {
        return Count("SELECT count(*) FROM " + table + " WHERE Team = ?", {team});
    }
    long long AllRows() {
        return Count(
            "SELECT (SELECT count(*) FROM AllTeamsBatting) + (SELECT count(*) FROM AllTeamsPitching) + "
            "(SELECT count(*) FROM TeamsColorsLogos)");
    }
    std::vector<std::string> Looks(const std::string& team) {
        const db::Result r = GameDatabase().Query(
            "SELECT TeamName, LogoFile, HBackColor, HFontColor, VBackColor, VFontColor FROM TeamsColorsLogos "
            "WHERE TeamName = ?",
            {team});
        std::vector<std::string> cells;
        if (!r.rows.empty())
            for (const db::Cell& c : r.rows[0]) cells.push_back(c.value_or("NULL"));
        return cells;
    }
    std::string LogoFile(const char* name) { return (p.root / "logos" / name).string(); }
};

TEST_F(TeamSaveTest, ASeasonIsSavedWholeAndPlaysInNewGame) {
    Open();
    reports::Form1& f = window();
    BuildSeason("1954", "ALD");
    forms::FlexGrid& g = builderGrid();
    const int header = f.MSHFlexGrid6.Rows;
    const int batters = header - 1;
    const int pitchers = g.Rows - header - 1;
    const std::string lastPitcher = g.TextMatrix(g.Rows - 1, 1);
    NewMessages();

    Save();
    EXPECT_EQ(NewMessages(), (std::vector<std::string>{std::string(builder::kAskLooksSet),
                                                       std::string(builder::kTeamSaved)}));
    EXPECT_EQ(Rows("AllTeamsBatting", "1954ALD"), batters);
    // Every row, the grid's last (the last pitcher) too.
    EXPECT_EQ(Rows("AllTeamsPitching", "1954ALD"), pitchers);
    EXPECT_EQ(
        Count("SELECT count(*) FROM AllTeamsPitching WHERE Pitcher = ? AND Team = '1954ALD'", {lastPitcher}),
        1);
    EXPECT_EQ(Looks("1954ALD"), (std::vector<std::string>{"1954ALD", "no_logo.jpg", "-2147483644",
                                                          "-2147483644", "NULL", "NULL"}));
    // The counts arrive whole, the rates as numbers.
    const db::Result types = GameDatabase().Query(
        "SELECT DISTINCT typeof(SO), typeof(IP), typeof(ERA) FROM AllTeamsPitching WHERE Team = "
        "'1954ALD'");
    EXPECT_EQ(types.rows, (std::vector<std::vector<db::Cell>>{{"integer", "real", "real"}}));
    // The builder is empty again.
    EXPECT_FALSE(g.Visible.get());
    EXPECT_TRUE(f.Command23.Enabled.get());

    // Saved: New Game lists and loads it, the nine with the most at-bats as its lineup.
    AsUser([&] { testing_support::LoadTeams(program(), "1954ALD", testing_support::kFoxes); });
    teams::PlayerDataForm& store = program().forms.Get<teams::PlayerDataForm>();
    EXPECT_EQ(store.lb_Team1Players.ListCount(), 9);
    EXPECT_EQ(store.MSHFlexGrid3.Rows - 1, batters);
    EXPECT_EQ(store.MSHFlexGrid1.TextMatrix(1, 2), "1954ALD");

    // The same season once more is refused: a name is one team, never two merged.
    Click(f.Command24);
    BuildSeason("1954", "ALD");
    const long long before = AllRows();
    Save();
    EXPECT_EQ(NewMessages().back(),
              std::string(builder::kNameTakenStart) + "1954ALD" + std::string(builder::kNameTakenEnd));
    EXPECT_EQ(AllRows(), before);
    EXPECT_TRUE(g.Visible.get());
}

// New Game right after a save lists the new team: the team loading dialog, kept loaded from
// start-up on, reads its list afresh each time it opens.
TEST_F(TeamSaveTest, NewGameListsATeamSavedSinceStartUp) {
    ASSERT_TRUE(program().forms.IsLoaded<teams::LoadTeamsForm>());
    Open();
    BuildRandom("Harbor O'Malleys");
    Save();
    ASSERT_EQ(NewMessages().back(), std::string(builder::kTeamSaved));
    std::vector<std::string> listed;
    p.io.modal.OnceModal("LoadTeamsForm", [&](forms::Form& form) {
        auto& dialog = static_cast<teams::LoadTeamsForm&>(form);
        for (int i = 0; i < dialog.Combo1.ListCount(); ++i) listed.push_back(dialog.Combo1.List(i));
        dialog.Unload();
    });
    AsUser([&] { main().mnu_LoadTeams.Click(); });
    EXPECT_NE(std::find(listed.begin(), listed.end(), "Harbor O'Malleys"), listed.end());
    EXPECT_NE(std::find(listed.begin(), listed.end(), std::string(testing_support::kFoxes)), listed.end());
}

// A random team is one team under its typed name, whatever the tick says by the time it is saved,
// with or without "Set Logo".
TEST_F(TeamSaveTest, ARandomTeamIsSavedUnderItsTypedName) {
    Open();
    reports::Form1& f = window();
    BuildRandom("Harbor O'Malleys");
    forms::FlexGrid& g = builderGrid();
    const Table players = GridRows(g, 3, 5);
    AsUser([&] { f.Check1.DeliverUserToggle(); });  // unticked after the build
    ASSERT_FALSE(f.Check1.Ticked());
    Save();
    EXPECT_EQ(NewMessages().back(), std::string(builder::kTeamSaved));
    const long long saved =
        Rows("AllTeamsBatting", "Harbor O'Malleys") + Rows("AllTeamsPitching", "Harbor O'Malleys");
    EXPECT_EQ(saved, static_cast<long long>(players.size()) - 1);  // all but the pitching header row
    const db::Result batting = GameDatabase().Query(
        "SELECT Player, Team, POS FROM AllTeamsBatting WHERE Team = ?", {std::string("harbor o'malleys")});
    ASSERT_FALSE(batting.rows.empty());
    EXPECT_EQ(batting.Text(0, 0), players[0][0]);
    EXPECT_EQ(batting.Text(0, 1), "Harbor O'Malleys");
    EXPECT_EQ(Looks("Harbor O'Malleys")[0], "Harbor O'Malleys");
}

TEST_F(TeamSaveTest, WhatASavedTeamCannotHoldIsRefusedAndTheGridKept) {
    Open();
    reports::Form1& f = window();
    BuildRandom("Harbor\rO'Malleys");
    NewMessages();
    const long long before = AllRows();
    Save();
    EXPECT_EQ(NewMessages().back(), std::string(builder::kControlInTeamName) + "HarborO'Malleys\"" +
                                        std::string(builder::kControlEnd));
    Type(f.Text16, "Harbor O'Malleys");

    // Enter typed into a player's name.
    forms::FlexGrid& g = builderGrid();
    const std::string name = g.TextMatrix(2, 3);
    AsUser([&] { g.DeliverCellPress(2, 3); });
    Key(13);
    EXPECT_EQ(g.TextMatrix(2, 3), name + "\r");
    Save();
    EXPECT_EQ(NewMessages().back(), std::string(builder::kControlInPlayerName) + name +
                                        std::string(builder::kControlInRow) + "2" +
                                        std::string(builder::kControlEnd));
    Key(8);  // Backspace takes it away again
    EXPECT_EQ(g.TextMatrix(2, 3), name);

    // A name a saved team has, in another case.
    Type(f.Text16, "port brannagh O'DOWDS");
    Save();
    EXPECT_EQ(NewMessages().back(), std::string(builder::kNameTakenStart) + "port brannagh O'DOWDS" +
                                        std::string(builder::kNameTakenEnd));

    // A failure part way: nothing stored, the grid kept, and the next try stores it all.
    GameDatabase().Execute(
        "CREATE TRIGGER full BEFORE INSERT ON AllTeamsPitching BEGIN SELECT RAISE(ABORT, 'database or disk "
        "is "
        "full'); END");
    Type(f.Text16, "Harbor O'Malleys");
    const Table shown = GridRows(g, 1, 22);
    Save();
    const std::string failure = NewMessages().back();
    EXPECT_EQ(failure.rfind(std::string(builder::kSaveFailed), 0), 0u);
    EXPECT_NE(failure.find("disk is full"), std::string::npos);
    EXPECT_EQ(AllRows(), before);
    EXPECT_EQ(GridRows(g, 1, 22), shown);
    EXPECT_TRUE(g.Visible.get());
    GameDatabase().Execute("DROP TRIGGER full");
    Save();
    EXPECT_EQ(NewMessages().back(), std::string(builder::kTeamSaved));
    EXPECT_EQ(AllRows(), before + static_cast<long long>(shown.size()) - 1 + 1);
}

TEST_F(TeamSaveTest, AGridWithoutPlayersStoresNothing) {
    OwnStatistics();  // no season at all: the draws find nobody
    Open();
    BuildRandom("Empty Nines");
    EXPECT_TRUE(builderGrid().Visible.get());
    const long long before = AllRows();
    Save();
    EXPECT_EQ(NewMessages().back(), std::string(builder::kNoPlayers));
    EXPECT_EQ(AllRows(), before);
}

TEST_F(TeamSaveTest, ColoursAndLogoGoWithTheTeamAndSetLogoNamesOnlyARandomGrid) {
    Open();
    reports::Form1& f = window();
    // A random team with no name yet, then a season's and a No to the question: nothing chosen.
    BuildRandom("");
    NewMessages();
    Click(f.Command26);
    EXPECT_EQ(NewMessages(), std::vector<std::string>{std::string(builder::kNameFirst)});
    Save();  // and no save without a name either
    EXPECT_EQ(NewMessages(), std::vector<std::string>{std::string(builder::kAskLooksSet)});
    Click(f.Command24);

    BuildSeason("1954", "ALD");
    NewMessages();
    p.io.dialogs.QueueAnswer(MsgBoxResult::No);
    Click(f.Command26);
    EXPECT_EQ(NewMessages(), std::vector<std::string>{std::string(builder::kAskLineupDone)});
    EXPECT_EQ(f.lbl_DefBack.BackColor.get(), kMenuBar);
    p.io.dialogs.QueueColor(0x00FF00);
    Click(f.Command26);
    p.io.dialogs.QueueColor(std::nullopt);  // cancelled: no change
    Click(f.Command27);
    EXPECT_EQ(f.lbl_DefBack.BackColor.get(), 0x00FF00);
    EXPECT_EQ(f.lbl_DefFore.BackColor.get(), kMenuBar);
    EXPECT_EQ(p.io.dialogs.Calls().back().initialColor, 255);

    // A season's rows keep their team; the chosen logo's name is kept, its folder not.
    p.io.dialogs.QueueOpenFile(LogoFile("quillan_herons.jpg"));
    Click(f.Command28);
    EXPECT_EQ(builderGrid().TextMatrix(1, 2), "1954ALD");
    EXPECT_EQ(f.tb_logo.Text.get(), "quillan_herons.jpg");
    EXPECT_EQ(f.Image1.Picture.get(), LogoFile("quillan_herons.jpg"));
    const platform::DialogCall& dialog = p.io.dialogs.Calls().back();
    EXPECT_EQ(dialog.file->filter, std::string(builder::kBuilderLogoFilter));
    EXPECT_EQ(dialog.title, "Open Image");
    Save();
    EXPECT_EQ(Looks("1954ALD"), (std::vector<std::string>{"1954ALD", "quillan_herons.jpg", "65280",
                                                          "-2147483644", "NULL", "NULL"}));
    // RESET took the colours back; the logo stays chosen.
    EXPECT_EQ(f.lbl_DefBack.BackColor.get(), kMenuBar);
    EXPECT_EQ(f.tb_logo.Text.get(), "quillan_herons.jpg");

    // A random grid takes its name on "Set Logo", even when the dialog is cancelled.
    BuildRandom("Harbor O'Malleys");
    p.io.dialogs.QueueOpenFile(std::nullopt);
    Click(f.Command28);
    EXPECT_EQ(Column(builderGrid(), 4),
              std::vector<std::string>(static_cast<std::size_t>(builderGrid().Rows - 1), "Harbor O'Malleys"));
    EXPECT_EQ(builderGrid().TextMatrix(0, 4), "Harbor O'Malleys");
}

TEST_F(TeamSaveTest, RowsMoveAndCellsTakeTyping) {
    Open();
    BuildSeason("1954", "ALD");
    forms::FlexGrid& g = builderGrid();
    reports::Form1& f = window();
    const std::vector<std::string> first = GridRows(g, 1, 20)[0];
    const std::vector<std::string> second = GridRows(g, 1, 20)[1];
    AsUser([&] { g.DeliverCellPress(2, 5); });
    Click(f.Command19);
    EXPECT_EQ(GridRows(g, 1, 20)[0], second);
    EXPECT_EQ(GridRows(g, 1, 20)[1], first);
    EXPECT_EQ(g.Row, 1);
    Click(f.Command19);  // row 1 stays
    EXPECT_EQ(GridRows(g, 1, 20)[0], second);
    AsUser([&] { g.DeliverCellPress(g.Rows - 2, 1); });
    Click(f.Command20);  // neither of the two lowest rows moves down
    EXPECT_EQ(g.Row, g.Rows - 2);

    AsUser([&] { g.DeliverCellPress(3, 23); });
    Key(8);  // Backspace in an empty cell
    EXPECT_EQ(g.TextMatrix(3, 23), "");
    AsUser([&] { g.DeliverCellPress(3, 1); });
    const std::string name = g.TextMatrix(3, 1);
    Key('x');
    Key(0xE9);  // é
    EXPECT_EQ(g.TextMatrix(3, 1), name + "x\xC3\xA9");
}

}  // namespace
}  // namespace builder_test

// Editing the builder grid and "SAVE TEAM": the whole team in one transaction under its one name,
// the refusals and the failure that keeps the grid, the colours and the logo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "BuilderFixture.h"
#include "builder/BuilderGrid.h"
#include "builder/Tables.h"
#include "builder/TeamCheck.h"
#include "platform/KeyState.h"
#include "platform/ProgramFolder.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "support/FixedCells.h"
#include "support/WholeGame.h"
#include "teams/LoadTeamsForm.h"
#include "teams/PlayerDataForm.h"

namespace builder_test {
namespace {

using Table = std::vector<std::vector<std::string>>;
using platform::MsgBoxResult;

constexpr forms::Color kMenuBar = forms::kSysMenuBar;
constexpr forms::Color kMenuText = forms::kSysMenuText;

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
    // Colours never chosen: the desktop's menu text on its menu bar, readable in any theme.
    EXPECT_EQ(Looks("1954ALD"), (std::vector<std::string>{"1954ALD", "no_logo.jpg", "-2147483644",
                                                          "-2147483641", "NULL", "NULL"}));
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
    BuildRandom("Harbor O'Malleys");
    NewMessages();
    const long long before = AllRows();

    // Enter typed into a player's name.
    forms::FlexGrid& g = builderGrid();
    const std::string name = g.TextMatrix(2, 3);
    AsUser([&] { g.DeliverCellPress(2, 3); });
    Key(13);
    EXPECT_EQ(g.TextMatrix(2, 3), name + "\r");
    Save();
    EXPECT_EQ(NewMessages().back(),
              "Row 2 (" + name +
                  "), column Player: the cell holds a control character (such as Enter or "
                  "Tab), which a saved team cannot keep." +
                  std::string(builder::kNotSaved));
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

// What the game could not read is refused before anything is stored, the cell named by its row,
// its player and its column as the grid shows them, and the grid kept as it is; what it can read is
// stored as the number the game reads.
TEST_F(TeamSaveTest, EditedCellsAreRefusedByRowAndColumnOrStored) {
    const std::string count = " is not a count: a count is a whole number from 0 to 32767.";
    const std::string rate =
        " is not an average or a percentage: it must be a number from 0 to 1, such as .350.";
    const std::string number = " is not a number from 0 to 32767, such as 3.46.";
    const std::string empty = "the cell is empty, and the game reads it.";
    const std::string entry =
        "the game's saved games cannot hold \"=\" in a player's name or position, where the game's lineups "
        "set his name apart from his position.";
    struct Case {
        bool pitcher;  // the first pitcher's row, else the first batter's
        int field;     // of the row's twenty, from 0
        std::string text;
        std::string column;    // the table's column when the cell is stored, "" when it is refused
        std::string expected;  // the refusal after the row and column, or the stored type and value
    };
    const Case cases[] = {
        {false, 6, "144x", "", "H: \"144x\"" + count},
        {false, 4, "", "", "AB: " + empty},
        {true, 11, "zz", "", "IP: \"zz\"" + number},
        {true, 4, "", "", "ERA: " + empty},
        {false, 6, "-3", "", "H: \"-3\"" + count},
        {false, 6, "150.5", "", "H: \"150.5\"" + count},
        {false, 6, "40000", "", "H: \"40000\"" + count},
        {false, 6, "1" + std::string(400, '0'), "", "H: \"1" + std::string(400, '0') + "\"" + count},
        {false, 17, "1.5", "", "vs_L: \"1.5\"" + rate},
        {false, 17, " ", "", "vs_L: " + empty},
        {true, 4, "3.4.6", "", "ERA: \"3.4.6\"" + number},
        {false, 11, "", "", "BAT: " + empty},
        {false, 0, "Ann=Lee", "", "Player: " + entry},
        {false, 2, "C=", "", "POS: " + entry},
        {true, 0, "Bo=Pitch", "", "Player: " + entry},
        {false, 0, "Ann\tLee", "",
         "Player: the cell holds a control character (such as Enter or Tab), which a saved team cannot "
         "keep."},
        {false, 0, "Ann \xC5\x81", "",
         "Player: the game's saved games cannot hold the character \"\xC5\x81\"."},
        {false, 16, ".350", "OBP", "real 0.35"},
        {false, 6, "150", "h", "integer 150"},
        {true, 4, "12", "ERA", "real 12.0"},
    };
    Open();
    reports::Form1& f = window();
    forms::FlexGrid& g = builderGrid();
    int built = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (!g.Visible.get()) BuildRandom("Quarry Hill " + std::to_string(++built));
        const int header = f.MSHFlexGrid6.Rows;
        const int row = c.pitcher ? header + 1 : 1;
        const int col = builder::kRandomLayout.firstField + c.field;
        const std::string was = g.TextMatrix(row, col);
        g.SetTextMatrix(row, col, c.text);
        const std::string player = g.TextMatrix(row, builder::kRandomLayout.nameCol);
        const long long before = AllRows();
        const Table shown = GridRows(g, 1, 22);
        NewMessages();
        Save();
        if (c.column.empty()) {
            const std::string named = builder::Printable(player);
            EXPECT_EQ(NewMessages().back(), "Row " + std::to_string(row) + " (" + named + "), column " +
                                                c.expected + std::string(builder::kNotSaved));
            EXPECT_EQ(AllRows(), before);
            EXPECT_EQ(GridRows(g, 1, 22), shown);
            g.SetTextMatrix(row, col, was);
            continue;
        }
        EXPECT_EQ(NewMessages().back(), std::string(builder::kTeamSaved));
        const std::string table = c.pitcher ? "AllTeamsPitching" : "AllTeamsBatting";
        const std::string nameCol = c.pitcher ? "Pitcher" : "Player";
        const db::Result stored =
            GameDatabase().Query("SELECT typeof(" + c.column + ") || ' ' || " + c.column + " FROM " + table +
                                     " WHERE " + nameCol + " = ?",
                                 {player});
        ASSERT_EQ(stored.rows.size(), 1u);
        EXPECT_EQ(stored.Text(0, 0), c.expected);
    }
}

// A team the game could not play to its end, or whose saved games Load Game would refuse, is
// refused before anything is stored, the rows and columns named as the grid shows them; a line at
// the very edge of what the card holds is stored, and plays, is saved mid-game and loaded.
TEST_F(TeamSaveTest, LinesPositionsNamesAndColoursTheGameCannotPlayAreRefused) {
    const std::string card = ", and the game keeps those in whole numbers up to 32767.";
    const std::string positions =
        " is not a position the game fields: a batter's is one of C, 1B, 2B, 3B, SS, LF, CF, RF, DH and Pi, "
        "and P makes the row a pitcher's.";
    Open();
    reports::Form1& f = window();
    forms::FlexGrid& g = builderGrid();
    // Columns of a season's grid, from its first field in column 1.
    constexpr int kAB = 5, kH = 7, k2B = 8, k3B = 9, kHR = 10, kBB = 13, kSO = 14;
    constexpr int kPA = 11, kPitcherBB = 18, kPitcherSO = 19;
    struct Case {
        const char* what;
        std::function<void(int batter, int pitcher)> edit;
        // The refusal after "Row r (name), column(s) ": r is the first batter's row or, `pitcher`,
        // the first pitcher's.
        bool pitcher;
        std::function<std::string(int batter, int pitcher)> refusal;
    };
    const auto cell = [&](int row, int col) { return g.TextMatrix(row, col); };
    const Case cases[] = {
        {"AB 1 with his hits", [&](int r, int) { g.SetTextMatrix(r, kAB, "1"); }, false,
         [&](int r, int) {
             return "columns H and AB: H is " + cell(r, kH) +
                    " and 1: a batter's hits are among "
                    "his at-bats, so H can be at most AB.";
         }},
        {"AB 1 without hits, his walks and strikeouts as built",
         [&](int r, int) {
             for (int c : {kAB, kH, k2B, k3B, kHR}) g.SetTextMatrix(r, c, c == kAB ? "1" : "0");
         },
         false,
         [&](int r, int) {
             return "columns AB, BB and SO: BB is " + cell(r, kBB) + " and SO " + cell(r, kSO) +
                    " for AB 1: the player's card counts walks and strikeouts in thousandths of the at-bats" +
                    card;
         }},
        {"H 1 with his extra-base hits", [&](int r, int) { g.SetTextMatrix(r, kH, "1"); }, false,
         [&](int r, int) {
             const double sum =
                 basic::Val(cell(r, k2B)) + basic::Val(cell(r, k3B)) + basic::Val(cell(r, kHR));
             return "columns 2B, 3B, HR and H: 2B, 3B and HR add up to " + basic::CStr(sum) +
                    ", and H is 1: doubles, triples and home runs are hits, so together they can be at most "
                    "H.";
         }},
        {"a pitcher's PA 0", [&](int, int r) { g.SetTextMatrix(r, kPA, "0"); }, true,
         [&](int, int r) {
             return "columns BFP, BB and SO: BB is " + cell(r, kPitcherBB) + " and SO " +
                    cell(r, kPitcherSO) +
                    " for BFP 0: the player's card counts walks and strikeouts in thousandths of the batters "
                    "faced (0 counts as 1)" +
                    card;
         }},
        {"a pitcher's PA 1", [&](int, int r) { g.SetTextMatrix(r, kPA, "1"); }, true,
         [&](int, int r) {
             return "columns BFP, BB and SO: BB is " + cell(r, kPitcherBB) + " and SO " +
                    cell(r, kPitcherSO) +
                    " for BFP 1: the player's card counts walks and strikeouts in thousandths of the batters "
                    "faced" +
                    card;
         }},
        {"position XX", [&](int r, int) { g.SetTextMatrix(r, 3, "XX"); }, false,
         [&](int, int) { return "column POS: \"XX\"" + positions; }},
        {"position cf", [&](int r, int) { g.SetTextMatrix(r, 3, "cf"); }, false,
         [&](int, int) { return "column POS: \"cf\"" + positions; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!g.Visible.get()) BuildSeason("1954", "ALD");
        const int batter = 1;
        const int pitcher = f.MSHFlexGrid6.Rows + 1;
        c.edit(batter, pitcher);
        const int row = c.pitcher ? pitcher : batter;
        const std::string expected = "Row " + std::to_string(row) + " (" + cell(row, 1) + "), " +
                                     c.refusal(batter, pitcher) + std::string(builder::kNotSaved);
        const long long before = AllRows();
        NewMessages();
        Save();
        EXPECT_EQ(NewMessages().back(), expected);
        EXPECT_EQ(AllRows(), before);
        Click(f.Command24);  // RESET: the next case builds afresh
    }

    // One name on every batter: the game tells them by their names (whatever the letter case).
    BuildSeason("1954", "ALD");
    const std::string name = g.TextMatrix(1, 1);
    for (int r = 2; r < f.MSHFlexGrid6.Rows; ++r)
        g.SetTextMatrix(r, 1, r % 2 == 0 ? basic::UCase(name) : name);
    Save();
    EXPECT_EQ(
        NewMessages().back(),
        "Rows 1 and 2 hold one name, \"" + basic::UCase(name) +
            "\": the game finds a player by his name (whatever its letter case), so each batter needs a "
            "name of his own. Change one of them." +
            std::string(builder::kNotSaved));
    Click(f.Command24);

    // The font colour of the back colour would hide the name.
    BuildSeason("1954", "ALD");
    p.io.dialogs.QueueColor(0x336699);
    Click(f.Command26);
    p.io.dialogs.QueueColor(0x336699);
    Click(f.Command27);
    const long long before = AllRows();
    Save();
    EXPECT_EQ(NewMessages().back(), std::string(builder::kColoursEqual) + std::string(builder::kNotSaved));
    EXPECT_EQ(AllRows(), before);
    Click(f.Command24);
}

// The pitchers' header row is the one FINALIZE put between the batters and the pitchers, wherever
// "Move UP" and "Move DOWN" take it, whatever its name cell or a batter's reads; a row whose position
// disagrees with its place while its line is one of its place is named by its position; a cell the
// game reads nowhere may stay empty.
TEST_F(TeamSaveTest, ThePitchersHeaderRowGoesByItsPlaceAndAPositionAgainstItsPlaceIsNamed) {
    Open();
    reports::Form1& f = window();
    forms::FlexGrid& g = builderGrid();
    constexpr int kPos = 3, kG = 4, kR = 6, kSav = 10;
    const auto refusal = [&](int row, const std::string& why) {
        return "Row " + std::to_string(row) + " (" + g.TextMatrix(row, 1) + "), column POS: " + why +
               std::string(builder::kNotSaved);
    };

    // A batter typed "P" among the batters, a pitcher typed "SS" among the pitchers.
    BuildSeason("1954", "ALD");
    int header = f.MSHFlexGrid6.Rows;
    g.SetTextMatrix(2, kPos, "P");
    Save();
    EXPECT_EQ(NewMessages().back(),
              refusal(2,
                      "\"P\" makes the row a pitcher's, but it stands among the batters, above the "
                      "pitchers' header row, and holds a batter's line: a batter's position is one of C, "
                      "1B, 2B, 3B, SS, LF, CF, RF, DH and Pi."));
    g.SetTextMatrix(2, kPos, "SS");
    g.SetTextMatrix(header + 2, kPos, "SS");
    Save();
    EXPECT_EQ(NewMessages().back(),
              refusal(header + 2,
                      "\"SS\" makes the row a batter's, but it stands among the pitchers, below "
                      "the pitchers' header row, and holds a pitcher's line: a pitcher's row reads "
                      "P."));
    Click(f.Command24);

    // A batter named "Player", the header row moved up two places and its name cell typed into, and
    // cells no one reads left empty: the team is stored whole, the header row left out.
    BuildSeason("1954", "ALD");
    header = f.MSHFlexGrid6.Rows;
    const int batters = header - 1;
    const int pitchers = g.Rows - header - 1;
    g.SetTextMatrix(1, 1, "Player");
    g.SetTextMatrix(1, kG, "");
    g.SetTextMatrix(1, kR, "");
    g.SetTextMatrix(header + 1, kSav, "");
    AsUser([&] { g.DeliverCellPress(header, 1); });
    Click(f.Command19);
    Click(f.Command19);
    g.SetTextMatrix(header - 2, 1, "Pitchers");
    Save();
    EXPECT_EQ(NewMessages().back(), std::string(builder::kTeamSaved));
    EXPECT_EQ(Rows("AllTeamsBatting", "1954ALD"), batters);
    EXPECT_EQ(Rows("AllTeamsPitching", "1954ALD"), pitchers);
    EXPECT_EQ(
        Count("SELECT count(*) FROM AllTeamsBatting WHERE Player = 'Player' AND G IS NULL AND R IS NULL"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM AllTeamsBatting WHERE Player = 'Pitchers'"), 0);

    // It plays: New Game takes it.
    AsUser([&] { testing_support::LoadTeams(program(), "1954ALD", testing_support::kFoxes); });
    EXPECT_TRUE(program().forms.Get<teams::PlayerDataForm>().Visible.get());
}

// A name is saved without the blanks around it when every screen, list and file of the game can
// carry it; otherwise the save says why and stores nothing.
TEST_F(TeamSaveTest, TeamNamesAreRefusedOrStoredTrimmed) {
    const std::string tooLong =
        " characters, and a team name may have at most 23, so that the scoreboard, the team lists and the "
        "rosters "
        "window show it whole.";
    struct Case {
        std::string typed;
        std::string refusal;  // "" when stored
    };
    const Case cases[] = {
        {"   ", std::string(builder::kTeamNameBlank)},
        {"Port Brannagh O'Dowds XI", "The team name \"Port Brannagh O'Dowds XI\" has 24" + tooLong},
        // Each accented letter is one character.
        {"\xC3\x89"
         "cole de Montr\xC3\xA9"
         "al Expos Juniors",
         "The team name \"\xC3\x89"
         "cole de Montr\xC3\xA9"
         "al Expos Juniors\" has 31" +
             tooLong},
        {"\xC5\x81\xC3\xB3"
         "d\xC5\xBA Lions \xE2\x98\x86",
         "The team name \"\xC5\x81\xC3\xB3"
         "d\xC5\xBA Lions \xE2\x98\x86\" holds \"\xC5\x81\", a character the "
         "game's saved games and other files cannot hold. Use the letters of Western European languages, "
         "digits "
         "and common punctuation."},
        {"Harbor\rO'Malleys",
         "The team name \"HarborO'Malleys\" holds a control character (such as Enter or Tab), which a saved "
         "team "
         "cannot keep."},
        // Every blank of the game's character set is a blank: the no-break space too.
        {"\xC2\xA0\xC2\xA0\xC2\xA0", std::string(builder::kTeamNameBlank)},
        {"Quillan Herons\xC2\xA0",
         std::string(builder::kNameTakenStart) + "Quillan Herons" + std::string(builder::kNameTakenEnd)},
        {"\tquillan\xC2\xA0herons ", std::string(builder::kNameTakenStart) + "quillan\xC2\xA0herons" +
                                         std::string(builder::kNameTakenEnd)},
        // A name stored with blanks around it is compared without them.
        {"Ferris Wheelers",
         std::string(builder::kNameTakenStart) + "Ferris Wheelers" + std::string(builder::kNameTakenEnd)},
        {"Cinder Falls Stokers II", ""},
        {"  Harbor \"Big\" O'Malley's  ", ""},
        {"Montr\xC3\xA9"
         "al \xC2\xA3 \xE2\x82\xAC",
         ""},  // Windows-1252 has é, £ and €
    };
    GameDatabase().Execute(
        "INSERT INTO TeamsColorsLogos (TeamName, LogoFile) VALUES ('\xC2\xA0"
        "Ferris Wheelers\xC2\xA0 ', "
        "'no_logo.jpg')");
    Open();
    reports::Form1& f = window();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        if (!builderGrid().Visible.get()) BuildRandom("");
        Type(f.Text16, c.typed);
        const long long before = AllRows();
        NewMessages();
        Save();
        if (!c.refusal.empty()) {
            // A name that is taken says so in its own words.
            const bool taken = c.refusal.rfind(std::string(builder::kNameTakenStart), 0) == 0;
            EXPECT_EQ(NewMessages().back(), c.refusal + (taken ? "" : std::string(builder::kNotSaved)));
            EXPECT_EQ(AllRows(), before);
            EXPECT_TRUE(builderGrid().Visible.get());
            continue;
        }
        EXPECT_EQ(NewMessages().back(), std::string(builder::kTeamSaved));
        const std::string name = basic::Trim(c.typed);
        EXPECT_EQ(Looks(name).at(0), name);
        EXPECT_GT(Rows("AllTeamsBatting", name), 0);
    }

    // Saved: New Game lists and loads it by its name, quotes and all.
    const std::string quoted = "Harbor \"Big\" O'Malley's";
    AsUser([&] { testing_support::LoadTeams(program(), quoted, testing_support::kFoxes); });
    EXPECT_EQ(program().forms.Get<teams::PlayerDataForm>().MSHFlexGrid1.TextMatrix(1, 2), quoted);
    EXPECT_EQ(main().lbl_VisitorTeam.Caption.get(), "*" + quoted);
}

// A team saved under a name with quotes and an apostrophe is started through New Game, saved
// mid-game with Save Game and loaded with Load Game into a fresh program, and both play on alike.
TEST(BuiltTeamGame, AQuotedNameIsStartedSavedMidGameAndLoaded) {
    using testing_support::WholeGameSettings;
    WholeGameSettings settings;
    settings.build = WholeGameSettings::BuiltTeams{"1954", "ALD", "Harbor \"Big\" O'Malley's"};
    settings.seed = 4404;
    settings.animations = false;
    settings.saveAt = WholeGameSettings::SavePoint::HomeAtBat;
    testing_support::HeadlessProgram program;
    const testing_support::WholeGameResult result = testing_support::PlayWholeGame(program, settings);
    EXPECT_EQ(result.fault, "");
    EXPECT_TRUE(result.gameOver) << result.stall;
    EXPECT_TRUE(result.errors.empty()) << result.errors.front();
    EXPECT_TRUE(result.roundTrip);
    EXPECT_EQ(result.roundTripDifference, "");
    EXPECT_GT(result.loadedPlays, 0);
}

// A pitcher whose walks and strikeouts fill his card's figures as far as they go is stored, and his
// team plays to GAME OVER with him on the mound, is saved mid-game and loaded, and plays on alike.
TEST_F(TeamSaveTest, ALineAtTheEdgeOfItsCardIsStoredAndPlays) {
    Open();
    reports::Form1& f = window();
    BuildSeason("1954", "ALD");
    forms::FlexGrid& g = builderGrid();
    // Columns of a season's pitcher: PA, IP, BB and SO from column 1. The starter is the pitcher
    // with the most innings.
    constexpr int kPA = 11, kIP = 12, kBB = 18, kSO = 19;
    int starter = f.MSHFlexGrid6.Rows + 1;
    for (int r = starter; r < g.Rows; ++r) {
        if (basic::Val(g.TextMatrix(r, kIP)) > basic::Val(g.TextMatrix(starter, kIP))) starter = r;
    }
    // 32000 thousandths of his batters faced, rounding aside: the most a card takes is 32767.
    const double walksAndStrikeouts =
        basic::Val(g.TextMatrix(starter, kBB)) + basic::Val(g.TextMatrix(starter, kSO));
    const int faced = static_cast<int>(std::ceil(walksAndStrikeouts / 32));
    g.SetTextMatrix(starter, kPA, std::to_string(faced));
    const std::string pitcher = g.TextMatrix(starter, 1);
    Save();
    ASSERT_EQ(NewMessages().back(), std::string(builder::kTeamSaved));
    EXPECT_EQ(Count("SELECT count(*) FROM AllTeamsPitching WHERE Team = '1954ALD' AND PA = ?",
                    {std::int64_t{faced}}),
              1);

    using testing_support::WholeGameSettings;
    WholeGameSettings settings;
    // The season built again is refused as saved already, and the team plays as it was stored, its
    // nine filled by drags; a random team is its opponent.
    settings.build = WholeGameSettings::BuiltTeams{"1954", "ALD", "Harbor Edge Nine"};
    settings.seed = 4405;
    settings.animations = false;
    settings.saveAt = WholeGameSettings::SavePoint::HomeAtBat;
    const std::filesystem::path stored = p.root / std::string(platform::kGameDatabase);
    settings.beforeStart = [&](testing_support::HeadlessProgram& game) {
        std::filesystem::copy_file(stored, game.root / std::string(platform::kGameDatabase),
                                   std::filesystem::copy_options::overwrite_existing);
    };
    // He is the visitors' starter.
    int pitched = 0;
    settings.afterPlay = [&](Program& played) {
        if (played.forms.Get<teams::PlayerDataForm>().lbl_VisPitcher.Caption.get() == pitcher) ++pitched;
        return std::string();
    };
    testing_support::HeadlessProgram game;
    const testing_support::WholeGameResult result = testing_support::PlayWholeGame(game, settings);
    EXPECT_EQ(result.fault, "");
    EXPECT_TRUE(result.gameOver) << result.stall;
    EXPECT_TRUE(result.errors.empty()) << result.errors.front();
    EXPECT_TRUE(result.roundTrip);
    EXPECT_EQ(result.roundTripDifference, "");
    EXPECT_GT(pitched, 0);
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
    // The font colour was never chosen: it takes black, which stands out on the light green.
    EXPECT_EQ(f.lbl_DefFore.BackColor.get(), forms::vbBlack);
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
    EXPECT_EQ(Looks("1954ALD"),
              (std::vector<std::string>{"1954ALD", "quillan_herons.jpg", "65280", "0", "NULL", "NULL"}));
    // RESET took the colours back; the logo stays chosen.
    EXPECT_EQ(f.lbl_DefBack.BackColor.get(), kMenuBar);
    EXPECT_EQ(f.lbl_DefFore.BackColor.get(), kMenuText);
    EXPECT_EQ(f.tb_logo.Text.get(), "quillan_herons.jpg");

    // A dark back gives white; a font colour once chosen stays what it is.
    BuildSeason("1970", "SLV");
    p.io.dialogs.QueueColor(0x800000);  // navy
    Click(f.Command26);
    EXPECT_EQ(f.lbl_DefFore.BackColor.get(), forms::vbWhite);
    p.io.dialogs.QueueColor(0x00FFFF);
    Click(f.Command27);
    p.io.dialogs.QueueColor(0x000080);
    Click(f.Command26);
    EXPECT_EQ(f.lbl_DefFore.BackColor.get(), 0x00FFFF);
    Click(f.Command24);

    // A random grid's rows take its name on "Set Logo", even when the dialog is cancelled; the
    // heading keeps its title.
    BuildRandom("Harbor O'Malleys");
    const std::string heading = builderGrid().TextMatrix(0, 4);
    p.io.dialogs.QueueOpenFile(std::nullopt);
    Click(f.Command28);
    EXPECT_EQ(Column(builderGrid(), 4),
              std::vector<std::string>(static_cast<std::size_t>(builderGrid().Rows - 1), "Harbor O'Malleys"));
    EXPECT_EQ(builderGrid().TextMatrix(0, 4), heading);
    EXPECT_EQ(heading, "Team");
}

// "Set Logo" refuses a picture whose name a saved game cannot hold, naming the character: the
// logo stays as it was, and the team is saved with it.
TEST_F(TeamSaveTest, SetLogoRefusesANameASavedGameCannotHold) {
    Open();
    reports::Form1& f = window();
    BuildSeason("1954", "ALD");
    NewMessages();
    const std::string image = f.Image1.Picture;
    for (const UnholdableLogo& c : kUnholdableLogos) {
        SCOPED_TRACE(c.named);
        p.io.dialogs.QueueOpenFile(LogoNamed(c.name).string());
        Click(f.Command28);
        EXPECT_EQ(NewMessages(),
                  (std::vector<std::string>{std::string(builder::kAskLineupDone), LogoRefusal(c)}));
        EXPECT_EQ(f.tb_logo.Text.get(), "no_logo.jpg");
        EXPECT_EQ(f.Image1.Picture.get(), image);
    }
    Save();
    EXPECT_EQ(Looks("1954ALD")[1], "no_logo.jpg");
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

// A key typed into the builder grid goes into the cell the player picked: after a build, a move up
// or down and RESET and a new build, of a season's team and of a random one (whose columns 1 and 2
// are hidden), into a player's cell the grid shows; after a press on a heading into that column's
// first player, on column 0 into that row's first field, on the corner into the first player's.
// The heading and the fixed column keep their texts, the hidden columns theirs.
TEST_F(TeamSaveTest, AKeyGoesIntoTheCellThePlayerPicked) {
    Open();
    reports::Form1& f = window();
    forms::FlexGrid& g = builderGrid();
    const std::function<void()> builds[] = {[&] { BuildSeason("1954", "ALD"); },
                                            [&] { BuildRandom("Harbor O'Malleys"); }};
    struct Step {
        const char* what;
        std::function<void()> run;
    };
    for (const std::function<void()>& build : builds) {
        const Step steps[] = {
            {"built", build},
            {"moved up",
             [&] {
                 AsUser([&] { g.DeliverCellPress(3, 5); });
                 Click(f.Command19);
             }},
            {"moved down",
             [&] {
                 AsUser([&] { g.DeliverCellPress(2, 7); });
                 Click(f.Command20);
             }},
            {"reset and built again",
             [&] {
                 Click(f.Command24);
                 build();
             }},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            step.run();
            const int first = g.ColWidth(1) > 0 ? 1 : builder::kRandomLayout.firstField;
            const std::vector<std::string> fixed = testing_support::FixedTexts(g);
            const std::vector<std::vector<std::string>> hidden = GridRows(g, 1, first - 1);
            const int row = g.Row;
            const int col = g.Col;
            EXPECT_TRUE(g.IsShownDataCell(row, col)) << row << "," << col;
            EXPECT_GE(col, first);
            const std::string text = g.TextMatrix(row, col);
            Key('q');
            EXPECT_EQ(g.TextMatrix(row, col), text + "q");

            struct Press {
                int row, col;
                std::pair<int, int> typedInto;
            };
            const Press presses[] = {{0, 6, {1, 6}}, {0, 0, {1, first}}, {4, 0, {4, first}}};
            for (const Press& press : presses) {
                SCOPED_TRACE(std::to_string(press.row) + "," + std::to_string(press.col));
                const auto [r, c] = press.typedInto;
                const std::string before = g.TextMatrix(r, c);
                AsUser([&] { g.DeliverCellPress(press.row, press.col); });
                Key('9');
                EXPECT_EQ(g.TextMatrix(r, c), before + "9");
            }
            EXPECT_EQ(testing_support::FixedTexts(g), fixed);
            EXPECT_EQ(GridRows(g, 1, first - 1), hidden);
        }
        Click(f.Command24);
    }
}

// The keys that move the builder grid's current cell stop at the players' cells it shows: from the
// first rows up and to the left, and past a random team's hidden columns.
TEST_F(TeamSaveTest, MovingKeysStayOnThePlayersCellsShown) {
    Open();
    forms::FlexGrid& g = builderGrid();
    BuildRandom("Harbor O'Malleys");
    using testing_support::PressGridKey;
    const int first = builder::kRandomLayout.firstField;
    struct Case {
        const char* what;
        std::pair<int, int> from;
        int key, shift;
        std::pair<int, int> to;
    };
    const int last = g.Cols - 2;  // the emptied column is hidden
    const Case cases[] = {
        {"Up from row 1", {1, 4}, platform::vbKeyUp, 0, {1, 4}},
        {"PageUp from row 2", {2, 4}, platform::vbKeyPageUp, 0, {1, 4}},
        {"Left from the name", {3, first}, platform::vbKeyLeft, 0, {3, first}},
        {"Home", {3, 9}, platform::vbKeyHome, 0, {3, first}},
        {"Ctrl+Home", {5, 9}, platform::vbKeyHome, forms::vbCtrlMask, {1, first}},
        {"End", {3, first}, platform::vbKeyEnd, 0, {3, last}},
        {"Ctrl+End", {3, first}, platform::vbKeyEnd, forms::vbCtrlMask, {g.Rows - 1, last}},
        {"PageDown", {g.Rows - 3, 4}, platform::vbKeyPageDown, 0, {g.Rows - 1, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AsUser([&] { g.DeliverCellPress(c.from.first, c.from.second); });
        AsUser([&] { PressGridKey(g, c.key, c.shift); });
        EXPECT_EQ(std::pair(g.Row.get(), g.Col.get()), c.to);
    }
    // Move UP leaves the moved row's name current, not a hidden column.
    AsUser([&] { g.DeliverCellPress(4, 9); });
    Click(window().Command19);
    EXPECT_EQ(std::pair(g.Row.get(), g.Col.get()), std::pair(3, first));
}

}  // namespace
}  // namespace builder_test

// "Team Options": the saved teams listed, one team's looks and rows shown, and new colours or a new
// logo written into the shown team's looks row only.
#include <gtest/gtest.h>

#include "BuilderFixture.h"
#include "builder/Tables.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/db/GameDatabase.h"
#include "state/Colours.h"
#include "support/WholeGame.h"
#include "teams/Tables.h"

namespace builder_test {
namespace {

using testing_support::kHerons;
using testing_support::kODowds;

class TeamOptionsTest : public BuilderFixture {
  protected:
    // HBackColor, HFontColor and LogoFile of each looks row of the team, in stored order.
    std::vector<std::vector<std::string>> Looks(const std::string& team) {
        const db::Result r = GameDatabase().Query(
            "SELECT HBackColor, HFontColor, LogoFile FROM TeamsColorsLogos WHERE TeamName = ? ORDER BY rowid",
            {team});
        std::vector<std::vector<std::string>> rows;
        for (std::size_t i = 0; i < r.rows.size(); ++i)
            rows.push_back({r.Text(i, 0), r.Text(i, 1), r.Text(i, 2)});
        return rows;
    }
    void Show(const std::string& team) {
        Type(window().Combo3, team);
        Click(window().Command40);
    }
};

TEST_F(TeamOptionsTest, ASavedTeamIsListedAndShownWithItsLooksAndRows) {
    Open();
    reports::Form1& f = window();
    std::vector<std::string> listed;
    for (int i = 0; i < f.Combo3.ListCount(); ++i) listed.push_back(f.Combo3.List(i));
    std::vector<std::string> stored;
    const db::Result names = GameDatabase().Query("SELECT TeamName FROM TeamsColorsLogos ORDER BY TeamName");
    for (std::size_t r = 0; r < names.rows.size(); ++r) stored.push_back(names.Text(r, 0));
    EXPECT_EQ(listed, stored);  // ascending
    EXPECT_EQ(f.Combo3.Text.get(), "Teams");

    Show(kODowds);
    const std::vector<std::string> looks = Looks(kODowds)[0];
    EXPECT_EQ(f.grd_LogoColorData.TextMatrix(1, 1), kODowds);
    EXPECT_EQ(f.grd_LogoColorData.TextMatrix(1, 2), looks[2]);
    EXPECT_EQ(std::to_string(f.cmd_BackColor.BackColor.get()), looks[0]);
    EXPECT_EQ(std::to_string(f.cmd_FontColor.BackColor.get()), looks[1]);
    EXPECT_EQ(f.img_Logo.Picture.get(), (p.root / "logos" / looks[2]).string());
    const long long batters = Count("SELECT count(*) FROM AllTeamsBatting WHERE Team = ?", {kODowds});
    EXPECT_EQ(f.grd_RealBattingData.Rows - 1, batters);
    EXPECT_EQ(f.grd_RealBattingData.TextMatrix(0, 17), "OBP");
    for (int r = 1; r < f.grd_RealBattingData.Rows; ++r) {
        for (int c = 17; c <= 20; ++c) {
            const std::string& rate = f.grd_RealBattingData.TextMatrix(r, c);
            EXPECT_EQ(basic::Format(basic::Val(rate), ".000"), rate) << r << "," << c;
        }
    }
    EXPECT_EQ(f.grd_RealPitchingData.TextMatrix(1, 3), "P");
    EXPECT_EQ(f.grd_RealPitchingData.TextMatrix(1, 5).find('.') != std::string::npos, true);

    // A name that is no saved team shows no team's looks; the rows and the logo stay.
    Show("Nobody's Nine");
    EXPECT_EQ(f.grd_LogoColorData.Rows, 1);
    EXPECT_EQ(f.img_Logo.Picture.get(), (p.root / "logos" / looks[2]).string());
    EXPECT_EQ(f.grd_RealBattingData.Rows - 1, batters);
    EXPECT_TRUE(NewMessages().empty());

    // "Lineups" shows its empty panel and hides it again.
    Click(f.Command41);
    EXPECT_TRUE(f.fra_Lineups.Visible.get());
    Click(f.Command41);
    EXPECT_FALSE(f.fra_Lineups.Visible.get());
}

// A colour or logo goes to the team shown, never to another name typed since, and not at all while
// no team is shown.
TEST_F(TeamOptionsTest, NewLooksAreWrittenIntoTheShownTeamOnly) {
    // A second looks row under the O'Dowds' name: the first is the one the team loader reads.
    GameDatabase().Execute(
        "INSERT INTO TeamsColorsLogos (TeamName, LogoFile, HBackColor, HFontColor) "
        "VALUES ('Port Brannagh O''Dowds', 'second.jpg', 7, 8)");
    const auto herons = Looks(kHerons);
    Open();
    reports::Form1& f = window();
    p.io.dialogs.QueueColor(0x123456);
    Click(f.cmd_BackColor);  // nothing shown yet
    Click(f.img_Logo);
    EXPECT_EQ(NewMessages(), std::vector<std::string>{std::string(builder::kSelectTeamFirst)});
    EXPECT_EQ(Looks(kODowds)[1], (std::vector<std::string>{"7", "8", "second.jpg"}));

    Show(kODowds);
    const std::string font = Looks(kODowds)[0][1];
    Type(f.Combo3, kHerons);  // picked but not loaded
    p.io.dialogs.QueueColor(0x123456);
    Click(f.cmd_BackColor);
    EXPECT_EQ(Looks(kODowds)[0][0], std::to_string(0x123456));
    EXPECT_EQ(Looks(kODowds)[0][1], font);
    EXPECT_EQ(Looks(kODowds)[1], (std::vector<std::string>{"7", "8", "second.jpg"}));
    EXPECT_EQ(Looks(kHerons), herons);
    EXPECT_EQ(p.io.dialogs.Calls().back().initialColor, 255);

    // A cancelled dialog writes back what is shown; a chosen logo is kept by its name.
    p.io.dialogs.QueueColor(std::nullopt);
    Click(f.cmd_FontColor);
    EXPECT_EQ(Looks(kODowds)[0][1], font);
    p.io.dialogs.QueueOpenFile((p.root / "logos" / "saltmere_tides.jpg").string());
    Click(f.img_Logo);
    EXPECT_EQ(p.io.dialogs.Calls().back().file->filter, std::string(builder::kOptionsLogoFilter));
    EXPECT_EQ(Looks(kODowds)[0][2], "saltmere_tides.jpg");
    EXPECT_EQ(f.grd_LogoColorData.TextMatrix(1, 2), "saltmere_tides.jpg");
    EXPECT_EQ(f.img_Logo.Picture.get(), (p.root / "logos" / "saltmere_tides.jpg").string());
    EXPECT_TRUE(NewMessages().empty());
}

// A colour that is the other colour of the team would hide its name: refused, the looks kept.
TEST_F(TeamOptionsTest, AColourEqualToTheOtherIsRefusedAndTheLooksKept) {
    Open();
    reports::Form1& f = window();
    Show(kODowds);
    const auto looks = Looks(kODowds);
    const std::int32_t font = f.cmd_FontColor.BackColor;
    const std::int32_t back = f.cmd_BackColor.BackColor;
    p.io.dialogs.QueueColor(font);
    Click(f.cmd_BackColor);
    p.io.dialogs.QueueColor(back);
    Click(f.cmd_FontColor);
    EXPECT_EQ(NewMessages(), (std::vector<std::string>{std::string(builder::kOptionsColoursEqual),
                                                       std::string(builder::kOptionsColoursEqual)}));
    EXPECT_EQ(f.cmd_BackColor.BackColor.get(), back);
    EXPECT_EQ(f.cmd_FontColor.BackColor.get(), font);
    EXPECT_EQ(Looks(kODowds), looks);
}

// A team's rows are read by their columns' names: a table that keeps its columns in another order
// shows them as ever, and one without a column is named as New Game names it, with no rows shown.
TEST_F(TeamOptionsTest, RowsAreReadByTheirColumnsNames) {
    Open();
    reports::Form1& f = window();
    Show(kODowds);
    const auto batting = GridRows(f.grd_RealBattingData, 1, 20);
    const auto pitching = GridRows(f.grd_RealPitchingData, 1, 20);
    ASSERT_GT(batting.size(), 9u);
    ASSERT_GT(pitching.size(), 5u);

    GameDatabase().ExecuteScript(
        "CREATE TABLE b AS SELECT fpct, \"vs-r\", \"vs-l\", obp, cs, sb, so, bb, bats, rbi, hr, tr, \"do\", "
        "h, "
        "r, ab, g, pos, team, player FROM AllTeamsBatting ORDER BY rowid;"
        "DROP TABLE AllTeamsBatting; ALTER TABLE b RENAME TO AllTeamsBatting;"
        "CREATE TABLE q AS SELECT Team, Pitcher, FPCT, SO, BB, \"VS-L\", HR, ER, R, h, IP, PA, SAV, ARM, CG, "
        "GS, "
        "G, ERA, \"vs-R\", POS FROM AllTeamsPitching ORDER BY rowid;"
        "DROP TABLE AllTeamsPitching; ALTER TABLE q RENAME TO AllTeamsPitching;");
    Show(kODowds);
    EXPECT_EQ(GridRows(f.grd_RealBattingData, 1, 20), batting);
    EXPECT_EQ(GridRows(f.grd_RealPitchingData, 1, 20), pitching);
    EXPECT_TRUE(NewMessages().empty());

    GameDatabase().Execute("ALTER TABLE AllTeamsBatting DROP COLUMN \"DO\"");
    Show(kHerons);
    EXPECT_EQ(NewMessages(), std::vector<std::string>{db::MissingColumnText({"AllTeamsBatting", "DO"}) +
                                                      std::string(builder::kRostersNotShown)});
    EXPECT_EQ(f.grd_LogoColorData.TextMatrix(1, 1), kHerons);
    EXPECT_EQ(f.grd_RealBattingData.Rows, 1);
    EXPECT_EQ(f.grd_RealPitchingData.Rows, 1);
}

// A stored logo name never leads out of the logos folder.
TEST_F(TeamOptionsTest, ALogoNameLeadingOutOfTheLogosFolderShowsNothing) {
    GameDatabase().Execute("UPDATE TeamsColorsLogos SET LogoFile = '../NoPhoto.jpg' WHERE TeamName = ?",
                           {kHerons});
    Open();
    Show(kHerons);
    EXPECT_EQ(window().grd_LogoColorData.TextMatrix(1, 2), "../NoPhoto.jpg");
    EXPECT_EQ(window().img_Logo.Picture.get(), "");
    EXPECT_EQ(window().grd_RealBattingData.Rows - 1,
              Count("SELECT count(*) FROM AllTeamsBatting WHERE Team = ?", {kHerons}));
}

// "Get team options data" shows the team asked for, though a colour it stores names no colour (a
// word, a number past a Long, nothing): that colour as the game wears it, the team's default, and
// the team's logo and rows, whether another team was shown before or the window is fresh. A
// cancelled dialog leaves the team's colours as stored, and never writes the colours of the team
// shown before or the buttons' own colour; a colour chosen goes into its cell alone.
TEST_F(TeamOptionsTest, AColourThatNamesNoColourIsShownAsTheGameWearsItAndKept) {
    struct Case {
        const char* what;
        const char* column;
        db::Param value;
        bool fresh;  // the window opened afresh, else after the O'Dowds were shown
    };
    const Case cases[] = {
        {"a back colour 'red' after another team", "HBackColor", std::string("red"), false},
        {"a back colour 'red' in a fresh window", "HBackColor", std::string("red"), true},
        {"a font colour past a Long after another team", "HFontColor", std::int64_t{99999999999}, false},
        {"a font colour past a Long in a fresh window", "HFontColor", std::int64_t{99999999999}, true},
        {"an empty back colour in a fresh window", "HBackColor", nullptr, true},
    };
    const auto herons = Looks(kHerons)[0];
    const auto odowds = Looks(kODowds);
    const long long batters = Count("SELECT count(*) FROM AllTeamsBatting WHERE Team = ?", {kHerons});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameDatabase().Execute(
            "UPDATE TeamsColorsLogos SET HBackColor = ?, HFontColor = ? WHERE TeamName = ?",
            {std::stoll(herons[0]), std::stoll(herons[1]), kHerons});
        GameDatabase().Execute(
            std::string("UPDATE TeamsColorsLogos SET ") + c.column + " = ? WHERE TeamName = ?",
            {c.value, kHerons});
        const auto stored = Looks(kHerons);
        if (window().Visible) Click(window().lbl_exit[0]);
        Open();
        reports::Form1& f = window();
        if (!c.fresh) Show(kODowds);
        Show(kHerons);

        const bool back = std::string(c.column) == "HBackColor";
        const forms::Color worn =
            *ColourFromText(std::string(back ? teams::kDefaultBackColour : teams::kDefaultForeColour));
        EXPECT_EQ(f.cmd_BackColor.BackColor.get(), back ? worn : std::stoi(herons[0]));
        EXPECT_EQ(f.cmd_FontColor.BackColor.get(), back ? std::stoi(herons[1]) : worn);
        EXPECT_EQ(f.img_Logo.Picture.get(), (p.root / "logos" / herons[2]).string());
        EXPECT_EQ(f.grd_RealBattingData.Rows - 1, batters);
        EXPECT_EQ(f.grd_RealBattingData.TextMatrix(1, 2), kHerons);
        EXPECT_TRUE(NewMessages().empty());

        for (forms::CommandButton* button : {&f.cmd_BackColor, &f.cmd_FontColor}) {
            p.io.dialogs.QueueColor(std::nullopt);
            Click(*button);
        }
        EXPECT_EQ(Looks(kHerons), stored);
        EXPECT_EQ(Looks(kODowds), odowds);

        p.io.dialogs.QueueColor(0x123456);
        Click(back ? f.cmd_BackColor : f.cmd_FontColor);
        auto chosen = stored;
        chosen[0][back ? 0 : 1] = std::to_string(0x123456);
        EXPECT_EQ(Looks(kHerons), chosen);
        EXPECT_EQ(Looks(kODowds), odowds);
    }
}

// A picture whose name a saved game cannot hold is refused with the character named, and the team
// keeps its logo. Such a name stored by hand is shown as the game wears it, the no-logo picture, and
// stays as stored.
TEST_F(TeamOptionsTest, ALogoNameASavedGameCannotHoldIsRefusedByName) {
    Open();
    reports::Form1& f = window();
    Show(kODowds);
    const auto looks = Looks(kODowds);
    const std::string picture = f.img_Logo.Picture;
    for (const UnholdableLogo& c : kUnholdableLogos) {
        SCOPED_TRACE(c.named);
        p.io.dialogs.QueueOpenFile(LogoNamed(c.name).string());
        Click(f.img_Logo);
        EXPECT_EQ(NewMessages(), std::vector<std::string>{LogoRefusal(c)});
        EXPECT_EQ(Looks(kODowds), looks);
        EXPECT_EQ(f.grd_LogoColorData.TextMatrix(1, 2), looks[0][2]);
        EXPECT_EQ(f.img_Logo.Picture.get(), picture);
    }

    GameDatabase().Execute("UPDATE TeamsColorsLogos SET LogoFile = ? WHERE TeamName = ?",
                           {std::string("東京.jpg"), kHerons});
    Show(kHerons);
    EXPECT_EQ(f.grd_LogoColorData.TextMatrix(1, 2), "東京.jpg");
    EXPECT_EQ(f.img_Logo.Picture.get(), (p.root / "logos" / "no_logo.jpg").string());
    p.io.dialogs.QueueColor(std::nullopt);
    Click(f.cmd_BackColor);
    EXPECT_EQ(Looks(kHerons)[0][2], "東京.jpg");
}

}  // namespace
}  // namespace builder_test

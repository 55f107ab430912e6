// Teams put into the game database by hand, with lines the team builder would not store: New Game
// names the player whose line the game cannot play and leaves the choice open; a team the game can
// play is played, and Save Game either writes a file Load Game takes, which plays on alike, or says
// which field Load Game would refuse and writes nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "atbat/Tables.h"
#include "platform/ProgramFolder.h"
#include "platform/basic/Strings.h"
#include "platform/db/Database.h"
#include "platform/db/GameDatabase.h"
#include "savegame/SaveGameFixture.h"
#include "savegame/Tables.h"
#include "shell/Main.h"
#include "support/WholeGame.h"
#include "teams/PlayerDataForm.h"
#include "teams/Tables.h"

namespace teams_test {
namespace {

using ::testing::HasSubstr;
using testing_support::HeadlessProgram;
using testing_support::WholeGameSettings;

void Execute(const std::filesystem::path& root, const std::string& sql) {
    db::Database::Open((root / std::string(platform::kGameDatabase)).string()).ExecuteScript(sql);
}

// The team's batter with the most at-bats: the first of its lineup.
std::string Leadoff(const std::string& team) {
    return "(SELECT rowid FROM AllTeamsBatting WHERE Team = '" + team + "' ORDER BY AB DESC LIMIT 1)";
}
// The team's pitcher with the most innings: its starter in the games below.
std::string Starter(const std::string& team) {
    return "(SELECT rowid FROM AllTeamsPitching WHERE Team = '" + team + "' ORDER BY IP DESC LIMIT 1)";
}
// The team's batter with the fewest at-bats, on its bench, and its pitcher with the fewest innings,
// in its bullpen.
std::string Benched(const std::string& team) {
    return "(SELECT rowid FROM AllTeamsBatting WHERE Team = '" + team + "' ORDER BY AB LIMIT 1)";
}
std::string Reliever(const std::string& team) {
    return "(SELECT rowid FROM AllTeamsPitching WHERE Team = '" + team +
           "' AND POS = 'P' ORDER BY IP LIMIT 1)";
}
// The first of its bench: the batter with the most at-bats after the nine.
std::string FirstOnBench(const std::string& team) {
    return "(SELECT rowid FROM AllTeamsBatting WHERE Team = '" + team +
           "' ORDER BY AB DESC LIMIT 1 OFFSET 9)";
}

const std::string kFoxes = testing_support::kFoxes;
const std::string kHerons = testing_support::kHerons;

// The text of one cell of the pristine sample database.
std::string SampleCell(const std::string& sql) {
    const HeadlessProgram probe;
    return db::Database::Open((probe.root / std::string(platform::kGameDatabase)).string())
        .Query(sql)
        .Text(0, 0);
}

// Each kind of line the card box rule names is refused at New Game with its player and column; a
// box the game reads nowhere may stay empty, and that team is played through to GAME OVER by a
// player pressing "Next Up..." (or saved mid-game and loaded, and played on alike).
TEST(StoredTeams, ALineTheGameCannotPlayIsNamedAtNewGameAndTheRestPlays) {
    enum class End { NewGameRefuses, Played, SavedAndLoaded };
    struct Case {
        const char* what;
        std::string sql;
        End end;
        std::string said;  // what New Game says, in part
    };
    const std::string leadoff =
        SampleCell("SELECT Player FROM AllTeamsBatting WHERE rowid = " + Leadoff(kFoxes));
    const std::string starter =
        SampleCell("SELECT Pitcher FROM AllTeamsPitching WHERE rowid = " + Starter(kHerons));
    const std::string foxesCannot = "The team \"" + kFoxes + "\" cannot play: ";
    const std::string heronsCannot = "The team \"" + kHerons + "\" cannot play: ";
    const std::string leadoffLine =
        foxesCannot + "the line of its batter \"" + leadoff + "\" cannot be used: ";
    const std::string starterLine =
        heronsCannot + "the line of its pitcher \"" + starter + "\" cannot be used: ";
    const std::string splitting =
        "and a saved game cannot hold \"=\" in a player's name or position, where the game's lineups set his "
        "name apart from his position.";
    const std::string benched =
        SampleCell("SELECT Player FROM AllTeamsBatting WHERE rowid = " + FirstOnBench(kFoxes));
    const std::string foxesStarter =
        SampleCell("SELECT Pitcher FROM AllTeamsPitching WHERE rowid = " + Starter(kFoxes));
    const std::string heronsLeadoff =
        SampleCell("SELECT Player FROM AllTeamsBatting WHERE rowid = " + Leadoff(kHerons));
    const std::string reliever =
        SampleCell("SELECT Pitcher FROM AllTeamsPitching WHERE rowid = " + Reliever(kHerons));
    const std::string heronsLeadoffLine =
        heronsCannot + "the line of its batter \"" + heronsLeadoff + "\" cannot be used: ";
    std::vector<Case> cases = {
        // Spelt alike in every row, in whatever case, the team is one team: picked under its
        // name as the list gives it, it plays, saves and loads under the name its rows spell.
        {"every row of a team, and its looks, in capitals",
         "UPDATE AllTeamsBatting SET Team = upper(Team) WHERE Team = '" + kFoxes +
             "'; UPDATE AllTeamsPitching SET Team = upper(Team) WHERE Team = '" + kFoxes +
             "'; UPDATE TeamsColorsLogos SET TeamName = upper(TeamName) WHERE TeamName = '" + kFoxes + "'",
         End::SavedAndLoaded, ""},
        // A box the game reads, left empty.
        {"the starter's blank ARM",
         "UPDATE AllTeamsPitching SET ARM = NULL WHERE rowid = " + Starter(kHerons), End::NewGameRefuses,
         starterLine + "column ARM holds nothing, where the game reads the arm he throws with."},
        {"the starter's blank CG, which his pop-up card shows",
         "UPDATE AllTeamsPitching SET CG = NULL WHERE rowid = " + Starter(kHerons), End::NewGameRefuses,
         starterLine + "column CG holds nothing, where the game reads the complete games."},
        {"every batter's blank BB", "UPDATE AllTeamsBatting SET BB = NULL WHERE Team = '" + kFoxes + "'",
         End::NewGameRefuses, leadoffLine + "column BB holds nothing, where the game reads the walks."},
        {"a batter's blank AB, which bats him with a pitcher's averages",
         "UPDATE AllTeamsBatting SET AB = NULL WHERE rowid = " + Leadoff(kFoxes), End::NewGameRefuses,
         "column AB holds nothing, where the game reads the at-bats."},
        {"a batter's blank hits", "UPDATE AllTeamsBatting SET h = NULL WHERE rowid = " + Leadoff(kFoxes),
         End::NewGameRefuses, leadoffLine + "column H holds nothing, where the game reads the hits."},
        // A figure out of its column's range, or no number, named as the database stores it.
        {"an average above 1", "UPDATE AllTeamsBatting SET \"vs-R\" = 1.2 WHERE Team = '" + kFoxes + "'",
         End::NewGameRefuses,
         leadoffLine + "column vs-R holds 1.2: the column takes a number from 0 to 1 (the average against "
                       "right-handers)."},
        {"an average the load would write as 1.000",
         "UPDATE AllTeamsBatting SET \"vs-R\" = 1.0004 WHERE rowid = " + Leadoff(kFoxes), End::NewGameRefuses,
         leadoffLine + "column vs-R holds 1.0004: the column takes a number from 0 to 1"},
        {"a fielding percentage above 1",
         "UPDATE AllTeamsPitching SET FPCT = 1.5 WHERE rowid = " + Starter(kHerons), End::NewGameRefuses,
         starterLine +
             "column FPCT holds 1.5: the column takes a number from 0 to 1 (the fielding percentage)."},
        {"at-bats below none", "UPDATE AllTeamsBatting SET AB = AB - 10000 WHERE rowid = " + Leadoff(kFoxes),
         End::NewGameRefuses, "column AB holds -"},
        {"hits that are no number", "UPDATE AllTeamsBatting SET h = 'many' WHERE rowid = " + Leadoff(kFoxes),
         End::NewGameRefuses,
         leadoffLine +
             "column H holds \"many\", which is no number: the column takes a whole number from 0 to "
             "32767 (the hits)."},
        {"a PA of abc", "UPDATE AllTeamsPitching SET PA = 'abc' WHERE rowid = " + Starter(kHerons),
         End::NewGameRefuses,
         starterLine +
             "column PA holds \"abc\", which is no number: the column takes a whole number from 0 to "
             "32767 (the batters faced)."},
        // Text in an average, an ERA or innings is held as stored, before New Game writes its numbers
        // in the team store's patterns, where it would read as .000 or as the number it begins with.
        {"a batter's vs-R of abc",
         "UPDATE AllTeamsBatting SET \"vs-R\" = 'abc' WHERE rowid = " + Leadoff(kFoxes), End::NewGameRefuses,
         leadoffLine + "column vs-R holds \"abc\", which is no number: the column takes a number from 0 to 1 "
                       "(the average against right-handers)."},
        {"a batter's vs-L of 0.3abc",
         "UPDATE AllTeamsBatting SET \"VS-L\" = '0.3abc' WHERE rowid = " + Leadoff(kFoxes),
         End::NewGameRefuses,
         leadoffLine +
             "column vs-L holds \"0.3abc\", which is no number: the column takes a number from 0 to "
             "1 (the average against left-handers)."},
        {"a pitcher's vs-R of 0.3abc",
         "UPDATE AllTeamsPitching SET \"vs-R\" = '0.3abc' WHERE rowid = " + Starter(kHerons),
         End::NewGameRefuses,
         starterLine + "column vs-R holds \"0.3abc\", which is no number: the column takes a number from 0 "
                       "to 1 (the average against right-handers)."},
        {"the starter's ERA of abc",
         "UPDATE AllTeamsPitching SET ERA = 'abc' WHERE rowid = " + Starter(kHerons), End::NewGameRefuses,
         starterLine + "column ERA holds \"abc\", which is no number: the column takes a number from 0 to "
                       "32767 (the earned run average)."},
        {"the starter's IP of 0.3abc",
         "UPDATE AllTeamsPitching SET IP = '0.3abc' WHERE rowid = " + Starter(kHerons), End::NewGameRefuses,
         starterLine + "column IP holds \"0.3abc\", which is no number: the column takes a number from 0 to "
                       "32767 (the innings)."},
        // Figures the card cannot hold.
        {"a batter's AB 1 with a season's walks and strikeouts",
         "UPDATE AllTeamsBatting SET AB = 1 WHERE rowid = " + Leadoff(kFoxes), End::NewGameRefuses,
         "columns AB, BB and SO hold 1, "},
        {"a batter's H 1 with a season's extra-base hits",
         "UPDATE AllTeamsBatting SET h = 1, \"DO\" = 40 WHERE rowid = " + Leadoff(kFoxes),
         End::NewGameRefuses, "columns H, 2B, 3B and HR hold 1, 40, "},
        {"a pitcher's PA 0", "UPDATE AllTeamsPitching SET PA = 0 WHERE rowid = " + Starter(kHerons),
         End::NewGameRefuses, "columns PA, BB and SO hold 0, "},
        // His card plays a blank PA as 1, too few for a season's walks and strikeouts: the blank is
        // what to mend.
        {"the starter's blank PA", "UPDATE AllTeamsPitching SET PA = NULL WHERE rowid = " + Starter(kHerons),
         End::NewGameRefuses,
         starterLine + "column PA holds nothing, where the game reads the batters faced."},
        // The team as a whole.
        {"one name on every batter",
         "UPDATE AllTeamsBatting SET Player = 'Ann_Lee' WHERE Team = '" + kFoxes + "'", End::NewGameRefuses,
         foxesCannot + "it has 1 batter (a name that repeats counts once), and a lineup takes 9."},
        {"no pitcher", "UPDATE AllTeamsPitching SET POS = 'X' WHERE Team = '" + kHerons + "'",
         End::NewGameRefuses, heronsCannot + "it has no pitcher"},
        {"position XX", "UPDATE AllTeamsBatting SET POS = 'XX' WHERE rowid = " + Leadoff(kHerons),
         End::NewGameRefuses,
         "column POS holds \"XX\", which is not a position the game fields (C, 1B, 2B, 3B, SS, LF, CF, RF, "
         "DH and Pi)."},
        {"position cf", "UPDATE AllTeamsBatting SET POS = 'cf' WHERE rowid = " + Leadoff(kFoxes),
         End::NewGameRefuses, "column POS holds \"cf\""},
        // Every box goes into the game's saved games, one a line in Windows-1252, those no one reads
        // too (the data cards hold the whole line).
        {"a batter's name with a character outside Windows-1252",
         "UPDATE AllTeamsBatting SET Player = 'Kenji_東' WHERE rowid = " + Leadoff(kFoxes),
         End::NewGameRefuses,
         foxesCannot +
             "the line of its batter \"Kenji_東\" cannot be used: column Player holds \"Kenji_東\", "
             "and a saved game cannot hold the character \"東\"."},
        {"the starter's games no one reads, with a character outside Windows-1252",
         "UPDATE AllTeamsPitching SET G = 'Ł' WHERE rowid = " + Starter(kHerons), End::NewGameRefuses,
         starterLine + "column G holds \"Ł\", and a saved game cannot hold the character \"Ł\"."},
        // A player's name or a batter's position stands in the lineups', benches' and staffs'
        // "name=POS" entries, which a saved game splits at their "=".
        {"a batter of the nine named with \"=\"",
         "UPDATE AllTeamsBatting SET Player = 'Ann=Lee' WHERE rowid = " + Leadoff(kFoxes),
         End::NewGameRefuses,
         foxesCannot +
             "the line of its batter \"Ann=Lee\" cannot be used: column Player holds \"Ann=Lee\", " +
             splitting},
        {"a bench batter named with \"=\"",
         "UPDATE AllTeamsBatting SET Player = '=Lee' WHERE rowid = " + Benched(kHerons), End::NewGameRefuses,
         heronsCannot + "the line of its batter \"=Lee\" cannot be used: column Player holds \"=Lee\", " +
             splitting},
        {"a bench batter's position with \"=\"",
         "UPDATE AllTeamsBatting SET POS = 'C=' WHERE rowid = " + Benched(kFoxes), End::NewGameRefuses,
         "column POS holds \"C=\", " + splitting},
        {"a relief pitcher named with \"=\"",
         "UPDATE AllTeamsPitching SET Pitcher = 'Bo=' WHERE rowid = " + Reliever(kHerons),
         End::NewGameRefuses,
         heronsCannot + "the line of its pitcher \"Bo=\" cannot be used: column Pitcher holds \"Bo=\", " +
             splitting},
        {"a batter's runs no one reads, with a line break",
         "UPDATE AllTeamsBatting SET R = '1' || char(10) || '2' WHERE rowid = " + Leadoff(kFoxes),
         End::NewGameRefuses,
         leadoffLine + "column R holds \"1\n2\", and a saved game cannot hold a line break."},
        // Boxes no one reads, left empty: the half innings end, and so does the game.
        {"every pitcher's blank SAV, G, GS, H, R and ER",
         "UPDATE AllTeamsPitching SET SAV = NULL, G = NULL, GS = NULL, h = NULL, R = NULL, ER = NULL",
         End::Played, ""},
        {"every batter's blank G and R", "UPDATE AllTeamsBatting SET G = NULL, R = NULL", End::Played, ""},
        {"a pitcher's blank SO, which his card counts as 1",
         "UPDATE AllTeamsPitching SET SO = NULL WHERE Team = '" + kHerons + "'", End::SavedAndLoaded, ""},
        {"every batter's blank R, saved mid-game and loaded", "UPDATE AllTeamsBatting SET R = NULL",
         End::SavedAndLoaded, ""},
    };
    // One row's Team cell in capitals and in small letters: the team is found with the row in it,
    // but the row would be credited to no team, for the game knows the team only as its first
    // pitching row spells it. When that row is the one spelt otherwise, every other row is the odd
    // one, and the first batter is named.
    struct Spelling {
        const char* what;
        std::string team;
        std::string sql;   // "%" stands for the new Team cell, upper(Team) or lower(Team)
        std::string said;  // the line New Game names
        bool first;        // whether it is the first pitching row
    };
    const Spelling spellings[] = {
        {"a batter of the nine", kFoxes,
         "UPDATE AllTeamsBatting SET Team = % WHERE rowid = " + Leadoff(kFoxes), leadoffLine, false},
        {"a bench batter", kFoxes,
         "UPDATE AllTeamsBatting SET Team = % WHERE rowid = " + FirstOnBench(kFoxes),
         foxesCannot + "the line of its batter \"" + benched + "\" cannot be used: ", false},
        // The starter's row is the team's first pitching row.
        {"the starter", kHerons, "UPDATE AllTeamsPitching SET Team = % WHERE rowid = " + Starter(kHerons),
         heronsLeadoffLine, true},
        // A position player who pitched, first by innings: his row is hidden and he never pitches,
        // but it names the team.
        {"the first pitching row, a position player's", kHerons,
         "UPDATE AllTeamsPitching SET POS = '1B', Team = % WHERE rowid = " + Starter(kHerons),
         heronsLeadoffLine, true},
        {"a relief pitcher", kHerons,
         "UPDATE AllTeamsPitching SET Team = % WHERE rowid = " + Reliever(kHerons),
         heronsCannot + "the line of its pitcher \"" + reliever + "\" cannot be used: ", false},
    };
    for (const Spelling& spelling : spellings) {
        const std::string& first = spelling.team == kFoxes ? foxesStarter : starter;
        for (const bool capitals : {true, false}) {
            const std::string spelt = capitals ? basic::UCase(spelling.team) : basic::LCase(spelling.team);
            const std::string held = spelling.first ? spelling.team : spelt;
            const std::string known = spelling.first ? spelt : spelling.team;
            cases.push_back(
                {spelling.what, basic::Replace(spelling.sql, "%", capitals ? "upper(Team)" : "lower(Team)"),
                 End::NewGameRefuses,
                 spelling.said + "column Team holds \"" + held +
                     "\", where the game knows the team only as its first pitching row (that of \"" + first +
                     "\") spells it, \"" + known + "\", letter case included."});
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WholeGameSettings settings;
        settings.visitor = kFoxes;
        settings.home = kHerons;
        settings.animations = false;
        settings.seed = 5150;
        // A player who presses "Next Up..." himself at every plate appearance.
        settings.managed = c.end == End::Played;
        if (c.end == End::SavedAndLoaded)
            settings.saveAt = WholeGameSettings::SavePoint::FirstPlateAppearance;
        // Every figure of the statistics window held against the plays that made it, and the game
        // stored with "SAVE to DB".
        settings.recordReplay = true;
        settings.save = true;
        settings.beforeStart = [&](HeadlessProgram& game) { Execute(game.root, c.sql); };
        HeadlessProgram game;
        const testing_support::WholeGameResult result = testing_support::PlayWholeGame(game, settings);
        if (c.end == End::NewGameRefuses) {
            EXPECT_THAT(result.stall, HasSubstr("New Game did not show the rosters: \"The team \""));
            EXPECT_THAT(result.stall, HasSubstr(c.said));
            EXPECT_THAT(result.stall, HasSubstr(std::string(teams::kChooseAnotherTeam)));
            continue;
        }
        EXPECT_TRUE(result.gameOver) << result.stall;
        EXPECT_GT(result.plays, 40);  // nine innings' plate appearances, never one called off
        EXPECT_TRUE(result.errors.empty()) << result.errors.front();
        EXPECT_EQ(result.replayFault, "");
        EXPECT_EQ(result.notSaved, "");
        EXPECT_EQ(result.storedFault, "");
        const auto said = game.io.dialogs.Messages();
        EXPECT_TRUE(std::none_of(said.begin(), said.end(), [](const platform::DialogCall& call) {
            return call.title == atbat::kMissingDataTitle;
        }));
        if (c.end == End::SavedAndLoaded) {
            EXPECT_TRUE(result.roundTrip);
            EXPECT_EQ(result.roundTripDifference, "");
        }
    }
}

// The Foxes at the Herons on seed 5, `edit` made to the program folder first: played through
// every change of sides to GAME OVER without an error box, saved after a change of sides, loaded
// and played on alike, and stored with "SAVE to DB".
void ExpectPlayedSavedAndLoaded(HeadlessProgram& game, const std::function<void(HeadlessProgram&)>& edit) {
    WholeGameSettings settings;
    settings.visitor = kFoxes;
    settings.home = kHerons;
    settings.animations = false;
    settings.seed = 5;
    settings.save = true;
    settings.saveAt = WholeGameSettings::SavePoint::HomeAtBat;
    settings.beforeStart = edit;
    const testing_support::WholeGameResult result = testing_support::PlayWholeGame(game, settings);
    EXPECT_TRUE(result.gameOver) << result.stall;
    EXPECT_TRUE(result.errors.empty()) << result.errors.front();
    EXPECT_LT(result.plays, 200);  // a game of nine innings or a few more, not one that runs on
    EXPECT_TRUE(result.roundTrip) << result.roundTripDifference;
    EXPECT_EQ(result.roundTripDifference, "");
    EXPECT_EQ(result.notSaved, "");
    EXPECT_EQ(result.storedFault, "");
    EXPECT_NE(result.gameId, "");
}

// A colour stored by hand that the game cannot show (past a Long, a word, past the colours, a
// fraction) is worn as the team's design colour, as an empty cell is: as visitor or as home team the
// team plays, saves and loads as any other.
TEST(StoredTeams, AColourTheGameCannotShowIsWornAsTheDesignColour) {
    struct Case {
        const char* what;
        std::string team;
        const char* column;
        const char* value;  // as SQL
    };
    const Case cases[] = {
        {"the visitors' back colour past a Long", kFoxes, "HBackColor", "99999999999"},
        {"the home team's font colour past a Long", kHerons, "HFontColor", "99999999999"},
        {"the visitors' font colour 'red'", kFoxes, "HFontColor", "'red'"},
        {"the home team's back colour 'red'", kHerons, "HBackColor", "'red'"},
        {"the home team's font colour past the colours", kHerons, "HFontColor", "16777216"},
        {"the visitors' back colour a fraction", kFoxes, "HBackColor", "255.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessProgram game;
        ExpectPlayedSavedAndLoaded(game, [&](HeadlessProgram& edited) {
            Execute(edited.root, "UPDATE TeamsColorsLogos SET " + std::string(c.column) + " = " + c.value +
                                     " WHERE TeamName = '" + c.team + "'");
        });
        const teams::PlayerDataForm& s = game.program->forms.Get<teams::PlayerDataForm>();
        const bool home = c.team == kHerons;
        const bool back = std::string(c.column) == "HBackColor";
        const forms::TextBox& field = back ? (home ? s.tb_HomeBackColor : s.tb_VisBackColor)
                                           : (home ? s.tb_HomeForeColor : s.tb_VisForeColor);
        EXPECT_EQ(field.Text.get(), back ? teams::kDefaultBackColour : teams::kDefaultForeColour);
    }
}

// A logo stored by hand under a name a saved game cannot hold, its picture there and loadable, is
// worn as the no-logo picture, and the team plays, saves and loads as any other.
TEST(StoredTeams, ALogoNameASavedGameCannotHoldIsWornAsTheNoLogoPicture) {
    struct Case {
        const char* visitors;
        const char* home;
    };
    const Case cases[] = {
        {"東京.jpg", "Łódź.jpg"}, {"Twin\nOaks.jpg", "\xE2\x98\x83.jpg"},  // a line break; a snowman
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.visitors);
        HeadlessProgram game;
        ExpectPlayedSavedAndLoaded(game, [&](HeadlessProgram& edited) {
            const std::filesystem::path logos = edited.root / "logos";
            testing_support::OwnFolder(logos);
            db::Database database =
                db::Database::Open((edited.root / std::string(platform::kGameDatabase)).string());
            for (const auto& [team, logo] : {std::pair{kFoxes, c.visitors}, std::pair{kHerons, c.home}}) {
                std::filesystem::copy_file(logos / "saltmere_tides.jpg", logos / logo);
                database.Execute("UPDATE TeamsColorsLogos SET LogoFile = ? WHERE TeamName = ?",
                                 {std::string(logo), team});
            }
        });
        const teams::PlayerDataForm& s = game.program->forms.Get<teams::PlayerDataForm>();
        const std::string noLogo = (game.root / "logos" / std::string(teams::kDefaultLogo)).string();
        EXPECT_EQ(s.tb_VisLogo.Text.get(), teams::kDefaultLogo);
        EXPECT_EQ(s.tb_HomeLogo.Text.get(), teams::kDefaultLogo);
        EXPECT_EQ(game.program->forms.Get<shell::Main>().Picture3.Picture.get(), noLogo);
        EXPECT_EQ(s.Picture4.Picture.get(), noLogo);
    }
}

// After New Game has named a team it cannot play, another choice loads and starts as ever.
TEST(StoredTeams, NewGameGoesOnWithAnotherTeam) {
    HeadlessProgram game;
    Execute(game.root, "UPDATE AllTeamsBatting SET AB = 1 WHERE rowid = " + Leadoff(kFoxes));
    game.program->Start();
    Program& program = *game.program;
    testing_support::LoadTeams(program, kFoxes, kHerons);
    ASSERT_TRUE(game.io.dialogs.LastMessage().has_value());
    EXPECT_THAT(game.io.dialogs.LastMessage()->text, HasSubstr("The team \"" + kFoxes + "\" cannot play"));
    EXPECT_FALSE(program.forms.Get<teams::PlayerDataForm>().Visible.get());
    // New Game starts the team store afresh.
    testing_support::LoadTeams(program, testing_support::kODowds, kHerons);
    const teams::PlayerDataForm& rosters = program.forms.Get<teams::PlayerDataForm>();
    EXPECT_TRUE(rosters.Visible.get());
    EXPECT_EQ(rosters.lb_Team1Players.ListCount(), 9);
    EXPECT_EQ(rosters.lb_Team2Players.ListCount(), 9);
    EXPECT_EQ(rosters.MSHFlexGrid1.TextMatrix(1, teams::kTeamCol), testing_support::kODowds);
}

// A team edited in the game database since its game was saved, into a line the game cannot play:
// Load Game names it and changes nothing; mended, the same file loads.
class StoredTeamsLoad : public savegame_test::SaveGameFixture {};

TEST_F(StoredTeamsLoad, ATeamEditedSinceTheSaveIsNamedAndNothingLoads) {
    struct Case {
        const char* what;
        std::string edit;
        int field;         // the saved game's field of the team
        std::string said;  // what Load Game says, in part
        std::string mend;
    };
    const std::string leadoff =
        SampleCell("SELECT Player FROM AllTeamsBatting WHERE rowid = " + Leadoff(kFoxes));
    const std::string leadoffVsR =
        SampleCell("SELECT \"vs-R\" FROM AllTeamsBatting WHERE rowid = " + Leadoff(kFoxes));
    const std::string reliever =
        SampleCell("SELECT Pitcher FROM AllTeamsPitching WHERE rowid = " + Reliever(kHerons));
    const std::string splitting = "and a saved game cannot hold \"=\" in a player's name or position";
    const Case cases[] = {
        {"the starter's PA 0", "UPDATE AllTeamsPitching SET PA = 0 WHERE rowid = " + Starter(kHerons), 2,
         "The team \"" + kHerons + "\" cannot play: the line of its pitcher",
         "UPDATE AllTeamsPitching SET PA = 800 WHERE PA = 0"},
        // Read as stored: the load would write it as .300.
        {"the leadoff's vs-R of 0.3abc",
         "UPDATE AllTeamsBatting SET \"vs-R\" = '0.3abc' WHERE rowid = " + Leadoff(kFoxes), 1,
         "The team \"" + kFoxes + "\" cannot play: the line of its batter \"" + leadoff +
             "\" cannot be used: column vs-R holds \"0.3abc\", which is no number",
         "UPDATE AllTeamsBatting SET \"vs-R\" = " + leadoffVsR + " WHERE \"vs-R\" = '0.3abc'"},
        // Named with the "=" of the lineups' and staffs' entries.
        {"the leadoff renamed Ann=Lee",
         "UPDATE AllTeamsBatting SET Player = 'Ann=Lee' WHERE Player = '" + leadoff + "' AND Team = '" +
             kFoxes + "'",
         1,
         "The team \"" + kFoxes +
             "\" cannot play: the line of its batter \"Ann=Lee\" cannot be used: column Player holds "
             "\"Ann=Lee\", " +
             splitting,
         "UPDATE AllTeamsBatting SET Player = '" + leadoff + "' WHERE Player = 'Ann=Lee'"},
        {"a reliever renamed Bo=Pitch",
         "UPDATE AllTeamsPitching SET Pitcher = 'Bo=Pitch' WHERE Pitcher = '" + reliever + "' AND Team = '" +
             kHerons + "'",
         2,
         "The team \"" + kHerons +
             "\" cannot play: the line of its pitcher \"Bo=Pitch\" cannot be used: column Pitcher holds "
             "\"Bo=Pitch\", " +
             splitting,
         "UPDATE AllTeamsPitching SET Pitcher = '" + reliever + "' WHERE Pitcher = 'Bo=Pitch'"},
        // A row that spells the team in other letters' case: the saved game's team is found, and
        // the row would be credited to no team. (The table's Team column compares without case, so
        // the mend spells every row of the team alike.)
        {"the leadoff's Team in capitals",
         "UPDATE AllTeamsBatting SET Team = upper(Team) WHERE rowid = " + Leadoff(kFoxes), 1,
         "The team \"" + kFoxes + "\" cannot play: the line of its batter \"" + leadoff +
             "\" cannot be used: column Team holds \"BRAMBLEWICK FOXES\"",
         "UPDATE AllTeamsBatting SET Team = '" + kFoxes + "' WHERE Team = '" + kFoxes + "'"},
        {"a reliever's Team in small letters",
         "UPDATE AllTeamsPitching SET Team = lower(Team) WHERE rowid = " + Reliever(kHerons), 2,
         "The team \"" + kHerons + "\" cannot play: the line of its pitcher \"" + reliever +
             "\" cannot be used: column Team holds \"quillan herons\"",
         "UPDATE AllTeamsPitching SET Team = '" + kHerons + "' WHERE Team = '" + kHerons + "'"},
    };
    const std::unique_ptr<HeadlessProgram> saved = Started();
    PlayTo(*saved, 3);
    const std::filesystem::path file = saved->root / "gamedata" / "saved.klv";
    Save(*saved, file);
    ASSERT_TRUE(std::filesystem::exists(file));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<HeadlessProgram> game = Started();
        Execute(game->root, c.edit);
        Load(*game, file);
        const auto report = LastReport(*game);
        ASSERT_TRUE(report.has_value());
        EXPECT_THAT(report->description, HasSubstr(c.said));
        EXPECT_THAT(report->description,
                    HasSubstr("(field " + std::to_string(c.field) + " of the saved game)"));
        EXPECT_NE(game->program->forms.Get<Main_ctrls>().tb_GameInProgress.Text.get(), "1");

        Execute(game->root, c.mend);
        const long reports = game->program->errorReport.Count();
        Load(*game, file);
        EXPECT_EQ(game->program->errorReport.Count(), reports);
        EXPECT_EQ(game->program->forms.Get<Main_ctrls>().tb_GameInProgress.Text.get(), "1");
    }
}

// Colours the game cannot show, stored by hand into both teams' looks after their game was saved:
// Load Game takes the teams' colours from the file, not from the game database, so the game loads
// without an error box, is saved again after a change of sides, and that file loads and plays on to
// GAME OVER and "SAVE to DB" exactly as it does with the colours untouched.
TEST_F(StoredTeamsLoad, ColoursEditedSinceTheSaveLeaveTheLoadedGameAsItWas) {
    const std::unique_ptr<HeadlessProgram> saved = Started();
    PlayTo(*saved, 3);
    const std::filesystem::path file = saved->root / "gamedata" / "saved.klv";
    Save(*saved, file);
    ASSERT_TRUE(std::filesystem::exists(file));

    const auto playedOn = [&](bool edited) {
        const auto loaded = [&](const std::filesystem::path& from) {
            std::unique_ptr<HeadlessProgram> game = Started();
            if (edited) {
                Execute(game->root,
                        "UPDATE TeamsColorsLogos SET HBackColor = 99999999999, HFontColor = 'red' "
                        "WHERE TeamName = '" +
                            kFoxes + "'");
                Execute(game->root,
                        "UPDATE TeamsColorsLogos SET HBackColor = 'red', HFontColor = 99999999999 "
                        "WHERE TeamName = '" +
                            kHerons + "'");
            }
            Load(*game, from);
            EXPECT_FALSE(LastReport(*game).has_value()) << LastReport(*game)->description;
            EXPECT_EQ(game->program->forms.Get<Main_ctrls>().tb_GameInProgress.Text.get(), "1");
            return game;
        };
        const std::unique_ptr<HeadlessProgram> first = loaded(file);
        EXPECT_TRUE(PlayUntil(
            *first, [](const shell::Main& m) { return m.tb_INN_status.Text.get() == "B"; }, 5));
        const std::filesystem::path again = first->root / "gamedata" / "again.klv";
        Save(*first, again);
        EXPECT_FALSE(LastReport(*first).has_value()) << LastReport(*first)->description;
        return PlayedOn(*loaded(again), 5);
    };
    const std::vector<std::string> edited = playedOn(true);
    EXPECT_EQ(edited, playedOn(false));
    EXPECT_TRUE(std::none_of(edited.begin(), edited.end(),
                             [](const std::string& row) { return row.rfind("error: ", 0) == 0; }));
}

// Load Game fetches both teams' rows again with New Game's reads: a table without a column they
// name is named with it, nothing loads, and the same file loads once the database is mended.
TEST_F(StoredTeamsLoad, ATableWithoutAColumnIsNamedAndNothingLoads) {
    const std::unique_ptr<HeadlessProgram> saved = Started();
    PlayTo(*saved, 3);
    const std::filesystem::path file = saved->root / "gamedata" / "saved.klv";
    Save(*saved, file);
    ASSERT_TRUE(std::filesystem::exists(file));

    const std::unique_ptr<HeadlessProgram> game = Started();
    const std::filesystem::path database = game->root / std::string(platform::kGameDatabase);
    const std::filesystem::path kept = game->root / "kept.db";
    std::filesystem::copy_file(database, kept);
    Execute(game->root, "ALTER TABLE AllTeamsPitching DROP COLUMN ARM");
    Load(*game, file);
    const auto report = LastReport(*game);
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->description, db::MissingColumnText({"AllTeamsPitching", "ARM"}));
    EXPECT_NE(game->program->forms.Get<Main_ctrls>().tb_GameInProgress.Text.get(), "1");

    std::filesystem::remove(database);
    std::filesystem::copy_file(kept, database);
    const long reports = game->program->errorReport.Count();
    Load(*game, file);
    EXPECT_EQ(game->program->errorReport.Count(), reports);
    EXPECT_EQ(game->program->forms.Get<Main_ctrls>().tb_GameInProgress.Text.get(), "1");
}

}  // namespace
}  // namespace teams_test

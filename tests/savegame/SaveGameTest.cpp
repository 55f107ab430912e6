// Save Game: its refusals, the save dialog, the file it writes and what it leaves in the game.
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "savegame/SaveGameFixture.h"
#include "savegame/SavedGameFile.h"
#include "savegame/Tables.h"
#include "shell/CustMsgBox.h"
#include "shell/frmAbout.h"
#include "strategy/StealForm.h"

namespace savegame_test {
namespace {

constexpr char kNextUpEnabled[] =
    "SAVE cannot complete if [Next Up...] is enabled.\r\n\r\nClick [Next Up...] then SAVE the game.";
constexpr char kPlayUnderWay[] =
    "SAVE cannot complete while a play is under way.\r\n\r\n"
    "When the play is over, click [Next Up...] then SAVE the game.";

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SaveGameTest : public SaveGameFixture {
  protected:
    void SetUp() override {
        game = Started();
        PlayTo(*game, 3);
    }
    std::filesystem::path File(const std::string& name = "game.klv") const {
        return game->root / "gamedata" / name;
    }
    shell::Main& m() { return MainOf(*game); }
    Program& program() { return *game->program; }
    Main_ctrls& companion() { return program().forms.Get<Main_ctrls>(); }
    teams::PlayerDataForm& rosters() { return program().forms.Get<teams::PlayerDataForm>(); }

    // The plate appearance at hand played on autoplay, then the next one prepared.
    void NextPlateAppearance() {
        program().forms.Get<options::OptionsForm>().Check7.Value = forms::vbChecked;
        AsUser(*game, [&] { m().img_RedDie[0].DeliverClick(); });
        for (int tick = 0; tick < 20000 && !m().tmr_AutoPlayWait.Enabled.get(); ++tick)
            game->io.clock.Advance(15.625);
        ASSERT_TRUE(m().tmr_AutoPlayWait.Enabled.get());
        AsUser(*game, [&] { m().lbl_Stop.DeliverClick(); });
        AsUser(*game, [&] { m().lbl_Command3.DeliverClick(); });
        game->io.dialogs.ClearCalls();
    }

    std::unique_ptr<HeadlessProgram> game;
};

TEST_F(SaveGameTest, RefusesUnlessAPlateAppearanceWaitsForItsDie) {
    struct Case {
        const char* what;
        std::function<void(Program&)> arrange;
        const char* message;  // nullptr: nothing at all happens
    };
    const Case cases[] = {
        {"Next Up... enabled", [](Program& p) { p.forms.Get<shell::Main>().lbl_Command3.Enabled = true; },
         kNextUpEnabled},
        {"game over", [](Program& p) { p.forms.Get<shell::Main>().lbl_GameOver.Visible = true; }, nullptr},
        {"no game under way", [](Program& p) { p.forms.Get<Main_ctrls>().tb_GameInProgress.Text = "999"; },
         nullptr},
        {"options open", [](Program& p) { p.forms.Get<options::OptionsForm>().Visible = true; }, nullptr},
        {"rosters open", [](Program& p) { p.forms.Get<teams::PlayerDataForm>().Visible = true; }, nullptr},
        {"statistics open", [](Program& p) { p.forms.Get<stats::StatsForm>().Visible = true; }, nullptr},
        {"About box open", [](Program& p) { p.forms.Get<shell::frmAbout>().Visible = true; }, nullptr},
        {"steal dialog open", [](Program& p) { p.forms.Get<strategy::StealForm>().Visible = true; }, nullptr},
        {"the die rolling", [](Program& p) { p.forms.Get<shell::Main>().tmrDieRoll.Enabled = true; },
         kPlayUnderWay},
        {"the die stopped", [](Program& p) { p.forms.Get<shell::Main>().lbl_value.Visible = true; },
         kPlayUnderWay},
        {"the numbers rolling", [](Program& p) { p.forms.Get<shell::Main>().tmrDice1.Enabled = true; },
         kPlayUnderWay},
        {"the range roll drawn", [](Program& p) { p.forms.Get<shell::Main>().lbl_value2.Caption = "412"; },
         kPlayUnderWay},
    };
    for (const Case& c : cases) {
        c.arrange(program());
        Save(*game, File("refused.klv"));
        EXPECT_FALSE(std::filesystem::exists(File("refused.klv"))) << c.what;
        const auto calls = game->io.dialogs.Calls();
        if (c.message) {
            ASSERT_EQ(calls.size(), 1u) << c.what;
            EXPECT_EQ(calls[0].text, c.message) << c.what;
            EXPECT_EQ(calls[0].icon, platform::MsgBoxIcon::Information) << c.what;
        } else {
            EXPECT_TRUE(calls.empty()) << c.what;
        }
        // A refusal changes nothing.
        EXPECT_EQ(rosters().tb_SaveGameInitiated.Text.get(), "0") << c.what;
        game = Started();
        PlayTo(*game, 3);
    }
}

TEST_F(SaveGameTest, SavesOncePerPlateAppearance) {
    std::string title, text;
    bool rostersShown = true;
    game->io.modal.OnceModal("CustMsgBox", [&](forms::Form& form) {
        auto& box = static_cast<shell::CustMsgBox&>(form);
        title = box.Caption.get();
        text = box.Label1.Caption.get();
        // The walk through the staffs showed the rosters window; the player never sees it.
        game->io.clock.Advance(100);
        rostersShown = rosters().Visible.get();
    });
    Save(*game, File());
    ASSERT_TRUE(std::filesystem::exists(File()));
    EXPECT_EQ(title, "Game saved");
    EXPECT_EQ(text, "Game has been saved.");
    EXPECT_FALSE(rostersShown);
    EXPECT_EQ(companion().lbl_SaveGame.Caption.get(), "1");

    game->io.dialogs.ClearCalls();
    Save(*game, File("again.klv"));
    EXPECT_FALSE(std::filesystem::exists(File("again.klv")));
    ASSERT_EQ(game->io.dialogs.Calls().size(), 1u);
    EXPECT_EQ(game->io.dialogs.Calls()[0].title, "Do something");
    EXPECT_EQ(game->io.dialogs.Calls()[0].text,
              "Cannot save exact state of interface back-to-back; something must change.");

    // "Next Up..." allows the next save.
    NextPlateAppearance();
    EXPECT_EQ(companion().lbl_SaveGame.Caption.get(), "0");
    Save(*game, File("again.klv"));
    EXPECT_TRUE(std::filesystem::exists(File("again.klv")));
}

TEST_F(SaveGameTest, ACancelledDialogWritesNothingAndMayBeTriedAgain) {
    game->io.dialogs.QueueSaveFile(std::nullopt);
    AsUser(*game, [&] { m().mnu_SaveGame.DeliverClick(); });
    ASSERT_EQ(game->io.dialogs.Calls().size(), 1u);
    EXPECT_EQ(game->io.dialogs.Calls()[0].kind, platform::DialogKind::SaveFile);
    const platform::FileDialogRequest& request = *game->io.dialogs.Calls()[0].file;
    EXPECT_EQ(request.filter, "KLV (*.klv)|*.klv");
    EXPECT_EQ(request.defaultExtension, "klv");
    EXPECT_EQ(request.initialFolder, game->root / "gamedata");
    EXPECT_EQ(companion().lbl_SaveGame.Caption.get(), "0");
    // The first save of a run marks the rosters' pitcher lists, cancelled or not.
    EXPECT_EQ(rosters().tb_SaveGameInitiated.Text.get(), "1");
    EXPECT_FALSE(rosters().Visible.get());
    EXPECT_EQ(rosters().Left.Twips(), m().Left.Twips());

    Save(*game, File());
    EXPECT_TRUE(std::filesystem::exists(File()));
}

// A save dialog answered with no file named (no name, a folder) is a cancel, for the game and for the
// ballpark layout alike: nothing is asked and nothing is written.
TEST_F(SaveGameTest, ASaveDialogAnsweredWithNoFileIsACancel) {
    const std::filesystem::path parks = game->root / "ballparks";
    testing_support::OwnFolder(parks);
    // Every file of the two folders the dialogs save into, with its size.
    const auto files = [&] {
        std::map<std::filesystem::path, std::uintmax_t> held;
        for (const std::filesystem::path& folder : {File().parent_path(), parks}) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
                if (entry.is_regular_file()) held[entry.path()] = entry.file_size();
            }
        }
        return held;
    };
    const auto before = files();
    const std::pair<const char*, forms::Menu*> dialogs[] = {{"Save Game", &m().mnu_SaveGame},
                                                            {"Save ballpark layout", &m().mnu_SaveLayout}};
    for (const auto& [what, entry] : dialogs) {
        const std::filesystem::path folder = entry == &m().mnu_SaveGame ? File().parent_path() : parks;
        for (const std::string& answer : {std::string(), folder.string(), folder.string() + "/"}) {
            game->io.dialogs.ClearCalls();
            game->io.dialogs.QueueSaveFile(answer);
            const std::size_t reports = program().errorReport.Count();
            AsUser(*game, [&] { entry->DeliverClick(); });
            const auto calls = game->io.dialogs.Calls();
            ASSERT_EQ(calls.size(), 1u) << what << " answered \"" << answer << "\": " << calls.back().text;
            EXPECT_EQ(calls[0].kind, platform::DialogKind::SaveFile) << what;
            EXPECT_EQ(program().errorReport.Count(), reports) << what << " answered \"" << answer << "\"";
            EXPECT_EQ(files(), before) << what << " answered \"" << answer << "\"";
        }
    }
    // And the game saves as before.
    Save(*game, File());
    EXPECT_TRUE(std::filesystem::exists(File()));
}

TEST_F(SaveGameTest, TheFileHoldsTheGameAsItStands) {
    const std::string battingTeam = program().vars.TeamAtBat == 1 ? "*Bramblewick Foxes" : "*Quillan Herons";
    program().vars.TickerText += "\r\n\r\n\r\nlast line   \r\n";
    m().tb_FindSelection.Text = "Runners hold\r\n";
    Save(*game, File());
    const std::vector<std::string> lines = FileLines(File());
    const savegame::SavedGameRecord record = savegame::ReadSavedGame(File());

    EXPECT_EQ(record.Value(1), "Bramblewick Foxes");
    EXPECT_EQ(record.Value(2), "Quillan Herons");
    EXPECT_EQ(record.Value(22), "1");
    EXPECT_TRUE(record.Value(50) == battingTeam || record.Value(51) == battingTeam);
    EXPECT_EQ(record.Value(62), "False");
    EXPECT_EQ(record.Value(74), "Runners hold");
    EXPECT_EQ(record.Value(166), "LakeshoreYards.jpg");
    EXPECT_EQ(record.Lines(142).size(), 9u);
    EXPECT_EQ(record.Value(191), "\\logos\\" + rosters().tb_VisLogo.Text.get());
    EXPECT_EQ(record.Value(174), std::to_string(record.Lines(234).size()));
    // The blank lines are gone from the file and from the game; the text's closing line break
    // leaves one empty last line.
    EXPECT_EQ(record.Lines(234).back(), "");
    EXPECT_EQ(record.Lines(234)[record.Lines(234).size() - 2], "last line   ");
    EXPECT_EQ(program().vars.TickerText.find("\r\n\r\n"), std::string::npos);
    // Every line ends in CR LF, with nothing after the last.
    const std::string bytes = Bytes(File());
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    std::size_t breaks = 0;
    for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2))
        ++breaks;
    EXPECT_EQ(breaks, lines.size());
    EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);

    // What the save leaves in the game: the walked lists on their last item, the rosters window
    // closed at its place, the batting order without its tenth item.
    EXPECT_EQ(rosters().lb_HomePitchers.GetListIndex(), rosters().lb_HomePitchers.ListCount() - 1);
    EXPECT_EQ(m().lb_BaseRunner.GetListIndex(), 3);
    EXPECT_FALSE(rosters().Visible.get());
    EXPECT_EQ(rosters().Left.Twips(), m().Left.Twips());
    EXPECT_LE(m().lb_NowBatting.ListCount(), 9);
}

TEST_F(SaveGameTest, TheInningsElapsedAreThoseOfTheInningAndOutsAsTheyStand) {
    // The watch works the figure out at its ticks: a save in the tick that changed the outs (a
    // misplayed grounder's out given back as "Next Up..." settles its ball) must not write the
    // figure of the tick before.
    const double inning = basic::Val(m().tb_INN.Text), outs = basic::Val(m().tb_OUTS.Text);
    program().vars.InningsElapsed = -0.33;
    Save(*game, File());
    const savegame::SavedGameRecord record = savegame::ReadSavedGame(File());
    EXPECT_DOUBLE_EQ(basic::Val(record.Value(47)),
                     basic::Val(basic::Format((inning > 1 ? inning - 1 : 0) + outs / 3, ".00")));
}

TEST_F(SaveGameTest, AFailedSaveKeepsTheOldFileWhole) {
    Save(*game, File());
    const std::string before = Bytes(File());
    NextPlateAppearance();

    // What Load Game would refuse is not written, and the message says which field and why: a name
    // a saved game cannot hold (it would come back as another name), an average no card holds.
    struct Case {
        int box;
        const char* value;
        std::string said;
    };
    const Case cases[] = {
        {0, "Łukasz_Wiśniewski", "\"Ł\""},
        {18, "1.200",
         "field 45 (batter's card) of the saved game: \"1.200\" where the game has a number from 0 to 1 for "
         "the average against right-handers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const std::string was = m().Text1[c.box].Text;
        m().Text1[c.box].Text = c.value;
        const long reports = program().errorReport.Count();
        Save(*game, File());
        EXPECT_EQ(program().errorReport.Count(), reports);
        EXPECT_EQ(game->io.dialogs.LastMessage()->title, std::string(savegame::kNotSavedTitle));
        EXPECT_EQ(LastText(*game).rfind(std::string(savegame::kNotSavedStart), 0), 0u) << LastText(*game);
        EXPECT_NE(LastText(*game).find(c.said), std::string::npos) << LastText(*game);
        EXPECT_EQ(Bytes(File()), before);
        EXPECT_EQ(companion().lbl_SaveGame.Caption.get(), "0");
        EXPECT_FALSE(rosters().Visible.get());
        EXPECT_EQ(rosters().Left.Twips(), m().Left.Twips());
        m().Text1[c.box].Text = was;
    }

    // A folder that is not there.
    Save(*game, game->root / "nowhere" / "game.klv");
    ASSERT_TRUE(LastReport(*game).has_value());
    EXPECT_EQ(LastReport(*game)->number, 76);
    EXPECT_EQ(companion().lbl_SaveGame.Caption.get(), "0");
}

// A name as long as the file system takes (255 bytes) saves: the new content is written beside it
// under a name cut short to fit (at a character's start), which goes once the file is in place. The
// file loads.
TEST_F(SaveGameTest, ANameAsLongAsTheFileSystemTakesSavesAndLoads) {
    std::string twoByte;
    for (int i = 0; i < 125; ++i) twoByte += "é";
    const std::vector<std::string> names = {std::string(244, 'a') + ".klv", std::string(251, 'b') + ".klv",
                                            twoByte + "c.klv"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        const long reports = program().errorReport.Count();
        Save(*game, File(name));
        EXPECT_EQ(program().errorReport.Count(), reports) << LastReport(*game)->description;
        EXPECT_EQ(companion().lbl_SaveGame.Caption.get(), "1");
        EXPECT_EQ(savegame::ReadSavedGame(File(name)).Value(1), "Bramblewick Foxes");
        NextPlateAppearance();
    }
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(File().parent_path()))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{names[0], names[1], names[2]}));

    const std::unique_ptr<HeadlessProgram> loaded = Started();
    Load(*loaded, File(names[2]));
    EXPECT_FALSE(LastReport(*loaded).has_value()) << LastReport(*loaded)->description;
    EXPECT_EQ(loaded->program->forms.Get<Main_ctrls>().tb_GameInProgress.Text.get(), "1");
}

// A ballpark layout whose name a saved game cannot hold loads, and its games save and load: the
// saved game keeps the photo's name only in a field Load Game reads and throws away, written with
// "?" for each such character as every text file writes it.
TEST(SaveGameOfALayout, NamedWithCharactersASavedGameCannotHoldSavesAndLoads) {
    testing_support::WholeGameSettings settings;
    settings.visitor = testing_support::kFoxes;
    settings.home = testing_support::kHerons;
    settings.ballpark = "東京.bpk";
    settings.animations = false;
    settings.seed = 9;
    settings.saveAt = testing_support::WholeGameSettings::SavePoint::HomeAtBat;
    settings.beforeStart = [](HeadlessProgram& game) {
        const std::filesystem::path parks = testing_support::Ballparks(game);
        testing_support::OwnFolder(parks);
        std::filesystem::copy_file(parks / "LakeshoreYards.bpk", parks / "東京.bpk");
        std::filesystem::copy_file(parks / "LakeshoreYards.bmp", parks / "東京.bmp");
    };
    HeadlessProgram game;
    const testing_support::WholeGameResult result = testing_support::PlayWholeGame(game, settings);
    EXPECT_TRUE(result.gameOver) << result.stall;
    EXPECT_TRUE(result.errors.empty()) << result.errors.front();
    ASSERT_TRUE(result.roundTrip) << result.roundTripDifference;
    EXPECT_EQ(result.roundTripDifference, "");
    EXPECT_EQ(savegame::ReadSavedGame(result.savedFile).Value(166), "??.jpg");
}

}  // namespace
}  // namespace savegame_test

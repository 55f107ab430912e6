// Fields the table of holds calls free (or holds only within bounds), holding what a player's game
// leaves there beyond what the reader once took: a failed hit-and-run's walk-and-strikeout top for
// a batter who walks more often than he bats, and the balls' places once the pitcher and the catcher
// are dragged far below the field. Save Game writes them, Load Game takes them back, and the loaded
// game plays on.
#include <filesystem>
#include <string>

#include "platform/ProgramFolder.h"
#include "platform/basic/Conversions.h"
#include "platform/db/Database.h"
#include "savegame/SaveGameFixture.h"
#include "savegame/SavedGameFile.h"
#include "strategy/HitNRun.h"
#include "strategy/Tables.h"

namespace savegame_test {
namespace {

const std::string kFoxes = testing_support::kFoxes;
// The fixture's game on this seed brings the Foxes' designated hitter up with a lone runner on
// first or second in its early innings.
constexpr std::uint64_t kWalkerSeed = 7;
// Any seed: the drags come after the game's first play.
constexpr std::uint64_t kDragSeed = 7;

void Execute(const std::filesystem::path& root, const std::string& sql) {
    db::Database::Open((root / std::string(platform::kGameDatabase)).string()).Execute(sql);
}

// The Foxes with their nine alone, and their designated hitter at AB 2, H 1, BB 5 and SO 1: walks
// and strikeouts of 2500 and 500 thousandths of his at-bats, which the card box rule of the team
// store takes. With the fewest at-bats he bats ninth. His name.
std::string NineWithAWalker(const std::filesystem::path& root) {
    const std::string team = "Team = '" + kFoxes + "'";
    Execute(root, "DELETE FROM AllTeamsBatting WHERE " + team +
                      " AND rowid NOT IN (SELECT rowid FROM AllTeamsBatting WHERE " + team +
                      " ORDER BY AB DESC LIMIT 9)");
    Execute(root,
            "UPDATE AllTeamsBatting SET AB = 2, h = 1, \"DO\" = 0, TR = 0, HR = 0, BB = 5, SO = 1 WHERE " +
                team + " AND POS = 'DH'");
    return db::Database::Open((root / std::string(platform::kGameDatabase)).string())
        .Query("SELECT Player FROM AllTeamsBatting WHERE " + team + " AND POS = 'DH'")
        .Text(0, 0);
}

// A lone runner on first or on second: the bases a hit-and-run is called with.
bool HitAndRunBases(const shell::Main& m) {
    const int bases = (m.lbl_1B.BackColor == forms::vbGreen ? strategy::kOnFirst : 0) |
                      (m.lbl_2B.BackColor == forms::vbGreen ? strategy::kOnSecond : 0) |
                      (m.lbl_3B.BackColor == forms::vbGreen ? strategy::kOnThird : 0);
    return strategy::BasesAllow(strategy::Call::HitAndRun, bases);
}

class FreeFieldsTest : public SaveGameFixture {
  protected:
    // The fixture's game in `saved`, saved once three plays have ended: the file.
    static std::filesystem::path SavedAfterThreePlays(HeadlessProgram& saved) {
        PlayTo(saved, 3);
        const std::filesystem::path file = saved.root / "gamedata" / "saved.klv";
        Save(saved, file);
        return file;
    }
    // The plate appearance prepared in `game` played on autoplay until its play has ended (false
    // when an error box showed or it never did).
    static bool PlayPlateAppearance(HeadlessProgram& game) {
        shell::Main& m = MainOf(game);
        const long reports = game.program->errorReport.Count();
        game.program->forms.Get<options::OptionsForm>().Check7.Value = forms::vbChecked;
        AsUser(game, [&] { m.img_RedDie[0].DeliverClick(); });
        for (int tick = 0; tick < 20000 && !m.tmr_AutoPlayWait.Enabled.get(); ++tick)
            game.io.clock.Advance(15.625);
        return m.tmr_AutoPlayWait.Enabled.get() && game.program->errorReport.Count() == reports;
    }
};

// A failed hit-and-run leaves the batter's walks and strikeouts in thousandths (2500 + 500 for a
// batter of AB 2, BB 5 and SO 1) as the walk-and-strikeout top, which stays there through the
// plate appearances after it: Save Game writes it in field 98 and Load Game takes it back.
TEST_F(FreeFieldsTest, AFailedHitAndRunsWalkAndStrikeoutTopIsSavedAndLoaded) {
    auto game = Started();
    const std::string walker = NineWithAWalker(game->root);
    shell::Main& m = MainOf(*game);
    Program& program = *game->program;

    // Play goes on until he comes up with a lone runner on first or second.
    bool up = false;
    for (int plays = 0; plays < 150 && !up; ++plays) {
        ASSERT_TRUE(PlayUntil(
            *game, [](const shell::Main&) { return true; }, kWalkerSeed));
        up = m.lbl_Batter.Caption.get() == walker && HitAndRunBases(m);
    }
    ASSERT_TRUE(up) << walker << " never came up with a lone runner on first or second";

    // The hit-and-run called with "GO for it" in its dialog ("[ STOP ]" turned autoplay off).
    ASSERT_FALSE(program.forms.Get<options::OptionsForm>().Check7.Ticked());
    game->io.modal.OnceModal("HitNRun", [&](forms::Form& form) {
        AsUser(*game, [&] { static_cast<strategy::HitNRun&>(form).lbl_GoForIt.DeliverClick(); });
    });
    AsUser(*game, [&] { m.Command4.DeliverClick(); });
    ASSERT_EQ(program.forms.Get<Main_ctrls>().tb_HitNRun.Text.get(), strategy::kHitAndRunCode.text);

    // The die rolled by hand, then the two numbers: every draw of both rolls at 0.499 stops the die
    // at 3, his card, and the numbers at 500, above the chance his hit-and-run has here: it fails.
    for (int draw = 0; draw < 600; ++draw) game->io.random.QueueRnd(0.499);
    AsUser(*game, [&] { m.img_RedDie[0].DeliverClick(); });
    for (int tick = 0; tick < 2000 && (m.tmrDieRoll.Enabled.get() || !m.lbl_value.Visible.get()); ++tick)
        game->io.clock.Advance(15.625);
    ASSERT_EQ(m.lbl6sideA.Caption.get(), "3");
    AsUser(*game, [&] { m.lbl_value.DeliverClick(); });
    for (int tick = 0; tick < 40000 && !m.lbl_Command3.Enabled.get(); ++tick) game->io.clock.Advance(15.625);
    ASSERT_TRUE(m.lbl_Command3.Enabled.get()) << "the play never ended";
    ASSERT_FALSE(m.lbl_GameOver.Visible.get());
    game->io.clock.Advance(1000);
    ASSERT_FALSE(LastReport(*game).has_value()) << LastReport(*game)->description;
    ASSERT_EQ(program.vars.BatterWalkStrikeoutTop, 3000);

    // "Next Up..." for the next batter, and Save Game.
    AsUser(*game, [&] { m.lbl_Command3.DeliverClick(); });
    ASSERT_TRUE(program.savegame.PlateAppearanceWaits());
    const std::filesystem::path file = game->root / "gamedata" / "walker.klv";
    game->io.dialogs.ClearCalls();
    Save(*game, file);
    ASSERT_TRUE(std::filesystem::exists(file)) << LastText(*game);
    EXPECT_EQ(savegame::ReadSavedGame(file).Value(98), "3000");

    // Load Game takes it back, in a program whose team store holds the same Foxes.
    auto loaded = Started();
    NineWithAWalker(loaded->root);
    Load(*loaded, file);
    ASSERT_FALSE(LastReport(*loaded).has_value()) << LastReport(*loaded)->description;
    EXPECT_EQ(loaded->program->vars.BatterWalkStrikeoutTop, 3000);
    // Saved again, the loaded game writes it again; and it plays on.
    const std::filesystem::path again = loaded->root / "gamedata" / "again.klv";
    Save(*loaded, again);
    ASSERT_TRUE(std::filesystem::exists(again)) << LastText(*loaded);
    EXPECT_EQ(savegame::ReadSavedGame(again).Value(98), "3000");
    EXPECT_TRUE(PlayPlateAppearance(*loaded));
}

// Between two plays, "Move players" ticked, the pitcher and the catcher are dragged by their centre
// far below the field (more than twice the window's height), the pitched ball and the ball in play
// following them and the batter stepping under the catcher when he is let go; "Next Up..." places
// the balls above them again. Their places are saved, the loaded game holds them, and its pitch goes
// from there.
TEST_F(FreeFieldsTest, BallsDraggedFarBelowTheFieldAreSavedAndLoaded) {
    auto game = Started();
    shell::Main& m = MainOf(*game);
    const auto dragDown = [&] {
        AsUser(*game, [&] { m.chk_move.DeliverUserToggle(); });
        ASSERT_TRUE(m.chk_move.Ticked());
        const float below = 2.5f * m.Height.Twips();
        for (forms::Label* fielder : {&m.lbl_Pitch, &m.lbl_Catch}) {
            const float x = fielder->Width.Twips() / 2 / forms::kTwipsPerPixel;
            const float y = (fielder->Height.Twips() / 2 + below) / forms::kTwipsPerPixel;
            AsUser(*game, [&] {
                fielder->DeliverMouseMove(forms::vbLeftButton, 0, x, y);
                fielder->DeliverMouseUp(forms::vbLeftButton, 0, x, y);
            });
        }
        AsUser(*game, [&] { m.chk_move.DeliverUserToggle(); });
        ASSERT_FALSE(m.chk_move.Ticked());
    };
    ASSERT_TRUE(PlayUntil(
        *game, [](const shell::Main&) { return true; }, kDragSeed, dragDown));
    ASSERT_GT(m.Shape2.Top.Twips(), 2 * m.Height.Twips());
    ASSERT_GT(m.Ob.Top.Twips(), 2 * m.Height.Twips());

    const std::filesystem::path file = game->root / "gamedata" / "dragged.klv";
    game->io.dialogs.ClearCalls();
    Save(*game, file);
    ASSERT_TRUE(std::filesystem::exists(file)) << LastText(*game);
    const savegame::SavedGameRecord record = savegame::ReadSavedGame(file);
    EXPECT_GT(basic::Val(record.Value(188)), 2);
    EXPECT_GT(basic::Val(record.Value(190)), 2);

    auto loaded = Started();
    Load(*loaded, file);
    ASSERT_FALSE(LastReport(*loaded).has_value()) << LastReport(*loaded)->description;
    shell::Main& l = MainOf(*loaded);
    // The same window: the same places, to the twip.
    ASSERT_EQ(l.Width.Twips(), m.Width.Twips());
    ASSERT_EQ(l.Height.Twips(), m.Height.Twips());
    const std::pair<forms::ScaledProp*, forms::ScaledProp*> places[] = {
        {&l.Shape2.Left, &m.Shape2.Left},
        {&l.Shape2.Top, &m.Shape2.Top},
        {&l.Ob.Left, &m.Ob.Left},
        {&l.Ob.Top, &m.Ob.Top},
        {&l.lbl_Batter.Left, &m.lbl_Batter.Left},
        {&l.lbl_Batter.Top, &m.lbl_Batter.Top}};
    for (const auto& [after, before] : places) EXPECT_NEAR(after->Twips(), before->Twips(), 1);
    // Saved again, the loaded game writes the same places; and its pitch goes from there.
    const std::filesystem::path again = loaded->root / "gamedata" / "again.klv";
    Save(*loaded, again);
    ASSERT_TRUE(std::filesystem::exists(again)) << LastText(*loaded);
    const savegame::SavedGameRecord resaved = savegame::ReadSavedGame(again);
    for (int field : {187, 188, 189, 190, 232, 233})
        EXPECT_EQ(resaved.Value(field), record.Value(field)) << field;
    EXPECT_TRUE(PlayPlateAppearance(*loaded));
}

// A ball's place as far off the field as a window can hold it in twips is taken, saved again and
// played from; one further off, which no window can hold, is refused by its field, as the game could
// not write it again.
TEST_F(FreeFieldsTest, ABallPlaceIsTakenAsFarAsAWindowCanHoldIt) {
    auto saved = Started();
    const std::filesystem::path file = SavedAfterThreePlays(*saved);
    ASSERT_TRUE(std::filesystem::exists(file)) << LastText(*saved);
    const savegame::SavedGameRecord record = savegame::ReadSavedGame(file);
    const auto lineOf = [&](int field) {
        std::size_t line = 0;
        for (int f = 1; f < field; ++f) line += record.Lines(f).size();
        return line;
    };
    struct Case {
        int field;
        const char* value;
        bool taken;
    };
    const Case cases[] = {
        {188, "1E+29", true}, {187, "-1E+29", true}, {190, "1E+30", false}, {189, "-1E+308", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " = " + c.value);
        std::vector<std::string> lines = FileLines(file);
        lines[lineOf(c.field)] = c.value;
        auto game = Started();
        const std::filesystem::path edited = game->root / "gamedata" / "edited.klv";
        WriteFileLines(edited, lines);
        Load(*game, edited);
        if (!c.taken) {
            ASSERT_TRUE(LastReport(*game).has_value());
            EXPECT_NE(
                LastReport(*game)->description.find("field " + std::to_string(c.field) + " (ball places)"),
                std::string::npos)
                << LastReport(*game)->description;
            EXPECT_NE(game->program->forms.Get<Main_ctrls>().tb_GameInProgress.Text.get(), "1");
            continue;
        }
        ASSERT_FALSE(LastReport(*game).has_value()) << LastReport(*game)->description;
        const std::filesystem::path again = game->root / "gamedata" / "again.klv";
        Save(*game, again);
        ASSERT_TRUE(std::filesystem::exists(again)) << LastText(*game);
        EXPECT_EQ(basic::Val(savegame::ReadSavedGame(again).Value(c.field)), basic::Val(c.value));
        EXPECT_TRUE(PlayPlateAppearance(*game));
    }
}

// The walk-and-strikeout tops are free: any Integer there plays. A failed hit-and-run's top stays
// for the plate appearances after it, the other players' cards with their own outs, and a saved
// game may hold any: at the Integer's end the game plays to GAME OVER without an error box.
TEST_F(FreeFieldsTest, WalkAndStrikeoutTopsAtTheIntegersEndPlayToGameOver) {
    auto saved = Started();
    const std::filesystem::path file = SavedAfterThreePlays(*saved);
    ASSERT_TRUE(std::filesystem::exists(file)) << LastText(*saved);
    savegame::SavedGameRecord record = savegame::ReadSavedGame(file);
    savegame::SavedGameRecord edited;
    for (int field = 1; field <= savegame::kFieldCount; ++field) {
        for (const std::string& line : record.Lines(field))
            edited.Add(field, field == 98 || field == 123 ? "32767" : line);
    }
    const std::filesystem::path tops = saved->root / "gamedata" / "tops.klv";
    savegame::WriteSavedGame(tops, edited);

    auto game = Started();
    Load(*game, tops);
    ASSERT_FALSE(LastReport(*game).has_value()) << LastReport(*game)->description;
    EXPECT_EQ(game->program->vars.BatterWalkStrikeoutTop, 32767);
    EXPECT_EQ(game->program->vars.PitcherWalkStrikeoutTop, 32767);
    shell::Main& m = MainOf(*game);
    game->program->forms.Get<options::OptionsForm>().Check7.Value = forms::vbChecked;
    AsUser(*game, [&] { m.img_RedDie[0].DeliverClick(); });
    for (int tick = 0; tick < 400000 && !m.lbl_GameOver.Visible.get(); ++tick) game->io.clock.Advance(15.625);
    EXPECT_TRUE(m.lbl_GameOver.Visible.get());
    EXPECT_FALSE(LastReport(*game).has_value()) << LastReport(*game)->description;
}

}  // namespace
}  // namespace savegame_test

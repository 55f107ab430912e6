// Load Game from whatever the game screen was doing before it: the keys a player presses with no
// game (the card die rolled, the numbers drawn, "Next Up..." refused), the die or the numbers still
// rolling, the options changed, a New Game set up. Each loaded game saves at once and plays to GAME
// OVER as the same file loaded into a program at rest. Load Game and New Game chosen while a box
// of such a roll or "Next Up..." is up wait for the box and its roll to end, and Load Game chosen
// under a box of New Game's team dialog waits for the dialog as well. Then the two moments in a
// game that left the die and the numbers astir: "[ STOP ]" while an autoplay pitch is on its way,
// and Ctrl+F12 while the numbers roll; and Save Game refused while a play is under way, the play
// ending under its box.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "atbat/Tables.h"
#include "flow/Tables.h"
#include "platform/KeyState.h"
#include "platform/basic/Conversions.h"
#include "savegame/SaveGameFixture.h"
#include "savegame/Tables.h"
#include "state/Colours.h"
#include "strategy/Tables.h"
#include "teams/LoadTeamsForm.h"
#include "teams/Tables.h"

namespace savegame_test {
namespace {

constexpr std::uint64_t kGameSeed = 7;
constexpr std::uint64_t kPlaySeed = 5;
// Long enough for the die or the numbers to stop; the short pause leaves them rolling.
constexpr double kSettled = 2000;
constexpr double kStillRolling = 100;

// A key typed on the game screen.
void Type(HeadlessProgram& game, int vk) {
    testing_support::TypeKey(*game.program, game.io.keys, game.program->forms.Get<shell::Main>(), vk);
}

// Enter pressed `times` times, the player waiting `pause` after each.
void Enter(HeadlessProgram& game, int times, double pause = kSettled) {
    for (int i = 0; i < times; ++i) {
        Type(game, strategy::kEnterKey);
        game.io.clock.Advance(pause);
    }
}

void TickAutoplay(HeadlessProgram& game) {
    game.program->forms.Get<options::OptionsForm>().Check7.Value = forms::vbChecked;
}

// New Game between two other teams, their starters set and "X" pressed, and no "Next Up...".
void NewGame(HeadlessProgram& game) {
    testing_support::WholeGameSettings settings;
    settings.visitor = testing_support::kODowds;
    settings.home = "Saltmere Tides";
    settings.animations = false;
    ASSERT_EQ(testing_support::SetUpGame(game, settings), "");
}

class LoadAtRest : public SaveGameFixture {
  protected:
    // Save Game in `game`, Load Game of its file in a program at rest, and both played on alike to
    // GAME OVER, without animations as the load leaves the loaded game.
    static void SavedLoadedAndPlayedOn(HeadlessProgram& game) {
        const std::filesystem::path file = game.root / "gamedata" / "played_on.klv";
        Save(game, file);
        ASSERT_TRUE(std::filesystem::exists(file)) << LastText(game);
        auto loaded = Started();
        Load(*loaded, file);
        ASSERT_FALSE(LastReport(*loaded).has_value()) << LastReport(*loaded)->description;
        options::OptionsForm& options = game.program->forms.Get<options::OptionsForm>();
        options.Check8.Value = forms::vbChecked;
        options.Check9.Value = forms::vbChecked;
        EXPECT_EQ(PlayedOn(*loaded, kPlaySeed), PlayedOn(game, kPlaySeed));
    }
};

struct ScreenState {
    const char* what;
    std::function<void(HeadlessProgram&)> leave;
};

// A game of the fixture saved at its card die in the third inning, and what it stores when loaded
// into a program at rest and played on to GAME OVER.
class SavedInTheThirdInning : public LoadAtRest {
  protected:
    static void SetUpTestSuite() {
        s_saved = Started().release();
        PlayUntil(
            *s_saved, [](const shell::Main& m) { return basic::Val(m.tb_INN.Text) >= 3; }, kGameSeed);
        s_file = new std::filesystem::path(s_saved->root / "gamedata" / "at_rest.klv");
        Save(*s_saved, *s_file);
        auto atRest = Started();
        Load(*atRest, *s_file);
        s_stored = new std::vector<std::string>(PlayedOn(*atRest, kPlaySeed));
    }
    static void TearDownTestSuite() {
        delete s_stored;
        delete s_file;
        delete s_saved;
    }

    // The file of the fixture's game loaded in `game`: it waits at its card die, saves at once, and
    // plays to GAME OVER as the file loaded at rest.
    static void ExpectLoadedAsAtRest(HeadlessProgram& game) {
        ASSERT_FALSE(LastReport(game).has_value()) << LastReport(game)->description;
        shell::Main& m = MainOf(game);
        EXPECT_EQ(game.program->forms.Get<Main_ctrls>().tb_GameInProgress.Text.get(), "1");
        // The die waits with its first face alone, the numbers hidden and unrolled, nothing rolling.
        m.img_RedDie.ForEach(
            [](const forms::Image& face, int i) { EXPECT_EQ(face.Visible.get(), i == 0) << i; });
        EXPECT_EQ(m.lbl6sideA.Caption.get(), "0");
        game.io.clock.Advance(kSettled);
        EXPECT_FALSE(m.Timer4.Enabled.get()) << "a pitch was thrown";
        ASSERT_TRUE(game.program->savegame.PlateAppearanceWaits());

        const std::filesystem::path again = game.root / "gamedata" / "again.klv";
        Save(game, again);
        EXPECT_TRUE(std::filesystem::exists(again)) << LastText(game);
        EXPECT_EQ(PlayedOn(game, kPlaySeed), *s_stored);
    }

    static HeadlessProgram* s_saved;
    static std::filesystem::path* s_file;
    static std::vector<std::string>* s_stored;
};

HeadlessProgram* SavedInTheThirdInning::s_saved = nullptr;
std::filesystem::path* SavedInTheThirdInning::s_file = nullptr;
std::vector<std::string>* SavedInTheThirdInning::s_stored = nullptr;

class FromAnyScreen : public SavedInTheThirdInning, public ::testing::WithParamInterface<ScreenState> {};

TEST_P(FromAnyScreen, TheLoadedGameSavesAndPlaysAsOneLoadedAtRest) {
    ASSERT_TRUE(std::filesystem::exists(*s_file));
    auto game = Started();
    GetParam().leave(*game);
    Load(*game, *s_file);
    ExpectLoadedAsAtRest(*game);
}

const ScreenState kScreenStates[] = {
    {"AtRest", [](HeadlessProgram&) {}},
    {"EnterOnce", [](HeadlessProgram& g) { Enter(g, 1); }},
    {"EnterOnceTheDieStillRolling", [](HeadlessProgram& g) { Enter(g, 1, kStillRolling); }},
    {"EnterTwice", [](HeadlessProgram& g) { Enter(g, 2); }},
    {"EnterTwiceTheNumbersStillRolling",
     [](HeadlessProgram& g) {
         Enter(g, 1);
         Enter(g, 1, kStillRolling);
     }},
    {"EnterThreeTimes", [](HeadlessProgram& g) { Enter(g, 3); }},
    {"EnterFourTimes", [](HeadlessProgram& g) { Enter(g, 4); }},
    {"AutoplayTicked", [](HeadlessProgram& g) { TickAutoplay(g); }},
    {"AutoplayTickedEnterTwice",
     [](HeadlessProgram& g) {
         TickAutoplay(g);
         Enter(g, 2);
     }},
    {"EveryCallKey",
     [](HeadlessProgram& g) {
         Enter(g, 1);
         for (const strategy::CallKey& key : strategy::kCallKeys) Type(g, key.key);
     }},
    {"ControlF12", [](HeadlessProgram& g) { HoldControlF12(g); }},
    {"ControlF12WhileTheNumbersRoll",
     [](HeadlessProgram& g) {
         Enter(g, 1);
         Enter(g, 1, kStillRolling);
         HoldControlF12(g);
     }},
    {"ControlF12ThenEnter",
     [](HeadlessProgram& g) {
         HoldControlF12(g);
         Enter(g, 2);
     }},
    {"RecordingPanelShown",
     [](HeadlessProgram& g) {
         g.io.keys.Press(strategy::kControlKey);
         Type(g, strategy::kPanelKey);
         g.io.keys.Release(strategy::kControlKey);
         Enter(g, 1);
     }},
    {"NewGameSetUp", [](HeadlessProgram& g) { NewGame(g); }},
    {"EnterTwiceThenNewGameSetUp",
     [](HeadlessProgram& g) {
         Enter(g, 2);
         NewGame(g);
     }},
};

INSTANTIATE_TEST_SUITE_P(OnePerState, FromAnyScreen, ::testing::ValuesIn(kScreenStates),
                         [](const ::testing::TestParamInfo<ScreenState>& param) { return param.param.what; });

// A box a roll or "Next Up..." raises while no game is under way, how it begins, and the keys or
// clicks that raise it.
struct BoxState {
    const char* what;
    std::string_view text;
    std::function<void(HeadlessProgram&)> raise;
};

class WhileABoxIsUp : public SavedInTheThirdInning, public ::testing::WithParamInterface<BoxState> {
  protected:
    // The row's box raised in `game`, `choose` done while the first box is up. The box must be the
    // row's.
    void RaiseChoosing(HeadlessProgram& game, const std::function<void()>& choose) {
        std::string said;
        game.io.dialogs.WhileShown([&](const platform::DialogCall& box) {
            if (!said.empty()) return;
            said = box.text;
            choose();
        });
        GetParam().raise(game);
        game.io.dialogs.WhileShown(nullptr);
        EXPECT_TRUE(said.starts_with(GetParam().text)) << said;
    }
};

// Load Game waits until the box is answered and the roll that raised it has ended; then the game
// loads with its saved batter at the card die, saves, and plays on as the file loaded at rest.
TEST_P(WhileABoxIsUp, LoadGameWaitsForTheRollThenPlaysTheSavedBatter) {
    auto game = Started();
    std::string stateUnderTheBox;
    RaiseChoosing(*game, [&] {
        Load(*game, *s_file);
        stateUnderTheBox = game->program->forms.Get<Main_ctrls>().tb_GameInProgress.Text.get();
    });
    EXPECT_NE(stateUnderTheBox, "1") << "the game was loaded under the box";
    game->io.clock.Advance(kSettled);
    ExpectLoadedAsAtRest(*game);
}

// New Game waits as well: its dialog opens once the box is answered and the roll has ended, and a
// game set up then plays, saves and plays on loaded as unbroken.
TEST_P(WhileABoxIsUp, NewGameWaitsForTheRollThenBeginsAGame) {
    auto game = Started();
    const std::vector<std::string>& opened = game->io.modal.Opened();
    std::size_t before = 0;
    std::size_t underTheBox = 0;
    RaiseChoosing(*game, [&] {
        before = opened.size();
        AsUser(*game, [&] { MainOf(*game).mnu_LoadTeams.DeliverClick(); });
        underTheBox = opened.size() - before;
    });
    EXPECT_EQ(underTheBox, 0u) << opened.back() << " opened under the box";
    game->io.clock.Advance(kSettled);
    EXPECT_EQ(std::count(opened.begin() + static_cast<std::ptrdiff_t>(before), opened.end(), "LoadTeamsForm"),
              1);
    // The set-up ticks autoplay with a click: a row that ticked it already has it off first.
    game->program->forms.Get<options::OptionsForm>().Check7.Value = forms::vbUnchecked;
    PlayTo(*game, 0);
    SavedLoadedAndPlayedOn(*game);
}

const BoxState kBoxStates[] = {
    {"MissingDataAfterTheNumbers", atbat::kMissingDataText, [](HeadlessProgram& g) { Enter(g, 2); }},
    {"MissingDataAfterTheAutoplayNumber", atbat::kMissingDataText,
     [](HeadlessProgram& g) {
         TickAutoplay(g);
         Enter(g, 2);
     }},
    {"MissingDataAtTheDieOfANewGame", atbat::kMissingDataText,
     [](HeadlessProgram& g) {
         NewGame(g);
         testing_support::AsUser(*g.program,
                                 [&] { g.program->forms.Get<shell::Main>().img_RedDie[0].DeliverClick(); });
         g.io.clock.Advance(kSettled);
     }},
    {"NextUpAfterNewGameWasLeft", flow::kPitchersNotLoaded,
     [](HeadlessProgram& g) {
         testing_support::AsUser(*g.program,
                                 [&] { g.program->forms.Get<shell::Main>().mnu_LoadTeams.DeliverClick(); });
         g.io.clock.Advance(kSettled);
         Enter(g, 1);
     }},
};

INSTANTIATE_TEST_SUITE_P(OnePerBox, WhileABoxIsUp, ::testing::ValuesIn(kBoxStates),
                         [](const ::testing::TestParamInfo<BoxState>& param) { return param.param.what; });

// New Game's dialog says a team is missing with a box and stays up for another choice. Load Game
// chosen under that box waits for more than the box: New Game is still running under its dialog,
// however long the player stays there, and the load comes once the dialog has closed.
TEST_F(SavedInTheThirdInning, LoadGameChosenUnderABoxOfNewGamesDialogWaitsForTheDialogToClose) {
    auto game = Started();
    const std::vector<platform::DialogCall>& calls = game->io.dialogs.Calls();
    const auto fileDialogs = [&calls] {
        return std::count_if(calls.begin(), calls.end(), [](const platform::DialogCall& call) {
            return call.kind == platform::DialogKind::OpenFile;
        });
    };
    const auto before = fileDialogs();
    std::string said;
    std::ptrdiff_t underTheDialog = 0;
    std::string stateUnderTheDialog;
    game->io.modal.OnceModal("LoadTeamsForm", [&](forms::Form& form) {
        auto& dialog = static_cast<teams::LoadTeamsForm&>(form);
        game->io.dialogs.WhileShown([&](const platform::DialogCall& box) {
            if (!said.empty()) return;
            said = box.text;
            Load(*game, *s_file);
        });
        dialog.Combo1.Text = "Nowhere Nine";
        dialog.lbl_LoadVisitor.DeliverClick();
        dialog.Combo1.Text = testing_support::kHerons;
        dialog.lbl_LoadHome.DeliverClick();
        dialog.lbl_SetLineups.DeliverClick();
        game->io.dialogs.WhileShown(nullptr);
        // The player looks the list over before he closes the dialog.
        game->io.clock.Advance(kSettled);
        underTheDialog = fileDialogs() - before;
        stateUnderTheDialog = game->program->forms.Get<Main_ctrls>().tb_GameInProgress.Text.get();
    });
    AsUser(*game, [&] { MainOf(*game).mnu_LoadTeams.DeliverClick(); });
    EXPECT_EQ(said, teams::kMissingVisitorData);
    EXPECT_EQ(underTheDialog, 0) << "Load Game asked for its file under New Game's dialog";
    EXPECT_NE(stateUnderTheDialog, "1") << "the game was loaded under New Game's dialog";
    game->io.clock.Advance(kSettled);
    EXPECT_EQ(fileDialogs() - before, 1);
    ExpectLoadedAsAtRest(*game);
}

// The plate appearance of the fixture's game played with the animations on (the pitch thrown, the
// ball flying), on autoplay until `pitch` pitches have been thrown, and then until it ends, with
// "[ STOP ]" clicked while that pitch is on its way or, when `stopInFlight` is false, once the
// play has ended; `afterStop`, when given, is done right after the click in flight. What decided
// it: the card, the hit roll and the result.
struct PitchEnd {
    bool ended = false;
    std::string card;
    std::string hitRoll;
    std::string result;
};

PitchEnd PlayToPitch(HeadlessProgram& game, int pitch, bool stopInFlight,
                     const std::function<void()>& afterStop = nullptr) {
    EXPECT_EQ(SetUpFixtureGame(game, kGameSeed, true), "");
    shell::Main& m = game.program->forms.Get<shell::Main>();
    testing_support::AsUser(*game.program, [&] { m.lbl_Command3.DeliverClick(); });
    int thrown = 0;
    bool inFlight = false;
    for (int tick = 0; tick < 200000 && thrown < pitch; ++tick) {
        game.io.clock.Advance(15.625);
        if (m.Timer4.Enabled.get() && !inFlight) ++thrown;
        inFlight = m.Timer4.Enabled.get();
    }
    EXPECT_EQ(thrown, pitch);
    if (stopInFlight) {
        testing_support::AsUser(*game.program, [&] { m.lbl_Stop.DeliverClick(); });
        if (afterStop) afterStop();
    }
    for (int tick = 0; tick < 20000 && !m.lbl_Command3.Enabled.get(); ++tick) game.io.clock.Advance(15.625);
    if (!stopInFlight) testing_support::AsUser(*game.program, [&] { m.lbl_Stop.DeliverClick(); });
    PitchEnd end;
    end.ended = m.lbl_Command3.Enabled.get();
    end.card = m.lbl_BatterStats.BackColor.get() == CardUsedColour    ? "batter"
               : m.lbl_PitcherStats.BackColor.get() == CardUsedColour ? "pitcher"
                                                                      : "none";
    end.hitRoll = m.lbl_value.Caption.get();
    end.result = game.program->vars.PlayResult;
    return end;
}

// "[ STOP ]" ends autoplay, not the pitch on its way: it ends with the result it had on autoplay,
// "Next Up..." comes back for the player, and the game saves and plays on loaded as unbroken.
TEST_F(LoadAtRest, StopWhileAnAutoplayPitchIsOnItsWayLetsItEndWithItsResult) {
    for (const int pitch : {1, 4, 9}) {
        SCOPED_TRACE(pitch);
        auto stopped = Started();
        const PitchEnd end = PlayToPitch(*stopped, pitch, true);
        auto unbroken = Started();
        const PitchEnd expected = PlayToPitch(*unbroken, pitch, false);
        ASSERT_TRUE(end.ended) << "the plate appearance never ended";
        EXPECT_NE(end.card, "none");
        EXPECT_EQ(end.card, expected.card);
        EXPECT_EQ(end.hitRoll, expected.hitRoll);
        EXPECT_EQ(end.result, expected.result);
        shell::Main& m = MainOf(*stopped);
        AsUser(*stopped, [&] { m.lbl_Command3.DeliverClick(); });
        ASSERT_TRUE(stopped->program->savegame.PlateAppearanceWaits());
        SavedLoadedAndPlayedOn(*stopped);
    }
}

// Save Game while a pitch is on its way is refused, and the play goes on under the refusal: left up
// until the play is over, the box sees it end with the result it has unbroken (its dialogs answered
// as the player answers them), and the game saves and plays on loaded as unbroken.
TEST_F(LoadAtRest, SaveGameRefusedDuringAPlayLetsThePlayEndUnderItsBox) {
    for (const int pitch : {1, 6}) {
        SCOPED_TRACE(pitch);
        auto refused = Started();
        shell::Main& m = MainOf(*refused);
        std::string said;
        bool endedUnderTheBox = false;
        const PitchEnd end = PlayToPitch(*refused, pitch, true, [&] {
            refused->io.dialogs.WhileShown([&](const platform::DialogCall& box) {
                // The boxes of the play itself (a run scored) come and go under it.
                if (!said.empty()) return;
                said = box.text;
                for (int tick = 0; tick < 20000 && !m.lbl_Command3.Enabled.get(); ++tick)
                    refused->io.clock.Advance(15.625);
                endedUnderTheBox = m.lbl_Command3.Enabled.get();
            });
            AsUser(*refused, [&] { m.mnu_SaveGame.DeliverClick(); });
            refused->io.dialogs.WhileShown(nullptr);
        });
        auto unbroken = Started();
        const PitchEnd expected = PlayToPitch(*unbroken, pitch, true);
        EXPECT_EQ(said, savegame::kPlayUnderWayText);
        EXPECT_TRUE(endedUnderTheBox);
        EXPECT_EQ(refused->io.dialogs.Calls().back().kind, platform::DialogKind::Message)
            << "a save dialog opened";
        ASSERT_TRUE(end.ended);
        EXPECT_EQ(end.card, expected.card);
        EXPECT_EQ(end.hitRoll, expected.hitRoll);
        EXPECT_EQ(end.result, expected.result);
        AsUser(*refused, [&] { m.lbl_Command3.DeliverClick(); });
        ASSERT_TRUE(refused->program->savegame.PlateAppearanceWaits());
        SavedLoadedAndPlayedOn(*refused);
    }
}

// Ctrl+F12 while the numbers roll gives "Next Up..." back; the next batter's plate appearance
// starts with the numbers at rest, so Save Game at once keeps the game both copies play on alike.
TEST_F(LoadAtRest, SaveGameJustAfterControlF12DuringTheNumbersKeepsTheGame) {
    auto game = Started();
    ASSERT_TRUE(PlayUntil(
        *game, [](const shell::Main& m) { return basic::Val(m.tb_INN.Text) >= 2; }, kGameSeed));
    shell::Main& m = MainOf(*game);
    AsUser(*game, [&] { m.img_RedDie[0].DeliverClick(); });
    game->io.clock.Advance(kSettled);
    ASSERT_TRUE(m.lbl_value.Visible.get());
    AsUser(*game, [&] { m.lbl_value.DeliverClick(); });
    game->io.clock.Advance(kStillRolling);
    ASSERT_TRUE(m.tmrDice1.Enabled.get());
    HoldControlF12(*game);
    ASSERT_TRUE(m.lbl_Command3.Enabled.get());
    AsUser(*game, [&] { m.lbl_Command3.DeliverClick(); });
    EXPECT_TRUE(game->program->savegame.PlateAppearanceWaits());
    SavedLoadedAndPlayedOn(*game);
}

}  // namespace
}  // namespace savegame_test

// Every command that closes the game screen to input, from every state a player can leave the game
// screen in, finds its way back: a window the player can use is up until the game screen takes input
// again, and the game then plays on and saves. The states include a plate appearance stopped by
// Ctrl+F12 at the card die (rolled or not), while the numbers roll and during an autoplay pitch,
// which leave "Next Up..." available and the rosters window closed to input until a play ends.
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/KeyState.h"
#include "platform/basic/Conversions.h"
#include "savegame/SaveGameFixture.h"
#include "shell/Main.h"
#include "stats/StatsForm.h"
#include "teams/PlayerDataForm.h"

namespace savegame_test {
namespace {

constexpr std::uint64_t kSeed = 7;
constexpr double kTick = 15.625;
constexpr double kSettled = 2000;
constexpr double kStillRolling = 100;
// Where a window waits out of the player's sight.
constexpr float kParked = 55000;

shell::Main& M(HeadlessProgram& game) { return game.program->forms.Get<shell::Main>(); }

void Click(HeadlessProgram& game, forms::Control& control) {
    testing_support::AsUser(*game.program, [&] { control.DeliverClick(); });
}

// The fixture's game set up with the animations on or off and played on autoplay until its second
// play has ended, then stopped: "Next Up..." waits for the next batter, the rosters window is open to
// input.
void BetweenPlays(HeadlessProgram& game, bool animations) {
    ASSERT_EQ(SetUpFixtureGame(game, kSeed, animations), "");
    shell::Main& m = M(game);
    Click(game, m.lbl_Command3);
    int ended = 0;
    bool waiting = false;
    for (int tick = 0; tick < 200000 && ended < 2; ++tick) {
        game.io.clock.Advance(kTick);
        const bool now = m.tmr_AutoPlayWait.Enabled.get();
        if (now && !waiting) ++ended;
        waiting = now;
    }
    ASSERT_EQ(ended, 2);
    Click(game, m.lbl_Stop);
    ASSERT_TRUE(m.lbl_Command3.Enabled.get());
}

void CardDie(HeadlessProgram& game) {
    BetweenPlays(game, false);
    Click(game, M(game).lbl_Command3);
}

void DieRolled(HeadlessProgram& game) {
    CardDie(game);
    Click(game, M(game).img_RedDie[0]);
    game.io.clock.Advance(kSettled);
    ASSERT_TRUE(M(game).lbl_value.Visible.get());
}

struct ScreenState {
    const char* what;
    std::function<void(HeadlessProgram&)> leave;
};

const ScreenState kStates[] = {
    {"NextUpWaits", [](HeadlessProgram& g) { BetweenPlays(g, false); }},
    {"CardDie", CardDie},
    {"CardDieThenControlF12",
     [](HeadlessProgram& g) {
         CardDie(g);
         HoldControlF12(g);
     }},
    {"DieRolledThenControlF12",
     [](HeadlessProgram& g) {
         DieRolled(g);
         HoldControlF12(g);
     }},
    {"NumbersRollingThenControlF12",
     [](HeadlessProgram& g) {
         DieRolled(g);
         Click(g, M(g).lbl_value);
         g.io.clock.Advance(kStillRolling);
         ASSERT_TRUE(M(g).tmrDice1.Enabled.get());
         HoldControlF12(g);
     }},
    {"AutoplayPitchThenControlF12",
     [](HeadlessProgram& g) {
         BetweenPlays(g, true);
         g.program->forms.Get<options::OptionsForm>().Check7.Value = forms::vbChecked;
         Click(g, M(g).lbl_Command3);
         for (int tick = 0; tick < 20000 && !M(g).Timer4.Enabled.get(); ++tick) g.io.clock.Advance(kTick);
         ASSERT_TRUE(M(g).Timer4.Enabled.get()) << "no pitch was thrown";
         HoldControlF12(g);
     }},
};

// The commands that close the game screen to input while a window of the player's is up, or that
// bring up the rosters window.
struct Command {
    const char* what;
    std::function<void(HeadlessProgram&)> run;
};

void RightClick(HeadlessProgram& game, forms::Control& control) {
    testing_support::AsUser(*game.program, [&] {
        control.DeliverMouseDown(forms::vbRightButton, 0, 2, 2);
        control.DeliverMouseUp(forms::vbRightButton, 0, 2, 2);
    });
}

const Command kCommands[] = {
    {"LineupsRosters", [](HeadlessProgram& g) { Click(g, M(g).mnu_LineupRost); }},
    {"RightClickOnThePitcher", [](HeadlessProgram& g) { RightClick(g, M(g).lbl_Pitch); }},
    {"RightClickOnTheShortstop", [](HeadlessProgram& g) { RightClick(g, M(g).lbl_SS); }},
    {"RightClickOnNowBatting",
     [](HeadlessProgram& g) {
         // The press picks the batter it lands on.
         M(g).lb_NowBatting.ListIndex = 0;
         RightClick(g, M(g).lb_NowBatting);
     }},
    {"GameStats",
     [](HeadlessProgram& g) {
         // The statistics window opens modal and closes by its own "X".
         g.io.modal.OnceModal("StatsForm", [&g](forms::Form& form) {
             auto& statistics = static_cast<stats::StatsForm&>(form);
             EXPECT_TRUE(statistics.Enabled.get());
             Click(g, statistics.lbl_Exit);
         });
         Click(g, M(g).mnu_Stats);
     }},
};

struct Case {
    const ScreenState* state;
    const Command* command;
};

std::string NameOf(const Case& c) { return std::string(c.state->what) + "_" + c.command->what; }
void PrintTo(const Case& c, std::ostream* out) { *out << NameOf(c); }

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (const ScreenState& state : kStates) {
        for (const Command& command : kCommands) cases.push_back({&state, &command});
    }
    return cases;
}

class WayBack : public SaveGameFixture, public ::testing::WithParamInterface<Case> {};

// The windows in the player's sight.
std::vector<forms::Form*> InSight(Program& p) {
    std::vector<forms::Form*> shown;
    for (forms::Form* form : p.forms.LoadedForms()) {
        if (form->Visible.get() && form->Left.Twips() < kParked) shown.push_back(form);
    }
    return shown;
}

// Closes a window as the player does: the rosters window and the statistics window by their own
// "X", any other by its close button.
void CloseWindow(HeadlessProgram& game, forms::Form& form) {
    if (auto* rosters = dynamic_cast<teams::PlayerDataForm*>(&form)) {
        Click(game, rosters->lbl_exit);
    } else if (auto* statistics = dynamic_cast<stats::StatsForm*>(&form)) {
        Click(game, statistics->lbl_Exit);
    } else {
        testing_support::AsUser(*game.program, [&] { form.RequestClose(); });
    }
}

TEST_P(WayBack, TheGameScreenComesBackAndTheGamePlaysOnAndSaves) {
    auto game = Started();
    Program& p = *game->program;
    shell::Main& m = M(*game);
    GetParam().state->leave(*game);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<forms::Form*> before = InSight(p);
    GetParam().command->run(*game);
    // Every window the command brought up takes input, and its close is the way back: while the
    // game screen takes no input, the player has a window in sight that does.
    for (int step = 0; step < 4; ++step) {
        forms::Form* cameUp = nullptr;
        for (forms::Form* form : InSight(p)) {
            if (form != &m && std::find(before.begin(), before.end(), form) == before.end()) cameUp = form;
        }
        if (!cameUp) break;
        if (!cameUp->Enabled.get()) {
            ADD_FAILURE() << cameUp->Name() << " came up closed to input: it can be neither used nor closed";
            break;
        }
        CloseWindow(*game, *cameUp);
    }
    ASSERT_TRUE(m.Enabled.get()) << "the game screen takes no input and no window the player can use is up";
    // The game goes on from where it was left: "Next Up..." when it waits, autoplay stopped.
    Click(*game, m.lbl_Stop);
    if (m.lbl_Command3.Enabled.get()) Click(*game, m.lbl_Command3);
    ASSERT_TRUE(p.savegame.PlateAppearanceWaits());
    const std::filesystem::path file = game->root / "gamedata" / "way_back.klv";
    Save(*game, file);
    EXPECT_TRUE(std::filesystem::exists(file)) << LastText(*game);
    EXPECT_TRUE(PlayUntil(
        *game, [](const shell::Main&) { return true; }, kSeed))
        << "no play ended";
    const std::filesystem::path next = game->root / "gamedata" / "way_back_next.klv";
    Save(*game, next);
    EXPECT_TRUE(std::filesystem::exists(next)) << LastText(*game);
    EXPECT_FALSE(LastReport(*game).has_value()) << LastReport(*game)->description;
}

INSTANTIATE_TEST_SUITE_P(StatesAndCommands, WayBack, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& param) { return NameOf(param.param); });

}  // namespace
}  // namespace savegame_test

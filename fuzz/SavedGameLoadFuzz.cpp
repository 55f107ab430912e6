// Load Game on any file the reader takes, in the whole game on its headless services: the sample
// program folder, the ballpark loaded, the file loaded, and the game played on autoplay from the
// card die to GAME OVER. Whatever a file holds, Load Game refuses it or the game it loads plays to
// its end: no crash, no error box, no error out of a timer, no play that never ends (a data card
// box the game reads left blank, "Missing data" at every pitch, among them) and no game that goes on
// for ever.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "atbat/Tables.h"
#include "options/OptionsForm.h"
#include "platform/TextFile.h"
#include "platform/basic/Error.h"
#include "savegame/SaveGame.h"
#include "savegame/SavedGameFile.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"
#include "support/HeadlessProgram.h"
#include "support/TempFolder.h"

namespace {

// A play that has not ended after this many ticks (two minutes of play without animations) hangs.
constexpr int kMaxTicks = 8000;
constexpr double kTickMs = 15.625;
// A game goes into extra innings now and then, but never plays this many plate appearances on.
constexpr int kMaxPlays = 1500;

testing_support::TempFolder* g_folder = nullptr;

template <class F>
void AsUser(Program& program, F&& action) {
    forms::FormRegistry::DispatchScope scope(&program.forms);
    action();
}

void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "SavedGameLoadFuzz: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!std::filesystem::exists(std::filesystem::path(KLV_PROGRAM_DIR) / "ballparks")) {
        std::fprintf(stderr, "SavedGameLoadFuzz: build the game first, its program folder %s is missing\n",
                     KLV_PROGRAM_DIR);
        std::exit(1);
    }
    // One program folder for every run: a load reads it and writes nothing there.
    g_folder = new testing_support::TempFolder();
    testing_support::CopySampleProgramFolder(g_folder->Path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        savegame::ParseSavedGame(platform::TextFile::FromWindows1252(bytes));
    } catch (const basic::Error&) {
        return 0;  // the reader's own target covers what it refuses
    }
    const std::filesystem::path file = g_folder->Path() / "gamedata" / "fuzz.klv";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

    testing_support::HeadlessProgram game(g_folder->Path(), std::time_t{1700000000});
    // The desktop's tick, so that the autoplay wait between two plays shows from tick to tick.
    game.io.clock.SetTickMs(kTickMs);
    Program& program = *game.program;
    program.Start();
    shell::Main& m = program.forms.Get<shell::Main>();
    game.io.dialogs.QueueOpenFile((g_folder->Path() / "ballparks" / "LakeshoreYards.bpk").string());
    AsUser(program, [&] { m.mnu_Layout.DeliverClick(); });
    game.io.clock.Advance(1000);
    game.io.dialogs.QueueOpenFile(file.string());
    AsUser(program, [&] { m.mnu_LoadGame.DeliverClick(); });
    game.io.clock.Advance(1000);
    // A file the load refused (a player the teams do not hold, a value the check turns down) leaves
    // the game as it was: no game under way.
    if (program.errorReport.LastReport()) {
        Check(program.errorReport.LastReport()->code == "001F-169",
              "the load reported an error of another step");
        Check(program.forms.Get<Main_ctrls>().tb_GameInProgress.Text.get() == "0",
              "a refused file left a game under way");
        return 0;
    }
    Check(program.savegame.PlateAppearanceWaits(), "the loaded game does not wait at the card die");

    // Autoplay from the card die to GAME OVER.
    program.forms.Get<options::OptionsForm>().Check7.Value = forms::vbChecked;
    AsUser(program, [&] { m.img_RedDie[0].DeliverClick(); });
    int plays = 0;
    try {
        while (!m.lbl_GameOver.Visible.get()) {
            int tick = 0;
            for (; tick < kMaxTicks && !m.tmr_AutoPlayWait.Enabled.get() && !m.lbl_GameOver.Visible.get();
                 ++tick)
                game.io.clock.Advance(kTickMs);
            const std::optional<platform::DialogCall> said = game.io.dialogs.LastMessage();
            Check(!said || said->text != atbat::kMissingDataText, "the loaded game said \"Missing data\"");
            Check(tick < kMaxTicks, "a play of the loaded game never ended");
            if (program.errorReport.LastReport()) {
                std::fprintf(stderr, "SavedGameLoadFuzz: %s\n",
                             program.errorReport.LastReport()->description.c_str());
                Check(false, "the loaded game showed an error box");
            }
            Check(++plays < kMaxPlays, "the loaded game does not end");
            for (tick = 0; tick < kMaxTicks && m.tmr_AutoPlayWait.Enabled.get(); ++tick)
                game.io.clock.Advance(kTickMs);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "SavedGameLoadFuzz: %s\n", e.what());
        Check(false, "an error escaped from a timer");
    }
    return 0;
}

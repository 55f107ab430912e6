// The game built on the headless services: virtual clock, scripted chance and dialog answers,
// recording sound and shell, in a temporary program folder.
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Program.h"
#include "platform/CachedPictures.h"
#include "platform/KeyState.h"
#include "platform/headless/FakeInstanceLock.h"
#include "platform/headless/FixedScreen.h"
#include "platform/headless/FixedTextMetrics.h"
#include "platform/headless/HeaderPictures.h"
#include "platform/headless/MemorySettingsStore.h"
#include "platform/headless/RecordingPrinter.h"
#include "platform/headless/RecordingShell.h"
#include "platform/headless/RecordingSound.h"
#include "platform/headless/ScriptedDialogs.h"
#include "platform/headless/ScriptedDragHost.h"
#include "platform/headless/ScriptedModalHost.h"
#include "platform/headless/ScriptedRandom.h"
#include "platform/headless/VirtualScheduler.h"
#include "support/TempFolder.h"

namespace testing_support {

// A program folder in `to` that plays as `from` does: its own copy of `gameDatabase`, which the game
// writes, an empty gamedata folder, and links to the rest.
void LinkProgramFolder(const std::filesystem::path& from, const std::filesystem::path& to,
                       const std::filesystem::path& gameDatabase);
// A linked folder of such a program folder (`ballparks`, `logos`...) made a copy of its own, for a
// test that writes into it; a folder that is its own already stays as it is.
void OwnFolder(const std::filesystem::path& folder);
// Copies the generated sample program folder (ballparks, logos, media, databases...) into `to`, with
// the pristine sample game database in place of the program folder's own.
void CopySampleProgramFolder(const std::filesystem::path& to);

// Sample teams of the generated game database.
inline const std::string kFoxes = "Bramblewick Foxes";
inline const std::string kHerons = "Quillan Herons";
inline const std::string kODowds = "Port Brannagh O'Dowds";

// Picks both sides in the team loading dialog of a started program, as a user would, and clicks
// "Set Pitchers/Lineups": the team store holds both teams with their lineups and staffs.
void LoadTeams(Program& program, const std::string& visitor, const std::string& home);
// The Foxes at the Herons, the first pitcher of each staff named the starter (as a drag onto the
// pitcher's place names him) and the rosters window closed: a game can be played between them.
void LoadSampleTeamsWithStarters(Program& program);

// A user action as the view delivers it: a window that a handler unloads lives until it is over.
template <class F>
void AsUser(Program& program, F&& action) {
    forms::FormRegistry::DispatchScope scope(&program.forms);
    action();
}

// A key typed in a window as the player types it: the key goes down, `form` hears its character
// (KeyPress), the key comes up.
inline void TypeKey(Program& program, platform::KeyState& keys, forms::Form& form, int vk) {
    keys.Press(vk);
    int ascii = vk;
    AsUser(program, [&] { form.KeyPress(ascii); });
    keys.Release(vk);
}

struct HeadlessServices {
    platform::VirtualScheduler clock;
    // When set, the program's timers run here rather than on `clock` (the desktop's own clock, to
    // time a game as it really runs), and `waitForEvents` blocks until that clock has done something.
    platform::Scheduler* scheduler = nullptr;
    std::function<void()> waitForEvents;
    platform::ScriptedModalHost modal;
    // When set, modal forms run here rather than in `modal` (the desktop's own nested loop).
    forms::ModalHost* modalHost = nullptr;
    platform::ScriptedDragHost drag;
    // When set, drags go here rather than to `drag` (the desktop view's own drags).
    forms::DragHost* dragHost = nullptr;
    platform::ScriptedRandom random;
    platform::ScriptedRandom cosmeticRandom;
    platform::ScriptedDialogs dialogs;
    // When set, message boxes and file dialogs go here rather than to `dialogs` (the desktop's own).
    platform::Dialogs* dialogsHost = nullptr;
    platform::MemorySettingsStore settings;
    platform::RecordingSound sound;
    platform::KeyState keys;
    platform::HeaderPictures headerPictures;
    // As the game keeps them: each file read once while it is unchanged. The clock is the real one
    // moved on by `pictureClockShift`, so a test can let the cache's second pass without waiting.
    std::chrono::steady_clock::duration pictureClockShift{};
    platform::CachedPictures pictures{
        headerPictures, [this] { return std::chrono::steady_clock::now() + pictureClockShift; }};
    // When set, pictures are read here rather than by `pictures` (the desktop's own reader).
    platform::Pictures* picturesHost = nullptr;
    platform::RecordingPrinter printer;
    platform::FakeInstanceLock instanceLock;
    platform::RecordingShell shell;
    platform::FixedScreen screen;
    platform::FixedTextMetrics textMetrics;
    // When set, text is measured here rather than by `textMetrics` (the desktop's own fonts).
    platform::TextMetrics* measure = nullptr;
    int endCalls = 0;
    // Runs as the program ends, once `endCalls` has counted it: what the end lets happen on the
    // desktop, where the event loops return and run what they hold.
    std::function<void()> whenEnded;
    // The calendar time at virtual 0: the program's date and time of day follow the virtual clock
    // from there, so saved games a few virtual minutes apart get distinct GameIDs.
    std::time_t wallStart = std::time(nullptr);

    Services For(const std::filesystem::path& folder);
    // The clock the program runs on.
    platform::Scheduler& Clock() {
        if (scheduler) return *scheduler;
        return clock;
    }
    const platform::Scheduler& Clock() const {
        if (scheduler) return *scheduler;
        return clock;
    }
    std::tm LocalNow() const;
};

// The whole program over headless services in a temporary copy of the sample program folder.
class HeadlessProgram {
  public:
    // `withSampleData` false gives an empty program folder. The program's timers run on `scheduler`,
    // its modal forms in `modalHost` and its message boxes in `dialogs` when they are given.
    explicit HeadlessProgram(bool withSampleData = true, forms::DragHost* dragHost = nullptr,
                             platform::TextMetrics* measure = nullptr,
                             platform::Scheduler* scheduler = nullptr, forms::ModalHost* modalHost = nullptr,
                             platform::Dialogs* dialogs = nullptr);
    // The program in an existing program folder, its calendar starting at `wallStart`, its timers
    // on `scheduler` when one is given.
    HeadlessProgram(const std::filesystem::path& programFolder, std::time_t wallStart,
                    platform::Scheduler* scheduler = nullptr);
    // The program in `programFolder`, made a copy of the sample program folder when it does not
    // exist yet, its message boxes and file dialogs in `dialogs` and its pictures read by
    // `pictures`: the desktop's own, for what reaches them from the program folder.
    HeadlessProgram(const std::filesystem::path& programFolder, platform::Dialogs& dialogs,
                    platform::Pictures& pictures);

    TempFolder folder;
    // The program folder: `folder`, or the one given.
    std::filesystem::path root;
    HeadlessServices io;
    std::unique_ptr<Program> program;
};

}  // namespace testing_support

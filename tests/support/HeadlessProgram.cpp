/*
 * Builds the whole game over scripted headless services in a program folder that tests may write
 * into. LinkProgramFolder gives a folder its own copy of the game database and an empty gamedata
 * folder, and links everything else; OwnFolder turns one linked folder into a real copy.
 * HeadlessServices::For hands the program each scripted service, or the desktop host whose pointer
 * is set, and counts the program's end. Each HeadlessProgram constructor sets those pointers
 * before building the Program, since For reads them only then, and points the stats clock at the
 * virtual calendar.
 */
#include "support/HeadlessProgram.h"

#include <cmath>
#include <string>

#include "platform/ProgramFolder.h"
#include "stats/Stats.h"
#include "teams/LoadTeamsForm.h"
#include "teams/PlayerDataForm.h"

namespace testing_support {

namespace fs = std::filesystem;

void LinkProgramFolder(const fs::path& from, const fs::path& to, const fs::path& gameDatabase) {
    // The game database is written by the game, so each copy gets its own; the rest is only read and
    // is linked, which keeps a copy cheap.
    for (const auto& entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        // The program, the written files and the game database with its journal and backups.
        if (name == "kelvane-baseball" || name == "gamedata" || name.find("KLVBB") != std::string::npos)
            continue;
        // create_symlink throws if `to` already holds an entry of that name, so `to` is expected
        // to be empty.
        fs::create_symlink(entry.path(), to / name);
    }
    fs::copy_file(gameDatabase, to / platform::kGameDatabase, fs::copy_options::overwrite_existing);
    fs::create_directories(to / "gamedata");
}

void OwnFolder(const fs::path& folder) {
    // A folder that is not a link is already the test's own and is left as it is.
    if (!fs::is_symlink(folder)) return;
    const fs::path shared = fs::read_symlink(folder);
    // The link goes first so that the copy makes a real folder rather than writing through the
    // link into the shared one.
    fs::remove(folder);  // the link, not what it links to
    fs::copy(shared, folder);
}

void CopySampleProgramFolder(const fs::path& to) {
    // Never the program folder's game database, which holds the games a player saved there.
    LinkProgramFolder(KLV_PROGRAM_DIR, to, KLV_SAMPLE_GAME_DB);
}

void LoadTeams(Program& program, const std::string& visitor, const std::string& home) {
    teams::LoadTeamsForm& dialog = program.forms.Get<teams::LoadTeamsForm>();
    dialog.Combo1.Text = visitor;
    dialog.lbl_LoadVisitor.Click();
    dialog.Combo1.Text = home;
    dialog.lbl_LoadHome.Click();
    dialog.lbl_SetLineups.Click();
}

void LoadSampleTeamsWithStarters(Program& program) {
    LoadTeams(program, kFoxes, kHerons);
    teams::PlayerDataForm& store = program.forms.Get<teams::PlayerDataForm>();
    // Row 1, column 1 of each rosters grid is taken as the first pitcher of that staff.
    store.lbl_VisPitcher.Caption = store.MSHFlexGrid1.TextMatrix(1, 1);
    store.lbl_HomePitcher.Caption = store.MSHFlexGrid2.TextMatrix(1, 1);
    store.Hide();
}

Services HeadlessServices::For(const fs::path& folder) {
    // Each conditional yields the set host or the scripted default; the cast gives both branches
    // the same base reference type.
    return Services{Clock(),
                    modalHost ? *modalHost : static_cast<forms::ModalHost&>(modal),
                    dragHost ? *dragHost : static_cast<forms::DragHost&>(drag),
                    random,
                    cosmeticRandom,
                    dialogsHost ? *dialogsHost : static_cast<platform::Dialogs&>(dialogs),
                    settings,
                    sound,
                    keys,
                    picturesHost ? *picturesHost : static_cast<platform::Pictures&>(pictures),
                    printer,
                    instanceLock,
                    shell,
                    screen,
                    measure ? *measure : static_cast<platform::TextMetrics&>(textMetrics),
                    platform::ProgramFolder(folder),
                    [this] {
                        // Counted before `whenEnded` runs, so the callback already sees this end
                        // in `endCalls`.
                        ++endCalls;
                        if (whenEnded) whenEnded();
                    }};
}

std::tm HeadlessServices::LocalNow() const {
    // Only whole virtual seconds count: at 125400 ms the time is `wallStart` plus 125 seconds.
    const std::time_t now = wallStart + static_cast<std::time_t>(std::floor(Clock().NowMs() / 1000));
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

HeadlessProgram::HeadlessProgram(bool withSampleData, forms::DragHost* dragHost,
                                 platform::TextMetrics* measure, platform::Scheduler* scheduler,
                                 forms::ModalHost* modalHost, platform::Dialogs* dialogs)
    : root(folder.Path()) {
    io.dragHost = dragHost;
    io.dialogsHost = dialogs;
    io.measure = measure;
    io.scheduler = scheduler;
    io.modalHost = modalHost;
    // The sample copy is in place before the Program is built on the folder.
    if (withSampleData) CopySampleProgramFolder(root);
    program = std::make_unique<Program>(io.For(root));
    program->stats.clock = [this] { return io.LocalNow(); };
}

HeadlessProgram::HeadlessProgram(const fs::path& programFolder, std::time_t wallStart,
                                 platform::Scheduler* scheduler)
    : root(programFolder) {
    io.wallStart = wallStart;
    io.scheduler = scheduler;
    program = std::make_unique<Program>(io.For(root));
    program->stats.clock = [this] { return io.LocalNow(); };
}

HeadlessProgram::HeadlessProgram(const fs::path& programFolder, platform::Dialogs& dialogs,
                                 platform::Pictures& pictures)
    : root(programFolder) {
    io.dialogsHost = &dialogs;
    io.picturesHost = &pictures;
    // Only a missing folder gets the sample copy, so a folder kept from an earlier run is reused
    // with what it holds.
    if (!fs::exists(root)) {
        fs::create_directories(root);
        CopySampleProgramFolder(root);
    }
    program = std::make_unique<Program>(io.For(root));
    program->stats.clock = [this] { return io.LocalNow(); };
}

}  // namespace testing_support

#include "support/HeadlessProgram.h"

#include <cmath>

#include "stats/Stats.h"

namespace testing_support {

namespace fs = std::filesystem;

void CopySampleProgramFolder(const fs::path& to) {
    // The game database is written by the game, so each test gets its own copy; the rest is only
    // read and is linked, which keeps a test's set-up cheap.
    const fs::path from = KLV_PROGRAM_DIR;
    for (const auto& entry : fs::directory_iterator(from)) {
        const fs::path name = entry.path().filename();
        if (name == "kelvane-baseball" || name == "gamedata") continue;
        if (name == "KLVBB.db") {
            fs::copy_file(entry.path(), to / name, fs::copy_options::overwrite_existing);
        } else {
            fs::create_symlink(entry.path(), to / name);
        }
    }
    fs::create_directories(to / "gamedata");
}

Services HeadlessServices::For(const fs::path& folder) {
    return Services{Clock(),
                    modal,
                    dragHost ? *dragHost : static_cast<forms::DragHost&>(drag),
                    random,
                    cosmeticRandom,
                    dialogs,
                    settings,
                    sound,
                    keys,
                    pictures,
                    printer,
                    instanceLock,
                    shell,
                    screen,
                    platform::ProgramFolder(folder),
                    [this] { ++endCalls; }};
}

std::tm HeadlessServices::LocalNow() const {
    const std::time_t now = wallStart + static_cast<std::time_t>(std::floor(Clock().NowMs() / 1000));
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

HeadlessProgram::HeadlessProgram(bool withSampleData, forms::DragHost* dragHost) : root(folder.Path()) {
    io.dragHost = dragHost;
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

}  // namespace testing_support

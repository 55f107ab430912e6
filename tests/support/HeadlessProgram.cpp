#include "support/HeadlessProgram.h"

#include <atomic>

#include <unistd.h>

namespace testing_support {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    m_path = fs::temp_directory_path() /
             ("kelvane-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(m_path);
    fs::create_directories(m_path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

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
    return Services{clock,     modal,        random, cosmeticRandom, dialogs, settings,
                    sound,     keys,         pictures, printer,      instanceLock, shell,
                    screen,    platform::ProgramFolder(folder), [this] { ++endCalls; }};
}

HeadlessProgram::HeadlessProgram(bool withSampleData) {
    if (withSampleData) CopySampleProgramFolder(folder.Path());
    program = std::make_unique<Program>(io.For(folder.Path()));
}

}  // namespace testing_support

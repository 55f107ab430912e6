/*
 * Checks that DurableFile::Replace, which writes through a temporary named after the file with
 * ".saving~" added, leaves either the old content or the whole new content. Each case first puts
 * something under the temporary's name or limits how much the disk takes, then runs Replace and
 * checks the file, the temporary's name, an unrelated file, and the error raised. A failed replace
 * must raise error 75 naming the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "platform/DurableFile.h"
#include "platform/basic/Error.h"
#include "support/DiskFull.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::DurableFile;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a replace leaves beside the file and in its place, whatever stood under the temporary's name
// and however much the disk takes: the old file or the whole new one, and no temporary of its own.
TEST(DurableFile, AReplaceLeavesTheOldFileOrTheWholeNewOne) {
    // The new content is longer than the old, and the stale temporary in one case is longer still,
    // so a half-written or appended result would show in the bytes.
    const std::string old = "the game saved yesterday\r\n";
    const std::string fresh = std::string(100, 'n') + "\r\n";
    struct Case {
        const char* what;
        std::function<void(const fs::path& temporary, const fs::path& elsewhere)> beside;
        std::uintmax_t room;  // what the disk takes of the new content; 0: all of it
        bool replaced;
        bool temporaryStays;  // it is no temporary of the game's
    };
    const Case cases[] = {
        {"nothing beside the file", [](const fs::path&, const fs::path&) {}, 0, true, false},
        {"a longer temporary a cut left behind",
         [](const fs::path& temporary, const fs::path&) {
             std::ofstream(temporary, std::ios::binary) << std::string(500, 'x');
         },
         0, true, false},
        {"a disk that fills up", [](const fs::path&, const fs::path&) {}, 10, false, false},
        {"a folder under the temporary's name",
         [](const fs::path& temporary, const fs::path&) { fs::create_directory(temporary); }, 0, false, true},
        {"a link under the temporary's name",
         [](const fs::path& temporary, const fs::path& elsewhere) {
             fs::create_symlink(elsewhere, temporary);
         },
         0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempFolder folder;
        const fs::path file = folder / "saved.klv";
        const fs::path temporary = folder / "saved.klv.saving~";
        const fs::path elsewhere = folder / "elsewhere.txt";
        std::ofstream(file, std::ios::binary) << old;
        std::ofstream(elsewhere, std::ios::binary) << "not the game's";
        c.beside(temporary, elsewhere);

        std::optional<basic::Error> error;
        {
            // The disk limit lives only in this block, so it is lifted again before the checks
            // below read the files.
            std::unique_ptr<testing_support::DiskFullAfter> full;
            if (c.room > 0) full = std::make_unique<testing_support::DiskFullAfter>(temporary, c.room);
            try {
                DurableFile::Replace(file, fresh);
            } catch (const basic::Error& e) {
                error = e;
            }
        }
        EXPECT_EQ(Bytes(file), c.replaced ? fresh : old);
        // symlink_status looks at the name itself, so a link under the temporary's name counts as
        // still there even if it is broken.
        EXPECT_EQ(fs::exists(fs::symlink_status(temporary)), c.temporaryStays);
        EXPECT_EQ(Bytes(elsewhere), "not the game's");
        ASSERT_EQ(error.has_value(), !c.replaced);
        if (error) {
            EXPECT_EQ(error->Number(), 75);
            EXPECT_EQ(error->Description(), "Path/File access error: " + file.string());
        }
    }
}

}  // namespace

#include "platform/FileStamp.h"

#include <sys/stat.h>

namespace platform {

std::optional<FileStamp> FileStamp::Of(const std::filesystem::path& file) {
    // One stat rather than std::filesystem's separate exists, size and time queries: this runs for
    // every picture the game shows.
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    FileStamp stamp;
    stamp.size = static_cast<std::uintmax_t>(info.st_size);
    stamp.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    stamp.inode = static_cast<std::uintmax_t>(info.st_ino);
    return stamp;
}

}  // namespace platform

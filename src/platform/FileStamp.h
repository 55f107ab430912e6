// What identifies a file's contents cheaply: its size and modification time, read in one call.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace platform {

struct FileStamp {
    std::uintmax_t size = 0;
    std::int64_t modifiedNs = 0;  // since the epoch
    std::uintmax_t inode = 0;     // a file renamed over the old one is another file, whatever its times

    bool operator==(const FileStamp&) const = default;

    // The stamp of the regular file at `file`; std::nullopt when there is none (missing, a folder,
    // unreadable metadata). Never throws.
    static std::optional<FileStamp> Of(const std::filesystem::path& file);
};

}  // namespace platform

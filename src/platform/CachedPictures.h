// Pictures whose answers are kept while their files stay as they were.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/FileStamp.h"
#include "platform/Pictures.h"

namespace platform {

// Asks `inner` about a file once, and again only when its path, size, modification time or inode
// changes: the game asks about the same photos and die faces many times at every plate appearance,
// and a player who swaps a photo on disk sees the new one. Whether the file changed is looked up
// on disk at most once a second per file (a look-up walks the whole path in the kernel and cost
// more than the rest of a plate appearance), so a swapped, added or removed file shows within a
// second.
class CachedPictures : public Pictures {
  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::milliseconds kLookAgainAfter{1000};

    explicit CachedPictures(Pictures& inner, Clock now = &std::chrono::steady_clock::now)
        : m_inner(inner), m_now(std::move(now)) {}

    bool CanLoad(const std::filesystem::path& file) override;
    std::optional<PictureSize> SizeOf(const std::filesystem::path& file) override;

  private:
    struct Known {
        std::chrono::steady_clock::time_point lookedAt;
        // std::nullopt while there is no such file (missing, a folder).
        std::optional<FileStamp> stamp;
        // Each answer is asked of `inner` only when first wanted.
        std::optional<bool> canLoad;
        std::optional<std::optional<PictureSize>> size;
    };

    // The entry for `file` as it was on disk at most a second ago, emptied when the file changed;
    // nullptr when there is no such file.
    Known* Current(const std::filesystem::path& file);

    Pictures& m_inner;
    Clock m_now;
    std::unordered_map<std::string, Known> m_known;
};

}  // namespace platform

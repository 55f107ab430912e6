// Pictures whose answers are kept while their files stay as they were.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/FileStamp.h"
#include "platform/Pictures.h"

namespace platform {

// Asks `inner` about a file once, and again only when its path, size, modification time or inode
// changes: the game asks about the same photos and die faces at every plate appearance, and a
// player who swaps a photo on disk sees the new one. A missing file is never kept.
class CachedPictures : public Pictures {
  public:
    explicit CachedPictures(Pictures& inner) : m_inner(inner) {}

    bool CanLoad(const std::filesystem::path& file) override;
    std::optional<PictureSize> SizeOf(const std::filesystem::path& file) override;

  private:
    struct Known {
        FileStamp stamp;
        // Each answer is asked of `inner` only when first wanted.
        std::optional<bool> canLoad;
        std::optional<std::optional<PictureSize>> size;
    };

    // The entry for `file` as it is on disk now, emptied when the file changed; nullptr when there
    // is no such file.
    Known* Current(const std::filesystem::path& file);

    Pictures& m_inner;
    std::unordered_map<std::string, Known> m_known;
};

}  // namespace platform

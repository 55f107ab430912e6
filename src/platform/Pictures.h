// Picture files: does a file load as a picture, and how large is it.
#pragma once

#include <filesystem>
#include <optional>

namespace platform {

struct PictureSize {
    int width = 0;  // pixels
    int height = 0;

    bool operator==(const PictureSize&) const = default;
};

class Pictures {
  public:
    virtual ~Pictures() = default;

    // False for a missing file and for a file that is not a picture.
    virtual bool CanLoad(const std::filesystem::path& file) = 0;
    // The size in pixels; std::nullopt when the file does not load as a picture.
    virtual std::optional<PictureSize> SizeOf(const std::filesystem::path& file) = 0;
};

}  // namespace platform

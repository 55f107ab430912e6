// Pictures for tests: BMP, JPEG and PNG files recognised by their headers.
#pragma once

#include <string_view>

#include "platform/Pictures.h"

namespace platform {

// Reads only the header that gives the size; a file with a valid header counts as loadable.
class HeaderPictures : public Pictures {
  public:
    bool CanLoad(const std::filesystem::path& file) override { return SizeOf(file).has_value(); }
    std::optional<PictureSize> SizeOf(const std::filesystem::path& file) override;

    // The size a file's leading bytes announce; std::nullopt for anything else.
    static std::optional<PictureSize> SizeFromHeader(std::string_view bytes);
};

}  // namespace platform

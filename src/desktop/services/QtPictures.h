// Picture files read with QImageReader.
#pragma once

#include "platform/Pictures.h"

namespace desktop {

class QtPictures : public platform::Pictures {
  public:
    // Decodes the whole file: a picture whose header is fine but whose data is broken does not load.
    bool CanLoad(const std::filesystem::path& file) override;
    std::optional<platform::PictureSize> SizeOf(const std::filesystem::path& file) override;
};

}  // namespace desktop

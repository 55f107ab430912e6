#include "platform/CachedPictures.h"

namespace platform {

CachedPictures::Known* CachedPictures::Current(const std::filesystem::path& file) {
    const std::optional<FileStamp> stamp = FileStamp::Of(file);
    if (!stamp) {
        m_known.erase(file.string());
        return nullptr;
    }
    Known& known = m_known[file.string()];
    if (known.stamp != *stamp) known = Known{*stamp, std::nullopt, std::nullopt};
    return &known;
}

bool CachedPictures::CanLoad(const std::filesystem::path& file) {
    Known* known = Current(file);
    if (!known) return false;
    if (!known->canLoad) known->canLoad = m_inner.CanLoad(file);
    return *known->canLoad;
}

std::optional<PictureSize> CachedPictures::SizeOf(const std::filesystem::path& file) {
    Known* known = Current(file);
    if (!known) return std::nullopt;
    if (!known->size) known->size = m_inner.SizeOf(file);
    return *known->size;
}

}  // namespace platform

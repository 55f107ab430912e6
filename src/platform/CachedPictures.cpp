/*
 * Wraps another Pictures and keeps its answers per native path in m_known, asking again only after
 * the file's stamp changes.
 */
#include "platform/CachedPictures.h"

namespace platform {

CachedPictures::Known* CachedPictures::Current(const std::filesystem::path& file) {
    const auto now = m_now();
    auto [entry, added] = m_known.try_emplace(file.native());
    Known& known = entry->second;
    // The stamp is read again for a new entry, after a second, or when the clock reads earlier
    // than the last look; only a changed stamp discards the kept answers.
    if (added || now - known.lookedAt >= kLookAgainAfter || now < known.lookedAt) {
        const std::optional<FileStamp> stamp = FileStamp::Of(file);
        if (added || stamp != known.stamp) known = Known{now, stamp, std::nullopt, std::nullopt};
        known.lookedAt = now;
    }
    return known.stamp ? &known : nullptr;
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

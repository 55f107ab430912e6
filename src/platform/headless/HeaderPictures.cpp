/*
 * Reads picture sizes from headers alone: SizeOf loads at most the first megabyte of a file, and
 * SizeFromHeader picks the BMP, PNG or JPEG parser by the leading bytes. Each parser reads
 * fixed-offset fields and passes them through Checked. A header too short for its fields, or a
 * side outside 1 to 1,000,000, gives std::nullopt.
 */
#include "platform/headless/HeaderPictures.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace platform {

namespace {

// Enough for every header we read, a JPEG's SOF marker after large EXIF blocks included.
constexpr std::size_t kMaxHeaderBytes = 1 << 20;

// The cast through unsigned char stops bytes above 127 from sign-extending.
std::uint32_t Byte(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

std::uint32_t LittleEndian16(std::string_view s, std::size_t at) {
    return Byte(s, at) | Byte(s, at + 1) << 8;
}

std::uint32_t LittleEndian32(std::string_view s, std::size_t at) {
    // Low half first: bytes 01 02 03 04 give 0x04030201.
    return LittleEndian16(s, at) | LittleEndian16(s, at + 2) << 16;
}

std::uint32_t BigEndian16(std::string_view s, std::size_t at) { return Byte(s, at) << 8 | Byte(s, at + 1); }

std::uint32_t BigEndian32(std::string_view s, std::size_t at) {
    return BigEndian16(s, at) << 16 | BigEndian16(s, at + 2);
}

// Taking 64-bit sides lets a negative or unsigned 32-bit field be range-checked before it is
// narrowed to int.
std::optional<PictureSize> Checked(std::int64_t width, std::int64_t height) {
    if (width <= 0 || height <= 0 || width > 1'000'000 || height > 1'000'000) return std::nullopt;
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PictureSize> BmpSize(std::string_view s) {
    if (s.size() < 26) return std::nullopt;
    const std::uint32_t infoSize = LittleEndian32(s, 14);
    if (infoSize == 12) {  // the old core header: 16-bit sizes
        return Checked(LittleEndian16(s, 18), LittleEndian16(s, 20));
    }
    // Larger info headers hold signed 32-bit width and height at offsets 18 and 22; any other size
    // below 40 is rejected.
    if (infoSize < 40) return std::nullopt;
    const auto width = static_cast<std::int32_t>(LittleEndian32(s, 18));
    const auto height = static_cast<std::int32_t>(LittleEndian32(s, 22));  // negative: stored top-down
    return Checked(width, std::llabs(height));
}

std::optional<PictureSize> PngSize(std::string_view s) {
    if (s.size() < 24 || s.substr(12, 4) != "IHDR") return std::nullopt;
    return Checked(BigEndian32(s, 16), BigEndian32(s, 20));
}

std::optional<PictureSize> JpegSize(std::string_view s) {
    // Starts after the two-byte start marker that SizeFromHeader checked. A segment is FF, a
    // marker code and, for most markers, a big-endian length that counts itself but not those two
    // bytes, hence the step of 2 + length.
    std::size_t at = 2;
    while (at + 4 <= s.size()) {
        if (Byte(s, at) != 0xFF) return std::nullopt;
        const std::uint32_t marker = Byte(s, at + 1);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image data before any frame header
        const std::uint32_t length = BigEndian16(s, at + 2);
        if (length < 2) return std::nullopt;
        const bool frameHeader =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frameHeader) {
            if (at + 9 > s.size()) return std::nullopt;
            // In the frame header the height is at +5 and the width at +7, hence the swapped
            // arguments.
            return Checked(BigEndian16(s, at + 7), BigEndian16(s, at + 5));
        }
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureSize> HeaderPictures::SizeFromHeader(std::string_view bytes) {
    if (bytes.substr(0, 2) == "BM") return BmpSize(bytes);
    if (bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) return PngSize(bytes);
    if (bytes.size() >= 3 && Byte(bytes, 0) == 0xFF && Byte(bytes, 1) == 0xD8 && Byte(bytes, 2) == 0xFF) {
        return JpegSize(bytes);
    }
    return std::nullopt;
}

std::optional<PictureSize> HeaderPictures::SizeOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // Sized to the file: the game asks for the size of every photo it shows, so a megabyte cleared
    // for each would make a whole game slow.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // With the size unknown a full megabyte is tried; gcount then trims the string to the bytes
    // actually read.
    std::string bytes(error ? kMaxHeaderBytes : std::min<std::size_t>(size, kMaxHeaderBytes), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return SizeFromHeader(bytes);
}

}  // namespace platform

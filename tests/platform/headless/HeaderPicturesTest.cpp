/*
 * Checks that HeaderPictures reads a picture's width and height from the header bytes alone.
 * Helpers build minimal headers for two BMP header sizes, PNG and baseline or progressive JPEG.
 * The test writes each one, and some damaged or non-picture files, into a temporary folder. It
 * expects SizeOf to give the size or nothing, and CanLoad to agree with it. A missing file and a
 * folder are never loadable.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/headless/HeaderPictures.h"
#include "support/TempFolder.h"

using platform::HeaderPictures;
using platform::PictureSize;

namespace {

// Low byte first: LittleEndian(54, 4) gives the byte 54 followed by three zero bytes.
std::string LittleEndian(std::uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}

// High byte first, as PNG and JPEG store their numbers.
std::string BigEndian(std::uint32_t v, int bytes) {
    std::string s;
    for (int i = bytes - 1; i >= 0; --i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}

// The 14-byte file header plus the 40-byte info header puts the pixel offset at 54. Width and
// height are cast to unsigned, so a negative height keeps its bits, and Bmp(3, -2) must read back
// as 3 by 2.
std::string Bmp(std::int32_t width, std::int32_t height) {
    return "BM" + LittleEndian(0, 4) + LittleEndian(0, 4) + LittleEndian(54, 4) + LittleEndian(40, 4) +
           LittleEndian(static_cast<std::uint32_t>(width), 4) +
           LittleEndian(static_cast<std::uint32_t>(height), 4) + LittleEndian(1, 2) + LittleEndian(24, 2);
}

// The 12-byte header holds 16-bit dimensions, so the offset is 14 + 12 = 26.
std::string CoreBmp(int width, int height) {
    return "BM" + LittleEndian(0, 4) + LittleEndian(0, 4) + LittleEndian(26, 4) + LittleEndian(12, 4) +
           LittleEndian(width, 2) + LittleEndian(height, 2) + LittleEndian(1, 2) + LittleEndian(24, 2);
}

// Signature (8 bytes), chunk length 13, the type name, width, height, then five more bytes, 29 in
// all. Cut to 20, the height is lost, so "cut.png" has no size.
std::string Png(int width, int height) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + BigEndian(13, 4) + "IHDR" + BigEndian(width, 4) +
           BigEndian(height, 4) + std::string("\x08\x02\x00\x00\x00", 5);
}

// SOI, an APP0 segment, then a frame header of the given kind (0xC0 baseline, 0xC2 progressive).
std::string Jpeg(int width, int height, int frameMarker) {
    // The segment length 16 counts its own two length bytes plus the 14-byte body.
    const std::string app0 =
        "\xFF\xE0" + BigEndian(16, 2) + std::string("JFIF\0\x01\x01\x00\x00\x01\x00\x01\x00\x00", 14);
    // The frame header stores height before width, so Jpeg(11, 9, ...) must read back as 11 wide
    // and 9 high.
    const std::string frame = "\xFF" + std::string(1, static_cast<char>(frameMarker)) + BigEndian(11, 2) +
                              "\x08" + BigEndian(height, 2) + BigEndian(width, 2) +
                              std::string("\x01\x01\x11\x00", 4);
    // The frame comes after APP0, so SizeOf has to step over a segment to find it.
    return "\xFF\xD8" + app0 + frame;
}

}  // namespace

TEST(HeaderPictures, ReadsTheSizeFromEachFormatsHeader) {
    testing_support::TempFolder folder;
    const struct {
        const char* name;
        std::string bytes;
        std::optional<PictureSize> size;
    } cases[] = {
        {"face.bmp", Bmp(72, 72), PictureSize{72, 72}},
        {"topdown.bmp", Bmp(3, -2), PictureSize{3, 2}},
        {"core.bmp", CoreBmp(5, 4), PictureSize{5, 4}},
        {"logo.png", Png(640, 480), PictureSize{640, 480}},
        {"photo.jpg", Jpeg(11, 9, 0xC0), PictureSize{11, 9}},
        {"progressive.jpg", Jpeg(300, 200, 0xC2), PictureSize{300, 200}},
        {"notes.jpg", "not a picture at all", std::nullopt},
        {"cut.png", Png(640, 480).substr(0, 20), std::nullopt},
        {"empty.bmp", "", std::nullopt},
        {"huffman-only.jpg", "\xFF\xD8\xFF\xC4" + BigEndian(2, 2) + "\xFF\xD9", std::nullopt},
    };
    HeaderPictures pictures;
    for (const auto& c : cases) {
        const auto file = folder / c.name;
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before SizeOf opens it.
        std::ofstream(file, std::ios::binary) << c.bytes;
        EXPECT_EQ(pictures.SizeOf(file), c.size) << c.name;
        EXPECT_EQ(pictures.CanLoad(file), c.size.has_value()) << c.name;
    }
    EXPECT_FALSE(pictures.CanLoad(folder / "missing.jpg"));
    EXPECT_FALSE(pictures.CanLoad(folder.Path()));
}

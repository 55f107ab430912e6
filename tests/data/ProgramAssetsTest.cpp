// The files the set-up puts into the program folder beside the game's databases: ballparks, sound
// clips, logos, the photo stand-in and the help page, checked the way the game will read them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/basic/Conversions.h"

namespace {

namespace fs = std::filesystem;

// The sample-teams table is reached by climbing two folders up from the test data folder and then
// into tools.
const fs::path kProgramDir = KLV_PROGRAM_DIR;
const fs::path kSampleTeams = fs::path(KLV_TEST_DATA_DIR) / ".." / ".." / "tools" / "sample_teams.tsv";

// Binary mode keeps CR LF pairs as they are on disk, so the line-ending checks below see the real
// bytes; a file that cannot be opened reads as an empty string, which the size checks then report.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// rfind from position 0 can only match at the very start, so a prefix longer than the bytes gives
// npos and false.
bool StartsWith(const std::string& bytes, std::string_view prefix) { return bytes.rfind(prefix, 0) == 0; }

// ---- Ballparks ------------------------------------------------------------------------------------

// The game window the layout's fractions are of, and the field picture inside it, in pixels: the
// picture fills the window's width and stands on its bottom edge below the menu bar.
constexpr double kWindowWidth = 1280;
constexpr double kWindowHeight = 768;
// The field picture is 63 pixels shorter than the window (768 - 705), the height taken by the menu
// bar.
constexpr double kFieldHeight = 705;
constexpr double kTwipsPerPixel = 15;
// The limit is in twips at 15 per pixel, so 6150 twips is 410 pixels.
constexpr double kDeepParkTwips = 6150;  // catcher label this far below the centre-field wall base

// Each value is a fraction of the window, so TopAt(i) with value 0.5 gives 384 pixels and
// LeftAt(i) with 0.5 gives 640.
struct Layout {
    std::vector<double> value;  // the 115 values as numbers
    // A label's place in pixels from its (Top, Left) or (Left, Top) pair of values.
    double TopAt(int i) const { return value[i] * kWindowHeight; }
    double LeftAt(int i) const { return value[i] * kWindowWidth; }
};

// Each label the file places: its first value, whether the pair is Left-then-Top, and its size.
struct Placed {
    std::string name;
    // Index of the pair's first value; the second value sits at first + 1.
    int first;
    bool leftFirst;
    double width, height;
};

// Builds 54 labels whose pairs fill values 7 to 114; values 0 to 6 are the seven wall distances.
// For zone z (0 = xLF to 6 = xRF), TopWall uses 7+2z, BottomWall 21+2z, NormPosOF 65+2z, HomerLoc
// 79+2z and ShortPosOF 93+2z. The players use 35 to 60 (Pitch 35, Catch 37, 2nd 41), the poles 61
// and 63, and InfPO 107 to 114.
std::vector<Placed> PlacedLabels() {
    std::vector<Placed> labels;
    const std::array<std::string, 7> zones = {"xLF", "LF", "LC", "CFL", "CFR", "RF", "xRF"};
    for (int z = 0; z < 7; ++z) {
        labels.push_back({"TopWall " + zones[z], 7 + 2 * z, false, 40, 17});
        labels.push_back({"BottomWall " + zones[z], 21 + 2 * z, false, 40, 17});
        labels.push_back({"NormPosOF " + zones[z], 65 + 2 * z, false, 40, 17});
        labels.push_back({"HomerLoc " + zones[z], 79 + 2 * z, false, 49, 17});
        labels.push_back({"ShortPosOF " + zones[z], 93 + 2 * z, false, 41, 17});
    }
    for (int k = 0; k < 4; ++k) labels.push_back({"InfPO " + std::to_string(k), 107 + 2 * k, false, 41, 17});
    const std::array<std::string, 13> players = {"Pitch",    "Catch",    "1st",   "2nd", "3rd",
                                                 "SS",       "LF",       "CF",    "RF",  "1Brunner",
                                                 "2Brunner", "3Brunner", "Batter"};
    for (int i = 0; i < 13; ++i) labels.push_back({players[i], 35 + 2 * i, true, 89, 17});
    labels.push_back({"Lpole", 61, true, 9, 167});
    labels.push_back({"Rpole", 63, true, 9, 167});
    return labels;
}

class Ballparks : public ::testing::Test {
  protected:
    static fs::path Folder() { return kProgramDir / "ballparks"; }

    static std::vector<fs::path> LayoutFiles() {
        std::vector<fs::path> files;
        if (fs::is_directory(Folder()))
            for (const auto& entry : fs::directory_iterator(Folder()))
                if (entry.path().extension() == ".bpk") files.push_back(entry.path());
        return files;
    }

    // Reads a layout as the game does: values split at CR LF, numbers with "." as the separator.
    static Layout Read(const fs::path& path) {
        const std::string text = ReadBytes(path);
        Layout layout;
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find("\r\n", start);
            if (end == std::string::npos) {
                ADD_FAILURE() << "the last value has no CR LF";
                break;
            }
            const std::string line = text.substr(start, end - start);
            EXPECT_TRUE(basic::IsNumeric(line)) << "value " << layout.value.size() << ": \"" << line << "\"";
            EXPECT_EQ(line.find(','), std::string::npos)
                << "value " << layout.value.size() << " uses a comma";
            // A value that is not a number is stored as 0, so the values that follow keep their
            // indices.
            layout.value.push_back(basic::IsNumeric(line) ? basic::CDbl(line) : 0);
            start = end + 2;
        }
        return layout;
    }

    static Layout ReadPark(const std::string& name) { return Read(Folder() / (name + ".bpk")); }

    // Value 38 is the catcher's Top and value 27 is the Top of the CFL bottom-wall label (21 +
    // 2*3). For example, 0.9 and 0.3 give 0.6 * 768 * 15 = 6912 twips.
    static double CatcherToCentreWallTwips(const Layout& l) {
        return (l.value[38] - l.value[27]) * kWindowHeight * kTwipsPerPixel;
    }
};

TEST_F(Ballparks, EveryLayoutHas115NumbersOneALineWithItsBitmapBeside) {
    const auto files = LayoutFiles();
    ASSERT_GE(files.size(), 2u) << "no ballparks in " << Folder();
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::string text = ReadBytes(file);
        // Every LF is counted, and also every LF that has a CR just before it; the two counts
        // match only when each line ends in CR LF.
        std::size_t lineFeeds = 0;
        std::size_t lineEnds = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            lineFeeds += text[i] == '\n';
            lineEnds += text[i] == '\n' && i > 0 && text[i - 1] == '\r';
        }
        EXPECT_EQ(lineFeeds, lineEnds) << "a line ends in LF alone";
        for (unsigned char c : text) ASSERT_LT(c, 0x80) << "not plain ASCII";
        const Layout layout = Read(file);
        ASSERT_EQ(layout.value.size(), 115u);
        // Values 0 to 6 are the wall distances of the seven zones; each must be a whole number
        // from 280 to 500.
        for (int z = 0; z < 7; ++z) {
            EXPECT_EQ(layout.value[z], static_cast<int>(layout.value[z])) << "wall distance " << z;
            EXPECT_GE(layout.value[z], 280) << "wall distance " << z;
            EXPECT_LE(layout.value[z], 500) << "wall distance " << z;
        }

        // The photo: a 24-bit Windows bitmap of the same name, shaped like the field it is fitted to.
        fs::path picture = file;
        picture.replace_extension(".bmp");
        const std::string bmp = ReadBytes(picture);
        ASSERT_GE(bmp.size(), 54u) << picture;
        EXPECT_TRUE(StartsWith(bmp, "BM"));
        // Reads four bytes at the given offset as a little-endian 32-bit signed value, most
        // significant byte first in the loop.
        auto u32 = [&](std::size_t at) {
            std::uint32_t v = 0;
            for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bmp[at + i]);
            return static_cast<std::int32_t>(v);
        };
        const double width = u32(18);
        // The header keeps the width at offset 18 and the height at offset 22. A negative height
        // marks a top-down bitmap, so only the size counts.
        const double height = std::abs(u32(22));
        // Bits per pixel are the 16-bit field at offset 28.
        EXPECT_EQ(static_cast<unsigned char>(bmp[28]) | static_cast<unsigned char>(bmp[29]) << 8, 24)
            << "bits";
        // 1280 / 705 is about 1.816, so a 1280 x 705 picture passes, while one the shape of the
        // whole 1280 x 768 window (1.667) fails.
        EXPECT_NEAR(width / height, kWindowWidth / kFieldHeight, 0.01);
    }
}

TEST_F(Ballparks, EveryLabelLiesInsideThePicture) {
    for (const fs::path& file : LayoutFiles()) {
        SCOPED_TRACE(file.filename().string());
        const Layout l = Read(file);
        ASSERT_EQ(l.value.size(), 115u);
        for (const Placed& p : PlacedLabels()) {
            // For a Top-then-Left pair the Left is the second value; for a Left-then-Top pair it
            // is the first.
            const double left = p.leftFirst ? l.LeftAt(p.first) : l.LeftAt(p.first + 1);
            const double top = p.leftFirst ? l.TopAt(p.first + 1) : l.TopAt(p.first);
            EXPECT_GE(left, 0) << p.name;
            EXPECT_LE(left + p.width, kWindowWidth) << p.name;
            EXPECT_GE(top, 0) << p.name;
            // The bottom edge is checked against the field picture's height, not the window's, so
            // a label must end by pixel 705.
            EXPECT_LE(top + p.height, kFieldHeight) << p.name;
        }
    }
}

TEST_F(Ballparks, MarkersRunFromTheLeftFieldLineToTheRightAndFromTheStandsTowardsHome) {
    for (const fs::path& file : LayoutFiles()) {
        SCOPED_TRACE(file.filename().string());
        const Layout l = Read(file);
        ASSERT_EQ(l.value.size(), 115u);
        for (int z = 0; z < 7; ++z) {
            SCOPED_TRACE("zone " + std::to_string(z));
            // Seen from behind home: the stands beyond the wall, the wall's top over its base, then
            // the normal and the shallow catch spots on the way in.
            EXPECT_LT(l.TopAt(79 + 2 * z), l.TopAt(7 + 2 * z));
            EXPECT_LE(l.TopAt(7 + 2 * z), l.TopAt(21 + 2 * z));
            EXPECT_LT(l.TopAt(21 + 2 * z), l.TopAt(65 + 2 * z));
            EXPECT_LT(l.TopAt(65 + 2 * z), l.TopAt(93 + 2 * z));
            if (z > 0) {
                // For zone z, first + 2z - 1 is the Left of zone z - 1 and first + 2z + 1 is the
                // Left of zone z; with TopWall and z = 1 these are values 8 and 10.
                for (int first : {7, 21, 65, 79, 93})
                    EXPECT_LT(l.LeftAt(first + 2 * z - 1), l.LeftAt(first + 2 * z + 1));
            }
        }
        // The poles are Left-then-Top pairs, so 61 and 63 are their Left values.
        EXPECT_LT(l.LeftAt(61), l.LeftAt(63)) << "left pole right of the right pole";
        // Home plate below everything; the pitcher between it and second base.
        EXPECT_GT(l.TopAt(38), l.TopAt(36));
        EXPECT_GT(l.TopAt(36), l.TopAt(42));
    }
}

TEST_F(Ballparks, TheDeepParkIsDeepAndTheShallowParkShallowToThePlayCode) {
    // These two parks must exist; a missing file reads as no values and fails the size checks.
    const Layout shallow = ReadPark("LakeshoreYards");
    const Layout deep = ReadPark("GraniteHollowPark");
    ASSERT_EQ(shallow.value.size(), 115u);
    ASSERT_EQ(deep.value.size(), 115u);
    EXPECT_LE(CatcherToCentreWallTwips(shallow), kDeepParkTwips);
    EXPECT_GT(CatcherToCentreWallTwips(deep), kDeepParkTwips);
    // Value 3 is the wall distance of zone CFL.
    EXPECT_GT(deep.value[3], shallow.value[3]) << "centre-field wall distance";
}

// ---- Sounds, logos, the photo stand-in, help ------------------------------------------------------

std::vector<std::string> ClipsTheGamePlays() {
    // 12 fixed clips, 12 Bases_ clips (3 out counts times 4 runner patterns) and 18 inning clips
    // come to the 42 asserted below.
    std::vector<std::string> clips = {"DiceRoll.wav",     "Strike.wav",     "Walk.wav",
                                      "BallHitsMitt.mp3", "CrackOfBat.mp3", "Windows Notify.mp3",
                                      "Crowd.mp3",        "Hit_Vis.mp3",    "Single.mp3",
                                      "Double.mp3",       "Triple.mp3",     "HomeRun.mp3"};
    for (const char* outs : {"0", "1", "2"})
        for (const char* runners : {"000", "100", "110", "111"})
            clips.push_back(std::string("Bases_") + outs + runners + ".mp3");
    for (int inning = 1; inning <= 9; ++inning) {
        clips.push_back("Top_" + std::to_string(inning) + ".mp3");
        clips.push_back("Bottom_" + std::to_string(inning) + ".mp3");
    }
    return clips;
}

TEST(ProgramMedia, EveryClipTheGamePlaysIsThereAndOfItsKind) {
    const auto clips = ClipsTheGamePlays();
    ASSERT_EQ(clips.size(), 42u);
    for (const std::string& clip : clips) {
        SCOPED_TRACE(clip);
        const std::string bytes = ReadBytes(kProgramDir / "media" / clip);
        // A missing file reads as empty, so this one check covers both a missing clip and a stub.
        ASSERT_GT(bytes.size(), 1000u) << "missing or empty";
        if (clip.ends_with(".wav")) {
            // A WAV file is a RIFF container with the form type WAVE at offset 8.
            EXPECT_TRUE(StartsWith(bytes, "RIFF") && bytes.substr(8, 4) == "WAVE");
        } else {
            // Without an ID3 tag, an MP3 file must begin on a frame whose sync bits are the 8 bits
            // of 0xFF plus the top 3 bits of the next byte.
            const bool frameSync = static_cast<unsigned char>(bytes[0]) == 0xFF &&
                                   (static_cast<unsigned char>(bytes[1]) & 0xE0) == 0xE0;
            EXPECT_TRUE(StartsWith(bytes, "ID3") || frameSync) << "not an mp3";
        }
    }
}

bool IsJpeg(const fs::path& path) {
    const std::string bytes = ReadBytes(path);
    // FF D8 is the JPEG start-of-image marker, and the next marker begins with FF again.
    return bytes.size() > 100 && StartsWith(bytes, "\xFF\xD8\xFF");
}

TEST(ProgramLogos, EverySampleTeamHasItsLogoAndTheStandInsExist) {
    std::ifstream teams(kSampleTeams);
    ASSERT_TRUE(teams) << kSampleTeams;
    std::string line;
    // The first line is the header; the LogoFile column is found by name, so the columns can be in
    // any order.
    std::getline(teams, line);
    std::vector<std::string> header;
    {
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');) header.push_back(cell);
    }
    // When the column is missing, find returns end and the index equals the header size, which the
    // next assertion rejects.
    const auto logoColumn = std::find(header.begin(), header.end(), "LogoFile") - header.begin();
    ASSERT_LT(static_cast<std::size_t>(logoColumn), header.size()) << "no LogoFile column";
    int count = 0;
    while (std::getline(teams, line)) {
        // Blank lines are skipped and do not count as teams.
        if (line.empty()) continue;
        std::vector<std::string> cells;
        std::istringstream in(line);
        // getline drops a trailing empty cell, so a row whose LogoFile is both last and empty ends
        // up too short and fails the assertion below.
        for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
        ASSERT_GT(cells.size(), static_cast<std::size_t>(logoColumn)) << line;
        EXPECT_TRUE(IsJpeg(kProgramDir / "logos" / cells[logoColumn])) << cells[logoColumn];
        ++count;
    }
    // The table must list at least eight teams, and each of them needs its logo.
    EXPECT_GE(count, 8);
    EXPECT_TRUE(IsJpeg(kProgramDir / "logos" / "no_logo.jpg"));
    EXPECT_TRUE(IsJpeg(kProgramDir / "NoPhoto.jpg"));
}

TEST(ProgramHelp, TheHelpPageIsThereAndSpeaksOfTheGamesOwnCommands) {
    const std::string page = ReadBytes(kProgramDir / "HELP.htm");
    ASSERT_FALSE(page.empty());
    EXPECT_NE(page.find("<html"), std::string::npos);
    // Captions are looked for as exact byte strings in the raw page, so they must appear there
    // verbatim, with the same case and punctuation.
    for (const char* caption : {"Load Ballpark Layout", "New Game", "Next Up...", "Save Game", "Load Game",
                                "Continuous Autoplay = ON", "SAVE to DB", "Stats/Rpts", "BUILD TEAM"})
        EXPECT_NE(page.find(caption), std::string::npos) << caption;
}

}  // namespace

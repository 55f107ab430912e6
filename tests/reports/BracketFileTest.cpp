// The bracket file: its format both ways, and a reader that takes whatever a user leaves in its
// place (short, long, binary, huge, a named pipe) without hanging or filling memory.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/TextFile.h"
#include "platform/basic/Error.h"
#include "reports/BracketFile.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using reports::kBracketLines;
using reports::kMaxCaptionBytes;
using Captions = std::vector<std::string>;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

int ErrorNumber(const std::function<void()>& action) {
    try {
        action();
    } catch (const basic::Error& e) {
        return e.Number();
    }
    return 0;
}

Captions Numbered(std::size_t count) {
    Captions lines;
    for (std::size_t i = 1; i <= count; ++i) lines.push_back("Team " + std::to_string(i));
    return lines;
}

class BracketFile : public ::testing::Test {
  protected:
    fs::path File() const { return folder / "playoffdata.dat"; }
    testing_support::TempFolder folder;
};

TEST_F(BracketFile, WritesThirtyOneWindowsLinesAndReadsThemBack) {
    Captions captions(kBracketLines);
    reports::WriteBracket(File(), captions);
    std::string empty;
    for (std::size_t i = 0; i < kBracketLines; ++i) empty += "\r\n";
    EXPECT_EQ(ReadBytes(File()), empty);  // 62 bytes

    captions[0] = "Port Brannagh O'Dowds";
    captions[3] = "Zoë's \"Best\"";
    captions[30] = "Montréal Étoiles";
    captions[7] = "Two\r\nLines";  // would shift every later line
    captions[8] = "Also\nthis";
    reports::WriteBracket(File(), captions);
    const std::string bytes = ReadBytes(File());
    EXPECT_NE(bytes.find("Zo\xEB's"), std::string::npos);  // Windows-1252 on disk
    Captions expected = captions;
    expected[7] = "Two Lines";
    expected[8] = "Also this";
    EXPECT_EQ(reports::ReadBracket(File()), expected);
    // No file of its own is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST_F(BracketFile, HostileFilesGiveWhatTheirLinesHoldAndNoMore) {
    const auto join = [](const Captions& lines, const std::string& end) {
        std::string text;
        for (const std::string& line : lines) text += line + end;
        return text;
    };
    std::string binary;
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 37) % 256);
    const std::string longLine(100000, 'A');
    struct Case {
        const char* name;
        std::string bytes;
        Captions captions;
    };
    const Case cases[] = {
        {"5 lines", join(Numbered(5), "\r\n"), Numbered(5)},
        {"40 lines", join(Numbered(40), "\r\n"), Numbered(31)},
        {"LF only", join(Numbered(31), "\n"), Numbered(31)},
        {"CR only", join(Numbered(3), "\r"), Numbered(3)},
        {"no last line end", "Team 1\r\nTeam 2", Numbered(2)},
        {"empty", "", {}},
        {"a caption too long",
         std::string(300, 'B') + "\r\nTeam 2\r\n",
         {std::string(kMaxCaptionBytes, 'B'), "Team 2"}},
        // Longer than anything read: no line ends within it, so nothing is taken.
        {"one line of 100 KB", longLine + "\r\nTeam 2\r\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(File(), c.bytes);
        EXPECT_EQ(reports::ReadBracket(File()), c.captions);
    }

    WriteBytes(File(), binary);
    const Captions garbage = reports::ReadBracket(File());
    EXPECT_LE(garbage.size(), kBracketLines);
    for (const std::string& caption : garbage) {
        EXPECT_EQ(caption.find('\0'), std::string::npos);
        EXPECT_EQ(platform::TextFile::FromWindows1252(platform::TextFile::ToWindows1252(caption)), caption);
    }
}

TEST_F(BracketFile, AHugeFileIsReadOnlyAsFarAsTheBracketGoes) {
    // 100 MB: a sparse file of zeros costs no disk, and the reader stops long before its end.
    const std::string lines = [] {
        std::string text;
        for (const std::string& line : Numbered(31)) text += line + "\r\n";
        return text;
    }();
    for (const bool withLines : {false, true}) {
        {
            const int fd = ::open(File().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ASSERT_GE(fd, 0);
            if (withLines) {
                ASSERT_EQ(::write(fd, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
            }
            ASSERT_EQ(::ftruncate(fd, 100 * 1024 * 1024), 0);
            ::close(fd);
        }
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(reports::ReadBracket(File()), withLines ? Numbered(31) : Captions{});
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    }
}

TEST_F(BracketFile, WhatIsNoRegularFileIsRefusedAtOnce) {
    EXPECT_EQ(ErrorNumber([&] { reports::ReadBracket(File()); }), 53);
    EXPECT_EQ(ErrorNumber([&] { reports::ReadBracket(folder / "gamedata" / "playoffdata.dat"); }), 53);
    ASSERT_EQ(::mkfifo(File().c_str(), 0644), 0);  // nobody writes into it: a read would wait forever
    EXPECT_EQ(ErrorNumber([&] { reports::ReadBracket(File()); }), 75);
    fs::remove(File());
    fs::create_directory(File());
    EXPECT_EQ(ErrorNumber([&] { reports::ReadBracket(File()); }), 75);
    EXPECT_NE(ErrorNumber([&] { reports::WriteBracket(File(), Captions(31)); }), 0);
    EXPECT_EQ(
        ErrorNumber([&] { reports::WriteBracket(folder / "gamedata" / "playoffdata.dat", Captions(31)); }),
        76);
}

// Random files of lines, line ends and bytes of every kind: the reader keeps its promises on each,
// and lines of plain text come back exactly, cut where they are too long.
TEST_F(BracketFile, RandomInputKeepsTheReadersPromises) {
    std::mt19937 random(20240615);
    const std::string ends[] = {"\r\n", "\n", "\r"};
    for (int round = 0; round < 1500; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const bool plain = round % 2 == 0;
        // Plain files keep one kind of line end, so a CR and the LF of an empty line after it do not
        // make one CR LF.
        const std::string& plainEnd = ends[random() % 3];
        std::string bytes;
        Captions expected;
        const int lines = static_cast<int>(random() % 45);
        for (int i = 0; i < lines; ++i) {
            std::string line;
            const int length =
                random() % 10 == 0 ? static_cast<int>(random() % 600) : static_cast<int>(random() % 30);
            for (int k = 0; k < length; ++k) {
                line += plain ? static_cast<char>(' ' + random() % 95) : static_cast<char>(random() % 256);
            }
            bytes += line + (plain ? plainEnd : ends[random() % 3]);
            if (plain && expected.size() < kBracketLines)
                expected.push_back(line.substr(0, kMaxCaptionBytes));
        }
        const bool atEnd = random() % 2 == 0;
        const Captions captions = reports::ParseBracket(bytes, atEnd);
        ASSERT_LE(captions.size(), kBracketLines);
        for (const std::string& caption : captions) {
            ASSERT_EQ(caption.find('\0'), std::string::npos);
            ASSERT_LE(platform::TextFile::ToWindows1252(caption).size(), kMaxCaptionBytes);
        }
        if (plain) {
            ASSERT_EQ(captions, expected);
        }
    }
}

}  // namespace

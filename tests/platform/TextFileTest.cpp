/*
 * Checks the text file layer: UTF-8 strings are stored as Windows-1252 with a CR LF after each
 * line and read back the same. Characters Windows-1252 lacks become question marks, or are found
 * first by FirstUnmappable. Failures raise the numbered file errors with the path in the
 * description, and a reader refuses anything but a regular file no larger than kMaxReadBytes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "platform/TextFile.h"
#include "platform/basic/ErrorNumberOf.h"
#include "support/TempFolder.h"

using platform::TextFile;

namespace {

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace

TEST(TextFile, WritesWindows1252WithCrLfAndReadsItBack) {
    testing_support::TempFolder folder;
    const auto file = folder / "layout.bpk";
    const std::vector<std::string> lines = {"Café é", "€100 – “quoted”", "", "plain"};

    TextFile::WriteLines(file, lines);

    // Each line, the last and the empty one too, ends with CR LF.
    EXPECT_EQ(Bytes(file),
              "Caf\xE9 \xE9\r\n\x80"
              "100 \x96 \x93quoted\x94\r\n\r\nplain\r\n");
    // Reading back the written file yields the same UTF-8 lines.
    EXPECT_EQ(TextFile::ReadLines(file), lines);
}

TEST(TextFile, CharactersOutsideWindows1252BecomeQuestionMarks) {
    EXPECT_EQ(TextFile::ToWindows1252("日本 ok"), "?? ok");
    EXPECT_EQ(TextFile::ToWindows1252("\xF0\x9F\x98\x80!"), "?!");  // one character outside the BMP
    EXPECT_EQ(TextFile::ToWindows1252("a\xC3(b"), "a?(b");          // broken UTF-8
    // Each byte of an invalid sequence gives its own question mark.
    EXPECT_EQ(TextFile::ToWindows1252("\xC0\xAF"), "??");           // overlong "/"
}

TEST(TextFile, FindsTheFirstCharacterWindows1252Lacks) {
    // Nothing to report when every character maps; otherwise the bytes of the first one that
    // doesn't.
    EXPECT_EQ(TextFile::FirstUnmappable("Café € – “x”"), std::nullopt);
    EXPECT_EQ(TextFile::FirstUnmappable("Łódź"), "Ł");
    EXPECT_EQ(TextFile::FirstUnmappable("ok \xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(TextFile::FirstUnmappable("a\xC3(b"), "\xC3");  // broken UTF-8
}

TEST(TextFile, EveryByteSurvivesTheRoundTripThroughUtf8) {
    std::string all;
    // Every byte from 1 to 255 must come back unchanged after going to UTF-8 and back.
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(TextFile::ToWindows1252(TextFile::FromWindows1252(all)), all);
}

TEST(TextFile, ReadsCrLfAndLfLineEnds) {
    testing_support::TempFolder folder;
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"crlf", "a\r\nb\r\n", {"a", "b"}},
        {"lf", "a\nb\n", {"a", "b"}},
        {"mixed, last line open", "a\r\nb\nc", {"a", "b", "c"}},
        {"blank lines kept", "a\r\n\r\n\r\nb\r\n", {"a", "", "", "b"}},
        {"lone CR inside a line", "a\rb\r\n", {"a\rb"}},
        {"empty", "", {}},
    };
    for (const auto& c : cases) {
        const auto file = folder / "case.txt";
        WriteBytes(file, c.bytes);
        EXPECT_EQ(TextFile::ReadLines(file), c.lines) << c.name;
    }
}

TEST(TextFile, AppendLineCreatesTheFileThenAddsToIt) {
    testing_support::TempFolder folder;
    const auto file = folder / "replay.dat";
    TextFile::AppendLine(file, "1,2,3");
    TextFile::AppendLine(file, "Zoë");
    // The first append creates the file; every line gets CR LF and is stored as Windows-1252.
    EXPECT_EQ(Bytes(file), "1,2,3\r\nZo\xEB\r\n");
}

TEST(TextFile, FailuresRaiseTheFileErrors) {
    testing_support::TempFolder folder;
    const auto missingFolder = folder / "gamedata";
    // A missing file in an existing folder raises 53, a missing folder raises 76 for reading,
    // writing and appending, and a folder in place of a file raises 75.
    EXPECT_EQ(ErrorNumberOf([&] { TextFile::ReadLines(folder / "none.txt"); }), 53);
    EXPECT_EQ(ErrorNumberOf([&] { TextFile::ReadLines(missingFolder / "x.txt"); }), 76);
    EXPECT_EQ(ErrorNumberOf([&] { TextFile::WriteLines(missingFolder / "x.txt", {"a"}); }), 76);
    EXPECT_EQ(ErrorNumberOf([&] { TextFile::AppendLine(missingFolder / "x.txt", "a"); }), 76);
    EXPECT_EQ(ErrorNumberOf([&] { TextFile::ReadLines(folder.Path()); }), 75);
    EXPECT_EQ(ErrorNumberOf([&] { TextFile::WriteLines(folder.Path(), {"a"}); }), 75);
    // A write into a missing folder must not create it.
    EXPECT_FALSE(std::filesystem::exists(missingFolder));

    try {
        TextFile::ReadLines(folder / "none.txt");
    } catch (const basic::Error& e) {
        EXPECT_NE(e.Description().find("none.txt"), std::string::npos) << e.Description();
    }
}

// What a reader is handed in place of a text file: each refused at once with a description that
// says why, rather than hanging on it or reading it into memory.
TEST(TextFile, ReadsOnlyRegularFilesWithinTheLimit) {
    testing_support::TempFolder folder;
    const auto pipe = folder / "X.bpk";
    // Opening a named pipe for reading would wait for a writer, so the reader has to refuse it
    // before opening.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Sparse files: their size costs no disk.
    const auto sized = [&](const char* name, std::uintmax_t size) {
        WriteBytes(folder / name, "");
        std::filesystem::resize_file(folder / name, size);
        return folder / name;
    };
    // The limit itself still reads; one byte more is refused.
    const auto huge = sized("huge.bpk", TextFile::kMaxReadBytes + 1);
    const auto atLimit = sized("limit.bpk", TextFile::kMaxReadBytes);
    const auto linkToPipe = folder / "link.bpk";
    // The link is followed, so a link to a pipe is refused like the pipe.
    std::filesystem::create_symlink(pipe, linkToPipe);

    const struct {
        const char* what;
        std::filesystem::path file;
        const char* why;  // "" when the file reads
    } cases[] = {
        {"a named pipe", pipe, "is not a regular file"},
        {"a link to a named pipe", linkToPipe, "is not a regular file"},
        {"a device", "/dev/zero", "is not a regular file"},
        {"one byte over the limit", huge, "is larger than 16 MB"},
        {"exactly the limit", atLimit, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // ReadText and ReadLines must both make the same checks.
        for (const auto& read : std::vector<std::function<void()>>{[&] { TextFile::ReadText(c.file); },
                                                                   [&] { TextFile::ReadLines(c.file); }}) {
            // A case with no reason given must read without throwing.
            if (*c.why == '\0') {
                EXPECT_NO_THROW(read());
                continue;
            }
            try {
                read();
                ADD_FAILURE() << "read";
            } catch (const basic::Error& e) {
                EXPECT_EQ(e.Number(), 75);
                // The description holds the path, a space and the reason, so a user can tell which
                // file was refused and why.
                EXPECT_NE(e.Description().find(c.file.string() + " " + c.why), std::string::npos)
                    << e.Description();
            }
        }
    }
}

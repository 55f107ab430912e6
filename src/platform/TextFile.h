// Text files as the game writes and reads them: Windows-1252 with CR LF line ends.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Raises basic::Error `number` described by the error's own text, the file's name and `why` when
// given: the error every file procedure raises.
[[noreturn]] void RaiseFileError(int number, const std::filesystem::path& file, std::string_view why = {});

// The game's strings are UTF-8; on disk every character is one Windows-1252 byte, so files
// written on Windows open here and ours open there. A character Windows-1252 lacks is
// written as "?". Failures raise basic::Error: 53 "File not found" for a missing file, 76 "Path
// not found" for a missing folder, 75 "Path/File access error" for anything else; the
// description names the file.
//
// A reader opens only a regular file of at most kMaxReadBytes: anything else (a named pipe, a
// device, a folder) or a larger file raises 75 with a description that says why, before a byte is
// read, so a file a user swapped in can neither hang the game nor fill its memory.
class TextFile {
  public:
    // Far beyond any file the game reads (a layout is under 2 KB, a long saved game some 100 KB).
    static constexpr std::uintmax_t kMaxReadBytes = 16 * 1024 * 1024;

    // Every line without its line end; a line may end in CR LF or in LF alone. A last line
    // without a line end counts; an empty file has no lines.
    static std::vector<std::string> ReadLines(const std::filesystem::path& file);
    // The whole file as it stands, line ends included.
    static std::string ReadText(const std::filesystem::path& file);
    // The lines of a file's bytes as ReadLines takes them apart, each still in Windows-1252 and
    // pointing into `bytes`.
    static std::vector<std::string_view> SplitLines(std::string_view bytes);
    // The bytes of `lines` as the writers below put them on disk: each in Windows-1252, ended by CR LF.
    static std::string LineBytes(const std::vector<std::string>& lines);
    // Replaces the file (creating it) with `lines`, each ended by CR LF.
    static void WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines);
    // As WriteLines, but through DurableFile::Replace: a failure or a power cut leaves the old file
    // whole (or no file) rather than a truncated one.
    static void ReplaceLines(const std::filesystem::path& file, const std::vector<std::string>& lines);
    // Adds one line ended by CR LF at the end of the file, creating the file when missing. The line
    // is added whole or not at all: one the disk takes only part of is taken back before the error
    // is raised. A file whose last line has no line end (a crash cut it short) gets one first.
    static void AppendLine(const std::filesystem::path& file, const std::string& line);

    static std::string ToWindows1252(std::string_view utf8);
    // The first character of `utf8` that Windows-1252 lacks (a malformed sequence counts as one),
    // for a writer that must refuse rather than write "?"; std::nullopt when every one has its byte.
    static std::optional<std::string> FirstUnmappable(std::string_view utf8);
    static std::string FromWindows1252(std::string_view bytes);
};

}  // namespace platform

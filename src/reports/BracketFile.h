// The tournament bracket file "playoffdata.dat": the 31 captions of the bracket, one a line, in
// Windows-1252 with CR LF line ends, nothing else (an empty bracket is 31 empty lines, 62 bytes).
// The file is the user's to keep, copy or edit: the reader takes whatever it finds without
// hanging or running out of memory, and the writer never leaves half a file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace reports {

// Lines 1-16 the first round, 17-24 the second, 25-28 the third, 29-30 the finalists, 31 the
// champion.
inline constexpr std::size_t kBracketLines = 31;
// The longest caption kept from a line; the rest of a longer line is dropped.
inline constexpr std::size_t kMaxCaptionBytes = 255;
// The most of the file ever read: far more than 31 lines of names.
inline constexpr std::size_t kMaxBracketBytes = 64 * 1024;

// The captions in `bytes`, in the file's order: at most 31, each without its line end (CR LF, LF
// alone or CR alone), decoded from Windows-1252, without NUL characters and cut to
// kMaxCaptionBytes bytes of the file. `atEnd` says that the file ends where `bytes` do; when it does
// not, a last line without its line end was cut short by the reading and is not taken.
std::vector<std::string> ParseBracket(std::string_view bytes, bool atEnd);

// The captions of the bracket file: only a regular file is opened (a named pipe or a folder of that
// name is refused at once), and at most kMaxBracketBytes of it are read. A file of fewer than 31
// lines gives fewer captions; lines after the 31st are never read. Raises basic::Error 53 for a
// missing file (or folder), 75 for anything that is no readable regular file.
std::vector<std::string> ReadBracket(const std::filesystem::path& file);

// Replaces the file with the captions, one a line: written beside it and then moved into its place,
// so a failed write leaves the old file whole. A line break inside a caption is written as a blank,
// as it would otherwise shift every later caption. A missing folder raises basic::Error 76, a write
// that fails 75.
void WriteBracket(const std::filesystem::path& file, const std::vector<std::string>& captions);

}  // namespace reports

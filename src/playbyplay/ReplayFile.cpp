/*
 * Turns plays and team names into the replay file's comma-separated rows and chooses and extends
 * the file that holds them. Each row builder passes every value through Field and puts it in a
 * fixed column, so all rows line up in one sheet. PathFor sanitises the team names and shortens
 * them, with a hash tag, when NameLimit reports that the file system cannot take the whole name.
 * NeedsHeader compares the file's last bytes with FinalRow, so a finished game's FINAL row starts
 * a new header. Append then creates the folder and adds the row.
 */
#include "playbyplay/ReplayFile.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "platform/ProgramFolder.h"
#include "platform/TextFile.h"
#include "platform/basic/Strings.h"
#include "playbyplay/Tables.h"

namespace playbyplay {

namespace {

constexpr std::string_view kFormulaStarts = "=+-@";
constexpr std::string_view kNeedsQuotes = ",\"\r\n";
constexpr std::string_view kUnsafeInName = "/\\:*?\"<>|";

// The common limit of the file systems the game runs on.
constexpr std::size_t kUsualNameLimit = 255;
// "~" and eight hex digits.
constexpr std::size_t kTagLength = 9;

// FNV-1a: the same name gives the same tag in every run, on every machine.
std::string Tag(std::string_view name) {
    // 2166136261 is the 32-bit FNV offset basis and 16777619 the FNV prime; the unsigned multiply
    // wraps modulo 2^32, as the algorithm expects.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // The cast makes bytes from 0x80 up hash the same whether char is signed or not.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    char text[kTagLength + 1];
    // "%08x" pads to eight digits, so the text always fills kTagLength characters; hash 0x1a2b
    // gives "~00001a2b".
    std::snprintf(text, sizeof text, "~%08x", hash);
    return text;
}

std::string SafeNamePart(std::string_view name) {
    std::string safe;
    for (const char c : name) {
        // Bytes from 0x80 up pass unchanged, so multibyte UTF-8 letters in a team name survive.
        const bool control = static_cast<unsigned char>(c) < 0x20;
        safe += (control || kUnsafeInName.find(c) != std::string_view::npos) ? '_' : c;
    }
    return safe;
}

}  // namespace

std::string ReplayFile::Field(std::string_view text) {
    std::string field(text);
    // The apostrophe goes in before the quote test, so "=A,1" comes out as "'=A,1" inside quotes.
    if (!field.empty() && kFormulaStarts.find(field.front()) != std::string_view::npos) field.insert(0, "'");
    if (field.find_first_of(kNeedsQuotes) == std::string::npos) return field;
    std::string quoted = "\"";
    for (const char c : field) {
        // Each quote is doubled: a"b becomes "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string ReplayFile::HeaderRow(std::string_view visitor, std::string_view home) {
    std::string row;
    // Nine blank cells put the visitor in column 10 and the home team in column 11.
    for (int i = 0; i < 9; ++i) row += " ,";
    return row + Field(visitor) + "," + Field(home) + ",";
}

std::string ReplayFile::PlayRow(const ReplayPlay& play) {
    std::string row = Field(play.pitcher) + "," + Field(play.outsBefore) + "," + Field(play.result) + "," +
                      Field(play.batter);
    for (const std::string& move : play.moves) row += "," + Field(move);
    // Four fields and four moves fill columns 1 to 8; the five commas leave 9 to 12 empty and put
    // the text in column 13.
    return row + ",,,,," + Field(play.text);
}

// Eight commas put the banner in column 9.
std::string ReplayFile::BannerRow(std::string_view banner) { return ",,,,,,,," + Field(banner); }

std::string ReplayFile::FinalRow() {
    std::string row;
    // FINAL lands in column 12. NeedsHeader matches this row byte for byte, so each write must
    // produce identical text.
    for (int i = 0; i < 11; ++i) row += " ,";
    return row + std::string(kFinalWord);
}

std::filesystem::path ReplayFile::PathFor(const std::filesystem::path& gamedata, std::string_view visitor,
                                          std::string_view home) {
    return NameFor(gamedata, visitor, home, NameLimit(gamedata)).path;
}

ReplayFile::Name ReplayFile::NameFor(const std::filesystem::path& gamedata, std::string_view visitor,
                                     std::string_view home, std::size_t limit) {
    const std::string first = SafeNamePart(visitor);
    const std::string second = SafeNamePart(home);
    std::string name = first + std::string(kReplayJoin) + second + std::string(kReplayExtension);
    Name result;
    // 4 + 9 + 4 = 17 bytes are left for the join, the tag and the extension.
    const std::size_t fixed = kReplayJoin.size() + kTagLength + kReplayExtension.size();
    // With a limit of 19 or less there is no room to share, and the full name is kept.
    if (name.size() > limit && limit > fixed + 2) {
        // Each side gets half of what is left; a side that needs less leaves the rest to the other.
        const std::size_t room = limit - fixed;
        // Example: limit 255, room 238, parts of 200 and 30 bytes: 119 first, then 30 for the home
        // team, then 200 for the visitor, because 208 remain.
        std::size_t forFirst = std::min(first.size(), room / 2);
        const std::size_t forSecond = std::min(second.size(), room - forFirst);
        forFirst = std::min(first.size(), room - forSecond);
        // The tag hashes the whole uncut name, so pairings whose cut parts match still get
        // different tags.
        const std::string tag = Tag(name);
        name = std::string(basic::WholeCharacters(first, forFirst)) + std::string(kReplayJoin) +
               std::string(basic::WholeCharacters(second, forSecond)) + tag + std::string(kReplayExtension);
        result.shortened = true;
    }
    // The name holds no separator and is never "." or "..", so it stays inside the folder.
    result.path = platform::ProgramFolder::JoinInside(gamedata, name).value_or(gamedata / "replay.csv");
    return result;
}

std::size_t ReplayFile::NameLimit(const std::filesystem::path& gamedata) {
    // The folder is made by the first row written; until then its parent's file system tells.
    for (const std::filesystem::path& folder : {gamedata, gamedata.parent_path()}) {
        if (folder.empty()) continue;
        // pathconf returns -1 on failure or when there is no limit, so only a positive answer
        // counts.
        const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
        if (limit > 0) return static_cast<std::size_t>(limit);
    }
    return kUsualNameLimit;
}

bool ReplayFile::NeedsHeader(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // A missing or unreadable file sets error and is treated like an empty one.
    if (error || size == 0) return true;
    // Only the file's end is read: the row the game itself wrote last, byte for byte.
    const std::string finalRow = FinalRow() + "\r\n";
    // A file shorter than the FINAL row cannot end with it, so its rows continue.
    if (size < finalRow.size()) return false;
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(size - finalRow.size()));
    std::string last(finalRow.size(), '\0');
    in.read(last.data(), static_cast<std::streamsize>(last.size()));
    // A failed seek or read leaves the stream false, and no header is written.
    return in && last == finalRow;
}

void ReplayFile::Append(const std::filesystem::path& file, const std::string& row) {
    std::error_code error;
    // The error is ignored here; AppendLine then reports any folder that could not be made.
    std::filesystem::create_directories(file.parent_path(), error);
    platform::TextFile::AppendLine(file, row);
}

}  // namespace playbyplay

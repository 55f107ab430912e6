#include "playbyplay/ReplayFile.h"

#include <system_error>

#include "platform/ProgramFolder.h"
#include "platform/TextFile.h"
#include "playbyplay/Tables.h"

namespace playbyplay {

namespace {

constexpr std::string_view kFormulaStarts = "=+-@";
constexpr std::string_view kNeedsQuotes = ",\"\r\n";
constexpr std::string_view kUnsafeInName = "/\\:*?\"<>|";

std::string SafeNamePart(std::string_view name) {
    std::string safe;
    for (const char c : name) {
        const bool control = static_cast<unsigned char>(c) < 0x20;
        safe += (control || kUnsafeInName.find(c) != std::string_view::npos) ? '_' : c;
    }
    return safe;
}

}  // namespace

std::string ReplayFile::Field(std::string_view text) {
    std::string field(text);
    if (!field.empty() && kFormulaStarts.find(field.front()) != std::string_view::npos) field.insert(0, "'");
    if (field.find_first_of(kNeedsQuotes) == std::string::npos) return field;
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string ReplayFile::HeaderRow(std::string_view visitor, std::string_view home) {
    std::string row;
    for (int i = 0; i < 9; ++i) row += " ,";
    return row + Field(visitor) + "," + Field(home) + ",";
}

std::string ReplayFile::PlayRow(const ReplayPlay& play) {
    std::string row = Field(play.pitcher) + "," + Field(play.outsBefore) + "," + Field(play.result) + "," +
                      Field(play.batter);
    for (const std::string& move : play.moves) row += "," + Field(move);
    return row + ",,,,," + Field(play.text);
}

std::string ReplayFile::BannerRow(std::string_view banner) { return ",,,,,,,," + Field(banner); }

std::string ReplayFile::FinalRow() {
    std::string row;
    for (int i = 0; i < 11; ++i) row += " ,";
    return row + std::string(kFinalWord);
}

std::filesystem::path ReplayFile::PathFor(const std::filesystem::path& gamedata, std::string_view visitor,
                                          std::string_view home) {
    const std::string name =
        SafeNamePart(visitor) + std::string(kReplayJoin) + SafeNamePart(home) + std::string(kReplayExtension);
    // The name holds no separator and is never "." or "..", so it stays inside the folder.
    return platform::ProgramFolder::JoinInside(gamedata, name).value_or(gamedata / "replay.csv");
}

void ReplayFile::Append(const std::filesystem::path& file, const std::string& row) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    platform::TextFile::AppendLine(file, row);
}

}  // namespace playbyplay

// The game replay file: its name from the team names and its rows as comma-separated text.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace playbyplay {

// One play as the replay file records it.
struct ReplayPlay {
    std::string pitcher;
    std::string outsBefore;
    std::string result;  // the result word, a blank and the zone
    std::string batter;
    // The move codes of the runners from third, second and first, then the batter's.
    std::array<std::string, 4> moves;
    std::string text;  // comment and play text
};

// Rows are read by spreadsheets and scripts: a field that holds a comma, a quote or a line break is
// quoted, and one that begins with "=", "+", "-" or "@" gets a leading apostrophe, so a name can
// neither shift the columns nor become a formula.
class ReplayFile {
  public:
    static std::string Field(std::string_view text);

    static std::string HeaderRow(std::string_view visitor, std::string_view home);
    static std::string PlayRow(const ReplayPlay& play);
    static std::string BannerRow(std::string_view banner);
    static std::string FinalRow();

    // The file of a pairing inside `gamedata`: visitor + "_at_" + home + ".csv", with every
    // character that could lead elsewhere (a separator, a drive colon, a control character) made
    // an underscore.
    static std::filesystem::path PathFor(const std::filesystem::path& gamedata, std::string_view visitor,
                                         std::string_view home);
    // Appends one row with CR LF, creating the folder and the file when missing. Failures raise
    // basic::Error.
    static void Append(const std::filesystem::path& file, const std::string& row);
};

}  // namespace playbyplay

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
    // an underscore, and shortened as NameFor does when the file system cannot take the name.
    static std::filesystem::path PathFor(const std::filesystem::path& gamedata, std::string_view visitor,
                                         std::string_view home);

    struct Name {
        std::filesystem::path path;
        // The team names did not fit: each was cut, and a tag of the whole name keeps two
        // pairings that share their beginnings apart.
        bool shortened = false;
    };
    // The pairing's file for a file system whose names hold at most `limit` bytes: when the whole
    // name is longer, each team's part is cut (at a whole character) to share what is left beside
    // "_at_", "~" + eight hex digits of the whole name, and ".csv".
    static Name NameFor(const std::filesystem::path& gamedata, std::string_view visitor,
                        std::string_view home, std::size_t limit);
    // The longest file name, in bytes, the file system of `gamedata` (or of the folder it will be
    // made in) takes; 255 when it cannot be asked.
    static std::size_t NameLimit(const std::filesystem::path& gamedata);
    // Whether a game's row into `file` must come after the game's header: the file has no line yet,
    // or its last row is a finished game's FINAL row, so what follows belongs to another game. Rows
    // after an unfinished game's rows go on with them (a saved game loaded into the file its save
    // left).
    static bool NeedsHeader(const std::filesystem::path& file);
    // Appends one row with CR LF, creating the folder and the file when missing. Failures raise
    // basic::Error.
    static void Append(const std::filesystem::path& file, const std::string& row);
};

}  // namespace playbyplay

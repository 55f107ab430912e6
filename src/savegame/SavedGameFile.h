// The saved game file: the game's state one value a line, in a fixed order of 234 fields (fixed
// values, runs of fixed length and runs whose length an earlier count field gives), then the
// play-by-play. Windows-1252 with CR LF; numbers always with "." as the decimal separator.
//
// This file knows the format only: which fields there are, how many lines each takes and what
// each must convert to. Where the values come from and go to is the saving and loading code's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace savegame {

inline constexpr int kFieldCount = 234;
// The play-by-play, the last field, and the field that counts its lines.
inline constexpr int kTickerField = 234;
inline constexpr int kTickerCountField = 174;
// Each row of a team stats grid is this many cells.
inline constexpr int kStatsGridColumns = 18;

// What a field's lines must be.
enum class ValueForm {
    Text,     // any text
    Integer,  // a 16-bit whole number (a fraction rounds half to even)
    Colour,   // a 32-bit colour number, negative for the system colours
    Boolean,  // "True" or "False", or a number (0 false)
    Single,   // a single-precision number
    Double,   // a double-precision number
    Count,    // the number of lines of a later run (0 or less: none)
    RowCount  // the number of rows of a team stats grid, its header row included (at least 1)
};

// The values the game can reach in a field beyond what its form converts: a whole number or a
// number within bounds, a colour, or one of a few texts. A text the game reads as a number must
// be one in its whole (blanks around it allowed); the number is then held to the bounds.
struct ValueRange {
    enum class Kind {
        Any,     // whatever the form takes
        Whole,   // a whole number from `low` to `high`
        Number,  // a number from `low` to `high`
        Colour,  // a colour text the game shows and keeps (ColourFromText): 24 bits or a system colour
        Choice   // one of the texts of `choices`, separated by "|" ("T|B")
    };
    Kind kind = Kind::Any;
    double low = 0;
    double high = 0;
    std::string_view choices;
    // An empty text is taken as well (a box the game leaves empty).
    bool orEmpty = false;
};
// One field: how many lines it takes, what they must convert to and what they may hold.
struct FieldSpec {
    int number = 0;
    ValueForm form = ValueForm::Text;
    ValueRange range;
    // A run of fixed length; 0 for a counted run.
    int lines = 1;
    // A counted run: the count field, and the lines per counted item.
    int countField = 0;
    int linesPerCount = 1;
    // What it holds in the game's words, for the messages that name a field.
    std::string_view holds;
};

// The spec of field `number` (1 to kFieldCount).
const FieldSpec& FieldSpecOf(int number);

// The lines of every field of one saved game.
class SavedGameRecord {
  public:
    SavedGameRecord();

    // The field's lines, in file order.
    const std::vector<std::string>& Lines(int field) const;
    // The first line of a one-line field ("" when it has none).
    const std::string& Value(int field) const;
    // Adds a line at the end of the field.
    void Add(int field, std::string line);

    bool operator==(const SavedGameRecord&) const = default;

  private:
    std::vector<std::vector<std::string>> m_fields;
};

// The number of lines a counted run takes for the text of its count field: the number rounded
// half to even, 0 for one of 0 or less. Raises basic::Error 13 for a text that is not a number and
// 6 for one beyond 32 bits.
int RunLength(const std::string& countText);

// The conversions of the reader. Each reads the whole text (blanks around it allowed), takes ","
// as the decimal separator when the text holds one and no ".", and raises basic::Error 13 for a
// text that is not a number (or not a Boolean) and 6 for a number out of the type's range.
std::int16_t IntegerValue(const std::string& text);
std::int32_t ColourValue(const std::string& text);
bool BooleanValue(const std::string& text);
float SingleValue(const std::string& text);
double DoubleValue(const std::string& text);
// A number text as the reader takes it, kept as text: "," as the decimal separator becomes ".".
std::string WithPoint(const std::string& text);
// A value of a field held to `range`, as the game reads it back from the box it goes into: a whole
// number as its digits ("3,0" and " 3" as "3"), another number with "." as its decimal separator,
// any other text (a blank one too) as it stands. The value has passed the range.
std::string AsRead(const ValueRange& range, const std::string& text);

// Number texts of the writer: a Single in at most 7 and a Double in at most 15 significant
// digits, with ".", whatever the locale; "True"/"False".
std::string SingleText(float value);
std::string DoubleText(double value);
std::string BooleanText(bool value);

// One value as one line: a line break at its end is dropped and any other becomes a blank.
std::string OneLine(const std::string& value);
// How a value stands in a saved game: a line of its own, or a part of a lineup, bench, staff,
// batting order or pitcher-owned runner entry ("name=code", lineups/PlayerEntry.h), which Load Game
// splits at its "=": a player's name and a batter's position.
enum class Held { Line, EntryPart };
// The saved game's rule for the characters of a value: the first character of `value` that a saved
// game cannot hold, std::nullopt when it holds every one. A line break (CR or LF) would end the
// value's line, and a character Windows-1252 lacks (a malformed sequence counts as one) would be
// written as "?" and read back as another text; an entry's part cannot hold the entry's "=", or
// it reads back as another name or position. Save Game refuses a value that has one, so a name
// the game takes from outside (a logo picked or stored, a stored roster line, a team's cells at
// SAVE TEAM) is held to it before the game keeps it.
std::optional<std::string> UnholdableCharacter(std::string_view value, Held held = Held::Line);
// That character as a message names it: the character "東", a line break, or the "=" of an entry.
std::string UnholdableText(const std::string& character);
// The play-by-play as the file holds it: blank lines taken out (every CR LF CR LF becomes one CR
// LF until none is left), then split at its CR LFs, so a text ending in CR LF ends with an empty
// line. A stray CR or LF inside a line becomes a blank.
std::string CollapsedTicker(std::string ticker);
std::vector<std::string> TickerLines(const std::string& collapsedTicker);

// Whether `text` is a value of `range` (the form's conversion aside).
bool InRange(const ValueRange& range, const std::string& text);
// The range in words for a message: "a whole number from 0 to 2", "T or B".
std::string RangeText(const ValueRange& range);

// Raises basic::Error `number` naming field `field`, quoting `value` and saying what the game has
// there instead ("" for nothing more).
[[noreturn]] void RaiseFieldError(int number, int field, const std::string& value, const std::string& why);

// Reads a saved game's text (already decoded from Windows-1252) and checks each field on its own:
// every field's lines there, each value converting to its form and within its range, every count
// within the lines left, both team stats grids with their header row, the last line ended and no
// line after the last field. Lines end in CR LF or LF. Raises basic::Error naming the field that
// fails: 62 for a file that ends before it or inside its last line, 13 or 6 for a value that does
// not convert, 380 for one out of its range (a grid without rows among them), 5 for lines left
// over. What holds only between fields, or against the teams, is CheckSavedGame's.
SavedGameRecord ParseSavedGame(std::string_view text);

// The file's lines, field by field. Raises basic::Error when a field holds a line break, when a
// run's length is not what its count field says, or when a value holds a character Windows-1252
// lacks (5, the description names the field and the character).
std::vector<std::string> SavedGameLines(const SavedGameRecord& record);

// Reads and checks a saved game file; raises basic::Error (53, 75, 76 for the file, also for one
// that is no regular file or too large to be a saved game; the errors of ParseSavedGame for its
// content).
SavedGameRecord ReadSavedGame(const std::filesystem::path& file);
// Writes the record as the file's whole content; the file is replaced only once the new content
// is complete, so a failed save leaves an older file of that name whole.
void WriteSavedGame(const std::filesystem::path& file, const SavedGameRecord& record);

}  // namespace savegame

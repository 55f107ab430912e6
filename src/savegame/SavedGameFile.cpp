/*
 * Reads and writes the saved game as text, one field after another, with each field's lines, value
 * form, range and description taken from the kRows table. BuildSpecs expands that table into one
 * spec per field number, built once on first use. ParseSavedGame walks fields 1 to kFieldCount
 * over the file's lines. A counted field learns its length from a count field already stored in
 * the record, and each line is converted and range-checked before it is kept. SavedGameLines does
 * the reverse: it checks each field's line count against its count field and refuses values a line
 * cannot hold. Every error is raised through FieldError, which names the field's number and its
 * description.
 */
#include "savegame/SavedGameFile.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

#include "lineups/PlayerEntry.h"
#include "platform/TextFile.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Error.h"
#include "platform/basic/Strings.h"
#include "savegame/Tables.h"
#include "state/Colours.h"
#include "strategy/Tables.h"

namespace savegame {

namespace {

// The fields in file order, a row per field or per group of fields of one form and range. A
// counted run names its count field, which always comes earlier in the file.
struct FieldRow {
    // Fields first through last, inclusive; BuildSpecs needs each row to start one past the
    // previous row's last.
    int first;
    int last;
    ValueForm form;
    ValueRange range;
    // A fixed number of lines per field; kCounted means the number is read from countField's value
    // times linesPerCount.
    int lines;
    int countField;
    int linesPerCount;
    std::string_view holds;
};

using F = ValueForm;
using R = ValueRange::Kind;
constexpr int kCounted = 0;
// The largest count or total the game keeps: its Integer.
constexpr double kMost = 32767;

// The play call codes a saved game may hold, as one choice of texts: "0|1|555|777".
struct CallChoices {
    std::array<char, 32> text{};
    std::size_t size = 0;
};
// Built at compile time, with "|" written only between codes; all codes and separators must fit in
// the 32 characters of text.
constexpr CallChoices JoinedCallCodes() {
    CallChoices joined;
    const auto add = [&joined](std::string_view code) {
        if (joined.size > 0) joined.text[joined.size++] = '|';
        for (const char c : code) joined.text[joined.size++] = c;
    };
    add(strategy::kNoCallCode.text);
    for (const strategy::ArmedCall& armed : strategy::kArmedCalls) add(armed.code.text);
    return joined;
}
// A namespace-scope constant, so the string_view into its text that row 181 keeps stays valid for
// the whole program.
constexpr CallChoices kCallChoices = JoinedCallCodes();

constexpr ValueRange kAny{};
// low and high go unused here: InRange tests a colour range with ColourFromText alone.
constexpr ValueRange kColourRange{R::Colour, 0, 0, {}, false};
// InRange takes only an integral value within low and high inclusive, so Whole(0, 0) takes "0" and
// refuses "1" or "0.5".
constexpr ValueRange Whole(double low, double high) { return {R::Whole, low, high, {}, false}; }
// With orEmpty, a blank or all-space text passes before any number is read, as field 44's fielding
// percentages may be.
constexpr ValueRange Number(double low, double high, bool orEmpty = false) {
    return {R::Number, low, high, {}, orEmpty};
}
// Compared exactly, with no trimming, against each "|"-separated text.
constexpr ValueRange Choice(std::string_view choices) { return {R::Choice, 0, 0, choices, false}; }
// A flag the game keeps as "0" or "1".
constexpr ValueRange kFlag = Whole(0, 1);
// A text "Next Up..." clears.
constexpr ValueRange kNothing = Choice("");
// A button "Next Up..." leaves enabled.
constexpr ValueRange kTrue = Choice("True");
constexpr ValueRange kCount = Whole(0, kMost);
// A place kept as a fraction of the window, as far off as one can be that, in a window as wide as a
// Long can say, still comes to twips a Single holds, so the loaded game can write it again.
constexpr double kFarthestPlace = 1e29;
// 1e29 times 2147483647 is about 2.1e38, below the largest float of about 3.4e38.
static_assert(kFarthestPlace * std::numeric_limits<std::int32_t>::max() <= std::numeric_limits<float>::max());

// Must run from field 1 to kFieldCount with no gap or overlap. BuildSpecs checks this at first use
// and throws std::logic_error otherwise. A counted row's countField must come before it, because
// the parse reads that count from the record.
constexpr FieldRow kRows[] = {
    {1, 1, F::Text, kAny, 1, 0, 1, "visiting team"},
    {2, 2, F::Text, kAny, 1, 0, 1, "home team"},
    {3, 11, F::Text, kAny, 1, 0, 1, "fielders"},
    {12, 12, F::Text, kAny, 1, 0, 1, "batter"},
    {13, 15, F::Text, kAny, 1, 0, 1, "runners"},
    {16, 17, F::Text, kAny, 1, 0, 1, "batter's place"},
    {18, 18, F::Text, Choice("T|B"), 1, 0, 1, "top or bottom of the inning"},
    {19, 19, F::Integer, Whole(0, 0), 1, 0, 1, "ground ball error"},
    {20, 20, F::Text, kAny, 1, 0, 1, "screen size"},
    {21, 21, F::Text, kAny, 1, 0, 1, "spare box"},
    {22, 22, F::Text, Choice("1"), 1, 0, 1, "game under way"},
    {23, 23, F::Text, kAny, 1, 0, 1, "ground single's outfielder"},
    {24, 24, F::Text, Whole(0, 0), 1, 0, 1, "walk"},
    {25, 25, F::Text, Whole(0, 0), 1, 0, 1, "pop-up"},
    {26, 26, F::Text, kFlag, 1, 0, 1, "half inning begun"},
    {27, 28, F::Text, kAny, 1, 0, 1, "die roll and stretch"},
    {29, 29, F::Text, kNothing, 1, 0, 1, "pop-up's zone"},
    {30, 30, F::Text, kAny, 1, 0, 1, "open window"},
    {31, 31, F::Text, kNothing, 1, 0, 1, "hit"},
    {32, 35, F::Text, kAny, 1, 0, 1, "runner and stretch chance"},
    {36, 37, F::Colour, Whole(IdleColour, IdleColour), 1, 0, 1, "card colours"},
    {38, 38, F::Boolean, kAny, 1, 0, 1, "pitch button"},
    {39, 39, F::Text, kAny, 4, 0, 1, "runner queue"},
    {40, 42, F::Colour, kColourRange, 1, 0, 1, "bases"},
    {43, 43, F::Colour, kAny, 1, 0, 1, "home plate"},
    {44, 44, F::Text, Number(0, 1, true), 9, 0, 1, "fielding percentages"},
    {45, 45, F::Text, kAny, 20, 0, 1, "batter's card"},
    {46, 46, F::Text, kAny, 20, 0, 1, "pitcher's card"},
    {47, 47, F::Double, kAny, 1, 0, 1, "innings elapsed"},
    {48, 49, F::Count, Whole(1, 1), 1, 0, 1, "entry mark counts"},
    {50, 51, F::Text, kAny, 1, 0, 1, "scoreboard names"},
    {52, 52, F::Text, Whole(1, kMost), 1, 0, 1, "inning"},
    {53, 53, F::Text, kCount, 1, 0, 1, "visitors' runs"},
    {54, 54, F::Text, kCount, 1, 0, 1, "home team's runs"},
    {55, 55, F::Text, Whole(0, 6 * kMost), 1, 0, 1, "total outs"},
    {56, 56, F::Text, kCount, 1, 0, 1, "visitors' hits"},
    {57, 57, F::Text, kCount, 1, 0, 1, "home team's hits"},
    {58, 58, F::Text, kCount, 1, 0, 1, "visitors' errors"},
    {59, 59, F::Text, kCount, 1, 0, 1, "home team's errors"},
    {60, 60, F::Text, Whole(0, 2), 1, 0, 1, "outs"},
    {61, 61, F::Boolean, kTrue, 1, 0, 1, "control panel"},
    {62, 62, F::Boolean, kAny, 1, 0, 1, "Next Up button"},
    {63, 63, F::Boolean, kTrue, 1, 0, 1, "SB button"},
    {64, 64, F::Text, kAny, 1, 0, 1, "team at bat's name"},
    {65, 66, F::Boolean, kTrue, 1, 0, 1, "BB button and batting order"},
    {67, 67, F::Text, kAny, 1, 0, 1, "home pitcher's innings"},
    {68, 69, F::Count, kCount, 1, 0, 1, "innings pitched counts"},
    {70, 70, F::Text, kAny, 1, 0, 1, "home pitchers' innings"},
    {71, 71, F::Text, kAny, 1, 0, 1, "visiting pitcher's innings"},
    {72, 72, F::Text, kAny, 1, 0, 1, "visiting pitchers' innings"},
    {73, 74, F::Text, kAny, 1, 0, 1, "players looked up"},
    {75, 79, F::Single, kAny, 1, 0, 1, "batter's card figures"},
    {80, 91, F::Integer, kAny, 1, 0, 1, "batter's card figures"},
    {92, 94, F::Double, kAny, 1, 0, 1, "batter's card rates"},
    {95, 97, F::Integer, kAny, 1, 0, 1, "batter's card figures"},
    {98, 98, F::Integer, kAny, 1, 0, 1, "batter's walks and strikeouts"},
    {99, 99, F::Integer, kAny, 1, 0, 1, "batter's card figures"},
    {100, 100, F::Double, Number(0, 0), 1, 0, 1, "pitcher's hit rate"},
    {101, 104, F::Double, kAny, 1, 0, 1, "pitcher's card rates"},
    {105, 122, F::Integer, kAny, 1, 0, 1, "pitcher's card figures"},
    {123, 123, F::Integer, kAny, 1, 0, 1, "pitcher's walks and strikeouts"},
    {124, 124, F::Integer, kAny, 1, 0, 1, "pitcher's card figures"},
    {125, 125, F::Integer, Whole(1, 1), 1, 0, 1, "fielder"},
    {126, 126, F::Integer, kAny, 1, 0, 1, "batter's row"},
    {127, 127, F::Integer, Whole(1, 2), 1, 0, 1, "team at bat"},
    {128, 128, F::Text, kAny, 1, 0, 1, "out's label"},
    {129, 129, F::Integer, Whole(0, 0), 1, 0, 1, "kind of out"},
    {130, 130, F::Integer, kAny, 1, 0, 1, "teams loaded"},
    {131, 132, F::Text, kAny, 1, 0, 1, "play texts"},
    {133, 133, F::Text, kNothing, 1, 0, 1, "zone"},
    {134, 134, F::Text, kAny, 1, 0, 1, "play texts"},
    {135, 137, F::Text, kNothing, 1, 0, 1, "play texts"},
    {138, 138, F::Text, Number(0, kMost), kCounted, 48, 1, "home pitchers' innings list"},
    {139, 139, F::Text, kAny, kCounted, 68, 1, "home pitchers' innings record"},
    {140, 140, F::Text, Number(0, kMost), kCounted, 49, 1, "visiting pitchers' innings list"},
    {141, 141, F::Text, kAny, kCounted, 69, 1, "visiting pitchers' innings record"},
    {142, 142, F::Text, kAny, 9, 0, 1, "batting order"},
    {143, 143, F::Count, kCount, 1, 0, 1, "pitcher-owned runner count"},
    {144, 144, F::Text, kAny, kCounted, 143, 1, "pitcher-owned runners"},
    {145, 145, F::Text, kAny, 9, 0, 1, "visitors' lineup"},
    {146, 146, F::Text, kAny, 9, 0, 1, "home lineup"},
    {147, 147, F::Count, kCount, 1, 0, 1, "visitors' bench count"},
    {148, 148, F::Text, kAny, kCounted, 147, 1, "visitors' bench"},
    {149, 149, F::Count, kCount, 1, 0, 1, "home bench count"},
    {150, 150, F::Text, kAny, kCounted, 149, 1, "home bench"},
    {151, 152, F::Text, kAny, 1, 0, 1, "lineup picks"},
    {153, 153, F::Text, kCount, 1, 0, 1, "visiting pitcher's row"},
    {154, 154, F::Text, kCount, 1, 0, 1, "home pitcher's row"},
    {155, 155, F::Text, kAny, 1, 0, 1, "home pitcher"},
    {156, 156, F::Text, kAny, 1, 0, 1, "visiting pitcher"},
    {157, 158, F::Text, kAny, 1, 0, 1, "team names"},
    {159, 159, F::Count, kCount, 1, 0, 1, "visitors' staff count"},
    {160, 160, F::Text, kAny, kCounted, 159, 1, "visitors' pitching staff"},
    {161, 161, F::Count, kCount, 1, 0, 1, "home staff count"},
    {162, 162, F::Text, kAny, kCounted, 161, 1, "home pitching staff"},
    {163, 165, F::Integer, kAny, 1, 0, 1, "play figures"},
    {166, 166, F::Text, kAny, 1, 0, 1, "ballpark photo"},
    {167, 167, F::Text, kAny, 1, 0, 1, "visitors' statistics name"},
    {168, 168, F::RowCount, Whole(1, kMost), 1, 0, 1, "visitors' statistics rows"},
    {169, 169, F::Text, kAny, kCounted, 168, kStatsGridColumns, "visitors' statistics"},
    {170, 170, F::Text, kAny, 1, 0, 1, "home statistics name"},
    {171, 171, F::RowCount, Whole(1, kMost), 1, 0, 1, "home statistics rows"},
    {172, 172, F::Text, kAny, kCounted, 171, kStatsGridColumns, "home statistics"},
    {173, 173, F::Text, kAny, 72, 0, 1, "line score"},
    {174, 174, F::Count, kAny, 1, 0, 1, "play-by-play line count"},
    {175, 175, F::Text, Number(0, kMost), 1, 0, 1, "visiting pitcher's fatigue"},
    {176, 176, F::Text, kCount, 1, 0, 1, "visiting pitcher's innings count"},
    {177, 177, F::Text, Number(0, kMost), 1, 0, 1, "home pitcher's fatigue"},
    {178, 178, F::Text, kCount, 1, 0, 1, "home pitcher's innings count"},
    {179, 179, F::Text, Number(0, kMost), 1, 0, 1, "fatigue shown"},
    {180, 180, F::Boolean, kTrue, 1, 0, 1, "HnR button"},
    {181, 181, F::Text, Choice(std::string_view(kCallChoices.text.data(), kCallChoices.size)), 1, 0, 1,
     "play call"},
    {182, 182, F::Text, Whole(0, 0), 1, 0, 1, "runner change"},
    {183, 186, F::Boolean, Choice("False"), 1, 0, 1, "batting order buttons"},
    {187, 190, F::Double, Number(-kFarthestPlace, kFarthestPlace), 1, 0, 1, "ball places"},
    {191, 196, F::Text, kAny, 1, 0, 1, "logos"},
    {197, 210, F::Colour, kAny, 1, 0, 1, "team colours"},
    {211, 212, F::Double, kAny, 1, 0, 1, "scoreboard place"},
    {213, 218, F::Text, kAny, 1, 0, 1, "logos"},
    {219, 222, F::Text, kColourRange, 1, 0, 1, "team colours"},
    {223, 225, F::Integer, kAny, 1, 0, 1, "options"},
    {226, 229, F::Text, kAny, 1, 0, 1, "pitchers replaced last"},
    {230, 231, F::Integer, kAny, 1, 0, 1, "options"},
    {232, 233, F::Single, kAny, 1, 0, 1, "batter's place"},
    {234, 234, F::Text, kAny, kCounted, kTickerCountField, 1, "play-by-play"},
};

// The rows agree with how Load Game holds each field (kFieldHolds): a field the holds call free is
// read over its form's whole range, every value of which plays, and a field held to its range
// alone has one. A range narrower than the form is a hold, and never narrower than what the game
// writes there between two plays.
constexpr bool RangesAreTheHolds() {
    for (const FieldRow& row : kRows) {
        const bool whole = row.range.kind == ValueRange::Kind::Any;
        for (int field = row.first; field <= row.last; ++field) {
            const FieldHold& hold = HoldOf(field);
            // A free field must be read with the Any range, so no value of its form is refused.
            if (hold.hold == Hold::Free && !whole) return false;
            // A field whose hold is its range check must have a range other than Any, or that
            // check would refuse nothing.
            if (hold.check == savegame::Check::Range && whole) return false;
        }
    }
    return true;
}
static_assert(RangesAreTheHolds(), "a free field is read over its form's whole range");

using SpecTable = std::array<FieldSpec, kFieldCount + 1>;

// Slot 0 of the table stays default-valued, so each field's spec sits at its own number.
SpecTable BuildSpecs() {
    SpecTable specs{};
    int next = 1;
    for (const FieldRow& row : kRows) {
        // For example, after row {2, 2}, next is 3, so row {3, 11} passes and the row after it
        // must start at 12.
        if (row.first != next || row.last < row.first)
            throw std::logic_error("saved game fields out of order");
        for (int n = row.first; n <= row.last; ++n)
            specs[static_cast<std::size_t>(n)] =
                FieldSpec{n, row.form, row.range, row.lines, row.countField, row.linesPerCount, row.holds};
        next = row.last + 1;
    }
    // The last row must end exactly at kFieldCount.
    if (next != kFieldCount + 1) throw std::logic_error("saved game fields missing");
    return specs;
}

const SpecTable& Specs() {
    // A function-local static, built on the first call; a table error therefore surfaces as a
    // logic_error from the first FieldSpecOf call.
    static const SpecTable specs = BuildSpecs();
    return specs;
}

[[noreturn]] void FieldError(int number, int field, const std::string& detail = "") {
    // Reads as "<description> in field N (<holds>) of the saved game", followed by ": detail" when
    // a detail is given.
    std::string description = basic::ErrorDescription(number) + " in field " + std::to_string(field) + " (" +
                              std::string(FieldSpecOf(field).holds) + ") of the saved game";
    if (!detail.empty()) description += ": " + detail;
    basic::Raise(number, description);
}

}  // namespace

// A number written where the decimal separator is a comma reads as one written with a point.
std::string WithPoint(const std::string& text) {
    // "0,25" becomes "0.25", while "1,234.5" (it has a point) and "1,2,3" (two commas) come back
    // unchanged.
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos || text.find('.') != std::string::npos ||
        text.find(',', comma + 1) != std::string::npos)
        return text;
    std::string pointed = text;
    pointed[comma] = '.';
    return pointed;
}

std::string AsRead(const ValueRange& range, const std::string& text) {
    // A blank text is returned as it stands, whatever the range.
    if (basic::Trim(text).empty()) return text;
    switch (range.kind) {
        case ValueRange::Kind::Whole:
            // A whole-number text becomes CStr of its converted number, so "3,0" and "3.0" both
            // come back as the same text.
            return basic::CStr(DoubleValue(text));
        case ValueRange::Kind::Number:
            return WithPoint(text);
        default:
            return text;
    }
}

namespace {

bool IsLineBreak(const std::string& character) { return character == "\r" || character == "\n"; }

// A value as short as a number can be quoted in a message; a longer one is cut.
std::string Quoted(const std::string& value) {
    constexpr std::size_t kShown = 40;
    // A value longer than 40 characters is cut to its first 40, with "..." added.
    return "\"" + (value.size() > kShown ? value.substr(0, kShown) + "..." : value) + "\"";
}

void CheckValue(const FieldSpec& spec, const std::string& line) {
    // Stays 1 for every form except RowCount, so the header-row check below only bites there.
    int rows = 1;
    try {
        switch (spec.form) {
            case ValueForm::Text:
                break;
            case ValueForm::Integer:
                IntegerValue(line);
                break;
            case ValueForm::Colour:
                ColourValue(line);
                break;
            case ValueForm::Boolean:
                BooleanValue(line);
                break;
            case ValueForm::Single:
                SingleValue(line);
                break;
            case ValueForm::Double:
                DoubleValue(line);
                break;
            case ValueForm::Count:
                // RunLength turns a negative count into 0, so a count of this form is only refused
                // when it is no number at all.
                RunLength(line);
                break;
            case ValueForm::RowCount:
                // "0" or a negative count gives 0 rows here, which the header-row check below
                // refuses.
                rows = RunLength(line);
                break;
        }
    } catch (const basic::Error& e) {
        // Raised again under the conversion's own error number, now naming the field and quoting
        // the line.
        FieldError(e.Number(), spec.number, Quoted(line));
    }
    if (rows < 1) FieldError(basic::kErrInvalidProperty, spec.number, "a grid keeps its header row");
    // The range is tested on the line as read, not on its AsRead text.
    if (!InRange(spec.range, line))
        RaiseFieldError(basic::kErrInvalidProperty, spec.number, line, RangeText(spec.range));
}

// The number a text holds in its whole, as the reader converts it; none for any other text.
std::optional<double> NumberIn(const std::string& text) {
    try {
        // InRange relies on this so that text that is not a number, such as "abc", fails a Whole
        // or Number range instead of raising.
        return DoubleValue(text);
    } catch (const basic::Error&) {
        return std::nullopt;
    }
}

std::string NumberText(double value) { return basic::CStr(value); }

// The file's lines: each ends in CR LF (or LF); a last line without one is there as well, and the
// reader refuses it: the writer ends every line, so the file was cut inside it.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // A CR is stripped only where an LF follows it; an unended last line keeps a trailing CR.
        if (end < text.size() && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        // "a\r\nb\r\n" gives "a" and "b" with no empty third line, and empty text gives no lines
        // at all.
        lines.push_back(line);
        start = next;
    }
    return lines;
}

// The texts a choice takes; a choice of nothing takes the empty text alone.
std::vector<std::string> ChoicesOf(const ValueRange& range) {
    // Choice("") gives {""} and so takes only the empty text; "T|B" gives {"T", "B"}.
    if (range.choices.empty()) return {""};
    return basic::Split(std::string(range.choices), "|");
}

int LinesOf(const FieldSpec& spec, const SavedGameRecord& record) {
    if (spec.lines > 0) return spec.lines;
    // The count field's first line is read from the record. With 168 = "3", field 169 takes 3 ×
    // kStatsGridColumns lines.
    return RunLength(record.Value(spec.countField)) * spec.linesPerCount;
}

}  // namespace

const FieldSpec& FieldSpecOf(int number) {
    // Throws std::out_of_range, not basic::Error, so the callers' basic::Error handlers do not
    // catch it.
    if (number < 1 || number > kFieldCount)
        throw std::out_of_range("no saved game field " + std::to_string(number));
    return Specs()[static_cast<std::size_t>(number)];
}

bool InRange(const ValueRange& range, const std::string& text) {
    // The tests run in this order: Any, exact choice, blank-with-orEmpty, colour, and only then a
    // number.
    if (range.kind == ValueRange::Kind::Any) return true;
    if (range.kind == ValueRange::Kind::Choice) {
        for (const std::string& choice : ChoicesOf(range)) {
            if (text == choice) return true;
        }
        return false;
    }
    if (range.orEmpty && basic::Trim(text).empty()) return true;
    // A colour is held to the rule the team load and the colour boxes hold a colour text to; it
    // may be hexadecimal ("&H80000005&"), as the team store's design colour is.
    if (range.kind == ValueRange::Kind::Colour) return ColourFromText(text).has_value();
    const std::optional<double> number = NumberIn(text);
    if (!number) return false;
    const double value = *number;
    switch (range.kind) {
        case ValueRange::Kind::Whole:
            // "2" passes Whole(0, 2), but "2.5" fails because it is not integral.
            return value == std::floor(value) && value >= range.low && value <= range.high;
        case ValueRange::Kind::Number:
            return value >= range.low && value <= range.high;
        default:
            return true;
    }
}

std::string RangeText(const ValueRange& range) {
    const std::string empty = range.orEmpty ? " (or nothing)" : "";
    switch (range.kind) {
        case ValueRange::Kind::Whole:
            // A single-value range reads as just that value: Whole(0, 0) gives "0".
            if (range.low == range.high) return NumberText(range.low) + empty;
            return "a whole number from " + NumberText(range.low) + " to " + NumberText(range.high) + empty;
        case ValueRange::Kind::Number:
            if (range.low == range.high) return NumberText(range.low) + empty;
            return "a number from " + NumberText(range.low) + " to " + NumberText(range.high) + empty;
        case ValueRange::Kind::Colour:
            return "a colour";
        case ValueRange::Kind::Choice: {
            std::string choices;
            const std::vector<std::string> all = ChoicesOf(range);
            for (std::size_t i = 0; i < all.size(); ++i) {
                // No separator before the first choice, " or " before the last, and ", " between
                // the others, so three choices read "a, b or c".
                choices += i == 0 ? "" : (i + 1 == all.size() ? " or " : ", ");
                choices += all[i].empty() ? "nothing" : all[i];
            }
            return choices;
        }
        default:
            return "";
    }
}

void RaiseFieldError(int number, int field, const std::string& value, const std::string& why) {
    // A field 60 of "3" adds the detail "\"3\" where the game has a whole number from 0 to 2".
    FieldError(number, field, Quoted(value) + (why.empty() ? "" : " where the game has " + why));
}

// One slot more than kFieldCount, so field numbers index the vector directly; slot 0 is never
// used.
SavedGameRecord::SavedGameRecord() : m_fields(kFieldCount + 1) {}

const std::vector<std::string>& SavedGameRecord::Lines(int field) const {
    // FieldSpecOf refuses a field number outside the table before .at is reached.
    return m_fields.at(static_cast<std::size_t>(FieldSpecOf(field).number));
}

const std::string& SavedGameRecord::Value(int field) const {
    // A static empty string, so the returned reference stays valid for a field that holds no lines
    // yet.
    static const std::string kNone;
    const std::vector<std::string>& lines = Lines(field);
    return lines.empty() ? kNone : lines.front();
}

void SavedGameRecord::Add(int field, std::string line) {
    // Appends with no count check; SavedGameLines tests each field's line count when the record is
    // written.
    m_fields.at(static_cast<std::size_t>(FieldSpecOf(field).number)).push_back(std::move(line));
}

int RunLength(const std::string& countText) {
    // Read as a double first, so "3,0" counts 3; a value of zero or below gives a run of 0.
    const std::int32_t count = basic::CLng(basic::CDbl(WithPoint(countText)));
    return count > 0 ? count : 0;
}

// Goes through CDbl as well, so comma and point decimals read alike before CInt narrows to 16
// bits.
std::int16_t IntegerValue(const std::string& text) { return basic::CInt(basic::CDbl(WithPoint(text))); }
std::int32_t ColourValue(const std::string& text) { return basic::CLng(basic::CDbl(WithPoint(text))); }
// Only the comma is swapped, and the text goes to CBool without first being read as a number.
bool BooleanValue(const std::string& text) { return basic::CBool(WithPoint(text)); }
float SingleValue(const std::string& text) { return basic::CSng(WithPoint(text)); }
double DoubleValue(const std::string& text) { return basic::CDbl(WithPoint(text)); }

std::string SingleText(float value) { return basic::CStr(value); }
std::string DoubleText(double value) { return basic::CStr(value); }
std::string BooleanText(bool value) { return basic::CStr(value); }

std::string OneLine(const std::string& value) {
    std::string line = value;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    std::string out;
    out.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // The CR of a pair is skipped so that its LF alone becomes the space: "a\r\nb" gives "a
        // b".
        if (c == '\r' && i + 1 < line.size() && line[i + 1] == '\n') continue;  // CR LF: one blank
        out += (c == '\r' || c == '\n') ? ' ' : c;
    }
    return out;
}

std::optional<std::string> UnholdableCharacter(std::string_view value, Held held) {
    // A line break ends the value's line, and an entry's "=" ends its part.
    std::string stops = "\r\n";
    if (held == Held::EntryPart) stops += lineups::kEntrySeparator;
    const std::size_t stop = value.find_first_of(stops);
    // Only the text before the first stop is searched for an unmappable character; otherwise the
    // stop itself is reported, so "Smith=RF" held as an entry part yields "=".
    if (auto unmappable = platform::TextFile::FirstUnmappable(value.substr(0, stop))) return unmappable;
    if (stop != std::string_view::npos) return std::string(1, value[stop]);
    return std::nullopt;
}

std::string UnholdableText(const std::string& character) {
    // Both CR and LF are described here as "a line break".
    if (IsLineBreak(character)) return "a line break";
    if (character == std::string(1, lineups::kEntrySeparator)) {
        return "\"" + character +
               "\" in a player's name or position, where the game's lineups set his name apart from his "
               "position";
    }
    return "the character \"" + character + "\"";
}

std::string CollapsedTicker(std::string ticker) {
    static constexpr std::string_view kDouble = "\r\n\r\n";
    for (std::size_t at = ticker.find(kDouble); at != std::string::npos; at = ticker.find(kDouble, at))
        ticker.erase(at, 2);
    return ticker;
}

// Splits on CR LF and turns a stray CR or LF inside a line into a space. There is always at least
// one line, and "a\r\nb\r\n" gives "a", "b" and "".
std::vector<std::string> TickerLines(const std::string& collapsedTicker) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = collapsedTicker.find("\r\n", start);
        std::string line =
            collapsedTicker.substr(start, end == std::string::npos ? std::string::npos : end - start);
        for (char& c : line) {
            if (c == '\r' || c == '\n') c = ' ';
        }
        lines.push_back(std::move(line));
        if (end == std::string::npos) break;
        start = end + 2;
    }
    return lines;
}

SavedGameRecord ParseSavedGame(std::string_view text) {
    const std::vector<std::string_view> lines = SplitLines(text);
    // Empty text counts as ended, so the fields' own count check is what reports that it is too
    // short.
    const bool lastLineEnded = text.empty() || text.back() == '\n';
    SavedGameRecord record;
    std::size_t at = 0;
    for (int n = 1; n <= kFieldCount; ++n) {
        const FieldSpec& spec = FieldSpecOf(n);
        // Fields go in order, so a count field has already been added by the time its run is sized
        // here.
        const std::size_t count = static_cast<std::size_t>(LinesOf(spec, record));
        // A count larger than the lines left is a damaged file, however large the count.
        if (count > lines.size() - at) {
            FieldError(basic::kErrInputPastEnd, n,
                       "the file ends after " + std::to_string(lines.size()) + " lines");
        }
        for (std::size_t i = 0; i < count; ++i) {
            // Checked only when the final line is about to be taken and the text lacks a closing
            // LF.
            if (at + 1 == lines.size() && !lastLineEnded)
                FieldError(basic::kErrInputPastEnd, n, "the file ends inside its last line");
            std::string line(lines[at++]);
            // Checked before it is added, so the first bad line stops the parse.
            CheckValue(spec, line);
            record.Add(n, std::move(line));
        }
    }
    if (at < lines.size()) {
        // Even one extra empty line, as a file ending in "\n\n" has, is refused here.
        basic::Raise(basic::kErrInvalidCall, "The saved game has " + std::to_string(lines.size() - at) +
                                                 " lines after its last field (" +
                                                 std::to_string(kFieldCount) + ", the play-by-play)");
    }
    return record;
}

std::vector<std::string> SavedGameLines(const SavedGameRecord& record) {
    std::vector<std::string> lines;
    for (int n = 1; n <= kFieldCount; ++n) {
        const FieldSpec& spec = FieldSpecOf(n);
        const std::vector<std::string>& values = record.Lines(n);
        int expected = 0;
        try {
            // A count that fails to convert is reported against the count field, not the field
            // being counted.
            expected = LinesOf(spec, record);
        } catch (const basic::Error& e) {
            FieldError(e.Number(), spec.countField);
        }
        // The number of lines must match the count exactly, in both directions.
        if (static_cast<int>(values.size()) != expected) {
            FieldError(
                basic::kErrInvalidCall, n,
                std::to_string(values.size()) + " lines where " + std::to_string(expected) + " belong");
        }
        for (const std::string& value : values) {
            if (const auto character = UnholdableCharacter(value)) {
                // A line break gets the short field error, while any other character gets a
                // message naming it and quoting the value.
                if (IsLineBreak(*character))
                    FieldError(basic::kErrInvalidCall, n, "a value holds a line break");
                basic::Raise(basic::kErrInvalidCall, "A saved game cannot hold " +
                                                         UnholdableText(*character) + " of " + Quoted(value) +
                                                         " (field " + std::to_string(n) + ", " +
                                                         std::string(spec.holds) + ")");
            }
            lines.push_back(value);
        }
    }
    return lines;
}

SavedGameRecord ReadSavedGame(const std::filesystem::path& file) {
    // The whole text is read before parsing, so a failed parse leaves only the exception behind.
    return ParseSavedGame(platform::TextFile::ReadText(file));
}

void WriteSavedGame(const std::filesystem::path& file, const SavedGameRecord& record) {
    // Every line is built and checked before ReplaceLines is called, so a record that fails raises
    // before the file is touched.
    platform::TextFile::ReplaceLines(file, SavedGameLines(record));
}

}  // namespace savegame

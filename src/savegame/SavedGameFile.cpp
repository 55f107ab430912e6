#include "savegame/SavedGameFile.h"

#include <array>
#include <stdexcept>

#include "platform/TextFile.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Error.h"

namespace savegame {

namespace {

// The fields in file order, a row per field or per group of fields of one form. A counted run
// names its count field, which always comes earlier in the file.
struct FieldRow {
    int first;
    int last;
    ValueForm form;
    int lines;
    int countField;
    int linesPerCount;
    std::string_view holds;
};

using F = ValueForm;
constexpr int kCounted = 0;

constexpr FieldRow kRows[] = {
    {1, 1, F::Text, 1, 0, 1, "visitor team name"},
    {2, 2, F::Text, 1, 0, 1, "home team name"},
    {3, 11, F::Text, 1, 0, 1, "fielder names"},
    {12, 12, F::Text, 1, 0, 1, "batter name"},
    {13, 15, F::Text, 1, 0, 1, "runner names"},
    {16, 17, F::Text, 1, 0, 1, "batter label place"},
    {18, 18, F::Text, 1, 0, 1, "half inning"},
    {19, 19, F::Integer, 1, 0, 1, "GroundErrorPending"},
    {20, 21, F::Text, 1, 0, 1, "screen size and tb_Tavlo"},
    {22, 22, F::Text, 1, 0, 1, "game state code"},
    {23, 35, F::Text, 1, 0, 1, "plate appearance state"},
    {36, 37, F::Colour, 1, 0, 1, "card colours"},
    {38, 38, F::Boolean, 1, 0, 1, "launch button enabled"},
    {39, 39, F::Text, 4, 0, 1, "runner queue"},
    {40, 43, F::Colour, 1, 0, 1, "base colours"},
    {44, 44, F::Text, 9, 0, 1, "fielding percentages"},
    {45, 45, F::Text, 20, 0, 1, "batter data card"},
    {46, 46, F::Text, 20, 0, 1, "pitcher data card"},
    {47, 47, F::Double, 1, 0, 1, "InningsElapsed"},
    {48, 49, F::Count, 1, 0, 1, "innings pitched counts"},
    {50, 51, F::Text, 1, 0, 1, "scoreboard names"},
    {52, 60, F::Text, 1, 0, 1, "scoreboard"},
    {61, 63, F::Boolean, 1, 0, 1, "control panel enabled states"},
    {64, 64, F::Text, 1, 0, 1, "team at bat caption"},
    {65, 66, F::Boolean, 1, 0, 1, "walk button and batting order enabled"},
    {67, 67, F::Text, 1, 0, 1, "home innings pitched"},
    {68, 69, F::Count, 1, 0, 1, "innings pitched counts"},
    {70, 74, F::Text, 1, 0, 1, "innings pitched and selections"},
    {75, 79, F::Single, 1, 0, 1, "batter card shares"},
    {80, 91, F::Integer, 1, 0, 1, "batter card numbers"},
    {92, 94, F::Double, 1, 0, 1, "batter card rates"},
    {95, 99, F::Integer, 1, 0, 1, "batter card numbers"},
    {100, 104, F::Double, 1, 0, 1, "pitcher card rates"},
    {105, 115, F::Integer, 1, 0, 1, "pitcher card numbers"},
    {116, 118, F::Double, 1, 0, 1, "pitcher card rates"},
    {119, 127, F::Integer, 1, 0, 1, "pitcher card numbers and play variables"},
    {128, 128, F::Text, 1, 0, 1, "lbl_GoFo"},
    {129, 130, F::Integer, 1, 0, 1, "OutKind and TeamsLoadedCount"},
    {131, 137, F::Text, 1, 0, 1, "play texts"},
    {138, 138, F::Text, kCounted, 48, 1, "home innings pitched list"},
    {139, 139, F::Text, kCounted, 68, 1, "home innings pitched list (all)"},
    {140, 140, F::Text, kCounted, 49, 1, "visitor innings pitched list"},
    {141, 141, F::Text, kCounted, 69, 1, "visitor innings pitched list (all)"},
    {142, 142, F::Text, 9, 0, 1, "batting order"},
    {143, 143, F::Count, 1, 0, 1, "pitcher-owned runner count"},
    {144, 144, F::Text, kCounted, 143, 1, "pitcher-owned runners"},
    {145, 145, F::Text, 9, 0, 1, "visitor lineup"},
    {146, 146, F::Text, 9, 0, 1, "home lineup"},
    {147, 147, F::Count, 1, 0, 1, "visitor bench count"},
    {148, 148, F::Text, kCounted, 147, 1, "visitor bench"},
    {149, 149, F::Count, 1, 0, 1, "home bench count"},
    {150, 150, F::Text, kCounted, 149, 1, "home bench"},
    {151, 158, F::Text, 1, 0, 1, "lineup selections, pitchers and team names"},
    {159, 159, F::Count, 1, 0, 1, "visitor staff count"},
    {160, 160, F::Text, kCounted, 159, 1, "visitor pitching staff"},
    {161, 161, F::Count, 1, 0, 1, "home staff count"},
    {162, 162, F::Text, kCounted, 161, 1, "home pitching staff"},
    {163, 165, F::Integer, 1, 0, 1, "play variables"},
    {166, 166, F::Text, 1, 0, 1, "ballpark photo"},
    {167, 167, F::Text, 1, 0, 1, "visitor statistics caption"},
    {168, 168, F::RowCount, 1, 0, 1, "visitor statistics row count"},
    {169, 169, F::Text, kCounted, 168, kStatsGridColumns, "visitor statistics"},
    {170, 170, F::Text, 1, 0, 1, "home statistics caption"},
    {171, 171, F::RowCount, 1, 0, 1, "home statistics row count"},
    {172, 172, F::Text, kCounted, 171, kStatsGridColumns, "home statistics"},
    {173, 173, F::Text, 72, 0, 1, "line score"},
    {174, 174, F::Count, 1, 0, 1, "play-by-play line count"},
    {175, 179, F::Text, 1, 0, 1, "pitcher fatigue"},
    {180, 180, F::Boolean, 1, 0, 1, "hit-and-run button enabled"},
    {181, 182, F::Text, 1, 0, 1, "play call and runner change"},
    {183, 186, F::Boolean, 1, 0, 1, "batting order buttons shown"},
    {187, 190, F::Double, 1, 0, 1, "ball places"},
    {191, 196, F::Text, 1, 0, 1, "logos"},
    {197, 210, F::Colour, 1, 0, 1, "team colours"},
    {211, 212, F::Double, 1, 0, 1, "scoreboard place"},
    {213, 218, F::Text, 1, 0, 1, "logos"},
    {219, 222, F::Text, 1, 0, 1, "team colour texts"},
    {223, 225, F::Integer, 1, 0, 1, "options"},
    {226, 229, F::Text, 1, 0, 1, "previous pitchers"},
    {230, 231, F::Integer, 1, 0, 1, "options"},
    {232, 233, F::Single, 1, 0, 1, "batter label place"},
    {234, 234, F::Text, kCounted, kTickerCountField, 1, "play-by-play"},
};

using SpecTable = std::array<FieldSpec, kFieldCount + 1>;

SpecTable BuildSpecs() {
    SpecTable specs{};
    int next = 1;
    for (const FieldRow& row : kRows) {
        if (row.first != next || row.last < row.first)
            throw std::logic_error("saved game fields out of order");
        for (int n = row.first; n <= row.last; ++n)
            specs[static_cast<std::size_t>(n)] =
                FieldSpec{n, row.form, row.lines, row.countField, row.linesPerCount, row.holds};
        next = row.last + 1;
    }
    if (next != kFieldCount + 1) throw std::logic_error("saved game fields missing");
    return specs;
}

const SpecTable& Specs() {
    static const SpecTable specs = BuildSpecs();
    return specs;
}

[[noreturn]] void FieldError(int number, int field, const std::string& detail = "") {
    std::string description = basic::ErrorDescription(number) + " in field " + std::to_string(field) + " (" +
                              std::string(FieldSpecOf(field).holds) + ") of the saved game";
    if (!detail.empty()) description += ": " + detail;
    basic::Raise(number, description);
}

// A number written where the decimal separator is a comma reads as one written with a point.
std::string WithPoint(const std::string& text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos || text.find('.') != std::string::npos ||
        text.find(',', comma + 1) != std::string::npos)
        return text;
    std::string pointed = text;
    pointed[comma] = '.';
    return pointed;
}

// A value as short as a number can be quoted in a message; a longer one is cut.
std::string Quoted(const std::string& value) {
    constexpr std::size_t kShown = 40;
    return "\"" + (value.size() > kShown ? value.substr(0, kShown) + "..." : value) + "\"";
}

void Check(const FieldSpec& spec, const std::string& line) {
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
                RunLength(line);
                break;
            case ValueForm::RowCount:
                rows = RunLength(line);
                break;
        }
    } catch (const basic::Error& e) {
        FieldError(e.Number(), spec.number, Quoted(line));
    }
    if (rows < 1) FieldError(basic::kErrInvalidProperty, spec.number, "a grid keeps its header row");
}

// The file's lines: each ends in CR LF (or LF); a last line without one counts as well.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (end < text.size() && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = next;
    }
    return lines;
}

int LinesOf(const FieldSpec& spec, const SavedGameRecord& record) {
    if (spec.lines > 0) return spec.lines;
    return RunLength(record.Value(spec.countField)) * spec.linesPerCount;
}

}  // namespace

const FieldSpec& FieldSpecOf(int number) {
    if (number < 1 || number > kFieldCount)
        throw std::out_of_range("no saved game field " + std::to_string(number));
    return Specs()[static_cast<std::size_t>(number)];
}

SavedGameRecord::SavedGameRecord() : m_fields(kFieldCount + 1) {}

const std::vector<std::string>& SavedGameRecord::Lines(int field) const {
    return m_fields.at(static_cast<std::size_t>(FieldSpecOf(field).number));
}

const std::string& SavedGameRecord::Value(int field) const {
    static const std::string kNone;
    const std::vector<std::string>& lines = Lines(field);
    return lines.empty() ? kNone : lines.front();
}

void SavedGameRecord::Add(int field, std::string line) {
    m_fields.at(static_cast<std::size_t>(FieldSpecOf(field).number)).push_back(std::move(line));
}

int RunLength(const std::string& countText) {
    const std::int32_t count = basic::CLng(basic::CDbl(WithPoint(countText)));
    return count > 0 ? count : 0;
}

std::int16_t IntegerValue(const std::string& text) { return basic::CInt(basic::CDbl(WithPoint(text))); }
std::int32_t ColourValue(const std::string& text) { return basic::CLng(basic::CDbl(WithPoint(text))); }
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
        if (c == '\r' && i + 1 < line.size() && line[i + 1] == '\n') continue;  // CR LF: one blank
        out += (c == '\r' || c == '\n') ? ' ' : c;
    }
    return out;
}

std::string CollapsedTicker(std::string ticker) {
    static constexpr std::string_view kDouble = "\r\n\r\n";
    for (std::size_t at = ticker.find(kDouble); at != std::string::npos; at = ticker.find(kDouble, at))
        ticker.erase(at, 2);
    return ticker;
}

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
    SavedGameRecord record;
    std::size_t at = 0;
    for (int n = 1; n <= kFieldCount; ++n) {
        const FieldSpec& spec = FieldSpecOf(n);
        const std::size_t count = static_cast<std::size_t>(LinesOf(spec, record));
        // A count larger than the lines left is a damaged file, however large the count.
        if (count > lines.size() - at) {
            FieldError(basic::kErrInputPastEnd, n,
                       "the file ends after " + std::to_string(lines.size()) + " lines");
        }
        for (std::size_t i = 0; i < count; ++i) {
            std::string line(lines[at++]);
            if (n <= kLastCheckedField) Check(spec, line);
            record.Add(n, std::move(line));
        }
    }
    if (at < lines.size()) {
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
            expected = LinesOf(spec, record);
        } catch (const basic::Error& e) {
            FieldError(e.Number(), spec.countField);
        }
        if (static_cast<int>(values.size()) != expected) {
            FieldError(
                basic::kErrInvalidCall, n,
                std::to_string(values.size()) + " lines where " + std::to_string(expected) + " belong");
        }
        for (const std::string& value : values) {
            if (value.find_first_of("\r\n") != std::string::npos)
                FieldError(basic::kErrInvalidCall, n, "a value holds a line break");
            if (const auto unmappable = platform::TextFile::FirstUnmappable(value)) {
                // Written as "?" it would load as another name than the one saved.
                basic::Raise(basic::kErrInvalidCall, "A saved game cannot hold the character \"" +
                                                         *unmappable + "\" of " + Quoted(value) + " (field " +
                                                         std::to_string(n) + ", " + std::string(spec.holds) +
                                                         ")");
            }
            lines.push_back(value);
        }
    }
    return lines;
}

SavedGameRecord ReadSavedGame(const std::filesystem::path& file) {
    return ParseSavedGame(platform::TextFile::ReadText(file));
}

void WriteSavedGame(const std::filesystem::path& file, const SavedGameRecord& record) {
    platform::TextFile::ReplaceLines(file, SavedGameLines(record));
}

}  // namespace savegame

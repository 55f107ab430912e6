// The saved game file's format: the forms of its values, its runs, the play-by-play, and what the
// reader makes of a damaged file.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/basic/Conversions.h"
#include "platform/basic/Error.h"
#include "platform/basic/Strings.h"
#include "savegame/SavedGameFile.h"
#include "savegame/Tables.h"
#include "support/TempFolder.h"

namespace {

using savegame::FieldSpecOf;
using savegame::SavedGameRecord;
using savegame::ValueForm;

// A value of the field's form and within its range.
std::string ValidValue(const savegame::FieldSpec& spec) {
    using Kind = savegame::ValueRange::Kind;
    // Only the Any kind falls through to the form-based defaults below; every other kind takes its
    // value from the range itself. A Whole or Number range gives its low bound as text, and a
    // Choice range gives its first "|"-separated choice, or "" when it lists none.
    switch (spec.range.kind) {
        case Kind::Whole:
        case Kind::Number:
            return basic::CStr(spec.range.low);
        case Kind::Choice:
            return spec.range.choices.empty() ? ""
                                              : basic::Split(std::string(spec.range.choices), "|").front();
        // Colour ranges and the Colour form both take this one fixed colour value, so a colour
        // field gets the same text whichever way it is reached.
        case Kind::Colour:
            return "-2147483643";
        case Kind::Any:
            break;
    }
    // Any-range fields get a value by form. Text values carry the field number, so no two text
    // fields match and a field read into the wrong place fails the comparison; field 1 gives "t1".
    switch (spec.form) {
        case ValueForm::Text:
            return "t" + std::to_string(spec.number);
        case ValueForm::Integer:
            return "-7";
        case ValueForm::Colour:
            return "-2147483643";
        case ValueForm::Boolean:
            return "True";
        case ValueForm::Single:
        case ValueForm::Double:
            return "0.25";
        // Count and RowCount default to "2", the two items per run that ValidRecord aims for.
        // ValidRecord still checks the count's range before it forces "2".
        case ValueForm::Count:
        case ValueForm::RowCount:
            return "2";
    }
    // Reached when the form matches none of the cases above; that field then gets an empty value.
    return "";
}

// A record every field of which holds a value of its form and range: two items in every counted run
// its count allows two (one where it allows no more), a team stats grid of its header row and one more.
SavedGameRecord ValidRecord() {
    // Fields are filled in number order. Each counted run's count field has a lower number
    // (EveryFieldHasItsSpecInFileOrder checks this), so the count is already in `record` when
    // record.Value(spec.countField) reads it.
    SavedGameRecord record;
    for (int n = 1; n <= savegame::kFieldCount; ++n) {
        const savegame::FieldSpec& spec = FieldSpecOf(n);
        std::string value = ValidValue(spec);
        // A count whose range admits 2 becomes "2" even when ValidValue gave its range's low
        // bound. A count whose range excludes 2 keeps ValidValue's value, so its run is shorter.
        if ((spec.form == ValueForm::Count || spec.form == ValueForm::RowCount) &&
            savegame::InRange(spec.range, "2"))
            value = "2";
        // Fixed-length fields use spec.lines, and counted runs use count × linesPerCount. A count
        // of 2 with 18 lines per count gives 36 lines.
        const int lines = spec.lines > 0
                              ? spec.lines
                              : savegame::RunLength(record.Value(spec.countField)) * spec.linesPerCount;
        // Multi-line free fields get ".0", ".1", … suffixes so every line differs, and a shifted
        // or swapped line fails the round trip. Ranged fields repeat the same value on every line
        // so each line stays in range.
        const bool numbered = lines > 1 && spec.range.kind == savegame::ValueRange::Kind::Any;
        for (int i = 0; i < lines; ++i) record.Add(n, numbered ? value + "." + std::to_string(i) : value);
    }
    return record;
}

// `record` with the first line of field `field` replaced.
SavedGameRecord With(const SavedGameRecord& record, int field, const std::string& value) {
    SavedGameRecord changed;
    for (int n = 1; n <= savegame::kFieldCount; ++n) {
        const std::vector<std::string>& lines = record.Lines(n);
        for (std::size_t i = 0; i < lines.size(); ++i)
            changed.Add(n, n == field && i == 0 ? value : lines[i]);
    }
    return changed;
}

// Puts CR LF after every line, the last included, which is the layout
// FilesAreWindows1252WithCrLfAndReplacedWhole expects in a written file.
std::string TextOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The field the reader names in its error, 0 when none.
struct Refusal {
    // Stays 0 when the text parses, which the cases below use to mean "accepted".
    int number = 0;
    std::string description;
};
// Only basic::Error is caught. Any other exception escapes and fails the calling test instead of
// turning into a Refusal.
Refusal RefusalOf(const std::string& text) {
    try {
        savegame::ParseSavedGame(text);
    } catch (const basic::Error& e) {
        return {e.Number(), e.Description()};
    }
    return {};
}

// The line of field `n` (its first line) in the lines of `record`.
std::size_t LineOf(const SavedGameRecord& record, int n) {
    // Sums the line counts of fields 1 to n-1, giving the 0-based index of field n's first line;
    // field 1 gives 0. This assumes the writer emits fields in number order with exactly Lines(f)
    // lines each.
    std::size_t line = 0;
    for (int f = 1; f < n; ++f) line += record.Lines(f).size();
    return line;
}

TEST(SavedGameFile, EveryFieldHasItsSpecInFileOrder) {
    EXPECT_EQ(FieldSpecOf(1).form, ValueForm::Text);
    EXPECT_EQ(FieldSpecOf(19).form, ValueForm::Integer);
    EXPECT_EQ(FieldSpecOf(39).lines, 4);
    EXPECT_EQ(FieldSpecOf(169).countField, 168);
    EXPECT_EQ(FieldSpecOf(169).linesPerCount, 18);
    EXPECT_EQ(FieldSpecOf(173).lines, 72);
    EXPECT_EQ(FieldSpecOf(234).countField, 174);
    // Each spec's number matches its position. Each run without a fixed length (lines == 0) names
    // an earlier Count or RowCount field, the order that ValidRecord and the reader rely on.
    for (int n = 1; n <= savegame::kFieldCount; ++n) {
        const savegame::FieldSpec& spec = FieldSpecOf(n);
        EXPECT_EQ(spec.number, n);
        if (spec.lines == 0) {
            EXPECT_LT(spec.countField, n) << "field " << n;
            const ValueForm count = FieldSpecOf(spec.countField).form;
            EXPECT_TRUE(count == ValueForm::Count || count == ValueForm::RowCount) << "field " << n;
        }
    }
    // Field numbers run from 1 to kFieldCount; 0 and 235 lie outside and throw.
    EXPECT_THROW(FieldSpecOf(0), std::out_of_range);
    EXPECT_THROW(FieldSpecOf(235), std::out_of_range);
}

TEST(SavedGameFile, ValuesConvertAsTheReaderReadsThem) {
    // A number written where the decimal separator is a comma reads the same; whole numbers round
    // half to even.
    EXPECT_EQ(savegame::IntegerValue("2.5"), 2);
    // "3,5" reads as 3.5, which rounds to the even 4, while "2.5" above rounds down to the even 2.
    EXPECT_EQ(savegame::IntegerValue("3,5"), 4);
    EXPECT_EQ(savegame::IntegerValue(" -12 "), -12);
    EXPECT_EQ(savegame::ColourValue("-2147483643"), -2147483643);
    EXPECT_FLOAT_EQ(savegame::SingleValue("0,8756"), 0.8756f);
    EXPECT_DOUBLE_EQ(savegame::DoubleValue("1E-05"), 1e-5);
    EXPECT_TRUE(savegame::BooleanValue("True"));
    EXPECT_FALSE(savegame::BooleanValue("false"));
    EXPECT_TRUE(savegame::BooleanValue("-1"));
    EXPECT_FALSE(savegame::BooleanValue("0"));
    // RunLength turns a negative count into 0 but keeps counts up to 2000000000; "3000000000"
    // below overflows.
    EXPECT_EQ(savegame::RunLength("-3"), 0);
    EXPECT_EQ(savegame::RunLength("2000000000"), 2000000000);

    struct Bad {
        std::function<void()> read;
        int number;
    };
    // Each reader must throw basic::Error with the listed number.
    const Bad bad[] = {
        {[] { savegame::IntegerValue("abc"); }, basic::kErrTypeMismatch},
        {[] { savegame::IntegerValue(""); }, basic::kErrTypeMismatch},
        {[] { savegame::IntegerValue("40000"); }, basic::kErrOverflow},
        {[] { savegame::ColourValue("1,2,3"); }, basic::kErrTypeMismatch},
        {[] { savegame::BooleanValue("yes"); }, basic::kErrTypeMismatch},
        {[] { savegame::SingleValue("1e300"); }, basic::kErrOverflow},
        {[] { savegame::DoubleValue("0.5x"); }, basic::kErrTypeMismatch},
        {[] { savegame::RunLength("3000000000"); }, basic::kErrOverflow},
    };
    // A read that returns instead of throwing is reported by its index in `bad`.
    for (std::size_t i = 0; i < std::size(bad); ++i) {
        try {
            bad[i].read();
            ADD_FAILURE() << "case " << i << " read";
        } catch (const basic::Error& e) {
            EXPECT_EQ(e.Number(), bad[i].number) << "case " << i;
        }
    }
}

TEST(SavedGameFile, NumbersAreWrittenWithAPointInEveryLocale) {
    EXPECT_EQ(savegame::SingleText(0.3333333f), "0.3333333");
    EXPECT_EQ(savegame::SingleText(12.5f), "12.5");
    // Small values take exponent form with a capital E and a two-digit exponent, the same text
    // DoubleValue("1E-05") reads above.
    EXPECT_EQ(savegame::SingleText(0.00001f), "1E-05");
    // Doubles are written to 15 significant digits.
    EXPECT_EQ(savegame::DoubleText(2.0 / 3), "0.666666666666667");
    EXPECT_EQ(savegame::BooleanText(true), "True");
}

TEST(SavedGameFile, ThePlayByPlayLosesItsBlankLinesAndCountsItsLines) {
    struct Case {
        std::string ticker;
        std::string collapsed;
        std::vector<std::string> lines;
    };
    // CollapsedTicker drops empty lines, and TickerLines splits on CR LF. In the fourth case, five
    // CR LFs before "a" collapse to one, leaving an empty first line and then "a".
    const Case cases[] = {
        {"", "", {""}},  // an empty play-by-play is one empty line
        {"a\r\n\r\nb", "a\r\nb", {"a", "b"}},
        {"a\r\nb\r\n", "a\r\nb\r\n", {"a", "b", ""}},  // the closing line break ends with an empty line
        {"\r\n\r\n\r\n\r\n\r\na", "\r\na", {"", "a"}},
        {"x\ny\r\n\r\n", "x\ny\r\n", {"x y", ""}},  // a stray line break inside a line is a blank
    };
    // TickerLines is fed the collapsed text, not the raw ticker, the order a save follows.
    for (const Case& c : cases) {
        const std::string collapsed = savegame::CollapsedTicker(c.ticker);
        EXPECT_EQ(collapsed, c.collapsed) << c.ticker;
        EXPECT_EQ(savegame::TickerLines(collapsed), c.lines) << c.ticker;
    }
    // OneLine drops a closing CR LF and turns an inner one into a space.
    EXPECT_EQ(savegame::OneLine("Runners hold\r\n"), "Runners hold");
    EXPECT_EQ(savegame::OneLine("two\r\nlines"), "two lines");
}

TEST(SavedGameFile, ARecordReadsBackAsItWasWritten) {
    const SavedGameRecord record = ValidRecord();
    const std::vector<std::string> lines = savegame::SavedGameLines(record);
    // The writer's lines, joined with CR LF, must parse back to the exact record.
    EXPECT_EQ(savegame::ParseSavedGame(TextOf(lines)), record);

    // Empty runs (where a count may be 0) and a grid of its header row alone take no lines, and the
    // fields after them stay in place.
    SavedGameRecord small;
    // Builds the smallest record. Counts become 0 where their range allows it and every RowCount
    // becomes 1 (header row only). Each counted run copies as many lines from `record` as its new
    // count asks for.
    for (int n = 1; n <= savegame::kFieldCount; ++n) {
        const savegame::FieldSpec& spec = FieldSpecOf(n);
        if (spec.lines == 0) {
            // Reads the count from `small`, not `record`: count fields come earlier and already
            // hold their reduced value here.
            const int count = savegame::RunLength(small.Value(spec.countField)) * spec.linesPerCount;
            for (int i = 0; i < count; ++i) small.Add(n, record.Lines(n)[static_cast<std::size_t>(i)]);
            continue;
        }
        for (int i = 0; i < spec.lines; ++i) {
            std::string value = record.Lines(n)[static_cast<std::size_t>(i)];
            // A Count whose range excludes 0 keeps its value from `record`.
            if (spec.form == ValueForm::Count && savegame::InRange(spec.range, "0")) value = "0";
            if (spec.form == ValueForm::RowCount) value = "1";
            small.Add(n, value);
        }
    }
    std::string text = TextOf(savegame::SavedGameLines(small));
    EXPECT_EQ(savegame::ParseSavedGame(text), small);
    // Field 148's run is empty. Field 169 keeps 18 lines, one grid row × 18 lines per count. Field
    // 234's run is empty.
    EXPECT_TRUE(small.Lines(148).empty());
    EXPECT_EQ(small.Lines(169).size(), 18u);
    EXPECT_EQ(small.Lines(234).size(), 0u);
}

// Each case damages a ValidRecord so that SavedGameLines must throw rather than emit lines. The
// error text must name the bad character or the field.
TEST(SavedGameFile, TheWriterRefusesWhatWouldNotReadBack) {
    struct Case {
        const char* what;
        std::function<void(SavedGameRecord&)> damage;
        std::string named;
    };
    const Case cases[] = {
        {"a character Windows-1252 lacks", [](SavedGameRecord& r) { r = With(r, 144, "Łukasz=Kowalski"); },
         "\"Ł\""},
        {"a line break", [](SavedGameRecord& r) { r = With(r, 148, "two\nlines"); }, "field 148"},
        {"a run longer than its count", [](SavedGameRecord& r) { r.Add(160, "Extra=P"); }, "field 160"},
    };
    for (const Case& c : cases) {
        // A fresh record for each case, so one case's damage does not carry into the next.
        SavedGameRecord record = ValidRecord();
        c.damage(record);
        try {
            savegame::SavedGameLines(record);
            ADD_FAILURE() << c.what << " was written";
        } catch (const basic::Error& e) {
            EXPECT_NE(e.Description().find(c.named), std::string::npos) << c.what << ": " << e.Description();
        }
    }
}

// A field the table of holds calls free is read over its form's whole range: every value the form
// converts is taken. A range narrower than the form is a hold (the field's own, or its check's).
TEST(SavedGameFile, TheFreeFieldsAreReadOverTheirFormsWholeRange) {
    // Ties the hold table to the field specs: a Free hold needs an Any range, and a Range check
    // needs a range that is not Any.
    for (int n = 1; n <= savegame::kFieldCount; ++n) {
        const savegame::FieldHold& hold = savegame::HoldOf(n);
        const savegame::ValueRange::Kind kind = FieldSpecOf(n).range.kind;
        if (hold.hold == savegame::Hold::Free) {
            EXPECT_EQ(kind, savegame::ValueRange::Kind::Any) << "field " << n << ": " << hold.why;
        }
        if (hold.check == savegame::Check::Range) {
            EXPECT_NE(kind, savegame::ValueRange::Kind::Any) << "field " << n << ": " << hold.why;
        }
    }
}

TEST(SavedGameFile, ADamagedFileIsRefusedNamingTheField) {
    // LineOf indexes into `lines`, which assumes the writer's line order follows the record's
    // fields.
    const SavedGameRecord record = ValidRecord();
    const std::vector<std::string> lines = savegame::SavedGameLines(record);
    // cut(k) keeps the lines through field k's last line, so the reader runs out at field k+1.
    const auto cut = [&](int lastField) {
        const std::size_t end = LineOf(record, lastField + 1);
        return TextOf(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(end)));
    };
    // Replaces a field's first line in the text itself, so values the writer would refuse can
    // still reach the reader.
    const auto with = [&](int field, const std::string& value) {
        std::vector<std::string> changed = lines;
        changed[LineOf(record, field)] = value;
        return TextOf(changed);
    };
    // One ticker line fewer than field 174 counts must run past the end; one line more must be
    // refused as data after the last field.
    std::vector<std::string> shortTicker = lines;
    shortTicker.pop_back();
    std::vector<std::string> extraLine = lines;
    extraLine.push_back("one more line");

    struct Case {
        const char* what;
        std::string text;
        int number;
        std::string named;  // "" for a file that passes
    };
    // A case with number 0 and no name must parse. A refusal's description must contain "field N "
    // with its trailing space, so "field 19 " cannot match a message about field 190.
    const Case cases[] = {
        {"empty", "", basic::kErrInputPastEnd, "field 1 "},
        {"ending at field 1", cut(1), basic::kErrInputPastEnd, "field 2 "},
        {"ending at field 190", cut(190), basic::kErrInputPastEnd, "field 191 "},
        {"ending at field 233", cut(233), basic::kErrInputPastEnd, "field 234 "},
        {"a ticker line short", TextOf(shortTicker), basic::kErrInputPastEnd, "field 234 "},
        {"cut inside its last line", TextOf(lines).substr(0, TextOf(lines).size() - 3),
         basic::kErrInputPastEnd, "field 234 "},
        {"a last line without its line end", TextOf(lines).substr(0, TextOf(lines).size() - 2),
         basic::kErrInputPastEnd, "field 234 "},
        {"a ticker line extra", TextOf(extraLine), basic::kErrInvalidCall, "after its last field"},
        {"not a number in field 19", with(19, "many"), basic::kErrTypeMismatch, "field 19 "},
        {"not a number in field 223", with(223, "many"), basic::kErrTypeMismatch, "field 223 "},
        {"a count of 2000000000", with(147, "2000000000"), basic::kErrInvalidProperty, "field 147 "},
        {"a count that is no number", with(159, "x"), basic::kErrTypeMismatch, "field 159 "},
        {"a count that is no whole number", with(143, "1.5"), basic::kErrInvalidProperty, "field 143 "},
        {"a stats grid without rows", with(168, "0"), basic::kErrInvalidProperty, "field 168 "},
        {"an overflowing card number", with(80, "99999"), basic::kErrOverflow, "field 80 "},
        {"not a Boolean in field 38", with(38, "maybe"), basic::kErrTypeMismatch, "field 38 "},
        {"not a fraction in field 190", with(190, "left"), basic::kErrTypeMismatch, "field 190 "},
        {"not a fraction in field 211", with(211, "left"), basic::kErrTypeMismatch, "field 211 "},
        {"a comma fraction", with(187, "0,5"), 0, ""},
        {"LF line ends", basic::Replace(TextOf(lines), "\r\n", "\n"), 0, ""},
        // Numbers the game keeps as text, held to what the game can reach.
        {"a play call beyond 32 bits", with(181, "99999999999"), basic::kErrInvalidProperty, "field 181 "},
        {"a play call of 1e30", with(181, "1e30"), basic::kErrInvalidProperty, "field 181 "},
        {"a play call that is no call", with(181, "1.6"), basic::kErrInvalidProperty, "field 181 "},
        {"team at bat 0", with(127, "0"), basic::kErrInvalidProperty, "field 127 "},
        {"team at bat 5", with(127, "5"), basic::kErrInvalidProperty, "field 127 "},
        {"inning 0", with(52, "0"), basic::kErrInvalidProperty, "field 52 "},
        {"outs 7", with(60, "7"), basic::kErrInvalidProperty, "field 60 "},
        {"runs below 0", with(53, "-1"), basic::kErrInvalidProperty, "field 53 "},
        {"hits that are no number", with(56, "x"), basic::kErrInvalidProperty, "field 56 "},
        {"an innings count of 1e30", with(176, "1e30"), basic::kErrInvalidProperty, "field 176 "},
        {"a game not under way", with(22, "0"), basic::kErrInvalidProperty, "field 22 "},
        {"a half inning of X", with(18, "X"), basic::kErrInvalidProperty, "field 18 "},
        {"a colour beyond 24 bits", with(40, "16777216"), basic::kErrInvalidProperty, "field 40 "},
        {"a system colour", with(40, "-2147483633"), 0, ""},
        {"a team colour text in hexadecimal", with(219, "&H80000005&"), 0, ""},
        // Free fields take every value of their form.
        {"an option of 3, which leaves its box unticked", with(230, "3"), 0, ""},
        {"a walk-and-strikeout top of 3000", with(98, "3000"), 0, ""},
        {"a walk-and-strikeout top at the Integer's end", with(123, "32767"), 0, ""},
        {"a walk-and-strikeout top past an Integer", with(98, "32768"), basic::kErrOverflow, "field 98 "},
        {"a batter's place far below it", with(233, "250000"), 0, ""},
        // A ball's place is taken as far off the field as a window can hold it in twips.
        {"a ball place far below the field", with(188, "2.56"), 0, ""},
        {"a ball place far left of it", with(189, "-1e6"), 0, ""},
        {"a ball place no window can hold", with(187, "1e30"), basic::kErrInvalidProperty, "field 187 "},
        {"a ball place of -1e308", with(190, "-1e308"), basic::kErrInvalidProperty, "field 190 "},
        {"a colour past 24 bits on the scoreboard", with(197, "2147483647"), 0, ""},
        {"a team colour text past 24 bits", with(219, "16777216"), basic::kErrInvalidProperty, "field 219 "},
        // The team colour texts hold to the colour rule of the team load and the colour boxes.
        {"a team colour text that is a word", with(220, "red"), basic::kErrInvalidProperty, "field 220 "},
        {"a team colour text with a fraction", with(221, "255.5"), basic::kErrInvalidProperty, "field 221 "},
        {"a team colour text past a Long", with(222, "99999999999"), basic::kErrInvalidProperty,
         "field 222 "},
        {"a team colour text of a system colour", with(222, "-2147483643"), 0, ""},
    };
    // Passing texts give a Refusal of 0, so they compare against 0 and skip the description check.
    for (const Case& c : cases) {
        const Refusal refusal = RefusalOf(c.text);
        EXPECT_EQ(refusal.number, c.number) << c.what << ": " << refusal.description;
        if (!c.named.empty()) {
            EXPECT_NE(refusal.description.find(c.named), std::string::npos)
                << c.what << ": " << refusal.description;
        }
    }
}

TEST(SavedGameFile, FilesAreWindows1252WithCrLfAndReplacedWhole) {
    testing_support::TempFolder folder;
    const std::filesystem::path file = folder / "game.klv";
    // Written to disk and read back, the record must come back unchanged.
    SavedGameRecord record = ValidRecord();
    savegame::WriteSavedGame(file, record);
    EXPECT_EQ(savegame::ReadSavedGame(file), record);

    SavedGameRecord accented;
    for (int n = 1; n <= savegame::kFieldCount; ++n) {
        // Field 3 gets an accented name on each of its lines so its bytes can be checked in the
        // file.
        for (const std::string& line : record.Lines(n)) accented.Add(n, n == 3 ? "Andrés_Núñez" : line);
    }
    savegame::WriteSavedGame(file, accented);
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The literal is split because a hex escape takes every hex digit after it, and "\xF1ez" would
    // read as \xF1e. The bytes are the Windows-1252 codes for é, ú and ñ.
    EXPECT_NE(bytes.find("\r\nAndr\xE9s_N\xFA\xF1"
                         "ez\r\n"),
              std::string::npos);
    EXPECT_EQ(savegame::ReadSavedGame(file), accented);

    // A record the writer refuses leaves the file that was there.
    SavedGameRecord bad = ValidRecord();
    // A second line in field 3 makes the writer throw. The file must still read back as
    // `accented`, so the refused write must leave the old file as it was.
    bad.Add(3, "extra");
    EXPECT_THROW(savegame::WriteSavedGame(file, bad), basic::Error);
    EXPECT_EQ(savegame::ReadSavedGame(file), accented);
    // A missing file throws basic::Error rather than giving an empty record.
    EXPECT_THROW(savegame::ReadSavedGame(folder / "missing.klv"), basic::Error);
}

}  // namespace

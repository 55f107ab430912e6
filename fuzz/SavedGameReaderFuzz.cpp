// The saved game reader on any file: what it takes has every field's lines, converts where the
// load converts and lies within each field's range, and writes back to a file that reads the same;
// what it refuses it refuses with a message that names the field.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/TextFile.h"
#include "platform/basic/Error.h"
#include "savegame/SavedGameFile.h"

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text =
        platform::TextFile::FromWindows1252(std::string_view(reinterpret_cast<const char*>(data), size));
    savegame::SavedGameRecord record;
    try {
        record = savegame::ParseSavedGame(text);
    } catch (const basic::Error& e) {
        Check(!e.Description().empty() && e.Description().size() < 400);
        return 0;
    }

    bool strayCarriageReturn = false;
    for (int n = 1; n <= savegame::kFieldCount; ++n) {
        const savegame::FieldSpec& spec = savegame::FieldSpecOf(n);
        const int expected = spec.lines > 0
                                 ? spec.lines
                                 : savegame::RunLength(record.Value(spec.countField)) * spec.linesPerCount;
        Check(static_cast<int>(record.Lines(n).size()) == expected);
        for (const std::string& line : record.Lines(n)) {
            strayCarriageReturn = strayCarriageReturn || line.find('\r') != std::string::npos;
            Check(savegame::InRange(spec.range, line));
            // What the load converts, converts.
            switch (spec.form) {
                case savegame::ValueForm::Integer:
                    savegame::IntegerValue(line);
                    break;
                case savegame::ValueForm::Colour:
                    savegame::ColourValue(line);
                    break;
                case savegame::ValueForm::Boolean:
                    savegame::BooleanValue(line);
                    break;
                case savegame::ValueForm::Single:
                    savegame::SingleValue(line);
                    break;
                case savegame::ValueForm::Double:
                    savegame::DoubleValue(line);
                    break;
                case savegame::ValueForm::RowCount:
                    Check(savegame::RunLength(line) >= 1);
                    break;
                default:
                    break;
            }
        }
    }

    // A record read back is one the writer writes again, the same: only a carriage return inside
    // a line, which a written file cannot hold, is refused.
    std::string written;
    try {
        for (const std::string& line : savegame::SavedGameLines(record)) written += line + "\r\n";
    } catch (const basic::Error&) {
        Check(strayCarriageReturn);
        return 0;
    }
    Check(savegame::ParseSavedGame(written) == record);
    return 0;
}

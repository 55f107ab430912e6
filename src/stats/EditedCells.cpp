#include "stats/EditedCells.h"

#include <cmath>

#include "platform/TextFile.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Error.h"

namespace stats {

namespace {

// The largest count either way: what a whole-number column of the game database takes, so a
// finished game's rows can be stored from any count the game has added to.
constexpr double kLargestCellCount = 2147483647;

}  // namespace

std::string CellFault(const std::string& text, bool count) {
    if (text.find_first_of("\r\n") != std::string::npos) return "a line break";
    if (const auto character = platform::TextFile::FirstUnmappable(text))
        return "the character \"" + *character + "\", which a saved game cannot keep";
    if (!count) return "";
    // A count that does not start with a number counts as none; one Val cannot read is too large.
    try {
        if (std::fabs(basic::Val(text)) <= kLargestCellCount) return "";
    } catch (const basic::Error&) {
    }
    return "a number too large for a count, which is at most 2147483647 either way";
}

std::string CellHolds(bool count) {
    return count ? "one line of text, a count at most 2147483647 either way" : "one line of text";
}

}  // namespace stats

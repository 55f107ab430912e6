#include "stats/EditedCells.h"

#include <cmath>

#include "platform/basic/Conversions.h"
#include "platform/basic/Error.h"
#include "savegame/SavedGameFile.h"

namespace stats {

namespace {

constexpr double kLargestTypedCount = 2147483647;
// 2^53: every whole number up to it is a Double, so one more is counted exactly, and its text (15
// digits) reads back no larger.
constexpr double kLargestCountedCount = 9007199254740992;

double LargestCount(CountLimit limit) {
    return limit == CountLimit::Typed ? kLargestTypedCount : kLargestCountedCount;
}

std::string AtMost(CountLimit limit) {
    return "at most " + std::to_string(static_cast<long long>(LargestCount(limit))) + " either way";
}

}  // namespace

std::string CellFault(const std::string& text, bool count, CountLimit limit) {
    if (const auto character = savegame::UnholdableCharacter(text))
        return savegame::UnholdableText(*character) + ", which a saved game cannot keep";
    if (!count) return "";
    // A count that does not start with a number counts as none; one Val cannot read is too large.
    try {
        if (std::fabs(basic::Val(text)) <= LargestCount(limit)) return "";
    } catch (const basic::Error&) {
    }
    return "a number too large for a count, which is " + AtMost(limit);
}

std::string CellHolds(bool count, CountLimit limit) {
    return count ? "one line of text, a count " + AtMost(limit) : "one line of text";
}

}  // namespace stats

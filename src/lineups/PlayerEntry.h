// The parts of a lineup, bench or staff entry ("name=POS"): the name before the first "=", the
// position code after the last one.
#pragma once

#include <string>

#include "platform/basic/Error.h"

namespace lineups {

// What sets the name apart from the position code: neither part can hold it, or the entry reads
// back as another name or another code.
inline constexpr char kEntrySeparator = '=';

// The text before the first "=", the whole entry when it holds none.
inline std::string NamePart(const std::string& entry) { return entry.substr(0, entry.find(kEntrySeparator)); }

// The text after the last "=", the whole entry when it holds none. An empty entry has no parts
// at all: asking for its code is error 9.
inline std::string PositionCode(const std::string& entry) {
    if (entry.empty()) basic::Raise(9);
    const std::size_t last = entry.rfind(kEntrySeparator);
    return last == std::string::npos ? entry : entry.substr(last + 1);
}

// "=" followed by the position code.
inline std::string PositionExtension(const std::string& entry) {
    return kEntrySeparator + PositionCode(entry);
}

// The entry of `name` at position `code`.
inline std::string Entry(const std::string& name, const std::string& code) {
    return name + kEntrySeparator + code;
}

}  // namespace lineups

/*
 * Byte-string helpers with 1-based positions: each argument check goes through Require, which
 * raises kErrInvalidCall, and case changes and case-insensitive comparison touch only ASCII
 * letters. No UTF-8 decoding takes place, except that TrimBlanks also strips the two-byte no-break
 * space and WholeCharacters avoids cutting inside a multibyte character.
 */
#include "platform/basic/Strings.h"

#include <algorithm>

#include "platform/basic/Error.h"

namespace basic {

namespace {

void Require(bool valid) {
    if (!valid) Raise(kErrInvalidCall);
}

// Only 'a'..'z' and 'A'..'Z' change, so bytes of 128 and above, including those of UTF-8
// characters, pass through untouched.
char ToUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char ToLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

int Len(const std::string& s) { return static_cast<int>(s.size()); }

std::string Mid(const std::string& s, int start) {
    Require(start >= 1);
    // The start > Len check returns "" where substr would throw for start - 1 past the end;
    // Mid("abc", 4) is "".
    return start > Len(s) ? std::string() : s.substr(start - 1);
}

std::string Mid(const std::string& s, int start, int length) {
    Require(start >= 1 && length >= 0);
    // substr clamps a length running past the end: Mid("abc", 2, 10) is "bc".
    return start > Len(s) ? std::string() : s.substr(start - 1, length);
}

std::string Left(const std::string& s, int length) {
    Require(length >= 0);
    // substr clamps here too, so Left("ab", 5) is "ab".
    return s.substr(0, length);
}

std::string Right(const std::string& s, int length) {
    Require(length >= 0);
    // The length >= Len case returns s whole and keeps s.size() - length from wrapping below zero.
    return length >= Len(s) ? s : s.substr(s.size() - length);
}

int InStr(const std::string& s, const std::string& find) { return InStr(1, s, find); }

int InStr(int start, const std::string& s, const std::string& find) {
    Require(start >= 1);
    // Tested before the empty-find case, so a start past the end gives 0 even for "".
    if (start > Len(s)) return 0;
    if (find.empty()) return start;
    const auto pos = s.find(find, start - 1);
    return pos == std::string::npos ? 0 : static_cast<int>(pos) + 1;
}

int InStrRev(const std::string& s, const std::string& find, int start) {
    Require(start >= 1 || start == -1);
    if (start == -1) start = Len(s);
    if (start > Len(s)) return 0;
    if (find.empty()) return start;
    // This guard keeps start - find.size() from wrapping below zero.
    if (Len(find) > start) return 0;
    // rfind takes the last index a match may begin at, so the match ends at or before start: s
    // "abcab", find "ab", start 5 searches from index 3, finds it there and returns 4.
    const auto pos = s.rfind(find, start - find.size());
    return pos == std::string::npos ? 0 : static_cast<int>(pos) + 1;
}

std::string LTrim(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

std::string RTrim(const std::string& s) {
    const auto last = s.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : s.substr(0, last + 1);
}

std::string Trim(const std::string& s) { return LTrim(RTrim(s)); }

namespace {

// The length of the blank that `text` begins (or, `atEnd`, ends) with; 0 for none.
std::size_t BlankAt(std::string_view text, bool atEnd) {
    if (text.empty()) return 0;
    const char c = atEnd ? text.back() : text.front();
    // '\t'..'\r' takes in the tab, line feed, vertical tab, form feed and carriage return.
    if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
    const bool noBreak = atEnd ? text.ends_with(kNoBreakSpace) : text.starts_with(kNoBreakSpace);
    return noBreak ? kNoBreakSpace.size() : 0;
}

}  // namespace

std::string TrimBlanks(const std::string& s) {
    // Each BlankAt step removes one blank byte or the two-byte no-break space, repeated until the
    // ends hold none.
    std::string_view text = s;
    while (const std::size_t n = BlankAt(text, false)) text.remove_prefix(n);
    while (const std::size_t n = BlankAt(text, true)) text.remove_suffix(n);
    return std::string(text);
}

std::string UCase(const std::string& s) {
    std::string out = s;
    for (char& c : out) c = ToUpper(c);
    return out;
}

std::string LCase(const std::string& s) {
    std::string out = s;
    for (char& c : out) c = ToLower(c);
    return out;
}

std::string Replace(const std::string& s, const std::string& find, const std::string& with) {
    // An empty find would match at every position without advancing.
    if (find.empty()) return s;
    std::string out;
    std::size_t from = 0;
    for (auto pos = s.find(find); pos != std::string::npos; pos = s.find(find, from)) {
        out.append(s, from, pos - from).append(with);
        // The search resumes after the match, so the inserted text is never searched:
        // Replace("aaa", "aa", "b") is "ba".
        from = pos + find.size();
    }
    return out.append(s, from);
}

std::vector<std::string> Split(const std::string& s, const std::string& delimiter) {
    // Otherwise, adjacent delimiters give empty parts, and a delimiter at either end gives an
    // empty part there.
    if (s.empty()) return {};
    if (delimiter.empty()) return {s};
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (auto pos = s.find(delimiter); pos != std::string::npos; pos = s.find(delimiter, from)) {
        parts.push_back(s.substr(from, pos - from));
        from = pos + delimiter.size();
    }
    parts.push_back(s.substr(from));
    return parts;
}

std::string Join(const std::vector<std::string>& parts, const std::string& delimiter) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += delimiter;
        out += parts[i];
    }
    return out;
}

std::string Space(int count) { return StringOf(count, ' '); }

std::string StringOf(int count, char ch) {
    Require(count >= 0);
    return std::string(count, ch);
}

std::string Chr(int code) {
    Require(code >= 0 && code <= 255);
    // Codes 128..255 give one raw byte, not a UTF-8 character.
    return std::string(1, static_cast<char>(code));
}

int Asc(const std::string& s) {
    Require(!s.empty());
    // The cast gives 128..255 for high bytes rather than negative numbers.
    return static_cast<unsigned char>(s[0]);
}

int StrComp(const std::string& a, const std::string& b, CompareMethod compare) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Bytes compare unsigned, so high bytes sort after ASCII.
        const auto x = static_cast<unsigned char>(compare == kTextCompare ? ToLower(a[i]) : a[i]);
        const auto y = static_cast<unsigned char>(compare == kTextCompare ? ToLower(b[i]) : b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    // Equal up to the shorter length: the shorter string sorts first.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::string_view WholeCharacters(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
    return text.substr(0, bytes);
}

}  // namespace basic

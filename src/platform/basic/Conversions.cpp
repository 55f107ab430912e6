#include "platform/basic/Conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <string_view>

#include "platform/basic/Error.h"

namespace basic {

namespace {

enum class Scan { kNone, kNumber, kOverflow };

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// Val takes these out wherever they stand; a carriage return stops its number.
bool IsValBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

int DigitValue(char c, int radix) {
    const char l = Lower(c);
    int d = 99;
    if (IsDigit(l)) d = l - '0';
    if (l >= 'a' && l <= 'f') d = l - 'a' + 10;
    return d < radix ? d : -1;
}

// "&H1F", "&O17", optionally ending in "&". Up to FFFF the value is a 16-bit Integer (so "&HFFFF"
// is -1), above it or with the "&" a 32-bit Long.
Scan ScanRadix(std::string_view s, std::size_t& pos, double& value) {
    if (pos + 1 >= s.size() || s[pos] != '&') return Scan::kNone;
    const char kind = Lower(s[pos + 1]);
    const int radix = kind == 'h' ? 16 : kind == 'o' ? 8 : 0;
    if (radix == 0) return Scan::kNone;
    std::size_t p = pos + 2;
    std::uint64_t v = 0;
    bool tooBig = false;
    for (; p < s.size() && DigitValue(s[p], radix) >= 0; ++p) {
        v = v * radix + DigitValue(s[p], radix);
        if (v > 0xFFFFFFFFu) {
            tooBig = true;
            v = 0;  // the rest of the digits are read but the value is lost
        }
    }
    if (p == pos + 2) return Scan::kNone;
    const bool forceLong = p < s.size() && s[p] == '&';
    pos = forceLong ? p + 1 : p;
    if (tooBig) return Scan::kOverflow;
    value = (!forceLong && v <= 0xFFFF) ? static_cast<std::int16_t>(v) : static_cast<std::int32_t>(v);
    return Scan::kNumber;
}

constexpr int kExactPowers = 22;
constexpr double kPowersOfTen[kExactPowers + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// [sign] digits [. digits] [E|D [sign] digits], at least one digit before the exponent; an
// exponent marker without digits after it is not part of the number.
Scan ScanDecimal(std::string_view s, std::size_t& pos, double& value) {
    std::size_t p = pos;
    std::size_t first = p;  // where from_chars starts reading: it takes a "-" but no "+"
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) {
        if (s[p] == '+') ++first;
        ++p;
    }
    int leadingDigits = 0;  // digits before the point, leading zeros skipped
    int fractionZeros = 0;  // zeros right after the point, before any other digit
    int fractionDigits = 0;
    int significantDigits = 0;      // from the first nonzero one
    std::uint64_t significand = 0;  // of the first 15 of them, all the quick way below reads
    bool anyDigit = false, seenPoint = false, nonzero = false;
    for (; p < s.size(); ++p) {
        if (IsDigit(s[p])) {
            anyDigit = true;
            nonzero = nonzero || s[p] != '0';
            if (!seenPoint && nonzero) ++leadingDigits;
            if (seenPoint && !nonzero) ++fractionZeros;
            if (seenPoint) ++fractionDigits;
            if (nonzero && ++significantDigits <= 15) significand = significand * 10 + (s[p] - '0');
        } else if (s[p] == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!anyDigit) return Scan::kNone;
    long exponent = 0;
    std::size_t marker = std::string_view::npos;  // a "D" marker must read as "E" for from_chars
    if (p < s.size() && (Lower(s[p]) == 'e' || Lower(s[p]) == 'd')) {
        std::size_t q = p + 1;
        const bool negative = q < s.size() && s[q] == '-';
        if (q < s.size() && (s[q] == '+' || s[q] == '-')) ++q;
        if (q < s.size() && IsDigit(s[q])) {
            if (Lower(s[p]) == 'd') marker = p;
            for (; q < s.size() && IsDigit(s[q]); ++q) {
                if (exponent < 100000) exponent = exponent * 10 + (s[q] - '0');
            }
            if (negative) exponent = -exponent;
            p = q;
        }
    }
    pos = p;
    // Up to 15 digits and a power of ten up to 22 are both exact doubles, so one multiplication or
    // division rounds as from_chars does: the common short texts need no more.
    const long scale = exponent - fractionDigits;
    if (significantDigits <= 15 && scale >= -kExactPowers && scale <= kExactPowers) {
        const auto magnitude = static_cast<double>(significand);
        value = scale < 0 ? magnitude / kPowersOfTen[-scale] : magnitude * kPowersOfTen[scale];
        if (s[first] == '-') value = -value;
        return Scan::kNumber;
    }
    std::from_chars_result result{};
    if (marker == std::string_view::npos) {
        result = std::from_chars(s.data() + first, s.data() + p, value);
    } else {
        // A short number is copied on the stack; only one of hundreds of digits takes the heap.
        const std::string_view number = s.substr(first, p - first);
        char small[64];
        std::string large;
        char* copy = small;
        if (number.size() > sizeof small) {
            large.assign(number);
            copy = large.data();
        } else {
            number.copy(small, number.size());
        }
        copy[marker - first] = 'e';
        result = std::from_chars(copy, copy + number.size(), value);
    }
    if (result.ec == std::errc::result_out_of_range) {
        // Too large or too small: the decimal magnitude tells which.
        const long magnitude = exponent + (leadingDigits > 0 ? leadingDigits : -fractionZeros);
        if (magnitude > 0) return Scan::kOverflow;
        value = 0;
    }
    return Scan::kNumber;
}

Scan ScanNumber(std::string_view s, std::size_t& pos, double& value) {
    const Scan radix = ScanRadix(s, pos, value);
    return radix != Scan::kNone ? radix : ScanDecimal(s, pos, value);
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The whole text, blanks around it allowed, as a number: kNone when it is not one.
Scan ScanWhole(std::string_view text, double& value) {
    const std::string_view s = TrimBlanks(text);
    std::size_t pos = 0;
    const Scan scan = ScanNumber(s, pos, value);
    return pos == s.size() ? scan : Scan::kNone;
}

// The whole text as a number; error 6 when it is one out of range.
bool ParseStrict(std::string_view text, double& value) {
    const Scan scan = ScanWhole(text, value);
    if (scan == Scan::kOverflow) Raise(kErrOverflow);
    return scan == Scan::kNumber;
}

double Strict(std::string_view text) {
    double value = 0;
    if (!ParseStrict(text, value)) Raise(kErrTypeMismatch);
    return value;
}

double RoundHalfEven(double x) {
    if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
    return std::round(x);
}

template <typename T>
T RoundToInteger(double value) {
    const double r = RoundHalfEven(value);
    if (!(r >= std::numeric_limits<T>::min() && r <= std::numeric_limits<T>::max())) Raise(kErrOverflow);
    return static_cast<T>(r);
}

// Shortest text with up to `digits` significant digits, like "%.*G" but locale-independent.
std::string NumberText(double value, int digits) {
    if (value == 0) return "0";  // also -0
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
    std::replace(buf, r.ptr, 'e', 'E');
    return std::string(buf, r.ptr);
}

}  // namespace

double Val(const std::string& whole) {
    std::string_view text = whole;
    while (!text.empty() && IsValBlank(text.front())) text.remove_prefix(1);
    std::size_t pos = 0;
    double value = 0;
    Scan scan = ScanNumber(text, pos, value);
    // The scan looks at most two characters past the number it read (an exponent marker and sign
    // without digits, "&H" without any). A blank further on cannot change what it read, so only a
    // text with one closer is read again with its blanks taken out.
    const auto blank = std::find_if(text.begin(), text.end(), IsValBlank);
    if (blank != text.end() && static_cast<std::size_t>(blank - text.begin()) <= pos + 2) {
        std::string joined;
        joined.reserve(text.size());
        std::copy_if(text.begin(), text.end(), std::back_inserter(joined),
                     [](char c) { return !IsValBlank(c); });
        pos = 0;
        scan = ScanNumber(joined, pos, value);
    }
    if (scan == Scan::kOverflow) Raise(kErrOverflow);
    return scan == Scan::kNumber ? value : 0;
}

bool IsNumeric(const std::string& text) {
    double value = 0;
    return ScanWhole(text, value) == Scan::kNumber;  // a number too large for a Double is not one
}

double CDbl(const std::string& text) { return Strict(text); }

float CSng(const std::string& text) {
    const double value = Strict(text);
    if (std::fabs(value) > std::numeric_limits<float>::max()) Raise(kErrOverflow);
    return static_cast<float>(value);
}

std::int16_t CInt(double value) { return RoundToInteger<std::int16_t>(value); }
std::int16_t CInt(const std::string& text) { return CInt(Strict(text)); }
std::int32_t CLng(double value) { return RoundToInteger<std::int32_t>(value); }
std::int32_t CLng(const std::string& text) { return CLng(Strict(text)); }

bool CBool(const std::string& text) {
    // Only a text as short as "False" can be one of the two words; a long one (a damaged setting
    // of megabytes) is not copied to find out.
    const std::string_view trimmed = TrimBlanks(text);
    if (trimmed.size() <= 5) {
        std::string word;
        for (char c : trimmed) word += Lower(c);
        if (word == "true") return true;
        if (word == "false") return false;
    }
    return Strict(text) != 0;
}

std::string CStr(double value) { return NumberText(value, 15); }
std::string CStr(float value) { return NumberText(value, 7); }
std::string CStr(bool value) { return value ? "True" : "False"; }

double Int(double value) { return std::floor(value); }
double Fix(double value) { return std::trunc(value); }

}  // namespace basic

#include "platform/basic/Conversions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/basic/Error.h"

namespace basic {

namespace {

enum class Scan { kNone, kNumber, kOverflow };

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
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

// [sign] digits [. digits] [E|D [sign] digits], at least one digit before the exponent; an
// exponent marker without digits after it is not part of the number.
Scan ScanDecimal(std::string_view s, std::size_t& pos, double& value) {
    std::size_t p = pos;
    std::string text;  // what from_chars reads: no "+", "E" for "D"
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) {
        if (s[p] == '-') text += '-';
        ++p;
    }
    int leadingDigits = 0;  // digits before the point, leading zeros skipped
    int fractionZeros = 0;  // zeros right after the point, before any other digit
    bool anyDigit = false, seenPoint = false, nonzero = false;
    for (; p < s.size(); ++p) {
        if (IsDigit(s[p])) {
            anyDigit = true;
            nonzero = nonzero || s[p] != '0';
            if (!seenPoint && nonzero) ++leadingDigits;
            if (seenPoint && !nonzero) ++fractionZeros;
        } else if (s[p] == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
        text += s[p];
    }
    if (!anyDigit) return Scan::kNone;
    long exponent = 0;
    if (p < s.size() && (Lower(s[p]) == 'e' || Lower(s[p]) == 'd')) {
        std::size_t q = p + 1;
        const bool negative = q < s.size() && s[q] == '-';
        if (q < s.size() && (s[q] == '+' || s[q] == '-')) ++q;
        if (q < s.size() && IsDigit(s[q])) {
            text += negative ? "e-" : "e";
            for (; q < s.size() && IsDigit(s[q]); ++q) {
                text += s[q];
                if (exponent < 100000) exponent = exponent * 10 + (s[q] - '0');
            }
            if (negative) exponent = -exponent;
            p = q;
        }
    }
    pos = p;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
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

// The whole text, blanks around it allowed, as a number; error 6 when it is one out of range.
bool ParseStrict(const std::string& text, double& value) {
    const std::string_view s = TrimBlanks(text);
    std::size_t pos = 0;
    const Scan scan = ScanNumber(s, pos, value);
    if (scan == Scan::kNone || pos != s.size()) return false;
    if (scan == Scan::kOverflow) Raise(kErrOverflow);
    return true;
}

double Strict(const std::string& text) {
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
    std::string s(buf, r.ptr);
    if (const auto e = s.find('e'); e != std::string::npos) s[e] = 'E';
    return s;
}

}  // namespace

double Val(const std::string& text) {
    std::string s;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') s += c;
    }
    std::size_t pos = 0;
    double value = 0;
    const Scan scan = ScanNumber(s, pos, value);
    if (scan == Scan::kOverflow) Raise(kErrOverflow);
    return scan == Scan::kNumber ? value : 0;
}

bool IsNumeric(const std::string& text) {
    double value = 0;
    try {
        return ParseStrict(text, value);
    } catch (const Error&) {
        return false;  // a number, but too large for a Double
    }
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

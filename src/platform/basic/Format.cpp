#include "platform/basic/Format.h"

#include <charconv>
#include <cmath>

#include "platform/basic/Conversions.h"
#include "platform/basic/Error.h"

namespace basic {

namespace {

struct Pattern {
    int minIntegerDigits = 0;  // the "0"s before the point
    bool grouped = false;      // a "," among them
    bool point = false;
    int decimals = 0;  // the "0"s after the point
};

Pattern ParsePattern(const std::string& text) {
    Pattern p;
    for (char c : text) {
        if (c == '.' && !p.point) {
            p.point = true;
        } else if (c == '0') {
            (p.point ? p.decimals : p.minIntegerDigits) += 1;
        } else if ((c == '#' || c == ',') && !p.point) {
            p.grouped = p.grouped || c == ',';
        } else {
            Raise(kErrInvalidCall);
        }
    }
    return p;
}

// |value| as 15 significant decimal digits, and how many of them stand before the point (may be
// negative or beyond the digits).
struct Decimal {
    std::string digits;
    int point = 0;

    char DigitAt(int i) const { return (i >= 0 && i < static_cast<int>(digits.size())) ? digits[i] : '0'; }
};

Decimal ToDecimal(double value) {
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    const std::string s(buf, r.ptr);  // "d.dddddddddddddde+XX"
    const auto e = s.find('e');
    Decimal d;
    d.digits = s.substr(0, 1) + s.substr(2, e - 2);
    d.point = std::stoi(s.substr(e + 1)) + 1;
    return d;
}

// Keeps `decimals` digits after the point, rounding the rest half away from zero.
void RoundTo(Decimal& d, int decimals) {
    const int keep = d.point + decimals;
    if (keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (!up) return;
    int i = keep - 1;
    for (; i >= 0 && d.digits[i] == '9'; --i) d.digits[i] = '0';
    if (i >= 0) {
        ++d.digits[i];
    } else {
        d.digits.insert(d.digits.begin(), '1');
        ++d.point;
    }
}

}  // namespace

std::string Format(double value, const std::string& pattern) {
    const Pattern p = ParsePattern(pattern);
    if (!std::isfinite(value)) Raise(kErrOverflow);
    Decimal d = ToDecimal(value);
    RoundTo(d, p.decimals);

    std::string integer;
    for (int i = 0; i < d.point; ++i) {
        const char c = d.DigitAt(i);
        if (!integer.empty() || c != '0') integer += c;
    }
    if (static_cast<int>(integer.size()) < p.minIntegerDigits) {
        integer.insert(0, p.minIntegerDigits - integer.size(), '0');
    }
    if (p.grouped) {
        for (int i = static_cast<int>(integer.size()) - 3; i > 0; i -= 3) integer.insert(i, ",");
    }

    std::string text = value < 0 ? "-" + integer : integer;
    if (p.point) text += '.';
    for (int i = 0; i < p.decimals; ++i) text += d.DigitAt(d.point + i);
    return text;
}

std::string Format(const std::string& text, const std::string& pattern) {
    return IsNumeric(text) ? Format(CDbl(text), pattern) : text;
}

}  // namespace basic

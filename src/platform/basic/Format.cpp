#include "platform/basic/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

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

Pattern ParsePattern(std::string_view text) {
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
// negative or beyond the digits). Room for one more digit, the carry of rounding 9.99... up.
struct Decimal {
    static constexpr int kDigits = 15;
    std::array<char, kDigits + 1> digits{};
    int size = 0;
    int point = 0;

    char DigitAt(int i) const { return (i >= 0 && i < size) ? digits[i] : '0'; }
};

// The exponent of to_chars' scientific text, after its "e".
int ExponentOf(const char* e, const char* end) {
    int exponent = 0;
    std::from_chars(e + 2, end, exponent);
    return e[1] == '-' ? -exponent : exponent;
}

Decimal ToDecimal(double value) {
    const double magnitude = std::fabs(value);
    char buf[40];
    Decimal d;
    // The shortest text that reads back as a normal double is also its 15-digit rounding when it
    // has no more digits than that: the double's own spacing is under half a unit of the 15th
    // digit, so no other 15-digit number lies as near. Values as the boxes hold them (".345") take
    // this way; only those with 16 or 17 digits are printed again to 15.
    if (magnitude >= std::numeric_limits<double>::min()) {
        const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
        char* const e = std::find(buf, r.ptr, 'e');  // "d.ddde+XX" or "de+XX"
        const int count = e - buf > 1 ? static_cast<int>(e - buf) - 1 : 1;
        if (count <= Decimal::kDigits) {
            d.digits.fill('0');
            d.digits[0] = buf[0];
            if (count > 1) std::copy(buf + 2, e, d.digits.begin() + 1);
            d.size = Decimal::kDigits;
            d.point = ExponentOf(e, r.ptr) + 1;
            return d;
        }
    }
    // "d.dddddddddddddde+XX", the exponent of two or three digits.
    const auto r =
        std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, Decimal::kDigits - 1);
    char* const e = std::find(buf, r.ptr, 'e');
    d.digits[0] = buf[0];
    std::copy(buf + 2, e, d.digits.begin() + 1);
    d.size = Decimal::kDigits;
    d.point = ExponentOf(e, r.ptr) + 1;
    return d;
}

// Keeps `decimals` digits after the point, rounding the rest half away from zero.
void RoundTo(Decimal& d, int decimals) {
    const int keep = d.point + decimals;
    if (keep >= d.size) return;
    if (keep < 0) {
        d.size = 0;
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.size = keep;
    if (!up) return;
    int i = keep - 1;
    for (; i >= 0 && d.digits[i] == '9'; --i) d.digits[i] = '0';
    if (i >= 0) {
        ++d.digits[i];
    } else {
        std::copy_backward(d.digits.begin(), d.digits.begin() + d.size, d.digits.begin() + d.size + 1);
        d.digits[0] = '1';
        ++d.size;
        ++d.point;
    }
}

}  // namespace

std::string Format(double value, std::string_view pattern) {
    const Pattern p = ParsePattern(pattern);
    if (!std::isfinite(value)) Raise(kErrOverflow);
    Decimal d = ToDecimal(value);
    RoundTo(d, p.decimals);

    // The integer part: the digits before the point from the first nonzero one, then zeros in
    // front up to the pattern's "0"s.
    int first = 0;
    while (first < d.point && d.DigitAt(first) == '0') ++first;
    const int significant = std::max(0, d.point - first);
    const int integerLength = std::max(significant, p.minIntegerDigits);
    const int padding = integerLength - significant;
    const int commas = p.grouped && integerLength > 0 ? (integerLength - 1) / 3 : 0;

    std::string text;
    text.reserve((value < 0 ? 1 : 0) + integerLength + commas + (p.point ? 1 : 0) + p.decimals);
    if (value < 0) text += '-';
    for (int i = 0; i < integerLength; ++i) {
        if (p.grouped && i > 0 && (integerLength - i) % 3 == 0) text += ',';
        text += i < padding ? '0' : d.DigitAt(first + i - padding);
    }
    if (p.point) text += '.';
    for (int i = 0; i < p.decimals; ++i) text += d.DigitAt(d.point + i);
    return text;
}

std::string Format(const std::string& text, std::string_view pattern) {
    return IsNumeric(text) ? Format(CDbl(text), pattern) : text;
}

}  // namespace basic

// Number reading, conversion and number text: the number rules the game's logic is written against.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>

namespace basic {

// The number a text begins with: blanks, tabs and line feeds are skipped anywhere (" 1 2" is 12),
// then an optional sign, digits with one point and an exponent (E or D), or "&H"/"&O" radix
// numbers read as signed Integer (up to FFFF) or Long (up to FFFFFFFF, or forced by a trailing "&").
// 0 when the text does not begin with a number. Always "." as the decimal separator.
double Val(const std::string& text);

// Strict conversions: the whole text (blanks around it allowed) must be a number, else error 13
// "Type mismatch"; values out of the type's range raise error 6 "Overflow". No thousands separators.
bool IsNumeric(const std::string& text);
double CDbl(const std::string& text);
float CSng(const std::string& text);

// Integer conversions round half to even (2.5 -> 2, 3.5 -> 4) and raise error 6 out of range.
std::int16_t CInt(double value);
std::int16_t CInt(const std::string& text);
std::int32_t CLng(double value);
std::int32_t CLng(const std::string& text);

// "True"/"False" in any case, or a number (nonzero is true); anything else is error 13.
bool CBool(const std::string& text);

// Number text: up to 15 significant digits for a Double and 7 for a Single, no trailing zeros,
// a leading zero below 1 ("0.5"), exponent form below 0.0001 ("1E-05") and from the first value
// that needs more digits than it has (1E+15 for a Double, 1E+07 for a Single).
std::string CStr(double value);
std::string CStr(float value);
std::string CStr(bool value);  // "True" / "False"
template <std::integral T>
requires(!std::same_as<T, bool>) std::string CStr(T value) { return std::to_string(value); }

// Int rounds down (Int(-1.5) = -2), Fix rounds toward zero (Fix(-1.5) = -1).
double Int(double value);
double Fix(double value);

}  // namespace basic

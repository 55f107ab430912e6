// Number patterns of Format as the game's texts use them: "#.000", ".00", "0.00", "##", "#,##0" ...
#pragma once

#include <string>
#include <string_view>

namespace basic {

// Formats `value` with a pattern of digit placeholders: "0" always shows a digit, "#" only a
// significant one (so "#" of 0 is "" and "#.000" of 0.3 is ".300"), "," groups thousands, and the
// "0"s after "." give the decimals. Rounds half away from zero on the 15-digit decimal value
// (Format(1.005, "0.00") is "1.01"); a negative value keeps its "-" even when it rounds to zero.
// A pattern with any other character raises error 5; an infinite or NaN value, error 6.
std::string Format(double value, std::string_view pattern);

// A numeric text (IsNumeric) is formatted as its number; any other text comes back unchanged.
std::string Format(const std::string& text, std::string_view pattern);

}  // namespace basic

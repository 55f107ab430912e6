#include "state/Colours.h"

#include <cmath>

#include "platform/basic/Conversions.h"

std::optional<forms::Color> ColourFromText(const std::string& text) {
    // A number too large for a Double is no number to IsNumeric, so CDbl cannot overflow here.
    if (!basic::IsNumeric(text)) return std::nullopt;
    const double number = basic::CDbl(text);
    if (number != std::floor(number)) return std::nullopt;
    const bool plain = number >= 0 && number <= forms::vbWhite;
    const bool system = number >= static_cast<double>(forms::kSysScrollBars) &&
                        number <= static_cast<double>(forms::kSysInfoBackground);
    if (!plain && !system) return std::nullopt;
    return static_cast<forms::Color>(number);
}

// Innings pitched in thirds: an innings figure writes each out as a third, ".33" one out and
// ".67" two, so figures are turned into outs before they are subtracted.
#pragma once

#include <cmath>

namespace stats {

// The outs an innings figure stands for: 5.33 is 16, 5.67 is 17, 7 is 21.
inline long ThirdsOf(double innings) { return std::lround(innings * 3); }

// The innings figure of a number of outs, with two decimals: 16 is 5.33, 17 is 5.67.
inline double InningsOfThirds(long thirds) {
    const long whole = thirds / 3;
    const long rest = thirds % 3;
    return static_cast<double>(whole) + static_cast<double>(rest * 33 + (rest == 2 ? 1 : 0)) / 100.0;
}

// The innings a pitcher pitched from the figure at which he entered to the figure at which he
// left: 3.33 to 3.67 is 0.33, 2.67 to 5.33 is 2.67.
inline double InningsBetween(double entered, double left) {
    return InningsOfThirds(ThirdsOf(left) - ThirdsOf(entered));
}

}  // namespace stats

#include "desktop/ColumnFit.h"

#include <algorithm>
#include <functional>

namespace desktop {

namespace {

// Adds `amount` pixels (taken when negative) over the columns in proportion to `weight`, whose
// weights add up to `total`, in whole pixels that add up to `amount` exactly.
void Spread(std::vector<int>& widths, int amount, int total, const std::function<int(std::size_t)>& weight) {
    if (amount == 0 || total <= 0) return;
    long long before = 0;
    long long cumulative = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        cumulative += weight(i);
        const long long upTo = static_cast<long long>(amount) * cumulative / total;
        widths[i] += static_cast<int>(upTo - before);
        before = upTo;
    }
}

}  // namespace

std::vector<int> FitColumns(const std::vector<int>& widths, const std::vector<int>& needs, int space) {
    std::vector<int> fitted = widths;
    const auto need = [&](std::size_t i) { return i < needs.size() ? needs[i] : 0; };
    const auto shortOf = [&](std::size_t i) { return widths[i] > 0 ? std::max(0, need(i) - widths[i]) : 0; };
    // An empty column (the fixed one in front of the rows) keeps its width: it holds nothing that
    // would tell how narrow it may be.
    const auto slackOf = [&](std::size_t i) {
        return widths[i] > 0 && need(i) > 0 ? std::max(0, widths[i] - need(i)) : 0;
    };
    int used = 0;
    int missing = 0;
    int slack = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        used += std::max(0, widths[i]);
        missing += shortOf(i);
        slack += slackOf(i);
    }
    if (missing == 0 || used > space) return fitted;
    const int spare = space - used;
    const int taken = std::min(slack, std::max(0, missing - spare));
    const int given = std::min(missing, spare) + taken;
    Spread(fitted, -taken, slack, slackOf);
    Spread(fitted, given, missing, shortOf);
    return fitted;
}

}  // namespace desktop

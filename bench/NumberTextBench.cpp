// The cost of reading and writing the short number texts every box and grid cell of the game holds:
// each change of a batter's or pitcher's box reformats every box, so these run thousands of times a
// game.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"

namespace {

// Texts as the boxes and grids hold them, a few odd ones among them.
const std::vector<std::string> kTexts = {"0", ".345", "12",   "-3",  "1,234", ".2857", "1.000", "",
                                         "7", " 12 ", "&H1F", "1E5", ".000",  "0.75",  "162",   "abc"};
const std::vector<double> kValues = {
    0,     0.345, 12,   -3, 0.28571428571428570, 1, 2.0 / 3, 0.0005, 62.5, 1234567, 9.995, 0.9996,
    187.5, 4.5,   0.25, 100};
const std::vector<std::string> kPatterns = {".000", "#.000", ".00", "0", "##", "#", "#,##0", "0.00"};

void BM_Val(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& text : kTexts) benchmark::DoNotOptimize(basic::Val(text));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTexts.size()));
}
BENCHMARK(BM_Val);

void BM_Format(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& pattern : kPatterns) {
            for (double value : kValues) benchmark::DoNotOptimize(basic::Format(value, pattern));
        }
    }
    state.SetItemsProcessed(state.iterations() *
                            static_cast<std::int64_t>(kPatterns.size() * kValues.size()));
}
BENCHMARK(BM_Format);

// What a box's change does to every box: its text read and written back in its pattern.
void BM_ValThenFormat(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& text : kTexts)
            benchmark::DoNotOptimize(basic::Format(basic::Val(text), ".000"));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTexts.size()));
}
BENCHMARK(BM_ValThenFormat);

void BM_NumericTextFormat(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& text : kTexts) benchmark::DoNotOptimize(basic::Format(text, ".00"));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTexts.size()));
}
BENCHMARK(BM_NumericTextFormat);

void BM_CStr(benchmark::State& state) {
    for (auto _ : state) {
        for (double value : kValues) benchmark::DoNotOptimize(basic::CStr(value));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kValues.size()));
}
BENCHMARK(BM_CStr);

}  // namespace

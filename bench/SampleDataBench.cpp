// Generating the sample databases: the statistics database must take seconds, not minutes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "sampledata/GameDatabase.h"
#include "sampledata/StatsDatabase.h"

namespace {

// Builds a scratch path in the system temp folder, with the process id in the name so that two
// benchmark runs at once never share a file; for example, pid 4242 and "LDB.db" give
// klv-bench-4242-LDB.db.
std::string ScratchPath(const char* name) {
    return (std::filesystem::temp_directory_path() / ("klv-bench-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

// The whole league history, as the set-up writes it.
void BM_WriteStatsDatabase(benchmark::State& state) {
    const std::string path = ScratchPath("LDB.db");
    for (auto _ : state) sampledata::WriteStatsDatabase(path, 19290101);
    // Removed only after the loop, so every iteration after the first writes to a path that
    // already holds the last one's file.
    std::filesystem::remove(path);
}
BENCHMARK(BM_WriteStatsDatabase)->Unit(benchmark::kMillisecond);

void BM_WriteGameDatabase(benchmark::State& state) {
    const std::string path = ScratchPath("KLVBB.db");
    std::vector<sampledata::SampleTeam> teams;
    // The ten teams are built before the loop, so their making stays out of the time.
    for (int i = 0; i < 10; ++i) teams.push_back({"Team " + std::to_string(i), "", "", "t.jpg", 0, 0});
    for (auto _ : state) sampledata::WriteGameDatabase(path, teams, 20240601);
    std::filesystem::remove(path);
}
BENCHMARK(BM_WriteGameDatabase)->Unit(benchmark::kMillisecond);

}  // namespace

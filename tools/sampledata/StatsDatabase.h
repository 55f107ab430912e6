// The statistics database teams/LDB.db: an invented league's history that teams are built from.
#pragma once

#include <cstdint>
#include <string>

namespace sampledata {

// The seasons of the league: the game's random teams draw from the seasons after 1929, so the
// history reaches on both sides of it.
struct LeagueHistory {
    int firstSeason = 1921;
    int lastSeason = 1992;
};

// Every table of the statistics database, empty, with its indexes: what the generator fills.
std::string StatsDatabaseSchema();

// Writes the statistics database to `path` (replacing it): tables `Master`, `Batting`, `Pitching`,
// `Fielding`, `BatSplits` and `PitchSplits` for every season of `history`, twelve franchises at
// first and sixteen after two expansions, players ageing, moving between teams and retiring.
// The same seed and history give the same file.
void WriteStatsDatabase(const std::string& path, std::uint64_t seed, const LeagueHistory& history = {});

}  // namespace sampledata

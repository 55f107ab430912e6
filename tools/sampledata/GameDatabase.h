// The game database KLVBB.db: the saved-team tables with the sample teams, the game tables empty.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sampledata/SampleTeams.h"

namespace sampledata {

// Writes the game database to `path` (replacing it): every table of the game, the saved-team tables
// `AllTeamsBatting`, `AllTeamsPitching` and `TeamsColorsLogos` filled with `teams`, each with a
// starting nine of eight fielders and a designated hitter, a bench covering every position, two
// pitchers who bat, and a staff of twelve. The same seed gives the same file.
// Every table of the game database, empty: the schema script the generator runs first.
const char* GameDatabaseSchema();

void WriteGameDatabase(const std::string& path, const std::vector<SampleTeam>& teams, std::uint64_t seed);

}  // namespace sampledata

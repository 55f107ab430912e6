// The sample teams of the game database, as listed in tools/sample_teams.tsv.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sampledata {

struct SampleTeam {
    std::string name;  // the team name the game shows and keys every row by
    std::string city;
    std::string nickname;
    std::string logoFile;        // file name in the logos folder
    std::int32_t backColor = 0;  // Windows colour numbers
    std::int32_t fontColor = 0;
};

// Reads the tab-separated list: a header line "TeamName City Nickname LogoFile HBackColor
// HFontColor", then one team per line. Raises std::runtime_error naming the line at fault.
std::vector<SampleTeam> ReadSampleTeams(const std::string& path);

}  // namespace sampledata

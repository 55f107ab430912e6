/*
 * Reads the sample teams list: the first line must equal the expected header exactly, then each
 * non-blank line is split on tabs into six fields, checked and turned into a SampleTeam, in file
 * order. Every problem raises std::runtime_error whose message begins with the path and, for a
 * team row, the line number in the file.
 */
#include "sampledata/SampleTeams.h"

#include <charconv>
#include <fstream>
#include <stdexcept>

namespace sampledata {

namespace {

constexpr const char* kHeader = "TeamName\tCity\tNickname\tLogoFile\tHBackColor\tHFontColor";

// n tabs give n + 1 fields, so a trailing tab gives an empty last field ("a\tb\t" yields three),
// and a line without tabs gives one field.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
        fields.push_back(line.substr(start, tab - start));
    }
    fields.push_back(line.substr(start));
    return fields;
}

// Parsing into 64 bits lets the range test catch values just past the int32 bounds. The whole text
// must be a decimal number: a leading '-' is accepted, but a '+', blanks or trailing characters
// fail.
std::int32_t ParseColour(const std::string& text, const std::string& where) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < INT32_MIN || value > INT32_MAX) {
        throw std::runtime_error(where + ": not a colour number: " + text);
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::vector<SampleTeam> ReadSampleTeams(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::string line;
    std::getline(in, line);
    // Dropping a trailing carriage return lets a file with CRLF line ends match the header and
    // rows.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line != kHeader) throw std::runtime_error(path + ":1: expected the header line");

    std::vector<SampleTeam> teams;
    for (int number = 2; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const std::string where = path + ":" + std::to_string(number);
        const std::vector<std::string> f = SplitTabs(line);
        if (f.size() != 6) throw std::runtime_error(where + ": expected 6 tab-separated fields");
        if (f[0].empty() || f[3].empty()) throw std::runtime_error(where + ": empty team name or logo file");
        if (f[3].find_first_of("/\\") != std::string::npos) {
            throw std::runtime_error(where + ": the logo file is a bare file name");
        }
        teams.push_back({f[0], f[1], f[2], f[3], ParseColour(f[4], where), ParseColour(f[5], where)});
    }
    if (teams.empty()) throw std::runtime_error(path + ": no teams");
    return teams;
}

}  // namespace sampledata

/*
 * Builds a fresh game database from the sample schema and fills the saved-team tables with rows
 * written in one transaction, which the constructor opens and the destructor commits. Batting and
 * pitching rows are positional inserts that fill the unchosen columns with fixed values. The file
 * also holds the headless-program fixture's helpers that read list boxes, grid columns and shown
 * messages. FixtureTeamsTest fills the file in a scope that closes before the program starts, so
 * the program finds the rows committed.
 */
#include "TeamsFixture.h"

#include "Program.h"
#include "sampledata/GameDatabase.h"

namespace teams_test {

namespace {

// AddTeam cycles through these twelve by i % 12. The first nine batters take nine different
// positions, C through DH, and the tenth to twelfth repeat C, 1B and SS.
constexpr const char* kPositions[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "C", "1B", "SS"};

// An absent text becomes the nullptr parameter rather than an empty string, which keeps the Null
// and Empty fixture rows apart.
db::Param Optional(const std::optional<std::string>& text) {
    if (!text) return nullptr;
    return *text;
}

}  // namespace

FixtureDatabase::FixtureDatabase(const std::filesystem::path& file)
    : m_db([&] {
          std::filesystem::remove(file);
          return db::Database::Open(file.string(), db::Database::Mode::Create);
      }()) {
    m_db.ExecuteScript(sampledata::GameDatabaseSchema());
    // Every later Add call writes inside this one transaction until the destructor commits it.
    m_db.Begin();
}

FixtureDatabase::~FixtureDatabase() { m_db.Commit(); }

void FixtureDatabase::AddBatter(const std::string& team, const Batter& b) {
    // The insert names no columns, so the values follow AllTeamsBatting's column order: G is 100,
    // AB is bound, HR comes from hr, and OBP, VS-L, vs-R and FPCT are the last four.
    m_db.Execute(
        "INSERT INTO AllTeamsBatting VALUES (?, ?, ?, 100, ?, 10, 20, 5, 1, ?, 30, 'R', 10, 20, 2, 1, ?, ?, "
        "?, ?)",
        {b.name, team, b.pos, Optional(b.ab), std::int64_t{b.hr}, b.obp, b.vsL, b.vsR, b.fpct});
}

void FixtureDatabase::AddPitcher(const std::string& team, const Pitcher& p) {
    // Also positional: vs-R and ERA come right after POS, IP is the twelfth value and VS-L the
    // seventeenth, matching AllTeamsPitching's column order.
    m_db.Execute(
        "INSERT INTO AllTeamsPitching VALUES (?, ?, ?, ?, ?, 30, 20, 2, 'R', 0, 700, ?, 150, 70, 60, 12, ?, "
        "50, 120, 0.95)",
        {p.name, team, p.pos, p.vsR, p.era, p.ip, p.vsL});
}

void FixtureDatabase::AddLooks(const std::string& team, std::optional<std::string> logo,
                               std::optional<long long> back, std::optional<long long> fore) {
    const auto number = [](std::optional<long long> n) -> db::Param {
        if (!n) return nullptr;
        return std::int64_t{*n};
    };
    // Only four columns are named, so VBackColor and VFontColor keep whatever the schema gives
    // them.
    m_db.Execute(
        "INSERT INTO TeamsColorsLogos (TeamName, LogoFile, HBackColor, HFontColor) VALUES (?, ?, ?, ?)",
        {team, Optional(logo), number(back), number(fore)});
}

void FixtureDatabase::AddTeam(const std::string& team, const std::string& prefix, int batters, int pitchers) {
    for (int i = 0; i < batters; ++i) {
        // The at-bats fall by ten from 600 (600, 590, …, 490 for twelve batters), so sorting by AB
        // gives the insertion order.
        AddBatter(team,
                  {prefix + "_" + std::to_string(i + 1), kPositions[i % 12], std::to_string(600 - 10 * i)});
    }
    for (int i = 0; i < pitchers; ++i) {
        // The innings fall the same way from 200 (200, 190, …), so sorting by IP is also the
        // insertion order.
        AddPitcher(team, {prefix + "_P" + std::to_string(i + 1), "P", std::to_string(200 - 10 * i)});
    }
}

void TeamsFixture::LoadTeams(const std::string& visitor, const std::string& home) {
    testing_support::LoadTeams(program(), visitor, home);
}

std::vector<std::string> TeamsFixture::Items(const forms::ListBox& list) const {
    std::vector<std::string> items;
    for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
    return items;
}

std::vector<std::string> TeamsFixture::Column(const forms::FlexGrid& grid, int col) const {
    std::vector<std::string> cells;
    // Starts at row 1, so row 0 of the grid is never returned.
    for (int r = 1; r < grid.GetRows(); ++r) cells.push_back(grid.TextMatrix(r, col));
    return cells;
}

std::vector<std::string> TeamsFixture::Messages() const {
    std::vector<std::string> texts;
    for (const auto& call : p.io.dialogs.Messages()) texts.push_back(call.text);
    return texts;
}

void FixtureTeamsTest::SetUp() {
    {
        // The inner block destroys the fixture, which commits its rows, before TeamsFixture::SetUp
        // starts the program.
        FixtureDatabase fixture(p.folder.Path() / "KLVBB.db");
        Fill(fixture);
    }
    TeamsFixture::SetUp();
}

void FixtureTeamsTest::Fill(FixtureDatabase& fixture) {
    // Alpha has 11 batters and 3 pitchers, and Bravo has 12 and 4. Each team gets one looks row
    // with a logo and two colours.
    fixture.AddTeam("Alpha", "Alpha", 11, 3);
    fixture.AddLooks("Alpha", "quillan_herons.jpg", 255, 65535);
    fixture.AddTeam("Bravo", "Bravo", 12, 4);
    fixture.AddLooks("Bravo", "saltmere_tides.jpg", 16711680, 16777215);
}

}  // namespace teams_test

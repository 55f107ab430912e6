// A started program for the team store's tests, on the sample game database or on a small fixture
// database that shows the edge cases the sample teams do not have.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "options/OptionsForm.h"
#include "platform/db/Database.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"
#include "support/HeadlessProgram.h"
#include "teams/LoadTeamsForm.h"
#include "teams/PlayerDataForm.h"

namespace teams_test {

using testing_support::kFoxes;
using testing_support::kHerons;
using testing_support::kODowds;

// A game database holding only the rows a test writes: the saved-team tables as the game has them.
class FixtureDatabase {
  public:
    // The rows are written in one transaction, committed when the fixture goes.
    explicit FixtureDatabase(const std::filesystem::path& file);
    ~FixtureDatabase();

    struct Batter {
        std::string name;
        std::string pos;
        std::optional<std::string> ab;  // std::nullopt: no at-bats value
        std::string obp = "0.3";
        std::string vsL = "0.25";
        std::string vsR = "0.26";
        std::string fpct = "0.98";
        int hr = 0;
    };
    struct Pitcher {
        std::string name;
        std::string pos;
        std::string ip;
        std::string era = "3.5";
        std::string vsR = "0.25";
        std::string vsL = "0.24";
    };
    void AddBatter(const std::string& team, const Batter& b);
    void AddPitcher(const std::string& team, const Pitcher& p);
    void AddLooks(const std::string& team, std::optional<std::string> logo, std::optional<long long> back,
                  std::optional<long long> fore);
    // A regular team: batters "<prefix>_1".. with falling at-bats and positions in order, and
    // pitchers "<prefix>_P1"..
    void AddTeam(const std::string& team, const std::string& prefix, int batters, int pitchers);

  private:
    db::Database m_db;
};

class TeamsFixture : public ::testing::Test {
  protected:
    void SetUp() override { p.program->Start(); }

    Program& program() { return *p.program; }
    teams::PlayerDataForm& store() { return program().forms.Get<teams::PlayerDataForm>(); }
    teams::LoadTeamsForm& dialog() { return program().forms.Get<teams::LoadTeamsForm>(); }
    shell::Main& main() { return program().forms.Get<shell::Main>(); }
    Main_ctrls& ctrls() { return program().forms.Get<Main_ctrls>(); }

    // Picks both sides in the team loading dialog as a user would and clicks
    // "Set Pitchers/Lineups".
    void LoadTeams(const std::string& visitor, const std::string& home);

    std::vector<std::string> Items(const forms::ListBox& list) const;
    std::vector<std::string> Column(const forms::FlexGrid& grid, int col) const;  // rows 1..
    std::vector<std::string> Messages() const;
    std::optional<platform::ReportedError> LastReport() { return program().errorReport.LastReport(); }

    testing_support::HeadlessProgram p;
};

// The same on the fixture database: the game database is replaced before the program starts.
class FixtureTeamsTest : public TeamsFixture {
  protected:
    void SetUp() override;
    // Fills the fixture database; called before the program starts.
    virtual void Fill(FixtureDatabase& fixture);
};

}  // namespace teams_test

// A started program with the data and reports window opened as "Stats/Rpts" opens it, for the team
// builder's tests: on the sample databases, or on a small statistics database of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StatsFixture.h"
#include "platform/db/Database.h"
#include "reports/Form1.h"
#include "shell/Main.h"
#include "support/HeadlessProgram.h"

namespace builder_test {

// Logo file names a saved game cannot hold, each with the character its refusal names.
struct UnholdableLogo {
    const char* name;
    const char* named;
};
inline constexpr UnholdableLogo kUnholdableLogos[] = {
    {"東京.jpg", "the character \"東\""},
    {"Łódź.jpg", "the character \"Ł\""},  // a Latin letter, but not of Windows-1252
    {"Twin\nOaks.jpg", "a line break"},
};
// What "Set Logo" and the logo of "Team Options" say when such a picture is picked.
std::string LogoRefusal(const UnholdableLogo& logo);

class BuilderFixture : public ::testing::Test {
  protected:
    void SetUp() override { p.program->Start(); }

    Program& program() { return *p.program; }
    shell::Main& main() { return program().forms.Get<shell::Main>(); }
    reports::Form1& window() { return program().forms.Get<reports::Form1>(); }
    forms::FlexGrid& builderGrid() { return window().MSHFlexGrid8; }

    // The program folder's statistics database replaced by an empty one the test fills (the sample
    // folder only links the shared one).
    std::unique_ptr<StatsFixture> OwnStatistics();
    std::filesystem::path StatisticsFile() const { return p.root / "teams" / "LDB.db"; }

    // "Stats/Rpts" as the player chooses it.
    void Open();
    template <class F>
    void AsUser(F&& action) {
        forms::FormRegistry::DispatchScope scope(&program().forms);
        action();
    }
    void Click(forms::Control& control) {
        AsUser([&] { control.DeliverClick(); });
    }
    void Type(forms::ComboBox& combo, const std::string& text) {
        AsUser([&] { combo.DeliverTextEdit(text); });
    }
    void Type(forms::TextBox& box, const std::string& text) {
        AsUser([&] { box.DeliverTextEdit(text); });
    }
    // A key typed into the builder grid's current cell.
    void Key(int ascii);
    // "BUILD TEAM" for a season: year and team id typed into their boxes.
    void BuildSeason(const std::string& year, const std::string& teamId);
    // "BUILD TEAM" with "Build random team" ticked and the name typed into its box.
    void BuildRandom(const std::string& name);
    // "SAVE TEAM", answering its question Yes.
    void Save();

    // Rows of the builder grid (or any grid) from row 1, columns from..to.
    static std::vector<std::vector<std::string>> GridRows(const forms::FlexGrid& grid, int from, int to);
    static std::vector<std::string> Column(const forms::FlexGrid& grid, int col);
    // A copy of a sample logo in the logos folder under `name`, which the folder then holds beside
    // the samples (the folder becomes the test's own rather than a link to the build's); its path.
    std::filesystem::path LogoNamed(const std::string& name);
    db::Database GameDatabase();
    long long Count(const std::string& sql, const std::vector<db::Param>& params = {});
    // The texts of the message boxes shown since the last call.
    std::vector<std::string> NewMessages();

    testing_support::HeadlessProgram p;

  private:
    std::size_t m_seenMessages = 0;
};

}  // namespace builder_test

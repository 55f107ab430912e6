// The team store's SQL on its own: bound names, case, and numeric order with empty cells last.
#include <gtest/gtest.h>

#include "TeamsFixture.h"
#include "teams/TeamStoreQueries.h"

namespace teams_test {
namespace {

class TeamStoreQueriesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The fixture deletes any earlier file and commits its rows only when f is destroyed at
        // the end of SetUp, so each test's read-only Open sees every row.
        FixtureDatabase f(m_folder.Path() / "KLVBB.db");
        using B = FixtureDatabase::Batter;
        // The at-bats are written as 9, empty, NULL, 100 and 20. The expected order 100, 20, 9 is
        // numeric, because as text "9" would come first, and the empty and NULL cells follow in
        // that order.
        for (const auto& [name, ab] :
             std::vector<std::pair<std::string, std::optional<std::string>>>{{"Nine", "9"},
                                                                             {"Empty", ""},
                                                                             {"Null", std::nullopt},
                                                                             {"Hundred", "100"},
                                                                             {"Twenty", "20"}}) {
            // The apostrophe in the team name would break a query that pasted the name into its
            // SQL text instead of binding it.
            f.AddBatter("O'Brien's Best", B{name, "C", ab});
        }
        // A row of another team, with the most at-bats of all, must stay out of O'Brien's Best's
        // results.
        f.AddBatter("Other", B{"Elsewhere", "C", "500"});
        f.AddPitcher("O'Brien's Best", {"Short", "P", "9.5"});
        f.AddPitcher("O'Brien's Best", {"Long", "P", "100.25"});
        f.AddLooks("O'Brien's Best", "first.jpg", 1, 2);
        f.AddLooks("O'Brien's Best", "second.jpg", 3, 4);
    }
    db::Database Open() {
        return db::Database::Open((m_folder.Path() / "KLVBB.db").string(), db::Database::Mode::ReadOnly);
    }
    static std::vector<std::string> Names(const db::Result& result) {
        std::vector<std::string> names;
        for (std::size_t r = 0; r < result.rows.size(); ++r) names.push_back(result.Text(r, 0));
        return names;
    }

    testing_support::TempFolder m_folder;
};

TEST_F(TeamStoreQueriesTest, RowsComeByTheirNumbersWithEmptyCountsLast) {
    db::Database database = Open();
    const db::Result batting = teams::QueryBattingRows(database, "o'brien's BEST");
    EXPECT_EQ(Names(batting), (std::vector<std::string>{"Hundred", "Twenty", "Nine", "Empty", "Null"}));
    EXPECT_EQ(batting.columns.size(), 20u);
    EXPECT_EQ(batting.columns[17], "VS-L");
    EXPECT_EQ(Names(teams::QueryPitchingRows(database, "O'Brien's Best")),
              (std::vector<std::string>{"Long", "Short"}));
    // A leading part of the name finds nothing, because the match is on the whole name.
    EXPECT_TRUE(teams::QueryBattingRows(database, "O'Brien").rows.empty());
    // Input full of quotes is bound as a value, so it matches no team instead of every row.
    EXPECT_TRUE(teams::QueryBattingRows(database, "x' OR '1'='1").rows.empty());

    const db::Result looks = teams::QueryTeamLooks(database, "O'BRIEN'S BEST");
    ASSERT_EQ(looks.rows.size(), 2u);
    EXPECT_EQ(looks.Text(0, 1), "first.jpg");  // the first row saved counts
    // Other comes before O'Brien's Best, which is the reverse of ascending byte order, where the
    // apostrophe sorts below 't'.
    EXPECT_EQ(teams::QueryTeamList(database), (std::vector<std::string>{"Other", "O'Brien's Best"}));
}

}  // namespace
}  // namespace teams_test

// The sample data generators: same seed, same files; the team list they read.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "platform/db/Database.h"
#include "sampledata/GameDatabase.h"
#include "sampledata/Names.h"
#include "sampledata/SampleTeams.h"
#include "sampledata/StatsDatabase.h"
#include "support/TempFolder.h"

namespace {

// Reads the whole file as raw bytes, so the tests compare the generated databases byte for byte.
std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The second team has an apostrophe in both its name and its city, and both logo names are bare
// file names.
const std::vector<sampledata::SampleTeam> kTeams = {
    {"Upton Larks", "Upton", "Larks", "upton_larks.jpg", 255, 16777215},
    {"Glen O'Hara Gales", "Glen O'Hara", "Gales", "glen_ohara_gales.jpg", 0, 65535},
};

TEST(SampleDataGenerator, SameSeedGivesTheSameFilesAndAnotherSeedOthers) {
    testing_support::TempFolder folder;
    const sampledata::LeagueHistory history{1926, 1932};
    // Files a and b share seed 7 and must be equal. File c uses seed 8 and must differ.
    sampledata::WriteStatsDatabase((folder / "a.db").string(), 7, history);
    sampledata::WriteStatsDatabase((folder / "b.db").string(), 7, history);
    sampledata::WriteStatsDatabase((folder / "c.db").string(), 8, history);
    EXPECT_EQ(Contents(folder / "a.db"), Contents(folder / "b.db"));
    EXPECT_NE(Contents(folder / "a.db"), Contents(folder / "c.db"));

    sampledata::WriteGameDatabase((folder / "g1.db").string(), kTeams, 7);
    sampledata::WriteGameDatabase((folder / "g2.db").string(), kTeams, 7);
    EXPECT_EQ(Contents(folder / "g1.db"), Contents(folder / "g2.db"));
    // No .tmp file is left next to the finished database.
    EXPECT_FALSE(std::filesystem::exists(folder / "g1.db.tmp"));
}

TEST(SampleDataGenerator, RewritingReplacesTheWholeFile) {
    testing_support::TempFolder folder;
    // The teams subfolder does not exist yet, so the writer has to create it.
    const std::string path = (folder / "teams" / "LDB.db").string();  // the folder is made too
    sampledata::WriteStatsDatabase(path, 1, {1930, 1931});
    // The second write covers only 1930. A single remaining year shows the file was replaced
    // rather than added to.
    sampledata::WriteStatsDatabase(path, 1, {1930, 1930});
    db::Database database = db::Database::Open(path, db::Database::Mode::ReadOnly);
    EXPECT_EQ(database.Query("SELECT DISTINCT yearID FROM Batting").rows.size(), 1u);
}

TEST(SampleDataGenerator, ReadsTheTeamListAndNamesTheFaultyLine) {
    testing_support::TempFolder folder;
    const std::string header = "TeamName\tCity\tNickname\tLogoFile\tHBackColor\tHFontColor\n";
    // Each call overwrites the same teams.tsv with the given text and parses it.
    auto read = [&](const std::string& text) {
        const std::string path = (folder / "teams.tsv").string();
        std::ofstream(path, std::ios::binary) << text;
        return sampledata::ReadSampleTeams(path);
    };

    // A CRLF line ending and a trailing blank line are accepted, and a negative colour number is
    // kept as written.
    const auto teams =
        read(header + "Glen O'Hara Gales\tGlen O'Hara\tGales\tglen.jpg\t-2147483643\t65535\r\n\n");
    ASSERT_EQ(teams.size(), 1u);
    EXPECT_EQ(teams[0].name, "Glen O'Hara Gales");
    EXPECT_EQ(teams[0].logoFile, "glen.jpg");
    EXPECT_EQ(teams[0].backColor, -2147483643);
    EXPECT_EQ(teams[0].fontColor, 65535);

    const struct {
        std::string text, message;
    } faults[] = {
        {"Team\tLogo\n", ":1: expected the header line"},
        {header + "A\tB\tC\ta.jpg\t1\n", ":2: expected 6 tab-separated fields"},
        {header + "A\tB\tC\ta.jpg\t1\t2\nD\tE\tF\td.jpg\tred\t2\n", ":3: not a colour number: red"},
        {header + "A\tB\tC\t../a.jpg\t1\t2\n", ":2: the logo file is a bare file name"},
        {header, "no teams"},
    };
    for (const auto& fault : faults) {
        try {
            read(fault.text);
            ADD_FAILURE() << "accepted: " << fault.text;
        } catch (const std::runtime_error& e) {
            // Only part of the message is checked, so a prefix such as the file path may come
            // before the ":N:".
            EXPECT_NE(std::string(e.what()).find(fault.message), std::string::npos) << e.what();
        }
    }
}

TEST(SampleDataGenerator, PlayerIdsUsePlainLettersOfTheName) {
    const struct {
        const char* name;
        const char* letters;
    } cases[] = {{"Ibáñez", "ibanez"},
                 {"O'Rourke", "orourke"},
                 {"D'Amico", "damico"},
                 {"Joaquín", "joaquin"},
                 {"Van Der-Meer", "vandermeer"},
                 {"Zoë", "zoe"},
                 {"日本", ""}};
    // Accents fold to plain letters, and apostrophes, spaces and hyphens are dropped, giving lower
    // case. A name with no Latin letters gives an empty string.
    for (const auto& c : cases) EXPECT_EQ(sampledata::AsciiLetters(c.name), c.letters) << c.name;
}

}  // namespace

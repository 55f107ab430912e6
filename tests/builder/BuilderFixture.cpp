/*
 * Gives the builder test fixture its actions and readers. Each user action is wrapped in AsUser,
 * so it runs inside the form registry's dispatch scope the way a real click or edit would. The
 * grid readers start at row 1, which skips the header row. OwnStatistics and LogoNamed give a test
 * folders of its own. NewMessages keeps a cursor into the dialog log, so that each call returns
 * only the message boxes shown since the previous call.
 */
#include "BuilderFixture.h"

#include "Program.h"
#include "builder/Tables.h"
#include "platform/ProgramFolder.h"

namespace builder_test {

// Builds the refusal text from the builder's own message constants around the file name and the
// named character, so the expected text follows the program's wording.
std::string LogoRefusal(const UnholdableLogo& logo) {
    return std::string(builder::kLogoRefusedStart) + logo.name + std::string(builder::kLogoNameUnholdable) +
           logo.named + std::string(builder::kLogoNameUnholdableEnd);
}

std::unique_ptr<StatsFixture> BuilderFixture::OwnStatistics() {
    const std::filesystem::path teams = p.root / "teams";
    std::filesystem::remove(teams);  // the link to the shared folder, not what it links to
    std::filesystem::create_directories(teams);
    // The returned StatsFixture writes the new statistics file at the path the program reads.
    return std::make_unique<StatsFixture>(StatisticsFile());
}

void BuilderFixture::Open() {
    AsUser([&] { main().mnuStats.DeliverClick(); });
}

void BuilderFixture::Key(int ascii) {
    AsUser([&] {
        int key = ascii;
        builderGrid().KeyPress(key);
    });
}

void BuilderFixture::BuildSeason(const std::string& year, const std::string& teamId) {
    reports::Form1& f = window();
    Type(f.Combo1, year);
    Type(f.Combo2, teamId);
    Click(f.Command23);
}

void BuilderFixture::BuildRandom(const std::string& name) {
    reports::Form1& f = window();
    // Toggles the box only when it is unticked, so the box ends up ticked whatever its earlier
    // state.
    if (!f.Check1.Ticked()) AsUser([&] { f.Check1.DeliverUserToggle(); });
    Click(f.Text16);
    Type(f.Text16, name);
    Click(f.Command23);
}

void BuilderFixture::Save() {
    // The Yes answer is queued before the click because the save's question box takes the next
    // queued answer.
    p.io.dialogs.QueueAnswer(platform::MsgBoxResult::Yes);
    Click(window().Command22);
}

std::vector<std::vector<std::string>> BuilderFixture::GridRows(const forms::FlexGrid& grid, int from,
                                                               int to) {
    std::vector<std::vector<std::string>> rows;
    // Row 0 is the header and is skipped; the column range from..to includes both ends.
    for (int r = 1; r < grid.Rows; ++r) {
        std::vector<std::string>& row = rows.emplace_back();
        for (int c = from; c <= to; ++c) row.push_back(grid.TextMatrix(r, c));
    }
    return rows;
}

std::vector<std::string> BuilderFixture::Column(const forms::FlexGrid& grid, int col) {
    std::vector<std::string> texts;
    for (int r = 1; r < grid.Rows; ++r) texts.push_back(grid.TextMatrix(r, col));
    return texts;
}

std::filesystem::path BuilderFixture::LogoNamed(const std::string& name) {
    const std::filesystem::path logos = p.root / "logos";
    testing_support::OwnFolder(logos);
    const std::filesystem::path logo = logos / name;
    // Each copy comes from the sample saltmere_tides.jpg, and an earlier file of the same name is
    // overwritten.
    std::filesystem::copy_file(logos / "saltmere_tides.jpg", logo,
                               std::filesystem::copy_options::overwrite_existing);
    return logo;
}

db::Database BuilderFixture::GameDatabase() {
    return db::Database::Open((p.root / std::string(platform::kGameDatabase)).string());
}

long long BuilderFixture::Count(const std::string& sql, const std::vector<db::Param>& params) {
    // Reads the first cell of the query's first row as an integer; std::stoll throws if that cell
    // is empty or not a number.
    return std::stoll(GameDatabase().Query(sql, params).Text(0, 0));
}

std::vector<std::string> BuilderFixture::NewMessages() {
    const std::vector<platform::DialogCall> messages = p.io.dialogs.Messages();
    std::vector<std::string> texts;
    for (std::size_t i = m_seenMessages; i < messages.size(); ++i) texts.push_back(messages[i].text);
    // Moves the cursor to the end of the log, so the same messages are not returned twice.
    m_seenMessages = messages.size();
    return texts;
}

}  // namespace builder_test

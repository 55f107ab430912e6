// The finished game as text: the HTML box score file and both forms of the box report, against
// golden files made from one filled game, and the report's rich text file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Program.h"
#include "platform/ProgramFolder.h"
#include "state/Vars.h"
#include "stats/BoxRpt.h"
#include "stats/BoxScoreText.h"
#include "stats/Stats.h"
#include "stats/StatsFixture.h"
#include "stats/Tables.h"
#include "teams/PlayerDataForm.h"

namespace stats_test {
namespace {

namespace fs = std::filesystem;

const fs::path kGoldenFolder = fs::path(KLV_TEST_DATA_DIR) / ".." / "stats" / "golden";

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Compares with the golden file; KLV_UPDATE_GOLDEN=1 writes it instead (then look at the change).
void ExpectGolden(const std::string& actual, const std::string& name) {
    const fs::path file = kGoldenFolder / name;
    if (std::getenv("KLV_UPDATE_GOLDEN")) {
        std::ofstream(file, std::ios::binary) << actual;
        return;
    }
    ASSERT_TRUE(fs::exists(file)) << file;
    EXPECT_EQ(actual, ReadBytes(file)) << "differs from " << file;
}

class BoxReportTest : public StatsFixture {
  protected:
    void SetUp() override {
        StatsFixture::SetUp();
        FillGame();
        EndGame();
    }
    stats::BoxRpt& report() { return program().forms.Get<stats::BoxRpt>(); }
};

TEST_F(BoxReportTest, TheHtmlBoxScoreFileMatchesItsGoldenFile) {
    form().Command5.Click();
    ExpectGolden(ReadBytes(program().services.folder.Join("gamedata") / (kGameID + ".html")),
                 "boxscore.html");
}

TEST_F(BoxReportTest, TheFirstFormMatchesItsGoldenFileAndSavesAsRichText) {
    program().stats.RunBoxRpt();
    forms::RichTextBox& box = report().RichTextBox1;
    ExpectGolden(box.Text, "report-first.txt");
    EXPECT_EQ(box.FontName.get(), "Courier New");
    EXPECT_EQ(box.Paragraphs()[0].tabsTwips[2], 140 * 15);  // tab stops in pixels
    EXPECT_EQ(program().forms.Get<teams::PlayerDataForm>().MSHFlexGrid4.ColWidth(0), 300);
    EXPECT_TRUE(report().mnuSave.Visible);

    const fs::path file = p.folder / "report.rtf";
    p.io.dialogs.QueueSaveFile(file.string());
    report().mnuSave.Click();
    const std::string rtf = ReadBytes(file);
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi", 0), 0u);
    EXPECT_EQ(rtf[rtf.find_last_not_of("\r\n")], '}');
    ExpectGolden(rtf, "report-first.rtf");
    ASSERT_TRUE(p.io.dialogs.Calls().back().file);
    EXPECT_EQ(p.io.dialogs.Calls().back().file->filter, stats::kRtfFilter);
}

TEST_F(BoxReportTest, TheSecondFormMatchesItsGoldenFileAndLeavesTheGridsAlone) {
    form().grd_HomeStats.SetTextMatrix(1, 11, "Fitzgerald Orrington");  // longer than 15: unpadded
    const GridRows before = GridText(form().grd_VisStats);
    program().stats.RunBoxRpt2();
    ExpectGolden(report().Text1.Text, "report-second.txt");
    EXPECT_EQ(report().RichTextBox1.Left.Twips(), stats::kReportParkedLeft);
    EXPECT_EQ(GridText(form().grd_VisStats), before);

    // Closing the window puts the rich text box back for the next report.
    report().Unload();
    EXPECT_EQ(report().RichTextBox1.Left.Twips(), 0);
    EXPECT_EQ(report().Text1.Text.get(), "");
}

TEST_F(BoxReportTest, AFailedRichTextSaveKeepsTheFileThatWasThere) {
    program().stats.RunBoxRpt();
    const fs::path file = p.folder / "report.rtf";
    std::ofstream(file, std::ios::binary) << "the report saved yesterday";
    fs::create_directory(p.folder / "report.rtf.saving~");  // the new text cannot be written beside it
    p.io.dialogs.QueueSaveFile(file.string());
    report().mnuSave.Click();
    EXPECT_EQ(ReadBytes(file), "the report saved yesterday");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("could not be saved"), std::string::npos);
}

// An accented name takes as many places in its column as any other of the same length.
TEST_F(BoxReportTest, TheSecondFormPadsNamesByCharacters) {
    const std::string batter = "Rub\xC3\xA9n_Moriarty";  // 14 characters, 15 bytes
    const std::string pitcher =
        "Jos\xC3\xA9 N\xC3\xBA\xC3\xB1"
        "ez";  // 10 characters, 13 bytes
    form().grd_VisStats.SetTextMatrix(1, 1, batter);
    form().grd_VisStats.SetTextMatrix(1, 11, pitcher);
    program().stats.RunBoxRpt2();
    const std::string text = report().Text1.Text;
    const std::size_t row = text.find(batter);
    ASSERT_NE(row, std::string::npos);
    const std::string line = text.substr(row, text.find("\r\n", row) - row);
    EXPECT_EQ(line.rfind(batter + "  1  ", 0), 0u) << line;  // one blank of padding, then one
    EXPECT_NE(line.find("  " + pitcher + "       5  "), std::string::npos) << line;  // five, then two
}

TEST_F(BoxReportTest, CancellingTheSaveWritesNothingButTheTimeStampChanges) {
    program().stats.RunBoxRpt();
    p.io.dialogs.QueueSaveFile(std::nullopt);
    report().mnuSave.Click();
    EXPECT_EQ(form().tb_TimeStamp.Text.get(), "04032021_210507");
    EXPECT_TRUE(Messages().empty());
}

TEST(HtmlEscape, EveryTextShowsAsTyped) {
    struct Case {
        const char* text;
        const char* html;
    };
    for (const Case& c :
         {Case{"Eli & Co", "Eli &amp; Co"}, Case{"<script>x()</script>", "&lt;script&gt;x()&lt;/script&gt;"},
          Case{"O'Dowd \"Red\"", "O&#39;Dowd &quot;Red&quot;"},
          Case{"Jos\xC3\xA9 N\xC3\xBA\xC3\xB1"
               "ez",
               "Jos&#233; N&#250;&#241;ez"},
          Case{"\xE2\x82\xAC 5", "&#8364; 5"}, Case{"", ""}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(stats::HtmlEscape(c.text), c.html);
    }
}

}  // namespace
}  // namespace stats_test

// The statistics window over the game screen and its PRINT page as a PDF: the page is always
// printed and checked for being there; KLV_SHOT_DIR keeps the window's picture and the PDF for a
// person to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "desktop/GameShot.h"
#include "desktop/QtStrings.h"
#include "desktop/services/QtPrinter.h"
#include "shell/Shell.h"
#include "state/Vars.h"
#include "stats/BoxRpt.h"
#include "stats/Stats.h"
#include "stats/StatsForm.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The row count is the data plus one. Data row r goes to grid row r+1, and row 0 is left as the
// grid has it, so four data rows give Rows = 5.
void Fill(forms::FlexGrid& grid, const Rows& rows) {
    grid.Rows = static_cast<int>(rows.size()) + 1;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            grid.SetTextMatrix(static_cast<int>(r) + 1, static_cast<int>(c), rows[r][c]);
        }
    }
}

// Teams loaded as New Game loads them, then grids as a finished game leaves them.
stats::StatsForm& FilledWindow(desktop_test::GameShot& shot) {
    Program& program = shot.program;
    // The teams are loaded first, then the grids are written over what the window shows.
    shot.LoadSampleTeams();

    stats::StatsForm& f = program.forms.Get<stats::StatsForm>();
    // clang-format off
    Fill(f.grd_VisStats, {
        {"", "Ann O'Hara", "1", "0", "1", "0", "0", "0", "0", "0", "4", "Cal Reyes", "5", "2", "7", "1", "3", "8"},
        {"", "Bo Li",      "0", "1", "0", "1", "0", "0", "0", "1", "3", "Dee Park",  "1", "0", "2", "0", "1", ".33"},
        {"", "Cy Ng",      "2", "0", "0", "0", "0", "1", "0", "1", "4", "", "", "", "", "", "", ""},
        {"", "TOTALS",     "3", "1", "1", "1", "0", "1", "0", "2", "11", "TOTALS",   "6", "2", "9", "1", "4", "8"},
    });
    Fill(f.grd_HomeStats, {
        {"", "Eli Cole", "0", "0", "2", "0", "0", "0", "1", "0", "4", "Fay Orr",  "6", "1", "4", "0", "2", "7"},
        {"", "Gus Hale", "0", "0", "0", "0", "0", "0", "0", "0", "3", "Hal Moss", "0", "0", "0", "0", "1", "2"},
        {"", "TOTALS",   "0", "0", "2", "0", "0", "0", "1", "0", "7", "TOTALS",   "6", "1", "4", "0", "3", "9"},
    });
    // Row 1 is the visitors and row 2 the home side. Inning i goes to column i+1, and the home
    // ninth is left empty.
    const char* visitor[] = {"0", "1", "0", "0", "2", "0", "0", "0", "0"};
    const char* home[] = {"1", "0", "0", "2", "0", "0", "1", "0", ""};
    // clang-format on
    for (int i = 0; i < 9; ++i) {
        f.grd_BoxScore.SetTextMatrix(1, i + 1, visitor[i]);
        f.grd_BoxScore.SetTextMatrix(2, i + 1, home[i]);
    }
    // Column 21 agrees with the inning sums: 0+1+2 = 3 for the visitors and 1+2+1 = 4 for home.
    f.grd_BoxScore.SetTextMatrix(1, 21, "3");
    f.grd_BoxScore.SetTextMatrix(1, 22, "4");
    f.grd_BoxScore.SetTextMatrix(1, 23, "1");
    f.grd_BoxScore.SetTextMatrix(2, 21, "4");
    f.grd_BoxScore.SetTextMatrix(2, 22, "6");
    f.tb_Comments.Text = "A close one in the rain.";
    return f;
}

TEST(StatsShot, StatisticsWindowAfterAGame) {
    if (desktop_test::GameShot::Folder().isEmpty()) GTEST_SKIP() << "set KLV_SHOT_DIR to write the picture";
    desktop_test::GameShot shot;
    shot.Start();
    stats::StatsForm& f = FilledWindow(shot);
    shot.program.shell.CenterAllForms();
    f.Show();
    EXPECT_TRUE(shot.Save(QStringLiteral("stats-window.png")));
    // The statistics window is hidden so the box report's picture shows only that report over the
    // game screen.
    f.Hide();

    // The ticker's lines end in CRLF. RunBoxRpt builds the report that is shown next.
    shot.program.vars.TickerText = "Ann O'Hara singles to left.\r\nBo Li doubles, Ann O'Hara scores.\r\n";
    shot.program.stats.RunBoxRpt();
    shot.program.forms.Get<stats::BoxRpt>().Show();
    EXPECT_TRUE(shot.Save(QStringLiteral("box-report.png")));
}

// This test runs even without KLV_SHOT_DIR, printing into a temporary folder that is removed
// afterwards.
TEST(StatsPrint, PrintsTheThreeGridsToAPdfPage) {
    desktop_test::GameShot shot;
    shot.Start();
    stats::StatsForm& f = FilledWindow(shot);

    QTemporaryDir temporary;
    const QString folder =
        desktop_test::GameShot::Folder().isEmpty() ? temporary.path() : desktop_test::GameShot::Folder();
    const QString pdf = QDir(folder).filePath(QStringLiteral("stats-print.pdf"));
    // An old PDF is removed so the checks below read only the file this run prints.
    QFile::remove(pdf);
    desktop::QtPrinter printer;
    printer.Device().setOutputFormat(QPrinter::PdfFormat);
    printer.Device().setOutputFileName(pdf);
    // Each grid is given with two numbers, the second growing by 4500 from one grid to the next.
    // The test stops here if printing reports failure.
    ASSERT_TRUE(printer.PrintGrids(
        {{&f.grd_VisStats, 500, 500}, {&f.grd_HomeStats, 500, 5000}, {&f.grd_BoxScore, 500, 9500}}));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file must start with the PDF header and be larger than 2000 bytes. That is the only
    // check that the page holds something.
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_GT(bytes.size(), 2000);
}

}  // namespace

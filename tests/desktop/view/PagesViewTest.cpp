// Pages in a folder whose name is not UTF-8 (a Latin-1 byte, as old archives unpack it): the
// report window's browser shows a box score written there, and the help page reaches the
// desktop's browser as a link it can read.
#include <QDesktopServices>
#include <QTextBrowser>
#include <filesystem>
#include <fstream>

#include "desktop/services/QtShell.h"
#include "desktop/view/ViewFixture.h"
#include "support/TempFolder.h"

namespace view_test {
namespace {

using PagesView = ViewFixture;

TEST_F(PagesView, PagesInAFolderOfAnyNameShow) {
    testing_support::TempFolder temp;
    const std::filesystem::path folder = temp.Path() / "Spiel_\xe4";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "box.html") << "<html><body><h3>Box Score</h3></body></html>";
    std::ofstream(folder / "HELP.htm") << "<html><body><h3>Getting started</h3></body></html>";

    Everything& m = ShowMain();
    m.WebBrowser1.Navigate((folder / "box.html").string());
    Settle();
    EXPECT_TRUE(As<QTextBrowser>(m.WebBrowser1)->toPlainText().contains(QStringLiteral("Box Score")));

    // The desktop's browser is a page of the test's own.
    QTextBrowser browser;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "setSource");
    const bool opened = desktop::QtShell().Open((folder / "HELP.htm").string());
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("Getting started")));
}

}  // namespace
}  // namespace view_test

#include <QImage>
#include <QTest>

#include "desktop/view/ViewFixture.h"

namespace view_test {
namespace {

using CommandButtonView = ViewFixture;

// The rows of a picture of a button that hold caption ink (dark pixels inside its edges), as runs
// of rows; each with the leftmost and rightmost column of ink in it.
struct InkBand {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
};

std::vector<InkBand> InkBands(const QImage& picture) {
    constexpr int kEdge = 3;
    std::vector<InkBand> bands;
    bool inBand = false;
    for (int y = kEdge; y < picture.height() - kEdge; ++y) {
        int left = -1;
        int right = -1;
        for (int x = kEdge; x < picture.width() - kEdge; ++x) {
            if (qGray(picture.pixel(x, y)) >= 96) continue;
            if (left < 0) left = x;
            right = x;
        }
        if (left < 0) {
            inBand = false;
            continue;
        }
        if (!inBand) bands.push_back({y, y, left, right});
        InkBand& band = bands.back();
        band.bottom = y;
        band.left = std::min(band.left, left);
        band.right = std::max(band.right, right);
        inBand = true;
    }
    return bands;
}

TEST_F(CommandButtonView, ALongCaptionWrapsOntoASecondCentredLine) {
    Everything& m = ShowMain();
    // As the options panel's colour buttons are.
    m.cmd_Go.Move(150, 3900, 1335, 495);
    m.cmd_Go.FontName = "Arial";
    m.cmd_Go.Style = 1;
    m.cmd_Go.BackColor = forms::vbWhite;
    m.cmd_Go.Caption = "Set HOME font color";
    Settle();
    const QImage picture = W(m.cmd_Go)->grab().toImage();
    const std::vector<InkBand> lines = InkBands(picture);
    ASSERT_EQ(lines.size(), 2u);
    for (const InkBand& line : lines) {
        // Whole, not cut at the edges, and centred to a pixel or two.
        EXPECT_GT(line.left, 3);
        EXPECT_LT(line.right, picture.width() - 4);
        EXPECT_NEAR(line.left, picture.width() - 1 - line.right, 2);
    }
    // The two lines sit in the middle of the button.
    EXPECT_NEAR(lines.front().top, picture.height() - 1 - lines.back().bottom, 2);

    // A caption that fits stays on one line.
    m.cmd_Go.Caption = "OK";
    Settle();
    EXPECT_EQ(InkBands(W(m.cmd_Go)->grab().toImage()).size(), 1u);
}

TEST_F(CommandButtonView, EnterAndEscapePressTheFormsDefaultAndCancelButtons) {
    Everything& m = ShowMain();
    Dialog& d = registry.Get<Dialog>();
    std::vector<std::string> log;
    d.cmd_OK.Click = [&] { log.push_back("ok"); };
    d.cmd_Cancel.Click = [&] { log.push_back("cancel"); };
    d.tb_Answer.KeyDown = [&](int& code, int) { log.push_back("key " + std::to_string(code)); };
    m.tb_Name.KeyDown = [&](int& code, int) { log.push_back("main key " + std::to_string(code)); };
    d.Show();
    QWidget* answer = W(d.tb_Answer);
    QTest::keyClick(answer, Qt::Key_Return);
    QTest::keyClick(answer, Qt::Key_Enter);
    QTest::keyClick(answer, Qt::Key_Escape);
    EXPECT_EQ(log, (std::vector<std::string>{"ok", "ok", "cancel"}));
    log.clear();

    // A button with the focus takes Enter itself.
    QTest::keyClick(W(d.cmd_Cancel), Qt::Key_Return);
    // A disabled or hidden button takes none: the key reaches the box.
    d.cmd_OK.Enabled = false;
    QTest::keyClick(answer, Qt::Key_Return);
    d.cmd_Cancel.Visible = false;
    QTest::keyClick(answer, Qt::Key_Escape);
    // Keys typed into another form never reach the dialog's buttons.
    d.cmd_OK.Enabled = true;
    d.cmd_Cancel.Visible = true;
    QTest::keyClick(W(m.tb_Name), Qt::Key_Return);
    QTest::keyClick(W(m.tb_Name), Qt::Key_Escape);
    EXPECT_EQ(log, (std::vector<std::string>{"cancel", "key 13", "key 27", "main key 13", "main key 27"}));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace view_test

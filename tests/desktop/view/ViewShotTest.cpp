// Renders the game window with a control of every kind and a dialog panel into a PNG, for a person
// to look at: only when KLV_SHOT_DIR names the folder to write to.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "desktop/view/ViewFixture.h"

namespace view_test {
namespace {

using ViewShot = ViewFixture;

TEST_F(ViewShot, GameWindowWithEveryControl) {
    const QString folder = qEnvironmentVariable("KLV_SHOT_DIR");
    // The test is skipped unless KLV_SHOT_DIR names a folder, so ordinary runs write no picture.
    if (folder.isEmpty()) GTEST_SKIP() << "set KLV_SHOT_DIR to write the picture";
    // The ball picture and the HTML page live in this temporary folder. It must outlive the grab
    // at the end, which it does because it stays in scope until the test returns.
    QTemporaryDir files;
    const QString picture = files.filePath(QStringLiteral("ball.png"));
    // A white disc on a transparent 60 x 60 image gives Image1 something to stretch.
    QImage ball(60, 60, QImage::Format_ARGB32);
    ball.fill(Qt::transparent);
    QPainter painter(&ball);
    painter.setBrush(Qt::white);
    painter.drawEllipse(5, 5, 50, 50);
    painter.end();
    ball.save(picture);
    const QString page = files.filePath(QStringLiteral("box.html"));
    QFile html(page);
    // If the page cannot be written there is nothing for WebBrowser1 to show, so the test stops
    // here.
    ASSERT_TRUE(html.open(QIODevice::WriteOnly));
    html.write(
        "<html><body><h3>Box Score</h3><table "
        "border=1><tr><td>Hawks</td><td>3</td></tr></table></body></html>");
    html.close();

    Everything& m = ShowMain();
    m.lbl_Score.Caption = "HOME 3";
    m.tb_Name.Text = "Kelvane";
    for (const char* name : {"Abbott", "Baker", "Carter", "Dunn"}) m.lb_Bench.AddItem(name);
    m.lb_Bench.ListIndex = 1;
    m.cb_Team.AddItem("Hawks");
    m.cb_Team.ListIndex = 0;
    m.chk_Move.Value = forms::vbChecked;
    m.opt_Home.Value = true;
    m.Image1.Picture = picture.toStdString();
    m.Picture1.canvas.DrawWidth = 3;
    m.Picture1.Line(0, 0, 2000, 1500, forms::vbYellow);
    m.Picture1.PSet(1000, 300, forms::vbRed);
    m.MSFlexGrid1.Rows = 6;
    m.MSFlexGrid1.Cols = 5;
    const char* heads[] = {"", "AB", "R", "H", "RBI"};
    // Column 0 holds the row heads, so the header text starts at column 1 and heads[0] is never
    // used.
    for (int c = 1; c < 5; ++c) m.MSFlexGrid1.SetTextMatrix(0, c, heads[c]);
    for (int r = 1; r < 6; ++r) {
        m.MSFlexGrid1.SetTextMatrix(r, 0, "P" + std::to_string(r));
        // Each cell holds (r * c) % 5; for example, row 3, column 4 gives 12 % 5 = 2.
        for (int c = 1; c < 5; ++c) m.MSFlexGrid1.SetTextMatrix(r, c, std::to_string((r * c) % 5));
    }
    // The cell colour and bold are set with (2,1) as the current cell, before RowSel and ColSel
    // stretch the selection to (3,3).
    m.MSFlexGrid1.Row = 2;
    m.MSFlexGrid1.Col = 1;
    m.MSFlexGrid1.CellBackColor = forms::vbYellow;
    m.MSFlexGrid1.CellFontBold = true;
    m.MSFlexGrid1.RowSel = 3;
    m.MSFlexGrid1.ColSel = 3;
    m.RichTextBox1.Text = "Top of the 1st\r\nHawks batting";
    m.RichTextBox1.SelStart = 0;
    // Fourteen characters cover exactly "Top of the 1st", the first line, so only that line is
    // made bold.
    m.RichTextBox1.SelLength = 14;
    m.RichTextBox1.SelBold = true;
    m.WebBrowser1.Navigate(page.toStdString());
    Dialog& d = registry.Get<Dialog>();
    // The dialog is centred across the game window and placed a quarter of the way down it.
    d.Move(m.Left + (m.Width - d.Width) / 2, m.Top + (m.Height - d.Height) / 4);
    d.Show();
    // Settle runs before the grab so that every change above is drawn.
    Settle();

    const QString file = QDir(folder).filePath(QStringLiteral("game-window.png"));
    // The shot is written to the folder KLV_SHOT_DIR names, not to the temporary one.
    EXPECT_TRUE(view.Window().grab().save(file));
}

}  // namespace
}  // namespace view_test

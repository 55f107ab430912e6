/*
 * Checks a desktop view that turns a forms model into Qt widgets, in both directions. The
 * fixture's ShowMain builds and shows the main form, and W and As return the widget the view made
 * for a control. Setting a model property must reach its widget at once. Qt input sent through
 * QTest must raise the model's events in the model's order and units. At scale 1.0 one pixel is 15
 * twips, so every expected pixel value below is a twip value divided by 15.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include "desktop/FormView.h"
#include "desktop/ImageWidget.h"
#include "desktop/LabelWidget.h"
#include "desktop/SurfaceWidget.h"
#include "desktop/view/ViewFixture.h"
#include "platform/basic/Error.h"

namespace view_test {
namespace {

using DesktopView = ViewFixture;

// Integer division truncates each value, so a Left of 300 twips gives x 20, and 310 twips also
// gives 20.
QRect PixelsOf(const forms::Control& c) {
    return QRect(int(c.Left.Twips()) / 15, int(c.Top.Twips()) / 15, int(c.Width.Twips()) / 15,
                 int(c.Height.Twips()) / 15);
}

TEST_F(DesktopView, EveryControlGetsAWidgetAtItsPlaceInPixels) {
    Everything& m = ShowMain();
    for (forms::Control* c : m.Controls()) {
        const forms::Kind kind = c->GetKind();
        // Menus and timers get no widget, so W returns null for both kinds; menus are checked
        // further down as QActions on the window.
        if (kind == forms::Kind::Menu || kind == forms::Kind::Timer) {
            EXPECT_EQ(W(*c), nullptr) << c->Name();
            continue;
        }
        ASSERT_NE(W(*c), nullptr) << c->Name();
        // Only controls with geometry are compared to PixelsOf. The line's widget only has to span
        // its two ends, which is checked next.
        if (c->HasGeometry()) {
            EXPECT_EQ(W(*c)->geometry(), PixelsOf(*c)) << c->Name();
        }
    }
    // The line's widget spans its two ends.
    const QRect line = W(m.Line1)->geometry();
    // The line runs from 7050 to 7950 twips at y 1200, which is pixels 470 to 530 at y 80. The
    // right end is tested at 529, the last pixel before 530.
    EXPECT_TRUE(line.contains(QPoint(7050 / 15, 1200 / 15)) &&
                line.contains(QPoint(7950 / 15 - 1, 1200 / 15)));
    // The inner area is ScaleWidth x ScaleHeight.
    EXPECT_EQ(W(m)->size(), QSize(int(m.ScaleWidth()) / 15, int(m.ScaleHeight()) / 15));
    // So the main form's ScaleWidth and ScaleHeight are 12000 and 9000 twips.
    EXPECT_EQ(W(m)->size(), QSize(800, 600));
    // Contained controls sit in their container's widget.
    EXPECT_TRUE(W(m.Picture1)->isAncestorOf(W(m.lbl_1B)));
    EXPECT_TRUE(W(m.Frame8)->isAncestorOf(W(m.lbl_Inning)));
    EXPECT_TRUE(W(m.SSTab1)->isAncestorOf(W(m.lbl_Batting)));
    // Visibility: design, and the shown page of the tab control.
    EXPECT_TRUE(W(m.lbl_Score)->isVisible());
    // lbl_Hidden is hidden by design, while lbl_Batting and lbl_Pitching differ only in their tab
    // page. Writing Tab switches the shown page with no Settle.
    EXPECT_FALSE(W(m.lbl_Hidden)->isVisible());
    EXPECT_TRUE(W(m.lbl_Batting)->isVisible());
    EXPECT_FALSE(W(m.lbl_Pitching)->isVisible());
    m.SSTab1.Tab = 1;
    EXPECT_FALSE(W(m.lbl_Batting)->isVisible());
    EXPECT_TRUE(W(m.lbl_Pitching)->isVisible());
    // Menus on the game window's menu bar.
    auto* newGame = view.Window().findChild<QAction*>(QStringLiteral("mnuNew"));
    ASSERT_NE(newGame, nullptr);
    // The ampersand stays in the action's text, where Qt reads it as the mnemonic marker.
    EXPECT_EQ(newGame->text(), QStringLiteral("&New Game"));
    EXPECT_TRUE(view.Window().findChild<QAction*>(QStringLiteral("mnuSep"))->isSeparator());
    EXPECT_TRUE(view.Window().findChild<QAction*>(QStringLiteral("mnuSound"))->isChecked());
    EXPECT_FALSE(view.Window().findChild<QAction*>(QStringLiteral("mnuHidden"))->isVisible());
    EXPECT_EQ(view.Window().windowTitle(), QStringLiteral("Kelvane Baseball"));
}

TEST_F(DesktopView, PropertyChangesReachTheirWidgets) {
    Everything& m = ShowMain();
    auto* score = static_cast<desktop::LabelWidget*>(W(m.lbl_Score));
    m.lbl_Score.Caption = "7";
    EXPECT_EQ(score->Text(), QStringLiteral("7"));
    m.lbl_Score.BackColor = forms::vbRed;
    EXPECT_EQ(score->Back(), QColor(255, 0, 0));
    m.lbl_Score.Left = 300;
    // 300 twips / 15 = 20 pixels.
    EXPECT_EQ(score->x(), 20);
    m.lbl_Score.Visible = false;
    EXPECT_FALSE(score->isVisible());
    m.lbl_Hidden.Visible = true;
    EXPECT_TRUE(W(m.lbl_Hidden)->isVisible());
    m.lbl_Score.FontSize = 14;
    EXPECT_DOUBLE_EQ(score->font().pointSizeF(), 14);
    // The game's custom pointer is the hand.
    m.lbl_Score.MousePointer = forms::vbCustom;
    // Pointer values map to Qt cursor shapes: vbCustom to the pointing hand, vbHourglass to the
    // wait cursor.
    EXPECT_EQ(score->cursor().shape(), Qt::PointingHandCursor);
    m.lbl_Score.MousePointer = forms::vbHourglass;
    EXPECT_EQ(score->cursor().shape(), Qt::WaitCursor);

    m.tb_Name.Text = "Kelvane";
    EXPECT_EQ(As<QLineEdit>(m.tb_Name)->text(), QStringLiteral("Kelvane"));
    m.tb_Name.Enabled = false;
    EXPECT_FALSE(W(m.tb_Name)->isEnabled());

    m.lb_Bench.AddItem("Abbott");
    m.lb_Bench.AddItem("Baker");
    m.lb_Bench.ListIndex = 1;
    EXPECT_EQ(As<QListWidget>(m.lb_Bench)->count(), 2);
    // ListIndex is zero-based like currentRow, so index 1 is the second entry.
    EXPECT_EQ(As<QListWidget>(m.lb_Bench)->currentRow(), 1);
    m.lb_Bench.Clear();
    EXPECT_EQ(As<QListWidget>(m.lb_Bench)->count(), 0);

    m.chk_Move.Value = forms::vbChecked;
    EXPECT_EQ(As<QCheckBox>(m.chk_Move)->checkState(), Qt::Checked);
    m.opt_Away.Value = true;
    EXPECT_TRUE(As<QRadioButton>(m.opt_Away)->isChecked());

    // A picture that does not load draws nothing; one that does is shown.
    auto* image = static_cast<desktop::ImageWidget*>(W(m.Image1));
    m.Image1.Picture = "/nonexistent/NoPhoto.jpg";
    // A path that cannot be loaded leaves the picture null, and the final errors check shows
    // nothing reached the error handler.
    EXPECT_TRUE(image->Picture().isNull());
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("logo.png"));
    // The 8 x 6 image is saved as PNG, chosen by the file suffix, so this file does load.
    QImage(8, 6, QImage::Format_RGB32).save(file);
    m.Image1.Picture = file.toStdString();
    EXPECT_EQ(image->Picture().size(), QSize(8, 6));

    // A control array element loaded at run time gets its widget with its first change.
    forms::Label& added = m.lbl_Out.Load(3);
    // Load(3) adds element 3 of the lbl_Out array: 7950/15 = 530, 3300/15 = 220 and 240/15 = 16.
    added.Move(7950, 3300, 240, 240);
    added.Visible = true;
    ASSERT_NE(W(added), nullptr);
    EXPECT_TRUE(W(added)->isVisible());
    EXPECT_EQ(W(added)->geometry(), QRect(530, 220, 16, 16));

    m.mnuSound.Checked = false;
    EXPECT_FALSE(view.Window().findChild<QAction*>(QStringLiteral("mnuSound"))->isChecked());
    m.Caption = "Inning 2";
    EXPECT_EQ(view.Window().windowTitle(), QStringLiteral("Inning 2"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(DesktopView, ClicksAndTypingReachTheModelsEvents) {
    Everything& m = ShowMain();
    std::vector<std::string> log;
    m.lbl_Score.MouseDown = [&](int button, int shift, float x, float y) {
        // x and y arrive in twips and are cut to ints for the log.
        log.push_back("down " + std::to_string(button) + " " + std::to_string(shift) + " " +
                      std::to_string(int(x)) + "," + std::to_string(int(y)));
    };
    m.lbl_Score.MouseUp = [&](int button, int, float, float) {
        log.push_back("up " + std::to_string(button));
    };
    m.lbl_Score.Click = [&] { log.push_back("click"); };
    m.lbl_Score.DblClick = [&] { log.push_back("dblclick"); };
    // Left button is 1 and Shift is 1 in the model's numbering. The point (4, 2) becomes 60, 30
    // twips.
    QTest::mouseClick(W(m.lbl_Score), Qt::LeftButton, Qt::ShiftModifier, QPoint(4, 2));
    // Twips, the form's scale: 4 and 2 pixels.
    EXPECT_EQ(log, (std::vector<std::string>{"down 1 1 60,30", "up 1", "click"}));
    log.clear();
    // A right click raises MouseDown and MouseUp with button 2 but no Click.
    QTest::mouseClick(W(m.lbl_Score), Qt::RightButton, {}, QPoint(4, 2));
    EXPECT_EQ(log, (std::vector<std::string>{"down 2 0 60,30", "up 2"}));
    log.clear();
    // A double click as Qt 6 delivers it from the window: the second press comes as the double
    // click alone, and its release raises no second Click.
    QTest::mouseDClick(view.Window().windowHandle(), Qt::LeftButton, {}, InWindow(m.lbl_Score, {4, 2}));
    // The first press and release give down, up and click. The second press raises DblClick
    // instead of MouseDown, and its release raises MouseUp alone.
    EXPECT_EQ(log, (std::vector<std::string>{"down 1 0 60,30", "up 1", "click", "dblclick", "up 1"}));

    int changes = 0;
    m.tb_Name.Change = [&] { ++changes; };
    QTest::keyClicks(W(m.tb_Name), QStringLiteral("Ace"));
    EXPECT_EQ(m.tb_Name.Text.get(), "Ace");
    // One Change is raised per typed character.
    EXPECT_EQ(changes, 3);
    // A Change handler that rewrites the text: the box shows what the model kept.
    m.tb_Name.Change.Rebind([&] {
        // After "Ace", typing x makes four characters and the text is kept. Typing y makes five,
        // which the handler replaces with "Full", and the line edit shows the model's text rather
        // than what was typed.
        if (m.tb_Name.Text.get().size() > 4) m.tb_Name.Text = "Full";
    });
    QTest::keyClicks(W(m.tb_Name), QStringLiteral("xy"));
    EXPECT_EQ(m.tb_Name.Text.get(), "Full");
    EXPECT_EQ(As<QLineEdit>(m.tb_Name)->text(), QStringLiteral("Full"));
}

// A word too long for its label (a player's name on the field) shows whole, in the label's own
// font: the label grows about the point its alignment keeps, and the mouse still measures from
// the control's own corner.
TEST_F(DesktopView, ALabelGrowsAroundAWordItCannotWrap) {
    Everything& m = ShowMain();
    auto* label = dynamic_cast<desktop::LabelWidget*>(W(m.lbl_Score));
    ASSERT_NE(label, nullptr);
    const QRect place = PixelsOf(m.lbl_Score);  // 100 x 20, centred caption

    m.lbl_Score.Caption = "Wendell_Tillinghast_Junior";
    Settle();
    // The caption has no space, so it cannot wrap and the widget widens instead. Centred alignment
    // keeps the centre within a pixel, since an odd growth splits unevenly, and the top does not
    // move.
    EXPECT_GT(label->width(), place.width());
    EXPECT_LE(std::abs(label->geometry().center().x() - place.center().x()), 1);
    EXPECT_EQ(label->geometry().top(), place.top());
    // DrawFont equal to the widget's font shows the text was not shrunk to fit.
    EXPECT_EQ(label->DrawFont().pointSizeF(), label->font().pointSizeF());
    float x = -1;
    m.lbl_Score.MouseDown = [&](int, int, float atX, float) { x = atX; };
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(label->width() - 2, 2));
    // The press at width - 2 lies at geometry().right() - 1 in the form, because right() is left +
    // width - 1. Subtracting the design left and multiplying by 15 gives twips from the control's
    // own corner, not from the grown widget's corner.
    EXPECT_EQ(x, float((label->geometry().right() - 1 - place.left()) * 15));

    m.lbl_Score.Alignment = forms::vbLeftJustify;
    Settle();
    // Left justification keeps the design's left edge, so the label grows only to the right.
    EXPECT_EQ(label->geometry().left(), place.left());
    EXPECT_GT(label->width(), place.width());
    // Words that wrap keep the design's width; a short caption its place.
    m.lbl_Score.Caption = "Wendell Tillinghast";
    Settle();
    EXPECT_EQ(label->width(), place.width());
    m.lbl_Score.Alignment = forms::vbCenter;
    m.lbl_Score.Caption = "0";
    Settle();
    EXPECT_EQ(label->geometry(), place);
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(4, 2));
    // x is still written by the MouseDown handler bound above. With the widget back at its place,
    // pixel 4 is 60 twips.
    EXPECT_EQ(x, 60.0f);
}

TEST_F(DesktopView, UserPicksGoToTheModel) {
    Everything& m = ShowMain();
    std::vector<std::string> log;
    m.lb_Bench.AddItem("Abbott");
    m.lb_Bench.AddItem("Baker");
    // GetListIndex is read inside Click, so the log shows the index the press already stored.
    m.lb_Bench.Click = [&] { log.push_back("list " + std::to_string(m.lb_Bench.GetListIndex())); };
    auto* list = As<QListWidget>(m.lb_Bench);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(m.lb_Bench.GetListIndex(), 1);

    // Value is 1 when Click runs, so the new check state reaches the model before its Click.
    m.chk_Move.Click = [&] { log.push_back("check " + std::to_string(m.chk_Move.Value.get())); };
    QTest::mouseClick(W(m.chk_Move), Qt::LeftButton, {}, QPoint(6, 8));
    m.opt_Home.Click = [&] { log.push_back("home"); };
    QTest::mouseClick(W(m.opt_Home), Qt::LeftButton, {}, QPoint(6, 8));
    m.cmd_Go.Click = [&] { log.push_back("go"); };
    QTest::mouseClick(W(m.cmd_Go), Qt::LeftButton);
    m.cb_Team.AddItem("Hawks");
    m.cb_Team.AddItem("Owls");
    m.cb_Team.Click = [&] { log.push_back("combo " + m.cb_Team.Text.get()); };
    // Emitting activated(1) raises Click with Text already set to the second entry, Owls.
    emit As<QComboBox>(m.cb_Team)->activated(1);
    // The tab control's Click receives the page shown before the change, 0 here.
    m.SSTab1.Click = [&](int previous) { log.push_back("tab from " + std::to_string(previous)); };
    W(m.SSTab1)->findChild<QTabBar*>()->setCurrentIndex(1);
    m.mnuNew.Click = [&] { log.push_back("menu"); };
    view.Window().findChild<QAction*>(QStringLiteral("mnuNew"))->trigger();
    m.mnuSound.Click = [&] { log.push_back("sound"); };
    // mnuSound is checked by design and its action toggles when triggered. The check below shows
    // the action stays checked.
    view.Window().findChild<QAction*>(QStringLiteral("mnuSound"))->trigger();

    EXPECT_EQ(log, (std::vector<std::string>{"list 1", "check 1", "home", "go", "combo Owls", "tab from 0",
                                             "menu", "sound"}));
    EXPECT_TRUE(As<QRadioButton>(m.opt_Home)->isChecked());
    EXPECT_EQ(As<QCheckBox>(m.chk_Move)->checkState(), Qt::Checked);
    // Choosing a checked entry leaves Checked to the code.
    EXPECT_TRUE(view.Window().findChild<QAction*>(QStringLiteral("mnuSound"))->isChecked());
    // Switching the tab bar to page 1 hides lbl_Batting, just as setting Tab does.
    EXPECT_FALSE(W(m.lbl_Batting)->isVisible());
}

TEST_F(DesktopView, KeysGoThroughTheFormsPreviewThenTheControl) {
    Everything& m = ShowMain();
    std::vector<std::pair<int, bool>> keys;
    // The hook records each raw key code, true on press and false on release. Only the first two
    // entries are compared.
    view.SetKeyHook([&](int vk, bool down) { keys.emplace_back(vk, down); });
    m.KeyPreview = true;
    std::vector<std::string> log;
    m.KeyDown = [&](int& code, int) {
        log.push_back("form " + std::to_string(code));
        // With KeyPreview on, the form's KeyDown runs before the control's. Zeroing X (88) here
        // stops both the box's KeyDown and the character, so no "box 88" appears and the text ends
        // as "A".
        if (code == 'X') code = 0;
    };
    m.KeyPress = [&](int& ascii) {
        // KeyPress may rewrite the character: a (97) minus 32 is A (65), which is what the box
        // receives.
        if (ascii >= 'a' && ascii <= 'z') ascii -= 32;
    };
    m.tb_Name.KeyDown = [&](int& code, int) { log.push_back("box " + std::to_string(code)); };
    QTest::keyClicks(W(m.tb_Name), QStringLiteral("ax"));
    EXPECT_EQ(m.tb_Name.Text.get(), "A");
    // KeyDown codes are those of upper-case letters, so typing a gives 65.
    EXPECT_EQ(log, (std::vector<std::string>{"form 65", "box 65", "form 88"}));
    const std::vector<std::pair<int, bool>> firstKeys(keys.begin(), keys.begin() + 2);
    EXPECT_EQ(firstKeys, (std::vector<std::pair<int, bool>>{{65, true}, {65, false}}));
}

// A Tab moves the focus on and types nothing; with no other control of the window to take the
// focus, it stays in the text box and types its 9 there.
TEST_F(DesktopView, ATabTypesItsCharacterOnlyWhereItLeavesTheFocus) {
    ShowMain();
    Dialog& d = registry.Get<Dialog>();
    d.Show();
    std::vector<int> typed;
    d.tb_Answer.KeyPress = [&](int& ascii) { typed.push_back(ascii); };
    const auto tab = [&] {
        // The focus is put back in the box before each Tab, so both presses start from it.
        W(d.tb_Answer)->setFocus();
        QTest::sendKeyEvent(QTest::Click, W(d.tb_Answer), Qt::Key_Tab, QStringLiteral("\t"), {});
    };
    tab();
    EXPECT_TRUE(typed.empty());
    // With the buttons enabled, the Tab moves the focus to cmd_OK and raises no KeyPress.
    EXPECT_EQ(W(d)->window()->focusWidget(), W(d.cmd_OK));
    d.cmd_OK.Enabled = false;
    d.cmd_Cancel.Enabled = false;
    tab();
    // With both buttons disabled nothing else can take the focus, so KeyPress receives 9, the tab
    // character.
    EXPECT_EQ(typed, std::vector<int>{9});
    EXPECT_EQ(W(d)->window()->focusWidget(), W(d.tb_Answer));
}

TEST_F(DesktopView, DraggingAListItemOntoALabelDropsTheList) {
    Everything& m = ShowMain();
    view.Window().show();
    m.lb_Bench.AddItem("Abbott");
    m.lb_Bench.AddItem("Baker");
    forms::Control* source = nullptr;
    std::string dropped;
    m.lbl_Score.DragDrop = [&](forms::Control& s, float, float) {
        source = &s;
        // The list's Text is read inside DragDrop, so it shows the entry the press selected.
        dropped = m.lb_Bench.Text();
    };
    auto* list = As<QListWidget>(m.lb_Bench);
    QWidget* port = list->viewport();
    const QPoint from = list->visualItemRect(list->item(1)).center();
    // The drop point, 10 by 10 inside the label, is mapped through screen coordinates into the
    // viewport. This is needed because the press, moves and release are all sent to the viewport.
    const QPoint to = port->mapFromGlobal(W(m.lbl_Score)->mapToGlobal(QPoint(10, 10)));
    QTest::mousePress(port, Qt::LeftButton, {}, from);
    QTest::mouseMove(port, from + QPoint(0, 10));
    QTest::mouseMove(port, to);
    QTest::mouseRelease(port, Qt::LeftButton, {}, to);
    EXPECT_EQ(source, &m.lb_Bench);
    EXPECT_EQ(dropped, "Baker");
}

TEST_F(DesktopView, ASecondaryFormIsAPanelAtItsScreenPositionOverTheGameScreen) {
    Everything& m = ShowMain();
    Dialog& d = registry.Get<Dialog>();
    // Both positions are outer corners in screen twips; the game screen's inner area begins past
    // its left border (60) and its caption (title bar, menu bar and top border: 705).
    d.Move(m.Left + 60 + 3000, m.Top + 705 + 1500);
    // The offsets put the dialog's outer corner 3000 by 1500 twips into the main inner area, which
    // is 200 by 100 pixels.
    d.Show();
    QWidget* frame = view.FrameOf(d);
    const QPoint desk = view.ViewOf(m)->InnerOrigin();
    EXPECT_EQ(desk, QPoint(0, 20));  // below the menu bar
    EXPECT_EQ(frame->parentWidget(), &view.Window());
    // The design's whole size is the client area, framed by a 3-pixel border and a 23-pixel title
    // bar; the frame spreads evenly around the place the window's outer corner gives.
    EXPECT_EQ(frame->geometry(), QRect(desk + QPoint(200 - 3, 100 - 14), QSize(306, 189)));
    // The frame's 306 x 189 is 300 + 3 + 3 by 160 + 3 + 23 + 3. The corner moves back by half of
    // the 6 and 29 extra pixels: 3, and 14 after rounding down.
    EXPECT_EQ(W(d)->size(), QSize(300, 160));
    // The client area starts below the 3-pixel border and the 23-pixel title bar: 3 + 23 = 26.
    EXPECT_EQ(W(d)->mapTo(frame, QPoint()), QPoint(3, 26));
    EXPECT_EQ(W(d.lbl_Prompt)->geometry(), QRect(10, 10, 200, 20));
    // It follows the game screen, and a far position is out of sight.
    m.Left = m.Left + 1500;
    // The dialog keeps its screen position while the main form moves 1500 twips (100 pixels)
    // right, so the panel's offset drops from 200 to 100 pixels.
    EXPECT_EQ(frame->x(), desk.x() + 100 - 3);
    // Centred on the game screen the game's way, a tall window shows whole, below the menu bar.
    d.Height = 8500;
    d.Move(m.Left + (m.Width - d.Width) / 2, m.Top + (m.Height - d.Height) / 2);
    // The main outer width is 12000 + 120 twips and the dialog's width is 4500. The centred left
    // is therefore 3810 twips past m.Left, 3750 past the inner area, or 250 pixels, and 250 - 3 =
    // 247. The top is held at the menu bar's bottom so the tall frame shows whole.
    EXPECT_EQ(frame->geometry(), QRect(247, desk.y(), 306, 596));
    EXPECT_TRUE(view.Window().rect().contains(frame->geometry()));
    // (300, 18) lies on the menu bar, above the inner area's top at 20, and the panel must not
    // cover it.
    EXPECT_FALSE(frame->isAncestorOf(view.Window().childAt(QPoint(300, 18))));
    d.Left = 55000;
    // 55000 twips is over 3600 pixels, far past the 800-pixel window.
    EXPECT_FALSE(view.Window().rect().intersects(frame->geometry()));
    d.Hide();
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(DesktopView, APanelsCloseButtonAsksTheFormToClose) {
    ShowMain();
    Dialog& d = registry.Get<Dialog>();
    int asked = 0;
    d.QueryUnload = [&](int& cancel, int mode) {
        ++asked;
        // Only the first request is cancelled, and only when it comes from the control menu. So
        // the first click of the close button must arrive with mode vbFormControlMenu to keep the
        // form loaded.
        cancel = asked == 1 && mode == forms::vbFormControlMenu;
    };
    d.Show();
    auto* close = view.FrameOf(d)->findChild<QAbstractButton*>(QStringLiteral("CloseButton"));
    ASSERT_NE(close, nullptr);
    close->click();
    EXPECT_TRUE(registry.IsLoaded<Dialog>());
    close->click();
    EXPECT_FALSE(registry.IsLoaded<Dialog>());
    Settle();
    // The view's record of the form is checked only after Settle, so its removal may finish later
    // than the unload itself.
    EXPECT_EQ(view.ViewOf(d), nullptr);
}

TEST_F(DesktopView, ADisabledGameScreenBlocksItsOwnControlsButNotThePanelsOverIt) {
    Everything& m = ShowMain();
    Dialog& d = registry.Get<Dialog>();
    d.Move(m.Left + 6000, m.Top + 6000);
    d.Show();
    QWidget& window = view.Window();
    EXPECT_EQ(window.childAt(InWindow(m.lbl_Score)), W(m.lbl_Score));
    m.Enabled = false;
    // With the main form disabled, its label is no longer the widget found at that point. The
    // dialog's label over the same window still is.
    EXPECT_NE(window.childAt(InWindow(m.lbl_Score)), W(m.lbl_Score));
    EXPECT_EQ(window.childAt(InWindow(d.lbl_Prompt)), W(d.lbl_Prompt));
    m.Enabled = true;
    EXPECT_EQ(window.childAt(InWindow(m.lbl_Score)), W(m.lbl_Score));
}

TEST_F(DesktopView, ErrorsOfHandlersGoToTheErrorHandler) {
    Everything& m = ShowMain();
    // A numbered basic::Raise and a std::exception thrown from a handler both end up in the
    // fixture's errors list rather than escaping the click.
    m.lbl_Score.Click = [] { basic::Raise(5); };
    QTest::mouseClick(W(m.lbl_Score), Qt::LeftButton);
    ASSERT_EQ(errors.size(), 1u);
    m.lbl_Score.Click.Rebind([] { throw std::runtime_error("boom"); });
    QTest::mouseClick(W(m.lbl_Score), Qt::LeftButton);
    EXPECT_EQ(errors.back(), "boom");
}

TEST_F(DesktopView, AFormUnloadedByItsOwnHandlerLeavesSafely) {
    ShowMain();
    Dialog& d = registry.Get<Dialog>();
    d.cmd_OK.Click = [&] {
        // The handler unloads its own form and then writes to one of its controls. The click must
        // return normally, and the widget named Dialog is gone once Settle has run.
        d.Unload();
        d.lbl_Prompt.Caption = "still running";
    };
    d.Show();
    QTest::mouseClick(W(d.cmd_OK), Qt::LeftButton);
    EXPECT_FALSE(registry.IsLoaded<Dialog>());
    Settle();
    EXPECT_EQ(view.Window().findChild<QWidget*>(QStringLiteral("Dialog")), nullptr);
}

TEST_F(DesktopView, TheGameWindowAndTheGameScreensGeometryFollowEachOther) {
    Everything& m = ShowMain();
    int resizes = 0;
    m.Resize = [&] { ++resizes; };
    // The width gains the frame's horizontal twips. The height loses the 20-pixel menu bar before
    // the caption and bottom frame twips are added.
    view.Window().resize(900, 700);
    EXPECT_FLOAT_EQ(m.Width.Twips(), 900 * 15 + m.FrameTwipsHorizontal());
    EXPECT_FLOAT_EQ(m.Height.Twips(), (700 - 20) * 15 + m.CaptionTwips() + m.FrameTwipsBottom());
    EXPECT_EQ(resizes, 1);
    m.Width = 12000 + 120;
    // 12120 twips minus 120 twips of frame is 12000, or 800 pixels. A size set from the model
    // raises no Resize.
    EXPECT_EQ(view.Window().width(), 800);
    EXPECT_EQ(resizes, 1);
}

TEST(DesktopViewScale, PixelsGrowWithTheScreensScale) {
    platform::VirtualScheduler clock;
    desktop::QtModalHost modal;
    forms::FormRegistry registry{forms::FormContext{nullptr, &clock, &modal}};
    // At scale 1.5 a pixel is 10 twips. So lbl_Score's 150, 150, 1500, 300 twips become 15, 15,
    // 150, 30, and the 12000 x 9000 inner area becomes 1200 x 900.
    desktop::DesktopView view{registry, 1.5};
    Everything& m = registry.Get<Everything>();
    view.SetMainForm(m);
    EXPECT_EQ(view.WidgetOf(m.lbl_Score)->geometry(), QRect(15, 15, 150, 30));
    EXPECT_EQ(view.WidgetOf(m)->size(), QSize(1200, 900));
}

}  // namespace
}  // namespace view_test

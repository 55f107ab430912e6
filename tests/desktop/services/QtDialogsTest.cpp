/*
 * Tests desktop::QtDialogs against real Qt dialogs. Every call under test blocks inside the
 * dialog's own event loop until the dialog closes, so each test first arms a poller
 * (WhileTheColourDialogIsOpen or Once) that finds the open dialog, checks it and answers it; only
 * then does it make the call. The tests cover four things: the colour dialog's start colour and
 * custom colours, and message boxes drawn as child panels when a parent is set. They also cover
 * boxes as windows of their own when no parent is set, and file dialogs accepted with nothing
 * chosen.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <optional>
#include <vector>

#include "desktop/Once.h"
#include "desktop/services/QtDialogs.h"
#include "desktop/services/QtPrinter.h"

namespace {

// Runs `inside` once the colour dialog is open, then closes it without a choice.
void WhileTheColourDialogIsOpen(std::function<void(QColorDialog&)> inside) {
    // The timer fires from inside ChooseColor's modal loop, so it is created before that call and
    // checks the top-level widgets every 10 ms until a visible colour dialog turns up.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, inside] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QColorDialog*>(widget);
            if (!dialog || !dialog->isVisible()) continue;
            inside(*dialog);
            // The dialog is rejected rather than accepted, so ChooseColor returns no colour
            // whatever `inside` did.
            dialog->reject();
            // The timer deletes itself after its first hit, so a later dialog in the same run is
            // not answered by this poller.
            poll->deleteLater();
            return;
        }
    });
    poll->start(10);
}

TEST(QtDialogs, TheColourDialogOpensWithNoCustomColoursKept) {
    desktop::QtPrinter printer;
    desktop::QtDialogs dialogs(printer);
    // A colour the user added the last time is gone the next.
    QColorDialog::setCustomColor(3, Qt::red);
    std::vector<QColor> custom;
    QColor initial;
    WhileTheColourDialogIsOpen([&](QColorDialog& dialog) {
        // The custom colours are read while the dialog is open, because they show what the dialog
        // offers and not what was set earlier.
        for (int i = 0; i < QColorDialog::customCount(); ++i) custom.push_back(QColorDialog::customColor(i));
        initial = dialog.currentColor();
    });
    // 0x0000FF has 0xFF in its lowest byte, the red position in a blue-green-red number, so the
    // dialog is expected to open on red.
    EXPECT_EQ(dialogs.ChooseColor(0x0000FF), std::nullopt);  // closed without a choice
    // The size check makes sure the poller really ran and copied every slot before the loop below
    // compares them.
    ASSERT_EQ(static_cast<int>(custom.size()), QColorDialog::customCount());
    for (const QColor& color : custom) EXPECT_EQ(color, QColor(Qt::black));
    EXPECT_EQ(initial, QColor(Qt::red));  // the Windows number is BGR
}

using desktop_test::Once;

TEST(QtDialogs, AMessageBoxOverTheGameIsOneOfItsPanels) {
    desktop::QtPrinter printer;
    desktop::QtDialogs dialogs(printer);
    QWidget window;
    window.resize(800, 600);
    window.show();
    // With a parent set, message boxes are drawn inside that widget and not as separate windows.
    dialogs.SetParent(&window);
    QWidget* panel = nullptr;
    bool coverAbove = false;
    // Once watches for a child named "MessageBox" and runs the answering code when it appears,
    // while MsgBox below is still blocked.
    Once([&] { return window.findChild<QWidget*>(QStringLiteral("MessageBox")); },
         [&](QWidget& found) {
             panel = &found;
             // Inside the window, centred, over a cover that takes every click on the game.
             EXPECT_TRUE(window.geometry().contains(found.geometry().translated(window.pos())));
             // A tolerance of 1 pixel allows for rounding when centring inside an odd width.
             EXPECT_NEAR(found.geometry().center().x(), window.rect().center().x(), 1);
             for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                 // A cover is a visible direct child, other than the panel, whose geometry holds
                 // the window's whole rectangle.
                 if (child != &found && child->isVisible() && child->geometry().contains(window.rect()))
                     coverAbove = true;
             }
             auto* box = found.findChild<QMessageBox*>();
             ASSERT_NE(box, nullptr);
             EXPECT_FALSE(box->isWindow());
             // Clicking No ends MsgBox's loop, which is why the call below returns No.
             box->button(QMessageBox::No)->click();
         });
    EXPECT_EQ(dialogs.MsgBox("Start a new game?", platform::MsgBoxButtons::YesNo),
              platform::MsgBoxResult::No);
    EXPECT_NE(panel, nullptr);
    EXPECT_TRUE(coverAbove);
    // After the answer the panel is gone from the window, not just hidden.
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("MessageBox")), nullptr);
}

TEST(QtDialogs, AMessageBoxBeforeTheGameShowsShowsTheGameWindowWhileItIsOpen) {
    desktop::QtPrinter printer;
    desktop::QtDialogs dialogs(printer);
    QWidget window;
    window.resize(800, 600);
    dialogs.SetParent(&window);
    bool windowShown = false;
    Once([&] { return window.findChild<QWidget*>(QStringLiteral("MessageBox")); },
         [&](QWidget& panel) {
             // The window is never shown by the test, so seeing it visible here means MsgBox
             // showed it while the box is up; the last check expects it hidden again.
             windowShown = window.isVisible();
             panel.findChild<QMessageBox*>()->button(QMessageBox::Ok)->click();
         });
    EXPECT_EQ(dialogs.MsgBox("Your screen resolution must be set to the minimum requirement of 1280 x 1024"),
              platform::MsgBoxResult::OK);
    EXPECT_TRUE(windowShown);
    EXPECT_FALSE(window.isVisible());
}

TEST(QtDialogs, AMessageBoxWithNoGameWindowCannotBeMinimisedOrMaximised) {
    desktop::QtPrinter printer;
    desktop::QtDialogs dialogs(printer);
    Qt::WindowFlags flags;
    // With no parent the message box is a window of its own and is the active modal widget.
    Once([] { return QApplication::activeModalWidget(); },
         [&](QWidget& box) {
             flags = box.windowFlags();
             static_cast<QMessageBox&>(box).button(QMessageBox::Ok)->click();
         });
    EXPECT_EQ(dialogs.MsgBox("Another copy is running."), platform::MsgBoxResult::OK);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    // The close button hint must be set, and neither the minimise nor the maximise hint.
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

// A box closed without a button, by its Escape key or by its own close button, gives the one answer
// its Escape gives, in the game window and as a window of its own: never the "Yes" nobody gave.
TEST(QtDialogs, ABoxClosedWithoutAButtonAnswersAsItsEscapeDoes) {
    using platform::MsgBoxButtons;
    using platform::MsgBoxResult;
    // Each button set paired with what Escape gives: No for Yes/No, Cancel wherever Cancel is
    // offered, and OK when only OK is offered.
    const std::pair<MsgBoxButtons, MsgBoxResult> cases[] = {
        {MsgBoxButtons::YesNo, MsgBoxResult::No},        {MsgBoxButtons::YesNoCancel, MsgBoxResult::Cancel},
        {MsgBoxButtons::OKCancel, MsgBoxResult::Cancel}, {MsgBoxButtons::RetryCancel, MsgBoxResult::Cancel},
        {MsgBoxButtons::OKOnly, MsgBoxResult::OK},
    };
    desktop::QtPrinter printer;
    desktop::QtDialogs dialogs(printer);
    QWidget window;
    window.resize(800, 600);
    window.show();
    // The loops run 2 × 5 × 2 = 20 boxes: parented and not, every button set, and Escape or a
    // close.
    for (const bool inWindow : {true, false}) {
        dialogs.SetParent(inWindow ? &window : nullptr);
        for (const auto& [buttons, escapeAnswer] : cases) {
            for (const bool byEscape : {true, false}) {
                const auto find = [&]() -> QWidget* {
                    // In the window the panel is found by name; on its own the box is the active
                    // modal widget, which is null until the box opens.
                    if (inWindow) return window.findChild<QWidget*>(QStringLiteral("MessageBox"));
                    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                };
                Once(find, [&](QWidget& found) {
                    auto* box =
                        inWindow ? found.findChild<QMessageBox*>() : static_cast<QMessageBox*>(&found);
                    if (byEscape) {
                        QTest::keyClick(box, Qt::Key_Escape);
                    } else if (inWindow) {
                        // The panel's own close button is the child named "CloseButton".
                        found.findChild<QToolButton*>(QStringLiteral("CloseButton"))->click();
                    } else {
                        // As the window manager closes a window.
                        QCloseEvent close;
                        // The close event goes to the box's QWindow, not to the widget, which is
                        // the route a window manager's close takes.
                        QCoreApplication::sendEvent(box->windowHandle(), &close);
                    }
                });
                EXPECT_EQ(dialogs.MsgBox("Go on?", buttons), escapeAnswer)
                    << "buttons " << static_cast<int>(buttons) << (byEscape ? ", Escape" : ", closed")
                    << (inWindow ? " in the game window" : " on its own");
            }
        }
    }
}

// A file dialog accepted with no file named (no name typed, a folder chosen) is cancelled.
TEST(QtDialogs, AFileDialogAnsweredWithNoFileIsCancelled) {
    desktop::QtPrinter printer;
    desktop::QtDialogs dialogs(printer);
    QTemporaryDir folder;
    // The inner folder gives the dialog a folder to select, the second way of answering with no
    // file.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("inner")));
    platform::FileDialogRequest request;
    request.initialFolder = folder.path().toStdString();
    // An empty answer leaves the name field as it opened; "inner" selects the folder.
    for (const QString& answer : {QString(), QStringLiteral("inner")}) {
        for (const bool save : {true, false}) {
            // A new Once is armed before each call, because each call opens its own dialog and
            // blocks until it closes.
            Once([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); },
                 [&answer](QWidget& found) {
                     auto& dialog = static_cast<QFileDialog&>(found);
                     if (!answer.isEmpty()) dialog.selectFile(answer);
                     // Accepted as it stands, as a stray click or key may leave it.
                     static_cast<QDialog&>(dialog).done(QDialog::Accepted);
                 });
            const std::optional<std::string> chosen =
                save ? dialogs.SaveFile(request) : dialogs.OpenFile(request);
            // All four runs, empty or folder for save and for open, must give no path.
            EXPECT_EQ(chosen, std::nullopt) << (save ? "save, " : "open, ") << answer.toStdString();
        }
    }
}

}  // namespace

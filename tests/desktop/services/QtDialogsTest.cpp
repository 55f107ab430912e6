#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

#include "desktop/Once.h"
#include "desktop/services/QtDialogs.h"
#include "desktop/services/QtPrinter.h"

namespace {

// Runs `inside` once the colour dialog is open, then closes it without a choice.
void WhileTheColourDialogIsOpen(std::function<void(QColorDialog&)> inside) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, inside] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QColorDialog*>(widget);
            if (!dialog || !dialog->isVisible()) continue;
            inside(*dialog);
            dialog->reject();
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
        for (int i = 0; i < QColorDialog::customCount(); ++i) custom.push_back(QColorDialog::customColor(i));
        initial = dialog.currentColor();
    });
    EXPECT_EQ(dialogs.ChooseColor(0x0000FF), std::nullopt);  // closed without a choice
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
    dialogs.SetParent(&window);
    QWidget* panel = nullptr;
    bool coverAbove = false;
    Once([&] { return window.findChild<QWidget*>(QStringLiteral("MessageBox")); },
         [&](QWidget& found) {
             panel = &found;
             // Inside the window, centred, over a cover that takes every click on the game.
             EXPECT_TRUE(window.geometry().contains(found.geometry().translated(window.pos())));
             EXPECT_NEAR(found.geometry().center().x(), window.rect().center().x(), 1);
             for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                 if (child != &found && child->isVisible() && child->geometry().contains(window.rect()))
                     coverAbove = true;
             }
             auto* box = found.findChild<QMessageBox*>();
             ASSERT_NE(box, nullptr);
             EXPECT_FALSE(box->isWindow());
             box->button(QMessageBox::No)->click();
         });
    EXPECT_EQ(dialogs.MsgBox("Start a new game?", platform::MsgBoxButtons::YesNo),
              platform::MsgBoxResult::No);
    EXPECT_NE(panel, nullptr);
    EXPECT_TRUE(coverAbove);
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
    Once([] { return QApplication::activeModalWidget(); },
         [&](QWidget& box) {
             flags = box.windowFlags();
             static_cast<QMessageBox&>(box).button(QMessageBox::Ok)->click();
         });
    EXPECT_EQ(dialogs.MsgBox("Another copy is running."), platform::MsgBoxResult::OK);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

}  // namespace

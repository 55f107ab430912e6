#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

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

}  // namespace

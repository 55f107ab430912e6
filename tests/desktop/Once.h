// Runs a step of a test from inside a modal loop: once `find` gives a visible widget, whichever
// event loop is running then hands it to `inside`.
#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

namespace desktop_test {

// The poll ends with `owner` when one is given, so that a step that never came dies with its test.
inline void Once(std::function<QWidget*()> find, std::function<void(QWidget&)> inside,
                 QObject* owner = nullptr) {
    auto* poll = new QTimer(owner);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, find, inside] {
        QWidget* widget = find();
        if (!widget || !widget->isVisible()) return;
        poll->deleteLater();
        inside(*widget);
    });
    poll->start(5);
}

}  // namespace desktop_test

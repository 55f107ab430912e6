// Lets the view catch up: deferred deletions, then every event posted so far.
#pragma once

#include <QCoreApplication>

namespace desktop_test {

inline void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace desktop_test

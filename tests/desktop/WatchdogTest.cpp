// The view tests share one event loop: a watchdog guards its own test's modal wait and no other.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <memory>

#include "desktop/Watchdog.h"

namespace {

void SpinFor(int ms) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

TEST(Watchdog, EndsAWaitThatOutlastsItAndNothingOnceItsTestIsOver) {
    bool ended = false;
    {
        const desktop_test::Watchdog watchdog(1, [&] { ended = true; });
        SpinFor(50);
        EXPECT_TRUE(watchdog.Fired());
    }
    EXPECT_TRUE(ended);

    // Its test passed before its time came: the loop runs on into the next test, where it must
    // not fire, as what it would end went with its test.
    auto firedLater = std::make_shared<bool>(false);
    {
        const desktop_test::Watchdog watchdog(1, [firedLater] { *firedLater = true; });
    }
    SpinFor(50);
    EXPECT_FALSE(*firedLater);
}

}  // namespace

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "desktop/services/QtInstanceLock.h"

TEST(QtInstanceLock, SecondCopyIsRefusedUntilTheFirstEnds) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("game.lock"));

    auto first = std::make_unique<desktop::QtInstanceLock>(file);
    ASSERT_TRUE(first->TryAcquire());
    EXPECT_TRUE(first->TryAcquire());  // asking again keeps it

    desktop::QtInstanceLock second(file);
    EXPECT_FALSE(second.TryAcquire());

    first.reset();
    EXPECT_TRUE(second.TryAcquire());
}

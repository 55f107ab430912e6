#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "desktop/services/QtSettingsStore.h"

TEST(QtSettingsStore, ValuesSurviveAReopenExactly) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("settings.ini"));
    const std::string path = "/home/zoë/photos, 1969\\";
    {
        desktop::QtSettingsStore settings(file);
        settings.SaveSetting("labels", "lbl_PhotoPath", path);
        settings.SaveSetting("Menu Editor", "mnu_Backup", "True");
        settings.SaveSetting("Menu Editor", "gone", "x");
        settings.DeleteSetting("Menu Editor", "gone");
    }
    desktop::QtSettingsStore reopened(file);
    EXPECT_EQ(reopened.GetSetting("labels", "lbl_PhotoPath", ""), path);
    EXPECT_EQ(reopened.GetSetting("Menu Editor", "mnu_Backup", "False"), "True");
    EXPECT_EQ(reopened.GetSetting("Menu Editor", "gone", "default"), "default");
    EXPECT_EQ(reopened.GetSetting("labels", "missing", ""), "");
}

/*
 * Tests desktop::QtSettingsStore, which keeps values by group and key. The first test writes,
 * deletes and reads back through a second store on the same file, to check that values survive
 * exactly. The second test checks that settings left under Qt's placeholder organisation are read
 * once and then no longer override the store's own values.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "desktop/services/QtSettingsStore.h"

TEST(QtSettingsStore, ValuesSurviveAReopenExactly) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("settings.ini"));
    // The path has a non-ASCII letter, a comma, a space and a trailing backslash, all of which the
    // settings file must keep exactly.
    const std::string path = "/home/zoë/photos, 1969\\";
    {
        // The store lives in its own block, so it is destroyed, and its values written out, before
        // the file is reopened.
        desktop::QtSettingsStore settings(file);
        settings.SaveSetting("labels", "lbl_PhotoPath", path);
        settings.SaveSetting("Menu Editor", "mnu_Backup", "True");
        settings.SaveSetting("Menu Editor", "gone", "x");
        settings.DeleteSetting("Menu Editor", "gone");
    }
    desktop::QtSettingsStore reopened(file);
    EXPECT_EQ(reopened.GetSetting("labels", "lbl_PhotoPath", ""), path);
    EXPECT_EQ(reopened.GetSetting("Menu Editor", "mnu_Backup", "False"), "True");
    // A deleted key reads back as the default given.
    EXPECT_EQ(reopened.GetSetting("Menu Editor", "gone", "default"), "default");
    EXPECT_EQ(reopened.GetSetting("labels", "missing", ""), "");
}

TEST(QtSettingsStore, TakesOverTheSettingsOfEarlierVersionsOnce) {
    // Earlier versions set no organisation name, which left their settings under Qt's placeholder.
    QSettings earlier(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Unknown Organization"),
                      QCoreApplication::applicationName());
    earlier.setValue(QStringLiteral("labels/lbl_PhotoPath"), QStringLiteral("/home/ann/photos\\"));
    earlier.sync();
    {
        // The default constructor uses the application's own settings location, where the earlier
        // values are taken over.
        desktop::QtSettingsStore settings;
        EXPECT_EQ(settings.GetSetting("labels", "lbl_PhotoPath", ""), "/home/ann/photos\\");
        settings.SaveSetting("labels", "lbl_PhotoPath", "/srv/photos\\");
    }
    // Once the store has its own values, the earlier ones no longer override them.
    earlier.setValue(QStringLiteral("labels/lbl_PhotoPath"), QStringLiteral("/old\\"));
    earlier.sync();
    // A fresh store reads its own saved value, not the earlier one written after it.
    EXPECT_EQ(desktop::QtSettingsStore().GetSetting("labels", "lbl_PhotoPath", ""), "/srv/photos\\");
    EXPECT_NE(QSettings().fileName().indexOf(QStringLiteral("Kelvane")), -1);
    // Both settings locations are cleared so that later runs start from nothing.
    QSettings().clear();
    earlier.clear();
}

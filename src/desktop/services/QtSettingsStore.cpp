#include "desktop/services/QtSettingsStore.h"

#include <QCoreApplication>
#include <QStringList>

#include "desktop/QtStrings.h"
#include "platform/basic/Error.h"

namespace desktop {

namespace {

// QSettings reads "/" and "\" in a key as group separators; the game's sections and keys have
// none, and a stray one must not turn a key into a different group.
QString Name(const std::string& name) {
    QString text = ToQString(name);
    text.replace(QLatin1Char('/'), QLatin1Char('_'));
    text.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return text;
}

QString SettingKey(const std::string& section, const std::string& key) {
    return Name(section) + QLatin1Char('/') + Name(key);
}

}  // namespace

QtSettingsStore::QtSettingsStore() : m_settings(std::make_unique<QSettings>()) {
    // Earlier versions named no organisation, so their settings sit under Qt's placeholder one:
    // a store that is still empty takes them over, and the player's photo folder is kept.
    if (!m_settings->allKeys().isEmpty()) return;
    QSettings earlier(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Unknown Organization"),
                      QCoreApplication::applicationName());
    if (earlier.fileName() == m_settings->fileName()) return;
    const QStringList keys = earlier.allKeys();
    for (const QString& key : keys) m_settings->setValue(key, earlier.value(key));
    if (!keys.isEmpty()) m_settings->sync();
}

QtSettingsStore::QtSettingsStore(const QString& iniFile)
    : m_settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

std::string QtSettingsStore::GetSetting(const std::string& section, const std::string& key,
                                        const std::string& defaultValue) {
    const QVariant value = m_settings->value(SettingKey(section, key));
    return value.isValid() ? ToStdString(value.toString()) : defaultValue;
}

void QtSettingsStore::SaveSetting(const std::string& section, const std::string& key,
                                  const std::string& value) {
    const QString name = SettingKey(section, key);
    const QVariant before = m_settings->value(name);
    const bool sound = m_settings->status() == QSettings::NoError;
    m_settings->setValue(name, ToQString(value));
    Store(name, before, sound);
}

void QtSettingsStore::DeleteSetting(const std::string& section, const std::string& key) {
    const QString name = SettingKey(section, key);
    const QVariant before = m_settings->value(name);
    const bool sound = m_settings->status() == QSettings::NoError;
    m_settings->remove(name);
    Store(name, before, sound);
}

void QtSettingsStore::Store(const QString& name, const QVariant& before, bool wasSound) {
    m_settings->sync();
    const QSettings::Status status = m_settings->status();
    if (status == QSettings::NoError) return;
    // The status keeps the first error met, and Qt may meet one while looking for the settings
    // files of an application without an organisation: then only a store that cannot be written
    // at all shows as failing.
    if (!wasSound && m_settings->isWritable()) return;
    // The change is taken back, so that the values read in this run are the ones the next start
    // will find.
    if (before.isValid()) {
        m_settings->setValue(name, before);
    } else {
        m_settings->remove(name);
    }
    basic::Raise(platform::kErrSettingsNotSaved,
                 "Path/File access error: the settings could not be saved to " +
                     ToStdString(m_settings->fileName()) +
                     (status == QSettings::FormatError ? " (the file is damaged)" : " (no write access)"));
}

}  // namespace desktop

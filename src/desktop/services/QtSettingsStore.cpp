#include "desktop/services/QtSettingsStore.h"

#include <QCoreApplication>
#include <QStringList>

#include "desktop/QtStrings.h"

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
    m_settings->setValue(SettingKey(section, key), ToQString(value));
    m_settings->sync();
}

void QtSettingsStore::DeleteSetting(const std::string& section, const std::string& key) {
    m_settings->remove(SettingKey(section, key));
    m_settings->sync();
}

}  // namespace desktop

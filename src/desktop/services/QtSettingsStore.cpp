#include "desktop/services/QtSettingsStore.h"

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

QtSettingsStore::QtSettingsStore() : m_settings(std::make_unique<QSettings>()) {}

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

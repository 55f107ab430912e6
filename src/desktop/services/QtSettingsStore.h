// Settings in QSettings, under the names the application set (QCoreApplication).
#pragma once

#include <QSettings>
#include <QString>
#include <memory>

#include "platform/SettingsStore.h"

namespace desktop {

class QtSettingsStore : public platform::SettingsStore {
  public:
    // The user's settings of this application (organisation and application names as set on
    // QCoreApplication), taking over those of earlier versions on first use.
    QtSettingsStore();
    // Settings kept in one INI file (tests).
    explicit QtSettingsStore(const QString& iniFile);

    std::string GetSetting(const std::string& section, const std::string& key,
                           const std::string& defaultValue) override;
    void SaveSetting(const std::string& section, const std::string& key, const std::string& value) override;
    void DeleteSetting(const std::string& section, const std::string& key) override;

  private:
    std::unique_ptr<QSettings> m_settings;
};

}  // namespace desktop

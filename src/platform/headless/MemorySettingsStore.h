// Settings for tests, kept in memory.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/SettingsStore.h"

namespace platform {

class MemorySettingsStore : public SettingsStore {
  public:
    std::string GetSetting(const std::string& section, const std::string& key,
                           const std::string& defaultValue) override {
        const auto it = m_values.find({section, key});
        return it == m_values.end() ? defaultValue : it->second;
    }
    void SaveSetting(const std::string& section, const std::string& key, const std::string& value) override {
        m_values[{section, key}] = value;
    }
    void DeleteSetting(const std::string& section, const std::string& key) override {
        m_values.erase({section, key});
    }

  private:
    std::map<std::pair<std::string, std::string>, std::string> m_values;
};

}  // namespace platform

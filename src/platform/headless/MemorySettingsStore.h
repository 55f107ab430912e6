// Settings for tests, kept in memory.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/SettingsStore.h"
#include "platform/basic/Error.h"

namespace platform {

class MemorySettingsStore : public SettingsStore {
  public:
    // A missing section/key pair gives defaultValue; reading works even while the store is
    // read-only.
    std::string GetSetting(const std::string& section, const std::string& key,
                           const std::string& defaultValue) override {
        const auto it = m_values.find({section, key});
        return it == m_values.end() ? defaultValue : it->second;
    }
    void SaveSetting(const std::string& section, const std::string& key, const std::string& value) override {
        // Checked before the map is touched, so a failed write or delete leaves the stored values
        // as they were.
        CheckWritable();
        m_values[{section, key}] = value;
    }
    void DeleteSetting(const std::string& section, const std::string& key) override {
        CheckWritable();
        // Erasing a pair that is not stored does nothing.
        m_values.erase({section, key});
    }

    // While set, every change fails as a store that cannot be written does.
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }

  private:
    void CheckWritable() const {
        if (m_readOnly)
            basic::Raise(kErrSettingsNotSaved, "Path/File access error: the settings store is read-only");
    }

    // Keyed by section and key together; both compare case-sensitively, as std::string orders
    // them.
    std::map<std::pair<std::string, std::string>, std::string> m_values;
    bool m_readOnly = false;
};

}  // namespace platform

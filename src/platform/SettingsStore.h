// The per-user settings store: GetSetting / SaveSetting / DeleteSetting under the program's name.
#pragma once

#include <string>

namespace platform {

// "Path/File access error".
inline constexpr int kErrSettingsNotSaved = 75;

// Values are text, filed under a section and a key, as the program names them ("labels",
// "lbl_PhotoPath"). A change that cannot be stored raises error kErrSettingsNotSaved, its
// description saying where and why; the store then holds what it held before.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;

    // The stored value, or `defaultValue` when there is none.
    virtual std::string GetSetting(const std::string& section, const std::string& key,
                                   const std::string& defaultValue) = 0;
    virtual void SaveSetting(const std::string& section, const std::string& key,
                             const std::string& value) = 0;
    // Removes one value; removing a missing value does nothing.
    virtual void DeleteSetting(const std::string& section, const std::string& key) = 0;
};

}  // namespace platform

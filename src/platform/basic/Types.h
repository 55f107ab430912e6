// The scalar types the game's logic is written against, where its arithmetic depends on their
// width or values.
#pragma once

#include <concepts>
#include <cstdint>
#include <ostream>
#include <string>

namespace basic {

// The 16-bit Integer: arithmetic past -32768..32767 is the game's own overflow to handle.
using Integer = std::int16_t;

// The Boolean: True is -1 and False is 0, so it takes part in Integer arithmetic and comparisons
// as the game's code expects (`If flag = -1`). It converts to bool where a condition reads it.
class Boolean {
  public:
    constexpr Boolean() = default;
    constexpr Boolean(bool value) : m_value(value ? kTrue : kFalse) {}  // NOLINT: reads as the game
    // Only a bool makes a Boolean implicitly; a number is a conversion the caller writes out.
    // (A bool picks the constructor above: a non-template wins a tie.)
    template <class T>
    Boolean(T) = delete;

    constexpr explicit operator bool() const { return m_value != kFalse; }
    // -1 or 0.
    constexpr Integer Value() const { return m_value; }

    friend constexpr bool operator==(Boolean a, Boolean b) { return a.m_value == b.m_value; }
    template <std::integral T>
    requires(!std::same_as<T, bool>) friend constexpr bool operator==(Boolean a, T number) {
        return a.m_value == number;
    }

    static constexpr Integer kTrue = -1;
    static constexpr Integer kFalse = 0;

  private:
    Integer m_value = kFalse;
};

// "True" / "False", as CStr writes a Boolean.
inline std::string CStr(Boolean value) { return value ? "True" : "False"; }
inline std::ostream& operator<<(std::ostream& out, Boolean value) { return out << CStr(value); }

}  // namespace basic

// Which keys are down, and which were pressed since the game last asked, fed by the view's key events.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

// Windows virtual-key codes under the names the game uses. Letters and digits are their
// upper-case ASCII codes ('A' = 65, '0' = 48).
enum VirtualKey : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,  // Alt
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKey0 = 48,
    vbKey1,
    vbKey2,
    vbKey3,
    vbKey4,
    vbKey5,
    vbKey6,
    vbKey7,
    vbKey8,
    vbKey9 = 57,
    vbKeyA = 65,
    vbKeyB,
    vbKeyC,
    vbKeyD,
    vbKeyE,
    vbKeyF,
    vbKeyG,
    vbKeyH,
    vbKeyI,
    vbKeyJ,
    vbKeyK,
    vbKeyL,
    vbKeyM,
    vbKeyN,
    vbKeyO,
    vbKeyP,
    vbKeyQ,
    vbKeyR,
    vbKeyS,
    vbKeyT,
    vbKeyU,
    vbKeyV,
    vbKeyW,
    vbKeyX,
    vbKeyY,
    vbKeyZ = 90,
    vbKeyF1 = 112,
    vbKeyF2,
    vbKeyF3,
    vbKeyF4,
    vbKeyF5,
    vbKeyF6,
    vbKeyF7,
    vbKeyF8,
    vbKeyF9,
    vbKeyF10,
    vbKeyF11,
    vbKeyF12 = 123,
};

// The answers of the asynchronous key-state query. The view calls Press on every key-down it
// receives (auto-repeat included) and Release on every key-up; nothing polls the keyboard.
class KeyState {
  public:
    static constexpr int kKeyCount = 256;

    void Press(int vk);
    void Release(int vk);
    // Every key up, e.g. when the game window loses the keyboard and would miss the releases.
    void ReleaseAll();

    bool IsDown(int vk) const;
    // True once per press: asking clears the mark until the key is pressed again.
    bool PressedSinceLastAsked(int vk);
    // Both answers in one 16-bit value, as the system call gives them: the top bit (negative
    // value) when down, bit 0 when pressed since the last query; clears the pressed mark.
    // Callers test it for non-zero, or combine two keys with a bitwise And.
    std::int16_t AsyncKeyState(int vk);

  private:
    static bool Valid(int vk) { return vk >= 0 && vk < kKeyCount; }

    std::array<bool, kKeyCount> m_down{};
    std::array<bool, kKeyCount> m_pressed{};
};

}  // namespace platform

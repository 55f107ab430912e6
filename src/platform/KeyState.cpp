/*
 * Keeps a down mark and a pressed mark for each key code 0..255, set by the view's key events and
 * read by the game's queries; other codes are ignored.
 */
#include "platform/KeyState.h"

namespace platform {

void KeyState::Press(int vk) {
    if (!Valid(vk)) return;
    m_down[vk] = true;
    m_pressed[vk] = true;
}

void KeyState::Release(int vk) {
    if (Valid(vk)) m_down[vk] = false;
}

void KeyState::ReleaseAll() { m_down.fill(false); }

bool KeyState::IsDown(int vk) const { return Valid(vk) && m_down[vk]; }

bool KeyState::PressedSinceLastAsked(int vk) {
    if (!Valid(vk)) return false;
    const bool pressed = m_pressed[vk];
    m_pressed[vk] = false;
    return pressed;
}

std::int16_t KeyState::AsyncKeyState(int vk) {
    const bool down = IsDown(vk);
    const bool pressed = PressedSinceLastAsked(vk);
    // Down and pressed gives 0x8001, which as int16 is -32767; down alone gives -32768.
    return static_cast<std::int16_t>((down ? 0x8000 : 0) | (pressed ? 0x0001 : 0));
}

}  // namespace platform

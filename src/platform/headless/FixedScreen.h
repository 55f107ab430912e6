// A screen for tests, 1920 x 1080 unless set.
#pragma once

#include <functional>

#include "platform/Screen.h"
#include "platform/forms/Types.h"

namespace platform {

class FixedScreen : public Screen {
  public:
    FixedScreen() = default;
    FixedScreen(int width, int height, int twipsPerPixel = forms::kTwipsPerPixel)
        : m_width(width), m_height(height), m_twipsPerPixel(twipsPerPixel) {}

    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    int TwipsPerPixel() const override { return m_twipsPerPixel; }

    void SetSize(int width, int height) {
        m_width = width;
        m_height = height;
    }
    void SetTwipsPerPixel(int twipsPerPixel) { m_twipsPerPixel = twipsPerPixel; }

    void ShowHourglass(bool shown) override {
        m_hourglass = shown;
        if (shown) ++m_hourglassShown;
        if (onHourglass) onHourglass(shown);
    }
    bool Hourglass() const { return m_hourglass; }
    // How often the hourglass was put up.
    int HourglassShown() const { return m_hourglassShown; }
    // Runs at each change of the hourglass, after it is recorded.
    std::function<void(bool)> onHourglass;

  private:
    int m_width = 1920;
    int m_height = 1080;
    int m_twipsPerPixel = forms::kTwipsPerPixel;
    bool m_hourglass = false;
    int m_hourglassShown = 0;
};

}  // namespace platform

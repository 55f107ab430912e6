// A screen for tests, 1920 x 1080 unless set.
#pragma once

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

  private:
    int m_width = 1920;
    int m_height = 1080;
    int m_twipsPerPixel = forms::kTwipsPerPixel;
};

}  // namespace platform

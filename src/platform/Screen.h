// The screen the game window lives on.
#pragma once

namespace platform {

class Screen {
  public:
    virtual ~Screen() = default;

    // The screen's size in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual int TwipsPerPixel() const = 0;
};

}  // namespace platform

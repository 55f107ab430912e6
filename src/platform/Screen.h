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
    // The hourglass over every window of the game while the game waits and takes no input, and
    // the usual pointers again after.
    virtual void ShowHourglass(bool shown) = 0;
};

}  // namespace platform

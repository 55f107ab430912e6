// The primary screen as Qt reports it.
#pragma once

#include "platform/Screen.h"

namespace desktop {

// Sizes are in the device-independent pixels the view draws in, at 15 twips each whatever the
// screen's scale factor.
class QtScreen : public platform::Screen {
  public:
    int Width() const override;
    int Height() const override;
    int TwipsPerPixel() const override;
    void ShowHourglass(bool shown) override;

  private:
    bool m_hourglass = false;
};

}  // namespace desktop
